#include "image/LuminanceDrawer.h"

#include <spdlog/spdlog.h>

#include <QImage>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

#include "image/LuminanceModel.h"

namespace ui::image {

namespace {

constexpr int kMaximumLuminance = 1020;
constexpr int kLatticeSpacing = 8;
// Band n holds the luminances L with kBandLimits[n] < L <= kBandLimits[n + 1].
constexpr std::array<int, LuminanceDrawer::kBandCount + 1> kBandLimits = {
    -1, 24, 80, 204, 324, 448, 572, 692, 816, 940, 996, 1020};

constexpr std::array<int, kMaximumLuminance + 1> makeBandOfLuminance() {
    std::array<int, kMaximumLuminance + 1> bandOf{};
    int band = 0;
    for (int luminance = 0; luminance <= kMaximumLuminance; ++luminance) {
        while (luminance > kBandLimits[static_cast<std::size_t>(band) + 1]) {
            ++band;
        }
        bandOf[static_cast<std::size_t>(luminance)] = band;
    }
    return bandOf;
}
constexpr std::array<int, kMaximumLuminance + 1> kBandOfLuminance = makeBandOfLuminance();

// For each luminance, the colour a pixel of that luminance on one lattice takes; 0 (never an
// opaque colour) where it keeps its own.
using PaintTable = std::array<QRgb, kMaximumLuminance + 1>;

struct Rgb32Pixel {
    static constexpr int kBytes = 4;
    static int luminance(const uchar* pixel) {
        const QRgb value = *reinterpret_cast<const QRgb*>(pixel);
        return qRed(value) + 2 * qGreen(value) + qBlue(value);
    }
    static QRgb value(const uchar* pixel) { return *reinterpret_cast<const QRgb*>(pixel); }
    static void paint(uchar* pixel, QRgb color) { *reinterpret_cast<QRgb*>(pixel) = color; }
};

struct Rgb888Pixel {
    static constexpr int kBytes = 3;
    static int luminance(const uchar* pixel) { return pixel[0] + 2 * pixel[1] + pixel[2]; }
    static QRgb value(const uchar* pixel) { return qRgb(pixel[0], pixel[1], pixel[2]); }
    static void paint(uchar* pixel, QRgb color) {
        pixel[0] = static_cast<uchar>(qRed(color));
        pixel[1] = static_cast<uchar>(qGreen(color));
        pixel[2] = static_cast<uchar>(qBlue(color));
    }
};

template <class Pixel>
void paintPixel(uchar* line, int x, const PaintTable& table) {
    uchar* pixel = line + static_cast<std::ptrdiff_t>(x) * Pixel::kBytes;
    const QRgb color = table[static_cast<std::size_t>(Pixel::luminance(pixel))];
    // Whether a pixel is painted follows no pattern a branch predictor could learn, so there is no
    // branch: the pixel is written either way, with its own value where it is not painted.
    const QRgb keep = QRgb(0) - QRgb(color == 0);
    Pixel::paint(pixel, (Pixel::value(pixel) & keep) | color);
}

// The first lattice holds (x + y) mod 8 = 0 and the even bands; the second x = y mod 8 and the odd
// bands. Where the two meet (rows with y mod 4 = 0) a pixel belongs to the first. Each block of
// eight pixels of a row holds one pixel of each lattice.
template <class Pixel>
void paintRows(uchar* bits, qsizetype bytesPerLine, int width, int firstRow, int endRow,
               const PaintTable& risingLines, const PaintTable& fallingLines) {
    for (int y = firstRow; y < endRow; ++y) {
        uchar* line = bits + y * bytesPerLine;
        const int phase = y % kLatticeSpacing;
        const int rising = (kLatticeSpacing - phase) % kLatticeSpacing;
        if (y % (kLatticeSpacing / 2) == 0) {
            for (int x = rising; x < width; x += kLatticeSpacing) {
                paintPixel<Pixel>(line, x, risingLines);
            }
            continue;
        }
        const int falling = phase;
        int block = 0;
        for (; block + kLatticeSpacing <= width; block += kLatticeSpacing) {
            paintPixel<Pixel>(line, block + rising, risingLines);
            paintPixel<Pixel>(line, block + falling, fallingLines);
        }
        if (block + rising < width) paintPixel<Pixel>(line, block + rising, risingLines);
        if (block + falling < width) paintPixel<Pixel>(line, block + falling, fallingLines);
    }
}

// One painting of an image in stripes of rows. The calling thread and threads of Qt's pool take
// stripes until none is left; the caller then waits only for stripes already being painted. A
// pool thread that starts late finds nothing left and touches nothing but this object: each
// thread that may take stripes holds it, and the last to let go deletes it.
template <class Pixel>
struct StripedPainting {
    static constexpr int kRowsPerStripe = 64;

    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
    int stripes = 0;
    PaintTable risingLines{};
    PaintTable fallingLines{};
    std::atomic<int> nextStripe{0};
    std::atomic<int> stripesDone{0};
    std::atomic<int> holders{1};

