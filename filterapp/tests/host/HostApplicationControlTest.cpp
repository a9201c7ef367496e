// The host control of a build without a plug-in link: requests that need a link throw before
// connectToPhotoshop, then get the answers of a plug-in that does not respond; cancel and apply
// end the run with -1.

#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <stdexcept>

#include "host/HostApplicationControl.h"

using ui::common::HostApplicationControl;

// Drives one control object through its states without an event loop or a host process. The first
// test calls the same getters on either side of connectToPhotoshop, so the order inside it
// matters; the second records the exit signal across a cancel and an apply. Each test builds its
// own control, so no link state passes between them.
class HostApplicationControlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestsNeedALinkThenGetEmptyAnswers() {
        HostApplicationControl control;
        // Each message serves twice: as the exact text the exception must carry and as the failure
        // label when nothing is thrown. The lambdas hold control by reference, so it has to
        // outlive the table.
        const struct {
            const char* message;
            std::function<void()> request;
        } requests[] = {
            {"Could not provide photoshop image info while not being connected to photoshop host",
             [&] { control.getPhotoshopImageInfo(); }},
            {"Could not provide photoshop color profile info while not being connected to "
             "photoshop host",
             [&] { control.getPhotoshopColorProfileInfo(); }},
            {"Could not provide info about is runned from smart layer while not being connected "
             "to photoshop host",
             [&] { control.runnedFromSmartLayer(); }},
            {"Could not provide info about is runned from selective tool while not being "
             "connected to photoshop host",
             [&] { control.runnedFromSelectiveTool(); }},
            {"Could not provide info about preset name while not being connected to photoshop "
             "host",
             [&] { control.presetName(); }},
        };
        for (const auto& request : requests) {
            try {
                request.request();
                // Reached only if the request returned normally; QFAIL records the failure and
                // leaves the whole test function, so later rows are not tried.
                QFAIL(request.message);
            } catch (const std::runtime_error& e) {
                QCOMPARE(QString::fromUtf8(e.what()), QString::fromUtf8(request.message));
            }
        }
        // The usage questions never throw.
        QVERIFY(!control.skipSendingStatisticForAutomaticRunOfSelectiveTool());
        QVERIFY(control.getStartedFromMixpanelString().empty());
        QVERIFY(control.getSTPreferencesMixpanelString().empty());

        // From here the getters that threw above must return default values, on the same object.
        control.connectToPhotoshop("127.0.0.1:50051");
        QCOMPARE(control.target(), std::string("127.0.0.1:50051"));
        const ui::common::PhotoshopImageInfo image = control.getPhotoshopImageInfo();
        QVERIFY(image.filePath.empty() && image.originalImagePath.empty() && image.params.empty());
        QCOMPARE(image.width + image.height + image.depth, 0);
        QVERIFY(control.getPhotoshopColorProfileInfo().filePath.empty());
        QVERIFY(!control.runnedFromSmartLayer());
        QVERIFY(!control.runnedFromSelectiveTool());
        QVERIFY(control.presetName().empty());
    }

    void cancelAndApplyEndTheRunWithMinusOne() {
        HostApplicationControl control;
        // The spy must exist before cancel, since it records only later emissions. No events are
        // processed before the count is checked, so both signals must be emitted before cancel and
        // apply return.
        QSignalSpy exits(&control, &HostApplicationControl::applicationExitRequested);
        control.cancel();
        control.connectToPhotoshop("127.0.0.1:50051");
        control.apply(false, true);
        QCOMPARE(exits.count(), 2);
        // The first index picks the emission, the second its argument: 0 is the cancel, 1 the
        // apply.
        QCOMPARE(exits.at(0).at(0).toInt(), -1);
        QCOMPARE(exits.at(1).at(0).toInt(), -1);
    }
};

QTEST_GUILESS_MAIN(HostApplicationControlTest)
#include "HostApplicationControlTest.moc"
