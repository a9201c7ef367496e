#pragma once

#include "imaging/TileRequestExecutor.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

using TileRequestExecutorCreator = kav::util::Function0<kav::util::SharedPtr<TileRequestExecutor>>;

// A new executor for an image source, from the installed creator; null while
// none is installed (a source without an executor answers requests with an
// assertion).
kav::util::SharedPtr<TileRequestExecutor> CreateTileRequestExecutor();

// Installs the creator that CreateTileRequestExecutor calls (an empty one
// removes it) and returns the one it replaces. Sources made before keep their
// executor.
TileRequestExecutorCreator setTileRequestExecutorCreator(const TileRequestExecutorCreator& creator);

}  // namespace kav::imaging
