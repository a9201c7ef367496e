/*
 * Counts the open scopes per thread, so an inner scope's end leaves the outer one active.
 */
#include "imaging/TileRequestWorkScope.h"

namespace kav::imaging {

namespace {

thread_local int t_depth = 0;

}  // namespace

TileRequestWorkScope::TileRequestWorkScope() { ++t_depth; }

TileRequestWorkScope::~TileRequestWorkScope() { --t_depth; }

bool TileRequestWorkScope::active() { return t_depth > 0; }

}  // namespace kav::imaging
