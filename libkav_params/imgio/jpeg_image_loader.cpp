#include "imgio/jpeg_image_loader.h"

// jpeglib.h needs the declarations of stdio.h first.
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Assert.h"
#include "debug/Log.h"
#include "imgio/image_size_limit.h"
#include "imgio/jpeg_damage.h"
#include "imgio/jpeg_scan_limit.h"
#include "imgio/loader_metadata_keys.h"
#include "text/Convert.h"

namespace kav::imgio {

using kav::debug::LogLevel;
using kav::imaging::RawPixelFormat;

namespace {

constexpr std::size_t kReadBufferSize = 4096;
// An end-of-image marker, offered when the file has no more bytes.
const JOCTET kFakeFileEnd[2] = {0xFF, JPEG_EOI};

struct ErrorManager {
    jpeg_error_mgr manager;
    // Right after the manager: JpegErrorExit finds it from the manager's address.
    std::jmp_buf errorReturn;
    // libjpeg's standard handler of warnings and traces, which JpegMessage passes them on to.
    void (*standardMessage)(j_common_ptr, int) = nullptr;
    // The first warning that pixels were lost; empty when none.
    char damage[2 * JMSG_LENGTH_MAX] = {};
    // Tells which warnings lose pixels.
    kav::JpegMessageJudge* judge = nullptr;
};

struct SourceManager {
    jpeg_source_mgr manager;
    kav::filesystem::RandomAccessFile* file = nullptr;
    std::vector<JOCTET> buffer;
    // The file ran out and an end-of-image marker was offered in its place.
    bool endInserted = false;
    // Where the next read from the file starts, and the offset in the file of the bytes being
    // handed over, which start at `base`.
    std::uint64_t nextRead = 0;
    std::uint64_t baseOffset = 0;
    const JOCTET* base = nullptr;
};

// The outcomes of the two stretches of libjpeg calls; the callers log them, so
// that no log line is being built in a frame a libjpeg error jumps across.
enum class Step {
    Done,
    LibraryError,
    SeekFailed,
    HeaderNotRead,
    Unsupported,
    NoScanline,
    PixelsLost,
    ScansMissing
};

void logMessage(int line, LogLevel level, const char* text) {
    kav::debug::logf(__FILE__, line, level, text);
}

void logLibraryError(const char* message) {
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Error, "libjpeg error: %*") % message;
}

[[noreturn]] void JpegErrorExit(j_common_ptr info) {
    // Formatted into a plain buffer: the frames the jump leaves hold nothing
    // to destroy.
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    logLibraryError(message);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->errorReturn, 1);
}

void JpegMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (errors->judge->losesPixels(info, level) && !errors->damage[0]) {
        char text[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, text);
        std::snprintf(errors->damage, sizeof errors->damage, "%s%s", text,
                      errors->judge->lossDetail());
    }
    errors->standardMessage(info, level);
}

SourceManager* sourceOf(j_decompress_ptr info) {
    return reinterpret_cast<SourceManager*>(info->src);
}

void InitSource(j_decompress_ptr info) {
    info->src->next_input_byte = nullptr;
    info->src->bytes_in_buffer = 0;
}

boolean FillInputBuffer(j_decompress_ptr info) {
    SourceManager* source = sourceOf(info);
    const std::uint64_t count = source->file->Read(source->buffer.size(), source->buffer.data());
    source->baseOffset = source->nextRead;
    if (count > 0) {
        source->nextRead += count;
        source->base = source->buffer.data();
        source->manager.next_input_byte = source->buffer.data();
        source->manager.bytes_in_buffer = static_cast<std::size_t>(count);
        return TRUE;
    }
    logMessage(__LINE__, LogLevel::Warning, "Jpeg error when reading");
    source->endInserted = true;
    source->base = kFakeFileEnd;
    source->manager.next_input_byte = kFakeFileEnd;
    source->manager.bytes_in_buffer = sizeof(kFakeFileEnd);
    return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
    if (count <= 0) {
        return;
    }
    jpeg_source_mgr* source = info->src;
    auto remaining = static_cast<std::size_t>(count);
    while (remaining > source->bytes_in_buffer) {
        remaining -= source->bytes_in_buffer;
        FillInputBuffer(info);
    }
    source->next_input_byte += remaining;
    source->bytes_in_buffer -= remaining;
}

void TermSource(j_decompress_ptr /*info*/) {}

std::uint64_t SourcePosition(const jpeg_decompress_struct& info) {
    const auto* source = reinterpret_cast<const SourceManager*>(info.src);
    return source->baseOffset +
           static_cast<std::uint64_t>(source->manager.next_input_byte - source->base);
}

