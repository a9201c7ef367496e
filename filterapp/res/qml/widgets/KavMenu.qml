import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu of KavMenuItem entries as wide as its widest entry needs (its text, its key and, for a
// submenu, its arrow), so that no language cuts an entry off or runs it into its key.
Menu {
    id: menu

    delegate: KavMenuItem {}

    width: {
        var widest = 0
        for (var i = 0; i < count; ++i) {
            var item = itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth)
        }
        return Math.max(implicitBackgroundWidth + leftInset + rightInset,
                        widest + leftPadding + rightPadding)
    }
}
