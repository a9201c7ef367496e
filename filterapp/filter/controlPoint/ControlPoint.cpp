/*
 * Models one control point and converts it between three shapes: the object with its sliders, the
 * engine form that drives the rendering, and the small UI form with name and inking state. Reading
 * needs both forms, matched by id, plus the descriptors that say which sliders exist; writing
 * produces each form separately. The descriptor's location decides where a slider's value lives,
 * by one rule shared by reader and writer, so that a point survives the round trip. The rest
 * places new points, detects sliders at their limits and compares points.
 */
#include "filter/controlPoint/ControlPoint.h"

#include <QDebug>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/ApplicationConfiguration.h"
#include "filter/SliderRange.h"
#include "logic/ControlPointGroups.h"
#include "qelframework/Radius.h"

namespace ui::controlPoint {

namespace {

// In the unit of the point's diameter; the engine form gets half of it, a radius of 0.1 of the
// image diagonal.
constexpr double kNewPointDiameter = 0.2;
constexpr const char* kCorrections = "Corrections";
constexpr const char* kGeometry = "Geometry";
constexpr const char* kId = "Id";
constexpr const char* kOptions = "Options";
constexpr const char* kDisabled = "Disabled";
constexpr const char* kPositivePoints = "PositiveControlPoints";
constexpr const char* kCenter = "Center";
constexpr const char* kRadius = "Radius";
constexpr const char* kRadiusUnit = "RadiusUnit";
constexpr const char* kQuillonLocalParams = "QuillonLocalParams";
constexpr const char* kName = "Name";
constexpr const char* kInking = "Inking";
// The UI form's "Inking" of a point active but hidden by inking mode.
constexpr int kActiveInInkingMode = 2;

// Decides whether local parameters are nested or flat. Reader and writer both ask it, so a form
// written under one application type has to be read under the same one.
bool isQuillon() {
    return ui::common::ApplicationConfiguration::get().type() ==
           ui::common::ApplicationConfiguration::Quillon;
}

// Where a slider's value lives in the engine form.
enum class Place { Point, Corrections, LocalParameters };

// Only the exact texts "Geometry" and "Corrections" select the other places. No location, or any
// other one such as a path with "/", leaves the value among the local parameters.
Place placeOf(const KavParameterInfo& info) {
    if (!info.locationInDic) return Place::LocalParameters;
    if (*info.locationInDic == QLatin1String(kGeometry)) return Place::Point;
    if (*info.locationInDic == QLatin1String(kCorrections)) return Place::Corrections;
    return Place::LocalParameters;
}

QString defaultName(ControlPointID id) { return QStringLiteral("Control Point %1").arg(id); }

// The decimal integer at the start of the text (leading blanks and a sign allowed, anything
// after it ignored); nothing when the text does not start with one that fits an id.
std::optional<ControlPointID> leadingInteger(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good id.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // An end equal to the beginning means no digits were read: "12abc" gives 12, "abc" gives
    // nothing. The limits matter where long is wider than the id type and strtol itself reports no
    // overflow.
    if (end == begin || errno == ERANGE || value < std::numeric_limits<ControlPointID>::min() ||
        value > std::numeric_limits<ControlPointID>::max())
        return std::nullopt;
    return static_cast<ControlPointID>(value);
}

std::optional<ControlPoint> rejected() {
    qCritical("Failed to convert Dictionary to Control Point! Not all reqired keys present");
    return std::nullopt;
}

// The slider's value from the engine form, always within the slider's range: where the reader
// gives nothing (no number, NaN, an infinity), the framework's reading of the value (0 for what
// is not a number, NaN taken as 0 too) is brought within the range like any other number.
double sliderValue(const Qel::Value& value, const std::string& key, const KavParameterInfo& info) {
    if (const std::optional<double> read = readSliderValue(value, key, info)) return *read;
    const double raw = value.AsDouble();
    // NaN has to be replaced before the clamp, which would let it through. With a range of 10 to
    // 100, a NaN becomes 0 and then 10; positive infinity becomes 100.
    return clampedToSlider(std::isnan(raw) ? 0.0 : raw, info);
}

Qel::Dictionary dictionaryAt(const Qel::Dictionary& dictionary, const char* key) {
    return dictionary.GetValueForKey(key).AsDictionary();
}

}  // namespace

ControlPoint::Slider::Slider(std::shared_ptr<const KavParameterInfo> info, double value)
    : info(std::move(info)), value(value) {}

// Starts active and not inked, with one slider per descriptor in the given order, each at its
// default value. The descriptors are shared with the list, not copied, and must not be null.
ControlPoint::ControlPoint(ControlPointID id, const QString& name, const QPointF& center,
                           const ParameterInfos& parameterInfos)
    : ControlPoint(id, name, true, false, center, kNewPointDiameter, Sliders()) {
    sliders.reserve(parameterInfos.size());
    for (const auto& info : parameterInfos) sliders.emplace_back(info, info->defaultValue);
}

ControlPoint::ControlPoint(ControlPointID id, const QString& name, bool active, bool inking,
                           const QPointF& center, double diameter, Sliders sliders)
    : id(id),
      name(name.isEmpty() ? defaultName(id) : name),
      active(active),
      center(center),
      diameter(diameter),
      inking(inking),
      sliders(std::move(sliders)) {}

// Reads in two stages: the required keys must be present, then the first positive point, its
// centre and the id must have usable contents. A failure in either gives nothing. Missing UI data
// is tolerated, and slider values are repaired rather than refused.
std::optional<ControlPoint> ControlPoint::fromDictionary(const Qel::Dictionary& engineForm,
                                                         const UIFormIndex& cpsInfo,
                                                         const ParameterInfos& parameterInfos) {
    if (!kav::plugin::common::requiredKeysPresent({kCorrections, kGeometry, kId},
                                                  engineForm.GetKeys()))
        return rejected();
    bool isPoint = false;
    // Only the first entry of the array is read, matching the single entry that toDictionary
    // writes. The flag records whether it really was a dictionary, and is checked below together
    // with the numbers.
    const Qel::Dictionary point = dictionaryAt(engineForm, kGeometry)
                                      .GetValueForKey(kPositivePoints)
                                      .AsValueArray()
                                      .GetValueAtIndex(0)
                                      .AsDictionary(&isPoint);
    const Qel::ValueArray center = point.GetValueForKey(kCenter).AsValueArray();
    bool xIsNumber = false;
    bool yIsNumber = false;
    const double x = center.GetValueAtIndex(0).AsDouble(&xIsNumber);
    const double y = center.GetValueAtIndex(1).AsDouble(&yIsNumber);
    // The engine form holds the id as text, while the UI form is looked up by number.
    const std::optional<ControlPointID> id =
        leadingInteger(engineForm.GetValueForKey(kId).AsString());
    if (!isPoint || !xIsNumber || !yIsNumber || !id) return rejected();

    // A null entry means the UI form does not know this id; the point then gets the default name
    // and counts as not inked.
    const UIFormIndex::Entry* uiForm = cpsInfo.find(*id);
    const QString name = uiForm ? uiForm->name : QString();
    const int inkingCode = uiForm ? uiForm->inkingCode : 0;
    if (name.isEmpty()) qWarning("can not read name from Dictionary");

    const Qel::Dictionary corrections = dictionaryAt(engineForm, kCorrections);
    // Quillon keeps the local parameters in a dictionary of their own inside the corrections;
    // elsewhere they lie directly among the corrections.
    const Qel::Dictionary localParameters =
        isQuillon() ? dictionaryAt(corrections, kQuillonLocalParams) : corrections;
    Sliders sliders;
    sliders.reserve(parameterInfos.size());
    for (const auto& info : parameterInfos) {
        const std::string key = info->name.toStdString();
        const Place place = placeOf(*info);
        // Binds to one of the three dictionaries above without copying it; they have to stay alive
        // for the whole loop.
        const Qel::Dictionary& source = place == Place::Point         ? point
                                        : place == Place::Corrections ? corrections
                                                                      : localParameters;
        const Qel::Value value = source.GetValueForKey(key);
        sliders.emplace_back(info, sliderValue(value, key, *info));
    }

    const bool disabled = dictionaryAt(engineForm, kOptions).GetValueForKey(kDisabled).AsBool();
    const double radius = point.GetValueForKey(kRadius).AsDouble();
    // The code for an active point hidden by inking mode overrides the Disabled option, which was
    // set only to hide it; without that, the point would come back inactive. The radius is doubled
    // because the object keeps a diameter.
    return ControlPoint(*id, name, inkingCode == kActiveInInkingMode || !disabled,
                        inkingCode == kInked, QPointF(x, y), 2.0 * radius, std::move(sliders));
}

// Builds the form that fromDictionary reads. The inking mode changes nothing but the Disabled
// option; the point's own active state is recovered through the code in the UI form, so the two
// forms have to be written with the same mode.
Qel::Dictionary ControlPoint::toDictionary(const ControlPoint& point, bool inkingMode) {
    Qel::Dictionary pointDictionary{
        {kCenter,
         Qel::Value(Qel::ValueArray{Qel::Value(point.center.x()), Qel::Value(point.center.y())})},
        {kRadius, Qel::Value(point.diameter * 0.5)},
        {kRadiusUnit, Qel::Value(Qel::Radius::ToString(Qel::Radius::ImageDiagonalFraction))}};
    Qel::Dictionary corrections;
    Qel::Dictionary localParameters;
    // Sorts the sliders into three dictionaries first, because where the local parameters finally
    // go depends on the application.
    for (const Slider& slider : point.sliders) {
        const std::string key = slider.info->name.toStdString();
        switch (placeOf(*slider.info)) {
            case Place::Point:
                pointDictionary.SetValueForKey(key, Qel::Value(slider.value));
                break;
            case Place::Corrections:
                corrections.SetValueForKey(key, Qel::Value(slider.value));
                break;
            case Place::LocalParameters:
                localParameters.SetValueForKey(key, Qel::Value(slider.value));
                break;
        }
    }
    if (isQuillon()) {
        corrections.SetValueForKey(kQuillonLocalParams, Qel::Value(localParameters));
    } else {
        corrections.AddEntriesFromDictionary(localParameters);
    }
    // Outside inking mode an active point is enabled whether inked or not; in inking mode it must
    // be inked as well. An inactive point is disabled in both.
    const bool disabled = !(point.active && (point.inking || !inkingMode));
    return Qel::Dictionary{
        {kCorrections, Qel::Value(corrections)},
        {kOptions, Qel::Value(Qel::Dictionary{{kDisabled, Qel::Value(disabled)}})},
        {kGeometry, Qel::Value(Qel::Dictionary{
                        {"Type", Qel::Value("ControlPoint")},
                        {kPositivePoints, Qel::Value(Qel::ValueArray{Qel::Value(pointDictionary)})},
                    })},
        {kId, Qel::Value(std::to_string(point.id))}};
}

// Being inked wins over the other states, even for an inactive point. An active point without ink
// gets the hidden code in inking mode and 0 outside it; an inactive one without ink gets 0 in
// both. The id is a number here, not text as in the engine form.
Qel::Dictionary ControlPoint::toUIDictionary(const ControlPoint& point, bool inkingMode) {
    const int inkingCode = point.inking                 ? kInked
                           : inkingMode && point.active ? kActiveInInkingMode
                                                        : 0;
    return Qel::Dictionary{{kId, Qel::Value(point.id)},
                           {kName, Qel::Value(point.name.toStdString())},
                           {kInking, Qel::Value(inkingCode)}};
}

// Shifts a point by the offset on both axes, turning back on an axis where the forward step would
// leave the area. A point that starts outside is logged and answered with the origin.
QPointF ControlPoint::findPositionWithOffsetInArea(const QPointF& point, double offset,
                                                   const QRect& area) {
    const auto contains = [&area](double x, double y) {
        // Rounds to the nearest whole pixel, halves upwards. In an area that starts at 0 and is
        // 100 wide the last pixel is 99, so 99.4 is inside and 99.5 is not.
        const double roundedX = std::floor(x + 0.5);
        const double roundedY = std::floor(y + 0.5);
        return area.left() <= roundedX && roundedX <= area.left() + area.width() - 1 &&
               area.top() <= roundedY && roundedY <= area.top() + area.height() - 1;
    };
    if (!contains(point.x(), point.y())) {
        qCritical("Given point not in target area, cannot calculate offset for new point");
        return QPointF(0, 0);
    }
    // Each axis is decided alone, with the other coordinate left at its start. In a width of 100,
    // x 95 with offset 10 would reach 105, so it goes to 85 while y may still move forward.
    const double dx = contains(point.x() + offset, point.y()) ? offset : -offset;
    const double dy = contains(point.x(), point.y() + offset) ? offset : -offset;
    return QPointF(point.x() + dx, point.y() + dy);
}

// Tests the given values against the descriptors' ranges; the sliders' own current values play no
// part. Sliders with a named location, and keys without a number, are passed over.
bool ControlPoint::reachesSliderLimit(const Sliders& sliders, const Qel::Dictionary& values) {
    return std::any_of(sliders.begin(), sliders.end(), [&values](const Slider& slider) {
        bool isNumber = false;
        const double value =
            values.GetValueForKey(slider.info->name.toStdString()).AsDouble(&isNumber);
        // Absorbs rounding in computed values: with a maximum of 1, 0.9999995 already counts as
        // the limit.
        constexpr double kMargin = 1e-6;
        return !slider.info->locationInDic && isNumber &&
               (value <= slider.info->minValue + kMargin ||
                value >= slider.info->maxValue - kMargin);
    });
}

QColor ControlPoint::unreachedColor() const {
    // A colour within reach renders within a few levels of the chosen one (eight-bit rounding,
    // the conversion's own tolerance).
    constexpr int kTolerance = 8;
    // The stored choice holds only while the sliders equal those kept with it, so moving a slider
    // makes it lapse without anyone clearing it. An invalid colour of the point leaves nothing to
    // compare; an invalid result means there is nothing to report.
    if (!unreached || !color.isValid() || !(unreached->sliders == sliders)) return {};
    const QColor& chosen = unreached->chosen;
    // One channel is enough: for a chosen red of 200, a red of 192 is still within reach and 191
    // is not.
    const bool differs = std::abs(color.red() - chosen.red()) > kTolerance ||
                         std::abs(color.green() - chosen.green()) > kTolerance ||
                         std::abs(color.blue() - chosen.blue()) > kTolerance;
    return differs ? chosen : QColor();
}

// Descriptors are matched by name, not by pointer. qFuzzyCompare is relative, so a value of
// exactly 0 equals only 0, however small the other one is.
bool operator==(const ControlPoint::Slider& left, const ControlPoint::Slider& right) {
    return left.info->name == right.info->name && qFuzzyCompare(left.value, right.value) &&
           left.valueDiverges == right.valueDiverges;
}

// Covers interface state such as selection and hovering as well, so two points with the same
// engine form can still differ.
bool operator==(const ControlPoint& left, const ControlPoint& right) {
    return left.id == right.id && left.name == right.name && left.type == right.type &&
           left.active == right.active && left.visible == right.visible &&
           left.center == right.center && left.centerUi == right.centerUi &&
           qFuzzyCompare(left.diameter, right.diameter) &&
           qFuzzyCompare(left.diameterUi, right.diameterUi) && left.inking == right.inking &&
           left.selected == right.selected && left.hovered == right.hovered &&
           left.color == right.color && left.sliders == right.sliders &&
           left.unreached == right.unreached;
}

// The sliders count too, because unreachedColor depends on them to tell whether the choice still
// applies.
bool operator==(const ControlPoint::UnreachedColor& left,
                const ControlPoint::UnreachedColor& right) {
    return left.chosen == right.chosen && left.sliders == right.sliders;
}

}  // namespace ui::controlPoint
