// The GUI-thread context: posted work runs on the receiver's thread, in order per posting thread;
// postSync returns only after the work ran.

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <map>
#include <new>
#include <vector>

#include "common/UIContext.h"

class UIContextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void postFromSeveralThreadsKeepsEachThreadsOrder() {
        QObject receiver;
        ui::UIContext context(&receiver);
        constexpr int kThreads = 4;
        constexpr int kPosts = 200;
        std::map<int, std::vector<int>> seen;  // touched on the GUI thread only
        std::atomic<int> wrongThread{0};
        QThread* gui = QThread::currentThread();
        std::vector<QThread*> workers;
        for (int t = 0; t < kThreads; ++t) {
            workers.push_back(QThread::create([&, t] {
                for (int i = 0; i < kPosts; ++i)
                    context.post([&, t, i] {
                        if (QThread::currentThread() != gui) ++wrongThread;
                        seen[t].push_back(i);
                    });
            }));
            workers.back()->start();
        }
        for (QThread* worker : workers) {
            QVERIFY(worker->wait(30000));
            delete worker;
        }
        QTRY_COMPARE_WITH_TIMEOUT(int(seen.size()), kThreads, 30000);
        for (int t = 0; t < kThreads; ++t) {
            QTRY_COMPARE_WITH_TIMEOUT(int(seen[t].size()), kPosts, 30000);
            for (int i = 0; i < kPosts; ++i) QCOMPARE(seen[t][static_cast<std::size_t>(i)], i);
        }
        QCOMPARE(wrongThread.load(), 0);
    }

    void postSyncReturnsAfterTheWorkRan() {
        QObject receiver;
        ui::UIContext context(&receiver);
        QThread* gui = QThread::currentThread();
        std::vector<int> order;  // written by the GUI thread, read by the worker after postSync
        bool ranOnGui = false;
        int afterSync = -1;
        QThread* worker = QThread::create([&] {
            context.post([&] { order.push_back(1); });
            context.postSync([&] {
                order.push_back(2);
                ranOnGui = QThread::currentThread() == gui;
            });
            // The synchronous call has run, and so has the earlier queued one.
            afterSync = static_cast<int>(order.size());
        });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000);
        QVERIFY(worker->wait());
        delete worker;
        QCOMPARE(afterSync, 2);
        QCOMPARE(order, (std::vector<int>{1, 2}));
        QVERIFY(ranOnGui);
    }

    // What the work throws on the GUI thread (memory or a thread it could not get) reaches the
    // thread that waits for it, and not the event loop.
    void postSyncHandsWhatTheWorkThrowsToTheWaitingThread() {
        QObject receiver;
        ui::UIContext context(&receiver);
        bool caught = false;
        bool returned = false;
        QThread* worker = QThread::create([&] {
            try {
                context.postSync([] { throw std::bad_alloc(); });
                returned = true;
            } catch (const std::bad_alloc&) {
                caught = true;
            }
        });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000);
        QVERIFY(worker->wait());
        delete worker;
        QVERIFY(caught);
        QVERIFY(!returned);
    }

    void postSyncOnTheReceiversThreadRunsAtOnce() {
        QObject receiver;
        ui::UIContext context(&receiver);
        bool ran = false;
        context.postSync([&] { ran = true; });
        QVERIFY(ran);
        context.post({});
        context.postSync({});
    }

    // Work posted before the event loop runs waits for it.
    void postBeforeTheLoopRunsWhenItStarts() {
        QObject receiver;
        ui::UIContext context(&receiver);
        bool ran = false;
        context.post([&] { ran = true; });
        QVERIFY(!ran);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(ran);
    }

    void workForADestroyedReceiverIsDropped() {
        auto* receiver = new QObject;
        ui::UIContext context(receiver);
        bool ran = false;
        context.post([&] { ran = true; });
        delete receiver;
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(UIContextTest)
#include "UIContextTest.moc"
