#include "ui/windows/text_log_window.h"
