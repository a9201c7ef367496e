#pragma once

#include <QObject>
#include <QPointer>

class QQmlApplicationEngine;
#include <QScreen>

namespace ui::window {

// The factor by which the interface scales all its sizes, computed from the logical and physical
// resolution of the screen under the main window and capped at a maximum; also the available
// height of that screen.
class ScalingProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling NOTIFY scalingChanged)
    Q_PROPERTY(unsigned currentScreenAvailableHeigh READ currentScreenAvailableHeigh NOTIFY
                   currentScreenAvailableHeighChanged)
    Q_PROPERTY(unsigned systemHeaderHeight READ systemHeaderHeight NOTIFY systemHeaderHeightChanged)
public:
    ScalingProvider(double maximumScaling, double initialScaling, QObject* parent = nullptr);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    // The factor for a screen of logical resolution `logicalDpi` and physical resolution
    // `physicalDpi` (dots per inch), before the cap.
    static double candidateScaling(double logicalDpi, double physicalDpi);

    void screenChanged(QScreen* screen);
    void setScaling(double scaling);
    void changeDpi(double logicalDpi, const QScreen* screen);
    void setCurrentScreenAvailableHeigh(unsigned height);
    void setSystemHeaderHeight(unsigned height);

    double scaling() const;
    unsigned currentScreenAvailableHeigh() const;
    unsigned systemHeaderHeight() const;
    unsigned getWindowHeaderHeight() const;

Q_SIGNALS:
    void scalingChanged();
    void currentScreenAvailableHeighChanged(unsigned height);
    void systemHeaderHeightChanged(unsigned height);

private:
    void applyScaling(double scaling);

    double scalingValue;
    double maximumScaling;
    unsigned availableHeight = 0;
    unsigned headerHeight = 0;
};

}  // namespace ui::window
