// The zoom controller over the real zoom logic: the thirteen levels with their engine level and
// scale correction in a preview section found in a QML scene, the progress and signals of a zoom,
// the way back from FIT, the settings rows, levels outside the enumeration, and the level that
// follows a change of the preview mode.

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "LogCapture.h"
#include "ZoomFixture.h"
#include "image/ImagePreviewZoneController.h"
#include "image/ZoomUIController.h"
#include "logic/ZoomController.h"
#include "qelframework/Progress.h"

using ui::image::ZoomUIController;
using Level = ZoomUIController::ZoomLevel;
using Mode = ui::image::ImagePreviewZoneController::Mode;

namespace {

// The section sits two levels below the root, so finding it takes a search through the whole tree.
// Its explicit size needs no window or layout pass. FIT leaves a margin: the target is 98% of each
// side, 980 × 686.
const QByteArray kScene = R"(
import QtQuick 2.15
Item {
    width: 1000; height: 700
    Item {
        Item { objectName: "InnerPreviewSection"; width: 1000; height: 700 }
    }
})";

// The zoom controller published to a QML engine; once `loadScene` ran, the scene holds a
// 1000 × 700 preview section.
struct Fixture : ZoomFixture {
    // Being a member of the derived struct, the engine is destroyed before the zoom controller in
    // the base, so the scene never outlives the object published to it.
    QQmlApplicationEngine engine;

    // The controller is published before a scene is loaded, so it is already known to the engine
    // when the root object appears.
    Fixture() { zoom.registerProperties(engine, QStringLiteral("ZoomController")); }

    // Returns the section of the first root object, still owned by the engine. A second load on
    // the same engine adds another root and would not change which one is searched, so call this
    // once per fixture.
    QQuickItem* loadScene() {
        engine.loadData(kScene);
        QQuickItem* section = engine.rootObjects().value(0)->findChild<QQuickItem*>(
            QStringLiteral("InnerPreviewSection"));
        return section;
    }
};

}  // namespace

