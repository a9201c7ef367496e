/*
 * Decides from the tree's switches which stages a render gets and in what order. When nothing is
 * switched on, an empty list comes back before any statistics are computed. Otherwise one
 * FilterContext is filled completely before the first stage is built, and the stages of the chain
 * share it.
 */
#include "qelcorrectionengine/internal/StageChain.h"

#include <algorithm>
#include <set>

#include "qelcorrectionengine/internal/AgentSource.h"
#include "qelcorrectionengine/internal/MaskStage.h"
#include "qelcorrectionengine/internal/PalvexStage.h"
#include "qelcorrectionengine/internal/QuillonStage.h"
#include "qelcorrectionengine/internal/TreeReading.h"
#include "qelframework/Exif.h"
#include "qelframework/Image.h"
#include "qelframework/ValueArray.h"

namespace Qel::Engine::Internal {

namespace {

// A missing key or a value that is not an array gives an empty set, which buildStageChain treats
// as no mask request.
std::set<std::string> maskedIds(const Dictionary& tree) {
    std::set<std::string> ids;
    bool ok = false;
    const ValueArray list =
        tree.GetValueForKey("RasterizationMaskArray", Value::InvalidValue()).AsValueArray(&ok);
    if (ok)
        for (size_t i = 0; i < list.Count(); ++i) ids.insert(list.GetValueAtIndex(i).AsString());
    return ids;
}

int displayRotationOf(const Image& image) {
    bool ok = false;
    const int value = image.GetExif().GetValue(Exif::kMetaDataOrientationKey).AsInt(&ok);
    return ok ? rotationForOrientation(value) : 0;
}

}  // namespace

std::shared_ptr<const StageList> buildStageChain(const Dictionary& tree, CorrectionMode mode,
                                                 AgentSource& source, ThreadPool* pool) {
    auto chain = std::make_shared<StageList>();
    const bool palvex = switchAt(tree, "PalvexActive");
    const bool quillon = switchAt(tree, "QuillonActive");
    const std::set<std::string> masked =
        mode == kCorrectionModePreview ? maskedIds(tree) : std::set<std::string>();
    if (!palvex && !quillon && masked.empty()) return chain;

    auto context = std::make_shared<FilterContext>();
    context->inputSize = source.inputSize;
    context->displayRotation = displayRotationOf(*source.image);
    context->tone = sourceToneCurve(source.profile);
    // The Quillon key is used when Quillon runs alone; with both stages on, the points come from
    // the same place as for Palvex.
    std::vector<ControlPoint> points =
        readControlPoints(tree, quillon && !palvex ? "QuillonLocalParams" : "");
    // A mask request overrides the other filters: a listed point is kept even if it is disabled or
    // "LocalParametersActive" is false.
    if (!masked.empty()) {
        std::erase_if(points, [&](const ControlPoint& p) { return !masked.count(p.id); });
    } else if (!switchAt(tree, "LocalParametersActive", true)) {
        points.clear();
    } else {
        std::erase_if(points, [](const ControlPoint& p) { return p.disabled; });
    }
    // A missing "DehazingValue" reads as 0 and so turns haze off.
    const bool haze = quillon && switchAt(tree, "HazeRemovalActive") &&
                      numberAt(tree, "DehazingValue", 0.0) != 0.0;
    // Must come before the move below, which empties `points`.
    context->stats = prepareStatistics(source.pyramid, pool, haze, points);
    context->points = std::move(points);

    if (!masked.empty()) {
        chain->push_back(std::make_unique<MaskStage>(context));
        return chain;
    }
    if (palvex) chain->push_back(std::make_unique<PalvexStage>(tree, context));
    if (quillon) chain->push_back(std::make_unique<QuillonStage>(tree, context));
    return chain;
}

}  // namespace Qel::Engine::Internal
