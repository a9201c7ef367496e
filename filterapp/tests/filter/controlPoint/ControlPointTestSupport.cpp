/*
 * Builds what the control point tests share: plain points with chosen slider values, and a rig
 * that runs a filter's own controller on an image of known size. The rig's constructor takes the
 * points controller from the filter, sets the image geometry and only then starts the history, so
 * positions convert from the first added point on. Tests then add points by preview position and
 * read back rows, selection, history texts and render counts.
 */
#include "ControlPointTestSupport.h"

#include <QQmlEngine>
#include <QTest>
#include <cmath>

namespace cptest {

void registerControlPointTypes() {
    qRegisterMetaType<ui::controlPoint::ControlPointID>("ui::controlPoint::ControlPointID");
    qRegisterMetaType<std::vector<ui::controlPoint::ControlPointID>>(
        "std::vector<ui::controlPoint::ControlPointID>");
    qmlRegisterUncreatableMetaObject(ControlPoint::staticMetaObject, "ControlPointType", 1, 0,
                                     "ControlPointType",
                                     QStringLiteral("Can not create ControlPointType enum in QML"));
}

ControlPoint::ParameterInfos placementDescriptors() {
    return {std::make_shared<const KavParameterInfo>(
                QStringLiteral("selectivity"), QStringLiteral("Selectivity"), 0, 100, 50,
                QStringLiteral("%"), QStringLiteral("Geometry")),
            std::make_shared<const KavParameterInfo>(QStringLiteral("tone"), QStringLiteral("Tone"),
                                                     -100, 100, 0, QStringLiteral("%"),
                                                     QStringLiteral("Corrections")),
            std::make_shared<const KavParameterInfo>(QStringLiteral("brightness"),
                                                     QStringLiteral("Brightness"), -100, 100, 0,
                                                     QStringLiteral("%"))};
}

ControlPoint pointWith(ControlPointID id, const QPointF& center,
                       const ControlPoint::ParameterInfos& descriptors,
                       const std::vector<double>& values) {
    ControlPoint point(id, QString(), center, descriptors);
    // Stops at the shorter of the two lists, so surplus values are ignored and sliders without a
    // value keep what the constructor gave them.
    for (std::size_t i = 0; i < values.size() && i < point.sliders.size(); ++i)
        point.sliders[i].value = values[i];
    return point;
}

double slider(const ControlPoint& point, const char* name) {
    for (const ControlPoint::Slider& slider : point.sliders)
        if (slider.info->name == QLatin1String(name)) return slider.value;
    // NaN equals no number, so a misspelt slider name fails the comparison and cannot pass for a
    // slider at 0.
    return std::nan("");
}

std::vector<ControlPointID> ids(const std::vector<ControlPoint>& points) {
    std::vector<ControlPointID> result;
    for (const ControlPoint& point : points) result.push_back(point.id);
    return result;
}

PointsRig::PointsRig(const QString& name, const QSize& image)
    : filter(name), controller(filter.controller->getControlPointsController()) {
    // The 600 × 400 default gets a 700 × 500 preview, so preview and image coordinates have the
    // same scale.
    showImage(image, image + QSize(100, 100), ui::image::ZoomUIController::ZoomLevel::ORIGINAL);
    filter.startHistory();
}

void PointsRig::showImage(const QSize& image, const QSize& preview,
                          ui::image::ZoomUIController::ZoomLevel level) {
    filter.plugin->getNavigatorController()->setPreviewZoneSize(
        Qel::Size{preview.width(), preview.height()});
    filter.zoom.setOriginalImageSize(image);
    filter.zoom.zoom(level, false);
}

std::vector<ControlPointID> PointsRig::selection() const {
    const auto& selected = controller->model().getSelectedControlPoints();
    return std::vector<ControlPointID>(selected.begin(), selected.end());
}

QStringList PointsRig::historyTexts() const {
    QStringList texts;
    const auto& rows = filter.history->model().rows();
    for (std::size_t i = 2; i < rows.size(); ++i) texts.append(rows[i].name);
    return texts;
}

std::size_t PointsRig::settledRenders() const {
    // The wait runs the event loop, which the delayed updates need before they can ask for a
    // render.
    QTest::qWait(150);
    return renders();
}

ControlPointID PointsRig::add(const QPointF& position) {
    controller->deselectAllControlPoints();
    controller->addControlPoint(position, false);
    // Relies on a new point being appended as the last row.
    return rows().back().id;
}

}  // namespace cptest
