#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <memory>
#include <optional>

#include "logic/ISubImageController.h"

class QQmlApplicationEngine;

namespace ui::image {

class ZoomUIController;

// The loupe: turns mouse positions on the preview (zoomed-image pixels) into requests for a
// rectangle of the original image the size of the loupe, at most one request per 40 ms and always
// for the latest position, and keeps the pin state with its pin cursor.
class SubImageUIController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loupeShown READ loupeShown WRITE setLoupeShown NOTIFY loupeShownChanged)
    Q_PROPERTY(PinState pinState READ getPinState WRITE setPinState NOTIFY pinStateChanged)
public:
    enum class PinState { Unpinned = 0, Requested = 1, Pinned = 2 };
    Q_ENUM(PinState)

    // The loupe shows the original image's pixels one to one, whatever the zoom and the screen.
    static constexpr float LOUPE_SCALE_FACTOR = 1.0F;

    SubImageUIController(std::shared_ptr<kav::plugin::logic::ISubImageController> subImageLogic,
                         ZoomUIController& zoomController, QObject* parent = nullptr);
    ~SubImageUIController() override;

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    bool loupeShown() const;
    // Showing the loupe requests the image's top-left corner.
    void setLoupeShown(bool shown);
    PinState getPinState() const;
    // Entering Requested installs the pin cursor; leaving it removes that cursor again.
    void setPinState(ui::image::SubImageUIController::PinState state);

    Q_INVOKABLE void updateLoupeSize(const QSize& size);
    Q_INVOKABLE void loadRect(const QPoint& cursorPos);
    // Renders the current rectangle again, also while pinned; nothing while no rectangle of the
    // open image has been asked for yet.
    Q_INVOKABLE void reloadRect();
    // Another image is about to replace the open one: the current rectangle belongs to the old
    // one, and a pending position to its zoom, so neither is rendered on the new image.
    void forgetImage();
    // A requested pin becomes a pin.
    Q_INVOKABLE void pinIfNeeded();

Q_SIGNALS:
    void subImageDataUpdated();
    void loupeShownChanged();
    void pinStateChanged(ui::image::SubImageUIController::PinState state);

private:
    void requestRect(const QPoint& position);
    void pushPinCursor();
    void popPinCursor();

    std::shared_ptr<kav::plugin::logic::ISubImageController> subImageLogic;
    ZoomUIController& zoomController;
    bool shown = true;
    PinState pinState = PinState::Requested;
    bool pinCursorPushed = false;
    QSize loupeSize{-1, -1};
    QPoint pendingPosition{0, 0};
    // A rectangle of the open image has been asked for.
    bool rectOfImage = false;
    // The loupe's rectangle as a pointer position last asked for it; another image, and a panel
    // that reports its size (a new one has no picture yet), forget it.
    std::optional<Qel::Rect> askedRect;
    QTimer* requestTimer;
};

}  // namespace ui::image
