import QtQuick 2.15
import QtQuick.Controls 2.15

// A button of the preview's toolbar: as wide as its text (at least square), so that the toolbar
// holds all of its buttons at the window's smallest width in every language.
Button {
    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, implicitHeight)
}
