/*
 * Decodes a PNG held in a random-access file into a tiled image source through libpng. Init checks
 * the signature, creates the read structures and lets readHeader register the transformations that
 * turn each accepted variant into 8- or 16-bit RGB or RGBA; the geometry it finds then becomes the
 * metadata. GetImageSource continues from the same libpng state and file position, so it depends
 * on a successful Init. Non-interlaced rows go straight into the converter's buffer, while
 * interlaced ones are gathered in a full frame and copied to the converter afterwards.
 */
#include "imgio/png_image_loader.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "debug/Log.h"
#include "imgio/image_size_limit.h"
#include "text/Convert.h"

namespace kav::imgio {

using kav::debug::LogLevel;
using kav::imaging::RawPixelFormat;

namespace {

// Init consumes this many bytes itself and readHeader reports the same number to libpng, so the
// two uses must agree.
constexpr std::size_t kSignatureBytes = 8;

// The caller passes its own __LINE__, because one taken here would name this helper in every
// message.
void logMessage(int line, const char* text) {
    kav::debug::logf(__FILE__, line, LogLevel::Error, text);
}

// libpng's read callback; the I/O pointer is the file.
void PngRead(png_structp png, png_bytep data, png_size_t length) {
    // A short read ends in png_error, which does not return: it jumps to the setjmp of whichever
    // Store function is running. Only trivially destructible locals may therefore live here.
    auto* file = static_cast<kav::filesystem::RandomAccessFile*>(png_get_io_ptr(png));
    if (file->Read(length, data) < length) {
        logMessage(__LINE__, "Could not read from file");
        png_error(png, "Read error in png read function");
    }
}

// Expects the depth and channel count left after the transformations. One or two channels give
// PfInvalid, which is why grey has to be expanded to RGB first.
RawPixelFormat formatOf(std::uint64_t bitDepth, std::uint64_t channels) {
    if (bitDepth == 8) {
        return channels == 3   ? kav::imaging::PfRGB8u
               : channels == 4 ? kav::imaging::PfRGBA8u
                               : kav::imaging::PfInvalid;
    }
    if (bitDepth == 16) {
        return channels == 3   ? kav::imaging::PfRGB16u
               : channels == 4 ? kav::imaging::PfRGBA16u
                               : kav::imaging::PfInvalid;
    }
    return kav::imaging::PfInvalid;
}

enum class Header { Read, LibraryError, TooLarge };

// The frame comes from calloc, so it has to be released with free and not with delete.
struct FreeDeleter {
    void operator()(png_byte* bytes) const { std::free(bytes); }
};

}  // namespace

struct PngLoader::Store {
    png_structp read = nullptr;
    png_infop info = nullptr;
    png_infop endInfo = nullptr;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    // Depth, channels and colour type first hold the file's values; readHeader replaces them with
    // those of the transformed rows.
    std::uint64_t bitDepth = 0;
    std::uint64_t channels = 0;
    std::uint64_t colorType = 0;
    // 1 for a plain image, 7 for an Adam7 one; GetImageSource picks the decoding path by it.
    int passes = 1;
    bool initialised = false;
    Metadata metadata;
    // Borrowed: the loader never closes or deletes it, so it must outlive decoding.
    kav::filesystem::RandomAccessFile* file = nullptr;
    detail::ScanlineConverterFactory converterFactory = nullptr;

    // Can be called repeatedly, also before anything was created; the pointers are null
    // afterwards, so Init can start afresh.
    void destroyReadStruct() {
        if (read != nullptr) {
            png_destroy_read_struct(&read, &info, &endInfo);
        }
        read = nullptr;
        info = nullptr;
        endInfo = nullptr;
    }

    // The stretches of libpng calls, each under its own jump buffer; false when
    // libpng reported an error (on standard error, as its default handlers do).
    Header readHeader();
    bool readRows(detail::TilingScanlineInterface& converter, const Progress& progress);
    bool readPasses(png_bytep frame, std::size_t rowBytes, const Progress& progress);