    void paintStripes() {
        for (int stripe = nextStripe.fetch_add(1, std::memory_order_acq_rel); stripe < stripes;
             stripe = nextStripe.fetch_add(1, std::memory_order_acq_rel)) {
            const int firstRow = stripe * kRowsPerStripe;
            paintRows<Pixel>(bits, bytesPerLine, width, firstRow,
                             std::min(firstRow + kRowsPerStripe, height), risingLines,
                             fallingLines);
            stripesDone.fetch_add(1, std::memory_order_release);
        }
    }

    void release() {
        if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete this;
        }
    }
};

template <class Pixel>
void paintImage(QImage& image, const PaintTable& risingLines, const PaintTable& fallingLines) {
    using Painting = StripedPainting<Pixel>;
    QThreadPool* pool = QThreadPool::globalInstance();
    auto* painting = new Painting();
    painting->bits = image.bits();  // the one detach, before any stripe is painted
    painting->bytesPerLine = image.bytesPerLine();
    painting->width = image.width();
    painting->height = image.height();
    painting->stripes = (image.height() + Painting::kRowsPerStripe - 1) / Painting::kRowsPerStripe;
    painting->risingLines = risingLines;
    painting->fallingLines = fallingLines;
    const int helpers = std::max(0, std::min(painting->stripes, pool->maxThreadCount()) - 1);
    painting->holders.store(helpers + 1, std::memory_order_relaxed);
    // Publishes everything above to the threads that take stripes.
    painting->nextStripe.store(0, std::memory_order_release);

    for (int helper = 0; helper < helpers; ++helper) {
        pool->start([painting] {
            painting->paintStripes();
            painting->release();
        });
    }
    painting->paintStripes();
    while (painting->stripesDone.load(std::memory_order_acquire) < painting->stripes) {
        std::this_thread::yield();
    }
    painting->release();
}

// Any other format, one pixel at a time through QColor.
void paintAnyImage(QImage& image, const PaintTable& risingLines, const PaintTable& fallingLines) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool rising = (x + y) % kLatticeSpacing == 0;
            if (!rising && (x - y) % kLatticeSpacing != 0) {
                continue;
            }
            const QColor color = image.pixelColor(x, y);
            const int luminance = color.red() + 2 * color.green() + color.blue();
            const QRgb paint =
                (rising ? risingLines : fallingLines)[static_cast<std::size_t>(luminance)];
            if (paint != 0) {
                image.setPixelColor(x, y, QColor::fromRgb(paint));
            }
        }
    }
}

}  // namespace

LuminanceDrawer::LuminanceDrawer(const ui::luminance::LuminanceModel& model) {
    if (model.rowCount() != kBandCount) {
        spdlog::debug(
            "LuminanceDrawer requires input parameter lumModel with exactly 11 values. Otherwise "
            "it is initialized by empty colors");
        return;
    }
    for (int band = 0; band < kBandCount; ++band) {
        bands[static_cast<std::size_t>(band)].overlayColor = QColor(
            model.data(model.index(band), ui::luminance::LuminanceModel::UiBorderColor).toString());
    }
}

void LuminanceDrawer::setEnableLuminance(bool enable) {
    if (enable == enabled) {
        return;
    }
    enabled = enable;
    overlayChanged();
}

void LuminanceDrawer::activateLuminance(int index, bool active) {
    if (index < 0 || index >= kBandCount) {
        spdlog::error("activateLuminance called to wrong index: {}", index);
        return;
    }
    Band& band = bands[static_cast<std::size_t>(index)];
    if (band.active == active) {
        return;
    }
    band.active = active;
    if (enabled) {
        overlayChanged();
    }
}

void LuminanceDrawer::reset() {
    if (!enabled) {
        enabled = true;
        overlayChanged();
    }
    for (Band& band : bands) {
        band.active = false;
    }
}

void LuminanceDrawer::overlayLuminance(QImage& image) const {
    if (!enabled || image.height() <= 0) {
        return;
    }
    PaintTable risingLines{};
    PaintTable fallingLines{};
    bool anyPaint = false;
    for (int luminance = 0; luminance <= kMaximumLuminance; ++luminance) {
        const int index = kBandOfLuminance[static_cast<std::size_t>(luminance)];
        const Band& band = bands[static_cast<std::size_t>(index)];
        if (!band.active || !band.overlayColor.isValid()) {
            continue;
        }
        PaintTable& table = index % 2 == 0 ? risingLines : fallingLines;
        table[static_cast<std::size_t>(luminance)] = band.overlayColor.rgb();
        anyPaint = true;
    }
    if (!anyPaint) {
        return;
    }
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            paintImage<Rgb32Pixel>(image, risingLines, fallingLines);
            break;
        case QImage::Format_RGB888:
            paintImage<Rgb888Pixel>(image, risingLines, fallingLines);
            break;
        default:
            paintAnyImage(image, risingLines, fallingLines);
            break;
    }
}

}  // namespace ui::image
