#pragma once

#include <functional>
#include <memory>
#include <string>

#include "logic/ParameterTagReader.h"
#include "logic/SmartCopyPasteDataHandler.h"
#include "qelframework/ColorSpace.h"
#include "qelframework/Dictionary.h"
#include "qelframework/Exif.h"
#include "qelframework/Image.h"
#include "qelframework/Progress.h"
#include "qelframework/Status.h"

namespace kav::plugin::common {

using ImagePtr = std::unique_ptr<Qel::Image, std::function<void(Qel::Image*)>>;

// Owns one reference to the image (released when the pointer lets it go).
ImagePtr createQelImagePtr(Qel::Image* image);

// True for a TIFF whose directory 1 carries parameter text (a result written
// by the framework's non-destructive writer); `text` receives that text.
bool isNonDestructiveTiffImage(const std::string& path, std::string& text,
                               ParameterTagReader readTag = kav::readKavParameters);

// Loads the file's EXIF; also asks for EXIF data and maker notes in `options`. What the load
// left out of the metadata a result carries (an unreadable colour profile) is logged as a warning.
Qel::ExifStatus loadExif(Qel::Exif& exif, const std::string& path, Qel::Dictionary& options);

// Loads the image and keeps the handler's record up to date. For a TIFF whose
// record names this filter as applied last, loads the unedited pixels and
// returns this filter's corrections as compact JSON; for another TIFF with a
// record in directory 1 returns that text; otherwise returns an empty text. A
// record that cannot be read is treated as absent. A file without a record
// (any JPEG, a TIFF without the tag) leaves the handler with a fresh record.
std::string loadImage(const std::string& path, const Qel::Dictionary& options,
                      kav::plugin::logic::SmartCopyPasteDataHandler& handler, ImagePtr& image,
                      Qel::Progress& progress, Qel::ImageStatus& status,
                      ParameterTagReader readTag = kav::readKavParameters);

// The EXIF's embedded profile, or an unspecified colour space; the caller owns
// one reference.
Qel::ColorSpace* getICCProfileCopy(const Qel::Exif& exif);

// Prepares an image for saving: attaches a copy of the EXIF and makes the EXIF's profile
// (getICCProfileCopy) the image's colour space. An unspecified colour space is saved as sRGB,
// as an image without one is.
void attachExifAndProfile(Qel::Image& image, const Qel::Exif& exif);

}  // namespace kav::plugin::common
