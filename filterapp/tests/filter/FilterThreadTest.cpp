// The host-image load task asks the filter controller for a render from a pool thread while the
// GUI thread edits: the tree is read on the GUI thread, once, after the edits in progress.

#include <QtTest>
#include <atomic>
#include <thread>

#include "FilterTestSupport.h"

class FilterThreadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void renderAskedFromAWorkerIsMadeOnTheGuiThread() {
        filtertest::FilterRig rig(QStringLiteral("Quillon"));
        std::atomic<bool> editing{false};
        std::atomic<bool> asked{false};
        std::thread worker([&] {
            while (!editing) std::this_thread::yield();
            rig.controller->updateEngineParameters(std::make_shared<Qel::Progress>());
            asked = true;
        });
        // Whole trees applied without a render, while the worker asks for one. The trees carry no
        // control points, whose restore asks for a render of its own.
        Qel::Dictionary tree = rig.controller->getCorrections(true);
        tree.RemoveValueForKey("LocalParameters");
        Qel::Dictionary finishing = tree.GetValueForKey("QuillonParams")
                                        .AsDictionary()
                                        .GetValueForKey("FinishingAdjustments")
                                        .AsDictionary();
        int edits = 0;
        while (!asked || edits < 50) {
            finishing.SetValueForKey("vigAmount", Qel::Value(double(edits % 100)));
            Qel::Dictionary params = tree.GetValueForKey("QuillonParams").AsDictionary();
            params.SetValueForKey("FinishingAdjustments", Qel::Value(finishing));
            tree.SetValueForKey("QuillonParams", Qel::Value(params));
            rig.controller->applyCorrections(tree, std::make_shared<Qel::Progress>(), false);
            editing = true;
            ++edits;
        }
        worker.join();
        QCOMPARE(rig.renders(), std::size_t(0));

        QTRY_COMPARE(rig.renders(), std::size_t(1));
        const auto renders = rig.plugin->engine->renders();
        QCOMPARE(renders.front().thread, QThread::currentThread());
        const double last = double((edits - 1) % 100);
        QCOMPARE(renders.front()
                     .tree.GetValueForKey("QuillonParams")
                     .AsDictionary()
                     .GetValueForKey("FinishingAdjustments")
                     .AsDictionary()
                     .GetValueForKey("vigAmount")
                     .AsDouble(),
                 last);
        QTest::qWait(100);
        QCOMPARE(rig.renders(), std::size_t(1));
    }
};

QTEST_MAIN(FilterThreadTest)
#include "FilterThreadTest.moc"
