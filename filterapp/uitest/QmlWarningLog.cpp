/*
 * Collects the text of each warning the QML engine reports while the log object exists.
 */
#include "uitest/QmlWarningLog.h"

#include <QQmlEngine>
#include <QQmlError>

namespace ui::uitest {

QmlWarningLog::QmlWarningLog(QQmlEngine& engine) {
    connect(&engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) collected.append(error.toString());
    });
}

}  // namespace ui::uitest
