// Where keys act: the keyboard in one of the named parts of a window, and not in a text field.

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include "window/KeyScope.h"

using ui::window::KeyScope;

namespace {

// Two named parts, one with text fields, and an item outside both.
const char* const scene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import KeyScope 1.0
Window {
    id: root
    width: 200; height: 200
    visible: true
    property alias scope: scope
    KeyScope { id: scope; window: root; parts: ["preview", "panel"] }
    Item { objectName: "preview"; width: 50; height: 50 }
    Column {
        objectName: "panel"
        Item { objectName: "panelItem"; width: 50; height: 20 }
        TextInput { objectName: "panelField"; width: 50; height: 20 }
        TextEdit { objectName: "panelArea"; width: 50; height: 20 }
    }
    Item { objectName: "elsewhere"; width: 50; height: 50 }
})";

}  // namespace

// The cases share one engine and one window, so the scope enters a case in the state the case
// before left it. QtTest runs the slots in the order of declaration, and
// withoutAWindowNothingIsInScope leaves only "panel" in the parts. It has to stay last, or the
// "preview" row of followsTheFocus would fail.
class KeyScopeTest : public QObject {
    Q_OBJECT

    QQmlApplicationEngine engine;
    // Both pointers are borrowed: the engine owns the loaded window, and the scope is declared
    // inside that window.
    QQuickWindow* window = nullptr;
    KeyScope* scope = nullptr;

    QQuickItem* item(const QString& name) const { return window->findChild<QQuickItem*>(name); }

private Q_SLOTS:
    void initTestCase() {
        // The offscreen platform has no OpenGL.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // The scene imports KeyScope 1.0, so the type must be registered first. Otherwise the load
        // fails and there is no root object.
        KeyScope::registerType();
        engine.loadData(scene);
        QCOMPARE(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        scope = window->property("scope").value<KeyScope*>();
        QVERIFY(scope);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void followsTheFocus_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("active");
        QTest::newRow("a named part") << "preview" << true;
        QTest::newRow("inside a named part") << "panelItem" << true;
        QTest::newRow("a text input in a part") << "panelField" << false;
        QTest::newRow("a text area in a part") << "panelArea" << false;
        QTest::newRow("another item") << "elsewhere" << false;
    }

    // Focus first goes to an item outside both parts, so the spy sees only the row's own move:
    // false to true for "preview" is one signal, false to false for "panelField" is none.
    void followsTheFocus() {
        QFETCH(QString, focused);
        QFETCH(bool, active);
        item(QStringLiteral("elsewhere"))->forceActiveFocus();
        QVERIFY(!scope->active());
        QSignalSpy changes(scope, &KeyScope::activeChanged);
        item(focused)->forceActiveFocus();
        QVERIFY(item(focused)->hasActiveFocus());
        QCOMPARE(scope->active(), active);
        QCOMPARE(changes.count(), active ? 1 : 0);
    }

    void withoutAWindowNothingIsInScope() {
        item(QStringLiteral("preview"))->forceActiveFocus();
        QVERIFY(scope->active());
        // The focus stays on "preview" from here on. Changing the window or the parts must
        // therefore update the scope without any focus event.
        scope->setWindow(nullptr);
        QVERIFY(!scope->active());
        scope->setWindow(window);
        QVERIFY(scope->active());
        scope->setParts({QStringLiteral("panel")});
        QVERIFY(!scope->active());
    }
};

QTEST_MAIN(KeyScopeTest)
#include "KeyScopeTest.moc"
