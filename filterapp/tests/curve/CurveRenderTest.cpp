// The curve drawn in the widget is the curve the engine renders: a curve set through the
// controller, drawn as the curve item draws it, against the render of a grey ramp.

#include <QImage>
#include <QPainterPath>
#include <QtTest>

#include "curve/LACController.h"
#include "curve/LACModel.h"
#include "curve/SplinePath.h"
#include "filter/FilterTestSupport.h"

class CurveRenderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void renderedRampFollowsTheDrawnCurve() {
        filtertest::FilterRig rig(QStringLiteral("Palvex"));
        // 32 blocks of grey, 8 pixels wide each: 4, 12, ..., 252.
        QImage ramp(256, 24, QImage::Format_RGB32);
        for (int x = 0; x < 256; ++x) {
            const int grey = x / 8 * 8 + 4;
            for (int y = 0; y < 24; ++y) ramp.setPixelColor(x, y, QColor(grey, grey, grey));
        }
        filtertest::OutputRenders outputs(*rig.plugin->engine);
        QVERIFY(rig.load(filtertest::writeImage(ramp, rig.folder, "ramp.png")));
        rig.controller->prepareInitialState(std::string());

        const auto curves = rig.controller->getLACController();
        const int rgb = ui::common::UICommon::RGB;
        QVERIFY(curves->addCP(rgb, QPointF(0.3, 0.55)));
        curves->moveMidtoneHandle(rgb, ui::curve::LACController::LOW_POINT, 0.06);
        curves->moveMidtoneHandle(rgb, ui::curve::LACController::HIGH_POINT, 0.9);
        curves->moveMidtoneHandle(rgb, ui::curve::LACController::MIDTONE, -0.3);
        curves->applyPendingHistoryCommand();
        QVERIFY(outputs.waitForQueuedRenders());

        // The curve as the item draws it, one sample per grey level.
        const std::shared_ptr<ui::curve::LACModel> model = curves->getModel();
        const float gamma = model->getGamma(rgb);
        const QPainterPath drawn = ui::curve::constructSplinePath(
            gamma, ui::curve::fetchSplinePoints(model.get(), rgb), 255, 255, 0.0F);
        QCOMPARE(drawn.elementCount(), 256);
        int changed = 0;
        for (int block = 0; block < 32; ++block) {
            const int grey = block * 8 + 4;
            const double expected = 255.0 - drawn.elementAt(grey).y;
            const std::array<double, 3> rendered = outputs.colorAt((block + 0.5) / 32.0, 0.5);
            for (double component : rendered)
                QVERIFY2(std::abs(component - expected) <= 2,
                         qPrintable(QStringLiteral("grey %1: %2 rendered, %3 drawn")
                                        .arg(grey)
                                        .arg(component)
                                        .arg(expected)));
            if (std::abs(expected - grey) > 20) ++changed;
        }
        QVERIFY2(changed > 10, qPrintable(QString::number(changed)));
    }
};

QTEST_MAIN(CurveRenderTest)
#include "CurveRenderTest.moc"
