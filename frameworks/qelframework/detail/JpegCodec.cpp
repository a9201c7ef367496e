// JPEG decoding and encoding through libjpeg-turbo. libjpeg reports fatal
// errors through longjmp, so every function that calls it keeps its C++
// objects outside the jumped-over frame: they are made before setjmp and the
// code after setjmp only uses plain pointers.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "imgio/jpeg_damage.h"
#include "imgio/jpeg_scan_limit.h"
#include "qelframework/ImageRows.h"
#include "qelframework/Logging.h"
#include "qelframework/detail/DecodeFile.h"
#include "qelframework/detail/DecodeOutput.h"
#include "qelframework/detail/ExifBlock.h"
#include "qelframework/detail/FileOutput.h"
#include "qelframework/detail/ImageCodecs.h"
#include "qelframework/detail/JpegMarkers.h"
#include "qelframework/detail/PhotoshopResources.h"

namespace Qel::detail {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;                    // the file ended before the image data did
    char damage[2 * JMSG_LENGTH_MAX];  // the first other warning of lost pixels; empty: none
    kav::JpegMessageJudge* judge;      // tells which warnings lose pixels; an encoder has none
};

void onFatal(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    const bool losesPixels = err->judge && err->judge->losesPixels(cinfo, level);
    if (level < 0) {
        // libjpeg fills pixels it could not decode grey and goes on; the decode is refused.
        char text[JMSG_LENGTH_MAX];
        (*cinfo->err->format_message)(cinfo, text);
        Log("QelFramework", kLogDebug, "libjpeg warning: %s", text);
        const int code = cinfo->err->msg_code;
        if (code == JWRN_JPEG_EOF) {
            err->truncated = true;
        } else if (!err->damage[0] && losesPixels) {
            std::snprintf(err->damage, sizeof err->damage, "%s%s", text, err->judge->lossDetail());
        }
    }
}

bool lostPixels(const ErrorManager& err) { return err.truncated || err.damage[0]; }

void installErrors(jpeg_error_mgr& base) {
    jpeg_std_error(&base);
    base.error_exit = onFatal;
    base.emit_message = onMessage;
}

// The offset in the file of the next byte libjpeg's stdio source hands over.
uint64_t sourcePosition(const jpeg_decompress_struct& cinfo, std::FILE* file) {
    const long read = std::ftell(file);
    return read < 0 ? 0 : static_cast<uint64_t>(read) - cinfo.src->bytes_in_buffer;
}

// Released on every way out, also when a pass's reader has gone and the band queue throws.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    std::FILE* file = nullptr;
    kav::JpegMessageJudge judge{
        [this](const jpeg_decompress_struct& cinfo) { return sourcePosition(cinfo, file); },
        [this](uint64_t offset, unsigned char* bytes, size_t size) {
            const ssize_t count = ::pread(fileno(file), bytes, size, static_cast<off_t>(offset));
            return count < 0 ? size_t{0} : static_cast<size_t>(count);
        }};
    jpeg_progress_mgr scanLimit{};
    bool created = false;
    ~DecodeState() {
        if (created) jpeg_destroy_decompress(&cinfo);
        if (file) std::fclose(file);
    }
};

// Reads the header and ICC profile, and whether the image comes in several scans. Returns false
// with the error text.
bool readHeader(DecodeState& s, JOCTET** icc, unsigned* iccLength, bool* multipleScans) {
    if (setjmp(s.err.jump)) return false;
    jpeg_stdio_src(&s.cinfo, s.file);
    jpeg_save_markers(&s.cinfo, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&s.cinfo, TRUE);
    *multipleScans = jpeg_has_multiple_scans(&s.cinfo);
    if (!jpeg_read_icc_profile(&s.cinfo, icc, iccLength)) {
        *icc = nullptr;
        *iccLength = 0;
    }
    return true;
}

