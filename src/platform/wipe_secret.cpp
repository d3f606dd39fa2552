#include "platform/wipe_secret.h"

#include <cstddef>

void WipeSecret(std::string& secret) {
    // A volatile write, so the compiler cannot drop it as a dead store.
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i) bytes[i] = 0;
    secret.clear();
}
