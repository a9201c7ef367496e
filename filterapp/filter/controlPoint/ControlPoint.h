#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "filter/KavParameterInfo.h"
#include "filter/controlPoint/UIFormIndex.h"
#include "qelframework/Dictionary.h"

namespace ui::controlPoint {

// Names a control point; unique among the points of the open image.
using ControlPointID = int32_t;

// One local adjustment on the photograph: a circle given by its centre and diameter, its own
// values of the filter's local parameters, switches for the adjustment and its mask, a name and
// its role in a group. A value type, copied freely.
//
// A point also converts to and from the two forms the parameter tree keeps for it: the engine
// form (an element of "LocalParameters") and the UI form (an element of "UIParams"/"CPsInfo").
class ControlPoint {
    Q_GADGET
public:
    enum Type { REGULAR = 0, GROUP = 1, GROUP_MAIN = 2 };
    Q_ENUM(Type)

    // The UI form's "Inking" of a point the user inked.
    static constexpr int kInked = 1;

    // One local parameter of one point.
    struct Slider {
        Slider(std::shared_ptr<const KavParameterInfo> info, double value);

        // The parameter's descriptor; its name is the key of the value.
        std::shared_ptr<const KavParameterInfo> info;
        double value;
        // Set only in the slider rows of several selected points that disagree on the value.
        bool valueDiverges = false;
    };
    using Sliders = std::vector<Slider>;
    // A colour the user chose beyond the reach of the point's sliders (the conversion stopped at
    // a slider's limit), with the sliders it set.
    struct UnreachedColor {
        QColor chosen;
        Sliders sliders;
    };
    using ParameterInfos = std::vector<std::shared_ptr<const KavParameterInfo>>;

    // A new point: active, not inked, diameter 0.2, every slider at its descriptor's default.
    ControlPoint(ControlPointID id, const QString& name, const QPointF& center,
                 const ParameterInfos& parameterInfos);
    ControlPoint(ControlPointID id, const QString& name, bool active, bool inking,
                 const QPointF& center, double diameter, Sliders sliders);

    // The point of one engine-form element, named and inked from the matching "CPsInfo" element.
    // A slider value outside its slider's range, or not a finite number, is brought within it.
    // Nothing, with a critical log line, for an element that lacks "Corrections", "Geometry" or
    // "Id", whose "Geometry"/"PositiveControlPoints" holds no point dictionary, whose "Center" has
    // fewer than two numbers, or whose "Id" text does not start with an integer.
    static std::optional<ControlPoint> fromDictionary(const Qel::Dictionary& engineForm,
                                                      const UIFormIndex& cpsInfo,
                                                      const ParameterInfos& parameterInfos);
    // Inking mode: some point of the list is inked; only inked points then show.
    static Qel::Dictionary toDictionary(const ControlPoint& point, bool inkingMode);
    static Qel::Dictionary toUIDictionary(const ControlPoint& point, bool inkingMode);
    // Where a duplicate of a point goes: `offset` away right and down, or left or up where that
    // would leave the area; (0, 0) with a critical log line for a point outside the area.
    static QPointF findPositionWithOffsetInArea(const QPointF& point, double offset,
                                                const QRect& area);
    // True when one of `values` (keyed by slider name) sits at the limit of its slider; sliders
    // kept elsewhere than the local parameters take no part.
    static bool reachesSliderLimit(const Sliders& sliders, const Qel::Dictionary& values);

    // The chosen colour the window names beside the one shown: while the sliders still hold what
    // the choice set and the render shows another colour at the centre. Invalid otherwise.
    QColor unreachedColor() const;

    ControlPointID id;
    QString name;
    Type type = REGULAR;
    bool active;
    // The centre lies in the part of the image the preview shows.
    bool visible = false;
    // Fractions of the full-size image's width and height.
    QPointF center;
    // Preview pixels.
    QPointF centerUi;
    // A fraction of the full-size image's diagonal.
    double diameter;
    // Preview pixels.
    double diameterUi = 0.0;
    bool inking;
    bool selected = true;
    bool hovered = false;
    // The colour under the point, or the one picked for it; invalid until one is known.
    QColor color;
    // One per local parameter descriptor, in descriptor order.
    Sliders sliders;
    std::optional<UnreachedColor> unreached;
};

bool operator==(const ControlPoint::Slider& left, const ControlPoint::Slider& right);
bool operator==(const ControlPoint::UnreachedColor& left,
                const ControlPoint::UnreachedColor& right);
bool operator==(const ControlPoint& left, const ControlPoint& right);

}  // namespace ui::controlPoint
