#pragma once

#include "qelframework/Object.h"

namespace Qel {

// Converts points between the spaces "OutputImage" (the image as shown, turned by its
// orientation) and "InputImage" (the file's own orientation). Pixel coordinates are continuous:
// pixel i covers [i, i + 1). Unknown space names make every call fail.
class ICoordConverter : public Object {
public:
    virtual bool ConvertPoint(const char* from, const char* to, float& x, float& y) const = 0;
    virtual bool ConvertNormalizedPoint(const char* from, const char* to, float& x,
                                        float& y) const = 0;
    virtual bool NormalizedToPixels(const char* space, float& x, float& y) const = 0;
    // Clamps a converted normalised point to [0, 1].
    virtual void AdjustAfterNormalizedConversion(float& x, float& y) const = 0;

protected:
    ~ICoordConverter() override;
};

}  // namespace Qel