// Reads the file back at `offset` and returns to where libjpeg's next read starts.
std::size_t ReadBack(SourceManager& source, std::uint64_t offset, unsigned char* bytes,
                     std::size_t size) {
    using File = kav::filesystem::RandomAccessFile;
    std::size_t count = 0;
    if (source.file->Seek(static_cast<std::int64_t>(offset), File::Begin)) {
        count = static_cast<std::size_t>(source.file->Read(size, bytes));
    }
    if (!source.file->Seek(static_cast<std::int64_t>(source.nextRead), File::Begin)) return 0;
    return count;
}

}  // namespace

struct JpegLoader::Store {
    Metadata metadata;
    jpeg_decompress_struct decompressor{};
    ErrorManager errors{};
    kav::JpegMessageJudge judge{
        &SourcePosition, [this](std::uint64_t offset, unsigned char* bytes, std::size_t size) {
            return ReadBack(source, offset, bytes, size);
        }};
    jpeg_progress_mgr scanLimit{};
    std::uint16_t orientation = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    RawPixelFormat pixelFormat = kav::imaging::PfInvalid;
    kav::filesystem::RandomAccessFile* file = nullptr;
    SourceManager source;
    detail::ScanlineConverterFactory converterFactory = nullptr;
    bool initialised = false;
    bool decodeIncomplete = false;

    // Init's libjpeg calls: the decompressor, the source and the header.
    Step readHeader();
    // GetImageSource's libjpeg calls: every row into the converter.
    Step decodeRows(detail::TilingScanlineInterface& converter, const Progress& progress);
};

Step JpegLoader::Store::readHeader() {
    decompressor.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &JpegErrorExit;
    errors.standardMessage = errors.manager.emit_message;
    errors.manager.emit_message = &JpegMessage;
    errors.damage[0] = '\0';
    errors.judge = &judge;
    if (setjmp(errors.errorReturn) != 0) {
        return Step::LibraryError;
    }
    // Harmless on a decompressor never created; frees one of an earlier Init.
    jpeg_destroy_decompress(&decompressor);
    jpeg_create_decompress(&decompressor);
    jpegLimitScans(decompressor, scanLimit);
    if (!file->Seek(0, kav::filesystem::RandomAccessFile::Begin)) {
        return Step::SeekFailed;
    }
    source.manager.init_source = &InitSource;
    source.manager.fill_input_buffer = &FillInputBuffer;
    source.manager.skip_input_data = &SkipInputData;
    source.manager.resync_to_restart = &jpeg_resync_to_restart;
    source.manager.term_source = &TermSource;
    source.manager.next_input_byte = nullptr;
    source.manager.bytes_in_buffer = 0;
    source.file = file;
    source.buffer.resize(kReadBufferSize);
    source.endInserted = false;
    source.nextRead = 0;
    decompressor.src = &source.manager;
    if (jpeg_read_header(&decompressor, TRUE) != JPEG_HEADER_OK) {
        return Step::HeaderNotRead;
    }
    decompressor.scale_num = 1;
    decompressor.scale_denom = 1;
    decompressor.out_color_space =
        decompressor.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
    decompressor.dct_method = JDCT_FLOAT;
    decompressor.do_fancy_upsampling = FALSE;
    decompressor.do_block_smoothing = FALSE;
    decompressor.quantize_colors = FALSE;
    width = decompressor.image_width;
    height = decompressor.image_height;
    switch (decompressor.num_components) {
        case 3:
            pixelFormat = kav::imaging::PfRGB8u;
            return Step::Done;
        case 1:
            pixelFormat = kav::imaging::PfL8u;
            return Step::Done;
        default:
            return Step::Unsupported;
    }
}

Step JpegLoader::Store::decodeRows(detail::TilingScanlineInterface& converter,
                                   const Progress& progress) {
    if (setjmp(errors.errorReturn) != 0) {
        return Step::LibraryError;
    }
    // A file of several scans is read whole here, before the first row.
    jpeg_start_decompress(&decompressor);
    if (!errors.damage[0] && jpegScansIncomplete(decompressor)) {
        return Step::ScansMissing;
    }
    for (std::uint32_t row = 0; row < height; ++row) {
        if (errors.damage[0]) {
            return Step::PixelsLost;
        }
        if (progress) {
            progress(static_cast<double>(row) / static_cast<double>(height));
        }
        KAV_ASSERT(decompressor.output_scanline < decompressor.output_height);
        JSAMPROW rows[1] = {nullptr};
        converter.GetScanline(static_cast<int>(row), &rows[0]);
        if (jpeg_read_scanlines(&decompressor, rows, 1) == 0) {
            return Step::NoScanline;
        }
        converter.FinishScanline();
    }
    jpeg_finish_decompress(&decompressor);
    return errors.damage[0] ? Step::PixelsLost : Step::Done;
}

