/*
 * Maps points between the shown image and the loaded file through a reference-counted engine
 * converter. fetchEngineConverter installs the converter for an image and must succeed before
 * conversions can work, unless the constructor was given one. convertToInputCoordinates turns a
 * parameter tree into JSON, rewrites the control-point and vignette centres in it and turns it
 * back, while convertCoord and denormalizeCoords handle single points.
 */
#include "logic/CoordinateConverter.h"

#include <spdlog/spdlog.h>

#include "logic/JsonPath.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/CoordConverter.h"
#include "qelcorrectionengine/Target.h"

namespace kav::plugin::logic {

namespace {
const char* const kOutputSpace = "OutputImage";
const char* const kInputSpace = "InputImage";
}  // namespace

CoordinateConverter::CoordinateConverter(const Qel::ICoordConverter* converter)
    : m_converter(converter) {}

CoordinateConverter::~CoordinateConverter() {
    if (m_converter != nullptr) {
        m_converter->Release();
    }
}

Qel::Size CoordinateConverter::getAutoRotatedInputImageSize() const {
    return m_autoRotatedInputImageSize;
}

void CoordinateConverter::fetchEngineConverter(Qel::Target* geometryTarget) {
    // Both checks come before any member changes, so a failure here leaves the previous size and
    // converter together as a matching pair.
    if (geometryTarget == nullptr || !geometryTarget->EnsurePrepared(0)) {
        spdlog::error("Failed to prepare geometry target");
        return;
    }
    Qel::Size size;
    if (!geometryTarget->ComputeOutputSize(size)) {
        spdlog::error("Failed to compute output size");
        return;
    }
    m_autoRotatedInputImageSize = size;
    if (m_converter != nullptr) {
        m_converter->Release();
    }
    m_converter = geometryTarget->GetCoordConverterFromOutputParams(
        geometryTarget->GetOutputParams(0, false));
    // This reference is the one that the destructor or the next fetch releases.
    if (m_converter != nullptr) {
        m_converter->Retain();
    }
}

bool CoordinateConverter::convertToInputCoordinates(Qel::Dictionary& parameters) const {
    if (m_converter == nullptr) {
        spdlog::error("Can not convert to input coordinates: engine converter in null");
        return false;
    }
    // The edits are made on a JSON copy, and the caller's dictionary is replaced only at the end.
    // A point that cannot be converted is logged and keeps its old value, and the result is still
    // true.
    nlohmann::json tree = nlohmann::json::parse(kav::ValueToJson(parameters));
    convertControlPoints(tree);
    // The vignette centre lives under QuillonParams, so without that key there is nothing to
    // convert.
    if (parameters.GetValueForKey("QuillonParams").IsValid()) {
        convertVignette(tree);
    }
    parameters = kav::ValueFromJson(tree.dump(2)).AsDictionary();
    return true;
}

void CoordinateConverter::convertControlPoints(nlohmann::json& tree) const {
    // A centre is an array with x at index 0 and y at index 1, both rewritten in place.
    kav::execForEachCpCenter(tree, [this](int, nlohmann::json& center) {
        if (!convertFromOutput2Input(center.at(0), center.at(1))) {
            spdlog::error("Failed to convert CP coordinates, coordinates wont be correct.");
            return false;
        }
        return true;
    });
}

void CoordinateConverter::convertVignette(nlohmann::json& tree) const {
    try {
        nlohmann::json& finishing =
            kav::getKeyRecursive(tree, {"QuillonParams", "FinishingAdjustments"});
        // at() throws when a centre key is missing; the catch below turns that into a log entry,
        // so the rest of the tree is still converted.
        if (!convertFromOutput2Input(finishing.at("vignetteCenterX"),
                                     finishing.at("vignetteCenterY"))) {
            spdlog::error("Failed to convert vignette coordinates, coordinates wont be correct");
        }
    } catch (const nlohmann::json::exception& error) {
        spdlog::error("Failed to convert vignette coordinates: {}", error.what());
    }
}

bool CoordinateConverter::convertFromOutput2Input(nlohmann::json& x, nlohmann::json& y) const {
    // Only floating-point JSON numbers pass: a coordinate stored as the integer 1 instead of 1.0
    // is refused and left as it is.
    if (!x.is_number_float() || !y.is_number_float()) {
        return false;
    }
    // The engine works on these float copies. x and y are written back only after success, so a
    // failed conversion never leaves one of them changed and the other not.
    auto px = static_cast<float>(x.get<double>());
    auto py = static_cast<float>(y.get<double>());
    if (m_converter == nullptr) {
        spdlog::error("Can not convert coordinates from {} to {}: engine converter in null",
                      kOutputSpace, kInputSpace);
        return false;
    }
    if (!m_converter->ConvertNormalizedPoint(kOutputSpace, kInputSpace, px, py)) {
        return false;
    }
    // The adjustment belongs to normalised conversions alone and must follow a successful one; the
    // pixel path in convertCoord goes without it.
    m_converter->AdjustAfterNormalizedConversion(px, py);
    x = static_cast<double>(px);
    y = static_cast<double>(py);
    return true;
}

bool CoordinateConverter::convertCoord(const std::string& from, const std::string& to, float& x,
                                       float& y, bool normalized) const {
    if (m_converter == nullptr) {
        spdlog::error("Can not convert coordinates from {} to {}: engine converter in null", from,
                      to);
        return false;
    }
    if (!normalized) {
        return m_converter->ConvertPoint(from.c_str(), to.c_str(), x, y);
    }
    // The caller's x and y go straight to the engine here, with no local copies, so do not rely on
    // their values after a false result.
    if (!m_converter->ConvertNormalizedPoint(from.c_str(), to.c_str(), x, y)) {
        return false;
    }
    m_converter->AdjustAfterNormalizedConversion(x, y);
    return true;
}

bool CoordinateConverter::denormalizeCoords(const std::string& space, float& x, float& y) const {
    // Working on copies keeps the caller's point unchanged when the conversion fails.
    float px = x;
    float py = y;
    if (m_converter == nullptr || !m_converter->NormalizedToPixels(space.c_str(), px, py)) {
        spdlog::error("Failed to denormilize coordinates!");
        return false;
    }
    x = px;
    y = py;
    return true;
}

}  // namespace kav::plugin::logic
