/*
 * Keeps a navigator image size, a cursor on that image and a panning position consistent with the
 * original image, the zoomed image and the preview zone. Each size setter stores its input,
 * recomputes what depends on it and reports the outcome through signals. The cursor can be driven
 * from two ends: moveCursorTo sets it directly and derives the panning position, while panImage
 * changes the panning position and derives the cursor. Until an original size is set, the
 * navigator image has zero width, which several methods test before they divide by it.
 */
#include "logic/NavigatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kav::plugin::logic {

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
constexpr float kNavigatorSide = 150.0F;

// Float to int without undefined behaviour: not-a-number gives 0, values beyond
// the int range are clamped.
int toInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // As a float the largest int rounds up to 2147483648, one past the range. That is why the
    // upper test uses >=: the final cast then sees only values an int can hold.
    constexpr float low = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float high = static_cast<float>(std::numeric_limits<int>::max());
    if (value <= low) {
        return std::numeric_limits<int>::min();
    }
    if (value >= high) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

int truncated(float value) { return toInt(std::trunc(value)); }
int ceiled(float value) { return toInt(std::ceil(value)); }
int atLeastZero(int value) { return std::max(0, value); }

// The smaller of the limit and the quotient. A quotient that is not a number
// (nothing zoomed into no preview zone) gives an empty cursor.
float limitedQuotient(float limit, float quotient) {
    // Without this test std::min would return the limit, because comparing with not-a-number is
    // false, and the cursor would cover the whole navigator image. An infinite quotient does end
    // up as the limit.
    return std::isnan(quotient) ? 0.0F : std::min(limit, quotient);
}

}  // namespace

// Above 2, neighbouring floats lie farther apart than this tolerance, so sizes of ordinary
// navigator images are in effect compared exactly.
bool NavigatorController::SizeF::operator==(const SizeF& other) const {
    return std::fabs(width - other.width) < kEpsilon && std::fabs(height - other.height) < kEpsilon;
}

IntPoint NavigatorController::RectF::GetTopLeftPoint() const {
    return {truncated(x), truncated(y)};
}

// Rounds down, whereas getCursor rounds the same size up: a width of 49.5 gives 49 here and 50
// there.
Qel::Size NavigatorController::RectF::GetSize() const {
    return {atLeastZero(truncated(size.width)), atLeastZero(truncated(size.height))};
}

// An empty preview zone does not stop the division: 0 / 0 gives not-a-number and a positive size
// over 0 gives infinity. isEnabled and limitedQuotient deal with these values.
NavigatorController::SizeF NavigatorController::getZoomedImageAndPreviewZoneRatio() const {
    return {
        static_cast<float>(m_zoomedImageSize.width) / static_cast<float>(m_previewZoneSize.width),
        static_cast<float>(m_zoomedImageSize.height) /
            static_cast<float>(m_previewZoneSize.height)};
}

float NavigatorController::getBackgroundImageRatio() const {
    return static_cast<float>(m_originalImageSize.width) / m_backgroundImageSize.width;
}

// An image smaller than the navigator image would give a negative exponent;
// the engine renders at full size instead (exponent 0).
int32_t NavigatorController::getBackgroundImageEngineZoomLevel() const {
    // For an original 6000 wide and a navigator image 150 wide the ratio is 40 and its log2 about
    // 5.3, so the level is 5, a reduction by 32. Rounding down keeps the rendered image at least
    // as large as the navigator image.
    return std::max(0, truncated(std::log2(getBackgroundImageRatio())));
}

// Zoomed-image pixels per navigator-image pixel, at least 1 so that it can divide.
int NavigatorController::panStep() const {
    if (!(m_backgroundImageSize.width > 0.0F)) {
        return 1;
    }
    return std::max(
        1, truncated(static_cast<float>(m_zoomedImageSize.width) / m_backgroundImageSize.width));
}

bool NavigatorController::isEnabled() const {
    const SizeF ratio = getZoomedImageAndPreviewZoneRatio();
    if (std::isnan(ratio.width) || std::isnan(ratio.height) || ratio.width < 0.0F ||
        ratio.height < 0.0F) {
        return false;
    }
    // One overflowing axis is enough, so a wide image that fits in height still enables the
    // navigator.
    return ratio.width > 1.0F || ratio.height > 1.0F;
}

