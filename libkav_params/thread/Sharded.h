#pragma once

// kav::thread::Sharded: a table split into a fixed number of parts, each with
// its own lock, so that threads working on different keys rarely meet on a
// lock. The part type holds its lock and its share of the table; the caller
// picks the part of a key by a hash of it, and visits all parts for work on the
// whole table.

#include <array>
#include <cstddef>

namespace kav::thread {

template <typename Part, std::size_t Count = 16>
class Sharded {
public:
    Part& partFor(std::size_t hash) { return _slots[hash % Count].part; }
    const Part& partFor(std::size_t hash) const { return _slots[hash % Count].part; }

    template <typename F>
    void forEach(F&& f) {
        for (Slot& slot : _slots) f(slot.part);
    }
    template <typename F>
    void forEach(F&& f) const {
        for (const Slot& slot : _slots) f(slot.part);
    }

private:
    // A part per cache line, so that parts used by different threads do not
    // share one.
    struct alignas(64) Slot {
        Part part;
    };
    std::array<Slot, Count> _slots;
};

}  // namespace kav::thread
