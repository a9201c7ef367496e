#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <memory>

class KavCorrectionController;
class KavCorrectionModel;
class QQmlApplicationEngine;

namespace ui::history {
class HistoryCommandController;
}

namespace ui::image {
class NavigatorUIController;
}

namespace ui {

// Places the centre of the vignette: a placing mode that the finishing panel switches on (and off
// again, as Escape does) and the preview item switches off on its next press, and the move of
// the centre (the two rows of the "VignettePosition" model, normalised to the image) as one
// history entry. Published to QML as "VignetteController" when the filter has a vignette. GUI
// thread only.
class VignetteController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPlacingVignetteCenterEnabled READ getIsPlacingVignetteCenterEnabled NOTIFY
                   isPlacingVignetteCenterEnabledChanged)
public:
    VignetteController(KavCorrectionModel& positionModel,
                       const ui::image::NavigatorUIController& navigator,
                       const std::shared_ptr<ui::history::HistoryCommandController>& history);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);
    void setKavCorrectionController(const std::weak_ptr<KavCorrectionController>& controller);

    Q_INVOKABLE void enablePlacingVignetteCenterMode();
    Q_INVOKABLE void disablePlacingVignetteCenterMode();
    bool getIsPlacingVignetteCenterEnabled() const;
    // Moves the centre to a normalised point (each coordinate limited to 0 to 1) and records the
    // move; the current centre records nothing.
    void setVignetteCenter(const QPointF& point);

Q_SIGNALS:
    void isPlacingVignetteCenterEnabledChanged();
    void vignetteCenterChanged();

private:
    KavCorrectionModel& positionModel;
    std::shared_ptr<ui::history::HistoryCommandController> history;
    bool placing = false;
    std::weak_ptr<KavCorrectionController> filterController;
};

}  // namespace ui
