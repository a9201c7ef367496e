#pragma once
// Writes a file through a temporary file next to it, renamed over the
// destination only when everything was written: a failed or cancelled save
// leaves an existing file untouched and no partial file behind. The temporary
// file is the imaging library's, shared by every writer of the process: short
// named, removed by a terminating signal and, when a process was killed
// outright, by the next save into its folder.

#include <cstdio>
#include <memory>
#include <string>

#include "qelframework/Status.h"

namespace kav::filesystem {
class TemporaryFile;
}

namespace Qel::detail {

class FileOutput {
public:
    explicit FileOutput(std::string path);
    ~FileOutput();  // removes the temporary file unless committed
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Creates the temporary file; false with the status set.
    bool open(ImageStatus& status);
    // A stdio stream on the temporary file (opened on first use).
    std::FILE* stream();
    // The temporary file's name, for messages and for writers that open it again to update it.
    const std::string& temporaryPath() const;
    // The descriptor of the temporary file, open for reading and writing, for writers that need
    // more than a stream; the caller closes it. Writers never create the file again by its name:
    // a terminating signal removes it while other threads still run, and such a file would stay.
    int takeDescriptor();
    // Flushes, closes and renames the temporary file over the destination.
    bool commit(ImageStatus& status);

private:
    std::string m_path;
    std::unique_ptr<kav::filesystem::TemporaryFile> m_temporary;
    int m_fd = -1;
    std::FILE* m_stream = nullptr;
};

}  // namespace Qel::detail
