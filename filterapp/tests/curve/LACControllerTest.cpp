// The levels-and-curves controller inside the real filter controller, over the real processing
// side and the real history: the engine form of both filters' curves, the editing limits, which
// edits are recorded and how, and what reaches the engine.

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <vector>

#include "CurvePoints.h"
#include "common/UICommon.h"
#include "curve/LACController.h"
#include "curve/LACModel.h"
#include "filter/FilterTestSupport.h"
#include "qelframework/Curves.h"

namespace {

using filtertest::FilterRig;
using ui::curve::LACController;
using ui::curve::LACModel;
using Point = LACModel::Point;
using curvetest::Points;
using curvetest::pointsOf;
using Channel = ui::common::UICommon;

// Tighter than the pixel tests need: positions are passed as numbers here, so only float rounding
// has to be absorbed.
bool near(float a, float b) { return std::abs(a - b) < 1e-5F; }
bool near(const Point& a, const Point& b) {
    return near(a.first, b.first) && near(a.second, b.second);
}

// A configuration row of the correction-model file.
QJsonObject row(int id, const QString& group) {
    // The id selects the channel and the group is the key its curve is stored under. The other
    // entries name the keys used inside that dictionary, so "low_x" set to "lowX" stores the low
    // point's x as "lowX".
    return QJsonObject{{"id", id},          {"name", group},      {"group", group},
                       {"low_x", "lowX"},   {"low_y", "lowY"},    {"high_x", "highX"},
                       {"high_y", "highY"}, {"points", "points"}, {"gamma", "gamma"}};
}

// A Palvex filter controller with its curve controller and model at hand.
struct CurveRig {
    // The members depend on each other in this order: the curve controller comes from the filter
    // controller and the model from the curve controller. Being the filter controller's own, it is
    // already connected for rendering and history.
    FilterRig rig{QStringLiteral("Palvex")};
    std::shared_ptr<LACController> curves = rig.controller->getLACController();
    std::shared_ptr<LACModel> model = curves->getModel();

    std::size_t entries() const { return rig.history->model().rows().size(); }
    QString lastEntry() const { return rig.history->model().rows().back().name; }
};

}  // namespace

// Lets a Point be stored in a test data column and fetched again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Point)

class LACControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<Point>(); }

    // Checks the engine form in both directions: the model is edited and written out, then cleared
    // and read back from what was written.
    void palvexCurvesAreFourSubDictionaries() {
        CurveRig curves;
        const Qel::Dictionary tree = curves.rig.controller->getCorrections(true);
        // The straight line: ends at (0, 0) and (1, 1), no middle points and a gamma of 0. The
        // points key is present even when its array is empty.
        const Qel::Dictionary neutral{
            {"gamma", Qel::Value(0.0)},     {"highNodeX", Qel::Value(1.0)},
            {"highNodeY", Qel::Value(1.0)}, {"lowNodeX", Qel::Value(0.0)},
            {"lowNodeY", Qel::Value(0.0)},  {"points", Qel::ValueArray()}};
        for (const char* group : {"PalvexLACPoints_Red", "PalvexLACPoints_Green",
                                  "PalvexLACPoints_Blue", "PalvexLACPoints_RGB"})
            COMPARE_TREES(tree.GetValueForKey(group).AsDictionary(), neutral);

        // An edited green curve in its engine form, and back.
        curves.model->setLowPoint(Channel::G, 0.1F, 0.05F);
        // Points given to the model directly are in curve coordinates and are stored as they are,
        // so 0.75 comes out again as X below. Only the controller's addCP converts from a position
        // on the widget.
        curves.model->addCP(Channel::G, 0.25F, 0.4F);
        curves.model->addCP(Channel::G, 0.75F, 0.7F);
        curves.model->setHighPoint(Channel::G, 0.9F, 0.95F);
        curves.model->updateGamma(Channel::G, -0.25F);
        const Qel::Dictionary green =
            curves.curves->getCurrentState().GetValueForKey("PalvexLACPoints_Green").AsDictionary();
        // The model holds floats and the engine form doubles. Widening 0.1F does not give the
        // double 0.1, so the expected value has to be widened in the same way.
        QCOMPARE(green.GetValueForKey("lowNodeX").AsDouble(), double(0.1F));
        QCOMPARE(green.GetValueForKey("highNodeY").AsDouble(), double(0.95F));
        QCOMPARE(green.GetValueForKey("gamma").AsDouble(), -0.25);
        const Qel::ValueArray middle = green.GetValueForKey("points").AsValueArray();
        QCOMPARE(middle.Count(), std::size_t(2));
        QCOMPARE(middle.GetValueAtIndex(1).AsDictionary().GetValueForKey("X").AsDouble(),
                 double(0.75F));
        const Points edited = pointsOf(*curves.model, Channel::G);

        // Clears the model, so the points found afterwards can only have come from the stored
        // dictionary.
        curves.model->reset(false, 0, true);
        // Created after the reset so that it counts only what setParameters causes. Reading a
        // stored state is not an edit and must not be announced as one.
        QSignalSpy updates(curves.curves.get(), &LACController::dataUpdated);
        Qel::Dictionary stored;
        stored.SetValueForKey("PalvexLACPoints_Green", Qel::Value(green));
        curves.curves->setParameters(stored);
        QCOMPARE(pointsOf(*curves.model, Channel::G), edited);
        QCOMPARE(curves.model->getGamma(Channel::G), -0.25F);
        QCOMPARE(updates.count(), 0);

        // A stored curve without its points key keeps the middle points it has.
        Qel::Dictionary withoutPoints = green;
        // Only the points key is missing, while lowNodeY is changed. The low point must therefore
        // move to (0.1, 0.15) while both middle points stay, which leaves four points.
        withoutPoints.RemoveValueForKey("points");
        withoutPoints.SetValueForKey("lowNodeY", Qel::Value(0.15));
        stored.SetValueForKey("PalvexLACPoints_Green", Qel::Value(withoutPoints));
        curves.curves->setParameters(stored);
        QCOMPARE(pointsOf(*curves.model, Channel::G).size(), std::size_t(4));
        QCOMPARE(pointsOf(*curves.model, Channel::G).front(), (Point{0.1F, 0.15F}));
        QCOMPARE(updates.count(), 0);
    }

    // Each row: the rows of the configuration, the groups of the engine form, the warnings, and
    // whether the configuration is reported as not matching, at debug level: Quillon's one
    // luminance channel is a configuration that does not match by design.
    void configurations_data() {
        // The groups are listed in the order in which the dictionary returns its keys, which in
        // these rows is alphabetical and not the order of the configuration.
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("mismatches");
        QTest::newRow("four channels")
            << QJsonArray{row(0, "r"), row(1, "g"), row(2, "b"), row(3, "all")}
            << QStringList{"all", "b", "g", "r"} << QStringList{} << 0;
        QTest::newRow("one channel, as Quillon's")
            << QJsonArray{row(3, "lacdata")} << QStringList{"lacdata"} << QStringList{} << 1;
        QTest::newRow("no rows") << QJsonArray{} << QStringList{} << QStringList{} << 1;
        // Both rows have id 1, so only one channel results, stored under the later name. The
        // earlier group must not remain as a second key.
        QTest::newRow("a later row replaces an earlier one")
            << QJsonArray{row(1, "g"), row(1, "green")} << QStringList{"green"} << QStringList{}
            << 1;
        // Each unknown id gives its own warning, in row order, and the valid rows around it still
        // count. With four rows given, no mismatch is reported even though two of them are
        // skipped.
        QTest::newRow("an id without a channel is skipped")
            << QJsonArray{row(1, "g"), row(7, "seven"), row(-1, "minus"), row(0, "r")}
            << QStringList{"g", "r"}
            << QStringList{"LAC channel configuration with an unknown id skipped: 7",
                           "LAC channel configuration with an unknown id skipped: -1"}
            << 0;
    }

    // Runs once for each row above, with a fresh rig every time, so edits made under one
    // configuration cannot reach the next.
    void configurations() {
        QFETCH(QJsonArray, rows);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, warnings);
        QFETCH(int, mismatches);
        FilterRig rig(QStringLiteral("Palvex"));
        const QJsonObject configuration{{"internalModel", true}, {"parameters", rows}};
        {
            // Collects messages from debug level up, since the mismatch is reported there. The
            // temporary controller exists only to produce them.
            filtertest::QtMessages logged(QtDebugMsg);
            LACController(configuration, rig.history);
            QCOMPARE(logged.count(QStringLiteral("LAC channels configuration does not match "
                                                 "underlying data, only matched subset will be "
                                                 "used")),
                     mismatches);
        }
        std::unique_ptr<LACController> made;
        {
            // The second construction is observed from warning level up, so the debug message
            // stays out and the lines can be compared exactly, order included. This controller is
            // kept for the rest of the test.
            filtertest::QtMessages logged(QtWarningMsg);
            made = std::make_unique<LACController>(configuration, rig.history);
            QCOMPARE(logged.lines(), warnings);
        }
        LACController& curves = *made;
        // A controller built by hand does not know the filter controller yet. Without this call
        // addCP below would return none and record nothing.
        curves.setKavCorrectionController(rig.controller);
        const Qel::Dictionary form = curves.getCurrentState();
        QStringList keys;
        for (const std::string& key : form.GetKeys()) keys.append(QString::fromStdString(key));
        QCOMPARE(keys, groups);

        // Edits work on the model whatever is configured; reading back changes only what is.
        const auto before = rig.history->model().rows().size();
        // Holds for every row, including the one with no configuration at all: the RGB curve can
        // be edited even where it has no group to be stored under.
        QVERIFY(curves.addCP(Channel::RGB, QPointF(0.5, 0.7)));
        QCOMPARE(rig.history->model().rows().size(), before + 1);
        const Points edited = pointsOf(*curves.getModel(), Channel::RGB);
        Qel::Dictionary foreign;
        // Puts a valid form one level too deep, under a key that no row names. Nothing in it may
        // be found, so the edited curve stays as it is.
        foreign.SetValueForKey("unconfigured", Qel::Value(form));
        curves.setParameters(foreign);
        QCOMPARE(pointsOf(*curves.getModel(), Channel::RGB), edited);
    }

    // The rig's construction logs the message, so the expectation has to be set before it. An
    // expected message that never arrives fails the test as well.
    void quillonCurveIsLacdata() {
        // Quillon configures its one luminance curve only, by design: said at debug level.
        QTest::ignoreMessage(QtDebugMsg,
                             "LAC channels configuration does not match underlying data, only "
                             "matched subset will be used");
        FilterRig rig(QStringLiteral("Quillon"));
        // Quillon's curve lies three dictionaries down, under QuillonParams and FilmTypes, whereas
        // Palvex keeps its groups at the top of the tree.
        const Qel::Dictionary film = rig.controller->getCorrections(true)
                                         .GetValueForKey("QuillonParams")
                                         .AsDictionary()
                                         .GetValueForKey("FilmTypes")
                                         .AsDictionary();
        QCOMPARE(
            film.GetValueForKey("lacdata").AsDictionary().GetValueForKey("highNodeX").AsDouble(),
            1.0);
        // A missing key is read as an invalid value, which shows that the Palvex groups are not
        // written for Quillon.
        QVERIFY(
            !rig.controller->getCorrections(true).GetValueForKey("PalvexLACPoints_RGB").IsValid());
    }

    // Each row: which end point is moved, by a handle drag or by the midtone slider, where to,
    // and where it lands. The other end stays at (0.2, 0.3) for the low point and at
    // (0.8, 0.7) for the high point.
    void endPointLimits_data() {
        // The slider passes only an x, so the y of the target is ignored in its rows and the
        // expected y is the one the point started with.
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("slider");
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<Point>("expected");
        QTest::newRow("low left of 0") << true << false << QPointF(-0.3, 0.1) << Point{0.0F, 0.1F};
        // The ends keep at least 0.2 between them in x, so the low point stops at 0.8 - 0.2 = 0.6.
        QTest::newRow("low past high.x - 0.2")
            << true << false << QPointF(0.75, 0.1) << Point{0.6F, 0.1F};
        // 0.55 is only 0.15 away from the high point's 0.7, so the new y is dropped and the old
        // 0.3 stays. The x is still taken over: the two coordinates are limited separately.
        QTest::newRow("low within 0.2 of high.y moves x only")
            << true << false << QPointF(0.3, 0.55) << Point{0.3F, 0.3F};
        // The limit on y concerns distance and not order: 0.95 is 0.25 above the high point's 0.7
        // and is accepted, which turns the curve upside down.
        QTest::newRow("low above the high point")
            << true << false << QPointF(0.1, 0.95) << Point{0.1F, 0.95F};
        QTest::newRow("low by the slider")
            << true << true << QPointF(0.45, 0.0) << Point{0.45F, 0.3F};
        // The same gap seen from the other side: 0.2 + 0.2 = 0.4 is the lowest x the high point
        // can take.
        QTest::newRow("high below low.x + 0.2")
            << false << false << QPointF(0.3, 0.9) << Point{0.4F, 0.9F};
        QTest::newRow("high beyond 1") << false << false << QPointF(1.4, 0.9) << Point{1.0F, 0.9F};
        // 0.25 is 0.05 away from the low point's 0.3, so y stays at 0.7 while x moves to 0.9.
        QTest::newRow("high within 0.2 of low.y moves x only")
            << false << false << QPointF(0.9, 0.25) << Point{0.9F, 0.7F};
        QTest::newRow("high by the slider")
            << false << true << QPointF(0.1, 0.0) << Point{0.4F, 0.7F};
    }

    // Moves one end with the other held at a known place, then checks both, since a limit must
    // never be met by pushing the other end away.
    void endPointLimits() {
        QFETCH(bool, low);
        QFETCH(bool, slider);
        QFETCH(QPointF, target);
        QFETCH(Point, expected);
        CurveRig curves;
        curves.model->setLowPoint(Channel::B, 0.2F, 0.3F);
        curves.model->setHighPoint(Channel::B, 0.8F, 0.7F);
        if (slider) {
            curves.curves->moveMidtoneHandle(
                Channel::B, low ? LACController::LOW_POINT : LACController::HIGH_POINT, target.x());
        } else {
            // With no middle points the high end is row 1. Any added point would shift it.
            curves.curves->moveCP(Channel::B, low ? 0 : 1, target);
        }
        const Points points = pointsOf(*curves.model, Channel::B);
        const Point moved = low ? points.front() : points.back();
        QVERIFY2(near(moved, expected),
                 qPrintable(QStringLiteral("(%1, %2)").arg(moved.first).arg(moved.second)));
        // Compared exactly, without a tolerance, because the end that was not dragged must not be
        // written at all.
        QCOMPARE(low ? points.back() : points.front(),
                 low ? (Point{0.8F, 0.7F}) : (Point{0.2F, 0.3F}));
    }

    // A middle point keeps its curve x within 0.02 to 0.98; a move within 0.02 of another point
    // is refused, announced so that the handle returns, and still kept as the pending entry.
    void middlePointLimits() {
        CurveRig curves;
        // With the ends at x 0.2 and 0.8, a widget position maps to curve x as (x - 0.2) / 0.6. So
        // 0.5 becomes 0.5 and 0.65 becomes 0.75. The ends' y of 0 and 1 leave y unscaled.
        curves.model->setLowPoint(Channel::R, 0.2F, 0.0F);
        curves.model->setHighPoint(Channel::R, 0.8F, 1.0F);
        // At curve x 0.5 and 0.75.
        QVERIFY(curves.curves->addCP(Channel::R, QPointF(0.5, 0.5)));
        QVERIFY(curves.curves->addCP(Channel::R, QPointF(0.65, 0.8)));
        QSignalSpy changes(curves.model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy updates(curves.curves.get(), &LACController::dataUpdated);
        const std::size_t renders = curves.rig.renders();

        // Left of the low point and right of the high point, clear of every point's x.
        curves.curves->moveCP(Channel::R, 1, QPointF(0.1, 0.2));
        // (0.1 - 0.2) / 0.6 is about -0.17, which is raised to 0.02. The y is taken over as given.
        QVERIFY(near(pointsOf(*curves.model, Channel::R).at(1), Point{0.02F, 0.2F}));
        curves.curves->moveCP(Channel::R, 2, QPointF(0.9, 0.9));
        // (0.9 - 0.2) / 0.6 is about 1.17, which is lowered to 0.98.
        QVERIFY(near(pointsOf(*curves.model, Channel::R).at(2), Point{0.98F, 0.9F}));

        // Curve x 0.97, within 0.02 of the other middle point.
        const Points before = pointsOf(*curves.model, Channel::R);
        changes.clear();
        // (0.782 - 0.2) / 0.6 = 0.97, only 0.01 from the other middle point at 0.98, so the move
        // is refused.
        curves.curves->moveCP(Channel::R, 1, QPointF(0.782, 0.5));
        QCOMPARE(pointsOf(*curves.model, Channel::R), before);
        // The model's points are unchanged, yet dataChanged is still emitted once. A handle
        // already dragged away needs that signal to return to its point.
        QCOMPARE(changes.count(), 1);
        // All three moves count, the refused one included, for the update signal as well as for
        // the renders below.
        QCOMPARE(updates.count(), 3);
        QCOMPARE(curves.rig.renders(), renders + 3);

        // The three steps are one entry, recorded by the release.
        const std::size_t entries = curves.entries();
        curves.curves->applyPendingHistoryCommand();
        QCOMPARE(curves.entries(), entries + 1);
        QCOMPARE(curves.lastEntry(), QStringLiteral("Move curve point: red channel"));
    }

    // Together the rows cover both ways an addition is refused: outside the x range of the end
    // points, or too close to an existing point.
    void refusedAdditions_data() {
        QTest::addColumn<QPointF>("position");
        QTest::newRow("left of the low point") << QPointF(0.05, 0.5);
        QTest::newRow("right of the high point") << QPointF(0.95, 0.5);
        // With the ends at 0.1 and 0.9, 0.51 maps to 0.41 / 0.8 = 0.5125, which is 0.0125 from the
        // point at 0.5. Only x counts, so the distant y of 0.9 does not help.
        QTest::newRow("near a middle point") << QPointF(0.51, 0.9);
    }

    void refusedAdditions() {
        QFETCH(QPointF, position);
        CurveRig curves;
        curves.model->setLowPoint(Channel::RGB, 0.1F, 0.0F);
        curves.model->setHighPoint(Channel::RGB, 0.9F, 1.0F);
        // The returned number is the new point's row: 1, between the low end in row 0 and the high
        // end, now in row 2.
        QCOMPARE(curves.curves->addCP(Channel::RGB, QPointF(0.5, 0.5)), boost::optional<int>(1));
        const Points points = pointsOf(*curves.model, Channel::RGB);
        const std::size_t entries = curves.entries();
        QSignalSpy changes(curves.model.get(), &QAbstractItemModel::dataChanged);
        // A refusal shows in the return value only. Unlike a refused move it emits no dataChanged,
        // as there is no handle to send back.
        QCOMPARE(curves.curves->addCP(Channel::RGB, position), boost::none);
        QCOMPARE(pointsOf(*curves.model, Channel::RGB), points);
        QCOMPARE(curves.entries(), entries);
        QCOMPARE(changes.count(), 0);
    }

    // An added point lies where it was put: the model keeps it in curve coordinates, which map
    // back to the position.
    void addedPointIsShownWhereItWasPut() {
        CurveRig curves;
        // Shifted ends and a gamma other than 0 make curve coordinates differ from widget
        // positions. With a neutral curve the two are the same and a missing conversion would go
        // unnoticed.
        curves.model->setLowPoint(Channel::RGB, 0.1F, 0.05F);
        curves.model->setHighPoint(Channel::RGB, 0.9F, 0.95F);
        curves.model->updateGamma(Channel::RGB, 0.5F);
        const std::size_t renders = curves.rig.renders();
        QCOMPARE(curves.curves->addCP(Channel::RGB, QPointF(0.3, 0.6)), boost::optional<int>(1));
        QCOMPARE(curves.lastEntry(), QStringLiteral("Add curve point: RGB channel"));
        // The change itself, then the recorded entry applying its tree.
        QCOMPARE(curves.rig.renders(), renders + 2);
        const Points points = pointsOf(*curves.model, Channel::RGB);
        // Maps the stored point back with the engine's own function, so the controller's
        // conversion is checked against the one the curve is drawn by and not against itself.
        const Point shown =
            Qel::LACCoordinatesToNormCoordinates(0.5F, points.at(1), points.front(), points.back());
        QVERIFY(near(shown, Point{0.3F, 0.6F}));
        // (0.3 - 0.1) / (0.9 - 0.1) = 0.25: the gamma does not enter into x.
        QVERIFY(near(points.at(1).first, 0.25F));
    }

    // Covers the life of a pending entry: moves gather in it, applying records it, and undo and
    // redo then treat it as a single step.
    void dragIsOneEntryThatUndoesToTheStateBeforeIt() {
        CurveRig curves;
        QVERIFY(curves.curves->addCP(Channel::G, QPointF(0.5, 0.5)));
        const Qel::Dictionary beforeDrag = curves.rig.controller->getCorrections(true);
        const std::size_t entries = curves.entries();
        curves.curves->moveCP(Channel::G, 1, QPointF(0.4, 0.6));
        curves.curves->moveCP(Channel::G, 1, QPointF(0.35, 0.65));
        // Belongs to another channel and another kind of edit, but joins the entry already
        // pending. The entry keeps the name given by the first move, so it still speaks of the
        // green channel.
        curves.curves->moveMidtoneHandle(Channel::B, LACController::MIDTONE, 0.3);
        QCOMPARE(curves.entries(), entries);
        curves.curves->applyPendingHistoryCommand();
        QCOMPARE(curves.entries(), entries + 1);
        QCOMPARE(curves.lastEntry(), QStringLiteral("Move curve point: green channel"));
        const Qel::Dictionary afterDrag = curves.rig.controller->getCorrections(true);
        QVERIFY(near(pointsOf(*curves.model, Channel::G).at(1), Point{0.35F, 0.65F}));
        // The blue gamma is part of the same entry, so the undo below has to take it back together
        // with the green point.
        QCOMPARE(curves.model->getGamma(Channel::B), 0.3F);

        curves.rig.history->undo();
        COMPARE_TREES(curves.rig.controller->getCorrections(true), beforeDrag);
        curves.rig.history->redo();
        COMPARE_TREES(curves.rig.controller->getCorrections(true), afterDrag);

        // The pending entry was used up by the first apply. A second one logs this message, which
        // has to match exactly, and leaves the history as it is.
        QTest::ignoreMessage(QtCriticalMsg, "Imposible to store empty command!");
        curves.curves->applyPendingHistoryCommand();
        QCOMPARE(curves.entries(), entries + 1);
    }

    // Moves all three handle types before applying, so one entry has to hold a gamma and both end
    // points.
    void sliderMovementsAreOneEntry() {
        CurveRig curves;
        const std::size_t entries = curves.entries();
        curves.curves->moveMidtoneHandle(Channel::RGB, LACController::MIDTONE, 0.6);
        curves.curves->moveMidtoneHandle(Channel::RGB, LACController::LOW_POINT, 0.2);
        curves.curves->moveMidtoneHandle(Channel::RGB, LACController::HIGH_POINT, 0.7);
        curves.curves->applyPendingHistoryCommand();
        QCOMPARE(curves.entries(), entries + 1);
        QCOMPARE(curves.lastEntry(),
                 QStringLiteral("Adjust curve highlights and shadows: RGB channel"));
        QCOMPARE(curves.model->getGamma(Channel::RGB), 0.6F);
        QVERIFY(near(curves.model->getXLowPoint(Channel::RGB), 0.2F));
        QVERIFY(near(curves.model->getXHighPoint(Channel::RGB), 0.7F));
        // The neutral value 0 has to be applied like any other and not be taken for a missing one.
        curves.curves->moveMidtoneHandle(Channel::RGB, LACController::MIDTONE, 0.0);
        curves.curves->applyPendingHistoryCommand();
        QCOMPARE(curves.model->getGamma(Channel::RGB), 0.0F);

        // A handle type QML does not know moves nothing.
        const Points points = pointsOf(*curves.model, Channel::RGB);
        // The cast makes a value outside the enumeration, as a plain number from QML could. It has
        // to be ignored before any point or the gamma is touched.
        curves.curves->moveMidtoneHandle(Channel::RGB, LACController::LACHandleType(7), 0.9);
        QCOMPARE(pointsOf(*curves.model, Channel::RGB), points);
        QCOMPARE(curves.model->getGamma(Channel::RGB), 0.0F);
    }

    void doubleClicksResetEndsAndRemoveMiddlePoints() {
        CurveRig curves;
        curves.model->setHighPoint(Channel::B, 0.8F, 0.6F);
        QVERIFY(curves.curves->addCP(Channel::B, QPointF(0.4, 0.5)));
        const std::size_t entries = curves.entries();
        // Row 1 is first the middle point. Once that is deleted the high end takes its place, so
        // the same call below resets an end instead of removing a point.
        curves.curves->doubleClickCP(Channel::B, 1);
        QCOMPARE(pointsOf(*curves.model, Channel::B).size(), std::size_t(2));
        QCOMPARE(curves.lastEntry(), QStringLiteral("Delete curve point: blue channel"));
        curves.curves->doubleClickCP(Channel::B, 1);
        QCOMPARE(pointsOf(*curves.model, Channel::B).back(), (Point{1.0F, 1.0F}));
        // Resetting an end is recorded as a move, and a double click is recorded at once: no
        // pending entry has to be applied for either step.
        QCOMPARE(curves.lastEntry(), QStringLiteral("Move curve point: blue channel"));
        QCOMPARE(curves.entries(), entries + 2);
        // Only the reset is undone, so the high point returns to (0.8, 0.6) and the deleted point
        // stays deleted.
        curves.rig.history->undo();
        QCOMPARE(pointsOf(*curves.model, Channel::B).back(), (Point{0.8F, 0.6F}));
    }

    void resets() {
        CurveRig curves;
        // Gives every channel a middle point, so a reset that reaches too few or too many channels
        // shows in the point counts.
        for (int channel = 0; channel < LACModel::kChannelCount; ++channel)
            curves.model->addCP(channel, 0.5F, 0.2F);
        QSignalSpy updates(curves.curves.get(), &LACController::dataUpdated);
        const std::size_t entries = curves.entries();

        curves.curves->reset(Channel::G);
        QCOMPARE(curves.lastEntry(), QStringLiteral("Reset curve: green channel"));
        QCOMPARE(pointsOf(*curves.model, Channel::G).size(), std::size_t(2));
        QCOMPARE(pointsOf(*curves.model, Channel::R).size(), std::size_t(3));
        QCOMPARE(updates.count(), 1);

        updates.clear();
        const std::size_t renders = curves.rig.renders();
        // Called by name and without an argument, the way QML does it, which checks that this form
        // can be invoked through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(curves.curves.get(), "reset"));
        // One signal for the whole reset and not one per channel. Otherwise a single click would
        // start a render for each curve.
        QCOMPARE(updates.count(), 1);
        QCOMPARE(curves.lastEntry(), QStringLiteral("Reset all curves"));
        QCOMPARE(curves.entries(), entries + 2);
        QCOMPARE(curves.rig.renders(), renders + 2);
        for (int channel = 0; channel < LACModel::kChannelCount; ++channel)
            QCOMPARE(pointsOf(*curves.model, channel), (Points{{0.0F, 0.0F}, {1.0F, 1.0F}}));

        curves.model->addCP(Channel::L, 0.5F, 0.2F);
        curves.model->updateGamma(Channel::R, 0.3F);
        updates.clear();
        // With false the reset is silent: it clears the luminance point and the red gamma set
        // above, but emits no update and records no entry.
        curves.curves->reset(false);
        QCOMPARE(updates.count(), 0);
        QCOMPARE(curves.entries(), entries + 2);
        QCOMPARE(pointsOf(*curves.model, Channel::L).size(), std::size_t(2));
        QCOMPARE(curves.model->getGamma(Channel::R), 0.0F);
        // The swallowed change was the reset's own: the next one is reported again.
        curves.model->updateGamma(Channel::R, 0.1F);
        // Suppression has to end with the reset itself. If it lasted longer, the user's next edit
        // would be lost to the engine.
        QCOMPARE(updates.count(), 1);
    }

    // Calls from QML with a channel that does not exist (TOTAL is a QML value) or a point that no
    // longer exists warn and change nothing.
    void badChannelsAndStaleIndexesChangeNothing() {
        CurveRig curves;
        // Gives the red channel three points, rows 0 to 2, so the 3 used further down is the first
        // row that no longer exists.
        QVERIFY(curves.curves->addCP(Channel::R, QPointF(0.5, 0.5)));
        const Qel::Dictionary tree = curves.rig.controller->getCorrections(true);
        const std::size_t entries = curves.entries();
        QSignalSpy updates(curves.curves.get(), &LACController::dataUpdated);

        // Each expectation is set directly before its call. The number at its end is the channel
        // as passed in, which shows that TOTAL has the value 5.
        QTest::ignoreMessage(QtWarningMsg,
                             "Adding a curve point requested for incorrect curve channel: 5");
        QCOMPARE(curves.curves->addCP(Channel::TOTAL, QPointF(0.3, 0.3)), boost::none);
        QTest::ignoreMessage(QtWarningMsg,
                             "Moving a curve point requested for incorrect curve channel: -1");
        curves.curves->moveCP(-1, 0, QPointF(0.3, 0.3));
        QTest::ignoreMessage(QtWarningMsg,
                             "Moving a midtone handle requested for incorrect curve channel: 5");
        curves.curves->moveMidtoneHandle(Channel::TOTAL, LACController::MIDTONE, 0.5);
        QTest::ignoreMessage(
            QtWarningMsg, "Double click on a curve point requested for incorrect curve channel: 9");
        curves.curves->doubleClickCP(9, 1);
        QTest::ignoreMessage(QtWarningMsg, "Reset curve requested for incorrect curve channel: 5");
        curves.curves->reset(int(Channel::TOTAL));
        QTest::ignoreMessage(QtWarningMsg, "Tried to move non existing LAC CP 3 of channel 0");
        // The channel is valid here and only the row is stale, as can happen when a handle's event
        // arrives after its point was removed.
        curves.curves->moveCP(Channel::R, 3, QPointF(0.3, 0.3));
        QTest::ignoreMessage(QtWarningMsg,
                             "Tried to double click non existing LAC CP 5 of channel 0");
        curves.curves->doubleClickCP(Channel::R, 5);

        QCOMPARE(curves.entries(), entries);
        QCOMPARE(updates.count(), 0);
        COMPARE_TREES(curves.rig.controller->getCorrections(true), tree);
        // The message for an empty command proves that the refused moves left nothing pending.
        // Otherwise a later release would record an edit that never took place.
        QTest::ignoreMessage(QtCriticalMsg, "Imposible to store empty command!");
        curves.curves->applyPendingHistoryCommand();
    }

    // This controller is complete except for setKavCorrectionController, so its edits have no
    // filter controller to work with. They must do nothing, without a crash and without changing
    // the model.
    void editsNeedTheFilterController() {
        FilterRig rig(QStringLiteral("Palvex"));
        LACController curves(QJsonObject{{"parameters", QJsonArray{row(0, "r"), row(1, "g"),
                                                                   row(2, "b"), row(3, "all")}}},
                             rig.history);
        // Watches the model as well as the return value, since a move or reset returns nothing
        // that could show a change.
        QSignalSpy changes(curves.getModel().get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(curves.addCP(Channel::RGB, QPointF(0.5, 0.6)), boost::none);
        curves.moveCP(Channel::RGB, 0, QPointF(0.3, 0.0));
        curves.moveMidtoneHandle(Channel::RGB, LACController::MIDTONE, 0.4);
        curves.reset(Channel::RGB);
        curves.reset();
        QCOMPARE(changes.count(), 0);
        // The history is the rig's own and starts empty, so any row in it would have been recorded
        // by one of the calls above.
        QVERIFY(rig.history->model().rows().empty());
    }
};

QTEST_MAIN(LACControllerTest)
#include "LACControllerTest.moc"
