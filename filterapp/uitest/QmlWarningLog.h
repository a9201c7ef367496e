#pragma once

#include <QObject>
#include <QStringList>

class QQmlEngine;

namespace ui::uitest {

// Keeps every warning the QML engine reports (binding and type errors, failed loads) from its
// construction on, so that a test can assert that a run produced none. GUI thread only.
class QmlWarningLog : public QObject {
    Q_OBJECT
public:
    explicit QmlWarningLog(QQmlEngine& engine);

    const QStringList& warnings() const { return collected; }

private:
    QStringList collected;
};

}  // namespace ui::uitest
