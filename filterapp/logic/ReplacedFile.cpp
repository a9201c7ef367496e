#include "logic/ReplacedFile.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "filesystem/FileDescriptor.h"
#include "logic/NonDestructiveRecord.h"

namespace kav::plugin::logic {

namespace {

constexpr unsigned kRecordDirectory = 1;

// libtiff's messages about the file (not a TIFF, a tag it does not know) are no fault of the save:
// they go to the log at debug level, through this handle's own handlers.
int logMessage(TIFF*, void*, const char* module, const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    spdlog::debug("libtiff, reading the file to replace: {}: {}", module ? module : "", text);
    return 1;
}

struct TiffClose {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};

// The file at `path` read as a TIFF, or null when it is none. Only a regular file is opened: a
// FIFO's open would wait for a writer, a device's could act on the device. Its kind is checked
// first, and the open does not wait should another kind have taken its place in between; the
// save then refuses what is not a regular file.
std::unique_ptr<TIFF, TiffClose> openQuietly(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    kav::filesystem::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, logMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, logMessage, nullptr);
    // The handle closes the descriptor once it has it; a failed open leaves it to `fd`.
    std::unique_ptr<TIFF, TiffClose> tif(TIFFFdOpenExt(fd.get(), path.c_str(), "rm", options));
    TIFFOpenOptionsFree(options);
    if (tif) fd.release();
    return tif;
}

// The images a TIFF holds beyond its chain of pages: those its pages list in sub-directories
// (SubIFDs: reduced copies, further images). EXIF and GPS directories hold no image.
// The pages are read one after the other: setting each by its number walks the chain from its
// start every time, which takes minutes over a file of tens of thousands of pages.
std::uint64_t subImagesOf(TIFF* tif, tdir_t pages) {
    std::uint64_t count = 0;
    if (pages == 0 || TIFFSetDirectory(tif, 0) != 1) return count;
    for (tdir_t page = 0; page < pages; ++page) {
        if (page > 0 && TIFFReadDirectory(tif) != 1) break;
        std::uint16_t listed = 0;
        std::uint64_t* offsets = nullptr;
        if (TIFFGetField(tif, TIFFTAG_SUBIFD, &listed, &offsets) == 1) count += listed;
    }
    return count;
}

struct PageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const PageSize&) const = default;
};

PageSize sizeOf(TIFF* tif, tdir_t page) {
    PageSize size;
    if (TIFFSetDirectory(tif, page) == 1) {
        TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &size.width);
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &size.height);
    }
    return size;
}

// What the result would lose of page `page`'s channels: its extra channel (alpha), if any.
ReplacementLoss extraChannelOf(TIFF* tif, tdir_t page) {
    uint16_t extraCount = 0;
    uint16_t* extraTypes = nullptr;
    if (TIFFSetDirectory(tif, page) != 1 ||
        TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes) == 0 || extraCount == 0)
        return {};
    const bool alpha = extraTypes != nullptr && extraTypes[0] != EXTRASAMPLE_UNSPECIFIED;
    return {alpha ? ReplacementLoss::Kind::AlphaChannel : ReplacementLoss::Kind::ExtraChannel};
}

}  // namespace

ReplacementLoss extraChannelOf(const std::string& path) {
    const std::unique_ptr<TIFF, TiffClose> tif = openQuietly(path);
    return tif ? extraChannelOf(tif.get(), 0) : ReplacementLoss();
}

std::string ReplacementLoss::text() const {
    switch (kind) {
        case Kind::AlphaChannel:
        case Kind::ExtraChannel:
            return std::string("it holds ") +
                   (kind == Kind::AlphaChannel ? "an alpha channel" : "an extra channel") +
                   ", which the result, RGB only, would not keep";
        case Kind::Pages:
            if (subImages > 0) {
                return "it holds " + std::to_string(pages) + " images, " +
                       std::to_string(subImages) +
                       (subImages == 1 ? " of them in a sub-directory (SubIFD)"
                                       : " of them in sub-directories (SubIFDs)") +
                       ", and the result would keep only the first";
            }
            return "it holds " + std::to_string(pages) +
                   " pages, and the result would keep only the first";
        case Kind::None:
            break;
    }
    return {};
}

ReplacementLoss lossOfReplacing(const std::string& path, const RecordAccess& access) {
    const std::unique_ptr<TIFF, TiffClose> tif = openQuietly(path);
    if (!tif) return {};
    if (ReplacementLoss channel = extraChannelOf(tif.get(), 0); !channel.empty()) return channel;
    const tdir_t pages = TIFFNumberOfDirectories(tif.get());
    const std::uint64_t subImages = subImagesOf(tif.get(), pages);
    if (pages + subImages <= 1) return {};
    const auto images = static_cast<unsigned>(pages + subImages);
    if (subImages > 0)
        return {ReplacementLoss::Kind::Pages, images, static_cast<unsigned>(subImages)};
    // The program's own non-destructive TIFF: its second page is the unedited image, of the
    // first page's size, and holds a record of this family of filters. The save writes that
    // page anew, RGB only.
    const bool ownNonDestructive =
        pages == 2 && sizeOf(tif.get(), 0) == sizeOf(tif.get(), kRecordDirectory) &&
        isFamilyRecord(tagReaderOf(access)(path, kRecordDirectory), olderRecordConverterOf(access));
    if (ownNonDestructive) return extraChannelOf(tif.get(), kRecordDirectory);
    return {ReplacementLoss::Kind::Pages, images};
}

}  // namespace kav::plugin::logic
