#pragma once

// Control points over the real filter controller, facade, processing engine and history, with
// the image geometry of the preview set as the application sets it after a load.

#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "filter/FilterTestSupport.h"
#include "filter/controlPoint/ControlPoint.h"
#include "filter/controlPoint/ControlPointsController.h"
#include "image/ZoomUIController.h"

namespace cptest {

using ui::controlPoint::ControlPoint;
using ui::controlPoint::ControlPointID;
using ui::controlPoint::ControlPointsController;
using Ids = std::vector<ControlPointID>;

// The meta types and the QML enumeration of control points, registered as the program does.
void registerControlPointTypes();

// Three descriptors, one per place in the engine form: "selectivity" next to the centre,
// "tone" directly in "Corrections", "brightness" among the local parameters.
ControlPoint::ParameterInfos placementDescriptors();

// A point at the centre (x, y) with the given slider values, in descriptor order.
ControlPoint pointWith(ControlPointID id, const QPointF& center,
                       const ControlPoint::ParameterInfos& descriptors,
                       const std::vector<double>& values);

// The value of the point's slider of that name; NaN when it has none.
double slider(const ControlPoint& point, const char* name);

// The ids of the points, in row order.
std::vector<ControlPointID> ids(const std::vector<ControlPoint>& points);

// The filter controller of a filter with its control points, the image shown at 1:1 in a
// preview large enough for the whole image (navigator off), unless showImage says otherwise.
class PointsRig {
public:
    explicit PointsRig(const QString& filter = QStringLiteral("Quillon"),
                       const QSize& image = QSize(600, 400));

    // Shows an image of `image` pixels at `level` in a preview of `preview` pixels.
    void showImage(const QSize& image, const QSize& preview,
                   ui::image::ZoomUIController::ZoomLevel level);

    ControlPointsController& points() const { return *controller; }
    const std::vector<ControlPoint>& rows() const { return controller->model().getData(); }
    const ControlPoint& row(ControlPointID id) const { return controller->getCpById(id); }
    std::vector<ControlPointID> selection() const;
    // The texts of the history rows after the two that start an image's history.
    QStringList historyTexts() const;
    // The renders the engine was asked for.
    std::size_t renders() const { return filter.renders(); }
    // Lets every timer and queued call run, then answers the number of renders.
    std::size_t settledRenders() const;
    // Adds a point at a preview position, as a press in adding mode does.
    ControlPointID add(const QPointF& position);

    filtertest::FilterRig filter;
    std::shared_ptr<ControlPointsController> controller;
};

}  // namespace cptest
