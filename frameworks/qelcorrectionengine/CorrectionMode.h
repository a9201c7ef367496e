#pragma once

namespace Qel {

// How a target renders. Full size serves saved results: it ignores the display-only keys, so
// a result is never turned, converted to the display profile or painted with clipping marks.
// Preview honours them.
enum CorrectionMode { kCorrectionModeFullSize = 1, kCorrectionModePreview = 2 };

}  // namespace Qel
