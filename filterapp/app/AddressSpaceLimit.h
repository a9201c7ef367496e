#pragma once

namespace ui {

// Under a limit on the process's address space (`ulimit -v`, a small container), fits the
// program's reserves into it before any thread starts: every thread's malloc arena reserves
// 64 MB of addresses and its stack 8 MB, which with the program's dozen threads alone would
// exceed a limit of a few hundred MB that the pixels themselves fit in. One arena and stacks
// of 2 MB then leave the limit to the program's data. Without a limit nothing changes.
void fitReservesToAddressSpaceLimit();

// Throws std::runtime_error, saying so, when the address space is limited below what the program
// needs to start (its libraries, Qt's QML engine and its threads): with less, Qt's own start-up
// fails in ways it does not report (a thread that never runs, a crash).
void requireAddressSpaceToStart();

}  // namespace ui
