#pragma once
// Why an image file cannot be edited, for the message that names the file and the reason.

#include <string>

namespace kav::plugin::logic {

// The smallest width and height of an image the program edits.
constexpr int kMinimumImageSide = 128;

struct ImageRefusal {
    enum class Reason {
        None,               // the file can be edited
        NotJpegOrTiff,      // by its name: another kind of file
        TooSmall,           // either side under kMinimumImageSide
        OneSamplePerPixel,  // a TIFF of one sample per pixel (greyscale or palette)
        Undecodable,        // the decoder's message says why
        OutOfMemory,        // the decoder's message names how much memory the pixels need
    };

    Reason reason = Reason::None;
    int width = 0;  // TooSmall: the image's size
    int height = 0;
    std::string decoderMessage;  // Undecodable, OutOfMemory

    bool refused() const { return reason != Reason::None; }
};

}  // namespace kav::plugin::logic