// Scales the longer side to 150 times the screen scaling. At scaling 1 an original of 6000 × 4000
// gives a divisor of 40 and a navigator image of 150 × 100. An original size of 0 × 0 leaves the
// previous navigator size in place.
void NavigatorController::updateBackgroundImageSize() {
    const auto width = static_cast<float>(m_originalImageSize.width);
    const auto height = static_cast<float>(m_originalImageSize.height);
    if (m_originalImageSize.width != 0 || m_originalImageSize.height != 0) {
        const float divisor = std::max(width, height) /
                              (kNavigatorSide * static_cast<float>(m_operationSystemScaling));
        if (divisor > 0.0F) {
            m_backgroundImageSize = {width / divisor, height / divisor};
            m_imageScaleLevel = getBackgroundImageEngineZoomLevel();
        }
    }
    if (m_backgroundImageSize != m_lastBackgroundImageSize) {
        m_lastBackgroundImageSize = m_backgroundImageSize;
        backgroundImageSizeUpdate(getBackgroundImageSize());
    }
}

// The cursor covers the share of the image that the preview zone shows. With a 150 × 100 navigator
// image, a zoomed image of 1500 × 1000 and a preview zone of 500 × 500, the ratios are 3 and 2 and
// the cursor is 50 × 50. Signals go out only while the navigator is enabled, but the state is
// updated either way.
void NavigatorController::updateCursorSize() {
    const bool enabled = isEnabled();
    const SizeF ratio = getZoomedImageAndPreviewZoneRatio();
    const Qel::Size oldSize = m_cursor.GetSize();
    m_cursor.size.width =
        limitedQuotient(m_backgroundImageSize.width, m_backgroundImageSize.width / ratio.width);
    m_cursor.size.height =
        limitedQuotient(m_backgroundImageSize.height, m_backgroundImageSize.height / ratio.height);
    if (enabled && m_cursor.GetSize() != oldSize) {
        cursorSizeUpdate(m_cursor.GetSize());
    }
    if (adjustCursorBoundings() && enabled) {
        cursorPositionUpdate(m_cursor.GetTopLeftPoint());
    }
}

// Limits the right and bottom edges. It depends on the current cursor size, so updateCursorSize
// calls it after setting that size.
bool NavigatorController::adjustCursorBoundings() {
    const float x = std::min(m_backgroundImageSize.width - m_cursor.size.width, m_cursor.x);
    const float y = std::min(m_backgroundImageSize.height - m_cursor.size.height, m_cursor.y);
    const bool changed = x != m_cursor.x || y != m_cursor.y;
    m_cursor.x = x;
    m_cursor.y = y;
    return changed;
}

// Cursor positions arrive as whole pixels but sizes are fractional. With a 150-wide navigator
// image and a cursor 49.5 wide, x = 100 ends at 149.5; snapping x to 100.5 lets the cursor reach
// the edge.
void NavigatorController::pullRightAndDownCursorCoordinatedIfNeeded() {
    if (std::fabs(m_cursor.x + m_cursor.size.width - m_backgroundImageSize.width) < 1.0F) {
        m_cursor.x = m_backgroundImageSize.width - m_cursor.size.width;
    }
    if (std::fabs(m_cursor.y + m_cursor.size.height - m_backgroundImageSize.height) < 1.0F) {
        m_cursor.y = m_backgroundImageSize.height - m_cursor.size.height;
    }
}

void NavigatorController::updatePanningCenter(const IntPoint& point) {
    const int step =
        truncated(static_cast<float>(m_zoomedImageSize.width) / m_backgroundImageSize.width);
    const IntPoint candidate{point.x * step, point.y * step};
    // An axis changes only when it moves by more than one step, which keeps the finer position set
    // by panning. With a step of 10 and a centre at 57, a cursor at 6 proposes 60, and 57 stays.
    if (std::abs(candidate.x - m_panningCenter.x) > step) {
        m_panningCenter.x = candidate.x;
    }
    if (std::abs(candidate.y - m_panningCenter.y) > step) {
        m_panningCenter.y = candidate.y;
    }
}

// The navigator image size must be recomputed before the cursor, which is expressed as a fraction
// of it.
void NavigatorController::setOriginalImgeSize(const Qel::Size& newSize) {
    m_originalImageSize = newSize;
    updateBackgroundImageSize();
    updateCursorSize();
    enabledUpdate(isEnabled());
}

