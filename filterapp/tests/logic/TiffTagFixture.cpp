/*
 * Writes small single-colour TIFF files for tests and reads back the text of a private tag in
 * them. libtiff does not know this tag, so both directions call registerTag before opening a file.
 * A page is written as one main directory, followed directly by its reduced sub-images.
 */
#include "TiffTagFixture.h"

#include <tiffio.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace logictest {

namespace {

constexpr ttag_t kParameterTag = 65006;

TIFFExtendProc g_parentExtender = nullptr;

// libtiff calls this while setting up a directory. The two -1 mean a variable length and the 0
// after the 1 means that no count is passed, so the tag is set and read as a plain C string. The
// extender registered earlier is called too, so its tags stay known.
void addParameterTag(TIFF* tiff) {
    static const TIFFFieldInfo info[] = {
        {kParameterTag, -1, -1, TIFF_ASCII, FIELD_CUSTOM, 1, 0, const_cast<char*>("KavInfoParam")}};
    TIFFMergeFieldInfo(tiff, info, 1);
    if (g_parentExtender != nullptr) {
        g_parentExtender(tiff);
    }
}

void registerTag() {
    static std::once_flag once;
    // Must run once: a second registration would return addParameterTag itself as the previous
    // extender, and it would then call itself without end.
    std::call_once(once, [] { g_parentExtender = TIFFSetTagExtender(addParameterTag); });
}

}  // namespace

void writeRgbTiff(const std::string& path, int width, int height, uint8_t red, uint8_t green,
                  uint8_t blue, const std::string& tagText) {
    writeRgbTiffPages(path, {{width, height, red, green, blue, tagText}});
}

namespace {

void writeDirectory(TIFF* tiff, const TiffPage& page, bool reduced) {
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, reduced ? FILETYPE_REDUCEDIMAGE : 0);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(page.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(page.height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    const int samples = page.alpha ? 4 : 3;
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(page.height));
    if (page.alpha) {
        const uint16_t kind = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &kind);
    }
    // The text and the sub-image list belong to the main directory; reduced pages are copies that
    // still carry these fields, so the flag keeps them out.
    if (!reduced && !page.tagText.empty()) {
        TIFFSetField(tiff, kParameterTag, page.tagText.c_str());
    }
    if (!reduced && page.subImages > 0) {
        // libtiff writes the next directories as the sub-directories listed here.
        const std::vector<toff_t> offsets(static_cast<size_t>(page.subImages), 0);
        TIFFSetField(tiff, TIFFTAG_SUBIFD, static_cast<uint16_t>(page.subImages), offsets.data());
    }
    // Filling with 255 makes the alpha sample opaque, as the loop sets just the three colours.
    std::vector<uint8_t> row(static_cast<size_t>(page.width) * samples, 255);
    for (size_t i = 0; i < row.size(); i += samples) {
        row[i] = page.red;
        row[i + 1] = page.green;
        row[i + 2] = page.blue;
    }
    for (int y = 0; y < page.height; ++y) {
        TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0);
    }
    TIFFWriteDirectory(tiff);
}

}  // namespace

void writeRgbTiffPages(const std::string& path, const std::vector<TiffPage>& pages) {
    registerTag();
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    if (tiff == nullptr) {
        throw std::runtime_error("cannot write " + path);
    }
    for (const TiffPage& page : pages) {
        writeDirectory(tiff, page, false);
        TiffPage reducedPage = page;
        for (int i = 0; i < page.subImages; ++i) {
            // Each sub-image halves the one before it, not the page, and stops at 1: 5 x 3 gives 2
            // x 1, then 1 x 1.
            reducedPage.width = std::max(1, reducedPage.width / 2);
            reducedPage.height = std::max(1, reducedPage.height / 2);
            writeDirectory(tiff, reducedPage, true);
        }
    }
    TIFFClose(tiff);
}

// An unreadable file, a directory that does not exist and a missing tag all give an empty text, so
// a caller cannot tell them apart.
std::string readParameterTag(const std::string& path, unsigned int directory) {
    registerTag();
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (tiff == nullptr) {
        return {};
    }
    std::string text;
    const char* value = nullptr;
    if (TIFFSetDirectory(tiff, static_cast<tdir_t>(directory)) &&
        TIFFGetField(tiff, kParameterTag, &value) && value != nullptr) {
        // The pointer refers to memory of the open file, so the text is copied before TIFFClose
        // frees it.
        text = value;
    }
    TIFFClose(tiff);
    return text;
}

}  // namespace logictest
