// The holder of the right panel's focused item: one announcement per change, and an item that
// QML destroyed reads as none instead of leaving a dangling pointer.

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "window/RightPanelFocusController.h"

using ui::window::RightPanelFocusController;

class RightPanelFocusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aChangeIsAnnouncedOnce() {
        RightPanelFocusController focus;
        QSignalSpy changes(&focus, &RightPanelFocusController::focusedItemChanged);
        QQuickItem first;
        QQuickItem second;
        focus.setFocusedItem(&first);
        focus.setFocusedItem(&first);
        focus.setFocusedItem(&second);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).value<QQuickItem*>(), &second);
        QCOMPARE(focus.focusedItem(), &second);
    }

    void aDestroyedItemReadsAsNone() {
        RightPanelFocusController focus;
        auto item = std::make_unique<QQuickItem>();
        focus.setFocusedItem(item.get());
        item.reset();
        QCOMPARE(focus.focusedItem(), nullptr);
        // Setting an item after it is announced.
        QSignalSpy changes(&focus, &RightPanelFocusController::focusedItemChanged);
        QQuickItem next;
        focus.setFocusedItem(&next);
        QCOMPARE(changes.count(), 1);
    }
};

QTEST_MAIN(RightPanelFocusTest)
#include "RightPanelFocusTest.moc"
