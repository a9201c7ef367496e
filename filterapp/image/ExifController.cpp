/*
 * Turns an EXIF summary into one translated line and publishes it as a QML property.
 * updateExifString() formats on the calling thread and hands over just the finished text, so that
 * it is stored and signalled on the object's own thread.
 */
#include "image/ExifController.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QThread>

namespace ui::image {

namespace {

struct SummaryPart {
    const char* key;
    const char* format;
};

// In the order the line shows them.
constexpr SummaryPart kParts[] = {
    {"exif_size", QT_TRANSLATE_NOOP("ui::image::ExifController", "%1 MP")},
    {"exif_iso", QT_TRANSLATE_NOOP("ui::image::ExifController", "ISO: %1")},
    {"exif_vendor", QT_TRANSLATE_NOOP("ui::image::ExifController", "Camera Manufacturer: %1")},
    {"exif_model", QT_TRANSLATE_NOOP("ui::image::ExifController", "Camera Model: %1")},
};

// Joins the parts that are present: with a size of 24 and an ISO of 100 alone, the line is "24 MP,
// ISO: 100". Without any part it is empty.
QString summaryLine(const Qel::Dictionary& summary) {
    QStringList parts;
    for (const SummaryPart& part : kParts) {
        const Qel::Value value = summary.GetValueForKey(part.key, Qel::Value::InvalidValue());
        if (value == Qel::Value::InvalidValue()) continue;
        const char* valueText = value.AsCStr();
        // kParts holds texts marked for translation but not yet translated; that happens here, in
        // the language then in use.
        parts.append(QCoreApplication::translate("ui::image::ExifController", part.format)
                         .arg(QString::fromUtf8(valueText != nullptr ? valueText : ""), 0,
                              QLatin1Char(' ')));
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace

ExifController::ExifController(QObject* parent) : QObject(parent) {}

void ExifController::registerProperties(QQmlEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

QString ExifController::exifString() const { return text; }

void ExifController::updateExifString(const Qel::Dictionary& summary) {
    const QString line = summaryLine(summary);
    if (QThread::currentThread() == thread()) {
        setExifString(line);
        return;
    }
    // The slot is found by its name, so renaming it means changing this string too. The queued
    // call carries its own copy of the line.
    QMetaObject::invokeMethod(this, "setExifString", Qt::QueuedConnection, Q_ARG(QString, line));
}

void ExifController::setExifString(const QString& newText) {
    if (newText == text) return;
    text = newText;
    Q_EMIT exifStringChanged(text);
}

}  // namespace ui::image
