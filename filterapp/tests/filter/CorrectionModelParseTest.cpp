// Reading the correction-model file: the two compiled-in files give their skeletons, models and
// lists; malformed documents are read as far as they make sense.

#include <QJsonDocument>
#include <QtTest>

#include "FilterTestSupport.h"
#include "filter/CorrectionModelParser.h"

namespace {

// Text that doesn't parse gives an empty object and no error, so a slip in an expected literal
// shows up only as a failed comparison.
QJsonObject object(const char* text) { return QJsonDocument::fromJson(text).object(); }

// An empty path gives an empty string, so a move to the root is written as "/" by describe.
QString joined(const std::vector<std::string>& pieces) {
    QStringList list;
    for (const std::string& piece : pieces) list.append(QString::fromStdString(piece));
    return list.join(QLatin1Char('/'));
}

// One line per thing the document describes, in a fixed order.
QStringList describe(const CorrectionModelContent& content) {
    QStringList lines;
    // Each model gives one line with its rows joined by commas. A model without rows still gives a
    // line, which ends after the colon and a space.
    for (const auto& [name, model] : content.parameterModels) {
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows.append(model->data(model->index(row), ParameterRoles::Name).toString());
        lines.append(QStringLiteral("model %1: %2").arg(name, rows.join(QLatin1Char(','))));
    }
    for (const auto& entry : content.presetModels) lines.append("presets " + entry.first);
    for (const auto& entry : content.stringModels) lines.append("choices " + entry.first);
    // The choice rows and the burn edges are pointers that stay null when the document has none,
    // so they are tested before use.
    if (content.choiceRowModel) lines.append("choice rows " + content.choiceRowModel->modelName());
    for (const KavParameterInfo& parameter : content.localAdjustments)
        lines.append("local " + parameter.name);
    if (content.burnEdges) lines.append(QStringLiteral("burn edges"));
    // The slash before the target is written here, not stored: the path {X, Y} comes out as
    // "/X/Y".
    for (const auto& [source, target] : content.relocations.rules())
        lines.append(QStringLiteral("move %1 to /%2").arg(joined(source), joined(target)));
    return lines;
}

}  // namespace

class CorrectionModelParseTest : public QObject {
    Q_OBJECT
private:
    // A member of the test object, so the converters are still there while a test function works
    // with the models parsed with them.
    KavCorrectionModel::LinkedGroupConverters converters;

    CorrectionModelContent parse(const QJsonDocument& document) {
        return CorrectionModelParser(converters).parse(document);
    }

private Q_SLOTS:
    void quillonFile() {
        const CorrectionModelContent content = parse(filtertest::correctionModel("Quillon"));
        // The skeleton keeps the nesting of the document, with null where values will go. The four
        // sides of the burn edges share the one entry BurnEdges, and each preset list has an entry
        // beside its model.
        QCOMPARE(content.skeleton, object(R"({
            "GrainType": null, "Haze": null, "QuillonLocalParams": null, "RealGrain": null,
            "QuillonParams": {
                "ColorFilter": {"ColorFilterM": null, "colorFilterPresets": null},
                "FilmTypes": {"Grain": null, "LAC_channels": null, "Sensitivity": null,
                              "filmTypesPresets": null},
                "FinishingAdjustments": {"Border": null, "BurnEdges": null, "NonSliders": null,
                                         "Toning": null, "Vignette": null,
                                         "VignettePosition": null, "burnEdgesPresets": null,
                                         "toningPresets": null, "vignettePresets": null},
                "GlobalAdjustments": {"GlobalAdj": null}}})"));
        QStringList models;
        for (const auto& entry : content.parameterModels) models.append(entry.first);
        // Some skeleton entries are missing from this list on purpose: LAC_channels, BurnEdges and
        // QuillonLocalParams have a place for values but no parameter model.
        QCOMPARE(models, (QStringList{"Border", "ColorFilterM", "GlobalAdj", "Grain", "Haze",
                                      "NonSliders", "RealGrain", "Sensitivity", "Toning",
                                      "Vignette", "VignettePosition"}));
        QStringList presets;
        for (const auto& entry : content.presetModels) presets.append(entry.first);
        QCOMPARE(presets, (QStringList{"burnEdgesPresets", "colorFilterPresets", "filmTypesPresets",
                                       "toningPresets", "vignettePresets"}));
        QCOMPARE(content.stringModels.size(), std::size_t(1));
        QCOMPARE(content.stringModels.begin()->first, QStringLiteral("GrainType"));
        QVERIFY(content.choiceRowModel);
        QCOMPARE(content.choiceRowModel->rowCount(), 15);
        QVERIFY(content.burnEdges);
        QCOMPARE(content.localAdjustments.size(), std::size_t(13));
        // The first and the last entry are checked for their location, which also pins the two
        // ends of the list's order.
        QCOMPARE(content.localAdjustments.front().locationInDic,
                 boost::optional<QString>("Geometry"));
        QCOMPARE(content.localAdjustments.back().locationInDic,
                 boost::optional<QString>("Corrections"));
        using Rules = std::map<RelocationTable::Path, RelocationTable::Path>;
        // The only rule moves LightingV3BlackPoint out of GlobalAdjustments to the root, which the
        // empty target path stands for. The locations Geometry and Corrections seen above make no
        // rule.
        QCOMPARE(content.relocations.rules(),
                 (Rules{{{"QuillonParams", "GlobalAdjustments", "LightingV3BlackPoint"}, {}}}));
        QCOMPARE(content.activationKeys,
                 (std::vector<std::string>{"QuillonActive", "SelectiveTonalControlActive"}));
    }

