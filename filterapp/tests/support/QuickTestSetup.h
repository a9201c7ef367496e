#pragma once

#include <QObject>
#include <memory>

#include "QmlWarningCounter.h"

class QQmlEngine;

namespace kavtest {

// What a Qt Quick Test run gives its QML test files besides the files themselves: the objects the
// tests use, made once the application exists and published to the QML engine of every test
// file. The run counts the warnings of those engines: a run whose tests pass but whose QML warned
// fails.
class QuickTestSetup : public QObject {
    Q_OBJECT
public:
    // The run's exit status from its failed tests: one more when any QML warning came.
    int status(int failures) const;

public Q_SLOTS:
    // Qt Quick Test calls these by their names.
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

protected:
    // Once the application exists, before the first test file.
    virtual void prepare() {}
    // For the engine of each test file.
    virtual void publish(QQmlEngine& engine) = 0;
    // After the last test file, while the application still exists.
    virtual void finish() {}

private:
    QmlWarningCounter warnings;
};

// Runs the test files (tst_*.qml) in `folder` as the test `name` with Qt Quick Test's arguments,
// on Qt Quick's software renderer (the offscreen platform has no OpenGL) and without the compiled
// QML cache (which would be written into a test's home after it is gone); the exit status.
int runQuickTests(int argc, char** argv, const char* name, const char* folder,
                  QuickTestSetup& setup);

// A Qt Quick Test program of its own, run by the main function of the quick_test_main library,
// which calls quickTestProgram() for it.
struct QuickTestProgram {
    const char* name;
    const char* folder;
    std::unique_ptr<QuickTestSetup> setup;
};
QuickTestProgram quickTestProgram();

}  // namespace kavtest
