#pragma once

namespace Qel::Engine::Internal {

// The module name the engine's messages carry in the framework's log.
inline constexpr const char* kLogModule = "QelEngine";

}  // namespace Qel::Engine::Internal
