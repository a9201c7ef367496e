#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QQmlApplicationEngine;

namespace ui::window {

// The text that menus show for a key: the platform's native form of a key sequence given as QML
// gives it, a standard key's number (its first binding, the one an action takes) or a text such
// as "Ctrl+D". QML's own shortcut objects give that text only for a single sequence.
class KeySequenceText : public QObject {
    Q_OBJECT
public:
    explicit KeySequenceText(QObject* parent = nullptr);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    // Empty for an empty or unknown sequence.
    Q_INVOKABLE QString nativeText(const QVariant& sequence) const;
    // The first of `sequences` that has a key on this platform (a standard key may have none
    // here); an empty text when none has.
    Q_INVOKABLE QVariant firstBound(const QVariantList& sequences) const;
};

}  // namespace ui::window
