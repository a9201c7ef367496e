/*
 * Picks a loader by testing the file's content format by format, then hands it out only once its
 * Init has succeeded. The content tests move the file position, so a loader's Init cannot count on
 * starting at the beginning.
 */
#include "imgio/image_loader.h"

#include "imgio/file_io_utilities_helper.h"
#include "imgio/jpeg_image_loader.h"
#include "imgio/png_image_loader.h"
#include "imgio/tiff_image_loader.h"

namespace kav::imgio {

namespace {

using kav::filesystem::RandomAccessFile;

// The loader when its Init accepts the file, else null.
template <typename Loader>
kav::util::SharedPtr<ImageLoaderInterface> initialised(Loader* loader) {
    // Ownership is taken before Init runs, so the loader is deleted both when Init refuses and
    // when it throws.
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
    // libtiff reads BigTIFF files as well.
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
