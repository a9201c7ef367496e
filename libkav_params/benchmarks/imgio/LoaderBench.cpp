// The JPEG and PNG loaders (Init and GetImageSource, rows into managed tiles)
// against plain decoding loops of the same libraries with the same settings,
// on 24-megapixel RGB images (6000 × 4000) of incompressible noise and of a
// smooth gradient, encoded in memory before the runs:
//   - JPEG (quality 90, 4:2:0) against a jpeg_read_scanlines loop into one row
//     buffer with the loader's settings (float IDCT, no fancy upsampling, no
//     block smoothing), that loop with the integer IDCT beside it, and the
//     float loop keeping its rows in one fresh image-sized block;
//   - PNG (RGB 8, plain and Adam7) against a png_read_row loop with the
//     loader's transformations (one row buffer, or one frame for Adam7).

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/ImageSource.h"
#include "imgio/jpeg_image_loader.h"
#include "imgio/png_image_loader.h"
#include "tests/imgio/MemoryFile.h"

namespace {

// The encoders and the plain loops size their buffers from these two constants, not from the
// header of the file being decoded, so a wider or taller file would run past them. One RGB row
// takes 18,000 bytes and one image 72,000,000.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The values serve both as benchmark arguments and as indices into the arrays of encoded files, so
// their order must match the initialisers in jpegFile and pngFile.
enum Content { Noise = 0, Gradient = 1 };

std::vector<unsigned char> pixels(Content content) {
    std::vector<unsigned char> rgb(std::size_t(kWidth) * kHeight * 3);
    if (content == Noise) {
        // The fixed seed gives the same noise in every process, which keeps file sizes and timings
        // comparable between runs.
        std::mt19937 random(7);
        for (auto& sample : rgb) sample = static_cast<unsigned char>(random());
        return rgb;
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* p = rgb.data() + (std::size_t(y) * kWidth + x) * 3;
            // Dividing by the last index lets each ramp end exactly at 255: x = 5999 gives 255 and
            // x = 3000 gives 127. The blue ramp reaches 255 only in the last corner, where x + y =
            // 9998.
            p[0] = static_cast<unsigned char>(x * 255 / (kWidth - 1));
            p[1] = static_cast<unsigned char>(y * 255 / (kHeight - 1));
            p[2] = static_cast<unsigned char>((x + y) * 255 / (kWidth + kHeight - 2));
        }
    }
    return rgb;
}

