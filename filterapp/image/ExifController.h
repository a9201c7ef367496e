#pragma once

#include <QObject>
#include <QString>

#include "qelframework/Dictionary.h"

class QQmlEngine;

namespace ui::image {

// The line under the image that sums up the loaded photograph: its size in megapixels, its ISO
// speed and the camera that took it, from the EXIF summary of the processing side.
class ExifController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString exifString READ exifString NOTIFY exifStringChanged)
public:
    explicit ExifController(QObject* parent = nullptr);

    void registerProperties(QQmlEngine& engine, const QString& name);

    QString exifString() const;
    // Builds the line from the summary's "exif_size", "exif_iso", "exif_vendor" and "exif_model"
    // (each only when present) on the calling thread; the line is stored on the object's thread.
    void updateExifString(const Qel::Dictionary& summary);

public Q_SLOTS:
    void setExifString(const QString& text);

Q_SIGNALS:
    void exifStringChanged(const QString& exifString);

private:
    QString text;
};

}  // namespace ui::image