JpegLoader::JpegLoader(kav::filesystem::RandomAccessFile* file,
                       detail::ScanlineConverterFactory converterFactory)
    : _store(std::make_unique<Store>()) {
    _store->file = file;
    _store->converterFactory = converterFactory;
}

JpegLoader::~JpegLoader() { jpeg_destroy_decompress(&_store->decompressor); }

bool JpegLoader::Init() {
    Store& s = *_store;
    s.initialised = false;
    if (s.file == nullptr) {
        return false;
    }
    switch (s.readHeader()) {
        case Step::Done:
            break;
        case Step::SeekFailed:
        case Step::HeaderNotRead:
            logMessage(__LINE__, LogLevel::Error, "could not read jpeg header");
            return false;
        case Step::Unsupported:
            logMessage(__LINE__, LogLevel::Error, "Unsupported Image Format");
            return false;
        default:  // reported by JpegErrorExit
            return false;
    }

    // The metadata parser reads the whole file; libjpeg then goes on reading
    // where it stopped.
    std::int64_t position = 0;
    if (!s.file->Tell(&position)) {
        logMessage(__LINE__, LogLevel::Error, "could not store file position");
        return false;
    }
    s.metadata.LoadFromFile(s.file);
    if (!s.file->Seek(position, kav::filesystem::RandomAccessFile::Begin)) {
        logMessage(__LINE__, LogLevel::Error, "could not restore file position");
        return false;
    }

    // Orientations other than 1 to 8 (a 0, a text that is no number) are taken
    // as 1, the image as stored. The keys describe the image delivered:
    // upright, turned for 5 to 8.
    s.orientation = 0;
    detail::OrientationIndexFromMetadata(s.metadata, &s.orientation);
    detail::SetDeliveredImageKeys(s.metadata, s.orientation, s.width, s.height);
    const J_COLOR_SPACE space = s.decompressor.jpeg_color_space;
    s.metadata.set("tiff:SamplesPerPixel", space == JCS_GRAYSCALE ? "1" : "3");
    if (space == JCS_GRAYSCALE) {
        s.metadata.set("tiff:PhotometricInterpretation", "1");
    } else if (space == JCS_RGB) {
        s.metadata.set("tiff:PhotometricInterpretation", "2");
    } else if (space == JCS_YCbCr) {
        s.metadata.set("tiff:PhotometricInterpretation", "6");
    }
    s.initialised = true;
    return true;
}

kav::util::SharedPtr<Metadata> JpegLoader::GetMetadata() const {
    return kav::util::SharedPtr<Metadata>(new Metadata(_store->metadata));
}

kav::util::SharedPtr<const kav::icc::ColorProfile> JpegLoader::GetColorProfile() const {
    return _store->metadata.GetColorProfile();
}

kav::util::SharedPtr<kav::imaging::ImageSource> JpegLoader::GetImageSource(
    const Progress& progress) const {
    Store& s = *_store;
    if (!s.initialised || !detail::CheckImageSize(s.width, s.height)) {
        return {};
    }
    const std::unique_ptr<detail::TilingScanlineInterface> converter(s.converterFactory(
        s.orientation, {static_cast<int>(s.width), static_cast<int>(s.height)}, s.pixelFormat));
    const Step step = s.decodeRows(*converter, progress);
    s.decodeIncomplete =
        s.source.endInserted || step == Step::PixelsLost || step == Step::ScansMissing;
    if (step == Step::NoScanline) {
        logMessage(__LINE__, LogLevel::Error, "read scanline did not return a scanline");
    } else if (step == Step::PixelsLost) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                         "the JPEG image data is damaged, the image is not decoded: %*") %
            static_cast<const char*>(s.errors.damage);
    } else if (step == Step::ScansMissing) {
        logMessage(__LINE__, LogLevel::Error,
                   "the JPEG image's progressive scans end before the image is complete, the "
                   "image is not decoded");
    }
    if (step != Step::Done) {
        return {};
    }
    return converter->CreateImageSource();
}

bool JpegLoader::DecodeIncomplete() const { return _store->decodeIncomplete; }

}  // namespace kav::imgio