// Each slot builds its own Fixture, so no level, section or setting carries over between tests. A
// slot with a twin ending in _data runs once for each row of that table, again with a fresh
// fixture.
class ZoomUIControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the other slots. The signal spies keep arguments as QVariant and the tables
    // fetch these enumerations by type, and both go through the meta-type system.
    void initTestCase() {
        qRegisterMetaType<Level>();
        qRegisterMetaType<Mode>();
    }

    // The engine level counts halvings, and the correction is the scale still to apply to the
    // halved image. For the size-dependent rows it is S / O × 2^level, where S and O are width
    // plus height of the scaled and the original image: 1633 / 10000 × 4 = 0.6532.
    void levelsGiveEngineLevelAndCorrection_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("section");
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("engineLevel");
        QTest::addColumn<double>("correction");
        QTest::addColumn<QSize>("zoomed");

        // The image (3:2) is wider in proportion than the section (10:7), so FIT is limited by the
        // width and FILL by the height. With the large image, the size-dependent levels stay at
        // engine level 2 even for small targets: 514 × 343 would still be covered by the 750 × 500
        // of level 3, so the target alone does not choose the level.
        const QSize large(6000, 4000);
        const QSize section(1000, 700);
        QTest::newRow("1:1") << large << section << Level::ORIGINAL << 0 << 1.0 << large;
        QTest::newRow("1:2") << large << section << Level::HALF << 1 << 1.0 << QSize(3000, 2000);
        QTest::newRow("1:4") << large << section << Level::ONE_QUARTER << 2 << 1.0
                             << QSize(1500, 1000);
        QTest::newRow("1:8") << large << section << Level::ONE_EIGHTH << 3 << 1.0
                             << QSize(750, 500);
        // One halving gives 3000 × 2000, and 0.66 of that is 1980 × 1320. The ratio is thus
        // exactly 0.33, not a third, which would give 2000 × 1333.
        QTest::newRow("1:3 is 0.66")
            << large << section << Level::ONE_THIRD << 1 << 0.66 << QSize(1980, 1320);
        // Enlarging has no engine level of its own: the image stays at full resolution, level 0,
        // and the correction carries the whole factor.
        QTest::newRow("2:1") << large << section << Level::TWO << 0 << 2.0 << QSize(12000, 8000);
        QTest::newRow("3:1") << large << section << Level::THREE << 0 << 3.0 << QSize(18000, 12000);
        // Target 980 × 686, scaled 980 × 653, S = 1633, O = 10000; the screen needs level 2.
        QTest::newRow("fit, reduced")
            << large << section << Level::FIT << 2 << 0.6532 << QSize(980, 653);
        // Scaled 857 × 686, S = 1543 >= O = 900: shown enlarged at full resolution.
        QTest::newRow("fit, enlarged")
            << QSize(500, 400) << section << Level::FIT << 0 << 1543.0 / 900.0 << QSize(857, 686);
        // Covering 1000 × 700 takes 1050 × 700.
        QTest::newRow("fill") << large << section << Level::FILL << 2 << 0.7 << QSize(1050, 700);
        // Target 980 × 343: 514 × 343.
        QTest::newRow("fit, half height")
            << large << section << Level::FIT_V_HALF << 2 << 0.3428 << QSize(514, 343);
        // Target 490 × 686: 490 × 326.
        QTest::newRow("fit, half width")
            << large << section << Level::FIT_H_HALF << 2 << 0.3264 << QSize(490, 326);
        // Covering 1000 × 350 takes 1000 × 666.
        QTest::newRow("fill, half height")
            << large << section << Level::FILL_V_HALF << 2 << 0.6664 << QSize(1000, 666);
        // Covering 500 × 700 takes 1050 × 700.
        QTest::newRow("fill, half width")
            << large << section << Level::FILL_H_HALF << 2 << 0.7 << QSize(1050, 700);
        // Halving once would leave the shorter side at 50 < 72 pixels. Scaled 3 × 686.
        QTest::newRow("narrow image")
            << QSize(100, 20000) << section << Level::FIT << 0 << 689.0 / 20100.0 << QSize(3, 686);
        // Nothing to fit, or nothing to fit into: shown as it is.
        QTest::newRow("empty image")
            << QSize(0, 0) << section << Level::FIT << 0 << 1.0 << QSize(0, 0);
        // A section of size zero must not scale the image to nothing, so the correction falls back
        // to 1.0.
        QTest::newRow("section not laid out")
            << large << QSize(0, 0) << Level::FILL << 0 << 1.0 << large;
    }

    // The order matters: the section gets its size and the controller its image size before the
    // zoom, because the size-dependent levels are worked out from both at that moment.
    void levelsGiveEngineLevelAndCorrection() {
        QFETCH(QSize, image);
        QFETCH(QSize, section);
        QFETCH(Level, level);
        QFETCH(int, engineLevel);
        QFETCH(double, correction);
        QFETCH(QSize, zoomed);

        Fixture fixture;
        QQuickItem* item = fixture.loadScene();
        QVERIFY(item != nullptr);
        // Replaces the 1000 × 700 of the scene, which makes a difference for the row whose section
        // is not laid out.
        item->setSize(section);
        fixture.zoom.setOriginalImageSize(image);
        fixture.zoom.zoom(level, false);

        QCOMPARE(int(fixture.zoomLogic->getCurrentZoomLevel()), engineLevel);
        // The tolerance absorbs rounding; the corrections in the table are written with at most
        // four decimals or as fractions.
        QVERIFY2(qAbs(fixture.zoom.scaleCorrection() - correction) < 1e-4,
                 qPrintable(QString::number(fixture.zoom.scaleCorrection())));
        // The factor relates the shown image to the original. For FIT it is 0.6532 / 4 = 0.1633,
        // and 6000 × 0.1633 gives the 980 pixels of width.
        const double expectedFactor = correction / double(1 << engineLevel);
        QVERIFY(qAbs(fixture.zoom.zoomFactor() - expectedFactor) < 1e-4);
        QCOMPARE(fixture.zoom.zoomedImageSize(), zoomed);
        // The centre is halved in whole pixels, so 980 × 653 has its centre at (490, 326).
        QCOMPARE(fixture.zoom.imageCenter(), QPoint(zoomed.width() / 2, zoomed.height() / 2));
        QCOMPARE(fixture.zoom.zoomLevel(), level);
    }

    // No scene is loaded here, so the controller has no section to measure. A zoom to FIT must
    // still end with a usable size instead of an empty or negative one.
    void withoutPreviewSectionTheSizeDependentLevelsKeepTheImageSize() {
        Fixture fixture;
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        fixture.zoom.zoom(Level::FIT, false);
        // The degenerate target (-1, -1) enlarges nothing and reduces nothing.
        QCOMPARE(int(fixture.zoomLogic->getCurrentZoomLevel()), 0);
        QCOMPARE(fixture.zoom.zoomedImageSize(), QSize(6000, 4000));
    }

    // recalculate() repeats the current level for a changed section. Without a section it does
    // nothing and emits nothing; with one it reports through zoomLevelUpdated. No level is set
    // before the first call, yet the result is the FIT size of the table, so a new controller
    // starts with that fit.
    void recalculateWorksOnceTheSceneHasItsSection() {
        Fixture fixture;
        QSignalSpy updates(&fixture.zoom, &ZoomUIController::zoomLevelUpdated);
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        fixture.zoom.recalculate();
        QCOMPARE(updates.count(), 0);

        QQuickItem* section = fixture.loadScene();
        fixture.zoom.recalculate();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(fixture.zoom.zoomedImageSize(), QSize(980, 653));

        // The target becomes 490 × 343, and the 3:2 image is again limited by the width: 490 ×
        // 326.
        section->setSize(QSizeF(500, 350));
        fixture.zoom.recalculate();
        QCOMPARE(updates.count(), 2);
        QCOMPARE(fixture.zoom.zoomedImageSize(), QSize(490, 326));

        // A fixed level does not depend on the section.
        fixture.zoom.zoom(Level::HALF, false);
        // The third update came from the zoom to HALF itself. Resizing the section and
        // recalculating must add none.
        section->setSize(QSizeF(800, 600));
        fixture.zoom.recalculate();
        QCOMPARE(updates.count(), 3);
    }

    // The engine keeps the first scene alive beside the second, so the old section still exists as
    // an object. The controller has to drop it because a new scene came without one, not because
    // it was deleted.
    void aSceneWithoutTheSectionForgetsTheEarlierOne() {
        Fixture fixture;
        fixture.loadScene();
        fixture.engine.loadData("import QtQuick 2.15\nItem {}");
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        QSignalSpy updates(&fixture.zoom, &ZoomUIController::zoomLevelUpdated);
        fixture.zoom.recalculate();
        QCOMPARE(updates.count(), 0);
    }

    // HALF and ONE_THIRD share engine level 1 and differ in the correction, 1.0 against 0.66. No
    // render starts between them, so nobody else would report progress, and the controller has to
    // send the final 1.0 itself.
    void onlyTheCorrectionChangingReportsCompleteProgressOnce() {
        Fixture fixture;
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        fixture.zoom.zoom(Level::HALF, false);
        // The counter is connected after the zoom to HALF, so that zoom's change of engine level
        // is not counted.
        int renders = 0;
        fixture.zoomLogic->zoomChanged.connect(
            [&](kav::plugin::logic::ZoomLevel, const std::shared_ptr<Qel::Progress>&) {
                ++renders;
            });
        QSignalSpy progress(&fixture.zoom, &ZoomUIController::progressChanged);

        fixture.zoom.zoom(Level::ONE_THIRD, true);
        QCOMPARE(renders, 0);
        QCOMPARE(int(fixture.zoomLogic->getCurrentZoomLevel()), 1);
        QVERIFY(qAbs(fixture.zoom.zoomFactor() - 0.33F) < 1e-6);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toFloat(), 1.0F);

        // Neither level nor correction changes: nothing to report.
        fixture.zoom.zoom(Level::ONE_THIRD, true);
        QCOMPARE(progress.count(), 1);
    }

    // The test plays the engine: it keeps the Progress that comes with zoomChanged and advances it
    // by hand. The controller must pass the running total on through progressChanged.
    void aRenderReportsItsProgressUntilComplete() {
        Fixture fixture;
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        fixture.zoom.zoom(Level::ORIGINAL, false);
        std::shared_ptr<Qel::Progress> render;
        fixture.zoomLogic->zoomChanged.connect(
            [&](kav::plugin::logic::ZoomLevel, const std::shared_ptr<Qel::Progress>& progress) {
                render = progress;
            });
        QSignalSpy progress(&fixture.zoom, &ZoomUIController::progressChanged);

        fixture.zoom.zoom(Level::ONE_QUARTER, true);
        QVERIFY(render);
        // The amounts add up, so the two calls are reported as 0.5 and 1.0, not as 0.5 twice.
        render->AddCurrentProgress(0.5);
        render->AddCurrentProgress(0.5);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(0).at(0).toFloat(), 0.5F);
        QCOMPARE(progress.at(1).at(0).toFloat(), 1.0F);
        // Reports after completion, and from a render asked without notification, stay quiet.
        render->AddCurrentProgress(0.1);
        // Going from level 2 to 3 starts another render, and the handler replaces the kept
        // Progress with the new one. The next line therefore advances the render that was asked
        // for without notification.
        fixture.zoom.zoom(Level::ONE_EIGHTH, false);
        render->AddCurrentProgress(0.5);
        QCOMPARE(progress.count(), 2);
    }

    // A render can hold its Progress longer than the window exists. Reporting on it must not reach
    // into the destroyed controller, and the value itself must still advance.
    void aRenderMayReportAfterTheControllerIsGone() {
        std::shared_ptr<Qel::Progress> render;
        {
            // The inner block ends the life of the controller and the zoom logic, while the
            // Progress, declared outside it, survives.
            Fixture fixture;
            fixture.zoomLogic->zoomChanged.connect(
                [&](kav::plugin::logic::ZoomLevel, const std::shared_ptr<Qel::Progress>& progress) {
                    render = progress;
                });
            fixture.zoom.zoom(Level::ONE_QUARTER, true);
        }
        QVERIFY(render);
        render->AddCurrentProgress(1.0);
        QCOMPARE(render->ProgressValue(), 1.0);
    }

    // The loop relies on the numbering of the enumeration: 0 to 6 are fixed ratios and 7 to 12
    // depend on the preview size. A level inserted among them shifts the boundary tested here.
    void onlyPreviewSizeDependentLevelsFireTheLogicUpdate() {
        Fixture fixture;
        fixture.loadScene();
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        int updates = 0;
        fixture.zoomLogic->zoomUpdate.connect([&] { ++updates; });
        QSignalSpy levels(&fixture.zoom, &ZoomUIController::zoomLevelUpdated);
        for (int level = 0; level <= 12; ++level) {
            const int before = updates;
            fixture.zoom.zoom(Level(level), false);
            QCOMPARE(updates - before, level >= 7 ? 1 : 0);
            // zoomLevelUpdated comes once for every zoom, fixed ratio or not, so after level 7 the
            // spy holds eight entries.
            QCOMPARE(levels.count(), level + 1);
            QCOMPARE(levels.last().at(0).value<Level>(), Level(level));
        }
    }

    // The controller remembers one earlier level. The switch goes to FIT from any other level used
    // here, and from FIT back to the remembered one.
    void switchBetweenFitAndCurrentReturnsToThePreviousLevel() {
        Fixture fixture;
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        fixture.zoom.zoom(Level::HALF, false);
        fixture.zoom.zoom(Level::FIT, false);
        // The same level twice leaves the previous one alone.
        fixture.zoom.zoom(Level::FIT, false);
        // Had the repeated FIT been remembered as the previous level, this switch would stay at
        // FIT instead of returning to HALF.
        fixture.zoom.switchBetweenFitAndCurrent();
        QCOMPARE(fixture.zoom.zoomLevel(), Level::HALF);
        fixture.zoom.switchBetweenFitAndCurrent();
        QCOMPARE(fixture.zoom.zoomLevel(), Level::FIT);
        fixture.zoom.switchBetweenFitAndCurrent();
        QCOMPARE(fixture.zoom.zoomLevel(), Level::HALF);

        // From a half level the way leads to the whole preview, not back.
        fixture.zoom.zoom(Level::FIT_H_HALF, false);
        // The switch to FIT makes FIT_H_HALF the remembered level, which is why the next switch
        // leads back to it and not to HALF.
        fixture.zoom.switchBetweenFitAndCurrent();
        QCOMPARE(fixture.zoom.zoomLevel(), Level::FIT);
        fixture.zoom.switchBetweenFitAndCurrent();
        QCOMPARE(fixture.zoom.zoomLevel(), Level::FIT_H_HALF);
    }

    // Unknown numbers must leave the level, the engine level and the signals as they were, with
    // one log message for each attempt.
    void levelsOutsideTheEnumerationAreIgnored() {
        Fixture fixture;
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        fixture.zoom.zoom(Level::ONE_QUARTER, false);
        QSignalSpy updates(&fixture.zoom, &ZoomUIController::zoomLevelUpdated);
        LogCapture log;
        // The valid levels run from 0 to 12, so 13 and -1 are the nearest values outside on either
        // side.
        for (int stored : {13, -1, 1000}) {
            // As a stored setting or QML hands it over: a plain number.
            QVERIFY(QMetaObject::invokeMethod(
                &fixture.zoom, "zoom",
                Q_ARG(ui::image::ZoomUIController::ZoomLevel, Level(stored))));
        }
        QCOMPARE(updates.count(), 0);
        QCOMPARE(fixture.zoom.zoomLevel(), Level::ONE_QUARTER);
        QCOMPARE(int(fixture.zoomLogic->getCurrentZoomLevel()), 2);
        QCOMPARE(log.count("Ignoring unknown zoom level"), 3);
    }

    // A row number is a position in the settings list, not the value of the enumeration: fit and
    // fill come first, then the ratios from the smallest to the largest. Reordering the list
    // changes the meaning of stored rows.
    void settingsRowsZoomToTheirLevel_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<Level>("level");
        const Level levels[] = {Level::FIT,         Level::FILL,      Level::ONE_EIGHTH,
                                Level::ONE_QUARTER, Level::ONE_THIRD, Level::HALF,
                                Level::ORIGINAL,    Level::TWO,       Level::THREE};
        for (int row = 0; row < 9; ++row) {
            QTest::addRow("row %d", row) << row << levels[row];
        }
        // "Use last setting" keeps the level in use.
        QTest::newRow("use last setting") << 9 << Level::HALF;
    }

    // Starting from HALF gives the row "use last setting" a level to keep. Both ways in are
    // tested: confirming a choice and restoring a stored one.
    void settingsRowsZoomToTheirLevel() {
        QFETCH(int, row);
        QFETCH(Level, level);
        Fixture fixture;
        fixture.zoom.setOriginalImageSize(QSize(6000, 4000));
        fixture.zoom.zoom(Level::HALF, false);
        auto* settingsController = fixture.zoom.getController();
        // The nine levels plus "use last setting"; the four half levels are not offered.
        QCOMPARE(settingsController->getModel()->rowCount(), 10);

        settingsController->setCurrentIndex(row);
        settingsController->confirm();
        QCOMPARE(fixture.zoom.zoomLevel(), level);

        // A stored row applies the same way when the settings are restored.
        fixture.zoom.zoom(Level::HALF, false);
        // The zoom back to HALF just before keeps the result of confirm() from satisfying the
        // second check. The row is written to the same settings object the controller was built
        // on, so restore() can read it.
        fixture.settings.setValue(QStringLiteral("zoomLevel"), row);
        settingsController->restore();
        QCOMPARE(fixture.zoom.zoomLevel(), level);
    }

    // The one rule: side by side takes fit and fill to their half forms, leaving it returns a
    // half level to the whole fit, a whole fit or fill stays between the other modes, fixed
    // ratios stay; the level before may be any, also one that does not fit the mode before.
    void previewModeTakesTheLevelAlong_data() {
        QTest::addColumn<Mode>("modeBefore");
        QTest::addColumn<Level>("levelBefore");
        QTest::addColumn<Mode>("modeAfter");
        QTest::addColumn<Level>("levelAfter");
        // The vertical arrangement halves the height and the horizontal one the width, as the
        // targets 980 × 343 and 490 × 686 of the first table show.
        QTest::newRow("fit, into side by side vertical")
            << Mode::OUTPUT << Level::FIT << Mode::SIDE_BY_SIDE_VERTICAL << Level::FIT_V_HALF;
        QTest::newRow("fit, into side by side horizontal")
            << Mode::SPLIT_VERTICAL << Level::FIT << Mode::SIDE_BY_SIDE_HORIZONTAL
            << Level::FIT_H_HALF;
        QTest::newRow("fill, into side by side vertical")
            << Mode::SPLIT_HORIZONTAL << Level::FILL << Mode::SIDE_BY_SIDE_VERTICAL
            << Level::FILL_V_HALF;
        QTest::newRow("fill, into side by side horizontal")
            << Mode::OUTPUT << Level::FILL << Mode::SIDE_BY_SIDE_HORIZONTAL << Level::FILL_H_HALF;
        QTest::newRow("fit, side by side turned")
            << Mode::SIDE_BY_SIDE_VERTICAL << Level::FIT_V_HALF << Mode::SIDE_BY_SIDE_HORIZONTAL
            << Level::FIT_H_HALF;
        QTest::newRow("fill, side by side turned back")
            << Mode::SIDE_BY_SIDE_HORIZONTAL << Level::FILL_H_HALF << Mode::SIDE_BY_SIDE_VERTICAL
            << Level::FILL_V_HALF;
        QTest::newRow("fit, out of side by side")
            << Mode::SIDE_BY_SIDE_VERTICAL << Level::FIT_V_HALF << Mode::OUTPUT << Level::FIT;
        // The way out is not the reverse of the way in: FILL becomes FILL_V_HALF on entering, but
        // leaving gives FIT, not FILL.
        QTest::newRow("fill, out of side by side into split")
            << Mode::SIDE_BY_SIDE_VERTICAL << Level::FILL_V_HALF << Mode::SPLIT_VERTICAL
            << Level::FIT;
        QTest::newRow("fill, out of side by side into the input")
            << Mode::SIDE_BY_SIDE_HORIZONTAL << Level::FILL_H_HALF << Mode::INPUT << Level::FIT;
        QTest::newRow("fit, between single and split")
            << Mode::OUTPUT << Level::FIT << Mode::SPLIT_HORIZONTAL << Level::FIT;
        QTest::newRow("fill, split turned")
            << Mode::SPLIT_VERTICAL << Level::FILL << Mode::SPLIT_HORIZONTAL << Level::FILL;
        QTest::newRow("1:2, into side by side")
            << Mode::OUTPUT << Level::HALF << Mode::SIDE_BY_SIDE_VERTICAL << Level::HALF;
        QTest::newRow("1:1, side by side turned")
            << Mode::SIDE_BY_SIDE_VERTICAL << Level::ORIGINAL << Mode::SIDE_BY_SIDE_HORIZONTAL
            << Level::ORIGINAL;
        QTest::newRow("3:1, out of side by side")
            << Mode::SIDE_BY_SIDE_HORIZONTAL << Level::THREE << Mode::OUTPUT << Level::THREE;
        QTest::newRow("1:8, input to output")
            << Mode::INPUT << Level::ONE_EIGHTH << Mode::OUTPUT << Level::ONE_EIGHTH;
        QTest::newRow("whole fit set in side by side, turned")
            << Mode::SIDE_BY_SIDE_VERTICAL << Level::FIT << Mode::SIDE_BY_SIDE_HORIZONTAL
            << Level::FIT_H_HALF;
        QTest::newRow("half fill set in a single image, split")
            << Mode::OUTPUT << Level::FILL_V_HALF << Mode::SPLIT_VERTICAL << Level::FIT;
    }

    // The rule is checked twice: as a plain function of level and new mode, and through a mode
    // controller whose changes the zoom controller follows.
    void previewModeTakesTheLevelAlong() {
        QFETCH(Mode, modeBefore);
        QFETCH(Level, levelBefore);
        QFETCH(Mode, modeAfter);
        QFETCH(Level, levelAfter);
        QCOMPARE(ZoomUIController::levelForMode(levelBefore, modeAfter), levelAfter);

        Fixture fixture;
        fixture.loadScene();
        fixture.showImage(QSize(6000, 4000), Level::HALF);
        ui::image::ImagePreviewZoneController modes(fixture.settings);
        fixture.zoom.followPreviewModes(modes);
        modes.setMode(modeBefore);
        // Set after modeBefore, because following that mode may already have changed the level.
        // This also allows rows whose level does not fit the mode before.
        fixture.zoom.zoom(levelBefore, false);
        // The spy starts after the preparation, so it counts just what the change to modeAfter
        // causes.
        QSignalSpy updates(&fixture.zoom, &ZoomUIController::zoomLevelUpdated);
        modes.setMode(modeAfter);
        QCOMPARE(fixture.zoom.zoomLevel(), levelAfter);
        // A level that stays is not zoomed to again: nothing is rendered anew.
        QCOMPARE(updates.count(), levelAfter == levelBefore ? 0 : 1);
    }

    // Starting to follow applies the current mode at once, without waiting for a change. Otherwise
    // a level chosen earlier would keep its whole form in a side-by-side preview until the next
    // switch.
    void followingTakesTheLevelToTheModeShownNow() {
        Fixture fixture;
        ui::image::ImagePreviewZoneController modes(fixture.settings);
        modes.setMode(Mode::SIDE_BY_SIDE_HORIZONTAL);
        fixture.zoom.zoom(Level::FILL, false);
        fixture.zoom.followPreviewModes(modes);
        QCOMPARE(fixture.zoom.zoomLevel(), Level::FILL_H_HALF);
    }

    // A row of the settings window means its level in the form the preview mode shows it.
    void settingsRowsFollowThePreviewMode_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("row");
        QTest::addColumn<Level>("level");
        QTest::newRow("fit, side by side vertical")
            << Mode::SIDE_BY_SIDE_VERTICAL << 0 << Level::FIT_V_HALF;
        QTest::newRow("fill, side by side horizontal")
            << Mode::SIDE_BY_SIDE_HORIZONTAL << 1 << Level::FILL_H_HALF;
        QTest::newRow("fill, split") << Mode::SPLIT_VERTICAL << 1 << Level::FILL;
        QTest::newRow("1:4, side by side vertical")
            << Mode::SIDE_BY_SIDE_VERTICAL << 3 << Level::ONE_QUARTER;
    }

    // The mode is set before the row is confirmed, so the conversion has to happen while the
    // setting is applied and not through a mode change. HALF is a neutral start that no row
    // expects.
    void settingsRowsFollowThePreviewMode() {
        QFETCH(Mode, mode);
        QFETCH(int, row);
        QFETCH(Level, level);
        Fixture fixture;
        ui::image::ImagePreviewZoneController modes(fixture.settings);
        fixture.zoom.followPreviewModes(modes);
        modes.setMode(mode);
        fixture.zoom.zoom(Level::HALF, false);
        auto* settingsController = fixture.zoom.getController();
        settingsController->setCurrentIndex(row);
        settingsController->confirm();
        QCOMPARE(fixture.zoom.zoomLevel(), level);
    }

    // Row 9 is "use last setting". Moving to row 2 first makes sure that reset() has something to
    // undo.
    void theSettingDefaultsToUseLastSetting() {
        Fixture fixture;
        auto* settingsController = fixture.zoom.getController();
        QCOMPARE(settingsController->currentIndex(), 9);
        settingsController->setCurrentIndex(2);
        settingsController->reset();
        QCOMPARE(settingsController->currentIndex(), 9);
    }
};

// Creates the application object that the QML engine and the items need, then runs the slots. The
// generated meta-object code is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(ZoomUIControllerTest)
#include "ZoomUIControllerTest.moc"
