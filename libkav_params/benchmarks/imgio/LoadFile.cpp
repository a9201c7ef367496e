// imgio_load FILE: decodes a JPEG or PNG file through the library's loader into
// managed tiles, as a command beside djpeg for hyperfine. Exit status 0 when an
// image came out, 1 otherwise.

#include <cstdio>
#include <cstring>
#include <string>

#include "filesystem/RandomAccessFileStd.h"
#include "imaging/ImageSource.h"
#include "imgio/file_io_utilities_helper.h"
#include "imgio/jpeg_image_loader.h"
#include "imgio/png_image_loader.h"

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
    const bool jpeg = kav::imgio::IsJpeg(&file);
    kav::imaging::ImageSource::Ptr image;
    if (jpeg) {
        kav::imgio::JpegLoader loader(&file);
        image = loader.Init() ? loader.GetImageSource() : nullptr;
    } else {
        kav::imgio::PngLoader loader(&file);
        image = loader.Init() ? loader.GetImageSource() : nullptr;
    }
    return image ? 0 : 1;
}
