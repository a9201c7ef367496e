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
// keeps a complete picture for as long as it holds the pointer. One lock guards
// the buffer map, the image, the EXIF and the record.
class ImageContainer : public IImageContainer {
public:
    ImageContainer(const std::string& pluginName, const std::string& pluginVersion,
                   IContext& context, const RecordAccess& recordAccess = {});

    bool isImageSupported(const std::string& path) const override;
    ImageRefusal refusalOf(const std::string& path) const override;
    std::string loadImage(const std::string& path, const std::string& applicationType,
                          Qel::Progress& progress) override;
    ImageRefusal loadRefusal() const override;
    bool loadRawByteImage(const std::string& rawPath, int width, int height, int depth,
                          const std::string& iccPath) override;
    void loadColorProfile(const std::string& iccPath) override;
    bool saveImage(const std::string& path, const SaveOptions& options, Qel::Progress& progress,
                   const Qel::Dictionary& corrections) override;
    bool saveNondestrImage(const std::string& path, const std::string& sourceName,
                           const Qel::Dictionary& corrections, const SaveOptions& options,
                           Qel::Progress& progress) override;
    bool saveToRawByteImage(const std::string& rawPath) override;
    Qel::Color getInputColorAtPoint(float x, float y, float radius,
                                    unsigned int& pixelCount) const override;
    std::shared_ptr<Qel::Exif> exif() const override;
    std::shared_ptr<Qel::PixelData> getPixelData(ImageType type) const override;

    // The loaded image, or null; the container keeps it.
    Qel::Image* getInputImage() const;
    // Publishes a rendered buffer for its type.
    void setPixelData(ImageType type, std::shared_ptr<Qel::PixelData> pixels);
    // A new full-size buffer in the input image's sample format, not yet
    // published; null without an input image.
    std::shared_ptr<Qel::PixelData> createResultPixelData() const;
    RotationDirection getExifRotation() const;
    int getLowResScale() const;
    SmartCopyPasteDataHandler cloneSmartCopyPasteHandler(const Qel::Dictionary& corrections) const;
    Qel::Dictionary toDictionary(const SaveOptions& options, const Qel::Exif& exif) const;
    // The buffer as an image carrying the container's EXIF and colour space.
    common::ImagePtr getImageWithExifAndColorspace(const Qel::PixelData& pixels) const;
    const RecordAccess& recordAccess() const { return m_recordAccess; }

private:
    // Takes the loaded image (null: the load failed) and sets the buffers.
    void installImage(common::ImagePtr image, std::shared_ptr<Qel::Exif> exif);
    std::shared_ptr<Qel::PixelData> takeResult() const;
    void fireLoadStarted();
    void fireLoadFinished(const std::string& text);

    IContext& m_context;
    RecordAccess m_recordAccess;
    mutable std::mutex m_mutex;
    std::shared_ptr<Qel::Exif> m_exifData;
    common::ImagePtr m_inputImage;
    std::map<ImageType, std::shared_ptr<Qel::PixelData>> m_pixelBuffers;
    int m_lowResScale = 0;
    SmartCopyPasteDataHandler m_recordHandler;
    ImageRefusal m_loadRefusal;
};

}  // namespace kav::plugin::logic
