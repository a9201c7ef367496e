import QtQuick 2.15
import QtQuick.Controls 2.15

// A line of plain text that ends in "…" when its width is too small for it, and then shows the
// whole text in a tooltip while the pointer rests on it. Labels whose room is fixed by the layout
// use it, so that a longer language never overlaps its neighbours nor loses its words.
Text {
    id: label

    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1

    HoverHandler {
        id: hover
    }

    ToolTip.text: text
    ToolTip.visible: hover.hovered && truncated
    ToolTip.delay: 500
}
