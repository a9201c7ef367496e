/*
 * Turns the resolution of the current screen into the interface's scale factor. screenChanged
 * moves the resolution connection to the new screen, records its available height and passes its
 * resolution through changeDpi to applyScaling, which caps the factor and signals only when it
 * differs from the present one.
 */
#include "window/ScalingProvider.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScreen>
#include <algorithm>

#include "window/FuzzyCompare.h"

namespace ui::window {

ScalingProvider::ScalingProvider(double maximum, double initial, QObject* parent)
    : QObject(parent), scalingValue(initial), maximumScaling(maximum) {}

void ScalingProvider::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

double ScalingProvider::candidateScaling(double logicalDpi, double physicalDpi) {
    // 25.4 converts dots per inch to dots per millimetre. At 96 logical and 254 physical dpi the
    // ratio is 10 / 5.55, about 1.8, which is the result; at 96 physical it is about 0.68, so the
    // minimum of 1.5 applies.
    const double dotsPerMillimeterRatio = physicalDpi / 25.4 / 5.55;
    return logicalDpi / 96.0 * std::max(1.5, dotsPerMillimeterRatio);
}

void ScalingProvider::applyScaling(double candidate) {
    // The cap also holds for setScaling, but the initial value from the constructor is not capped.
    const double capped = std::min(maximumScaling, candidate);
    if (fuzzyEqualDouble(scalingValue, capped)) return;
    scalingValue = capped;
    Q_EMIT scalingChanged();
}

void ScalingProvider::screenChanged(QScreen* screen) {
    // Dropping the connection to each screen keeps a screen left behind from changing the factor.
    // A null screen then leaves the last values in place.
    for (QScreen* each : QGuiApplication::screens())
        disconnect(each, &QScreen::logicalDotsPerInchChanged, this, nullptr);
    if (!screen) return;
    connect(screen, &QScreen::logicalDotsPerInchChanged, this,
            [this, screen](qreal logicalDpi) { changeDpi(logicalDpi, screen); });
    const int height = screen->availableGeometry().height();
    // A negative height is raised to 0 first, as it would wrap to a huge unsigned number.
    setCurrentScreenAvailableHeigh(static_cast<unsigned>(std::max(0, height)));
    setSystemHeaderHeight(0);
    changeDpi(screen->logicalDotsPerInch(), screen);
}

void ScalingProvider::setScaling(double scaling) { applyScaling(scaling); }

void ScalingProvider::changeDpi(double logicalDpi, const QScreen* screen) {
    applyScaling(candidateScaling(logicalDpi, screen->physicalDotsPerInch()));
}

void ScalingProvider::setCurrentScreenAvailableHeigh(unsigned height) {
    if (height == availableHeight) return;
    availableHeight = height;
    Q_EMIT currentScreenAvailableHeighChanged(height);
}

void ScalingProvider::setSystemHeaderHeight(unsigned height) {
    if (height == headerHeight) return;
    headerHeight = height;
    Q_EMIT systemHeaderHeightChanged(height);
}

double ScalingProvider::scaling() const { return scalingValue; }

unsigned ScalingProvider::currentScreenAvailableHeigh() const { return availableHeight; }

unsigned ScalingProvider::systemHeaderHeight() const { return headerHeight; }

unsigned ScalingProvider::getWindowHeaderHeight() const { return 0; }

}  // namespace ui::window
