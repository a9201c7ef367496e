#pragma once

class QQmlEngine;

namespace kavtest {

// Counts the warnings a Quick Test run's QML engine reports, printing each, so that a run whose
// tests pass but whose QML warned still fails.
class QmlWarningCounter {
public:
    void watch(QQmlEngine* engine);
    // The run's exit status: its failed tests, plus one when any warning came.
    int status(int failures) const;

private:
    int warnings = 0;
};

}  // namespace kavtest
