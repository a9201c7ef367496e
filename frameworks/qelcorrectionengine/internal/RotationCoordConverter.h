/*
 * Converts points between the spaces "InputImage" and "OutputImage", using only the input size and
 * turn fixed at construction, so no conversion changes the object.
 */
#pragma once

#include "qelcorrectionengine/CoordConverter.h"
#include "qelcorrectionengine/internal/Geometry.h"

namespace Qel::Engine::Internal {

// The converter of a target whose output is its input turned by quarter turns.
class RotationCoordConverter final : public ICoordConverter {
public:
    RotationCoordConverter(Extent input, int rotation);

    bool ConvertPoint(const char* from, const char* to, float& x, float& y) const override;
    bool ConvertNormalizedPoint(const char* from, const char* to, float& x,
                                float& y) const override;
    bool NormalizedToPixels(const char* space, float& x, float& y) const override;
    void AdjustAfterNormalizedConversion(float& x, float& y) const override;

    Extent input() const { return m_input; }
    int rotation() const { return m_rotation; }

private:
    // Being private, this rules out objects on the stack and deletion through this type; an
    // instance ends through its base class.
    ~RotationCoordConverter() override = default;
    enum class Space { Invalid, Output, Input };
    static Space spaceOf(const char* name);
    Extent extentOf(Space space) const;

    Extent m_input;
    // Normalised by the constructor, so it may differ from the argument.
    int m_rotation;
};

}  // namespace Qel::Engine::Internal
