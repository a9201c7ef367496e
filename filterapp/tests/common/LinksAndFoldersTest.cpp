// Help links, folder listing and the folder entries a file window lists.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/FolderEntriesModel.h"
#include "common/FolderListing.h"
#include "common/UrlGenerator.h"
#include "platform/LocalFileUrl.h"

namespace {

const QStringList kImageExtensions{".jpg", ".jpeg", ".tif"};

// The rows of a folder entries model: each name as shown, folders with a "/" after it.
QStringList shownRows(const QAbstractItemModel& model) {
    const QHash<int, QByteArray> roles = model.roleNames();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString name = model.data(index, roles.key("fileName")).toString();
        rows << (model.data(index, roles.key("fileIsDir")).toBool() ? name + "/" : name);
    }
    return rows;
}

// Makes an empty file or a folder (a name ending in "/") at the bytes of `path`.
void make(const QByteArray& path) {
    if (path.endsWith('/')) {
        QVERIFY(std::filesystem::create_directories(path.toStdString()));
    } else {
        std::ofstream file(path.toStdString());
        QVERIFY(file.good());
    }
}

}  // namespace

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

    // Folders first, then the files of the extensions given (any letter case), each group sorted
    // ignoring case; hidden entries, other files and broken
    // links left out; links count as what they lead to.
    void folderEntriesListed() {
        const QByteArray root = QFile::encodeName(folder.filePath("entries"));
        for (const char* name :
             {"/Zeta/", "/alpha/", "/beta/", "/.git/", "/img10.jpg", "/img2.JPG", "/Apple.tif",
              "/banana.jpeg", "/cherry.png", "/.hidden.jpg", "/notes.txt", "/jpg"})
            make(root + name);
        std::filesystem::create_directory_symlink(root.toStdString() + "/alpha",
                                                  root.toStdString() + "/linked");
        std::filesystem::create_symlink(root.toStdString() + "/gone.jpg",
                                        root.toStdString() + "/broken.jpg");
        ui::common::FolderEntriesModel model(kImageExtensions);
        QSignalSpy changed(&model, &ui::common::FolderEntriesModel::folderChanged);
        model.setFolder(ui::platform::localFileUrl(root));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shownRows(model), (QStringList{"alpha/", "beta/", "linked/", "Zeta/", "Apple.tif",
                                                "banana.jpeg", "img10.jpg", "img2.JPG"}));
        QCOMPARE(model.parentFolder(), QUrl::fromLocalFile(folder.path()));
        // A folder's URL names the folder, a file's the file.
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(model.data(model.index(1, 0), roles.key("fileURL")).toUrl(),
                 QUrl::fromLocalFile(folder.filePath("entries/beta")));
        // Another folder's entries replace the rows in place: a view keeps its items.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.setFolder(ui::platform::localFileUrl(root + "/alpha"));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(removed.count(), 1);
        model.setFolder(ui::platform::localFileUrl(root));
        QCOMPARE(shownRows(model).size(), 8);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 3);
        // The same folder spelt with a separator at its end is no change.
        model.setFolder(ui::platform::localFileUrl(root + "/"));
        QCOMPARE(changed.count(), 3);
    }

    // A folder whose name is not UTF-8 is listed, and its entries' URLs keep every byte.
    void folderEntriesOfAFolderNamedInAnotherEncoding() {
        const QByteArray latin1 = QFile::encodeName(folder.path()) +
                                  "/a\xe9"
                                  "b";
        make(latin1 + "/sub\xe9/");
        make(latin1 + "/photo\xe9.jpg");
        ui::common::FolderEntriesModel model(kImageExtensions);
        model.setFolder(ui::platform::localFileUrl(latin1));
        QCOMPARE(model.rowCount(), 2);
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(ui::platform::localFilePath(
                     model.data(model.index(0, 0), roles.key("fileURL")).toUrl()),
                 (latin1 + "/sub\xe9").toStdString());
        QCOMPARE(ui::platform::localFilePath(
                     model.data(model.index(1, 0), roles.key("fileURL")).toUrl()),
                 (latin1 + "/photo\xe9.jpg").toStdString());
        QCOMPARE(ui::platform::localFilePath(model.folder()), latin1.toStdString());
        // Into the subfolder and up again, by the URLs the model gives.
        model.setFolder(model.data(model.index(0, 0), roles.key("fileURL")).toUrl());
        QCOMPARE(model.rowCount(), 0);
        model.setFolder(model.parentFolder());
        QCOMPARE(ui::platform::localFilePath(model.folder()), latin1.toStdString());
        QCOMPARE(model.rowCount(), 2);
        // The temporary folder removes only names Qt can spell.
        std::filesystem::remove_all(latin1.toStdString());
    }

    // Reading the folder again shows what was made and drops what went; a folder that went, or
    // never was, lists nothing; the root has no parent.
    void folderEntriesReadAgain() {
        const QByteArray path = QFile::encodeName(folder.filePath("changing"));
        make(path + "/");
        make(path + "/first.jpg");
        ui::common::FolderEntriesModel model(kImageExtensions);
        model.setFolder(ui::platform::localFileUrl(path));
        QCOMPARE(shownRows(model), QStringList{"first.jpg"});
        make(path + "/second.jpg");
        QCOMPARE(shownRows(model), QStringList{"first.jpg"});
        model.refresh();
        QCOMPARE(shownRows(model), (QStringList{"first.jpg", "second.jpg"}));
        std::filesystem::remove_all(path.toStdString());
        model.refresh();
        QCOMPARE(model.rowCount(), 0);
        model.setFolder(QUrl::fromLocalFile("/"));
        QVERIFY(model.rowCount() > 0);
        QCOMPARE(model.parentFolder(), QUrl());
        model.setFolder(QUrl());
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(LinksAndFoldersTest)
#include "LinksAndFoldersTest.moc"
