// One control point: its defaults, its engine and UI forms for both filters and their reading
// back, the placement of duplicates, equality, and the elements that make no point.

#include <QtTest>
#include <limits>

#include "ControlPointTestSupport.h"
#include "logic/ValueJson.h"

namespace {

using cptest::placementDescriptors;
using cptest::pointWith;
using ui::controlPoint::ControlPoint;
using ui::controlPoint::UIFormIndex;

Qel::Dictionary dictionary(const Qel::Dictionary& tree, std::initializer_list<const char*> path) {
    Qel::Dictionary result = tree;
    for (const char* key : path) result = result.GetValueForKey(key).AsDictionary();
    return result;
}

Qel::Dictionary pointDictionary(const Qel::Dictionary& engineForm) {
    return dictionary(engineForm, {"Geometry"})
        .GetValueForKey("PositiveControlPoints")
        .AsValueArray()
        .GetValueAtIndex(0)
        .AsDictionary();
}

Qel::Dictionary fromJson(const char* text) {
    return kav::ValueFromJson(std::string(text)).AsDictionary();
}

Qel::ValueArray cpsInfo(const Qel::Dictionary& uiForm) {
    return Qel::ValueArray{Qel::Value(uiForm)};
}

}  // namespace

class ControlPointTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { filtertest::useFilter(QStringLiteral("Quillon")); }

    void newPointDefaults() {
        const ControlPoint::ParameterInfos descriptors = placementDescriptors();
        const ControlPoint point(12, QString(), QPointF(0.25, 0.5), descriptors);
        QCOMPARE(point.name, QStringLiteral("Control Point 12"));
        QVERIFY(point.active);
        QVERIFY(!point.inking);
        QVERIFY(point.selected);
        QVERIFY(!point.hovered);
        QCOMPARE(point.type, ControlPoint::REGULAR);
        QCOMPARE(point.diameter, 0.2);
        QVERIFY(!point.color.isValid());
        QCOMPARE(point.sliders.size(), descriptors.size());
        for (std::size_t i = 0; i < descriptors.size(); ++i) {
            QCOMPARE(point.sliders[i].value, descriptors[i]->defaultValue);
            QVERIFY(!point.sliders[i].valueDiverges);
            QCOMPARE(point.sliders[i].info, descriptors[i]);
        }
    }

    void switchesInBothForms_data() {
        QTest::addColumn<bool>("inkingMode");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("inked");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<int>("inkingCode");
        QTest::newRow("plain, active") << false << true << false << false << 0;
        QTest::newRow("plain, inactive") << false << false << false << true << 0;
        QTest::newRow("inking, inked active") << true << true << true << false << 1;
        QTest::newRow("inking, hidden active") << true << true << false << true << 2;
        QTest::newRow("inking, inked inactive") << true << false << true << true << 1;
        QTest::newRow("inking, hidden inactive") << true << false << false << true << 0;
    }

    void switchesInBothForms() {
        QFETCH(bool, inkingMode);
        QFETCH(bool, active);
        QFETCH(bool, inked);
        QFETCH(bool, disabled);
        QFETCH(int, inkingCode);
        const ControlPoint::ParameterInfos descriptors = placementDescriptors();
        ControlPoint point = pointWith(4, QPointF(0.1, 0.9), descriptors, {10, 20, 30});
        point.active = active;
        point.inking = inked;
        const Qel::Dictionary engineForm = ControlPoint::toDictionary(point, inkingMode);
        const Qel::Dictionary uiForm = ControlPoint::toUIDictionary(point, inkingMode);
        QCOMPARE(dictionary(engineForm, {"Options"}).GetValueForKey("Disabled"),
                 Qel::Value(disabled));
        QCOMPARE(uiForm.GetValueForKey("Inking"), Qel::Value(inkingCode));

        const auto back =
            ControlPoint::fromDictionary(engineForm, UIFormIndex(cpsInfo(uiForm)), descriptors);
        QVERIFY(back);
        QCOMPARE(back->active, active);
        QCOMPARE(back->inking, inked);
        QVERIFY(*back == point);
    }

    void idRadiusAndNameInBothForms() {
        const ControlPoint::ParameterInfos descriptors = placementDescriptors();
        ControlPoint point(7, QStringLiteral("Sch\u00f6ne Wolke"), QPointF(0.3, 0.6), descriptors);
        const Qel::Dictionary engineForm = ControlPoint::toDictionary(point, false);
        QCOMPARE(engineForm.GetValueForKey("Id"), Qel::Value("7"));
        QCOMPARE(ControlPoint::toUIDictionary(point, false).GetValueForKey("Id"), Qel::Value(7));
        QCOMPARE(ControlPoint::toUIDictionary(point, false).GetValueForKey("Name"),
                 Qel::Value("Sch\xc3\xb6ne Wolke"));
        const Qel::Dictionary geometry = pointDictionary(engineForm);
        QCOMPARE(geometry.GetValueForKey("Radius"), Qel::Value(0.1));
        QCOMPARE(geometry.GetValueForKey("RadiusUnit"), Qel::Value("ImageDiagonalFraction"));
        QCOMPARE(geometry.GetValueForKey("Center"),
                 Qel::Value(Qel::ValueArray{Qel::Value(0.3), Qel::Value(0.6)}));
        QCOMPARE(dictionary(engineForm, {"Geometry"}).GetValueForKey("Type"),
                 Qel::Value("ControlPoint"));

        // An "Id" text that starts with a number reads as that number; the name comes from the
        // "CPsInfo" element of the same id.
        Qel::Dictionary renamed = engineForm;
        renamed.SetValueForKey("Id", Qel::Value(" 7abc"));
        const Qel::ValueArray infos{
            Qel::Value(Qel::Dictionary{{"Id", Qel::Value(6)}, {"Name", Qel::Value("Other")}}),
            Qel::Value(ControlPoint::toUIDictionary(point, false))};
        const auto back = ControlPoint::fromDictionary(renamed, UIFormIndex(infos), descriptors);
        QVERIFY(back);
        QCOMPARE(back->id, 7);
        QCOMPARE(back->name, point.name);
        QCOMPARE(back->diameter, 0.2);
        QCOMPARE(back->center, QPointF(0.3, 0.6));
    }

    void sliderPlacement_data() {
        QTest::addColumn<QString>("filter");
        QTest::newRow("Quillon") << "Quillon";
        QTest::newRow("Palvex") << "Palvex";
    }

    void sliderPlacement() {
        QFETCH(QString, filter);
        filtertest::useFilter(filter);
        const ControlPoint::ParameterInfos descriptors = placementDescriptors();
        const ControlPoint point = pointWith(3, QPointF(0.5, 0.5), descriptors, {40, -25, 60});
        const Qel::Dictionary engineForm = ControlPoint::toDictionary(point, false);
        const Qel::Dictionary corrections = dictionary(engineForm, {"Corrections"});
        QCOMPARE(pointDictionary(engineForm).GetValueForKey("selectivity"), Qel::Value(40.0));
        QCOMPARE(corrections.GetValueForKey("tone"), Qel::Value(-25.0));
        if (filter == QLatin1String("Quillon")) {
            QCOMPARE(corrections.GetKeys(),
                     (std::vector<std::string>{"QuillonLocalParams", "tone"}));
            QCOMPARE(dictionary(corrections, {"QuillonLocalParams"}).GetValueForKey("brightness"),
                     Qel::Value(60.0));
        } else {
            QCOMPARE(corrections.GetKeys(), (std::vector<std::string>{"brightness", "tone"}));
            QCOMPARE(corrections.GetValueForKey("brightness"), Qel::Value(60.0));
        }
        const auto back = ControlPoint::fromDictionary(engineForm, {}, descriptors);
        QVERIFY(back);
        QCOMPARE(back->sliders[0].value, 40.0);
        QCOMPARE(back->sliders[1].value, -25.0);
        QCOMPARE(back->sliders[2].value, 60.0);
        filtertest::useFilter(QStringLiteral("Quillon"));
    }

    // Values the slider reader refuses (no number, NaN, infinities, a missing key) still come
    // back within the slider's range, which here does not hold the framework's 0.
    void unreadableSliderValuesAreClamped_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("expected");
        QTest::newRow("missing") << "missing" << 10.0;
        QTest::newRow("text") << "text" << 10.0;
        QTest::newRow("NaN") << "nan" << 10.0;
        QTest::newRow("plus infinity") << "+inf" << 90.0;
        QTest::newRow("minus infinity") << "-inf" << 10.0;
        QTest::newRow("finite, above") << "1e9" << 90.0;
    }

    void unreadableSliderValuesAreClamped() {
        QFETCH(QString, stored);
        QFETCH(double, expected);
        const ControlPoint::ParameterInfos descriptors{std::make_shared<const KavParameterInfo>(
            QStringLiteral("brightness"), QStringLiteral("Brightness"), 10, 90, 50,
            QStringLiteral("%"))};
        const Qel::Dictionary engineForm =
            ControlPoint::toDictionary(pointWith(5, QPointF(0.5, 0.5), descriptors, {}), false);
        Qel::Dictionary local = dictionary(engineForm, {"Corrections", "QuillonLocalParams"});
        const double infinity = std::numeric_limits<double>::infinity();
        if (stored == "missing") local.RemoveValueForKey("brightness");
        if (stored == "text") local.SetValueForKey("brightness", Qel::Value("50"));
        if (stored == "nan")
            local.SetValueForKey("brightness",
                                 Qel::Value(std::numeric_limits<double>::quiet_NaN()));
        if (stored == "+inf") local.SetValueForKey("brightness", Qel::Value(infinity));
        if (stored == "-inf") local.SetValueForKey("brightness", Qel::Value(-infinity));
        if (stored == "1e9") local.SetValueForKey("brightness", Qel::Value(1e9));
        Qel::Dictionary corrections = dictionary(engineForm, {"Corrections"});
        corrections.SetValueForKey("QuillonLocalParams", Qel::Value(local));
        Qel::Dictionary changed = engineForm;
        changed.SetValueForKey("Corrections", Qel::Value(corrections));
        QTest::ignoreMessage(QtWarningMsg, "can not read name from Dictionary");
        const auto point = ControlPoint::fromDictionary(changed, {}, descriptors);
        QVERIFY(point);
        QCOMPARE(point->sliders.size(), std::size_t{1});
        QCOMPARE(point->sliders[0].value, expected);
    }

    void elementsWithoutNameOrOptionsStillMakePoints() {
        const ControlPoint::ParameterInfos descriptors = placementDescriptors();
        Qel::Dictionary engineForm =
            ControlPoint::toDictionary(pointWith(9, QPointF(0.2, 0.2), descriptors, {}), false);
        engineForm.RemoveValueForKey("Options");
        QTest::ignoreMessage(QtWarningMsg, "can not read name from Dictionary");
        const auto point = ControlPoint::fromDictionary(engineForm, {}, descriptors);
        QVERIFY(point);
        QCOMPARE(point->name, QStringLiteral("Control Point 9"));
        QVERIFY(point->active);
        QVERIFY(!point->inking);
    }

    void malformedElementsMakeNoPoint_data() {
        QTest::addColumn<QString>("element");
        const char* geometry =
            R"("Geometry": {"PositiveControlPoints": [{"Center": [0.5, 0.5], "Radius": 0.1}]})";
        QTest::newRow("no Id") << QString(R"({"Corrections": {}, %1})").arg(geometry);
        QTest::newRow("no Corrections") << QString(R"({"Id": "1", %1})").arg(geometry);
        QTest::newRow("no Geometry") << QString(R"({"Id": "1", "Corrections": {}})");
        QTest::newRow("no point list")
            << QString(R"({"Id": "1", "Corrections": {}, "Geometry": {"Type": "ControlPoint"}})");
        QTest::newRow("empty point list") << QString(
            R"({"Id": "1", "Corrections": {}, "Geometry": {"PositiveControlPoints": []}})");
        QTest::newRow("point not a dictionary") << QString(
            R"({"Id": "1", "Corrections": {}, "Geometry": {"PositiveControlPoints": [0.5]}})");
        QTest::newRow("one coordinate") << QString(
            R"({"Id": "1", "Corrections": {}, "Geometry": {"PositiveControlPoints": [{"Center": [0.5]}]}})");
        QTest::newRow("coordinate not a number") << QString(
            R"({"Id": "1", "Corrections": {}, "Geometry": {"PositiveControlPoints": [{"Center": [0.5, "y"]}]}})");
        QTest::newRow("no centre") << QString(
            R"({"Id": "1", "Corrections": {}, "Geometry": {"PositiveControlPoints": [{"Radius": 0.1}]}})");
        QTest::newRow("Id not a number")
            << QString(R"({"Id": "x1", "Corrections": {}, %1})").arg(geometry);
        QTest::newRow("empty Id") << QString(R"({"Id": "", "Corrections": {}, %1})").arg(geometry);
        QTest::newRow("Id a number, not a text")
            << QString(R"({"Id": 1, "Corrections": {}, %1})").arg(geometry);
        QTest::newRow("Id too large")
            << QString(R"({"Id": "99999999999", "Corrections": {}, %1})").arg(geometry);
    }

    void malformedElementsMakeNoPoint() {
        QFETCH(QString, element);
        const Qel::Dictionary engineForm = fromJson(element.toUtf8().constData());
        QVERIFY(engineForm.Count() > 0);
        QTest::ignoreMessage(
            QtCriticalMsg,
            "Failed to convert Dictionary to Control Point! Not all reqired keys present");
        QVERIFY(!ControlPoint::fromDictionary(engineForm, {}, placementDescriptors()));
    }

    void duplicatePlacement_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("room right and down") << QPointF(10, 10) << QPointF(40, 40);
        QTest::newRow("near the far corner") << QPointF(90, 90) << QPointF(60, 60);
        QTest::newRow("near the right edge") << QPointF(90, 10) << QPointF(60, 40);
        QTest::newRow("fraction at the edge") << QPointF(99.4, 50) << QPointF(69.4, 80);
    }

    void duplicatePlacement() {
        QFETCH(QPointF, point);
        QFETCH(QPointF, expected);
        QCOMPARE(ControlPoint::findPositionWithOffsetInArea(point, 30, QRect(0, 0, 100, 100)),
                 expected);
    }

    void duplicateOfAPointOutsideTheArea() {
        QTest::ignoreMessage(
            QtCriticalMsg, "Given point not in target area, cannot calculate offset for new point");
        QCOMPARE(
            ControlPoint::findPositionWithOffsetInArea(QPointF(150, 10), 30, QRect(0, 0, 100, 100)),
            QPointF(0, 0));
    }

    void equality_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("equal");
        QTest::newRow("centre ui 1e-13 off 0") << "centreUiNearZero" << true;
        QTest::newRow("centre 1e-13 relative") << "centreRelative" << true;
        QTest::newRow("centre 1e-9 relative") << "centreFar" << false;
        QTest::newRow("slider 0 against 1e-300") << "sliderTiny" << false;
        QTest::newRow("slider within 1e-13 relative") << "sliderRelative" << true;
        QTest::newRow("diameter within 1e-13 relative") << "diameterRelative" << true;
        QTest::newRow("diverging flag") << "diverges" << false;
        QTest::newRow("colour") << "colour" << false;
        QTest::newRow("hovered") << "hovered" << false;
        QTest::newRow("descriptor copied, same name") << "descriptorCopy" << true;
        QTest::newRow("slider missing") << "sliderMissing" << false;
    }

    void equality() {
        QFETCH(QString, change);
        QFETCH(bool, equal);
        const ControlPoint::ParameterInfos descriptors = placementDescriptors();
        const ControlPoint base = pointWith(1, QPointF(0.5, 0.25), descriptors, {50, 0, 20});
        ControlPoint other = base;
        if (change == "centreUiNearZero") other.centerUi.setX(1e-13);
        if (change == "centreRelative") other.center.setX(0.5 * (1 + 1e-13));
        if (change == "centreFar") other.center.setX(0.5 * (1 + 1e-9));
        if (change == "sliderTiny") other.sliders[1].value = 1e-300;
        if (change == "sliderRelative") other.sliders[2].value = 20 * (1 + 1e-13);
        if (change == "diameterRelative") other.diameter = 0.2 * (1 + 1e-13);
        if (change == "diverges") other.sliders[0].valueDiverges = true;
        if (change == "colour") other.color = Qt::red;
        if (change == "hovered") other.hovered = true;
        if (change == "descriptorCopy")
            other.sliders[0].info = std::make_shared<const KavParameterInfo>(*descriptors[0]);
        if (change == "sliderMissing") other.sliders.pop_back();
        QCOMPARE(base == other, equal);
    }
};

QTEST_MAIN(ControlPointTest)
#include "ControlPointTest.moc"
