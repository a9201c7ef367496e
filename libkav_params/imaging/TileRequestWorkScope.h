#pragma once

namespace kav::imaging {

// Marks the calling thread, while the scope lives, as doing the work of a tile
// request: running a request's task or computing one of its jobs. Tile
// requests run one at a time in the process, so a synchronous request made on
// such a thread would wait for the very work that waits for it; the request
// executor refuses it there. Scopes nest.
class TileRequestWorkScope {
public:
    TileRequestWorkScope();
    ~TileRequestWorkScope();
    TileRequestWorkScope(const TileRequestWorkScope&) = delete;
    TileRequestWorkScope& operator=(const TileRequestWorkScope&) = delete;

    // Whether the calling thread is inside such a scope.
    static bool active();
};

}  // namespace kav::imaging
