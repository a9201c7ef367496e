// The filter controller as QML sees it: every published name read and called from a QML file, a
// slider burst from QML, and a toning preset chosen in QML that changes the real render of the
// sample photograph.

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtTest>

#include "FilterTestSupport.h"
#include "app/UiController.h"
#include "filter/LastEditUIController.h"
#include "logic/ProcessingResults.h"
#include "qelframework/PixelData.h"

// Qt Test carries table columns inside QVariant, so the `ids` column of the side tool test needs
// this type declared as a metatype; without it addColumn and QFETCH do not compile for the vector.
Q_DECLARE_METATYPE(std::vector<unsigned>)

namespace {

using Command = ui::history::HistoryCommandController;

QString qmlFile(const char* name) { return QStringLiteral(KAV_FILTER_QML "/") + name; }

// Steps down one nested dictionary per name in `path`, then reads `key` there as a double. With
// {"QuillonParams", "FinishingAdjustments"} and "borderSize" it takes two steps and one read. An
// empty path would read from the top of the tree.
double number(const Qel::Dictionary& tree, std::initializer_list<const char*> path,
              const char* key) {
    Qel::Dictionary section = tree;
    for (const char* piece : path) section = section.GetValueForKey(piece).AsDictionary();
    return section.GetValueForKey(key).AsDouble();
}

// The mean of red minus blue over the picture, in 8-bit steps: about zero for a grey picture.
double meanRedOverBlue(const Qel::PixelData& pixels) {
    const std::size_t sampleBytes = pixels.BytesPerSample();
    // Brings both depths to one scale: 65535 / 257 = 255, so the limits used by the toning test
    // mean the same for 8-bit and 16-bit renders.
    const double scale = sampleBytes == 2 ? 1.0 / 257.0 : 1.0;
    double sum = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        // Rows are found through RowBytes and not width times three, so padding at the end of a
        // row does not shift the samples.
        const auto* row = static_cast<const unsigned char*>(pixels.Buffer(0)) +
                          static_cast<std::size_t>(y) * pixels.RowBytes();
        for (int x = 0; x < pixels.Width(); ++x) {
            const auto sample = [&](int channel) -> double {
                // The samples are read as three interleaved channels. For x = 2, channel 2 and two
                // bytes a sample the offset is (2 * 3 + 2) * 2 = 16 bytes into the row.
                const std::size_t at = (static_cast<std::size_t>(x) * 3 + channel) * sampleBytes;
                if (sampleBytes == 2) return *reinterpret_cast<const uint16_t*>(row + at);
                return row[at];
            };
            sum += (sample(0) - sample(2)) * scale;
        }
    }
    // The cast to double comes before the product, so a large picture cannot overflow an int. The
    // picture must have at least one pixel, or this divides by zero.
    return sum / (double(pixels.Width()) * pixels.Height());
}

// The facade's last-edit file, in the rig's folder.
std::shared_ptr<kav::plugin::logic::ILastEditController> lastEditFile(
    const filtertest::FilterRig& rig) {
    auto file = rig.plugin->getLastEditController();
    // The path is set before the controller is handed on, so the UI controller built on it in
    // Scene starts with the file in this rig's folder.
    file->setLastEditFilePath(rig.folder.filePath(QStringLiteral("LastEdit")).toStdString());
    return file;
}

// A QML file over the controller's published names, with the QML warnings it caused.
struct Scene {
    // The order of these members matters. `lastEdit` is built from `rig`, and members are
    // destroyed in reverse, so the engine and its QML objects go before the controllers they refer
    // to.
    filtertest::FilterRig rig;
    ui::filter::LastEditUIController lastEdit;
    QQmlApplicationEngine engine;
    QStringList warnings;
    // Owned by the engine. It stays null when the file does not load, so tests verify it before
    // they use call().
    QObject* root = nullptr;

