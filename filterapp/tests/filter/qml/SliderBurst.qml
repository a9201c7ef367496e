import QtQuick 2.15

// A slider dragged quickly: twenty values within one burst.
Item {
    function drag() {
        for (var i = 0; i < 20; ++i)
            FilterParametersControl.setValue(0, 10 + i, "Border");
    }
}
