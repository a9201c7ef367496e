// Help links and folder listing.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "common/FolderListing.h"
#include "common/UrlGenerator.h"

class LinksAndFoldersTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;

private Q_SLOTS:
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
        links.setHelpLinks(links.helpLinks());
        QCOMPARE(changed.count(), 0);
        links.setHelpLinks(QJsonObject());
        QCOMPARE(changed.count(), 1);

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

        const auto resources =
            ui::common::getFilesInFolderUsingQDir(":/res/correctionModels", ".json");
        QVERIFY(std::find(resources.begin(), resources.end(),
                          ":/res/correctionModels/ApplicationConfigurations.json") !=
                resources.end());
        for (const std::string& path : resources)
            QVERIFY(QString::fromStdString(path).endsWith(QStringLiteral(".json")));
    }
};

QTEST_GUILESS_MAIN(LinksAndFoldersTest)
#include "LinksAndFoldersTest.moc"
