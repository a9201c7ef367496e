import QtQuick 2.15
import QtQuick.Controls 2.15

// A tab whose text ends in "…" when the tab is too narrow for it; the whole text then shows in a
// tooltip while the pointer rests on the tab.
TabButton {
    id: tab

    ToolTip.text: text
    ToolTip.visible: hovered && contentItem.implicitWidth > availableWidth + 0.5
    ToolTip.delay: 500
}
