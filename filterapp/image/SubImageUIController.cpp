#include "image/SubImageUIController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <algorithm>

#include "image/Rounding.h"
#include "image/ZoomUIController.h"
#include "qelframework/Progress.h"

namespace ui::image {

namespace {

constexpr int kRequestIntervalMs = 40;

// The left (top) edge of a loupe of `loupe` pixels centred at `center` on an image of `image`
// pixels: kept inside the image, or centred on an image narrower than the loupe.
int loupeEdge(int center, int loupe, int image, bool imageSizeKnown) {
    if (loupe > image && imageSizeKnown) {
        return (image - loupe) / 2;
    }
    const int half = loupe / 2;
    if (center - half <= 0) {
        return 0;
    }
    if (center > image - half) {
        return image - 2 * half;
    }
    return center - half;
}

}  // namespace

SubImageUIController::SubImageUIController(
    std::shared_ptr<kav::plugin::logic::ISubImageController> logic, ZoomUIController& zoom,
    QObject* parent)
    : QObject(parent),
      subImageLogic(std::move(logic)),
      zoomController(zoom),
      requestTimer(new QTimer(this)) {
    requestTimer->setObjectName(QStringLiteral("loupeRequestTimer"));
    requestTimer->setSingleShot(true);
    requestTimer->setInterval(kRequestIntervalMs);
    connect(requestTimer, &QTimer::timeout, this, [this] { requestRect(pendingPosition); });
}

SubImageUIController::~SubImageUIController() { popPinCursor(); }

void SubImageUIController::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

bool SubImageUIController::loupeShown() const { return shown; }

void SubImageUIController::setLoupeShown(bool value) {
    if (value == shown) {
        return;
    }
    shown = value;
    if (shown) {
        pendingPosition = QPoint(0, 0);
        if (!requestTimer->isActive()) {
            requestTimer->start();
        }
    }
    Q_EMIT loupeShownChanged();
}

SubImageUIController::PinState SubImageUIController::getPinState() const { return pinState; }

void SubImageUIController::setPinState(PinState state) {
    const PinState previous = pinState;
    pinState = state;
    if (state == PinState::Requested) {
        if (previous != PinState::Requested) {
            pushPinCursor();
        }
    } else {
        popPinCursor();
    }
    Q_EMIT pinStateChanged(state);
}

void SubImageUIController::pinIfNeeded() {
    if (pinState != PinState::Requested) {
        return;
    }
    pinState = PinState::Pinned;
    popPinCursor();
    Q_EMIT pinStateChanged(pinState);
}

void SubImageUIController::pushPinCursor() {
    const QPixmap pin(QStringLiteral(":/res/images/pin-OnClick.svg"));
    // The pin drawn in the upper half of a pixmap twice its height: the default hot spot, the
    // pixmap's centre, is then the middle of the pin's lower edge, its tip.
    QPixmap cursorPixmap(pin.width(), 2 * pin.height());
    cursorPixmap.fill(Qt::transparent);
    {
        QPainter painter(&cursorPixmap);
        painter.drawPixmap(0, 0, pin);
    }
    QGuiApplication::setOverrideCursor(QCursor(cursorPixmap));
    pinCursorPushed = true;
}

void SubImageUIController::popPinCursor() {
    if (pinCursorPushed) {
        QGuiApplication::restoreOverrideCursor();
        pinCursorPushed = false;
    }
}

void SubImageUIController::updateLoupeSize(const QSize& size) {
    loupeSize = size;
    askedRect.reset();
}

void SubImageUIController::loadRect(const QPoint& cursorPos) {
    pendingPosition = cursorPos;
    if (!requestTimer->isActive()) {
        requestTimer->start();
    }
}

void SubImageUIController::requestRect(const QPoint& position) {
    if (pinState == PinState::Pinned) {
        return;
    }
    const QSize zoomed = zoomController.zoomedImageSize();
    if (position.x() < 0 || position.y() < 0 || position.x() > zoomed.width() - 1 ||
        position.y() > zoomed.height() - 1) {
        return;
    }
    // An empty loupe (not laid out yet, or folded away) has nothing to show.
    if (loupeSize.width() <= 0 || loupeSize.height() <= 0) {
        return;
    }
    const double factor = zoomController.zoomFactor();
    const QSize image = zoomController.originalImageSize();
    const bool imageSizeKnown = image.width() >= 0 && image.height() >= 0;
    const int centerX = roundHalfUp(position.x() / factor);
    const int centerY = roundHalfUp(position.y() / factor);
    const Qel::Rect rect{loupeEdge(centerX, loupeSize.width(), image.width(), imageSizeKnown),
                         loupeEdge(centerY, loupeSize.height(), image.height(), imageSizeKnown),
                         loupeSize.width(), loupeSize.height()};
    // Qt Quick repeats a hover at the resting pointer after each frame that changed an item, and
    // the loupe's new picture is such a frame: asking for the rectangle it shows again would
    // render the loupe over and over while the pointer rests on the preview. A new output
    // renders it again through reloadRect.
    if (askedRect == rect) {
        return;
    }
    askedRect = rect;
    rectOfImage = true;
    subImageLogic->loadRect(rect, std::make_shared<Qel::Progress>());
}

void SubImageUIController::reloadRect() {
    if (!rectOfImage) {
        return;
    }
    const Qel::Rect current = subImageLogic->getCurrentSubImageRect();
    subImageLogic->loadRect(current, std::make_shared<Qel::Progress>());
}

void SubImageUIController::forgetImage() {
    rectOfImage = false;
    askedRect.reset();
    requestTimer->stop();
}

}  // namespace ui::image
