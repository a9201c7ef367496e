#pragma once

#include <boost/signals2/signal.hpp>
#include <memory>
#include <string>

#include "logic/ImageRefusal.h"
#include "logic/RequestKinds.h"
#include "logic/SaveFailure.h"
#include "qelframework/Color.h"
#include "qelframework/Dictionary.h"

namespace Qel {
class Exif;
class PixelData;
class Progress;
}  // namespace Qel

namespace kav::plugin::logic {

// The image being edited, its EXIF, one pixel buffer per kind of rendered
// image, and its loads and saves.
class IImageContainer {
public:
    // The quality of JPEG results until the user chooses another (Preferences). Below 90 the
    // framework's JPEG writer halves the chroma resolution (4:2:0, as cameras write); from 90 up
    // it keeps it whole (4:4:4), see kFullResolutionChromaQuality.
    static constexpr unsigned int kDefaultJpegQuality = 80;

    struct SaveOptions {
        int tiffCompression = 0;  // 0 none, 1 LZW
        int tiffLayout = 0;       // 0 strips, 1 tiles
        unsigned int jpegQuality = kDefaultJpegQuality;
        // Take the TIFF compression and the JPEG quality from each source file's own metadata
        // instead, where it has them (saving files over themselves).
        bool optionsFromExif = false;
    };

    virtual ~IImageContainer() = default;
    // JPEG or TIFF the engine can process, at least 128 × 128, not one sample per pixel.
    virtual bool isImageSupported(const std::string& path) const = 0;
    // Why isImageSupported says no; no reason when it says yes.
    virtual ImageRefusal refusalOf(const std::string& path) const = 0;
    // Loads a file; returns its parameter text (this filter's corrections of a
    // result saved by it, or the record of another filter's result). Must not
    // run on the thread that `IContext` posts to.
    virtual std::string loadImage(const std::string& path, const std::string& applicationType,
                                  Qel::Progress& progress) = 0;
    // Why the last loadImage gave no image (the decoder's message; OutOfMemory for a photo too
    // large for the memory left, naming how much it needed); no reason after one that gave an
    // image.
    virtual ImageRefusal loadRefusal() const = 0;
    // Whether later loads leave the pixels in the file and decode them again at each pass (the
    // full-size render, a save of the unedited image) instead of holding them: for a run that
    // renders the photograph once, at full size, and no more than its previews at smaller scales.
    virtual void setPixelsOnDemand(bool onDemand) = 0;
    // Whether the file of an image loaded with its pixels on demand has changed since it was
    // loaded: its passes then fail ("changed while it was read"), and no result is rendered.
    virtual bool inputChanged() const = 0;
    // Loads the host's raw RGB file (8 or 16 bits a sample) and its ICC file.
    // False, with an error in the log and no image left loaded, for sizes or a
    // depth that the file cannot hold.
    virtual bool loadRawByteImage(const std::string& rawPath, int width, int height, int depth,
                                  const std::string& iccPath) = 0;
    virtual void loadColorProfile(const std::string& iccPath) = 0;
    // Both write the rendered result in one pass, the edit record in a TIFF's parameter tag,
    // through a new file that replaces `path` only once whole: a plain JPEG or TIFF, or a
    // non-destructive TIFF that also holds the unedited image. False, the file at `path` as it
    // was, when there is no result, when the file there would lose what the result cannot keep
    // (replacementLoss), or when the save failed; `failure`, when given, then receives why.
    virtual bool saveImage(const std::string& path, const SaveOptions& options,
                           Qel::Progress& progress, const Qel::Dictionary& corrections,
                           SaveFailure* failure = nullptr) = 0;
    virtual bool saveNondestrImage(const std::string& path, const std::string& sourceName,
                                   const Qel::Dictionary& corrections, const SaveOptions& options,
                                   Qel::Progress& progress, SaveFailure* failure = nullptr) = 0;
    // What a result saved over the file at `path` would lose that the result cannot keep (its
    // further pages, its alpha channel); nothing when nothing. The saves refuse to replace such a
    // file.
    virtual ReplacementLoss replacementLoss(const std::string& path) const = 0;
    // Writes the rendered result back into the host's raw file; false (the
    // file untouched) when there is no result or it cannot be written.
    virtual bool saveToRawByteImage(const std::string& rawPath) = 0;
    virtual Qel::Color getInputColorAtPoint(float x, float y, float radius,
                                            unsigned int& pixelCount) const = 0;
    virtual std::shared_ptr<Qel::Exif> exif() const = 0;
    // Raises std::out_of_range for Temporary and Result (the result is no buffer: it is
    // rendered into the file while it is saved).
    virtual std::shared_ptr<Qel::PixelData> getPixelData(ImageType type) const = 0;

    // Both fire on the `IContext` thread, which the load waits for.
    boost::signals2::signal<void(const std::string&)> loadFinished;
    boost::signals2::signal<void()> loadStarted;
};

}  // namespace kav::plugin::logic
