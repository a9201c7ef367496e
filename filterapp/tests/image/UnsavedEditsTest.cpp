// Which open files hold edits not saved yet, through the real processing side and history: none
// after opening, the file edited after an edit, none once the edit is undone, saved elsewhere,
// saved over the file (which is opened again), over another open file (which starts afresh) or
// saved with all open files.

#include <QtTest>
#include <vector>

#include "ImageFilesFixture.h"
#include "image/FilesNavigator.h"

namespace {

class UnsavedEditsTest : public filestest::FilesTestCase {
    Q_OBJECT
private:
    std::vector<QUrl> unsaved() const { return stack->files->filesWithUnsavedEdits(); }
    bool saved(int count) { return stack->waitForSaves(count) && stack->saved.last()[0].toBool(); }

private Q_SLOTS:
    void editUndoAndSaveElsewhere() {
        sample(QStringLiteral("one.jpg"));
        sample(QStringLiteral("two.jpg"));
        QVERIFY(stack->open({url(QStringLiteral("one.jpg")), url(QStringLiteral("two.jpg"))}));
        QVERIFY(unsaved().empty());
        stack->filter->edit(filestest::sampleEdit());
        QCOMPARE(unsaved(), std::vector<QUrl>{url(QStringLiteral("one.jpg"))});
        stack->history->undo();
        QVERIFY(unsaved().empty());
        stack->history->redo();
        QCOMPARE(unsaved(), std::vector<QUrl>{url(QStringLiteral("one.jpg"))});
        // Saved to another file, the edit shown is saved; a further edit is not.
        stack->files->save(url(QStringLiteral("copy.jpg")));
        QVERIFY(saved(1));
        QVERIFY(unsaved().empty());
        stack->history->undo();
        QCOMPARE(unsaved(), std::vector<QUrl>{url(QStringLiteral("one.jpg"))});
    }

    void savedOverTheFileOrWithAllFiles() {
        sample(QStringLiteral("one.jpg"));
        sample(QStringLiteral("two.jpg"));
        openAndEdit({url(QStringLiteral("one.jpg")), url(QStringLiteral("two.jpg"))});
        stack->files->save(url(QStringLiteral("one.jpg")));
        QVERIFY(saved(1));
        // Opened again from disk, with a fresh history.
        QVERIFY(stack->waitForLoadsEnded(2));
        QVERIFY(unsaved().empty());
        stack->filter->edit(filestest::sampleEdit());
        QCOMPARE(unsaved().size(), std::size_t(1));
        stack->files->saveAll();
        QVERIFY(saved(2));
        QVERIFY(stack->waitForLoadsEnded(3));
        QVERIFY(unsaved().empty());
    }

    // Saved over another open file, that file starts afresh: its edits were made to the pixels
    // it had, so its history is dropped and nothing of it is unsaved any more.
    void savedOverAnotherOpenFile() {
        sample(QStringLiteral("one.jpg"));
        sample(QStringLiteral("two.jpg"));
        openAndEdit({url(QStringLiteral("one.jpg")), url(QStringLiteral("two.jpg"))});
        ui::image::FilesNavigator& navigator = *stack->files->getFilesNavigator();
        navigator.nextFile();
        QVERIFY(stack->waitForLoadsEnded(2));
        stack->filter->edit(filestest::sampleEdit());
        navigator.prevFile();
        QVERIFY(stack->waitForLoadsEnded(3));
        QCOMPARE(unsaved().size(), std::size_t(2));
        stack->files->save(url(QStringLiteral("two.jpg")));
        QVERIFY(saved(1));
        QVERIFY(unsaved().empty());
        QCOMPARE(stack->history->getEmptyStacks(), std::vector<unsigned>{1});
    }
};

const filestest::GroupMember unsavedEditsTestRegistration(
    "saving", filestest::runTestObject<UnsavedEditsTest>);

}  // namespace

#include "UnsavedEditsTest.moc"
