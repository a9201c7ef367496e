#pragma once

// Drives the application's main window in process, as a user does: finds its items by object
// name, reads the published names, clicks with the mouse and closes the queued popups. Also keeps
// every warning that concerns a QML file.

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "QuickItems.h"

namespace ui {
class UiController;
}

namespace kavtest::window {

// Installs the message handler that keeps the QML warnings; every message still goes to the
// handler installed before. QtTest installs its own while the tests run, which shows messages
// but passes none on: it is called again from the test then.
void recordQmlWarnings();
QStringList qmlWarnings();

// The window named "ApplicationWindow", or null.
QQuickWindow* mainWindow();
using kavtest::findItem;
// The first visible item below `root` whose object name starts with `prefix` and that `accepts`
// (when given), or null.
QQuickItem* firstVisibleItemNamed(QQuickItem* root, const QString& prefix,
                                  const std::function<bool(const QQuickItem*)>& accepts = {});
// An item of the main window, or null.
QQuickItem* item(const QString& name);
QQmlContext* rootContext();
// An expression in the root context, which sees every published name.
QVariant evaluate(const QString& expression);
// A bool expression that may also name the preview's enumerations (PreviewZoneMode, ZoomLevel).
QVariant evaluateWithEnums(const QString& expression);
// A published object.
QObject* published(const char* name);
// A published object of type T, or null.
template <typename T>
T* published(const char* name) {
    return qobject_cast<T*>(published(name));
}

// The test program's arguments for QtTest: all but the filter's name ("quillon", the default,
// or "palvex"), which sets `palvex`.
QStringList testArguments(int argc, char** argv, bool& palvex);

// The middle of the item, in its window's coordinates.
QPoint centreOf(const QQuickItem* target);
// Starts the application object for the filter `palvex` chooses with the command line
// `arguments` (the program's name first), after the value types the program registers before
// it, and returns what `tests` returns; the application object is gone on return.
int runInApplication(bool palvex, const QStringList& arguments,
                     const std::function<int(ui::UiController&)>& tests);

// A left click in the middle of the item, through its window.
void click(QQuickItem* target, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Closes the queued popups as the user does, with their button at `index` (the first is 0);
// false when one did not show or did not go.
bool closePopupsWithButton(int index);
bool closePopupsWithFirstButton();

}  // namespace kavtest::window