// Decodes every row into `out`, band by band. Returns 1 on success, 0 on a libjpeg error, -1
// when cancelled, -2 when pixels were lost (the data ends early or is damaged).
int readRows(DecodeState& s, DecodeOutput& out, Progress* progress, double share) {
    if (setjmp(s.err.jump)) return 0;
    s.cinfo.out_color_space = JCS_RGB;
    // A file of several scans is read whole here, before the first row.
    jpeg_start_decompress(&s.cinfo);
    if (!lostPixels(s.err) && kav::jpegScansIncomplete(s.cinfo)) {
        std::snprintf(s.err.damage, sizeof s.err.damage,
                      "its progressive scans end before the image is complete");
    }
    if (lostPixels(s.err)) {
        jpeg_abort_decompress(&s.cinfo);
        return -2;
    }
    const JDIMENSION height = s.cinfo.output_height;
    const JDIMENSION reportEvery = height / 32 + 1;
    const size_t rowBytes = out.rowBytes();
    JDIMENSION reported = 0;
    while (s.cinfo.output_scanline < height) {
        const JDIMENSION first = s.cinfo.output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(kDecodeBandRows, height - first);
        uint8_t* band = out.band(first, count);
        JSAMPROW rows[kDecodeBandRows];
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = band + rowBytes * i;
        while (s.cinfo.output_scanline < first + count) {
            const JDIMENSION done = s.cinfo.output_scanline - first;
            jpeg_read_scanlines(&s.cinfo, rows + done, count - done);
        }
        // Image data left over after the scan shows only at its end: the last band waits for it.
        if (s.cinfo.output_scanline == height) jpeg_finish_decompress(&s.cinfo);
        if (lostPixels(s.err)) {
            // The band holds pixels libjpeg could not decode; it is not handed on.
            jpeg_abort_decompress(&s.cinfo);
            return -2;
        }
        out.bandDone();
        if (s.cinfo.output_scanline - reported >= reportEvery ||
            s.cinfo.output_scanline == height) {
            if (progress) {
                if (progress->TestCancel()) {
                    jpeg_abort_decompress(&s.cinfo);
                    return -1;
                }
                if (share > 0.0)
                    progress->AddCurrentProgress(share * (s.cinfo.output_scanline - reported) /
                                                 height);
            }
            reported = s.cinfo.output_scanline;
        }
    }
    return 1;
}

// The fewest bytes of image data a Huffman-coded frame can have: every block of every component
// takes at least one bit (its DC code). 0 for arithmetic coding, which has no such floor.
uint64_t leastImageDataBytes(const jpeg_decompress_struct& cinfo) {
    if (cinfo.arith_code) return 0;
    uint64_t blocks = 0;
    for (int c = 0; c < cinfo.num_components; ++c)
        blocks +=
            uint64_t{cinfo.comp_info[c].width_in_blocks} * cinfo.comp_info[c].height_in_blocks;
    return blocks / 8;
}

uint64_t roundUp(uint64_t value, uint64_t step) { return (value + step - 1) / step * step; }

// The bytes libjpeg holds for the coefficients of the whole image while it reads a file of
// several scans (progressive, or components in separate scans): every component's blocks in
// whole MCUs, 64 coefficients each. 0 for a single scan, decoded row by row.
uint64_t coefficientBytes(const jpeg_decompress_struct& cinfo, bool multipleScans) {
    if (!multipleScans) return 0;
    uint64_t bytes = 0;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& component = cinfo.comp_info[c];
        bytes +=
            roundUp(component.width_in_blocks, static_cast<uint64_t>(component.h_samp_factor)) *
            roundUp(component.height_in_blocks, static_cast<uint64_t>(component.v_samp_factor)) *
            sizeof(JBLOCK);
    }
    return bytes;
}

// Refuses, before anything is allocated for the pixels, a frame whose image data the file is too
// small to hold, and a file of several scans whose coefficients need more memory than a decode
// may take.
bool checkFrame(const DecodeState& s, bool multipleScans, const std::string& path,
                ImageStatus& status) {
    struct stat info {};
    const uint64_t least = leastImageDataBytes(s.cinfo);
    const std::string size =
        std::to_string(s.cinfo.image_width) + " x " + std::to_string(s.cinfo.image_height);
    if (::fstat(fileno(s.file), &info) == 0 && static_cast<uint64_t>(info.st_size) < least) {
        status.Set(ImageStatusCode::ReadError,
                   "The JPEG file " + path + " is damaged: its header gives " + size +
                       " pixels, whose image data takes at least " + std::to_string(least) +
                       " bytes, but the whole file has " + std::to_string(info.st_size) + " bytes");
        return false;
    }
    const uint64_t needed = coefficientBytes(s.cinfo, multipleScans);
    // libjpeg's own limit, set by the JPEGMEM variable, is kept too.
    uint64_t budget = decodeMemoryBudget();
    if (s.cinfo.mem->max_memory_to_use > 0)
        budget = std::min(budget, static_cast<uint64_t>(s.cinfo.mem->max_memory_to_use));
    if (needed > budget) {
        status.Set(ImageStatusCode::OutOfMemory,
                   "Not enough memory to load " + path + ": its " + size +
                       " pixels are stored in several scans, whose decoding needs " +
                       megabytesText(needed) + ", more than the " + megabytesText(budget) +
                       " a decode may take on this machine");
        return false;
    }
    return true;
}

// What a decode that lost pixels says.
std::string damageText(const ErrorManager& err, const std::string& path) {
    if (err.truncated) return "The JPEG file " + path + " is truncated";
    return "The JPEG file " + path + " is damaged: " + err.damage;
}

}  // namespace

