#pragma once

#include <map>
#include <mutex>

#include "logic/IContext.h"
#include "logic/IImageContainer.h"
#include "logic/ImageLoading.h"
#include "logic/RecordAccess.h"
#include "logic/SmartCopyPasteDataHandler.h"

namespace kav::plugin::logic {

// Loads, buffers and saves. Pixel buffers are never written once handed out: a
// render fills a new buffer and publishes it with `setPixelData`, so a reader
// keeps a complete picture for as long as it holds the pointer. The full-size
// result is no buffer but an image whose pixels are rendered while it is
// saved. One lock guards the buffer map, the result, the image, the EXIF and
// the record.
class ImageContainer : public IImageContainer {
public:
    ImageContainer(const std::string& pluginName, const std::string& pluginVersion,
                   IContext& context, const RecordAccess& recordAccess = {});

    bool isImageSupported(const std::string& path) const override;
    ImageRefusal refusalOf(const std::string& path) const override;
    std::string loadImage(const std::string& path, const std::string& applicationType,
                          Qel::Progress& progress) override;
    ImageRefusal loadRefusal() const override;
    void setPixelsOnDemand(bool onDemand) override;
    bool inputChanged() const override;
    bool loadRawByteImage(const std::string& rawPath, int width, int height, int depth,
                          const std::string& iccPath) override;
    void loadColorProfile(const std::string& iccPath) override;
    bool saveImage(const std::string& path, const SaveOptions& options, Qel::Progress& progress,
                   const Qel::Dictionary& corrections, SaveFailure* failure = nullptr) override;
    bool saveNondestrImage(const std::string& path, const std::string& sourceName,
                           const Qel::Dictionary& corrections, const SaveOptions& options,
                           Qel::Progress& progress, SaveFailure* failure = nullptr) override;
    ReplacementLoss replacementLoss(const std::string& path) const override;
    bool saveToRawByteImage(const std::string& rawPath) override;
    Qel::Color getInputColorAtPoint(float x, float y, float radius,
                                    unsigned int& pixelCount) const override;
    std::shared_ptr<Qel::Exif> exif() const override;
    std::shared_ptr<Qel::PixelData> getPixelData(ImageType type) const override;

    // The loaded image, or null; the container keeps it.
    Qel::Image* getInputImage() const;
    // The loaded image's pixels cannot be read after all (a file decoded again at each pass,
    // found damaged by its first pass): the image is dropped and refused as a failed load is.
    void refuseLoadedImage(const Qel::ImageStatus& status);
    // Publishes a rendered buffer for its type (not Result).
    void setPixelData(ImageType type, std::shared_ptr<Qel::PixelData> pixels);
    // Publishes the full-size result, or drops it (null).
    void setResultImage(common::ImagePtr result);
    RotationDirection getExifRotation() const;
    int getLowResScale() const;
    SmartCopyPasteDataHandler cloneSmartCopyPasteHandler(const Qel::Dictionary& corrections) const;
    Qel::Dictionary toDictionary(const SaveOptions& options, const Qel::Exif& exif) const;
    // The full-size result carrying the container's EXIF and colour space; null
    // without a result.
    common::ImagePtr getImageWithExifAndColorspace() const;
    const RecordAccess& recordAccess() const { return m_recordAccess; }

private:
    // Takes the loaded image (null: the load failed) and sets the buffers.
    void installImage(common::ImagePtr image, std::shared_ptr<Qel::Exif> exif);
    // Forgets the result once it is saved, unless a newer one replaced it.
    void dropResult(const Qel::Image* saved);
    void fireLoadStarted();
    void fireLoadFinished(const std::string& text);

    IContext& m_context;
    RecordAccess m_recordAccess;
    mutable std::mutex m_mutex;
    std::shared_ptr<Qel::Exif> m_exifData;
    common::ImagePtr m_inputImage;
    std::map<ImageType, std::shared_ptr<Qel::PixelData>> m_pixelBuffers;
    common::ImagePtr m_result;
    int m_lowResScale = 0;
    SmartCopyPasteDataHandler m_recordHandler;
    ImageRefusal m_loadRefusal;
    bool m_pixelsOnDemand = false;
};

}  // namespace kav::plugin::logic