std::string encodeJpeg(Content content) {
    const std::vector<unsigned char> rgb = pixels(content);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it. The standard one ends the process on a fatal error, so the calls below return no
    // status to check.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer and size 0, libjpeg allocates the output buffer itself and
    // enlarges it as needed; the caller has to free it.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; for RGB input they choose YCbCr
    // with 2 × 2 chroma subsampling, the 4:2:0 of these files. They also reset the quality, so
    // jpeg_set_quality must follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<unsigned char*>(rgb.data()) + std::size_t(info.next_scanline) * kWidth * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The final address and length are stored in out and size only by jpeg_finish_compress, so the
    // copy cannot be made earlier.
    std::string bytes(reinterpret_cast<char*>(out), size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

std::string encodePng(Content content, bool adam7) {
    const std::vector<unsigned char> rgb = pixels(content);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    // The encoded bytes are appended to the string as libpng produces them; the flush callback has
    // nothing to do because the string is the final destination.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<char*>(data), length);
        },
        [](png_structp) {});
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB,
                 adam7 ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // png_set_rows keeps only pointers, so both this table and the pixels must live until
    // png_write_png returns. Adam7 goes over the image several times, which is why all rows have
    // to be reachable at once.
    std::vector<png_bytep> rows(kHeight);
    for (int y = 0; y < kHeight; ++y) {
        rows[std::size_t(y)] = const_cast<unsigned char*>(rgb.data()) + std::size_t(y) * kWidth * 3;
    }
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

const std::string& jpegFile(Content content) {
    // Both files are encoded on the first call and kept until the process ends. Callers fetch
    // their reference before entering the timing loop, which keeps encoding out of the measured
    // time.
    static const std::string files[] = {encodeJpeg(Noise), encodeJpeg(Gradient)};
    return files[content];
}

const std::string& pngFile(Content content, bool adam7) {
    static const std::string files[] = {encodePng(Noise, false), encodePng(Gradient, false),
                                        encodePng(Noise, true), encodePng(Gradient, true)};
    // The plain files come first and the Adam7 ones after them: an interlaced gradient is 1 + 2 =
    // 3.
    return files[content + (adam7 ? 2 : 0)];
}

// Init and GetImageSource of a fresh loader per run, over one file in memory
// (the loader seeks to its start itself).
template <class Loader>
void loadImages(benchmark::State& state, const std::string& bytes) {
    kav::test::MemoryFile file(bytes);
    for (auto _ : state) {
        // The loader is built inside the loop, so its construction and destruction, and the
        // release of the image source, count towards the time.
        Loader loader(&file);
        if (!loader.Init()) throw std::runtime_error("Init failed");
        auto source = loader.GetImageSource();
        if (!source) throw std::runtime_error("no image");
        benchmark::DoNotOptimize(source.get());
    }
    state.counters["file MB"] = double(bytes.size()) / 1e6;
}

void BM_JpegLoader(benchmark::State& state) {
    loadImages<kav::imgio::JpegLoader>(state, jpegFile(static_cast<Content>(state.range(0))));
}
BENCHMARK(BM_JpegLoader)->Arg(Noise)->Arg(Gradient)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plain decoding loop; with `keepImage` every row goes into one image-sized
// block allocated for each run, as the loader keeps its rows in fresh tiles.
void plainJpegLoop(benchmark::State& state, J_DCT_METHOD method, bool keepImage) {
    const std::string& bytes = jpegFile(static_cast<Content>(state.range(0)));
    const std::size_t rowBytes = std::size_t(kWidth) * 3;
    std::vector<unsigned char> row(rowBytes);
    for (auto _ : state) {
        // Allocating and releasing the block are part of each timed run. The array is left
        // uninitialised, so no time goes into clearing it.
        std::unique_ptr<unsigned char[]> image(keepImage ? new unsigned char[rowBytes * kHeight]
                                                         : nullptr);
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info, TRUE);
        // jpeg_read_header fills in default decoding parameters and jpeg_start_decompress acts on
        // them, so these overrides only work between the two calls.
        info.out_color_space = JCS_RGB;
        info.dct_method = method;
        info.do_fancy_upsampling = FALSE;
        info.do_block_smoothing = FALSE;
        jpeg_start_decompress(&info);
        // jpeg_read_scanlines advances output_scanline, so the target address is worked out anew
        // for every call; with keepImage, row 2 starts at byte 36,000.
        while (info.output_scanline < info.output_height) {
            JSAMPROW rows[1] = {keepImage
                                    ? image.get() + std::size_t(info.output_scanline) * rowBytes
                                    : row.data()};
            jpeg_read_scanlines(&info, rows, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(keepImage ? image.get() : row.data());
    }
}
void BM_PlainJpegFloat(benchmark::State& state) { plainJpegLoop(state, JDCT_FLOAT, false); }
void BM_PlainJpegIslow(benchmark::State& state) { plainJpegLoop(state, JDCT_ISLOW, false); }
void BM_PlainJpegFloatToImage(benchmark::State& state) { plainJpegLoop(state, JDCT_FLOAT, true); }
BENCHMARK(BM_PlainJpegFloat)
    ->Arg(Noise)
    ->Arg(Gradient)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PlainJpegIslow)
    ->Arg(Noise)
    ->Arg(Gradient)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PlainJpegFloatToImage)
    ->Arg(Noise)
    ->Arg(Gradient)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PngLoader(benchmark::State& state) {
    loadImages<kav::imgio::PngLoader>(
        state, pngFile(static_cast<Content>(state.range(0)), state.range(1) != 0));
}
BENCHMARK(BM_PngLoader)
    ->ArgsProduct({{Noise, Gradient}, {0, 1}})
    ->ArgNames({"content", "adam7"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A read position in an encoded file it does not own; each run starts a new one at offset 0.
struct Reader {
    const std::string* bytes;
    std::size_t at;
};

void BM_PlainPngLoop(benchmark::State& state) {
    const bool adam7 = state.range(1) != 0;
    const std::string& bytes = pngFile(static_cast<Content>(state.range(0)), adam7);
    const std::size_t rowBytes = std::size_t(kWidth) * 3;
    // An Adam7 pass fills in only some pixels and relies on the others remaining from earlier
    // passes, so every row needs its own place. Without interlacing one row can be overwritten
    // throughout. Either buffer is allocated once, outside the timed loop.
    std::vector<unsigned char> rows(adam7 ? rowBytes * kHeight : rowBytes);
    for (auto _ : state) {
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        Reader reader{&bytes, 0};
        png_set_read_fn(png, &reader, [](png_structp p, png_bytep data, png_size_t length) {
            auto* r = static_cast<Reader*>(png_get_io_ptr(p));
            std::memcpy(data, r->bytes->data() + r->at, length);
            r->at += length;
        });
        png_read_info(png, info);
        // This returns 7 for an Adam7 file and 1 otherwise, and must come before
        // png_read_update_info. libpng then expects png_read_row for every image row in every
        // pass, 28,000 calls for an Adam7 file.
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < kHeight; ++y) {
                png_read_row(png, rows.data() + (adam7 ? std::size_t(y) * rowBytes : 0), nullptr);
            }
        }
        png_read_end(png, info);
        png_destroy_read_struct(&png, &info, nullptr);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_PlainPngLoop)
    ->ArgsProduct({{Noise, Gradient}, {0, 1}})
    ->ArgNames({"content", "adam7"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
