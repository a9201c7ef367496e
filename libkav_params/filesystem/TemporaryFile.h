#pragma once

#include <string>

#include "KavExport.h"

// The temporary files every writer of this process makes beside a file it is about to replace.
// Their names are short and of one form, ".kav-<process id>-<number>.tmp" followed by the
// target's extension when that is short, so that a target name of any legal length still leaves
// room for them and so that one left behind by a killed process is recognised. A temporary file
// is made, found again, renamed and removed through a descriptor of its folder, so that none is
// left behind when the folder is moved or renamed while the file is written.
namespace kav::filesystem {

class KAV_EXPORT TemporaryFile {
public:
    // Creates a new, empty file in `target`'s folder, open for reading and writing. Before that
    // it removes from that folder the temporary files that processes no longer running left for
    // targets of the same extension: names of exactly the form this one gets, of a process id
    // that could run here (other names stay, look-alikes too). Until the file is kept or removed,
    // SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE remove it before they end the process with
    // their usual status; other threads run on meanwhile, so a writer opens the file again only
    // without creating it, or one of theirs could bring it back once removed. Throws
    // FSException naming the path and the reason.
    explicit TemporaryFile(const std::string& target);
    // Closes the descriptor if it is still held and removes the file unless it was kept.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The path the file was made at, for writers that open it by name (its folder may have
    // been moved since).
    const std::string& path() const { return _path; }
    // The descriptor of the open file; the caller owns it from then on (-1 once taken).
    int takeDescriptor();
    // Opens the file again, with `flags` and O_CLOEXEC, in the folder it was made in; -1 with
    // errno set when it cannot be opened.
    int openAgain(int flags) const;
    // Renames the file, from the folder it was made in, to the path `destination`; from then on
    // it is no longer removed, and its path is forgotten. Throws FSException naming the
    // destination and the reason, the file then still removed at the end.
    void renameTo(const std::string& destination);

private:
    std::string _path;
    std::string _name;
    int _folder = -1;
    int _descriptor = -1;
    int _slot = -1;
};

}  // namespace kav::filesystem
