import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Geometry 1.0
import Fonts 1.0
import PopupButtonRoles 1.0
import "../presets"

// The front popup of the popup queue, in a modal window of its own. The queue shows the next
// one after this one is closed.
Window {
    id: popupWindow
    objectName: "PopupWindow"
    readonly property var content: PopupController.content

    title: content.title
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    visible: true
    color: "#2b2b2b"
    // As large as its content, never smaller. The window stays up while the queue puts another
    // popup in front (and brings the first back), so the size changes while it is shown: the
    // smallest size goes first, as a window manager refuses a size below the smallest it was
    // told, and the window would keep its old size while its content is drawn for the new one,
    // the buttons then answering away from where they are drawn.
    minimumWidth: Geometry.popupWindow.width
    minimumHeight: layout.implicitHeight + 4 * Geometry.defaultMargin
    width: minimumWidth
    height: minimumHeight

    // A popup with a name field is confirmed only with an acceptable name.
    readonly property bool confirmable: !content.inputText || inputField.acceptable

    function finish(button) {
        PopupController.close(showAgainBox.checked, button)
    }

    // The window's own close button: the queue closes the window.
    onClosing: {
        close.accepted = false
        finish(PopupButtonRoles.CLOSE_BUTTON)
    }

    Item {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: finish(PopupButtonRoles.CLOSE_BUTTON)
        Keys.onReturnPressed: if (popupWindow.confirmable) finish(PopupButtonRoles.DEFAULT_OK_BUTTON)
        Keys.onEnterPressed: if (popupWindow.confirmable) finish(PopupButtonRoles.DEFAULT_OK_BUTTON)

        ColumnLayout {
            id: layout
            anchors.fill: parent
            anchors.margins: 2 * Geometry.defaultMargin
            spacing: Geometry.defaultMargin

            Text {
                objectName: "PopupSubject"
                Layout.fillWidth: true
                visible: popupWindow.content.subject !== ""
                text: popupWindow.content.subject
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.bold: true
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.fontPixelSize
                color: "#ffffff"
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Geometry.defaultMargin

                Image {
                    objectName: "PopupIcon"
                    visible: popupWindow.content.dialogIcon !== ""
                    source: popupWindow.content.dialogIcon
                    sourceSize.width: Geometry.popupWindow.iconSize
                    sourceSize.height: Geometry.popupWindow.iconSize
                }

                // Rich text: the queue's texts are trusted markup whose outside parts are
                // escaped. Its links open in the browser (or a notice gives their address), in a
                // colour that reads on the window's grey (rich text takes it from its style
                // sheet only); the text can be selected and copied.
                TextEdit {
                    readonly property string linkColour: "#6fa8ff"
                    objectName: "PopupText"
                    Layout.fillWidth: true
                    text: "<html><head><style>a { color: " + linkColour + "; }</style></head>"
                          + "<body>" + popupWindow.content.text + "</body></html>"
                    textFormat: TextEdit.RichText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.family: Fonts.defaultFontName
                    font.pixelSize: Geometry.fontPixelSize
                    color: "#e0e0e0"
                    selectionColor: "#4a6a9a"
                    onLinkActivated: PopupController.openLink(link)
                }
            }

            // The name field asks for a preset name: the popup passes the name on only while
            // it meets the character rule, and cannot be confirmed until the name is acceptable.
            PresetNameField {
                id: inputField
                objectName: "PopupInput"
                Layout.fillWidth: true
                visible: popupWindow.content.inputText
                presets: typeof PresetsController === "undefined" ? null : PresetsController
                onTextChanged: PopupController.setInfoText(meetsCharacterRule(text) ? text : "")
                onAccepted: finish(PopupButtonRoles.DEFAULT_OK_BUTTON)
                onVisibleChanged: if (visible) focusInput()
                Component.onCompleted: if (visible) focusInput()
            }

            KavCheckBox {
                objectName: "PopupExtraCheckBox"
                visible: popupWindow.content.info.checkBoxText !== ""
                text: popupWindow.content.info.checkBoxText
                checked: popupWindow.content.info.checkBoxState
                onToggled: PopupController.setCheckboxState(checked)
            }

            KavCheckBox {
                id: showAgainBox
                objectName: "PopupShowAgainCheckBox"
                visible: popupWindow.content.showAgain
                checked: false
                text: qsTr("Do not show again")
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Geometry.defaultMargin

                Repeater {
                    model: popupWindow.content.buttons

                    Button {
                        objectName: "PopupButton" + index
                        text: modelData
                        highlighted: index === 0
                        enabled: index !== 0 || popupWindow.confirmable
                        // At least the common width, wider for a longer text.
                        Layout.preferredWidth: Math.max(Geometry.popupWindow.buttonWidth,
                                                        implicitWidth)
                        onClicked: finish(index)
                    }
                }
            }
        }
    }
}
