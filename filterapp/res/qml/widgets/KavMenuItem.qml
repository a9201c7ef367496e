import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Geometry 1.0

// A menu entry that shows its action's key on the right. Its natural width is that of its text,
// its key and, for a submenu, its arrow, whatever width the menu gives it.
MenuItem {
    id: item

    // A submenu's entry leaves room for its arrow.
    readonly property real arrowRoom: subMenu && arrow ? arrow.width : 0

    objectName: action && action.objectName ? action.objectName + "Item" : ""
    // Whole pixels for each part: the row lays its parts out on whole pixels.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            leftPadding + Math.ceil(textLabel.implicitWidth) + row.spacing
                            + Math.ceil(keyLabel.implicitWidth) + arrowRoom + rightPadding)

    contentItem: RowLayout {
        id: row
        spacing: 3 * Geometry.defaultMargin

        Label {
            id: textLabel
            Layout.fillWidth: true
            leftPadding: item.checkable ? item.indicator.width + item.spacing : 0
            text: item.text
            font: item.font
            opacity: item.enabled ? 1.0 : 0.4
        }

        Label {
            id: keyLabel
            objectName: "keyText"
            Layout.rightMargin: item.arrowRoom
            text: item.action && item.action.keyText !== undefined ? item.action.keyText : ""
            font: item.font
            opacity: item.enabled ? 0.7 : 0.3
        }
    }
}
