#include <filesystem>
#include <fstream>
#include <system_error>

#include "qelcorrectionengine/Engine.h"
#include "qelcorrectionengine/internal/EngineState.h"
#include "qelframework/Image.h"

namespace Qel::Engine {

int IsImageSupported(const std::string& path) {
    if (!Internal::runningEngine()) return kEngineNotInitialized;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !std::ifstream(path, std::ios::binary))
        return kImageUnreadable;
    // The header read refuses every kind, layout and size the loader cannot decode.
    Image* info = LoadInfoImage(path, kFileFormatFromPath, Dictionary());
    if (!info) return kImageUnsupported;
    info->Release();
    return kImageSupported;
}

}  // namespace Qel::Engine
