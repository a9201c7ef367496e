import QtQuick 2.15
import CurveQuickItem 1.0
import HistogramQuickItem 1.0
import LACHandleType 1.0
import ui.common 1.0

// The curves, the histograms and the filter's side tools, each used by the name the controller
// publishes; run() edits through them and reports what it read.
Item {
    property var report: ({})

    CurveQuickItem {
        id: curve
        width: 229
        height: 230
        lacController: LACController
        curveModel: LACModel
        channel: UICommon.G
        handle: Component {
            Item {
                property int customID: -1
                property int handleSize: 0
                property int channel: 0
            }
        }
    }
    HistogramQuickItem {
        id: dynamicHistogram
        histogramModel: DynamicHistogramModel
        channel: UICommon.L
        compositionMode: HistogramQuickItem.SRC_PLUS_DEST
    }
    HistogramQuickItem {
        histogramModel: LACHistogramModel
    }

    function run() {
        var r = {}
        LACController.moveMidtoneHandle(UICommon.G, LACHandleType.MIDTONE, 0.25)
        LACController.applyPendingHistoryCommand()
        r.gamma = LACModel.getGamma(UICommon.G)
        LACController.reset(UICommon.B)
        r.ends = LACModel.getXLowPoint(UICommon.RGB) + ":" + LACModel.getXHighPoint(UICommon.RGB)
        r.handleTypes = [LACHandleType.LOW_POINT, LACHandleType.MIDTONE,
                         LACHandleType.HIGH_POINT].join(",")
        r.channels = [UICommon.R, UICommon.G, UICommon.B, UICommon.RGB, UICommon.L,
                      UICommon.TOTAL].join(",")
        r.histogram = dynamicHistogram.channel + ":" + dynamicHistogram.compositionMode
        r.curve = curve.channel + ":" + curve.children.length
        if (typeof WhiteBalanceController !== "undefined") {
            WhiteBalanceController.temperature = 3000
            WhiteBalanceController.colorPickerRadius = 8
            WhiteBalanceController.storeHistoryCommand()
            WhiteBalanceController.enabled = true
            r.tools = "whiteBalance:" + WhiteBalanceController.temperature + ":"
                    + WhiteBalanceController.colorPickerRadius + ":"
                    + WhiteBalanceController.enabled
        }
        if (typeof VignetteController !== "undefined") {
            VignetteController.enablePlacingVignetteCenterMode()
            r.tools = "vignette:" + VignetteController.isPlacingVignetteCenterEnabled
        }
        LACController.reset()
        r.afterReset = LACModel.getGamma(UICommon.G)
        report = r
    }
}
