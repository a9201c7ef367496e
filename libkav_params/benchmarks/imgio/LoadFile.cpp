// imgio_load FILE: decodes a TIFF, JPEG or PNG file through the library's
// loader factory into managed tiles, as a command beside djpeg, vips and
// ImageMagick for hyperfine. Exit status 0 when an image came out, 1 otherwise.

#include <cstdio>

#include "filesystem/RandomAccessFileStd.h"
#include "imaging/ImageSource.h"
#include "imgio/image_loader.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: imgio_load FILE\n");
        return 1;
    }
    kav::filesystem::RandomAccessFileStd file;
    if (!file.Open(argv[1], kav::filesystem::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    const auto loader = kav::imgio::GetImageLoader(&file, "");
    const auto image = loader ? loader->GetImageSource() : nullptr;
    return image ? 0 : 1;
}