    explicit Scene(const char* file, const QString& filter = QStringLiteral("Quillon"))
        : rig(filter), lastEdit(lastEditFile(rig), rig.controller) {
        // Warnings are collected in the list instead of printed, so a test can fail on them and
        // show their text.
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors) warnings.append(error.toString());
        });
        // The names have to be in the context before load(), because bindings in the file are
        // evaluated while it loads. The warnings handler is connected earlier for the same reason:
        // it then also catches errors from loading.
        rig.controller->registerProperties(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("LastEditController"), &lastEdit);
        engine.load(QUrl::fromLocalFile(qmlFile(file)));
        if (!engine.rootObjects().isEmpty()) root = engine.rootObjects().first();
    }
    // Runs a JavaScript function of the root object and returns its result. Such functions take
    // and return QVariant in the meta-object system, hence the argument types. An invalid QVariant
    // stands for "no argument", so call("run") passes nothing while call("choose", 1) passes 1.
    QVariant call(const char* function, const QVariant& argument = QVariant()) {
        QVariant result;
        if (argument.isValid()) {
            QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, argument));
        } else {
            QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result));
        }
        return result;
    }
};

}  // namespace

// Qt Test runs the private slots in order of declaration, with initTestCase first and the _data
// slot feeding the test of the same name. Each test builds its own Scene, so edits and history do
// not carry over from one to the next; the registered types are shared by the whole process.
class FilterQmlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The full name is spelled out because the meta-object system finds argument types by the
        // text in a signature, which must match this string.
        qRegisterMetaType<Command::CommandID>("ui::history::HistoryCommandController::CommandID");
        // QML can read the enum values through the Command type but gets this message if it tries
        // to create one. The registration has to come before the first Scene loads a file that
        // imports the module.
        qmlRegisterUncreatableType<Command>("ui.history", 1, 0, "Command",
                                            QStringLiteral("Can not create CommandID in QML"));
        ui::UiController::registerQmlTypes();
    }

    // The curves, histograms and side tools as QML names them; each filter has its own tools.
    void sideToolsByTheirNames_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("tools");
        QTest::addColumn<std::vector<unsigned>>("ids");
        // `tools` is the text the QML file must report for this filter, and `ids` the history rows
        // expected after the two that exist at the start. Palvex adds two white balance commands
        // that the Quillon row does not have.
        QTest::newRow("Palvex") << "Palvex"
                                << "whiteBalance:3000:8:true"
                                << std::vector<unsigned>{Command::LAC_ADJUST, Command::LAC_ADJUST,
                                                         Command::WHITE_BALANCE_TEMPERATURE,
                                                         Command::WHITE_BALANCE_ENABLED,
                                                         Command::LAC_ADJUST};
        QTest::newRow("Quillon") << "Quillon"
                                 << "vignette:true"
                                 << std::vector<unsigned>{Command::LAC_ADJUST, Command::LAC_ADJUST,
                                                          Command::LAC_ADJUST};
    }

    void sideToolsByTheirNames() {
        QFETCH(QString, filter);
        QFETCH(QString, tools);
        QFETCH(std::vector<unsigned>, ids);
        Scene scene("SideTools.qml", filter);
        QVERIFY2(scene.root, qPrintable(scene.warnings.join('\n')));
        scene.rig.controller->prepareInitialState(std::string());
        scene.call("run");
        // Checked before the report, so a name that QML cannot resolve shows up as its own warning
        // text and not as a puzzling mismatch further down.
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
        const QVariantMap report = scene.root->property("report").toMap();
        QCOMPARE(report.value("gamma").toDouble(), 0.25);
        QCOMPARE(report.value("ends").toString(), QStringLiteral("0:1"));
        QCOMPARE(report.value("handleTypes").toString(), QStringLiteral("0,1,2"));
        QCOMPARE(report.value("channels").toString(), QStringLiteral("0,1,2,3,4,5"));
        QCOMPARE(report.value("histogram").toString(), QStringLiteral("4:12"));
        QCOMPARE(report.value("curve").toString(), QStringLiteral("1:2"));
        QCOMPARE(report.value("tools").toString(), tools);
        QCOMPARE(report.value("afterReset").toDouble(), 0.0);
        std::vector<unsigned> recorded;
        for (const ui::history::CommandInfo& row : scene.rig.history->model().rows())
            recorded.push_back(row.id);
        // Drops the two opening rows, which the next test lists as ORIGINAL_IMAGE and
        // INITIAL_STATE after the same preparation. What remains is what run() recorded, in order.
        recorded.erase(recorded.begin(), recorded.begin() + 2);
        QCOMPARE(recorded, ids);
    }

    void everyPublishedNameIsReadAndCalled() {
        Scene scene("PublishedNames.qml");
        QVERIFY2(scene.root, qPrintable(scene.warnings.join('\n')));
        scene.rig.controller->prepareInitialState(std::string());
        scene.call("run");
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
        const QVariantMap report = scene.root->property("report").toMap();
        // The lists are compared entry by entry, so the order counts as well as the contents.
        // Adding a control to a model or renaming one means changing this table.
        QCOMPARE(report.value("models").toStringList(),
                 (QStringList{"Border:3", "ColorFilterM:2", "GlobalAdj:17", "Grain:2", "Haze:1",
                              "NonSliders:2", "RealGrain:2", "Sensitivity:6", "Toning:6",
                              "Vignette:3", "VignettePosition:2", "burnEdgesPresets:0:260",
                              "colorFilterPresets:0:260", "filmTypesPresets:0:260",
                              "toningPresets:0:260", "vignettePresets:0:260"}));
        QCOMPARE(report.value("grain").toString(), QStringLiteral("GrainType:0"));
        QCOMPARE(report.value("borderTypes").toString(), QStringLiteral("borderType:15"));
        // value(1) gives an empty string when the list is too short, so a missing row fails the
        // comparison instead of stopping the program.
        QCOMPARE(report.value("toningRows").toStringList().value(1),
                 QStringLiteral("toneStrengthLow Shadows Strength 0 0/100%"));
        QCOMPARE(report.value("toningPresetRows").toInt(), 6);
        QCOMPARE(report.value("grainRows").toString(), QStringLiteral("Original Original"));
        QCOMPARE(report.value("borderRows").toString(), QStringLiteral("Type 13 13 true"));
        QCOMPARE(report.value("burnEdges").toString(), QStringLiteral("BurnEdges:1:BurnEdgesTop"));
        QCOMPARE(report.value("burnEdgesRows").toStringList(),
                 (QStringList{"beStrengthTop Strength 0", "beSizeTop Size 0",
                              "beTransitionTop Transition 35"}));
        QCOMPARE(report.value("lastEdit").toString(), QStringLiteral("false:true:true"));
        QCOMPARE(report.value("vignetteCommand").toInt(), 30);
        QCOMPARE(report.value("history").toString(), QStringLiteral("7:8"));
        // The history ids arrive from QML as given.
        std::vector<unsigned> ids;
        for (const ui::history::CommandInfo& row : scene.rig.history->model().rows())
            ids.push_back(row.id);
        QCOMPARE(ids, (std::vector<unsigned>{Command::ORIGINAL_IMAGE, Command::INITIAL_STATE,
                                             Command::BORDER_TYPE, Command::VIGNETTE,
                                             Command::BORDER, Command::COLOR_FILTER_PRESET,
                                             Command::GRAIN_TYPE, Command::FILM_TYPES_RESET}));

        // The tree is read after run() has returned, so the checks below see the state left by all
        // of its calls together, not the one after each step.
        const Qel::Dictionary tree = scene.rig.controller->getCorrections(true);
        // `auto` makes this an initializer_list, which is the parameter type of number(). Its
        // array lives as long as the variable, so it can be passed repeatedly.
        const auto finishing = {"QuillonParams", "FinishingAdjustments"};
        QCOMPARE(number(tree, finishing, "toneStrengthLow"), 64.0);
        QCOMPARE(number(tree, finishing, "toningStrength"), 32.0);
        QCOMPARE(number(tree, finishing, "borderType"), 3.0);
        QCOMPARE(number(tree, finishing, "vigAmount"), -40.0);
        QCOMPARE(number(tree, finishing, "vigSize"), 50.0);
        QCOMPARE(number(tree, finishing, "borderRandom"), 77.0);
        // The same 35 appears in the burnEdgesRows report above, so the row shown in QML and the
        // correction tree have to agree.
        QCOMPARE(number(tree, finishing, "beTransitionTop"), 35.0);
        QCOMPARE(tree.GetValueForKey("HazeRemovalActive"), Qel::Value(false));
        QCOMPARE(tree.GetValueForKey("QuillonParams")
                     .AsDictionary()
                     .GetValueForKey("ColorFilter")
                     .AsDictionary()
                     .GetValueForKey("colorFilterPresets"),
                 Qel::Value("Red"));
        QCOMPARE(tree.GetValueForKey("QuillonParams")
                     .AsDictionary()
                     .GetValueForKey("FilmTypes")
                     .AsDictionary()
                     .GetValueForKey("filmTypesPresets"),
                 Qel::Value("HighContrast"));
        // Only a departure from "Original" is required here; the exact grain name is left open.
        QVERIFY(tree.GetValueForKey("GrainType").AsString() != "Original");
    }

    void sliderBurstRendersOnce() {
        Scene scene("SliderBurst.qml");
        QVERIFY(scene.root);
        scene.call("drag");
        // No event loop has run since the call, so a count of zero shows that the drag only
        // schedules a render and does not start one directly.
        QCOMPARE(scene.rig.renders(), std::size_t(0));
        QTRY_COMPARE(scene.rig.renders(), std::size_t(1));
        // Waits on after the first render so that a second, late one would still be counted; the
        // comparison above passes as soon as the count reaches one.
        QTest::qWait(150);
        QCOMPARE(scene.rig.renders(), std::size_t(1));
        // One render is not enough by itself: the tree it used must hold the expected value of 29,
        // not another one from the burst.
        QCOMPARE(number(scene.rig.plugin->engine->lastTree(),
                        {"QuillonParams", "FinishingAdjustments"}, "borderSize"),
                 29.0);
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
    }

    void toningPresetChangesTheRender() {
        Scene scene("ToningPreset.qml");
        QVERIFY(scene.root);
        std::vector<std::shared_ptr<Qel::PixelData>> outputs;
        // Declared after `outputs` and `scene`, so the connection is cut before either is
        // destroyed, also when a check returns early.
        boost::signals2::scoped_connection collecting =
            scene.rig.plugin->engine->processingFinished.connect(
                [&](const kav::plugin::logic::ProcessingResults& results) {
                    // Results of other types, or without pixels, are skipped. Counting them would
                    // end the waits below before a real output had arrived.
                    if (results.type == kav::plugin::logic::ImageType::Output && results.pixels)
                        outputs.push_back(results.pixels);
                });
        QVERIFY(scene.rig.load(filtertest::samplePath("coffee.jpg")));
        scene.rig.controller->updateEngineParameters(std::make_shared<Qel::Progress>());
        QTRY_VERIFY_WITH_TIMEOUT(!outputs.empty(), 30000);
        const std::shared_ptr<Qel::PixelData> plain = outputs.back();
        // The picture has to come out grey before toning, within one 8-bit step on average.
        // Otherwise the colour found later would prove nothing about the preset.
        QVERIFY(std::abs(meanRedOverBlue(*plain)) < 1.0);

        // Counted before the preset is chosen, so the wait ends only on a newer output: with one
        // picture so far, the size must reach two.
        const std::size_t before = outputs.size();
        scene.call("choose", 1);
        QTRY_VERIFY_WITH_TIMEOUT(outputs.size() > before, 30000);
        // Gives further outputs time to arrive, so that back() is the latest picture and not the
        // first one after the change.
        QTest::qWait(300);
        const std::shared_ptr<Qel::PixelData> toned = outputs.back();
        QCOMPARE(toned->Width(), plain->Width());
        // Sepia lifts red above blue. The gap between the limits, below 1 before and above 5 now,
        // keeps small rounding differences from passing as toning.
        QVERIFY2(meanRedOverBlue(*toned) > 5.0,
                 qPrintable(QString::number(meanRedOverBlue(*toned))));
        // Ties the colour change to its cause: index 1 in QML must reach the engine's tree as
        // "Sepia".
        QCOMPARE(scene.rig.plugin->engine->lastTree()
                     .GetValueForKey("QuillonParams")
                     .AsDictionary()
                     .GetValueForKey("FinishingAdjustments")
                     .AsDictionary()
                     .GetValueForKey("toningPresets"),
                 Qel::Value("Sepia"));
        QVERIFY2(scene.warnings.isEmpty(), qPrintable(scene.warnings.join('\n')));
    }
};

// Supplies main() and the application object that the QML engine needs. The moc include after it
// is required because the Q_OBJECT class is declared in a .cpp file and its meta-object code must
// be compiled here.
QTEST_MAIN(FilterQmlTest)
#include "FilterQmlTest.moc"
