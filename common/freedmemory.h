#pragma once

// Memory the program has freed, given back to the system: the C library
// keeps freed blocks for later use (those of a worker thread in that
// thread's own pool), so that a large piece of work let go still counts in
// the process's size until they are used again.
class FreedMemory
{
public:
    // Gives back what the C library holds free, in every pool (a few ms);
    // nothing where the library cannot.
    static void giveBack();
};
