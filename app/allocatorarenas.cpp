/*
 * Caps glibc's malloc arenas; with other C libraries it changes nothing.
 */
#include "allocatorarenas.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace AllocatorArenas {

bool limit()
{
#if defined(__GLIBC__)
    // Even an empty value counts as set; mallopt would override it.
    if (std::getenv("MALLOC_ARENA_MAX") != nullptr)
        return false;
    return mallopt(M_ARENA_MAX, MaxArenas) == 1;
#else
    return false;
#endif
}

} // namespace AllocatorArenas
