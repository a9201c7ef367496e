#include "imgio/kav_param_extractor.h"

#include <tiffio.h>

#include "filesystem/RandomAccessFileStd.h"
#include "imgio/file_io_utilities_helper.h"
#include "imgio/kav_tiff_tags.h"
#include "imgio/tiff_helper.h"

namespace kav {

namespace {

std::string readTag(const kav::text::FastString<char>& path, unsigned int ifd) {
    kav::filesystem::RandomAccessFileStd file(path, kav::filesystem::ReadOnly);
    imgio::detail::TiffHandler handler(&file, imgio::detail::TiffHandler::Read);
    if (!handler.Init()) return {};
    TIFF* tif = handler.get();
    // Directory numbers are compared in full, and a directory that libtiff
    // cannot make current is not read: libtiff then keeps the previous
    // directory current, whose text must not be handed out as this one's.
    if (ifd >= TIFFNumberOfDirectories(tif)) return {};
    if (TIFFSetDirectory(tif, static_cast<tdir_t>(ifd)) != 1) return {};
    char* text = nullptr;
    if (TIFFGetField(tif, imgio::kKavInfoParamTag, &text) != 1 || text == nullptr) return {};
    return std::string(text);
}

}  // namespace

std::string readKavParameters(const std::string& path, unsigned int ifd) {
    try {
        // A NUL inside the path would make the file opened differ from the
        // name whose extension was checked.
        if (path.find('\0') != std::string::npos) return {};
        const auto name = kav::text::FastString<char>::copyOf(path.data(), path.size());
        if (!imgio::IsTiff(name)) return {};
        return readTag(name, ifd);
    } catch (...) {
        return {};
    }
}

}  // namespace kav
