// The popup queue: order, one popup at a time, the "Do not show again" keys, the callback's
// thread, and escaping of outside text.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

#include "window/PopupController.h"

using ui::window::PopupContent;
using ui::window::PopupController;
using ui::window::PopupInfo;

namespace {

// A record of the callbacks that ran. The three lists grow together, so one index gives the title,
// the thread and the info of the same call.
struct Calls {
    QStringList names;
    QList<QThread*> threads;
    QList<PopupInfo> infos;
};

// Builds a popup whose callback writes to `calls`. The callback holds a reference, so `calls` must
// still exist when the popup is answered. With the default empty key the popup has no "Do not show
// again" entry in the store.
PopupContent popup(const QString& title, Calls& calls, const QString& key = QString(),
                   PopupContent::PopupType type = PopupContent::SHOW_AGAIN_POPUP,
                   bool saveOnCancel = false) {
    return PopupContent(
        type, title, QStringLiteral("text of ") + title, key,
        {QStringLiteral("OK"), QStringLiteral("Cancel")},
        [&calls, title](const PopupInfo& info) {
            calls.names << title;
            calls.threads << QThread::currentThread();
            calls.infos << info;
        },
        QString(), saveOnCancel);
}

}  // namespace

// Each test plays the user's part: it queues popups with displayPopup, reads the one in front with
// getContent and answers it with close. No event loop runs in between, so the signals, callbacks
// and stored values checked here have to come about inside those calls, or inside the worker
// threads of the two threading tests.
class PopupControllerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;
    // Declared before the controller, which works on this store, so that it is destroyed after it.
    std::unique_ptr<QSettings> store;
    std::unique_ptr<PopupController> controller;

