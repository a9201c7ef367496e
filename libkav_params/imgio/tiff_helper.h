#pragma once

#include <memory>

#include "filesystem/RandomAccessFile.h"
#include "text/FastString.h"

typedef struct tiff TIFF;

namespace kav::imgio::detail {

// Opens a TIFF with libtiff over the library's own file class, so that libtiff
// never touches the file system itself. libtiff's warnings and errors go to the
// library log ("libtiff warning: ...", "libtiff error: ..."), and the private
// parameter tag is known in every directory (see kav_tiff_tags.h).
//
// Two forms: on a path, Init opens the file and the handler owns it; on a file
// the caller opened, the handler borrows it, Init rewinds it and the caller
// closes it after the handler is gone.
//
// Use: construct, Init once, work on get() with libtiff calls, destroy (which
// closes the TIFF, writing the pending directory in write mode, and then the
// owned file). One thread at a time.
class TiffHandler {
public:
    enum FileAccess : int {
        Read = 0,      // file opened "rb", TIFF opened "r"
        Write = 1,     // file created or truncated ("w+b"), TIFF opened "w"
        WriteBig = 2,  // as Write, but the TIFF is a BigTIFF ("w8")
        Append = 3,    // existing file opened for reading and writing, TIFF opened "a":
                       // new directories are written behind and linked to its own
    };

    // Opens nothing yet; any access value other than Write, WriteBig and Append reads.
    TiffHandler(const kav::text::FastString<char>& path, FileAccess access);
    // Borrows `file`, which must outlive the handler.
    TiffHandler(kav::filesystem::RandomAccessFile* file, FileAccess access);
    ~TiffHandler();

    TiffHandler(const TiffHandler&) = delete;
    TiffHandler& operator=(const TiffHandler&) = delete;

    // Opens the TIFF; false (with the reason in the log) when the file cannot
    // be opened or rewound, or libtiff refuses it. Reading leaves directory 0
    // current; writing starts an empty directory 0.
    bool Init();
    // The libtiff handle; null before a successful Init.
    TIFF* get() const;
    // Closes the TIFF now: in write mode writes the pending directory and
    // flushes, then closes an owned file. False when any of that failed (the
    // file is then incomplete); true at once when nothing is open.
    bool Close();

private:
    struct Store;
    std::unique_ptr<Store> _store;
};

}  // namespace kav::imgio::detail