void NavigatorController::setZoomedImageSize(const Qel::Size& newSize) {
    m_zoomedImageSize = newSize;
    updateCursorSize();
    enabledUpdate(isEnabled());
}

void NavigatorController::setPreviewZoneSize(const Qel::Size& newSize) {
    m_previewZoneSize = newSize;
    updateCursorSize();
    enabledUpdate(isEnabled());
}

void NavigatorController::setOperationSystemScaling(double scaling) {
    m_operationSystemScaling = scaling;
    updateBackgroundImageSize();
}

void NavigatorController::moveCursorTo(const IntPoint& point) {
    m_cursor.x = static_cast<float>(point.x);
    m_cursor.y = static_cast<float>(point.y);
    pullRightAndDownCursorCoordinatedIfNeeded();
    if (m_backgroundImageSize.width > 0.0F) {
        updatePanningCenter(point);
    }
    adjustCursorBoundings();
    cursorPositionUpdate(m_cursor.GetTopLeftPoint());
}

void NavigatorController::panImage(const IntPoint& delta) {
    if (!isEnabled()) {
        return;
    }
    m_panningCenter.x -= delta.x;
    m_panningCenter.y -= delta.y;
    // std::clamp needs an upper bound not below the lower one; the absolute value ensures that
    // when the zoomed image is smaller than the preview zone on one axis.
    m_panningCenter.x = std::clamp(m_panningCenter.x, 0,
                                   std::abs(m_zoomedImageSize.width - m_previewZoneSize.width));
    m_panningCenter.y = std::clamp(m_panningCenter.y, 0,
                                   std::abs(m_zoomedImageSize.height - m_previewZoneSize.height));
    const auto step = static_cast<float>(panStep());
    m_cursor.x = std::min(m_backgroundImageSize.width - m_cursor.size.width,
                          static_cast<float>(m_panningCenter.x) / step);
    m_cursor.y = std::min(m_backgroundImageSize.height - m_cursor.size.height,
                          static_cast<float>(m_panningCenter.y) / step);
    cursorPositionUpdate(m_cursor.GetTopLeftPoint());
}

Qel::Rect NavigatorController::getCursor() const {
    return {truncated(m_cursor.x), truncated(m_cursor.y), atLeastZero(ceiled(m_cursor.size.width)),
            atLeastZero(ceiled(m_cursor.size.height))};
}

Qel::Rect NavigatorController::getCurrentImageRect() const {
    if (!(m_backgroundImageSize.width > 0.0F)) {
        return {};
    }
    const float ratio = getBackgroundImageRatio();
    // Continuing the 6000 × 4000 example, the ratio of 40 turns a 50 × 50 cursor at (10, 5) into
    // the area 2000 × 2000 at (400, 200) of the original.
    return {truncated(m_cursor.x * ratio), truncated(m_cursor.y * ratio),
            atLeastZero(ceiled(m_cursor.size.width * ratio)),
            atLeastZero(ceiled(m_cursor.size.height * ratio))};
}

Qel::Size NavigatorController::getBackgroundImageSize() const {
    return {atLeastZero(ceiled(m_backgroundImageSize.width)),
            atLeastZero(ceiled(m_backgroundImageSize.height))};
}

int32_t NavigatorController::getImageScaleLevel() const { return m_imageScaleLevel; }

float NavigatorController::getBackgroundImageCorrection() const {
    if (!(m_backgroundImageSize.width > 0.0F) ||
        (m_originalImageSize.width == 0 && m_originalImageSize.height == 0)) {
        return 1.0F;
    }
    const float power = std::ldexp(1.0F, getBackgroundImageEngineZoomLevel());
    const float longer = m_backgroundImageSize.height > m_backgroundImageSize.width
                             ? m_backgroundImageSize.height
                             : m_backgroundImageSize.width;
    const auto largest =
        static_cast<float>(std::max(m_originalImageSize.width, m_originalImageSize.height));
    // The factor from the engine's rendered size to the navigator size: 6000 reduced by 32 is
    // 187.5, and 150 / 187.5 gives 0.8.
    return longer / (largest * (1.0F / power));
}

void NavigatorController::loadBackgroundImage(const std::shared_ptr<Qel::Progress>& progress) {
    backgroundImageRequest(progress);
}

void NavigatorController::loadSelectedImage(const std::shared_ptr<Qel::Progress>& progress) {
    if (isEnabled()) {
        selectedImageRequest(progress);
    }
}

}  // namespace kav::plugin::logic
