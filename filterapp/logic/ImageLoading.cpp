/*
 * Loads an image and its EXIF and keeps the handler's record in step with the file just read. The
 * text in directory 1 of a TIFF goes to the handler first, and the handler's answers then choose
 * between the unedited pixels and the full image. Images are held in an ImagePtr, which gives back
 * one reference at the end. The Exif filled by loadExif can later go to attachExifAndProfile,
 * which puts it and its profile on an image to be saved.
 */
#include "logic/ImageLoading.h"

#include <spdlog/spdlog.h>

#include "logic/ReplacedFile.h"
#include "qelframework/ImageOptions.h"

namespace kav::plugin::common {

namespace {

constexpr unsigned kRecordDirectory = 1;
constexpr unsigned kPlainDirectory = 0;

// Hands a tag text to the handler; a text that holds no usable record is
// treated as absent.
bool storeRecord(kav::plugin::logic::SmartCopyPasteDataHandler& handler, const std::string& path,
                 const std::string& text) {
    // The handler gets the text even when it is empty, since the call stands left of the test;
    // turned round, an empty text would not reach it. An empty text counts as stored, so it logs
    // no warning.
    if (handler.storeNonDestructiveData(text) || text.empty()) {
        return true;
    }
    spdlog::warn("The parameter tag of {} holds no usable record; it is ignored", path);
    return false;
}

// Names what of the file's image the result does not keep: an alpha channel, whose transparent
// areas the decoder composed over white, or a channel of unspecified meaning, left out.
void warnOfDroppedChannel(const std::string& path) {
    const logic::ReplacementLoss channel = logic::extraChannelOf(path);
    if (channel.empty()) return;
    spdlog::warn("{}: {}{}", path, channel.text(),
                 channel.kind == logic::ReplacementLoss::Kind::AlphaChannel
                     ? "; its transparent areas are composed over white"
                     : "");
}

}  // namespace

ImagePtr createQelImagePtr(Qel::Image* image) {
    return ImagePtr(image, [](Qel::Image* held) {
        if (held != nullptr) {
            held->Release();
        }
    });
}

bool isNonDestructiveTiffImage(const std::string& path, std::string& text,
                               ParameterTagReader readTag) {
    // The text is read before the format is checked, so the caller can get a text together with
    // false.
    text = readTag(path, kRecordDirectory);
    return Qel::GetFileFormat(path) == Qel::kFileFormatTIFF && !text.empty();
}

Qel::ExifStatus loadExif(Qel::Exif& exif, const std::string& path, Qel::Dictionary& options) {
    options.SetValueForKey(Qel::kImageLoadOptionEXIFData, Qel::Value(true));
    options.SetValueForKey(Qel::kImageLoadOptionEXIFMakerNote, Qel::Value(true));
    Qel::ExifStatus status;
    exif.Load(path, Qel::kFileFormatFromPath, options, status, nullptr);
    // A load can succeed and still leave a message; a failed one is left to the caller through the
    // status.
    if (status.IsOK() && !status.GetMessage().empty()) spdlog::warn("{}", status.GetMessage());
    return status;
}

std::string loadImage(const std::string& path, const Qel::Dictionary& options,
                      kav::plugin::logic::SmartCopyPasteDataHandler& handler, ImagePtr& image,
                      Qel::Progress& progress, Qel::ImageStatus& status,
                      ParameterTagReader readTag) {
    const int format = Qel::GetFileFormat(path);
    const std::string recordText =
        format == Qel::kFileFormatTIFF ? readTag(path, kRecordDirectory) : std::string();
    std::string result = recordText;

    if (format == Qel::kFileFormatTIFF && !recordText.empty()) {
        // The record has to be in the handler before its corrections are asked for below. An
        // unusable one empties the result, yet the handler still decides which pixels are loaded.
        if (!storeRecord(handler, path, recordText)) {
            result.clear();
        }
        const nlohmann::json corrections = handler.getEnginePluginCorrectionsData();
        if (!corrections.is_null() && handler.isCurrentPluginWasLastApplied()) {
            result = corrections.dump();
            std::string storedSettings;
            image = createQelImagePtr(Qel::LoadNondestructiveTiffImage(
                path, options, 0, "", storedSettings, status, progress));
        } else {
            image = createQelImagePtr(Qel::LoadFullImage(path, format, options, status, progress));
            if (image) warnOfDroppedChannel(path);
        }
        return result;
    }

    image = createQelImagePtr(Qel::LoadFullImage(path, format, options, status, progress));
    if (format == Qel::kFileFormatTIFF) {
        if (image) warnOfDroppedChannel(path);
        // Directory 1 gave no text, so directory 0 is the second place to look. What is found
        // there goes to the handler alone: the result stays empty.
        storeRecord(handler, path, readTag(path, kPlainDirectory));
    } else {
        // A file without a record must not carry the previous image's record into
        // the next save.
        handler.resetNonDestructiveData();
    }
    return result;
}

Qel::ColorSpace* getICCProfileCopy(const Qel::Exif& exif) {
    Qel::ColorSpace* profile = exif.GetICCProfileCopy();
    return profile != nullptr ? profile : new Qel::ColorSpace();
}

void attachExifAndProfile(Qel::Image& image, const Qel::Exif& exif) {
    image.SetExif(exif);
    Qel::ColorSpace* profile = getICCProfileCopy(exif);
    image.SetColorSpace(profile);
    // Drops the reference that getICCProfileCopy handed over; without this, one colour space would
    // leak per call.
    profile->Release();
}

}  // namespace kav::plugin::common
