#include "imgio/image_loader.h"

#include <array>

#include "imgio/file_io_utilities_helper.h"
#include "imgio/jpeg_image_loader.h"
#include "imgio/png_image_loader.h"
#include "imgio/tiff_image_loader.h"

namespace kav::imgio {

namespace {

using kav::filesystem::RandomAccessFile;

// "II" + 43 or "MM" + 43: a BigTIFF header, which libtiff reads as well.
bool IsBigTiff(RandomAccessFile* file) {
    std::array<unsigned char, 4> head{};
    if (!file->Seek(0, RandomAccessFile::Begin) || file->Read(head.size(), head.data()) != 4) {
        return false;
    }
    return head == std::array<unsigned char, 4>{0x49, 0x49, 0x2B, 0x00} ||
           head == std::array<unsigned char, 4>{0x4D, 0x4D, 0x00, 0x2B};
}

// The loader when its Init accepts the file, else null.
template <typename Loader>
kav::util::SharedPtr<ImageLoaderInterface> initialised(Loader* loader) {
    kav::util::SharedPtr<Loader> owned(loader);
    if (!owned->Init()) {
        return {};
    }
    return owned;
}

}  // namespace

kav::util::SharedPtr<ImageLoaderInterface> GetImageLoader(
    RandomAccessFile* file, const kav::text::FastString<char>& software) {
    if (file == nullptr) {
        return {};
    }
    if (IsTiff(file) || IsBigTiff(file)) {
        return initialised(new TiffLoader(file, software));
    }
    if (IsJpeg(file)) {
        return initialised(new JpegLoader(file));
    }
    if (IsPng(file)) {
        return initialised(new PngLoader(file));
    }
    return {};
}

}  // namespace kav::imgio
