#pragma once

#include <nlohmann/json.hpp>

#include "logic/ICoordinateConverter.h"

namespace Qel {
class ICoordConverter;
class Target;
}  // namespace Qel

namespace kav::plugin::logic {

// Converts through the engine's converter of the current image's geometry, of
// which it holds one reference; every conversion fails while it has none.
class CoordinateConverter : public ICoordinateConverter {
public:
    // Takes over a reference the caller already holds (null for none).
    explicit CoordinateConverter(const Qel::ICoordConverter* converter = nullptr);
    CoordinateConverter(const CoordinateConverter&) = delete;
    CoordinateConverter& operator=(const CoordinateConverter&) = delete;
    ~CoordinateConverter() override;

    Qel::Size getAutoRotatedInputImageSize() const override;
    bool convertToInputCoordinates(Qel::Dictionary& parameters) const override;
    bool denormalizeCoords(const std::string& space, float& x, float& y) const override;

    // Takes the converter and the output size from a newly loaded image's
    // geometry target; on failure keeps what it had.
    void fetchEngineConverter(Qel::Target* geometryTarget);
    bool convertCoord(const std::string& from, const std::string& to, float& x, float& y,
                      bool normalized) const;
    void convertControlPoints(nlohmann::json& tree) const;
    void convertVignette(nlohmann::json& tree) const;
    bool convertFromOutput2Input(nlohmann::json& x, nlohmann::json& y) const;

private:
    Qel::Size m_autoRotatedInputImageSize;
    const Qel::ICoordConverter* m_converter = nullptr;
};

}  // namespace kav::plugin::logic
