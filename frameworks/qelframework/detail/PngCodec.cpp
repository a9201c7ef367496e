// PNG decoding through libpng. libpng reports errors through longjmp, so the
// functions that call it use only plain pointers after setjmp.

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "qelframework/Logging.h"
#include "qelframework/detail/DecodeFile.h"
#include "qelframework/detail/DecodeOutput.h"
#include "qelframework/detail/ImageCodecs.h"

namespace Qel::detail {

namespace {

// Released on every way out, also when a pass's reader has gone and the band queue throws.
struct PngState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    // Filled by onError or readRows and read by decodePng for the status text. It lives outside
    // the functions that call setjmp, so it survives the jump.
    char message[256] = {};
    ~PngState() {
        // `info` is still null when its allocation failed, and libpng then gets no address for it.
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

// libpng requires that an error handler does not return. The text is copied first, since the jump
// abandons the libpng call that supplied it, and control lands at the latest setjmp, in readHeader
// or readRows.
void onError(png_structp png, png_const_charp text) {
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", text ? text : "");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp text) {
    Log("QelFramework", kLogDebug, "libpng warning: %s", text ? text : "");
}

// Reads the header and sets the transforms that give 8 or 16-bit RGB.
bool readHeader(PngState& s, png_uint_32* width, png_uint_32* height, int* bitDepth, png_bytep* icc,
                png_uint_32* iccLength, png_bytep* exif, png_uint_32* exifLength, int* passes) {
    // The jump target is valid only while this function runs, so readRows has to set its own
    // before it calls libpng.
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_init_io(s.png, s.file);
    // Makes png_read_info fail on a larger side, before any row memory is sized by it.
    png_set_user_limits(s.png, kMaxSide, kMaxSide);
    png_read_info(s.png, s.info);
    int colorType = 0;
    png_get_IHDR(s.png, s.info, width, height, bitDepth, &colorType, nullptr, nullptr, nullptr);
    png_charp name = nullptr;
    int compression = 0;
    // The profile and EXIF pointers refer to memory owned by the info struct, so they must be
    // copied before PngState is destroyed.
    if (!png_get_iCCP(s.png, s.info, &name, &compression, icc, iccLength)) {
        *icc = nullptr;
        *iccLength = 0;
    }
    if (!png_get_eXIf_1(s.png, s.info, exifLength, exif)) {
        *exif = nullptr;
        *exifLength = 0;
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(s.png);
    // Widens 1, 2 and 4-bit samples to whole bytes, scaling greys to the full range: a 1-bit 1
    // becomes 255.
    if (*bitDepth < 8) png_set_expand(s.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(s.png);
    // Alpha is dropped and the colours stay as stored, without being composed over a background.
    if (colorType & PNG_COLOR_MASK_ALPHA) png_set_strip_alpha(s.png);
    if (*bitDepth == 16) {
        const uint16_t probe = 1;
        uint8_t first;
        std::memcpy(&first, &probe, 1);
        // The low byte of the probe comes first on a little-endian machine, where the two bytes of
        // each sample must be exchanged.
        if (first == 1)
            png_set_swap(s.png);  // PNG is big-endian; samples are kept in machine order
    }
    *passes = png_set_interlace_handling(s.png);
    // Has to follow every transform: it updates the info struct, from which readRows takes the
    // size of a finished row.
    png_read_update_info(s.png, s.info);
    // From here on the depth describes the output. The tests above needed the depth of the file.
    if (*bitDepth < 8) *bitDepth = 8;
    return true;
}

// The rows of every interlace pass into `out`. 1 read, 0 error, -1 cancelled.
int readRows(PngState& s, DecodeOutput& out, png_uint_32 height, int passes, Progress* progress,
             double share) {
    if (setjmp(png_jmpbuf(s.png))) return 0;
    const size_t rowBytes = out.rowBytes();
    // Rows are written into the bands at the output's stride, so a longer libpng row would run
    // over the next one or past the band.
    if (png_get_rowbytes(s.png, s.info) != rowBytes) {
        std::snprintf(s.message, sizeof s.message, "unexpected row size");
        return 0;
    }
    const png_uint_32 reportEvery = height / 32 + 1;
    // The progress share of one row in one pass: a share of 1.0 over 7 passes of 100 rows gives
    // 1/700.
    const double step = share / passes / height;
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 first = 0; first < height; first += kDecodeBandRows) {
            const png_uint_32 count = std::min<png_uint_32>(kDecodeBandRows, height - first);
            uint8_t* band = out.band(first, count);
            for (png_uint_32 y = first; y < first + count; ++y) {
                // In an interlaced image each pass adds its pixels to what earlier passes left in
                // the row, so the same buffer has to come back with its contents for every pass.
                png_read_row(s.png, band + rowBytes * (y - first), nullptr);
                if (progress && ((y + 1) % reportEvery == 0 || y + 1 == height)) {
                    if (progress->TestCancel()) return -1;
                    // Counts the rows since the last report. With 70 rows a report is due every 3:
                    // row index 68 adds 3 steps, and the last, 69, adds 69 % 3 + 1 = 1.
                    if (step > 0.0) progress->AddCurrentProgress(step * ((y % reportEvery) + 1));
                }
            }
            out.bandDone();
        }
    }
    // Reads the chunks after the pixels too; a libpng error there also makes the result 0.
    png_read_end(s.png, nullptr);
    return 1;
}

}  // namespace

// Without a requested output this stops after the header, with the size, sample type, ICC profile
// and EXIF block filled in. With one, the rows follow through readRows, and a libpng failure in
// either stage becomes a ReadError carrying its message.
bool decodePng(const std::string& path, const DecodeRequest& request, DecodedImage& image,
               ImageStatus& status) {
    PngState s;
    s.file = openDecodeFile(path, request.fileDescriptor);
    if (!s.file) {
        status.Set(ImageStatusCode::ReadError, "Cannot open the PNG file " + path);
        return false;
    }
    // libpng keeps the address of `s` for onError, so the state must stay in place until it is
    // destroyed.
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, onError, onWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    bool ok = s.png && s.info;
    if (!ok) status.Set(ImageStatusCode::ReadError, "Not enough memory to read " + path);

    png_uint_32 width = 0, height = 0, iccLength = 0, exifLength = 0;
    int bitDepth = 0, passes = 1;
    png_bytep icc = nullptr, exif = nullptr;
    if (ok &&
        !readHeader(s, &width, &height, &bitDepth, &icc, &iccLength, &exif, &exifLength, &passes)) {
        status.Set(ImageStatusCode::ReadError,
                   std::string("The PNG file ") + path + " cannot be read: " + s.message);
        ok = false;
    }
    // The conversions to int below rely on this check having passed.
    if (ok) ok = checkDimensions(width, height, status);
    if (ok) {
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        image.sampleType = bitDepth == 16 ? kSample16 : kSample8;
        // Interlaced passes fill every row several times: they are gathered whole.
        if (passes > 1)
            image.wholeBytes = uint64_t{rgbRowBytes(image.width, image.sampleType)} * height;
        if (icc && iccLength) image.iccProfile.assign(icc, icc + iccLength);
        if (exif && exifLength) image.exifTiff.assign(exif, exif + exifLength);
    }
    if (ok && request.output) {
        ok = request.output->start(image.width, image.height, image.sampleType, path, status);
        if (ok) {
            // Interlaced rows are written once per pass, so they are gathered whole.
            const auto rows = [&](DecodeOutput& out) {
                return readRows(s, out, height, passes, request.progress, request.progressShare);
            };
            const int result = passes == 1 ? rows(*request.output)
                                           : decodeWhole(*request.output, image.width, image.height,
                                                         image.sampleType, path, status, rows);
            if (result == 0) {
                status.Set(ImageStatusCode::ReadError,
                           std::string("The PNG file ") + path + " is damaged: " + s.message);
            } else if (result == -1) {
                status.Set(ImageStatusCode::Cancelled, "Loading " + path + " was cancelled");
            }
            // Taken from the status and not from `result`, because decodeWhole is handed the
            // status as well.
            ok = status.IsOK();
        }
    }
    return ok;
}

}  // namespace Qel::detail
