#pragma once

#include <QColor>
#include <array>
#include <boost/signals2/signal.hpp>

class QImage;

namespace ui::luminance {
class LuminanceModel;
}

namespace ui::image {

// Marks the luminance zones over the displayed image: the brightness range L = red + 2 x green +
// blue (0 to 1020) is divided into eleven bands, and every pixel of an active band that lies on
// the band's lattice of diagonal lines (every eighth diagonal, rising for even bands, falling for
// odd ones) takes the band's overlay colour.
class LuminanceDrawer {
public:
    static constexpr int kBandCount = 11;

    // Takes the overlay colours (role "uiBorderColor") of a model of exactly eleven rows; with any
    // other count every band keeps an invalid colour, which draws nothing.
    explicit LuminanceDrawer(const ui::luminance::LuminanceModel& model);

    // Fired whenever what would be drawn changes.
    boost::signals2::signal<void()> overlayChanged;

    void setEnableLuminance(bool enable);
    // Indexes outside 0..10 are refused with an error in the log.
    void activateLuminance(int index, bool active);
    // Enables the overlay again and clears every band.
    void reset();
    // Draws the hatch into the image in place; a disabled overlay leaves it untouched.
    void overlayLuminance(QImage& image) const;

private:
    struct Band {
        bool active = false;
        QColor overlayColor;
    };

    bool enabled = true;
    std::array<Band, kBandCount> bands;
};

}  // namespace ui::image
