/*
 * Forwards the reference, so callers work on the connection's own record.
 */
#include "net/least_settings.h"

SavedCredentials& GetSavedCredentials() { return nw_GetSavedCredentials(); }
