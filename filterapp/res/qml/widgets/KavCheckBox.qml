import QtQuick 2.15
import QtQuick.Controls 2.15
import Fonts 1.0

// A check box whose label is light, to be read on the window's dark background.
CheckBox {
    id: box

    font.family: Fonts.defaultFontName
    contentItem: Text {
        leftPadding: box.indicator.width + box.spacing
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: box.text
        font: box.font
        color: box.enabled ? "#e0e0e0" : "#808080"
    }
}
