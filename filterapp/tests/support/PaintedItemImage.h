#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>

namespace kavtest {

// What a painted item draws, painted into a transparent image of its size as the scene graph
// paints it (antialiased when the item is).
inline QImage paintedImage(QQuickPaintedItem& item) {
    QImage image(static_cast<int>(item.width()), static_cast<int>(item.height()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, item.antialiasing());
    item.paint(&painter);
    return image;
}

}  // namespace kavtest
