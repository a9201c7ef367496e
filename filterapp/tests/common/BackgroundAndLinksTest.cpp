// Background colours with their preference, help links and folder listing.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "common/BackgroundColorManager.h"
#include "common/FolderListing.h"
#include "common/UrlGenerator.h"
#include "settings/SettingsPropertyController.h"

using ui::common::BackgroundColorManager;

// Checks three things: the background colour manager with its preference controller, the help
// links read from a JSON document, and the listing of files by extension. The colour tests share
// one settings store that init() empties before each test, so a test that needs a stored
// preference writes it itself. Each then builds its own manager on that store and drives it
// directly or through its controller's restore() and confirm(). The link test uses no files, while
// the listing test builds its folders in the shared temporary directory and also reads Qt
// resources.
class BackgroundAndLinksTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;
    // Declared after the folder so that it is destroyed first: QSettings writes pending changes in
    // its destructor, and its file lies in that folder.
    std::unique_ptr<QSettings> store;

private Q_SLOTS:
    void init() {
        store = std::make_unique<QSettings>(folder.filePath(QStringLiteral("store.ini")),
                                            QSettings::IniFormat);
        // The ini file is the same for every test, so without this a row stored by one test would
        // reach the next.
        store->clear();
    }

    void freshStoreShowsDarkGray() {
        BackgroundColorManager manager(*store);
        manager.getController()->restore();
        QCOMPARE(manager.backgroundColor(), QColor(QStringLiteral("#414141")));
        // With nothing stored the preference falls on row 4, "Use last setting". The five rows are
        // the four colours, at 0 to 3, and this one.
        QCOMPARE(manager.getController()->currentIndex(), 4);
        QCOMPARE(manager.getController()->getModel()->rowCount(), 5);
    }

    void cyclingVisitsEveryColour() {
        BackgroundColorManager manager(*store);
        QSignalSpy changed(&manager, &BackgroundColorManager::backgroundColorChanged);
        // The colours sit at indices 0 white, 1 #979797, 2 #414141 and 3 black. Cycling starts
        // from 2, so it goes 3, then wraps to 0, 1 and back to 2.
        const QStringList expected = {"#000000", "#ffffff", "#979797", "#414141"};
        for (const QString& colour : expected) {
            manager.selectNextColor();
            QCOMPARE(manager.backgroundColor().name(), colour);
        }
        QCOMPARE(changed.count(), 4);
    }

    void selectionsOutsideTheListAreIgnored() {
        BackgroundColorManager manager(*store);
        QSignalSpy changed(&manager, &BackgroundColorManager::backgroundColorChanged);
        // None of these five calls may emit a signal: #123456 is not in the list, #414141 and
        // index 2 are the colour already shown, and -1 and 4 lie outside 0 to 3. Row 4 exists only
        // in the preference model, not among the colours.
        manager.setBackgroundColor(QColor(QStringLiteral("#123456")));
        manager.setBackgroundColor(QColor(QStringLiteral("#414141")));
        manager.setBackgroundColorByIndex(-1);
        manager.setBackgroundColorByIndex(4);
        manager.setBackgroundColorByIndex(2);
        QCOMPARE(changed.count(), 0);
        manager.setBackgroundColorByIndex(0);
        QCOMPARE(manager.getCurrentColorIndex(), 0);
        // Setting a colour by value also moves the index: black is found at 3, which makes the
        // second signal.
        manager.setBackgroundColor(QColor(QStringLiteral("#000000")));
        QCOMPARE(manager.getCurrentColorIndex(), 3);
        QCOMPARE(changed.count(), 2);
    }

    // A stored row replaces the last-used colour; "Use last setting" keeps it.
    void preferenceRows_data() {
        QTest::addColumn<int>("storedRow");
        QTest::addColumn<QString>("colour");
        QTest::newRow("white") << 0 << QStringLiteral("#ffffff");
        QTest::newRow("black") << 3 << QStringLiteral("#000000");
        QTest::newRow("use last setting") << 4 << QStringLiteral("#979797");
    }

    void preferenceRows() {
        QFETCH(int, storedRow);
        QFETCH(QString, colour);
        // The row has to be in the store before restore() reads it. Row 0 then turns #979797 into
        // white, while row 4 leaves #979797 in place.
        store->setValue(QStringLiteral("backgroundSetting"), storedRow);
        BackgroundColorManager manager(*store);
        manager.setBackgroundColorByIndex(1);  // the last-used colour, restored first
        manager.getController()->restore();
        QCOMPARE(manager.backgroundColor().name(), colour);
    }

    void choosingInThePreferencesAppliesOnConfirm() {
        BackgroundColorManager manager(*store);
        manager.getController()->setCurrentIndex(0);
        // Choosing a row leaves the shown colour alone until confirm() applies it.
        QCOMPARE(manager.backgroundColor().name(), QStringLiteral("#414141"));
        manager.getController()->confirm();
        QCOMPARE(manager.backgroundColor().name(), QStringLiteral("#ffffff"));
    }

    void helpLinks() {
        const QJsonDocument model = QJsonDocument::fromJson(
            "{\"urls\": {\"helpMenu\": { "
            "            \"userGuideLink\": \"https://www.example.com/en/redirect/kav4/help\", "
            "            \"faqLink\": "
            "\"https://www.example.com/en/redirect/kav4/support-home\"}}}");
        ui::UrlGenerator links(model);
        QCOMPARE(links.helpLinks().value(QStringLiteral("faqLink")).toString(),
                 QStringLiteral("https://www.example.com/en/redirect/kav4/support-home"));
        QSignalSpy changed(&links, &ui::UrlGenerator::helpLinksChanged);
        // Setting equal links must stay silent; only a real change, here to an empty object, emits
        // the signal.
        links.setHelpLinks(links.helpLinks());
        QCOMPARE(changed.count(), 0);
        links.setHelpLinks(QJsonObject());
        QCOMPARE(changed.count(), 1);

        // A missing "urls", a missing "helpMenu" and a "helpMenu" that is not an object all give
        // empty links.
        for (const char* without : {"{}", "{\"urls\": {}}", "{\"urls\": {\"helpMenu\": 3}}"})
            QVERIFY(ui::UrlGenerator(QJsonDocument::fromJson(without)).helpLinks().isEmpty());
    }

    void folderListing() {
        const QDir dir(folder.path());
        dir.mkpath(QStringLiteral("presets/sub"));
        dir.mkpath(QStringLiteral("presets/folder.json"));
        for (const char* name :
             {"presets/a.json", "presets/b.txt", "presets/c.json.bak", "presets/sub/d.json"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Only a.json qualifies: folder.json is a directory, c.json.bak merely contains the
        // extension, and d.json lies one level down.
        const auto found = ui::common::getFilesInFolderUsingQDir(
            dir.filePath(QStringLiteral("presets")).toStdString(), ".json");
        QCOMPARE(found, std::vector<std::string>{
                            dir.filePath(QStringLiteral("presets/a.json")).toStdString()});

        // Sorted by name ignoring case, whatever order the folder lists them in.
        dir.mkpath(QStringLiteral("sorted"));
        for (const char* name :
             {"sorted/b.json", "sorted/C.json", "sorted/A.json", "sorted/a2.json"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A case-sensitive sort would give A, C, a2, b instead. A.json precedes a2.json because
        // '.' sorts before '2'.
        std::vector<std::string> sorted;
        for (const char* name :
             {"sorted/A.json", "sorted/a2.json", "sorted/b.json", "sorted/C.json"})
            sorted.push_back(dir.filePath(QLatin1String(name)).toStdString());
        QCOMPARE(ui::common::getFilesInFolderUsingQDir(
                     dir.filePath(QStringLiteral("sorted")).toStdString(), ".json"),
                 sorted);
        QVERIFY(ui::common::getFilesInFolderUsingQDir(
                    dir.filePath(QStringLiteral("none")).toStdString(), ".json")
                    .empty());

        // The same function accepts a Qt resource path. The test looks for one known file, so
        // further resources do not break it.
        const auto resources =
            ui::common::getFilesInFolderUsingQDir(":/res/correctionModels", ".json");
        QVERIFY(std::find(resources.begin(), resources.end(),
                          ":/res/correctionModels/ApplicationConfigurations.json") !=
                resources.end());
        for (const std::string& path : resources)
            QVERIFY(QString::fromStdString(path).endsWith(QStringLiteral(".json")));
    }
};

QTEST_GUILESS_MAIN(BackgroundAndLinksTest)
#include "BackgroundAndLinksTest.moc"