    kav::util::SharedPtr<kav::imaging::ImageSource> decodeOnePass(const Progress& progress);
    kav::util::SharedPtr<kav::imaging::ImageSource> decodeMultiPass(const Progress& progress);
    // Index 0 is the upright orientation, matching the "1" that Init puts in the metadata. The
    // caller owns the returned converter.
    detail::TilingScanlineInterface* createConverter() const {
        return converterFactory(0, {static_cast<int>(width), static_cast<int>(height)},
                                formatOf(bitDepth, channels));
    }
};

Header PngLoader::Store::readHeader() {
    // setjmp gives 0 when armed and non-zero when png_error jumps back. The target is valid only
    // while this frame is active, so readRows and readPasses each arm it again.
    if (setjmp(png_jmpbuf(read)) != 0) {
        return Header::LibraryError;
    }
    png_set_read_fn(read, file, &PngRead);
    // Init has already read the signature. Without this call libpng would look for it in the bytes
    // of the first chunk.
    png_set_sig_bytes(read, static_cast<int>(kSignatureBytes));
    // The library's own limit on the sides applies, below.
    png_set_user_limits(read, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    // Ancillary chunks (profile, gamma, texts, EXIF) are skipped unread, so that
    // a stated chunk length never sizes an allocation; all but the transparency
    // chunk, which the pixels need.
    png_set_keep_unknown_chunks(read, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(read, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    // Reads up to the start of the pixel data; the getters below and the transparency test depend
    // on it.
    png_read_info(read, info);
    width = png_get_image_width(read, info);
    height = png_get_image_height(read, info);
    bitDepth = png_get_bit_depth(read, info);
    channels = png_get_channels(read, info);
    colorType = png_get_color_type(read, info);
    // png_read_update_info allocates and clears row buffers of the image's
    // width: the sides are checked first.
    if (!detail::CheckImageSize(width, height)) {
        return Header::TooLarge;
    }

    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(read);
    }
    // Grey of 1, 2 or 4 bits is scaled to 8, the smallest depth formatOf accepts. Palette images
    // of such depths are widened by the palette expansion instead.
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(read);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(read);
    }
    if (png_get_valid(read, info, PNG_INFO_tRNS) != 0) {
        png_set_tRNS_to_alpha(read);
    }
    // PNG stores 16-bit samples high byte first.
    if (bitDepth == 16) {
        png_set_swap(read);
    }
    // Has to precede png_read_update_info, which fixes the row layout. From here on libpng expects
    // the caller to read all rows once per pass.
    passes = png_set_interlace_handling(read);
    png_read_update_info(read, info);
    // The transformations change these values: a 4-bit palette image with a transparency chunk
    // goes from depth 4 and 1 channel to depth 8 and 4 channels.
    bitDepth = png_get_bit_depth(read, info);
    channels = png_get_channels(read, info);
    colorType = png_get_color_type(read, info);
    return Header::Read;
}

bool PngLoader::Store::readRows(detail::TilingScanlineInterface& converter,
                                const Progress& progress) {
    if (setjmp(png_jmpbuf(read)) != 0) {
        return false;
    }
    for (std::uint64_t row = 0; row < height; ++row) {
        if (progress) {
            progress(static_cast<double>(row) / static_cast<double>(height));
        }
        // libpng writes directly into the converter's memory. The buffer is requested anew for
        // each row, since its address may change, and FinishScanline must follow the read because
        // it takes over the finished pixels.
        unsigned char* buffer = nullptr;
        converter.GetScanline(static_cast<int>(row), &buffer);
        png_read_row(read, buffer, nullptr);
        converter.FinishScanline();
    }
    // Reads on to the end chunk, so a file cut off after its last row still counts as failed.
    png_read_end(read, info);
    return true;
}

bool PngLoader::Store::readPasses(png_bytep frame, std::size_t rowBytes, const Progress& progress) {
    if (setjmp(png_jmpbuf(read)) != 0) {
        return false;
    }
    // The copy into the converter counts as one more pass. With 100 rows and 7 passes the total is
    // 800, so row 50 of pass 3 reports 350 / 800 = 0.4375, and the copy runs from 700 / 800
    // upwards.
    const double total = static_cast<double>(height) * (passes + 1);
    for (int pass = 0; pass < passes; ++pass) {
        const double done = static_cast<double>(height) * pass;
        for (std::uint64_t row = 0; row < height; ++row) {
            if (progress) {
                progress((static_cast<double>(row) + done) / total);
            }
            // Each pass fills in only its own pixels of a row and keeps the others, so every pass
            // must be given the same frame memory.
            png_read_row(read, frame + row * rowBytes, nullptr);
        }
    }
    png_read_end(read, info);
    return true;
}

kav::util::SharedPtr<kav::imaging::ImageSource> PngLoader::Store::decodeOnePass(
    const Progress& progress) {
    // Owned here, outside the frame that arms the jump, so the converter is destroyed normally
    // when readRows returns false.
    const std::unique_ptr<detail::TilingScanlineInterface> converter(createConverter());
    if (!readRows(*converter, progress)) {
        return {};
    }
    return converter->CreateImageSource();
}

kav::util::SharedPtr<kav::imaging::ImageSource> PngLoader::Store::decodeMultiPass(
    const Progress& progress) {
    // height × rowbytes in 64 bits; calloc's zero pages are only touched as rows
    // arrive.
    const std::size_t rowBytes = png_get_rowbytes(read, info);
    // Keeps the product from wrapping: with a 32-bit size_t and 280000 bytes per row, more than
    // 15339 rows are refused.
    if (rowBytes == 0 || height > SIZE_MAX / rowBytes) {
        logMessage(__LINE__, "The interlaced image is too large for one frame buffer");
        return {};
    }
    const std::unique_ptr<png_byte, FreeDeleter> frame(
        static_cast<png_bytep>(std::calloc(static_cast<std::size_t>(height), rowBytes)));
    if (!frame) {
        kav::debug::logf(
            __FILE__, __LINE__, LogLevel::Error,
            "Could not allocate the frame buffer of %* bytes for an interlaced image") %
            static_cast<unsigned long>(height * rowBytes);
        return {};
    }
    if (!readPasses(frame.get(), rowBytes, progress)) {
        return {};
    }
    const std::unique_ptr<detail::TilingScanlineInterface> converter(createConverter());
    const double total = static_cast<double>(height) * (passes + 1);
    const double done = static_cast<double>(height) * passes;
    for (std::uint64_t row = 0; row < height; ++row) {
        if (progress) {
            progress((static_cast<double>(row) + done) / total);
        }
        unsigned char* buffer = nullptr;
        const std::size_t length = converter->GetScanline(static_cast<int>(row), &buffer);
        // The shorter of the two lengths bounds the copy, so it neither overruns the converter's
        // buffer nor reads past the frame's row.
        std::memcpy(buffer, frame.get() + row * rowBytes, std::min(length, rowBytes));
        converter->FinishScanline();
    }
    return converter->CreateImageSource();
}

PngLoader::PngLoader(kav::filesystem::RandomAccessFile* file,
                     detail::ScanlineConverterFactory converterFactory)
    : _store(std::make_unique<Store>()) {
    _store->file = file;
    _store->converterFactory = converterFactory;
}

PngLoader::~PngLoader() { _store->destroyReadStruct(); }

bool PngLoader::Init() {
    Store& s = *_store;
    if (s.initialised) {
        return false;
    }
    // Rewinding lets Init work wherever the file stands, including after a failed attempt.
    if (s.file == nullptr || !s.file->Seek(0, kav::filesystem::RandomAccessFile::Begin)) {
        logMessage(__LINE__, "Could not read file");
        return false;
    }
    png_byte signature[kSignatureBytes];
    if (s.file->Read(kSignatureBytes, signature) < kSignatureBytes) {
        logMessage(__LINE__, "Could not read file");
        return false;
    }
    if (png_sig_cmp(signature, 0, kSignatureBytes) != 0) {
        logMessage(__LINE__, "Invalid PNG Signature");
        return false;
    }
    // A failed earlier Init leaves structures behind.
    s.destroyReadStruct();
    s.read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (s.read == nullptr) {
        logMessage(__LINE__, "Could not create PNG read struct");
        return false;
    }
    s.info = png_create_info_struct(s.read);
    // If either creation fails, whatever exists stays in the store until the next Init or the
    // destructor frees it.
    s.endInfo = s.info != nullptr ? png_create_info_struct(s.read) : nullptr;
    if (s.info == nullptr || s.endInfo == nullptr) {
        logMessage(__LINE__, "Could not create PNG info struct");
        return false;
    }
    switch (s.readHeader()) {
        case Header::Read:
            break;
        case Header::LibraryError:
            logMessage(__LINE__, "Internal PNG error");
            return false;
        case Header::TooLarge:  // logged by the check
            return false;
    }
    if (formatOf(s.bitDepth, s.channels) == kav::imaging::PfInvalid) {
        logMessage(__LINE__, "Unsupported Image Format");
        return false;
    }

    const Metadata::Text width = kav::text::itostr(static_cast<unsigned long>(s.width), 10);
    const Metadata::Text height = kav::text::itostr(static_cast<unsigned long>(s.height), 10);
    s.metadata.set("tiff:ImageWidth", width);
    s.metadata.set("tiff:ImageLength", height);
    s.metadata.set("exif:PixelXDimension", width);
    s.metadata.set("exif:PixelYDimension", height);
    // Counts the decoded samples, not the file's: an opaque palette image reports 3.
    s.metadata.set("tiff:SamplesPerPixel",
                   kav::text::itostr(static_cast<unsigned long>(s.channels), 10));
    s.metadata.set("tiff:Orientation", "1");
    s.initialised = true;
    return true;
}

kav::util::SharedPtr<Metadata> PngLoader::GetMetadata() const {
    if (!_store->initialised) {
        return {};
    }
    // Hands out a copy, so changes made by the caller do not reach the loader's own metadata.
    return kav::util::SharedPtr<Metadata>(new Metadata(_store->metadata));
}

kav::util::SharedPtr<const kav::icc::ColorProfile> PngLoader::GetColorProfile() const {
    if (!_store->initialised) {
        return {};
    }
    return _store->metadata.GetColorProfile();
}

kav::util::SharedPtr<kav::imaging::ImageSource> PngLoader::GetImageSource(
    const Progress& progress) const {
    // Constness stops at the pointer: decoding from this const method still advances the libpng
    // state and the file.
    Store& s = *_store;
    if (!s.initialised || !detail::CheckImageSize(s.width, s.height)) {
        return {};
    }
    return s.passes == 1 ? s.decodeOnePass(progress) : s.decodeMultiPass(progress);
}

}  // namespace kav::imgio