bool decodeJpeg(const std::string& path, const DecodeRequest& request, DecodedImage& image,
                ImageStatus& status) {
    DecodeState s{};
    s.file = openDecodeFile(path, request.fileDescriptor);
    if (!s.file) {
        status.Set(ImageStatusCode::ReadError, "Cannot open the JPEG file " + path);
        return false;
    }
    s.cinfo.err = &s.err.base;
    installErrors(s.err.base);
    s.err.judge = &s.judge;
    jpeg_create_decompress(&s.cinfo);
    s.created = true;
    kav::jpegLimitScans(s.cinfo, s.scanLimit);

    JOCTET* icc = nullptr;
    unsigned iccLength = 0;
    bool multipleScans = false;
    bool ok = readHeader(s, &icc, &iccLength, &multipleScans);
    if (!ok) {
        status.Set(ImageStatusCode::ReadError,
                   std::string("The JPEG file ") + path + " cannot be read: " + s.err.message);
    } else if (s.cinfo.jpeg_color_space == JCS_CMYK || s.cinfo.jpeg_color_space == JCS_YCCK ||
               (s.cinfo.num_components != 3 && s.cinfo.num_components != 1)) {
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "The JPEG file " + path + " is not RGB or greyscale (CMYK is not supported)");
        ok = false;
    } else {
        ok = checkDimensions(s.cinfo.image_width, s.cinfo.image_height, status) &&
             checkFrame(s, multipleScans, path, status);
    }
    if (ok) {
        image.width = static_cast<int>(s.cinfo.image_width);
        image.height = static_cast<int>(s.cinfo.image_height);
        image.sampleType = kSample8;
        image.wholeBytes = coefficientBytes(s.cinfo, multipleScans);
        if (icc) image.iccProfile.assign(icc, icc + iccLength);
    }
    std::free(icc);

    if (ok && request.output) {
        ok = request.output->start(image.width, image.height, kSample8, path, status);
        if (ok) {
            const int result =
                readRows(s, *request.output, request.progress, request.progressShare);
            if (result == 0 && s.err.base.msg_code == JERR_OUT_OF_MEMORY) {
                status.Set(ImageStatusCode::OutOfMemory,
                           "Not enough memory to load " + path + ": " + s.err.message);
            } else if (result == 0 && s.err.base.msg_code == kav::kJpegTooManyScans) {
                status.Set(ImageStatusCode::ReadError, std::string("The JPEG file ") + path +
                                                           " is refused: it has " + s.err.message);
            } else if (result == 0) {
                status.Set(ImageStatusCode::ReadError,
                           std::string("The JPEG file ") + path + " is damaged: " + s.err.message);
            } else if (result == -1) {
                status.Set(ImageStatusCode::Cancelled, "Loading " + path + " was cancelled");
            } else if (result == -2) {
                status.Set(ImageStatusCode::ReadError, damageText(s.err, path));
            }
            ok = status.IsOK();
        }
    }
    return ok;
}

