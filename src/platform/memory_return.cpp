#include "platform/memory_return.h"

#include <cstdlib>  // names the C library, so that __GLIBC__ is known below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The allocator's own starting value: blocks of 128 KiB and more.
constexpr int kLargeBlockBytes = 128 * 1024;
}  // namespace

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // A fixed value ends the raising.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}
