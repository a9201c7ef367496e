// The progress popup's state and signals, and the progress adapters that a waiting thread
// follows.

#include <QSignalSpy>
#include <QThread>
#include <QTranslator>
#include <QtTest>
#include <future>
#include <memory>

#include "window/ProgressBarPopupController.h"
#include "window/UIProgress.h"
#include "window/WaitingProgress.h"

using ui::UIProgress;
using ui::WaitingProgress;
using ui::window::ProgressBarPopupController;

namespace {

// A translator that knows one step name in the context "QObject".
class StepTranslator : public QTranslator {
public:
    // Context and source are compared as bytes, so only the exact pair matches; the disambiguation
    // and the plural number are ignored.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) == "QObject" && QByteArray(source) == "Rendering")
            return QStringLiteral("Berechnung");
        // A null string means "not found" to Qt, which then asks the next translator and in the
        // end uses the source text. An empty but non-null string would count as a translation.
        return QString();
    }
};

}  // namespace

// Each slot builds its own popup or progress object, so the slots share no state and can run in
// any order. A slot ending in _data fills the table for the slot of the same name, which runs once
// per row.
class ProgressTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void displayResetsAndSignalsOnlyChanges() {
        ProgressBarPopupController popup;
        QSignalSpy visible(&popup, &ProgressBarPopupController::visibleChanged);
        QSignalSpy text(&popup, &ProgressBarPopupController::textChanged);
        QSignalSpy progress(&popup, &ProgressBarPopupController::progressChanged);

        popup.displayProgressBar(QStringLiteral("Saving"), false);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(text.count(), 1);
        // A new popup already stands at 0, so the reset done by displaying it is no change and
        // sends nothing.
        QCOMPARE(progress.count(), 0);
        popup.displayProgressBar(QStringLiteral("Saving"), false);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(text.count(), 1);

