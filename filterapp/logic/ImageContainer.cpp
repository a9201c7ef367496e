/*
 * Decodes a picture file or a raw pixel dump into the current input image, keeps the buffers
 * rendered from it, and writes the full-size result out. Both loaders work on local objects
 * without the lock, then hand over through `installImage`, which swaps image, EXIF and buffers in
 * one locked step. Renders publish through the setters; a save takes its own reference to the
 * result and works on that. The mutex is not recursive, so a method must leave its locked block
 * before it calls another one that locks.
 */
#include "logic/ImageContainer.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <limits>

#include "logic/ExifRotation.h"
#include "logic/LowResScale.h"
#include "logic/RawDataFile.h"
#include "logic/ReplacedFile.h"
#include "logic/ResultSaving.h"
#include "logic/SiblingFile.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/Engine.h"
#include "qelframework/ImageOptions.h"
#include "qelframework/ImageRows.h"

namespace kav::plugin::logic {

namespace {

const Qel::Size kLowResBound{500, 500};

ImageRefusal refusal(ImageRefusal::Reason reason, std::string message = {}) {
    ImageRefusal r;
    r.reason = reason;
    r.decoderMessage = std::move(message);
    return r;
}

// A file too large for the memory left is no fault of the file: the run says so apart.
ImageRefusal::Reason loadFailureReason(const Qel::ImageStatus& status) {
    return status.GetCode() == Qel::ImageStatusCode::OutOfMemory
               ? ImageRefusal::Reason::OutOfMemory
               : ImageRefusal::Reason::Undecodable;
}

// Stands for "no picture": the sides are -1, which tells it apart from the 1 x 1 placeholders that
// `installImage` sets for a loaded image.
std::shared_ptr<Qel::PixelData> emptyBuffer() {
    return std::make_shared<Qel::PixelData>(Qel::kSampleNone, Qel::kLayoutNone, -1, -1, "");
}

int nonNegative(int value) { return value < 0 ? 0 : value; }

}  // namespace

ImageContainer::ImageContainer(const std::string& pluginName, const std::string& pluginVersion,
                               IContext& context, const RecordAccess& recordAccess)
    : m_context(context),
      m_recordAccess(recordAccess),
      m_inputImage(common::createQelImagePtr(nullptr)),
      m_recordHandler(pluginName, pluginVersion, olderRecordConverterOf(recordAccess)) {
    // Every type that `getPixelData` and `setPixelData` accept must be entered here, because both
    // use `at`, which throws for a missing key. Result has no entry, as the full-size result is
    // kept in `m_result`.
    for (ImageType type : {ImageType::Input, ImageType::Output, ImageType::Loupe,
                           ImageType::Navigator, ImageType::Histogram}) {
        m_pixelBuffers[type] = emptyBuffer();
    }
}

bool ImageContainer::isImageSupported(const std::string& path) const {
    return !refusalOf(path).refused();
}

// Runs from the cheapest general test to the most specific and returns the first reason that
// applies; an empty refusal means the file is accepted. Only the image information is loaded here,
// so a file can pass and still fail in `loadImage`, which records its own reason for
// `loadRefusal`.
ImageRefusal ImageContainer::refusalOf(const std::string& path) const {
    // The content decides, whatever the name says (a browser's photo.jfif is a JPEG).
    const int format = Qel::GetFileFormat(path);
    // The EXIF data is asked for because the sample count of a TIFF is read from it further down.
    const Qel::Dictionary options{{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}};
    Qel::ImageStatus status;
    const common::ImagePtr info =
        common::createQelImagePtr(Qel::LoadInfoImage(path, format, options, status));
    // A file that cannot be had says why; one that can and holds another kind of file is that.
    if (status.GetCode() != Qel::ImageStatusCode::FileNotFound && format != Qel::kFileFormatJPEG &&
        format != Qel::kFileFormatTIFF) {
        return refusal(ImageRefusal::Reason::NotJpegOrTiff);
    }
    // A missing file skips the format test above and is reported here with the decoder's message,
    // under Undecodable, since `loadFailureReason` singles out only a lack of memory.
    if (!info) {
        return refusal(loadFailureReason(status), status.GetMessage());
    }
    if (Qel::Engine::IsImageSupported(path) != Qel::Engine::kImageSupported) {
        return refusal(ImageRefusal::Reason::Undecodable,
                       "the correction engine cannot process it");
    }
    if (format == Qel::kFileFormatTIFF) {
        const Qel::Value samples = info->GetExif().GetValue(Qel::Exif::kMetaDataSamplePerPixelKey);
        // A TIFF whose metadata lacks the sample count passes; only a recorded count of exactly 1
        // is refused.
        if (samples.IsValid() && samples.AsInt() == 1) {
            return refusal(ImageRefusal::Reason::OneSamplePerPixel);
        }
    }
    constexpr auto kSmallest = static_cast<unsigned>(kMinimumImageSide);
    // One short side is enough to refuse, however long the other is. Both sides go into the
    // refusal so that the message can name them.
    if (static_cast<unsigned>(info->Width()) < kSmallest ||
        static_cast<unsigned>(info->Height()) < kSmallest) {
        ImageRefusal small = refusal(ImageRefusal::Reason::TooSmall);
        small.width = info->Width();
        small.height = info->Height();
        return small;
    }
    return {};
}

// The reason is stored before the image is dropped, so a reader that finds no image can already
// ask why. The EXIF data is handed back to `installImage` and so outlives the image. The inner
// block must end first, because `installImage` takes the same lock.
void ImageContainer::refuseLoadedImage(const Qel::ImageStatus& status) {
    std::shared_ptr<Qel::Exif> exif;
    {
        std::lock_guard lock(m_mutex);
        exif = m_exifData;
        m_loadRefusal = refusal(loadFailureReason(status), status.GetMessage());
    }
    installImage(common::createQelImagePtr(nullptr), std::move(exif));
}

// Read once at the start of `loadImage`, so a change affects the next load and not the image
// already held.
void ImageContainer::setPixelsOnDemand(bool onDemand) {
    std::lock_guard lock(m_mutex);
    m_pixelsOnDemand = onDemand;
}

bool ImageContainer::inputChanged() const {
    std::lock_guard lock(m_mutex);
    // An image without a pixel source, like no image at all, counts as unchanged.
    const Qel::PixelSource* source = m_inputImage ? m_inputImage->GetPixelSource() : nullptr;
    return source && source->Changed();
}

ImageRefusal ImageContainer::loadRefusal() const {
    std::lock_guard lock(m_mutex);
    return m_loadRefusal;
}

// Must be called without the lock: listeners run before `postSync` returns, and one that asks the
// container for anything guarded would otherwise wait forever.
void ImageContainer::fireLoadStarted() {
    m_context.postSync([this] { loadStarted(); });
}

void ImageContainer::fireLoadFinished(const std::string& text) {
    // Capturing `text` by reference relies on `postSync` returning only after the call has run.
    m_context.postSync([this, &text] { loadFinished(text); });
}

// Takes over both arguments and replaces all per-image state under one lock, so no reader can pair
// the new image with the old EXIF data or result. A null image is a valid argument and clears the
// container.
void ImageContainer::installImage(common::ImagePtr image, std::shared_ptr<Qel::Exif> exif) {
    std::lock_guard lock(m_mutex);
    m_exifData = std::move(exif);
    // The previous image's result must never be saved over the new one.
    m_result.reset();
    if (!image) {
        // Nothing of the previous image stays behind: the view sees no image
        // and the engine builds no agent.
        m_inputImage.reset();
        m_pixelBuffers[ImageType::Input] = emptyBuffer();
        m_pixelBuffers[ImageType::Output] = emptyBuffer();
        m_lowResScale = 0;
        return;
    }
    if (m_exifData) {
        image->SetExif(*m_exifData);
    }
    // The 1 x 1 buffers say that an image is loaded but not rendered yet; real ones arrive later
    // through `setPixelData`. Input keeps the sample layout of the image, while Output starts as
    // interleaved RGB.
    m_pixelBuffers[ImageType::Input] =
        std::make_shared<Qel::PixelData>(Qel::kSample8, image->GetSampleLayout(), 1, 1, "");
    m_pixelBuffers[ImageType::Output] =
        std::make_shared<Qel::PixelData>(Qel::kSample8, Qel::kLayoutRGBInterleaved, 1, 1, "");
    // Computed before the move below, which leaves `image` empty. Negative sides are raised to 0
    // before they reach the calculation.
    m_lowResScale = calculateLowResScale(nonNegative(image->Width()), nonNegative(image->Height()),
                                         kLowResBound);
    m_inputImage = std::move(image);
}

std::string ImageContainer::loadImage(const std::string& path,
                                      const std::string& /*applicationType*/,
                                      Qel::Progress& progress) {
    fireLoadStarted();
    auto exif = std::make_shared<Qel::Exif>();
    Qel::Dictionary options;
    common::loadExif(*exif, path, options);
    {
        std::lock_guard lock(m_mutex);
        if (m_pixelsOnDemand)
            options.SetValueForKey(Qel::kImageLoadOptionPixelsOnDemand, Qel::Value(true));
    }

    // The record handler is copied, so that the decoding, which may take long, can fill it without
    // holding the lock. The copy is stored back once the load has ended.
    SmartCopyPasteDataHandler handler = [this] {
        std::lock_guard lock(m_mutex);
        return m_recordHandler;
    }();
    common::ImagePtr image = common::createQelImagePtr(nullptr);
    Qel::ImageStatus status;
    const std::string text = common::loadImage(path, options, handler, image, progress, status,
                                               tagReaderOf(m_recordAccess));
    if (!image) {
        spdlog::error("Unable to load image {}: {}", path, status.GetMessage());
    }
    {
        // The handler is stored whether or not the load worked. A successful load also clears the
        // refusal that an earlier failure left behind.
        std::lock_guard lock(m_mutex);
        m_recordHandler = std::move(handler);
        m_loadRefusal =
            image ? ImageRefusal() : refusal(loadFailureReason(status), status.GetMessage());
    }
    // Reached with a null image after a failure too, so the previous picture does not remain on
    // show under the new path.
    installImage(std::move(image), std::move(exif));
    fireLoadFinished(text);
    return text;
}

// Reads headerless interleaved RGB, so width, height and depth must come from the caller and are
// checked against the file size. Each failure leaves `image` null and falls through to the common
// end, where the old image is replaced and the finish is still announced.
bool ImageContainer::loadRawByteImage(const std::string& rawPath, int width, int height, int depth,
                                      const std::string& iccPath) {
    fireLoadStarted();
    common::ImagePtr image = common::createQelImagePtr(nullptr);
    std::vector<char> bytes;
    const bool sizesValid = width > 0 && height > 0 && (depth == 8 || depth == 16);
    if (!sizesValid) {
        spdlog::error("Refusing the host image {}: {} x {} pixels at depth {} is not a valid size",
                      rawPath, width, height, depth);
    } else if (!readRawDataFile(rawPath, bytes)) {
        spdlog::error("Unable to read the host image {}", rawPath);
    } else {
        // Computed in 64 bits, since the product can exceed an int. For 100 x 50 pixels at depth
        // 16 a row takes 100 * 3 * 16 / 8 = 600 bytes and the file must hold 30000. A longer file
        // is accepted and its tail ignored.
        const uint64_t rowBytes =
            static_cast<uint64_t>(width) * 3U * static_cast<uint64_t>(depth) / 8U;
        const uint64_t needed = rowBytes * static_cast<uint64_t>(height);
        if (bytes.size() < needed) {
            spdlog::error(
                "Refusing the host image {}: it holds {} bytes, {} x {} pixels at depth {} "
                "need {}",
                rawPath, bytes.size(), width, height, depth, needed);
        } else {
            const auto pixels = Qel::PixelData::CreateNoOwnership(
                depth == 8 ? Qel::kSample8 : Qel::kSample16, Qel::kLayoutRGBInterleaved, width,
                height, static_cast<size_t>(rowBytes), bytes.data(), bytes.size());
            if (pixels) {
                image = common::createQelImagePtr(Qel::CreateImageFromPixelData(*pixels));
            }
            if (!image) {
                spdlog::error("Unable to make an image of the host file {}", rawPath);
            }
        }
    }
    // Noted before the move, after which `image` can no longer tell whether the load succeeded.
    const bool loaded = static_cast<bool>(image);
    installImage(std::move(image), std::make_shared<Qel::Exif>());
    if (loaded) {
        // Has to follow `installImage`, because the profile is attached to the installed image and
        // a missing one makes the call return at once.
        loadColorProfile(iccPath);
    }
    fireLoadFinished({});
    return loaded;
}

// A missing, unreadable or empty profile is no error: the image simply stays as it was. When one
// is read, a new EXIF object holding just the profile replaces the container's previous one.
void ImageContainer::loadColorProfile(const std::string& iccPath) {
    if (iccPath.empty() || getInputImage() == nullptr) {
        return;
    }
    std::vector<char> bytes;
    if (!readRawDataFile(iccPath, bytes) || bytes.empty()) {
        return;
    }
    auto* space = new Qel::ColorSpace(bytes.data(), bytes.size(), 0);
    auto exif = std::make_shared<Qel::Exif>();
    exif->SetICCProfile(space);
    space->Release();
    std::lock_guard lock(m_mutex);
    // Checked again because the profile was read without the lock, and the image may have been
    // dropped in the meantime.
    if (m_inputImage) {
        m_exifData = exif;
        m_inputImage->SetExif(*exif);
    }
}

// Comparing addresses is reliable only while the caller still holds its reference to `saved`: the
// object cannot be freed, so a newer result cannot turn up at the same address.
void ImageContainer::dropResult(const Qel::Image* saved) {
    std::lock_guard lock(m_mutex);
    if (m_result.get() == saved) {
        m_result.reset();
    }
}

Qel::Dictionary ImageContainer::toDictionary(const SaveOptions& options,
                                             const Qel::Exif& exif) const {
    // Compression is a yes or no here: 1 gives true and any other number false.
    Qel::Value compression(options.tiffCompression == 1);
    Qel::Value quality(options.jpegQuality);
    if (options.optionsFromExif) {
        // The metadata holds what the source file was written with; a value it lacks (the JPEG
        // quality of a TIFF, say) keeps the user's choice.
        const Qel::Value sourceCompression = exif.GetValue(Qel::kImageSaveOptionTIFFCompression);
        if (sourceCompression.IsValid()) compression = sourceCompression;
        const Qel::Value sourceQuality = exif.GetValue(Qel::kImageSaveOptionJPEGQuality);
        if (sourceQuality.IsValid()) quality = sourceQuality;
    }
    Qel::Dictionary dictionary;
    dictionary.SetValueForKey(Qel::kImageSaveOptionTIFFCompression, compression);
    // The layout is the user's choice in every case: a source's metadata does not record it.
    dictionary.SetValueForKey(Qel::kImageSaveOptionTIFFTiles, Qel::Value(options.tiffLayout == 1));
    dictionary.SetValueForKey(Qel::kImageSaveOptionJPEGQuality, quality);
    return dictionary;
}

common::ImagePtr ImageContainer::getImageWithExifAndColorspace() const {
    common::ImagePtr image = common::createQelImagePtr(nullptr);
    {
        std::lock_guard lock(m_mutex);
        if (!m_result) {
            return image;
        }
        // The container and the returned pointer each release one reference, so a second one is
        // taken before wrapping the same object. The result then survives a load or render that
        // replaces `m_result` during a save.
        m_result->Retain();
        image = common::createQelImagePtr(m_result.get());
    }
    // `exif` locks for itself, which is why the block above has to be closed by now. The data is
    // attached to the shared image object, not to a copy.
    const std::shared_ptr<Qel::Exif> exifData = exif();
    if (exifData) {
        common::attachExifAndProfile(*image, *exifData);
    }
    return image;
}

// Works on a cloned record handler and stores it only after the file was written, so a failed save
// leaves the container's record untouched. The result is also kept on failure, and the save can be
// tried again without a new render.
bool ImageContainer::saveImage(const std::string& path, const SaveOptions& options,
                               Qel::Progress& progress, const Qel::Dictionary& corrections,
                               SaveFailure* failure) {
    const common::ImagePtr image = getImageWithExifAndColorspace();
    if (!image) {
        progress.AddCurrentProgress(1.0);
        if (failure != nullptr) *failure = {SaveFailure::Reason::NotRendered, {}, {}};
        return false;
    }
    const std::shared_ptr<Qel::Exif> exifData = exif();
    SmartCopyPasteDataHandler handler = cloneSmartCopyPasteHandler(corrections);
    const ResultToSave save{*image, handler,
                            toDictionary(options, exifData ? *exifData : Qel::Exif())};
    const SaveFailure saved = saveResult(path, save, m_recordAccess, progress);
    if (saved.failed()) {
        if (failure != nullptr) *failure = saved;
        return false;
    }
    // Only a save to a TIFF path makes the updated record the container's own; after any other
    // format the previous record stays in place.
    if (Qel::GetFileFormatFromPath(path) == Qel::kFileFormatTIFF) {
        std::lock_guard lock(m_mutex);
        m_recordHandler = std::move(handler);
    }
    dropResult(image.get());
    return true;
}

// Needs both the rendered result and the input image, as the unedited picture is passed along with
// the result. Unlike `saveImage`, it adopts the updated record after every successful save,
// whatever the format of the path.
bool ImageContainer::saveNondestrImage(const std::string& path, const std::string& sourceName,
                                       const Qel::Dictionary& corrections,
                                       const SaveOptions& options, Qel::Progress& progress,
                                       SaveFailure* failure) {
    const common::ImagePtr image = getImageWithExifAndColorspace();
    common::ImagePtr unedited = common::createQelImagePtr(nullptr);
    {
        std::lock_guard lock(m_mutex);
        if (m_inputImage) {
            // An extra reference keeps the input image alive through the save, even if another
            // load replaces it meanwhile.
            m_inputImage->Retain();
            unedited = common::createQelImagePtr(m_inputImage.get());
        }
    }
    if (!image || !unedited) {
        spdlog::error("Unable to save image {}: no image to save", path);
        if (failure != nullptr) *failure = {SaveFailure::Reason::NotRendered, {}, {}};
        return false;
    }
    const std::shared_ptr<Qel::Exif> exifData = exif();
    SmartCopyPasteDataHandler handler = cloneSmartCopyPasteHandler(corrections);
    ResultToSave save{*image, handler, toDictionary(options, exifData ? *exifData : Qel::Exif()),
                      sourceName, unedited.get()};
    // Set after `toDictionary`, which fills in neither option, so that the profile and the EXIF
    // data are requested whatever the user chose.
    save.options.SetValueForKey(Qel::kImageSaveOptionOutputColorProfile, Qel::Value(true));
    save.options.SetValueForKey(Qel::kImageSaveOptionEXIFData, Qel::Value(true));
    const SaveFailure saved = saveResult(path, save, m_recordAccess, progress);
    if (saved.failed()) {
        if (failure != nullptr) *failure = saved;
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_recordHandler = std::move(handler);
    }
    dropResult(image.get());
    return true;
}

ReplacementLoss ImageContainer::replacementLoss(const std::string& path) const {
    return lossOfReplacing(path, m_recordAccess);
}

// The result stays in the container afterwards, so the same render can be written again or saved
// in another format.
bool ImageContainer::saveToRawByteImage(const std::string& rawPath) {
    const common::ImagePtr result = getImageWithExifAndColorspace();
    if (!result) {
        spdlog::error("No rendered result to write into {}", rawPath);
        return false;
    }
    return writeThroughSiblingFile(rawPath, [&](const std::string& temporary) {
        // Rows of three samples of 8 or 16 bits without gaps, written as they are rendered.
        std::ofstream file = openSiblingFile(temporary);
        Qel::ImageRows rows = Qel::ImageRows::Of(*result);
        const uint8_t* band = nullptr;
        int count = 0;
        size_t rowBytes = 0;
        Qel::ImageStatus status;
        // Ends on the last band, on a render error or on a failed write, so both causes of failure
        // have to be tested after the loop.
        while (file.good() && rows.Next(band, count, rowBytes, status)) {
            for (int row = 0; row < count; ++row) {
                // `rowBytes` is the distance between rows in memory and `LineBytes` the part that
                // holds samples. With 15 sample bytes in rows 16 bytes apart, the 16th byte is
                // stepped over and never reaches the file.
                file.write(
                    reinterpret_cast<const char*>(band) + rowBytes * static_cast<size_t>(row),
                    static_cast<std::streamsize>(rows.LineBytes()));
            }
        }
        if (status.IsError()) {
            spdlog::error("Unable to render the result into {}: {}", rawPath, status.GetMessage());
            return false;
        }
        // Written bytes may still sit in the stream's buffer, so a full disk can show up only at
        // this flush; testing the stream earlier could report success too soon.
        file.flush();
        if (!file.good()) {
            spdlog::error("Cannot write the rendered result into {}", rawPath);
            return false;
        }
        return true;
    });
}

// Takes `x` and `y` as fractions of the image sides: 0.5 on a width of 4000 asks for column 2000.
// The radius is passed on unscaled. Without an image, `pixelCount` is 0 and the colour is the
// initial black, so callers must test the count to tell that from a black pixel.
Qel::Color ImageContainer::getInputColorAtPoint(float x, float y, float radius,
                                                unsigned int& pixelCount) const {
    Qel::Color color(Qel::ColorSpace::sRGBColorSpace(), 0.0F, 0.0F, 0.0F);
    pixelCount = 0;
    std::lock_guard lock(m_mutex);
    if (m_inputImage) {
        const Qel::VecBase2D_T<float, Qel::Details::PointTag> point{
            x * static_cast<float>(m_inputImage->Width()),
            y * static_cast<float>(m_inputImage->Height())};
        pixelCount = m_inputImage->GetColorAtPoint(point, radius, color);
    }
    if (pixelCount == 0) {
        spdlog::warn("pixelNumber is zero; getting Color from Input image failed");
    }
    return color;
}

std::shared_ptr<Qel::Exif> ImageContainer::exif() const {
    std::lock_guard lock(m_mutex);
    return m_exifData;
}

std::shared_ptr<Qel::PixelData> ImageContainer::getPixelData(ImageType type) const {
    std::lock_guard lock(m_mutex);
    return m_pixelBuffers.at(type);
}

// The lock covers only the reading of the pointer, and no reference is taken for the caller. The
// pointer is good until the container lets go of the image, as the next load does.
Qel::Image* ImageContainer::getInputImage() const {
    std::lock_guard lock(m_mutex);
    return m_inputImage.get();
}

void ImageContainer::setPixelData(ImageType type, std::shared_ptr<Qel::PixelData> pixels) {
    std::lock_guard lock(m_mutex);
    m_pixelBuffers.at(type) = std::move(pixels);
}

void ImageContainer::setResultImage(common::ImagePtr result) {
    std::lock_guard lock(m_mutex);
    m_result = std::move(result);
}

RotationDirection ImageContainer::getExifRotation() const {
    const std::shared_ptr<Qel::Exif> exifData = exif();
    // Without EXIF data the image counts as upright.
    return exifData ? rotationAccordingToExifData(*exifData) : RotationDirection::NoRotation;
}

int ImageContainer::getLowResScale() const {
    std::lock_guard lock(m_mutex);
    return m_lowResScale;
}

// The copy is made under the lock and the corrections are written into it afterwards, so the
// container's own record does not change. A caller that wants to keep the update has to store the
// returned handler, as the saves do once they succeed.
SmartCopyPasteDataHandler ImageContainer::cloneSmartCopyPasteHandler(
    const Qel::Dictionary& corrections) const {
    SmartCopyPasteDataHandler handler = [this] {
        std::lock_guard lock(m_mutex);
        return m_recordHandler;
    }();
    handler.updateCurrentPluginParams(kav::ValueToJson(corrections));
    return handler;
}

}  // namespace kav::plugin::logic
