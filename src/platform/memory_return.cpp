#include "platform/memory_return.h"

#include <cstdlib>  // names the C library, so that __GLIBC__ is known below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // 0: keep nothing at the top of the heaps; free pages inside them go back too.
    malloc_trim(0);
#endif
}