        popup.setProgress(0.5f);
        popup.setProgress(0.5f);
        QCOMPARE(progress.count(), 1);
        popup.setProgress(1.0f);
        QVERIFY(popup.visible());  // no auto-hide
        popup.displayProgressBar(QStringLiteral("Saving"), true);
        // The three changes are 0 to 0.5, 0.5 to 1.0, and the reset from 1.0 to 0 by displaying
        // again. The repeated 0.5 adds none.
        QCOMPARE(progress.count(), 3);
        QCOMPARE(progress.last()[0].toFloat(), 0.0f);
        popup.hideProgressBarWindow();
        QVERIFY(!popup.visible());
        // Only the first display and the final hide count: displaying a popup that is already
        // visible does not signal visibility again.
        QCOMPARE(visible.count(), 2);
    }

    void autoHideAtCompletion_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("1.0") << 1.0f << true;
        // This row and the next lie on either side of the completion tolerance. The float rule of
        // qFuzzyCompare splits them the same way: 0.000005 * 100000 = 0.5 is below 0.999995, while
        // 0.00001 * 100000 = 1 is above 0.99999.
        QTest::newRow("0.999995 counts as complete") << 0.999995f << true;
        QTest::newRow("0.99999 does not") << 0.99999f << false;
        QTest::newRow("half") << 0.5f << false;
    }

    void autoHideAtCompletion() {
        QFETCH(float, value);
        QFETCH(bool, hidden);
        ProgressBarPopupController popup;
        popup.displayProgressBar(QStringLiteral("Loading"), true);
        // Created after the popup is displayed, so the signal for showing it is not counted and a
        // single entry can only be the hiding.
        QSignalSpy visible(&popup, &ProgressBarPopupController::visibleChanged);
        popup.setProgress(value);
        QCOMPARE(popup.visible(), !hidden);
        QCOMPARE(visible.count(), hidden ? 1 : 0);
    }

    // Work the queue cancels is started again with a fresh progress until a run completes, at
    // most as often as allowed.
    void completesWithinAttemptsRetriesCancelledWork_data() {
        QTest::addColumn<int>("cancelledRuns");
        QTest::addColumn<int>("starts");
        QTest::addColumn<bool>("completed");
        QTest::newRow("first run completes") << 0 << 1 << true;
        // With two cancelled runs, the runs numbered 0 and 1 are cancelled and number 2 completes,
        // which makes three starts, the last one allowed.
        QTest::newRow("third run completes") << 2 << 3 << true;
        // The limit of 3 ends the retries before the five cancellations are used up, so the result
        // is false.
        QTest::newRow("every run cancelled") << 5 << 3 << false;
    }

    void completesWithinAttemptsRetriesCancelledWork() {
        QFETCH(int, cancelledRuns);
        QFETCH(int, starts);
        QFETCH(bool, completed);
        int started = 0;
        std::shared_ptr<WaitingProgress> previous;
        const bool result =
            ui::completesWithinAttempts(3, [&](const std::shared_ptr<WaitingProgress>& progress) {
                // Holding the last progress in previous keeps it alive, so a new object cannot
                // reuse its address and the pointer comparison really proves a fresh one. The
                // macro's return on failure leaves only the lambda, not the test.
                QVERIFY(progress != previous);
                previous = progress;
                // The old value of started is the zero-based number of this run; the increment
                // happens whether the run is cancelled or completes.
                if (started++ < cancelledRuns)
                    progress->Cancel();
                else
                    progress->AddCurrentProgress(1.0);
            });
        QCOMPARE(result, completed);
        QCOMPARE(started, starts);
    }

    void waitingProgressReleasesWaitersAtCompletion() {
        auto progress = std::make_shared<WaitingProgress>();
        // The launch policy forces a real thread; a deferred task would run wait() only inside
        // get(). Two waiters are used because completion has to release all of them, not just one.
        auto first = std::async(std::launch::async, [progress] { return progress->wait(); });
        auto second = std::async(std::launch::async, [progress] { return progress->wait(); });
        QThread* worker = QThread::create([progress] {
            // In double arithmetic ten additions of 0.1 give 0.9999999999999999, so completion
            // must not depend on reaching exactly 1.0.
            for (int i = 0; i < 10; ++i) progress->AddCurrentProgress(0.1);
        });
        worker->start();
        // A guard against a hang, not a speed requirement.
        QCOMPARE(first.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        QCOMPARE(first.get(), WaitingProgress::Outcome::Completed);
        QCOMPARE(second.get(), WaitingProgress::Outcome::Completed);
        // A QThread may be deleted only after it has finished, so the wait comes before the
        // delete.
        QVERIFY(worker->wait(30000));
        delete worker;
        // Waiting again returns at once; later reports change nothing.
        progress->AddCurrentProgress(0.5);
        QCOMPARE(progress->wait(), WaitingProgress::Outcome::Completed);
    }

    void waitingProgressBelowCompletionKeepsWaiting() {
        WaitingProgress progress;
        progress.AddCurrentProgress(0.5);
        progress.AddCurrentProgress(0.49);
        // Capturing by reference works because the future is declared after the progress: it is
        // destroyed first, and its destructor blocks until the task has ended.
        auto waiter = std::async(std::launch::async, [&progress] { return progress.wait(); });
        // The sum is 0.99 here, which must not pass for complete. A slow machine cannot fail this
        // check, since a waiter that starts late times out as well.
        QCOMPARE(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        progress.AddCurrentProgress(0.01);
        QCOMPARE(waiter.get(), WaitingProgress::Outcome::Completed);
    }

    // Work that is abandoned cancels its progress: the waiter is released and told so.
    void cancellationReleasesTheWaiter() {
        auto progress = std::make_shared<WaitingProgress>();
        auto waiter = std::async(std::launch::async, [progress] { return progress->wait(); });
        progress->AddCurrentProgress(0.3);
        std::thread canceller([progress] { progress->Cancel(); });
        // A guard against a hang, not a speed requirement.
        QCOMPARE(waiter.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        QCOMPARE(waiter.get(), WaitingProgress::Outcome::Cancelled);
        canceller.join();
        // The cancelled state outlasts the waiter's release, so work that looks later still learns
        // that it should stop.
        QVERIFY(progress->TestCancel());
        // A later completion does not change the outcome.
        progress->Complete();
        QCOMPARE(progress->wait(), WaitingProgress::Outcome::Cancelled);
    }

    void uiProgressMirrorsIntoThePopup() {
        StepTranslator translator;
        // Qt keeps only the pointer to the translator, so it has to be removed before the local
        // object goes away.
        QCoreApplication::installTranslator(&translator);
        auto popup = std::make_shared<ProgressBarPopupController>();
        popup->displayProgressBar(QStringLiteral("Saving"), true);
        UIProgress progress(QStringLiteral("Saving"), popup);
        QSignalSpy progressSpy(popup.get(), &ProgressBarPopupController::progressChanged);

        progress.AddCurrentProgress(0.25);
        QCOMPARE(popup->progress(), 0.25f);
        QCOMPARE(popup->text(), QStringLiteral("Saving"));

        progress.SetCurrentStep("Rendering");
        QCOMPARE(popup->text(), QStringLiteral("Berechnung"));
        // The translator does not know this name, so the popup shows the source text itself.
        progress.SetCurrentStep("Unknown step");
        QCOMPARE(popup->text(), QStringLiteral("Unknown step"));
        progress.AddCurrentProgress(0.25);
        // A plain progress report keeps the current step's text and does not bring back the title.
        QCOMPARE(popup->text(), QStringLiteral("Unknown step"));

        progress.AddCurrentProgress(0.5);
        // Completion has already been reached on this thread (0.25 + 0.25 + 0.5), so the wait
        // returns without another thread's help.
        QCOMPARE(progress.wait(), WaitingProgress::Outcome::Completed);
        QCOMPARE(popup->progress(), 1.0f);
        QVERIFY(!popup->visible());
        // The reports move the popup to 0.25, 0.5 and 1.0. Auto-hiding adds no fourth signal, so
        // hiding does not reset the progress.
        QCOMPARE(progressSpy.count(), 3);
        QCoreApplication::removeTranslator(&translator);
    }

    // Reports from a worker thread while the GUI thread reads the popup.
    void uiProgressFromAWorker() {
        auto popup = std::make_shared<ProgressBarPopupController>();
        popup->displayProgressBar(QStringLiteral("Loading"), false);
        auto progress = std::make_shared<UIProgress>(QStringLiteral("Loading"), popup);
        QThread* worker = QThread::create([progress] {
            for (int i = 0; i < 100; ++i) progress->AddCurrentProgress(0.01);
        });
        worker->start();
        float last = 0.0f;
        // The loop polls without running the event loop, so the popup's value has to be readable
        // during the reports and must never go backwards.
        while (!worker->isFinished()) {
            const float now = popup->progress();
            QVERIFY(now >= last);
            last = now;
        }
        QVERIFY(worker->wait(30000));
        delete worker;
        QCOMPARE(progress->wait(), WaitingProgress::Outcome::Completed);
        // No events have been processed since the worker started, so a report queued to this
        // thread would still be pending and the popup would be short of 1.0. The comparison is
        // fuzzy because a hundred additions of 0.01 do not sum exactly to 1.
        QVERIFY(qFuzzyCompare(popup->progress(), 1.0f));
    }
};

// A QCoreApplication is enough: the translator needs an application object, but no window is
// created.
QTEST_GUILESS_MAIN(ProgressTest)
#include "ProgressTest.moc"
