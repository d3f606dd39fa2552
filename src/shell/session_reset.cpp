#include "shell/session_reset.h"
void ResetSession() {}
