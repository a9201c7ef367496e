import QtQuick 2.15
import QtQuick.Controls 2.15

// A tab whose text is always whole: too narrow for one line, the tab breaks the text between
// words onto a second line, and shrinks it when a word is still too wide; the whole text at its
// usual size then shows in a tooltip while the pointer rests on the tab. A tab bar may size its
// tabs by the widths their texts need on one line (`naturalWidth`) or on two (`twoLineWidth`).
TabButton {
    id: tab

    readonly property real naturalWidth: widthFor(metrics.advanceWidth(text))
    // The narrowest the text gets broken between two of its words into two lines.
    readonly property real twoLineWidth: {
        var words = text.split(" ")
        var widest = metrics.advanceWidth(text)
        for (var i = 1; i < words.length; ++i) {
            widest = Math.min(widest,
                              Math.max(metrics.advanceWidth(words.slice(0, i).join(" ")),
                                       metrics.advanceWidth(words.slice(i).join(" "))))
        }
        return widthFor(widest)
    }
    readonly property bool oneLineFits: naturalWidth <= width + 0.5
    readonly property bool shrunk: label.fontInfo.pixelSize < usual.fontInfo.pixelSize

    function widthFor(textWidth) {
        return Math.ceil(textWidth) + leftPadding + rightPadding
    }

    // Room for one line, or for two once the text needs them.
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(metrics.lineSpacing) * (oneLineFits ? 1 : 2) + topPadding
                             + bottomPadding)

    FontMetrics {
        id: metrics
        font: tab.font
    }

    // The tab's font as drawn at its size, which the text shrinks from.
    Text {
        id: usual
        visible: false
        font: tab.font
    }

    contentItem: Text {
        id: label
        objectName: "tabText"
        text: tab.text
        textFormat: Text.PlainText
        font: tab.font
        color: tab.checked ? tab.palette.windowText : tab.palette.brightText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        // Shrinking stops at six tenths of the usual size, in the unit the font is given in.
        minimumPixelSize: Math.round(usual.fontInfo.pixelSize * 0.6)
        minimumPointSize: Math.round(usual.fontInfo.pointSize * 0.6)
    }

    ToolTip.text: text
    ToolTip.visible: hovered && shrunk
    ToolTip.delay: 500
}