private Q_SLOTS:
    void init() {
        store = std::make_unique<QSettings>(folder.filePath(QStringLiteral("store.ini")),
                                            QSettings::IniFormat);
        // Every test and every data row opens the same file. A choice left there by an earlier row
        // would silence the popup of the next one, as the rows sharing "showQuestion" would show.
        store->clear();
        controller = std::make_unique<PopupController>();
        controller->setStorage(*store);
    }

    void queueShowsOneAtATimeInOrder() {
        Calls calls;
        QSignalSpy visible(controller.get(), &PopupController::visibleChanged);
        QSignalSpy content(controller.get(), &PopupController::contentChanged);
        controller->displayPopup(popup(QStringLiteral("first"), calls));
        controller->displayPopup(popup(QStringLiteral("second"), calls));
        // The second popup only joins the queue: it raises neither signal while the first one is
        // in front.
        QCOMPARE(visible.count(), 1);
        QCOMPARE(content.count(), 1);
        QCOMPARE(controller->getContent().title, QStringLiteral("first"));

        controller->close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(calls.names, QStringList{QStringLiteral("first")});
        // Visibility falls, then rises again for the next popup.
        QCOMPARE(visible.count(), 3);
        QCOMPARE(visible[1][0].toBool(), false);
        QCOMPARE(visible[2][0].toBool(), true);
        QCOMPARE(controller->getContent().title, QStringLiteral("second"));

        controller->close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(calls.names, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        QVERIFY(!controller->isVisible());
        QVERIFY(controller->isQueueEmpty());
        // Four changes in all: true for the first popup, false and true at the handover, false
        // once the last one is closed.
        QCOMPARE(visible.count(), 4);
    }

    void typeSetsTheFlagsWhenShown_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("showAgain");
        QTest::addColumn<bool>("inputText");
        QTest::newRow("show again") << int(PopupContent::SHOW_AGAIN_POPUP) << true << false;
        QTest::newRow("input text") << int(PopupContent::INPUT_TEXT_POPUP) << false << true;
        QTest::newRow("message") << int(PopupContent::MESSAGE_POPUP) << false << false;
    }

    void typeSetsTheFlagsWhenShown() {
        QFETCH(int, type);
        QFETCH(bool, showAgain);
        QFETCH(bool, inputText);
        Calls calls;
        controller->displayPopup(
            popup(QStringLiteral("p"), calls, QString(), PopupContent::PopupType(type)));
        // The flags are read from the controller's popup, not from the object passed in, since it
        // is the showing that must have set them.
        const PopupContent shown = controller->getContent();
        QCOMPARE(shown.showAgain, showAgain);
        QCOMPARE(shown.inputText, inputText);
    }

    // Which button stores the "Do not show again" choice and which calls the callback.
    void buttonsAndShowAgainKeys_data() {
        // In these rows a stored false means "do not show again", and an invalid QVariant means
        // that nothing was written under the key.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("saveOnCancel");
        QTest::addColumn<bool>("called");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("ok, ticked")
            << int(PopupController::DEFAULT_OK_BUTTON) << false << true << QVariant(false);
        QTest::newRow("cancel") << int(PopupController::CANCEL_BUTTON) << false << false
                                << QVariant();
        // Saving on cancel affects the store alone: the choice is kept, yet the callback still
        // isn't called.
        QTest::newRow("cancel, saved on cancel")
            << int(PopupController::CANCEL_BUTTON) << true << false << QVariant(false);
        // A button after the second counts as a cancel when the popup has no alternative callback:
        // the choice is saved, the callback stays silent.
        QTest::newRow("third button, saved on cancel") << 2 << true << false << QVariant(false);
        // Closing without choosing a button stores nothing, even where a cancel would.
        QTest::newRow("close") << int(PopupController::CLOSE_BUTTON) << true << false << QVariant();
    }

    void buttonsAndShowAgainKeys() {
        QFETCH(int, button);
        QFETCH(bool, saveOnCancel);
        QFETCH(bool, called);
        QFETCH(QVariant, stored);
        Calls calls;
        const QString key = QStringLiteral("showSmartLayerPopup");
        controller->displayPopup(
            popup(QStringLiteral("p"), calls, key, PopupContent::SHOW_AGAIN_POPUP, saveOnCancel));
        // The box is ticked in every row, so the differences in the result come from the button
        // and saveOnCancel alone.
        controller->close(true, PopupController::PopupButtonRoles(button));
        QCOMPARE(calls.names.size(), called ? 1 : 0);
        QCOMPARE(store->value(key), stored);
    }

    void silencedPopupConfirmsAtOnce() {
        Calls calls;
        const QString key = QStringLiteral("dontShowAgainKey");
        store->setValue(key, false);
        QSignalSpy visible(controller.get(), &PopupController::visibleChanged);
        PopupContent content = popup(QStringLiteral("silenced"), calls, key);
        // A silenced popup has no user to fill in its fields, so the callback must get the label,
        // the check box and the text exactly as the sender set them.
        content.info =
            PopupInfo(QStringLiteral("Export control points"), true, QStringLiteral("typed"));
        controller->displayPopup(content);
        QCOMPARE(calls.names, QStringList{QStringLiteral("silenced")});
        QCOMPARE(calls.infos[0], content.info);
        // The popup is answered inside displayPopup without becoming visible, so a window bound to
        // the signal doesn't flash.
        QCOMPARE(visible.count(), 0);
        QVERIFY(controller->isQueueEmpty());
    }

    void popupWithoutKeyNeverTouchesTheStore() {
        Calls calls;
        controller->displayPopup(popup(QStringLiteral("p"), calls));
        // Ticked and confirmed is the combination that writes false when there is a key. Here the
        // missing key alone prevents it, and looking at all keys also catches an entry under some
        // other name.
        controller->close(true, PopupController::DEFAULT_OK_BUTTON);
        QVERIFY(store->allKeys().isEmpty());
    }

    void inputTextAndCheckBoxReachTheCallback() {
        Calls calls;
        // With an empty queue there is no popup to take the text, and the call must still be
        // accepted.
        controller->setInfoText(QStringLiteral("ignored: nothing queued"));
        PopupContent content =
            popup(QStringLiteral("name"), calls, QString(), PopupContent::INPUT_TEXT_POPUP);
        content.info = PopupInfo(QStringLiteral("Include control points"), false);
        controller->displayPopup(content);
        // The user's input belongs to the popup in front, so it has to be set after displayPopup
        // and before close, which hands it to the callback.
        controller->setInfoText(QStringLiteral("My preset"));
        controller->setCheckboxState(true);
        controller->close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(calls.infos.size(), 1);
        // The label comes back unchanged, the check box has gone from false to true and the empty
        // text has become "My preset".
        QCOMPARE(calls.infos[0], PopupInfo(QStringLiteral("Include control points"), true,
                                           QStringLiteral("My preset")));
    }

    void callbackMayQueueAnotherPopup() {
        Calls calls;
        PopupContent first(
            PopupContent::MESSAGE_POPUP, QStringLiteral("first"), QString(), QString(),
            {QStringLiteral("OK")},
            [this, &calls](const PopupInfo&) {
                // This runs inside close and calls back into the same controller. A close that
                // held a non-recursive lock during the callback would deadlock here, and one that
                // cleared the queue afterwards would lose the follow-up.
                controller->displayPopup(popup(QStringLiteral("follow-up"), calls));
            },
            QString(), false);
        controller->displayPopup(first);
        controller->close(false, PopupController::DEFAULT_OK_BUTTON);
        QVERIFY(controller->isVisible());
        QCOMPARE(controller->getContent().title, QStringLiteral("follow-up"));
    }

    void simpleMessageConfirmsHarmlessly() {
        // This constructor is given neither a key nor a callback, so confirming the popup must
        // work with no answer to call.
        PopupContent message(QStringLiteral("Title"), QStringLiteral("Text"),
                             {QStringLiteral("OK")});
        QCOMPARE(message.type, PopupContent::MESSAGE_POPUP);
        controller->displayPopup(message);
        controller->close(false, PopupController::DEFAULT_OK_BUTTON);
        QVERIFY(controller->isQueueEmpty());
    }

    void emptyQueueOperations() {
        // An empty queue yields a popup with an empty title instead of failing. Closing then has
        // nothing to answer, and setContent must not turn its argument into a queued popup.
        const PopupContent none = controller->getContent();
        QCOMPARE(none.title, QString());
        controller->close(true, PopupController::DEFAULT_OK_BUTTON);
        controller->setContent(none);
        QVERIFY(controller->isQueueEmpty());
    }

    // With popups off the callback runs at once on the calling thread; a popup shown to the user
    // calls back on the thread that closes it (the GUI thread).
    void callbackThreads() {
        Calls calls;
        QThread* worker = QThread::create([&] {
            controller->enablePopup(false);
            controller->displayPopup(popup(QStringLiteral("automatic"), calls));
            // Popups are switched on again before the second one is queued, so that one stays in
            // the queue and waits for the close below.
            controller->enablePopup(true);
            controller->displayPopup(popup(QStringLiteral("shown"), calls));
        });
        worker->start();
        // Joining the worker before reading `calls` is what allows the record to go without a
        // lock. The wait handles no events on this thread, so the popup must already be visible
        // without a queued signal being delivered.
        QVERIFY(worker->wait(30000));
        QCOMPARE(calls.names, QStringList{QStringLiteral("automatic")});
        QCOMPARE(calls.threads[0], worker);
        QVERIFY(controller->isVisible());
        controller->close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(calls.names, (QStringList{QStringLiteral("automatic"), QStringLiteral("shown")}));
        QCOMPARE(calls.threads[1], QThread::currentThread());
        delete worker;
    }

    // Popups queued from several threads at once are all shown, one after the other.
    void concurrentProducers() {
        Calls calls;
        // Atomic, so that the count would be right even if a callback ran on a producer's thread
        // instead of on the closing one.
        std::atomic<int> confirmed{0};
        QList<QThread*> workers;
        for (int t = 0; t < 4; ++t) {
            // The thread number is captured by value because the loop variable changes, and then
            // ends, while the thread runs. The rest is shared by reference.
            workers << QThread::create([&, t] {
                for (int i = 0; i < 25; ++i)
                    controller->displayPopup(PopupContent(
                        PopupContent::MESSAGE_POPUP, QString::number(t), QString(), QString(),
                        {QStringLiteral("OK")}, [&](const PopupInfo&) { ++confirmed; }, QString(),
                        false));
            });
            workers.last()->start();
        }
        int closed = 0;
        // Four threads with 25 popups each make 100. The loop counts its closes instead of waiting
        // for an empty queue, because the queue can be empty for a moment while producers are
        // still at work.
        while (closed < 100) {
            // Only this thread closes popups, so one seen as visible here cannot be gone by the
            // time close is called.
            if (controller->isVisible()) {
                controller->close(false, PopupController::DEFAULT_OK_BUTTON);
                ++closed;
            } else {
                QThread::yieldCurrentThread();
            }
        }
        for (QThread* worker : workers) {
            // The threads use local variables of this test, so they must have ended before it
            // returns.
            QVERIFY(worker->wait(30000));
            delete worker;
        }
        QCOMPARE(confirmed.load(), 100);
        QVERIFY(controller->isQueueEmpty());
        QVERIFY(!controller->isVisible());
    }

    // A question with a second answer beside the first ("Save", "Don't Save", "Cancel"): each
    // button calls its own answer or none, and a ticked "Do not show again" makes the next such
    // popup give the answer chosen at once.
    void alternativeAnswerIsCalledAndRemembered_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("silence");
        QTest::addColumn<QStringList>("answers");
        // What the same question answers by itself the second time. An empty list means that it is
        // shown again.
        QTest::addColumn<QStringList>("next");
        const QStringList first{QStringLiteral("first")};
        const QStringList alternative{QStringLiteral("alternative")};
        QTest::newRow("first") << 0 << false << first << QStringList();
        QTest::newRow("first, silenced") << 0 << true << first << first;
        QTest::newRow("alternative") << 1 << false << alternative << QStringList();
        QTest::newRow("alternative, silenced") << 1 << true << alternative << alternative;
        // The box is ticked in this row and the next, yet nothing is remembered: the question
        // isn't saved on cancel, and closing it is no answer.
        QTest::newRow("cancel") << 2 << true << QStringList() << QStringList();
        QTest::newRow("closed") << -1 << true << QStringList() << QStringList();
    }

    void alternativeAnswerIsCalledAndRemembered() {
        QFETCH(int, button);
        QFETCH(bool, silence);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, next);
        QStringList given;
        // Builds a new question for each use, so an answer given the second time can only come
        // from the stored choice, not from the state of the first object.
        const auto question = [&given] {
            PopupContent content(
                PopupContent::SHOW_AGAIN_POPUP, QStringLiteral("Question"), QStringLiteral("?"),
                QStringLiteral("showQuestion"),
                {QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")},
                [&given](const PopupInfo&) { given << QStringLiteral("first"); }, QString(), false);
            content.alternativeCallback = [&given](const PopupInfo&) {
                given << QStringLiteral("alternative");
            };
            return content;
        };
        controller->displayPopup(question());
        controller->close(silence, static_cast<PopupController::PopupButtonRoles>(button));
        QCOMPARE(given, answers);
        QVERIFY(controller->isQueueEmpty());

        // Without this the answer of the first round would be mistaken for a remembered one.
        given.clear();
        controller->displayPopup(question());
        QCOMPARE(given, next);
        // The queue is empty exactly when an answer was remembered. After "first, silenced" the
        // second question answers "first" and is gone; after "cancel" it gives no answer and stays
        // in front.
        QCOMPARE(controller->isQueueEmpty(), !next.isEmpty());
    }

    // A popup silenced with "Do not show again" takes its copies queued behind it along: each
    // gets the answer remembered, as a copy queued after the choice would, and the popups of
    // other keys keep their places. Left otherwise, nothing queued changes.
    void silencingDropsQueuedCopies_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<QVariant>("stored");
        const QStringList others{QStringLiteral("other"), QStringLiteral("plain")};
        // Both lists are in queue order. "notice 1" is in neither, as it is the popup being
        // closed.
        const QStringList all{QStringLiteral("other"), QStringLiteral("notice 2"),
                              QStringLiteral("plain")};
        QTest::newRow("OK, ticked")
            << 0 << true << QStringList{QStringLiteral("notice 1"), QStringLiteral("notice 2")}
            << others << QVariant(false);
        // The store tells the two silenced answers apart: false stands for the first one, the text
        // "alternative" for the other. A later copy can thus repeat the right one.
        QTest::newRow("alternative, ticked") << 1 << true
                                             << QStringList{QStringLiteral("notice 1 alternative"),
                                                            QStringLiteral("notice 2 alternative")}
                                             << others << QVariant(QStringLiteral("alternative"));
        // Confirming without the tick writes true, which differs from the missing entry left by a
        // plain close. The copy behind is still shown.
        QTest::newRow("OK, unticked")
            << 0 << false << QStringList{QStringLiteral("notice 1")} << all << QVariant(true);
        QTest::newRow("closed, ticked") << -1 << true << QStringList() << all << QVariant();
    }

    void silencingDropsQueuedCopies() {
        QFETCH(int, button);
        QFETCH(bool, ticked);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shownAfter);
        QFETCH(QVariant, stored);
        const QString key = QStringLiteral("showJpegOrTiff");
        QStringList given;
        const auto notice = [&given](const QString& title, const QString& showAgainKey) {
            PopupContent content(
                PopupContent::SHOW_AGAIN_POPUP, title, QStringLiteral("?"), showAgainKey,
                {QStringLiteral("OK"), QStringLiteral("Other")},
                [&given, title](const PopupInfo&) { given << title; }, QString(), false);
            content.alternativeCallback = [&given, title](const PopupInfo&) {
                given << title + QStringLiteral(" alternative");
            };
            return content;
        };
        controller->displayPopup(notice(QStringLiteral("notice 1"), key));
        controller->displayPopup(notice(QStringLiteral("other"), QStringLiteral("showOther")));
        // The copy is not next to the first notice, so the whole queue has to be searched. The
        // popup after it has an empty key and must not be taken for a copy of anything.
        controller->displayPopup(notice(QStringLiteral("notice 2"), key));
        controller->displayPopup(notice(QStringLiteral("plain"), QString()));

        controller->close(ticked, static_cast<PopupController::PopupButtonRoles>(button));
        // With "OK, ticked" both notices have answered by now, in queue order and within the one
        // close call, though "notice 2" was never in front.
        QCOMPARE(given, answers);
        QCOMPARE(store->value(key), stored);
        QStringList shown;
        while (!controller->isQueueEmpty()) {
            QVERIFY(controller->isVisible());
            shown << controller->getContent().title;
            // Emptying the queue with the close button gives no answers and writes nothing, so the
            // stored value can be compared once more after the loop.
            controller->close(false, PopupController::CLOSE_BUTTON);
        }
        QCOMPARE(shown, shownAfter);
        QCOMPARE(store->value(key), stored);
    }

    // A link that no program opens (none is set up for this scheme) brings a notice with its
    // address in front of the popup shown, which comes back once the notice is closed.
    void linkThatCannotOpenSaysSoInFront() {
        Calls calls;
        controller->displayPopup(popup(QStringLiteral("notice"), calls));
        // Created after the first popup is shown, so the single change counted below is the link
        // notice taking its place.
        QSignalSpy content(controller.get(), &PopupController::contentChanged);
        const QString address = QStringLiteral("kav-no-handler://example.org/a?b=<c>");
        controller->openLink(address);
        QCOMPARE(content.count(), 1);
        QVERIFY(controller->isVisible());
        const PopupContent shown = controller->getContent();
        QCOMPARE(shown.title, QStringLiteral("Unable to open the link"));
        // The address is compared as QUrl spells it and then escaped, because the popup's text is
        // markup and the address contains characters such as "<".
        QVERIFY(shown.text.contains(QUrl(address).toString().toHtmlEscaped()));
        QVERIFY(!shown.showAgain);
        controller->close(false, PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(controller->getContent().title, QStringLiteral("notice"));
        // Confirming the notice in front must answer that one alone. The popup behind it is back
        // on show and its callback has not run.
        QVERIFY(calls.names.isEmpty());
    }

    void outsideTextIsEscaped_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("outside");
        QTest::addColumn<QString>("expected");
        // Only the inserted text is escaped: the pattern's own bold tags stay markup, while "<" in
        // the file name becomes "&lt;" and "&" becomes "&amp;".
        QTest::newRow("file name with markup")
            << QStringLiteral("Cannot open <b>%1</b>.")
            << QStringList{QStringLiteral("<img src=x>&.jpg")}
            << QStringLiteral("Cannot open <b>&lt;img src=x&gt;&amp;.jpg</b>.");
        // The placeholders must be filled in one pass. Chained QString::arg calls would first give
        // "a%2 and %2" and then "ab and b", putting the second text inside the first.
        QTest::newRow("placeholder inside an outside text stays")
            << QStringLiteral("%1 and %2")
            << QStringList{QStringLiteral("a%2"), QStringLiteral("b")}
            << QStringLiteral("a%2 and b");
        QTest::newRow("quotes") << QStringLiteral("<a href=\"x\">%1</a>")
                                << QStringList{QStringLiteral("\"q\"")}
                                << QStringLiteral("<a href=\"x\">&quot;q&quot;</a>");
        // A placeholder with no text of its number is left as it stands, so "%3" survives when a
        // single text is given.
        QTest::newRow("unused placeholder kept")
            << QStringLiteral("%1 %3") << QStringList{QStringLiteral("x")}
            << QStringLiteral("x %3");
    }

    void outsideTextIsEscaped() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, outside);
        QFETCH(QString, expected);
        QString result;
        // The texts are passed as a braced list, whose length is fixed in the source, so there is
        // a branch for each length the rows use. A row with three texts would need a branch of its
        // own, or its third text would be left out.
        if (outside.size() == 1)
            result = ui::window::popupText(pattern, {outside[0]});
        else
            result = ui::window::popupText(pattern, {outside[0], outside[1]});
        QCOMPARE(result, expected);
    }
};

// Runs with a QCoreApplication only: the queue is tested without a window or a display.
QTEST_GUILESS_MAIN(PopupControllerTest)
#include "PopupControllerTest.moc"
