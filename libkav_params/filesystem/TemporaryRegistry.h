#pragma once

// The temporary files of this process that a terminating signal removes. The registry is
// allocated once, before any signal can arrive, so that the signal handler only reads it and
// calls unlinkat(), both safe inside a handler.
namespace kav::filesystem::temporaries {

// Records the file `name` of the folder of the descriptor `folder` (or a path, with AT_FDCWD)
// before the file is created; the descriptor stays open until the slot is forgotten. At the
// first call, installs the handlers of
// SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE (a signal the process ignores stays ignored; a
// handler already installed is called after the files are removed). A handler waits a moment at
// most for the opens in progress on other threads, then removes every file recorded. Returns
// the slot to pass to created() once the file was opened (or its opening failed) and to forget()
// later; -1 when every slot is taken or the path is longer than a path can be: such a file is
// then only removed by the next process that writes a file of its extension into its folder.
// Returns -2, recording nothing, once a terminating signal arrived: the process is ending and
// must create no file that could outlive it.
int remember(int folder, const char* name);
// The file of the slot was opened, or could not be: a handler that waits for it goes on.
void created(int slot);
// Forgets the slot that remember() returned; negative slots are ignored.
void forget(int slot);

}  // namespace kav::filesystem::temporaries
