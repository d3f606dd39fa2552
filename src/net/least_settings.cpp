#include "net/least_settings.h"

namespace {
SavedCredentials g_credentials;
}

SavedCredentials& GetSavedCredentials() { return g_credentials; }
