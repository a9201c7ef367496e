// The drawn curve against a computation of its own: the path of a neutral and of a shaped
// channel, the standard widget's sampling, and the item's painting into an image.

#include <QImage>
#include <QPainterPath>
#include <QtTest>
#include <cmath>

#include "PaintedItemImage.h"
#include "curve/CurveQuickItem.h"
#include "curve/LACModel.h"
#include "curve/SplinePath.h"

namespace {

using ui::curve::LACModel;

// y of the curve of a channel without middle points, from its definition: the low point's y left
// of it, the high point's y right of it, and between them the rescaled x through the gamma.
double shapedCurve(double x, double lowX, double lowY, double highX, double highY, double gamma) {
    if (x <= lowX) return lowY;
    if (x >= highX) return highY;
    const double u = (x - lowX) / (highX - lowX);
    return lowY + (highY - lowY) * std::pow(u, std::pow(2.0, -2.0 * gamma));
}

// The rows of column `x` whose pixels carry paint.
std::vector<int> paintedRows(const QImage& image, int x) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(x, y)) > 0) rows.push_back(y);
    return rows;
}

}  // namespace

class CurveDrawingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void neutralCurveIsTheDiagonal() {
        const QPainterPath path =
            ui::curve::constructSplinePath(0.0F, {{0.0F, 0.0F}, {1.0F, 1.0F}}, 216, 217, 6.0F);
        QCOMPARE(path.elementCount(), 217);
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            QVERIFY(std::abs(element.x - (6.0 + i)) < 1e-4);
            QVERIFY(std::abs(element.y - ((1.0 - i / 216.0) * 217.0 + 6.0)) < 1e-3);
        }
    }

    void shapedCurveFollowsItsDefinition() {
        const double w = 216;
        const double h = 217;
        const QPainterPath path =
            ui::curve::constructSplinePath(0.5F, {{0.1F, 0.05F}, {0.9F, 0.95F}}, w, h, 6.0F);
        QCOMPARE(path.elementCount(), 217);
        for (int i = 0; i < path.elementCount(); ++i) {
            const double expected = (1.0 - shapedCurve(i / w, 0.1, 0.05, 0.9, 0.95, 0.5)) * h + 6.0;
            QVERIFY2(std::abs(path.elementAt(i).y - expected) < 0.01,
                     qPrintable(QStringLiteral("column %1: %2 instead of %3")
                                    .arg(i)
                                    .arg(path.elementAt(i).y)
                                    .arg(expected)));
        }
    }

    void noPointsOrNoAreaGiveNoPath() {
        QVERIFY(ui::curve::constructSplinePath(0.0F, {}, 216, 217, 6.0F).isEmpty());
        QVERIFY(ui::curve::constructSplinePath(0.0F, {{0.0F, 0.0F}, {1.0F, 1.0F}}, 0, 217, 6.0F)
                    .isEmpty());
        QVERIFY(ui::curve::constructSplinePath(0.0F, {{0.0F, 0.0F}, {1.0F, 1.0F}}, -3, 217, 6.0F)
                    .isEmpty());
        ui::curve::SplinePoints samples{{0.5F, 0.0F}};
        QVERIFY_EXCEPTION_THROWN(ui::curve::evaluateSpline(0.0F, {{0.0F, 0.0F}}, samples),
                                 std::runtime_error);
        QVERIFY(ui::curve::fetchSplinePoints(nullptr, 3).empty());
    }

    // The standard widget's item: 229 × 230 with handles of 13 draws through the handles'
    // centres, from x = 6 on, one sample per column of its 216-pixel area.
    void itemPaintsTheChannelThroughTheHandleCentres() {
        LACModel model;
        model.setLowPoint(0, 0.1F, 0.05F);
        model.setHighPoint(0, 0.9F, 0.95F);
        model.updateGamma(0, 0.5F);
        ui::curve::CurveQuickItem item;
        item.setSize(QSizeF(229, 230));
        item.setModel(&model);
        item.setChannel(ui::common::UICommon::R);
        item.setThickness(1);
        item.setCurveColor(Qt::red);
        QCOMPARE(item.adjustedWidth(), 216.0);
        QCOMPARE(item.adjustedHeight(), 217.0);

        const QImage image = kavtest::paintedImage(item);
        QVERIFY(paintedRows(image, 3).empty());
        for (int x = 10; x < 220; x += 7) {
            const double expected =
                (1.0 - shapedCurve((x - 6) / 216.0, 0.1, 0.05, 0.9, 0.95, 0.5)) * 217.0 + 6.0;
            const std::vector<int> rows = paintedRows(image, x);
            QVERIFY2(!rows.empty(), qPrintable(QString::number(x)));
            // The steep part of the curve covers several rows of a column.
            QVERIFY2(rows.front() - 1 <= expected && expected <= rows.back() + 1,
                     qPrintable(QStringLiteral("column %1: rows %2 to %3, curve at %4")
                                    .arg(x)
                                    .arg(rows.front())
                                    .arg(rows.back())
                                    .arg(expected)));
            QCOMPARE(qRed(image.pixel(x, rows.front())) > 0, true);
            QCOMPARE(qGreen(image.pixel(x, rows.front())), 0);
        }
        // The flat start at the low point's y, drawn from x = 6.
        QVERIFY(!paintedRows(image, 6).empty());
        const int flatRow = qRound((1.0 - 0.05) * 217 + 6);
        const std::vector<int> start = paintedRows(image, 12);
        QVERIFY(std::find(start.begin(), start.end(), flatRow) != start.end());

        // Another channel of the model is drawn on its own.
        item.setChannel(ui::common::UICommon::G);
        const QImage green = kavtest::paintedImage(item);
        const std::vector<int> rows = paintedRows(green, 6 + 108);
        QVERIFY(!rows.empty());
        QVERIFY(std::abs(rows.front() - (0.5 * 217 + 6)) <= 1.5);
    }

    void withoutModelOrAreaNothingIsPainted() {
        ui::curve::CurveQuickItem item;
        item.setSize(QSizeF(229, 230));
        QImage blank(229, 230, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QCOMPARE(kavtest::paintedImage(item), blank);
        QVERIFY(item.handleItems().empty());

        LACModel model;
        item.setModel(&model);
        for (const QSizeF& size : {QSizeF(13, 230), QSizeF(229, 13), QSizeF(5, 5)}) {
            item.setSize(size);
            QImage empty(static_cast<int>(size.width()), static_cast<int>(size.height()),
                         QImage::Format_ARGB32_Premultiplied);
            empty.fill(Qt::transparent);
            QCOMPARE(kavtest::paintedImage(item), empty);
        }
    }
};

QTEST_MAIN(CurveDrawingTest)
#include "CurveDrawingTest.moc"
