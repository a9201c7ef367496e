import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Geometry 1.0

// A menu entry that shows its action's key on the right.
MenuItem {
    id: item

    objectName: action && action.objectName ? action.objectName + "Item" : ""

    contentItem: RowLayout {
        spacing: 3 * Geometry.defaultMargin

        Label {
            Layout.fillWidth: true
            leftPadding: item.checkable ? item.indicator.width + item.spacing : 0
            text: item.text
            font: item.font
            opacity: item.enabled ? 1.0 : 0.4
        }

        Label {
            objectName: "keyText"
            text: item.action && item.action.keyText !== undefined ? item.action.keyText : ""
            font: item.font
            opacity: item.enabled ? 0.7 : 0.3
        }
    }
}
