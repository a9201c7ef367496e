// Colours of control points over the real facade, engine and history: the colours reported with
// each render, a chosen colour turned into slider values, the dropper, and a point that changes
// the render of the sample photograph inside its circle only.

#include <QSignalSpy>
#include <QtTest>
#include <cmath>

#include "ControlPointTestSupport.h"
#include "qelcorrectionengine/Catalogue.h"
#include "qelframework/ColorSpace.h"
#include "qelframework/PixelData.h"

namespace {

using namespace cptest;

// A rig showing the rendered sample photograph, with every output render kept.
struct Photo {
    PointsRig rig;
    filtertest::OutputRenders outputs;

    explicit Photo(const QString& filter) : rig(filter), outputs(*rig.filter.plugin->engine) {}

    bool load() {
        if (!rig.filter.load(filtertest::samplePath("coffee.jpg"))) return false;
        return renderNow();
    }
    // Sends the current tree and waits until its render is the last one.
    bool renderNow() {
        rig.filter.controller->updateEngineParameters(std::make_shared<Qel::Progress>());
        return settle();
    }
    // Lets the update timers ask for their renders, then waits until every render asked for has
    // arrived.
    bool settle() {
        rig.settledRenders();
        return outputs.waitForQueuedRenders() && outputs.count() > 0;
    }
};

// The mean of (r + g + b) / 3 over the pixels within `radius` output pixels of a normalised point.
double meanLevel(const Qel::PixelData& pixels, const QPointF& at, double radius) {
    const double cx = at.x() * pixels.Width();
    const double cy = at.y() * pixels.Height();
    const std::size_t sampleBytes = pixels.BytesPerSample();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto* row = static_cast<const unsigned char*>(pixels.Buffer(0)) +
                          static_cast<std::size_t>(y) * pixels.RowBytes();
        for (int x = 0; x < pixels.Width(); ++x) {
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > radius) continue;
            for (int channel = 0; channel < 3; ++channel) {
                const std::size_t offset = (std::size_t(x) * 3 + channel) * sampleBytes;
                sum += sampleBytes == 2 ? *reinterpret_cast<const uint16_t*>(row + offset) / 257.0
                                        : row[offset];
            }
            ++count;
        }
    }
    return count == 0 ? 0 : sum / (3.0 * count);
}

Qel::Color qelColor(const QColor& color) {
    return Qel::Color(Qel::ColorSpace::sRGBColorSpace(), float(color.redF()), float(color.greenF()),
                      float(color.blueF()));
}

}  // namespace

class ControlPointsColorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { cptest::registerControlPointTypes(); }

    void reportedColoursShowWithoutARender() {
        PointsRig rig;
        const ControlPointID id = rig.add(QPointF(300, 200));
        const std::size_t renders = rig.settledRenders();
        QSignalSpy rows(&rig.points().model(), &QAbstractItemModel::dataChanged);
        const Qel::Color red(Qel::ColorSpace::sRGBColorSpace(), 1.0F, 0.0F, 0.0F);
        rig.points().updateColors({{id, red}});
        QCOMPARE(rig.row(id).color, QColor(Qt::red));
        QCOMPARE(rows.count(), 1);
        rig.points().updateColors({{id, red}});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rig.settledRenders(), renders);
    }

    // A render asked for before its point was taken away still reports the point's colour: the
    // report is dropped, with a debug line and no warning.
    void aColourOfAPointThatIsGoneIsDroppedQuietly() {
        PointsRig rig;
        const ControlPointID kept = rig.add(QPointF(300, 200));
        const ControlPointID gone = rig.add(QPointF(100, 100));
        rig.filter.history->undo();
        QCOMPARE(cptest::ids(rig.rows()), Ids{kept});
        const Qel::Color red(Qel::ColorSpace::sRGBColorSpace(), 1.0F, 0.0F, 0.0F);
        filtertest::QtMessages warnings(QtWarningMsg);
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("Dropped the colour of control point %1, "
                                                       "which is gone")
                                            .arg(gone)));
        rig.points().updateColors({{gone, red}, {kept, red}});
        QCOMPARE(warnings.count(QString()), 0);
        QCOMPARE(rig.row(kept).color, QColor(Qt::red));
    }

    void aChosenColourMovesTheSliders_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("converted");
        QTest::newRow("Palvex") << "Palvex" << true;
        QTest::newRow("Quillon keeps its sliders") << "Quillon" << false;
    }

    void aChosenColourMovesTheSliders() {
        QFETCH(QString, filter);
        QFETCH(bool, converted);
        Photo photo(filter);
        QVERIFY(photo.load());
        PointsRig& rig = photo.rig;
        // Two red parts of the photograph, (179, 44, 15) and (193, 60, 17).
        rig.add(QPointF(150, 100));
        rig.add(QPointF(450, 300));
        rig.points().selectControlPoint(1, true, false);
        rig.points().setControlPointParameter(1, "LuminanceSelectivity", 70);
        const ControlPoint before = rig.row(2);
        const QColor target(150, 70, 40);
        const int entries = rig.historyTexts().size();
        rig.points().updateSelectedCPsColor(target, false);
        QCOMPARE(rig.historyTexts().size(), entries);
        QCOMPARE(rig.row(1).color, target);
        QCOMPARE(rig.row(2).color, target);
        QCOMPARE(slider(rig.row(1), "LuminanceSelectivity"), 70.0);
        for (const ControlPointID id : {1, 2}) {
            unsigned int pixels = 0;
            const QPointF centre = rig.row(id).center;
            const Qel::Color input = rig.filter.plugin->getImageContainer()->getInputColorAtPoint(
                float(centre.x()), float(centre.y()), 0.0F, pixels);
            const Qel::Dictionary values =
                Qel::ConvertPalvexColorPickerParameter(input, qelColor(target));
            for (const ControlPoint::Slider& s : rig.row(id).sliders) {
                const Qel::Value value = values.GetValueForKey(s.info->name.toStdString());
                if (converted && value.IsValid() && !s.info->locationInDic) {
                    QCOMPARE(s.value, value.AsDouble());
                } else {
                    QCOMPARE(s.value, id == 1 && s.info->name == "LuminanceSelectivity"
                                          ? 70.0
                                          : s.info->defaultValue);
                }
            }
        }
        QCOMPARE(rig.row(2).sliders == before.sliders, !converted);

        // The same colour again changes nothing.
        QTest::ignoreMessage(QtDebugMsg, "Unable to set color for CP: 2");
        QTest::ignoreMessage(QtDebugMsg, "Unable to set color for CP: 1");
        rig.points().updateSelectedCPsColor(target, false);

        // With a history entry; undo brings the sliders back.
        const ControlPoint::Sliders first = rig.row(2).sliders;
        rig.points().updateSelectedCPsColor(QColor(140, 80, 50));
        QCOMPARE(rig.historyTexts().size(), entries + 1);
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Control point color 2,1"));
        const ControlPoint::Sliders chosen = rig.row(2).sliders;
        QCOMPARE(chosen == first, !converted);
        rig.filter.history->undo();
        QVERIFY(rig.row(2).sliders == first);
        rig.filter.history->redo();
        QVERIFY(rig.row(2).sliders == chosen);

        // The next render reports the colour it shows at the point, the chosen one where the
        // sliders took it (Quillon renders in grey).
        QVERIFY(photo.settle());
        const QColor shown = rig.row(2).color;
        const QPointF at = rig.row(2).center;
        QVERIFY2(std::abs((shown.red() + shown.green() + shown.blue()) / 3.0 -
                          meanLevel(photo.outputs.last(), at, 1.5)) < 4,
                 qPrintable(shown.name()));
        if (converted) {
            QVERIFY2(std::abs(shown.red() - 140) <= 8 && std::abs(shown.green() - 80) <= 8 &&
                         std::abs(shown.blue() - 50) <= 8,
                     qPrintable(shown.name()));
        }
        // A colour within the sliders' reach needs no word.
        QVERIFY(!rig.row(2).unreachedColor().isValid());

        rig.points().deselectAllControlPoints();
        rig.points().updateSelectedCPsColor(QColor(Qt::green));
        QCOMPARE(rig.historyTexts().size(), entries + 1);
    }

    // A saturated blue chosen over the photograph's near-black corner, (23, 16, 10): the
    // sliders stop at their limits and the render shows another colour, which the point names
    // beside the chosen one as long as its sliders hold what the choice set.
    void aColourBeyondTheSlidersIsNamedBesideTheOneShown() {
        Photo photo(QStringLiteral("Palvex"));
        QVERIFY(photo.load());
        PointsRig& rig = photo.rig;
        const ControlPointID id = rig.add(QPointF(10, 5));
        QVERIFY(photo.settle());
        const QColor chosen(0x0a, 0x55, 0xf1);
        rig.points().updateSelectedCPsColor(chosen);
        const auto role = [&] {
            const auto& model = rig.points().model();
            return model.data(model.index(0), model.roleNames().key("cp_unreached_color"));
        };
        // Until the render reports what it shows, nothing is named.
        QVERIFY(!rig.row(id).unreachedColor().isValid());
        QVERIFY(rig.row(id).unreached.has_value());

        QVERIFY(photo.settle());
        const QColor shown = rig.row(id).color;
        QVERIFY2(shown.isValid() && std::abs(shown.blue() - chosen.blue()) > 40,
                 qPrintable(shown.name()));
        QCOMPARE(rig.row(id).unreachedColor(), chosen);
        QCOMPARE(role().value<QColor>(), chosen);

        // Undo takes the sliders back: no chosen colour to name; redo brings it back.
        rig.filter.history->undo();
        QVERIFY(!rig.row(id).unreachedColor().isValid());
        rig.filter.history->redo();
        QVERIFY(photo.settle());
        QCOMPARE(rig.row(id).unreachedColor(), chosen);

        // A slider moved after the choice: the colour shown is the user's own doing.
        rig.points().setControlPointParameter(id, QStringLiteral("PalvexContrast"), 20);
        QVERIFY(!rig.row(id).unreachedColor().isValid());
        QVERIFY(!role().value<QColor>().isValid());
    }

    void theDropperColoursTheSelection() {
        Photo photo(QStringLiteral("Palvex"));
        QVERIFY(photo.load());
        PointsRig& rig = photo.rig;
        rig.add(QPointF(150, 100));
        rig.add(QPointF(450, 300));
        rig.points().selectControlPoint(1, true, false);
        const int entries = rig.historyTexts().size();
        rig.points().applyColorByDropper(QPointF(10.9, 5.2));
        const auto requests = rig.filter.plugin->engine->colorRequests();
        QCOMPARE(requests.back().point.x, 10);
        QCOMPARE(requests.back().point.y, 5);
        QTRY_COMPARE_WITH_TIMEOUT(rig.historyTexts().size(), entries + 1, 30000);
        QCOMPARE(rig.historyTexts().last(), QStringLiteral("Control point color 2,1"));
        // The photograph's pixel (10, 5), (23, 16, 10), is much darker than the red under both
        // points.
        for (const ControlPointID id : {1, 2})
            QVERIFY(slider(rig.row(id), "PalvexBrightness") < -20);
    }

    void aDropperWithoutAColourDoesNothing() {
        PointsRig rig;
        rig.add(QPointF(150, 100));
        const int entries = rig.historyTexts().size();
        rig.points().applyColorByDropper(QPointF(10, 5));
        QTest::qWait(300);
        QCOMPARE(rig.filter.plugin->engine->colorsDelivered(), std::size_t(0));
        QCOMPARE(rig.historyTexts().size(), entries);
        QVERIFY(!rig.row(1).color.isValid());
    }

    void aColourArrivingAfterTheControllerIsGoneIsDropped() {
        Photo photo(QStringLiteral("Palvex"));
        QVERIFY(photo.load());
        filtertest::FilterRig& parts = photo.rig.filter;
        const std::size_t delivered = parts.plugin->engine->colorsDelivered();
        auto points = std::make_unique<ControlPointsController>(
            parts.plugin->getProcessingEngine(), parts.plugin->getImageContainer(), parts.zoom,
            parts.navigator, std::vector<KavParameterInfo>(), parts.history);
        points->addControlPoint(QPointF(100, 100), false);
        points->applyColorByDropper(QPointF(10, 5));
        points.reset();
        QTRY_COMPARE_WITH_TIMEOUT(parts.plugin->engine->colorsDelivered(), delivered + 1, 30000);
    }

    void aPointBrightensThePhotographInsideItsCircle() {
        Photo photo(QStringLiteral("Palvex"));
        QVERIFY(photo.load());
        PointsRig& rig = photo.rig;
        const Qel::PixelData& plain = photo.outputs.last();
        // On the coffee in the cup, next to the centre of the photograph, whose white rim
        // cannot get brighter.
        const ControlPointID id = rig.add(QPointF(290, 145));
        rig.points().setControlPointParameter(id, QStringLiteral("PalvexBrightness"), 50);
        QVERIFY(photo.settle());
        const Qel::PixelData& edited = photo.outputs.last();
        QCOMPARE(edited.Width(), plain.Width());
        // The circle's radius is a tenth of the diagonal: 72 pixels of the 600 × 400 render.
        const QPointF centre = rig.row(id).center;
        const double inside = meanLevel(edited, centre, 15) - meanLevel(plain, centre, 15);
        QVERIFY2(inside > 10, qPrintable(QString::number(inside)));
        for (const QPointF far : {QPointF(0.08, 0.9), QPointF(0.92, 0.12), QPointF(0.1, 0.1)}) {
            const double outside = meanLevel(edited, far, 20) - meanLevel(plain, far, 20);
            QVERIFY2(std::abs(outside) < 0.5, qPrintable(QString::number(outside)));
        }

        // The render reported the colour at the centre; showing it asks for no render.
        QVERIFY(rig.row(id).color.isValid());
        const QColor shown = rig.row(id).color;
        QVERIFY2(std::abs((shown.red() + shown.green() + shown.blue()) / 3.0 -
                          meanLevel(edited, centre, 1.5)) < 4,
                 qPrintable(shown.name()));
        const std::size_t renders = rig.renders();
        rig.points().updateColors({{id, Qel::Color()}});
        QCOMPARE(rig.row(id).color, QColor(Qt::black));
        QTest::qWait(300);
        QCOMPARE(rig.renders(), renders);
    }
};

QTEST_MAIN(ControlPointsColorTest)
#include "ControlPointsColorTest.moc"
