/*
 * Runs the application inside the test process and operates its windows through object names, QML
 * expressions and simulated mouse clicks. Lookups start from the application's top-level windows:
 * the main window's QML context leads to the engine, whose root context serves expressions and
 * published objects. runInApplication() has to be active for these to find anything, since the
 * windows belong to the application object it creates. Separately, a message handler collects QML
 * warnings in a list guarded by a mutex and forwards each message.
 */
#include "WindowDriver.h"

#include <QGuiApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/Program.h"
#include "app/UiController.h"
#include "common/ApplicationConfiguration.h"

namespace kavtest::window {

namespace {

// Guards the list below, because Qt calls a message handler on whichever thread logs.
QMutex warningsMutex;
QStringList warnings;
QtMessageHandler shownBy = nullptr;

// Keeps warnings and worse whose text mentions ".qml" or "qrc:"; a debug message from the same QML
// file is only passed on. The lock is released before forwarding, so the next handler does not run
// under it.
void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (message.contains(QLatin1String(".qml")) || message.contains(QLatin1String("qrc:")))) {
        QMutexLocker lock(&warningsMutex);
        warnings.append(message);
    }
    if (shownBy)
        shownBy(type, context, message);
    else
        qt_message_output(type, context, message);
}

QQuickWindow* visiblePopup() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("PopupWindow") && window->isVisible())
            return qobject_cast<QQuickWindow*>(window);
    }
    return nullptr;
}

}  // namespace

void recordQmlWarnings() {
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    // On a repeated call the previous handler may be keepWarning itself; storing it would make the
    // handler call itself without end.
    if (previous != keepWarning) shownBy = previous;
}

QStringList qmlWarnings() {
    QMutexLocker lock(&warningsMutex);
    return warnings;
}

QQuickWindow* mainWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("ApplicationWindow"))
            return qobject_cast<QQuickWindow*>(window);
    }
    return nullptr;
}

// Searches depth first, testing a child before its descendants and never `root` itself. A child
// that does not match is still searched, so a match may lie at any depth.
QQuickItem* firstVisibleItemNamed(QQuickItem* root, const QString& prefix,
                                  const std::function<bool(const QQuickItem*)>& accepts) {
    for (QQuickItem* child : root->childItems()) {
        if (child->isVisible() && child->objectName().startsWith(prefix) &&
            (!accepts || accepts(child)))
            return child;
        if (QQuickItem* found = firstVisibleItemNamed(child, prefix, accepts)) return found;
    }
    return nullptr;
}

QQuickItem* item(const QString& name) {
    QQuickWindow* window = mainWindow();
    return window ? findItem(window->contentItem(), name) : nullptr;
}

// Needs the main window to exist, and so do the evaluations and published objects that go through
// it.
QQmlContext* rootContext() { return qmlContext(mainWindow())->engine()->rootContext(); }

// An expression that fails gives an invalid variant, which toBool() reads as false.
QVariant evaluate(const QString& expression) {
    QQmlExpression evaluation(rootContext(), nullptr, expression);
    return evaluation.evaluate();
}

// An expression cannot import modules, so it becomes a property binding in a small document that
// does. Created without a context of its own, the object uses the engine's root context, so
// published names still resolve. A document that does not compile gives an invalid variant.
QVariant evaluateWithEnums(const QString& expression) {
    QQmlComponent component(qmlContext(mainWindow())->engine());
    component.setData(QStringLiteral("import QtQml 2.15; import PreviewZoneMode 1.0; "
                                     "import ZoomLevel 1.0; QtObject { property bool value: %1 }")
                          .arg(expression)
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    return object ? object->property("value") : QVariant();
}

QObject* published(const char* name) {
    return rootContext()->contextProperty(QLatin1String(name)).value<QObject*>();
}

// `palvex` is only ever set to true, so the caller initialises it. For example, "test palvex -v2"
// returns "test" and "-v2" with `palvex` true.
QStringList testArguments(int argc, char** argv, bool& palvex) {
    QStringList arguments = {QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("palvex")) {
            palvex = true;
        } else if (argument != QLatin1String("quillon")) {
            arguments.append(argument);
        }
    }
    return arguments;
}

QPoint centreOf(const QQuickItem* target) {
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

int runInApplication(bool palvex, const QStringList& arguments,
                     const std::function<int(ui::UiController&)>& tests) {
    using ui::common::ApplicationConfiguration;
    ui::registerMetaTypes();
    ApplicationConfiguration::get().setApplicationType(palvex ? ApplicationConfiguration::Palvex
                                                              : ApplicationConfiguration::Quillon);
    // Qt needs argc and argv to stay valid as long as the application object lives, so the
    // strings, the pointers and the count are declared before it and destroyed after it.
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> applicationArgv;
    for (QByteArray& argument : bytes) applicationArgv.push_back(argument.data());
    applicationArgv.push_back(nullptr);
    int applicationArgc = static_cast<int>(bytes.size());
    // QtTest sets these two when the tests start, when the program's threads already run and
    // read the environment (libjpeg reads JPEGMEM as a photograph opens). Set here, before any
    // thread, the later setting replaces their values in place: the environment's table does
    // not grow under a reader.
    qputenv("QT_LOGGING_TO_CONSOLE", "1");
    qputenv("QT_QTESTLIB_RUNNING", "1");
    ui::UiController application(applicationArgc, applicationArgv.data(),
                                 ApplicationConfiguration::getSettingsStorage());
    return tests(application);
}

// The click goes to the window at that point, not to the item directly, so an item lying on top
// would receive it.
void click(QQuickItem* target, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(target->window(), Qt::LeftButton, modifiers, centreOf(target));
}

bool closePopupsWithFirstButton() { return closePopupsWithButton(0); }

// Handles at most five popups, so one that keeps returning ends in false instead of an endless
// loop. With nothing queued it clicks nothing.
bool closePopupsWithButton(int index) {
    for (int i = 0; i < 5 && evaluate(QStringLiteral("PopupController.visible")).toBool(); ++i) {
        QQuickWindow* popup = nullptr;
        if (!QTest::qWaitFor([&] { return (popup = visiblePopup()) != nullptr; })) return false;
        QQuickItem* button =
            findItem(popup->contentItem(), QStringLiteral("PopupButton%1").arg(index));
        if (!button) return false;
        click(button);
        // Runs the event loop so that the click takes effect before the controller is asked again.
        QTest::qWait(50);
    }
    if (evaluate(QStringLiteral("PopupController.visible")).toBool()) return false;
    // The modal window blocks the main window's input until it is gone.
    return QTest::qWaitFor([] { return visiblePopup() == nullptr; });
}

}  // namespace kavtest::window
