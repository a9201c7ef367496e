#pragma once

#include <QAbstractListModel>
#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>

#include "common/UICommon.h"

namespace ui::histogram {

// Draws the counts of a histogram model as filled bar outlines scaled so that the peak count
// fills the item's height (higher bins stop at the top edge). RGB draws the red, green and blue
// channels in that order; L is filled with a dark-to-light gradient. A peak of 0 draws nothing.
class HistogramQuickItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* histogramModel READ histogramModel WRITE setHistogramModel NOTIFY
                   modelChanged)
    Q_PROPERTY(ui::common::UICommon::ColorChannel channel READ channel WRITE setChannel)
    Q_PROPERTY(QColor redColor MEMBER red)
    Q_PROPERTY(QColor greenColor MEMBER green)
    Q_PROPERTY(QColor blueColor MEMBER blue)
    Q_PROPERTY(QColor luminanceDarkColor MEMBER luminanceDark)
    Q_PROPERTY(QColor luminanceLightColor MEMBER luminanceLight)
    Q_PROPERTY(CompositionMode compositionMode READ compositionMode WRITE setCompositionMode)
public:
    // Values of QPainter::CompositionMode: 3 replaces what is below, 12 adds to it.
    enum CompositionMode : int { SOURCE_OVER = 3, SRC_PLUS_DEST = 12 };
    Q_ENUM(CompositionMode)

    explicit HistogramQuickItem(QQuickItem* parent = nullptr);

    QAbstractListModel* histogramModel() const;
    void setHistogramModel(QAbstractListModel* model);
    ui::common::UICommon::ColorChannel channel() const;
    void setChannel(ui::common::UICommon::ColorChannel channel);
    CompositionMode compositionMode() const;
    void setCompositionMode(CompositionMode mode);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void modelChanged(QAbstractListModel* histogramModel);

private:
    QPainterPath channelPath(int channel, float scale) const;
    QBrush channelBrush(int channel) const;

    QPointer<QAbstractListModel> model;
    QMetaObject::Connection modelConnection;
    ui::common::UICommon::ColorChannel shownChannel = ui::common::UICommon::RGB;
    QColor red{QStringLiteral("red")};
    QColor green{QStringLiteral("green")};
    QColor blue{QStringLiteral("blue")};
    QColor luminanceDark{QStringLiteral("gray")};
    QColor luminanceLight{QStringLiteral("white")};
    CompositionMode mode = SOURCE_OVER;
};

}  // namespace ui::histogram
