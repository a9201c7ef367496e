/*
 * Prints and counts QML warnings as engines report them, then adds them to a run's result as a
 * single failure.
 */
#include "QmlWarningCounter.h"

#include <QQmlEngine>
#include <cstdio>

namespace kavtest {

void QmlWarningCounter::watch(QQmlEngine* engine) {
    // The lambda keeps `this`, so the counter must outlive the engine; the connection ends with
    // the engine.
    QObject::connect(engine, &QQmlEngine::warnings, engine, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) {
            std::fprintf(stderr, "QML warning: %s\n", qPrintable(error.toString()));
            ++warnings;
        }
    });
}

int QmlWarningCounter::status(int failures) const {
    if (warnings == 0) return failures;
    std::fprintf(stderr, "%d QML warnings\n", warnings);
    return failures + 1;
}

}  // namespace kavtest
