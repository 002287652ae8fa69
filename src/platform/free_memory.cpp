#include "platform/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Chess {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    // Beyond the end of the heap, which the allocator trims by itself, it keeps every free page it once used.
    malloc_trim(0);
#endif
}

} // namespace Chess