    void palvexFile() {
        const CorrectionModelContent content = parse(filtertest::correctionModel("Palvex"));
        // Three entries but only one parameter model: the curves and the local sliders have a
        // place in the skeleton and nothing in parameterModels.
        QCOMPARE(content.skeleton, object(R"({"LAC_channels": null, "PalvexLocalParams": null,
                                              "PalvexParams": null})"));
        QCOMPARE(content.parameterModels.size(), std::size_t(1));
        QCOMPARE(content.parameterModels.at("PalvexParams")->rowCount(), 14);
        QVERIFY(content.presetModels.empty());
        QVERIFY(content.stringModels.empty());
        // Without choice rows and burn edges in the document both pointers stay null, so code that
        // uses the content has to check them.
        QVERIFY(!content.choiceRowModel);
        QVERIFY(!content.burnEdges);
        QVERIFY(content.relocations.rules().empty());
        QCOMPARE(content.localAdjustments.size(), std::size_t(16));
        QCOMPARE(content.activationKeys,
                 (std::vector<std::string>{"PalvexActive", "SelectiveTonalControlActive"}));
    }

    void everyDescriptorMemberIsRead() {
        // The localAdjustments flag sends the parameters to content.localAdjustments in the order
        // of the document. The first descriptor sets each member, the second only the name, to
        // show the defaults.
        const CorrectionModelContent content = parse(QJsonDocument::fromJson(R"({"Corrections": {
            "L": {"internalModel": true, "localAdjustments": true, "parameters": [
                {"name": "full", "uiname": "Full", "minValue": -2.5, "maxValue": 7,
                 "defaultValue": 1.5, "units": "%", "separatorOnTop": true, "groupTitle": "G",
                 "colored": "Red", "leftLabel": "Low", "rightLabel": "High",
                 "gradientType": true, "linkedGroup": "link", "convertToPercents": true,
                 "decimalFormat": true, "locationInDic": 3},
                {"name": "bare"}]}}})"));
        QCOMPARE(content.localAdjustments.size(), std::size_t(2));
        const KavParameterInfo& full = content.localAdjustments[0];
        QCOMPARE(full.name, QStringLiteral("full"));
        QCOMPARE(full.uiName, QStringLiteral("Full"));
        QCOMPARE(full.minValue, -2.5);
        QCOMPARE(full.maxValue, 7.0);
        QCOMPARE(full.defaultValue, 1.5);
        QCOMPARE(full.units, QStringLiteral("%"));
        QCOMPARE(full.colored, QStringLiteral("Red"));
        QVERIFY(full.separatorOnTop && full.gradientType && full.convertToPercents &&
                full.decimalFormat);
        QCOMPARE(full.groupTitle, QStringLiteral("G"));
        QCOMPARE(full.leftLabel, QStringLiteral("Low"));
        QCOMPARE(full.rightLabel, QStringLiteral("High"));
        QCOMPARE(full.linkedGroup, QStringLiteral("link"));
        // Present but not a text: an empty location.
        QCOMPARE(full.locationInDic, boost::optional<QString>(QString()));
        // Members left out become an empty text, 0, false or, for the location, no value at all.
        // That differs from the first descriptor, whose location is there but empty.
        const KavParameterInfo& bare = content.localAdjustments[1];
        QCOMPARE(bare.uiName, QString());
        QCOMPARE(bare.maxValue, 0.0);
        QVERIFY(!bare.separatorOnTop && !bare.locationInDic);
        // The other object has a different label, numbers and unit and still counts as equal, so
        // equality passes over these members. Don't rely on it to find out whether two descriptors
        // agree in full.
        QCOMPARE(bare, KavParameterInfo(QStringLiteral("bare"), QStringLiteral("other"), 1, 2, 3,
                                        QStringLiteral("°")));
    }

    void malformedDocuments_data() {
        // The document is the input, the skeleton the expected object as JSON text, and the
        // description the lines that describe must give, in its order.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("skeleton");
        QTest::addColumn<QStringList>("description");
        // The first element has a number for a name and is dropped with a debug message. Reading
        // goes on, so the model gets the single row b.
        QTest::newRow("a name that is no text is skipped, the next element read")
            << QByteArray(R"({"Corrections": {"M": {"internalModel": true, "parameters": [
                   {"name": 5, "uiname": "x"}, {"name": "b"}]}}})")
            << QByteArray(R"({"M": null})") << QStringList{"model M: b"};
        // With the bottom side missing no controller is made and the skeleton gets no BurnEdges
        // entry, but the preset list named by the left side is still taken up.
        QTest::newRow("three burn-edges sides keep the dummy")
            << QByteArray(R"({"Corrections": {"F": {
                   "BurnEdgesLeft": {"internalModel": true, "parameters": [{"name": "l"}],
                                     "presetModel": {"modelName": "beP"}},
                   "BurnEdgesTop": {"internalModel": true, "parameters": [{"name": "t"}]},
                   "BurnEdgesRight": {"internalModel": true, "parameters": [{"name": "r"}]}}}})")
            << QByteArray(R"({"F": {"beP": null}})") << QStringList{"presets beP"};
        // Once all four sides are there they merge into one controller and one skeleton entry, and
        // none of them appears as a parameter model.
        QTest::newRow("four burn-edges sides make the controller")
            << QByteArray(R"({"Corrections": {"F": {
                   "BurnEdgesLeft": {"internalModel": true, "parameters": [{"name": "l"}]},
                   "BurnEdgesTop": {"internalModel": true, "parameters": [{"name": "t"}]},
                   "BurnEdgesRight": {"internalModel": true, "parameters": [{"name": "r"}]},
                   "BurnEdgesBottom": {"internalModel": true, "parameters": [{"name": "b"}]}}}})")
            << QByteArray(R"({"F": {"BurnEdges": null}})") << QStringList{"burn edges"};
        // The source path is the container and the parameter, without the model: C/a. A lone slash
        // means the root, slashes at either end are dropped, and a location without a slash makes
        // no rule. The name a occurs twice; its first rule stays, and the model lists it once.
        QTest::newRow("a location with a slash relocates, Geometry does not")
            << QByteArray(R"({"Corrections": {"C": {"M": {"internalModel": true, "parameters": [
                   {"name": "a", "locationInDic": "/"},
                   {"name": "b", "locationInDic": "Geometry"},
                   {"name": "c", "locationInDic": "/X/Y/"},
                   {"name": "a", "locationInDic": "Z/"}]}}}})")
            << QByteArray(R"({"C": {"M": null}})")
            << QStringList{"model M: a,b,c", "move C/a to /", "move C/c to /X/Y"};
        // The surrogate pair starts with the unit D835, which is below FB00, so its container is
        // read first and its model wins. By code point U+1D49C would come after U+FB00 and the
        // other model would win. Both containers keep their skeleton entry.
        QTest::newRow("members in UTF-16 order: the first model of a name stays")
            << QByteArray(R"({"Corrections": {
                   "\uFB00": {"Dup": {"internalModel": true, "parameters": [{"name": "late"}]}},
                   "\uD835\uDC9C": {"Dup": {"internalModel": true,
                                            "parameters": [{"name": "early"}]}}}})")
            << QByteArray(R"({"\uD835\uDC9C": {"Dup": null}, "\uFB00": {"Dup": null}})")
            << QStringList{"model Dup: early"};
        // The number 5 turns into an empty object in the skeleton. M has no parameters and still
        // becomes a model, with no rows.
        QTest::newRow("a member that is no object is an empty container")
            << QByteArray(R"({"Corrections": {"N": 5, "M": {"internalModel": true}}})")
            << QByteArray(R"({"M": null, "N": {}})") << QStringList{"model M: "};
        // The root is an array, so the valid looking object inside it is never reached.
        QTest::newRow("a document that is no object describes nothing")
            << QByteArray(R"([{"Corrections": {"M": {"internalModel": true}}}])")
            << QByteArray("{}") << QStringList();
        // Four special cases at once. The curves get a skeleton entry only, the choice rows get a
        // model but no skeleton entry, and the local slider goes to its own list. The preset of
        // type string becomes a choice list with an entry beside M.
        QTest::newRow("choice rows, curves and local sliders enter no model")
            << QByteArray(R"({"Corrections": {
                   "LAC_channels": {"internalModel": true, "parameters": [{"id": 3}]},
                   "rows": {"internalModel": true, "UImodel": true},
                   "local": {"internalModel": true, "localAdjustments": true,
                             "parameters": [{"name": "s"}]},
                   "M": {"internalModel": true, "presetModel": {"modelName": "kinds",
                                                                "modelType": "string"}}}})")
            << QByteArray(R"({"LAC_channels": null, "M": null, "kinds": null, "local": null})")
            << QStringList{"model M: ", "choices kinds", "choice rows rows", "local s"};
    }

    void malformedDocuments() {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, skeleton);
        QFETCH(QStringList, description);
        // Only this row logs the message. An expected message that doesn't come fails the test, so
        // it can't be registered for the others.
        if (QTest::currentDataTag() == QLatin1String("a name that is no text is skipped, the next "
                                                     "element read"))
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression("^Failed to readout parameter from config "
                                                    "value \\[ QJsonValue\\(object.*skipping it$"));
        const CorrectionModelContent content = parse(QJsonDocument::fromJson(document));
        // Both sides are JSON objects, so the order of members in the expected text doesn't
        // matter.
        QCOMPARE(content.skeleton, QJsonDocument::fromJson(skeleton).object());
        QCOMPARE(describe(content), description);
    }

    void grainTypesStartWithOriginal() {
        const CorrectionModelContent content = parse(filtertest::correctionModel("Quillon"));
        const QStringList choices = content.stringModels.at("GrainType")->stringList();
        // More than one choice is needed, or the comparison of the rest below could pass with two
        // empty lists.
        QVERIFY(choices.size() > 1);
        QCOMPARE(choices.first(), QStringLiteral("Original"));
        // Original is put first and must not turn up again further down, even if the engine's own
        // list contains it.
        QCOMPARE(choices.count(QStringLiteral("Original")), 1);
        QStringList rest = choices.mid(1);
        // The engine's list without Original is the expected rest. Comparing the lists as they are
        // also checks that the engine's order is kept and nothing is sorted.
        QStringList engineOrder;
        for (const std::string& id : Qel::GrainCorrection::GetBlackAndWhiteFilmGrainIdentifiers())
            if (id != "Original") engineOrder.append(QString::fromStdString(id));
        QCOMPARE(rest, engineOrder);
    }
};

QTEST_GUILESS_MAIN(CorrectionModelParseTest)
#include "CorrectionModelParseTest.moc"
