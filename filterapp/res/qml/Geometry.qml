pragma Singleton
import QtQuick 2.15

// Layout metrics of the window's frame in logical pixels: design values multiplied by the
// screen's scaling factor and rounded, so that every edge falls on a whole pixel.
QtObject {
    id: geometry

    function scaled(value) {
        return Math.round(value * ScalingProvider.scaling)
    }

    readonly property int defaultMargin: scaled(8)
    readonly property int bottomPanelHeight: scaled(34)
    readonly property int fontPixelSize: scaled(14)
    readonly property int scrollBarWidth: scaled(6)

    readonly property QtObject mainWindow: QtObject {
        readonly property int referenceMinWidth: geometry.scaled(952)
        readonly property int referenceMinHeight: geometry.scaled(695)
        readonly property int minWidth: Math.min(referenceMinWidth, geometry.desktopAvailableWidth())
        // Until the screen is known its available height reads 0; a minimum height of 0 would
        // make the window fail to be created on X11.
        readonly property int minHeight: ScalingProvider.currentScreenAvailableHeigh > 0
                                         ? Math.min(referenceMinHeight,
                                                    ScalingProvider.currentScreenAvailableHeigh
                                                    - ScalingProvider.systemHeaderHeight)
                                         : referenceMinHeight
        readonly property int hostFooterHeight: geometry.scaled(56)
    }

    readonly property QtObject leftSideBar: QtObject {
        readonly property int width: geometry.scaled(255)
        readonly property int presetsHeight: geometry.scaled(420)
        // The history takes the panel's height below the presets, at least this much.
        readonly property int historyMinimumHeight: geometry.scaled(80)
    }

    readonly property QtObject histogram: QtObject {
        readonly property int height: geometry.scaled(110)
    }

    readonly property QtObject loupe: QtObject {
        readonly property int height: geometry.scaled(160)
    }

    readonly property QtObject previewSection: QtObject {
        readonly property int toolbarHeight: geometry.scaled(36)
    }

    readonly property QtObject rightSideBar: QtObject {
        readonly property int width: geometry.scaled(255)
    }

    readonly property QtObject bottomPanel: QtObject {
        readonly property int separatorHeight: geometry.scaled(1)
    }

    readonly property QtObject section: QtObject {
        readonly property int headerHeight: geometry.scaled(28)
        readonly property int bodyHeight: geometry.scaled(40)
        readonly property int toolSpacing: geometry.scaled(4)
        readonly property int switchWidth: geometry.scaled(26)
        readonly property int switchHeight: geometry.scaled(14)
    }

    readonly property QtObject slider: QtObject {
        readonly property int labelHeight: geometry.scaled(20)
        readonly property int trackHeight: geometry.scaled(4)
        readonly property int handleSize: geometry.scaled(14)
        readonly property int height: geometry.scaled(24)
        readonly property int endLabelHeight: geometry.scaled(14)
        readonly property int valueFieldWidth: geometry.scaled(44)
        readonly property int unitsWidth: geometry.scaled(14)
        readonly property int groupTitleHeight: geometry.scaled(22)
        readonly property int smallFontPixelSize: geometry.scaled(11)
    }

    readonly property QtObject rightPanel: QtObject {
        readonly property int toolbarHeight: geometry.scaled(34)
        readonly property int choiceHeight: geometry.scaled(28)
        readonly property int spacing: geometry.scaled(6)
    }

    readonly property QtObject controlPointManager: QtObject {
        readonly property int spacing: geometry.scaled(6)
        readonly property int buttonHeight: geometry.scaled(24)
        readonly property int entryHeight: geometry.scaled(24)
        readonly property int diameterWidth: geometry.scaled(36)
        readonly property int colorSize: geometry.scaled(16)
        // The point on the preview: its centre handle, and the band around its circle that
        // resizes it.
        readonly property int handleSize: geometry.scaled(12)
        readonly property int ringThickness: geometry.scaled(5)
        readonly property int nameFontPixelSize: geometry.scaled(11)
    }

    readonly property QtObject progressBarWindow: QtObject {
        readonly property int width: geometry.scaled(360)
        readonly property int height: geometry.scaled(90)
        readonly property int barHeight: geometry.scaled(6)
    }

    readonly property QtObject settings: QtObject {
        readonly property int width: geometry.scaled(480)
        readonly property int height: geometry.scaled(300)
    }

    readonly property QtObject saveWindow: QtObject {
        readonly property int width: geometry.scaled(560)
        readonly property int height: geometry.scaled(420)
    }

    readonly property QtObject aboutWindow: QtObject {
        readonly property int width: geometry.scaled(520)
        readonly property int height: geometry.scaled(340)
        readonly property int logoSize: geometry.scaled(72)
    }

    readonly property QtObject popupWindow: QtObject {
        readonly property int width: geometry.scaled(420)
        readonly property int buttonWidth: geometry.scaled(96)
        readonly property int iconSize: geometry.scaled(48)
    }

    function desktopAvailableWidth() {
        var screens = Qt.application.screens
        return screens.length > 0 ? screens[0].desktopAvailableWidth : mainWindow.referenceMinWidth
    }
}
