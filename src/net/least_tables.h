// The action cooldown's least form gave way to the request throttles of
// net/requests.h; this header stays for its includers.
#pragma once

#include "net/requests.h"
