#pragma once

#include <QObject>
#include <memory>

#include "logic/IClippingColorsManager.h"

class QQmlApplicationEngine;

namespace ui::image {

// The histogram panel's two switches that mark the clipped highlights and shadows of the output
// image. The clipping manager keeps the flags for the render and has the output rendered again.
class ClippingColorsUIController : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool showHighlights READ showHighlights WRITE setShowHighlights NOTIFY highlightsChanged)
    Q_PROPERTY(bool showShadows READ showShadows WRITE setShowShadows NOTIFY shadowsChanged)
public:
    explicit ClippingColorsUIController(
        std::shared_ptr<kav::plugin::logic::IClippingColorsManager> clippingManager,
        QObject* parent = nullptr);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    bool showHighlights() const;
    // Passed on and announced also when unchanged.
    void setShowHighlights(bool show);
    bool showShadows() const;
    void setShowShadows(bool show);
    // Both switches off; `silent` keeps the manager from rendering again.
    void reset(bool silent);

Q_SIGNALS:
    void highlightsChanged();
    void shadowsChanged();

private:
    std::shared_ptr<kav::plugin::logic::IClippingColorsManager> clippingManager;
    bool shadows = false;
    bool highlights = false;
};

}  // namespace ui::image
