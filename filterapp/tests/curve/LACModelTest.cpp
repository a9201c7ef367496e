// The curve model on its own: the neutral channels, where added points go, the end-point resets
// with their limits, which operations announce a change, and the index rules views rely on.

#include <QSignalSpy>
#include <QtTest>
#include <utility>
#include <vector>

#include "CurvePoints.h"
#include "curve/LACModel.h"

namespace {

using curvetest::Points;
using curvetest::pointsOf;
using ui::curve::LACModel;

}  // namespace

// The macro has to stand at global scope. It makes Points known to the meta type system, so that
// addColumn and QFETCH can carry a point list inside a QVariant.
Q_DECLARE_METATYPE(Points)

class LACModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newModelHasFiveNeutralChannels() {
        LACModel model;
        // Channels are the columns of the model and points are its rows, so index(1, channel) is
        // the second and last point of an untouched curve.
        for (int channel = 0; channel < LACModel::kChannelCount; ++channel) {
            QCOMPARE(pointsOf(model, channel), (Points{{0.0F, 0.0F}, {1.0F, 1.0F}}));
            QCOMPARE(model.getGamma(channel), 0.0F);
            QCOMPARE(model.data(model.index(1, channel), LACModel::PointRole).toPointF(),
                     QPointF(1, 1));
        }
        // An invalid parent names no channel, and the number of points differs between channels,
        // so the count is 0. A valid index as parent gives the count of its own channel, as
        // indexRulesAndBadChannelsFromQml shows.
        QCOMPARE(model.rowCount(QModelIndex()), 0);
        QCOMPARE(model.roleNames().value(LACModel::XRole), QByteArray("x"));
        // The role is given as a bare number here, so the check fails if the role values shift,
        // even when the names stay.
        QCOMPARE(model.roleNames().value(260), QByteArray("point"));
    }

    // Each row: the middle points already there, the point added, where it lands.
    void addedPointsFindTheirPlace_data() {
        QTest::addColumn<Points>("middle");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("index");
        QTest::newRow("first middle point") << Points{} << 0.5F << 0.5F << 1;
        // Row 0 is the low point and row 1 the point already at (0.5, 0.3), so an equal newcomer
        // takes row 2.
        QTest::newRow("equal point goes after") << Points{{0.5F, 0.3F}} << 0.5F << 0.3F << 2;
        // With the same x the y decides: 0.2 is below 0.3, so the new point takes row 1 and pushes
        // the old one to row 2.
        QTest::newRow("same x, lower y goes before") << Points{{0.5F, 0.3F}} << 0.5F << 0.2F << 1;
        QTest::newRow("between two") << Points{{0.2F, 0.2F}, {0.8F, 0.8F}} << 0.5F << 0.1F << 2;
        // By x alone -0.4 would come before the low point at 0. The low point keeps row 0 whatever
        // is added, so the new point gets row 1, the first one open to middle points.
        QTest::newRow("left of the low point") << Points{{0.3F, 0.3F}} << -0.4F << 0.0F << 1;
        // Here n is the number of points before the call: two ends and two middle points make 4,
        // so the new point lands on row 3 and the high point moves to row 4.
        QTest::newRow("right of the high point: n - 1")
            << Points{{0.3F, 0.3F}, {0.6F, 0.6F}} << 1.7F << 1.0F << 3;
    }

    void addedPointsFindTheirPlace() {
        QFETCH(Points, middle);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, index);
        LACModel model;
        model.updateMiddlePoints(middle, 2);
        // The spy starts after the middle points are in place, because updateMiddlePoints
        // announces a change too and would spoil the count of one.
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(model.addCP(2, x, y), index);
        QCOMPARE(changes.count(), 1);
        const Points points = pointsOf(model, 2);
        // The 3 stands for the two end points and the added one.
        QCOMPARE(points.size(), middle.size() + 3);
        // The coordinates are stored as given, even outside 0 to 1: the rows with x at -0.4 and
        // 1.7 must read back unchanged.
        QCOMPARE(points.at(static_cast<std::size_t>(index)), (LACModel::Point{x, y}));
        QCOMPARE(points.front(), (LACModel::Point{0.0F, 0.0F}));
        QCOMPARE(points.back(), (LACModel::Point{1.0F, 1.0F}));
    }

    // Each row: the other end before the reset, and what the reset leaves of it.
    void endPointResetsKeepTheOtherEndApart_data() {
        QTest::addColumn<bool>("lowPoint");
        QTest::addColumn<float>("otherX");
        QTest::addColumn<float>("otherY");
        QTest::addColumn<float>("expectedY");
        // The low point returns to (0, 0) while the high point sits at y 0.1. It is lifted to 0.2
        // and keeps its x of 0.9; a high point at 0.6 stays where it is.
        QTest::newRow("low reset, high too low") << true << 0.9F << 0.1F << 0.2F;
        QTest::newRow("low reset, high in range") << true << 0.9F << 0.6F << 0.6F;
        // The mirror case: the high point returns to (1, 1), and a low point at y 0.95 is brought
        // down to 0.8, leaving the same distance of 0.2.
        QTest::newRow("high reset, low too high") << false << 0.1F << 0.95F << 0.8F;
        QTest::newRow("high reset, low in range") << false << 0.1F << 0.3F << 0.3F;
    }

    void endPointResetsKeepTheOtherEndApart() {
        QFETCH(bool, lowPoint);
        QFETCH(float, otherX);
        QFETCH(float, otherY);
        QFETCH(float, expectedY);
        LACModel model;
        // Both ends leave their neutral places first, so the end that is reset has a real way
        // back. The other end is then overwritten with the values of the row.
        model.setLowPoint(1, 0.3F, 0.4F);
        model.setHighPoint(1, 0.7F, 0.6F);
        if (lowPoint) {
            model.setHighPoint(1, otherX, otherY);
        } else {
            model.setLowPoint(1, otherX, otherY);
        }
        // The middle point shifts the high point to row 2, the row used below, and shows at the
        // end that a reset leaves middle points alone.
        model.addCP(1, 0.5F, 0.5F);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.resetCP(model.index(lowPoint ? 0 : 2, 1));
        // One signal covers the whole reset, also in the rows where the other end had to move.
        QCOMPARE(changes.count(), 1);
        const Points points = pointsOf(model, 1);
        if (lowPoint) {
            QCOMPARE(points.front(), (LACModel::Point{0.0F, 0.0F}));
            QCOMPARE(points.back(), (LACModel::Point{otherX, expectedY}));
        } else {
            QCOMPARE(points.back(), (LACModel::Point{1.0F, 1.0F}));
            QCOMPARE(points.front(), (LACModel::Point{otherX, expectedY}));
        }
        QCOMPARE(points.at(1), (LACModel::Point{0.5F, 0.5F}));
    }

    void middlePointsAndStaleIndexesAreNotReset() {
        LACModel model;
        model.addCP(3, 0.5F, 0.6F);
        // The high point while the channel has three points.
        const QModelIndex stale = model.index(2, 3);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // Only the two ends can be reset. A middle point and an invalid index are passed over
        // without a signal.
        model.resetCP(model.index(1, 3));
        model.resetCP(QModelIndex());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(pointsOf(model, 3).at(1), (LACModel::Point{0.5F, 0.6F}));

        // Now two points are left, so the row 2 held by the stale index no longer exists. The
        // model has to check the row on each use, since a plain QModelIndex is not updated when
        // rows go away.
        model.removeCP(model.index(1, 3));
        QCOMPARE(changes.count(), 1);
        QVERIFY(!model.data(stale, LACModel::XRole).isValid());
        QCOMPARE(model.getPointType(stale), int(LACModel::NoPoint));
        QCOMPARE(model.getHighPointIndex(stale), 0);
        // Unlike the calls above, which answer with an empty value, getSidePoints throws for a
        // stale index, so its callers need a current one.
        QVERIFY_EXCEPTION_THROWN(model.getSidePoints(stale), std::runtime_error);
        model.removeCP(stale);
        model.resetCP(stale);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(pointsOf(model, 3), (Points{{0.0F, 0.0F}, {1.0F, 1.0F}}));
    }

    void silentAndNotifyingWrites() {
        LACModel model;
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // The two setters write without a signal; a caller that wants views to follow must cause a
        // notification by other means.
        model.setLowPoint(0, 0.1F, 0.2F);
        model.setHighPoint(0, 0.9F, 0.8F);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(pointsOf(model, 0), (Points{{0.1F, 0.2F}, {0.9F, 0.8F}}));

        // An empty list clears the middle points and leaves both ends alone. The signal comes
        // although the curve had no middle points to lose.
        model.updateMiddlePoints({}, 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(pointsOf(model, 0), (Points{{0.1F, 0.2F}, {0.9F, 0.8F}}));
        // The middle points keep the given order.
        model.updateMiddlePoints({{0.7F, 0.1F}, {0.3F, 0.9F}}, 0);
        QCOMPARE(pointsOf(model, 0),
                 (Points{{0.1F, 0.2F}, {0.7F, 0.1F}, {0.3F, 0.9F}, {0.9F, 0.8F}}));
        // Row 3 is the high point here, so moveCP works on end points as well as on middle ones.
        model.moveCP(0, 3, 0.95F, 0.85F);
        model.updateGamma(0, 0.4F);
        // The four signals are the two updates of the middle points, the move and the gamma
        // change.
        QCOMPARE(changes.count(), 4);
        for (const QList<QVariant>& change : changes) {
            // Each change is announced with invalid indexes and an empty role list, so a listener
            // can't tell from the signal which channel or point changed and has to read again.
            QVERIFY(!change.at(0).toModelIndex().isValid());
            QVERIFY(!change.at(1).toModelIndex().isValid());
            QVERIFY(change.at(2).value<QVector<int>>().isEmpty());
        }
        QCOMPARE(model.data(model.index(0, 0), LACModel::GammaRole).toFloat(), 0.4F);
        // Gamma belongs to the channel, so the first and the last row of the channel return the
        // same value.
        QCOMPARE(model.data(model.index(3, 0), LACModel::GammaRole).toFloat(), 0.4F);
        QCOMPARE(model.getXLowPoint(0), 0.1F);
        QCOMPARE(model.getXHighPoint(0), 0.95F);
    }

    void resetsOfOneAndOfAllChannels() {
        LACModel model;
        for (int channel = 0; channel < LACModel::kChannelCount; ++channel) {
            model.addCP(channel, 0.4F, 0.6F);
            model.updateGamma(channel, -0.5F);
        }
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // The expected message must be registered before the call that logs it, and the test fails
        // if it doesn't come.
        QTest::ignoreMessage(QtWarningMsg, "Reset LACModel requested for incorrect channel: 7");
        model.reset(true, 7, true);
        QCOMPARE(changes.count(), 0);

        model.reset(true, 2, true);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(pointsOf(model, 2).size(), std::size_t(2));
        // Channel 1 still has its added point, so the reset touched channel 2 alone.
        QCOMPARE(pointsOf(model, 1).size(), std::size_t(3));

        // With both flags false all channels go back to neutral, the channel argument of 0
        // notwithstanding, and no further signal comes: the count stays at 1.
        model.reset(false, 0, false);
        QCOMPARE(changes.count(), 1);
        for (int channel = 0; channel < LACModel::kChannelCount; ++channel) {
            QCOMPARE(pointsOf(model, channel), (Points{{0.0F, 0.0F}, {1.0F, 1.0F}}));
            QCOMPARE(model.getGamma(channel), 0.0F);
        }
    }

    // What views and QML reach: invalid indexes, wrong roles and channels give empty answers
    // and warnings, never exceptions.
    void indexRulesAndBadChannelsFromQml() {
        LACModel model;
        QVERIFY(model.index(1, 4).isValid());
        QVERIFY(!model.index(2, 4).isValid());
        QVERIFY(!model.index(0, 5).isValid());
        QVERIFY(!model.index(-1, 0).isValid());
        QCOMPARE(model.rowCount(model.index(0, 4)), 2);
        QCOMPARE(model.getPointType(model.index(0, 1)), int(LACModel::LowPoint));
        QCOMPARE(model.getPointType(model.index(1, 1)), int(LACModel::HighPoint));
        // The added point takes row 1, so the same row that was the high point a moment ago is now
        // a middle point.
        model.addCP(1, 0.5F, 0.5F);
        QCOMPARE(model.getPointType(model.index(1, 1)), int(LACModel::MiddlePoint));
        QCOMPARE(model.getPointType(model.index(0, 5)), int(LACModel::NoPoint));

        QTest::ignoreMessage(QtDebugMsg, "Incorrect role asked from LevelAndCurves");
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());

        QTest::ignoreMessage(QtWarningMsg, "Low point requested for incorrect channel: 5");
        QCOMPARE(model.getXLowPoint(5), 0.0F);
        QTest::ignoreMessage(QtWarningMsg, "High point requested for incorrect channel: -1");
        QCOMPARE(model.getXHighPoint(-1), 0.0F);
        QTest::ignoreMessage(QtWarningMsg, "Gamma requested for incorrect channel: 5");
        QCOMPARE(model.getGamma(5), 0.0F);

        // The C++ writers refuse a channel that does not exist and change nothing.
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QVERIFY_EXCEPTION_THROWN(model.addCP(5, 0.5F, 0.5F), std::out_of_range);
        QVERIFY_EXCEPTION_THROWN(model.updateGamma(5, 0.5F), std::out_of_range);
        // Channel 1 exists but has three points, rows 0 to 2, so here it is the row 3 that is
        // refused.
        QVERIFY_EXCEPTION_THROWN(model.moveCP(1, 3, 0.5F, 0.5F), std::out_of_range);
        QCOMPARE(changes.count(), 0);
    }
};

QTEST_GUILESS_MAIN(LACModelTest)
#include "LACModelTest.moc"
