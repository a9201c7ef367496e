#pragma once

// The temporary files of this process that a terminating signal removes. The registry is
// allocated once, before any signal can arrive, so that the signal handler only reads it and
// calls unlink(), both safe inside a handler.
namespace kav::filesystem::temporaries {

// Records `path` and, at the first call, installs the handlers of SIGINT, SIGTERM and SIGHUP
// (a signal the process ignores stays ignored; a handler already installed is called after the
// files are removed). Returns the slot to forget later, or -1 when every slot is taken or the
// path is longer than a path can be: such a file is then only removed by the next process that
// writes into its folder.
int remember(const char* path);
// Forgets the slot that remember() returned; -1 is ignored.
void forget(int slot);

}  // namespace kav::filesystem::temporaries
