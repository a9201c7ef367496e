#pragma once

namespace Qel::Engine::Internal {

// The preset catalogue as JSON text, compiled into the library.
extern const char* const kPresetCatalogueJson;

}  // namespace Qel::Engine::Internal
