// The open files: the order of the navigator's signals, one load after quick steps, the ends of
// the list, and the files model checked by Qt's model tester.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "ImageFilesFixture.h"
#include "image/FilesNavigator.h"
#include "image/FilesNavigatorModel.h"

using ui::image::FilesNavigator;

namespace {

std::vector<QUrl> threeFiles() {
    return {QUrl::fromLocalFile(QStringLiteral("/photos/a.jpg")),
            QUrl::fromLocalFile(QStringLiteral("/photos/b.tif")),
            QUrl::fromLocalFile(QStringLiteral("/photos/c.jpg"))};
}

// The navigator's signals in the order they came, with the index and file at each.
class SignalLog : public QObject {
public:
    explicit SignalLog(FilesNavigator& navigator) {
        const auto record = [this, &navigator](const char* name) {
            return [this, &navigator, name] {
                const QString file = navigator.getCurrentFile().fileName();
                entries.append(QStringLiteral("%1 %2 %3")
                                   .arg(QLatin1String(name))
                                   .arg(navigator.getCurrentIndex())
                                   .arg(file.isEmpty() ? QStringLiteral("-") : file));
            };
        };
        connect(&navigator, &FilesNavigator::filesCountChanged, this, record("count"));
        connect(&navigator, &FilesNavigator::currentIndexChanged, this, record("index"));
        connect(&navigator, &FilesNavigator::currentFileChanged, this, record("load"));
    }
    QStringList entries;
};

}  // namespace

class FilesNavigatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newListLoadsItsFirstFileAtOnce() {
        FilesNavigator navigator;
        QCOMPARE(navigator.getCurrentIndex(), 0u);
        QCOMPARE(navigator.getCurrentFile(), QUrl());
        SignalLog log(navigator);
        navigator.setFiles(threeFiles());
        // While the count is announced the new list has no current file yet.
        QCOMPARE(log.entries, (QStringList{"count 0 -", "index 0 a.jpg", "load 0 a.jpg"}));
        QCOMPARE(navigator.getFilesCount(), 3u);

        // The same list again: no count change, but the first file is loaded again.
        log.entries.clear();
        navigator.setFiles(threeFiles());
        QCOMPARE(log.entries, (QStringList{"index 0 a.jpg", "load 0 a.jpg"}));
    }

    // Quick steps show at once and load once, the file the user stopped at.
    void quickStepsLoadOnlyTheLastFile() {
        FilesNavigator navigator;
        navigator.setFiles(threeFiles());
        SignalLog log(navigator);
        QSignalSpy loads(&navigator, &FilesNavigator::currentFileChanged);
        navigator.nextFile();
        navigator.nextFile();
        navigator.nextFile();  // past the end: nothing
        QCOMPARE(log.entries, (QStringList{"index 1 b.tif", "index 2 c.jpg"}));
        QVERIFY(loads.wait(5000));
        QCOMPARE(log.entries.last(), QStringLiteral("load 2 c.jpg"));
        QTest::qWait(800);  // no second load follows
        QCOMPARE(loads.count(), 1);
    }

    void stepsBeyondTheEndsChangeNothing() {
        FilesNavigator navigator;
        SignalLog log(navigator);
        navigator.nextFile();
        navigator.prevFile();
        QCOMPARE(log.entries, QStringList());

        navigator.setFiles(threeFiles());
        log.entries.clear();
        navigator.prevFile();
        QCOMPARE(log.entries, QStringList());
        navigator.nextFile();
        navigator.nextFile();
        log.entries.clear();
        navigator.nextFile();
        QCOMPARE(log.entries, QStringList());
        QCOMPARE(navigator.getCurrentIndex(), 2u);
    }

    // A new list drops a step still waiting to be loaded.
    void newListCancelsAPendingStep() {
        FilesNavigator navigator;
        navigator.setFiles(threeFiles());
        navigator.nextFile();
        SignalLog log(navigator);
        navigator.setFiles({QUrl::fromLocalFile(QStringLiteral("/other/d.jpg"))});
        QTest::qWait(800);
        QCOMPARE(log.entries, (QStringList{"count 0 -", "index 0 d.jpg", "load 0 d.jpg"}));
    }

    void modelRowsFollowTheList() {
        ui::image::FilesNavigatorModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "filepath"}}));
        model.set(threeFiles());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0), 257), QVariant(threeFiles()[0]));
        QVERIFY(!model.data(model.index(0), 258).isValid());
        QVERIFY(!model.data(model.index(3), 257).isValid());
        QCOMPARE(model.next(), threeFiles()[1]);

        // Shorter, with a changed first row: one row changes, one goes, the position restarts.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        const QUrl replaced = QUrl::fromLocalFile(QStringLiteral("/photos/z.jpg"));
        model.set({replaced, threeFiles()[1]});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.getIndex(), 0u);
        QCOMPARE(model.getCurrentFile(), replaced);
        QCOMPARE(model.previous(), replaced);

        model.set({});
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.next(), QUrl());
        QCOMPARE(model.getCurrentFile(), QUrl());
        QCOMPARE(model.getIndex(), 0u);
    }
};

namespace {
const filestest::GroupMember filesNavigatorTestRegistration(
    "parts", filestest::runTestObject<FilesNavigatorTest>);
}
#include "FilesNavigatorTest.moc"
