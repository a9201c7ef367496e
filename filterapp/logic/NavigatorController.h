/*
 * Declares the navigator's state and the interface methods that change or read it. Sizes come in
 * through the setters, and the private helpers derive the navigator image, the cursor and the
 * panning position from them, so a change to one of these fields must go through the helpers to
 * keep the others consistent.
 */
#pragma once

#include "logic/INavigatorController.h"

namespace kav::plugin::logic {

// Coordinate spaces: full-resolution pixels (original size), zoomed-image pixels
// (the panning position), preview-zone pixels, and navigator-image pixels (the
// cursor). The longer side of the navigator image is 150 × screen scaling.
class NavigatorController : public INavigatorController {
public:
    struct SizeF {
        float width = 0.0F;
        float height = 0.0F;
        bool operator==(const SizeF& other) const;
        bool operator!=(const SizeF& other) const { return !(*this == other); }
    };

    struct RectF {
        SizeF size;
        float x = 0.0F;
        float y = 0.0F;
        IntPoint GetTopLeftPoint() const;
        Qel::Size GetSize() const;
    };

    void loadBackgroundImage(const std::shared_ptr<Qel::Progress>& progress) override;
    int32_t getImageScaleLevel() const override;
    void loadSelectedImage(const std::shared_ptr<Qel::Progress>& progress) override;
    bool isEnabled() const override;
    Qel::Rect getCursor() const override;
    void setOriginalImgeSize(const Qel::Size& size) override;
    void setZoomedImageSize(const Qel::Size& size) override;
    void setPreviewZoneSize(const Qel::Size& size) override;
    void setOperationSystemScaling(double scaling) override;
    Qel::Rect getCurrentImageRect() const override;
    void moveCursorTo(const IntPoint& point) override;
    float getBackgroundImageCorrection() const override;
    void panImage(const IntPoint& delta) override;
    Qel::Size getBackgroundImageSize() const override;

private:
    void updateBackgroundImageSize();
    void updateCursorSize();
    void updatePanningCenter(const IntPoint& point);
    void pullRightAndDownCursorCoordinatedIfNeeded();
    // Returns whether the cursor moved, so that the caller can decide on a position signal.
    bool adjustCursorBoundings();
    SizeF getZoomedImageAndPreviewZoneRatio() const;
    float getBackgroundImageRatio() const;
    int32_t getBackgroundImageEngineZoomLevel() const;
    int panStep() const;

    int32_t m_imageScaleLevel = 0;
    RectF m_cursor;
    // Kept apart from the cursor because it is finer: one cursor pixel can span many zoomed-image
    // pixels.
    IntPoint m_panningCenter;
    SizeF m_backgroundImageSize;
    Qel::Size m_originalImageSize;
    Qel::Size m_zoomedImageSize;
    Qel::Size m_previewZoneSize;
    double m_operationSystemScaling = 1.0;
    // The size last announced, compared with the current one so that an unchanged size sends no
    // signal.
    SizeF m_lastBackgroundImageSize;
};

}  // namespace kav::plugin::logic
