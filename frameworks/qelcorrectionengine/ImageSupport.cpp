#include <cstdint>
#include <fstream>

#include "qelcorrectionengine/Engine.h"
#include "qelcorrectionengine/internal/EngineState.h"
#include "qelframework/Image.h"

namespace Qel::Engine {

namespace {
constexpr int64_t kMaxSide = 65535;
constexpr int64_t kMaxPixels = 500'000'000;
}  // namespace

int IsImageSupported(const std::string& path) {
  if (!Internal::runningEngine()) return kEngineNotInitialized;
  if (!std::ifstream(path, std::ios::binary)) return kImageUnreadable;
  Image* info = LoadInfoImage(path, kFileFormatFromPath, Dictionary());
  if (!info) return kImageUnsupportedKind;
  const int64_t width = info->Width(), height = info->Height();
  info->Release();
  if (width <= 0 || height <= 0) return kImageUnsupportedKind;
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return kImageTooLarge;
  return kImageSupported;
}

}  // namespace Qel::Engine
