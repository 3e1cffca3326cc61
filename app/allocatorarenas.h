#pragma once

// The C library's allocator gives each thread that allocates while another
// holds an arena an arena of its own, up to eight per core. The program
// keeps a command thread and a notification thread per unit, which allocate
// little, now and then: at a few hundred units every arena the allocator
// allows is made, and each keeps the memory freed in it (some 50 MB at 300
// units). Limiting the arenas keeps the threads and their work as they are.
// Four rather than two: the main thread shares its arena with fewer of the
// per-unit threads, for no more memory once the freed memory is given back
// (FreedMemoryReturn).
namespace AllocatorArenas {

// The most arenas the program's allocator makes.
constexpr int MaxArenas = 4;

// Before the first thread: limits the allocator's arenas to MaxArenas,
// unless MALLOC_ARENA_MAX already decides. True when it set the limit.
bool limit();

} // namespace AllocatorArenas