namespace {

// Segment headers: the XMP namespace and the Photoshop signature, each with its NUL.
const std::vector<uint8_t> kXmpHeader(kXmpNamespace, kXmpNamespace + sizeof kXmpNamespace);
const std::vector<uint8_t> kPhotoshopHeader(kPhotoshopSignature,
                                            kPhotoshopSignature + sizeof kPhotoshopSignature);

// Writes one marker segment of `header` and `payload`; a payload the segment
// cannot hold is left out with a warning.
void writeMarker(jpeg_compress_struct& cinfo, int marker, const std::vector<uint8_t>& header,
                 const std::vector<uint8_t>& payload, const char* what) {
    if (payload.empty()) return;
    if (header.size() + payload.size() > kMaxExifApp1Size) {
        Log("QelFramework", kLogWarning, "%s of %zu bytes is too large for JPEG; not written", what,
            payload.size());
        return;
    }
    std::vector<uint8_t> segment = header;
    segment.insert(segment.end(), payload.begin(), payload.end());
    jpeg_write_marker(&cinfo, marker, segment.data(), static_cast<unsigned>(segment.size()));
}

struct EncodeState {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    std::FILE* file = nullptr;
};

// Returns 1 on success, 0 on a libjpeg error, -1 when cancelled, -2 when the rows could not be
// had (with `rowsStatus` set). Rows are compressed as the feed hands them over, band by band.
int writeJpeg(EncodeState& s, ImageRows& feed, const JpegEncoding& encoding, uint8_t* rowBuffer,
              Progress* progress, double share, ImageStatus& rowsStatus) {
    if (setjmp(s.err.jump)) return 0;
    jpeg_stdio_dest(&s.cinfo, s.file);
    s.cinfo.image_width = static_cast<JDIMENSION>(feed.Width());
    s.cinfo.image_height = static_cast<JDIMENSION>(feed.Height());
    s.cinfo.input_components = 3;
    s.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s.cinfo);
    const int quality =
        encoding.quality < 0 ? 0 : (encoding.quality > 100 ? 100 : encoding.quality);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    if (encoding.density) {
        s.cinfo.density_unit = encoding.density->unit;
        s.cinfo.X_density = encoding.density->x;
        s.cinfo.Y_density = encoding.density->y;
    }
    if (quality >= kFullResolutionChromaQuality) {
        s.cinfo.comp_info[0].h_samp_factor = 1;
        s.cinfo.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&s.cinfo, TRUE);
    if (encoding.metadata) {
        writeMarker(s.cinfo, JPEG_APP0 + 1, {}, encoding.metadata->exifApp1, "EXIF block");
        writeMarker(s.cinfo, JPEG_APP0 + 1, kXmpHeader, encoding.metadata->xmp, "XMP packet");
    }
    if (encoding.iccProfile && !encoding.iccProfile->empty()) {
        jpeg_write_icc_profile(&s.cinfo, encoding.iccProfile->data(),
                               static_cast<unsigned>(encoding.iccProfile->size()));
    }
    if (encoding.metadata) {
        writeMarker(s.cinfo, JPEG_APP0 + 13, kPhotoshopHeader,
                    resourcesWithIptc(encoding.metadata->photoshop, encoding.metadata->iptc),
                    "Photoshop resource block");
    }
    const JDIMENSION height = s.cinfo.image_height;
    const JDIMENSION band = height / 32 + 1;
    JDIMENSION reported = 0;
    const bool sixteen = feed.GetSampleType() == kSample16;
    const size_t samples = static_cast<size_t>(feed.Width()) * 3;
    const uint8_t* rows = nullptr;
    int rowCount = 0;
    int rowIndex = 0;
    size_t rowBytes = 0;
    while (s.cinfo.next_scanline < height) {
        if (rowIndex == rowCount) {
            if (!feed.Next(rows, rowCount, rowBytes, rowsStatus)) {
                jpeg_abort_compress(&s.cinfo);
                return -2;
            }
            rowIndex = 0;
        }
        const uint8_t* src = rows + rowBytes * static_cast<size_t>(rowIndex++);
        JSAMPROW row;
        if (sixteen) {
            for (size_t i = 0; i < samples; ++i) {
                uint16_t v;
                std::memcpy(&v, src + i * 2, 2);
                rowBuffer[i] = static_cast<uint8_t>((v * 255u + 32767u) / 65535u);
            }
            row = rowBuffer;
        } else {
            row = const_cast<JSAMPROW>(src);
        }
        jpeg_write_scanlines(&s.cinfo, &row, 1);
        if (s.cinfo.next_scanline - reported >= band || s.cinfo.next_scanline == height) {
            if (progress) {
                if (progress->TestCancel()) {
                    jpeg_abort_compress(&s.cinfo);
                    return -1;
                }
                if (share > 0.0)
                    progress->AddCurrentProgress(share * (s.cinfo.next_scanline - reported) /
                                                 height);
            }
            reported = s.cinfo.next_scanline;
        }
    }
    jpeg_finish_compress(&s.cinfo);
    return 1;
}

}  // namespace

bool encodeJpeg(const std::string& path, ImageRows& rows, const JpegEncoding& encoding,
                Progress* progress, double progressShare, ImageStatus& status) {
    if (rows.Width() <= 0 || rows.Height() <= 0 || rows.Width() > 65500 || rows.Height() > 65500) {
        status.Set(ImageStatusCode::InvalidArgument,
                   "JPEG files hold images of 1 to 65500 pixels per side; cannot write " + path);
        return false;
    }
    FileOutput output(path);
    if (!output.open(status)) return false;
    EncodeState s{};
    s.file = output.stream();
    s.cinfo.err = &s.err.base;
    installErrors(s.err.base);
    jpeg_create_compress(&s.cinfo);
    std::vector<uint8_t> rowBuffer(static_cast<size_t>(rows.Width()) * 3);
    ImageStatus rowsStatus;
    const int result =
        writeJpeg(s, rows, encoding, rowBuffer.data(), progress, progressShare, rowsStatus);
    jpeg_destroy_compress(&s.cinfo);
    if (result == -2) {
        status.Set(rowsStatus.GetCode(),
                   "Cannot write the JPEG file " + path + ": " + rowsStatus.GetMessage());
        return false;
    }
    if (result == 0) {
        status.Set(ImageStatusCode::WriteError,
                   "Cannot write the JPEG file " + path + ": " + s.err.message);
        return false;
    }
    if (result < 0) {
        status.Set(ImageStatusCode::Cancelled, "Saving " + path + " was cancelled");
        return false;
    }
    return output.commit(status);
}

}  // namespace Qel::detail
