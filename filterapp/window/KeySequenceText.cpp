/*
 * Turns a key given by QML, as a number or a text, into a QKeySequence that can be shown or tested
 * for being empty.
 */
#include "window/KeySequenceText.h"

#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace ui::window {

KeySequenceText::KeySequenceText(QObject* parent) : QObject(parent) {}

void KeySequenceText::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    // The context does not take ownership, so this object must outlive its use by the engine.
    engine.rootContext()->setContextProperty(name, this);
}

namespace {

QKeySequence toKeySequence(const QVariant& sequence) {
    bool isNumber = false;
    const int standardKey = sequence.toInt(&isNumber);
    // "Ctrl+D" is no number, so it is parsed as portable text.
    return isNumber ? QKeySequence(static_cast<QKeySequence::StandardKey>(standardKey))
                    : QKeySequence::fromString(sequence.toString(), QKeySequence::PortableText);
}

}  // namespace

QString KeySequenceText::nativeText(const QVariant& sequence) const {
    return toKeySequence(sequence).toString(QKeySequence::NativeText);
}

QVariant KeySequenceText::firstBound(const QVariantList& sequences) const {
    for (const QVariant& sequence : sequences) {
        // Returns the entry as given, not converted.
        if (!toKeySequence(sequence).isEmpty()) return sequence;
    }
    return QString();
}

}  // namespace ui::window
