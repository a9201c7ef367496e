#include "window/KeySequenceText.h"

#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace ui::window {

KeySequenceText::KeySequenceText(QObject* parent) : QObject(parent) {}

void KeySequenceText::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

QString KeySequenceText::nativeText(const QVariant& sequence) const {
    bool isNumber = false;
    const int standardKey = sequence.toInt(&isNumber);
    const QKeySequence keys =
        isNumber ? QKeySequence(static_cast<QKeySequence::StandardKey>(standardKey))
                 : QKeySequence::fromString(sequence.toString(), QKeySequence::PortableText);
    return keys.toString(QKeySequence::NativeText);
}

}  // namespace ui::window
