#pragma once

#include <cstdint>
#include <map>

#include "container/GenRect.h"
#include "container/GenVec.h"
#include "imaging/DrawParameters.h"
#include "imaging/PixelFormat.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageSource;
class ImageTile;

// The process-wide cache of computed tiles, keyed by (source, tile rectangle)
// and stamped with the source's version. It holds strong references up to a
// cost limit (512 MiB at start), evicting the least recently used beyond it,
// and remembers a weak reference to every tile it took: a tile that was evicted
// but is still held elsewhere (a life tile) is found again and taken back.
// The source pointer only identifies; the cache never calls the source.
//
// One mutex guards the state; while it is held the cache takes no lock but a
// tile's own (for its memory consumption). Tiles leaving the cache are released
// after the mutex. The state lives to the end of the process; at exit the
// strong entries are dropped.
class TileCache {
public:
    struct Statistics {
        std::uint64_t limit = 0;
        // Sum of the nominal costs of the strong entries.
        std::uint64_t cachedCost = 0;
        // Sum of the nominal costs of the remembered tiles that are still alive.
        std::uint64_t lifeCost = 0;
        // The same two as the tiles' real memory consumption.
        std::uint64_t cachedMemory = 0;
        std::uint64_t lifeMemory = 0;
        std::map<const ImageSource*, std::uint64_t> cachedCostBySource;
        std::map<const ImageSource*, std::uint64_t> lifeCostBySource;
    };

    // Stores the tile as the most recently used entry under (source, rect) with
    // the version, replacing an entry of the key; nothing while disabled. A tile
    // costing more than the limit evicts everything else and stays.
    static void cacheLifeTile(kav::util::SharedPtr<const ImageTile> tile, const ImageSource* source,
                              const kav::math::GenRect<int>& rect, std::uint64_t version);
    // The tile of exactly that version, else null. An entry of another version is
    // marked most recently used (or taken back) all the same.
    static kav::util::SharedPtr<const ImageTile> getLifeTile(const ImageSource* source,
                                                             const kav::math::GenRect<int>& rect,
                                                             std::uint64_t version);
    // The tile of any version, else null; its version goes to `version` when set.
    static kav::util::SharedPtr<const ImageTile> getLifeTile(const ImageSource* source,
                                                             const kav::math::GenRect<int>& rect,
                                                             std::uint64_t* version);
    // Marks the entry most recently used, or takes a life tile back.
    static void touchLifeTile(const ImageSource* source, const kav::math::GenRect<int>& rect);
    // Forgets every entry of the source, strong and weak.
    static void clearLifeTiles(const ImageSource* source);

    // A new, uncached tile: nothing is pooled, so every call makes a new one.
    static kav::util::SharedPtr<ImageTile> allocTile(const kav::math::GenVec<int, 2>& size,
                                                     RawPixelFormat format,
                                                     const DrawParameters& params);
    // Asked when a storage of the type cannot get memory: whether cached
    // storage was freed. Frees nothing and answers false.
    static bool freeStorageGen(const char* typeName);

    // The cost limit in bytes; it bites at the next insertion.
    static void setMemoryLimit(unsigned long long limit);
    static void enable();
    static void disable();
    static void getStatistics(Statistics& stats);
    // Drops every strong entry; the weak ones stay, so a tile still held
    // elsewhere can be found and taken back.
    static void clearCache();
};

}  // namespace kav::imaging
