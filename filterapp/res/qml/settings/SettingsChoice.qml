import QtQuick 2.15
import QtQuick.Controls 2.15

// One preference chosen from a list: shows the rows of a settings controller's model and edits
// its current row. The choice counts once the preferences are confirmed.
ComboBox {
    property var controller

    model: controller.model
    textRole: "title"
    currentIndex: controller.currentIndex
    onActivated: controller.currentIndex = index
}
