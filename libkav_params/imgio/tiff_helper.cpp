/*
 * Lets libtiff work on a RandomAccessFile through client callbacks and manages the life of one
 * open TIFF. Init opens or rewinds the file, installs the log handlers and the custom tags, and
 * passes the file pointer to TIFFClientOpen as the handle, which libtiff gives back with each
 * read, write, seek and size request. Close, or the destructor, ends the TIFF while the file under
 * it is still open, because closing may still write through these callbacks.
 */
#include "imgio/tiff_helper.h"

#include <tiffio.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "debug/Log.h"
#include "filesystem/RandomAccessFileStd.h"
#include "imgio/kav_tiff_tags.h"

namespace kav::imgio::detail {

namespace {

using kav::debug::LogLevel;
using kav::filesystem::RandomAccessFile;

// Log lines of this file name it by folder and name.
constexpr const char* kSource = "imgio/tiff_helper";

// thandle_t is an untyped pointer, so this cast is right only because Init turns a
// RandomAccessFile pointer, not a pointer to the derived class, into the handle.
RandomAccessFile* fileOf(thandle_t handle) { return static_cast<RandomAccessFile*>(handle); }

bool writes(TiffHandler::FileAccess access) {
    return access == TiffHandler::Write || access == TiffHandler::WriteBig ||
           access == TiffHandler::Append;
}

const char* fileMode(TiffHandler::FileAccess access) {
    switch (access) {
        case TiffHandler::Write:
            return "w";
        case TiffHandler::WriteBig:
            return "w8";
        case TiffHandler::Append:
            return "a";
        default:
            return "r";
    }
}

// libtiff's messages are formatted into a fixed buffer; longer ones are cut.
void logLibtiffMessage(int line, LogLevel level, const char* prefix, const char* format,
                       va_list args) {
    char message[1024];
    std::vsnprintf(message, sizeof(message), format, args);
    kav::debug::logf(kSource, line, level, prefix) % static_cast<const char*>(message);
}

void TiffWarningHandler(const char*, const char* format, va_list args) {
    logLibtiffMessage(__LINE__, LogLevel::Warning, "libtiff warning: %*", format, args);
}

void TiffErrorHandler(const char*, const char* format, va_list args) {
    logLibtiffMessage(__LINE__, LogLevel::Error, "libtiff error: %*", format, args);
}

// tmsize_t is signed: without the check a negative size would become a huge unsigned length in the
// cast. The write callback has the same guard.
tmsize_t TiffReadProc(thandle_t handle, void* buffer, tmsize_t size) {
    if (size <= 0) return 0;
    return static_cast<tmsize_t>(fileOf(handle)->Read(static_cast<std::uint64_t>(size), buffer));
}

tmsize_t TiffWriteProc(thandle_t handle, void* buffer, tmsize_t size) {
    if (size <= 0) return 0;
    return static_cast<tmsize_t>(fileOf(handle)->Write(static_cast<std::uint64_t>(size), buffer));
}

toff_t TiffSeekProc(thandle_t handle, toff_t offset, int whence) {
    constexpr toff_t kFailed = static_cast<toff_t>(-1);
    if (offset == kFailed) {
        errno = EINVAL;
        return kFailed;
    }
    RandomAccessFile::Origin origin = RandomAccessFile::Current;
    if (whence == SEEK_SET) {
        origin = RandomAccessFile::Begin;
    } else if (whence == SEEK_END) {
        origin = RandomAccessFile::End;
    }
    // libtiff hands relative moves backwards as wrapped unsigned offsets.
    RandomAccessFile* file = fileOf(handle);
    // The cast restores the sign: a move back by 8 arrives as 18446744073709551608 and becomes -8
    // again.
    if (!file->Seek(static_cast<std::int64_t>(offset), origin)) return kFailed;
    std::int64_t position = 0;
    if (!file->Tell(&position)) return kFailed;
    return static_cast<toff_t>(position);
}

// The file belongs to whoever opened it; libtiff's close leaves it open.
int TiffCloseProc(thandle_t) { return 0; }

toff_t TiffSizeProc(thandle_t handle) {
    std::int64_t size = 0;
    if (!fileOf(handle)->Size(&size)) return 0;
    return static_cast<toff_t>(size);
}

// No memory mapping: libtiff reads everything through TiffReadProc.
int TiffMapProc(thandle_t, void**, toff_t*) { return 0; }

void TiffUnmapProc(thandle_t, void*, toff_t) {}

}  // namespace

// The file pointer is the one used for the work in both forms. ownedFile is filled only in the
// path form, where file points to it; a null file therefore tells Init that the path still has to
// be opened.
struct TiffHandler::Store {
    kav::text::FastString<char> path;
    FileAccess access;
    std::unique_ptr<kav::filesystem::RandomAccessFileStd> ownedFile;
    RandomAccessFile* file = nullptr;
    TIFF* tif = nullptr;
};

TiffHandler::TiffHandler(const kav::text::FastString<char>& path, FileAccess access)
    : _store(new Store{path, access, nullptr, nullptr, nullptr}) {}

TiffHandler::TiffHandler(RandomAccessFile* file, FileAccess access)
    : _store(new Store{kav::text::FastString<char>(), access, nullptr, file, nullptr}) {}

// The TIFF is closed in the body, before _store and with it an owned file are destroyed. After
// Close the handle is null, so the TIFF is not closed twice.
TiffHandler::~TiffHandler() {
    if (_store->tif != nullptr) TIFFClose(_store->tif);
}

bool TiffHandler::Init() {
    Store& store = *_store;
    const bool writing = writes(store.access);
    if (store.tif != nullptr) {
        // A second open would lose the open TIFF and, in the path form, free
        // the file under it.
        kav::debug::logf(kSource, __LINE__, LogLevel::Error, "Tiff file is already open");
        return false;
    }
    // The pointer stays set once the path has been opened, so another Init after libtiff refused
    // the TIFF rewinds the file instead of opening it again.
    if (store.file == nullptr) {
        store.ownedFile = std::make_unique<kav::filesystem::RandomAccessFileStd>();
        // Append must keep the existing directories, so it cannot use the mode that creates the
        // file anew.
        const auto mode = store.access == Append ? kav::filesystem::ReadWrite
                          : writing              ? kav::filesystem::CreateAlways
                                                 : kav::filesystem::ReadOnly;
        if (!store.ownedFile->Open(store.path, mode)) {
            kav::debug::logf(kSource, __LINE__, LogLevel::Error, "Could not open file");
            return false;
        }
        store.file = store.ownedFile.get();
    } else if (!store.file->Seek(0, RandomAccessFile::Begin)) {
        return false;
    }

    // These handlers are global to libtiff, not tied to this TIFF. They are set before the open so
    // that complaints about a bad header already reach the log.
    TIFFSetWarningHandler(TiffWarningHandler);
    TIFFSetErrorHandler(TiffErrorHandler);
    augment_libtiff_with_custom_tags();

    store.tif = TIFFClientOpen(
        "TIFFOpen", fileMode(store.access), static_cast<thandle_t>(store.file), TiffReadProc,
        TiffWriteProc, TiffSeekProc, TiffCloseProc, TiffSizeProc, TiffMapProc, TiffUnmapProc);
    if (store.tif == nullptr) {
        kav::debug::logf(kSource, __LINE__, LogLevel::Error, "Tiff file could not be opened");
        return false;
    }
    return true;
}

TIFF* TiffHandler::get() const { return _store->tif; }

bool TiffHandler::Close() {
    Store& store = *_store;
    // A failure is only noted and the later steps still run: the TIFF handle must be released and
    // an owned file closed even when the flush failed.
    bool complete = true;
    if (store.tif != nullptr) {
        // TIFFClose writes the pending directory too, but cannot tell whether
        // that worked; TIFFFlush can.
        if (writes(store.access) && TIFFFlush(store.tif) != 1) complete = false;
        TIFFClose(store.tif);
        store.tif = nullptr;
    }
    if (store.ownedFile && !store.ownedFile->Close()) complete = false;
    if (!complete) {
        kav::debug::logf(kSource, __LINE__, LogLevel::Error, "Tiff file could not be completed");
    }
    return complete;
}

}  // namespace kav::imgio::detail
