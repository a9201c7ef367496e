import QtQuick 2.15
import Geometry 1.0
import Fonts 1.0
import "../widgets"

// The title of a group of controls inside a section.
KavElidedText {
    width: parent ? parent.width : 0
    height: Geometry.slider.groupTitleHeight
    leftPadding: Geometry.defaultMargin
    rightPadding: Geometry.defaultMargin
    verticalAlignment: Text.AlignVCenter
    color: "#c0c0c0"
    font.family: Fonts.defaultFontName
    font.pixelSize: Geometry.fontPixelSize
    font.bold: true
}
