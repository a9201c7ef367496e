#pragma once

// An open-addressing hash table with linear probing, for plain-data keys and
// values (copied bitwise when the table grows, never destroyed one by one).
//
// The slot array lives in one block obtained from an allocator record, behind a
// 64-byte header whose first word holds the capacity. The capacity is 0 or a
// power of two not below 32, and the load stays at or below three quarters.
// Entries are never removed; they stay until the map is destroyed.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Assert.h"
#include "container/CustomAllocator.h"

namespace kav::container {

// Uses the key's value itself (integers, addresses).
struct DefaultHasher {
    template <typename K>
    std::size_t operator()(const K& key) const {
        if constexpr (std::is_pointer_v<K>) {
            return reinterpret_cast<std::uintptr_t>(key);
        } else {
            return static_cast<std::size_t>(key);
        }
    }
};

// Spreads addresses, whose low bits are mostly zero.
struct PointerHasher {
    template <typename K>
    std::size_t operator()(const K& key) const {
        if constexpr (std::is_pointer_v<K>) {
            return reinterpret_cast<std::uintptr_t>(key) * 3571;
        } else {
            return static_cast<std::size_t>(key) * 3571;
        }
    }
};

// The key that marks a free slot: 0 or null.
template <typename K>
struct DefaultValue {
    static K get() { return K(); }
};

template <typename K, typename V, typename H = DefaultHasher, typename D = DefaultValue<K>,
          typename A = CustomAllocator>
class HashMap {
    static_assert(std::is_trivially_copyable_v<K> && std::is_trivially_copyable_v<V>,
                  "HashMap copies keys and values bitwise and never destroys them: "
                  "they must be trivially copyable");
    static_assert(std::is_base_of_v<AllocatorRecord, A>,
                  "the allocator must start with an AllocatorRecord");

public:
    struct Entry {
        K first;
        V second;
    };

    static constexpr std::size_t kHeaderBytes = 64;
    static constexpr unsigned kNoSlot = ~0u;

    class iterator {
    public:
        iterator() = default;
        iterator(const HashMap* map, unsigned slot) : Map(map), Slot(slot) {}

        Entry& operator*() const { return Map->_slots[Slot]; }
        Entry* operator->() const { return &Map->_slots[Slot]; }
        iterator& operator++() {
            Slot = Map->nextOccupied(Slot + 1);
            return *this;
        }
        unsigned slot() const { return Slot; }

        friend bool operator==(const iterator& a, const iterator& b) {
            KAV_ASSERT(a.Map == b.Map);
            return a.Slot == b.Slot;
        }
        friend bool operator<(const iterator& a, const iterator& b) {
            KAV_ASSERT(a.Map == b.Map);
            return a.Slot < b.Slot;
        }

    private:
        const HashMap* Map = nullptr;
        unsigned Slot = kNoSlot;
    };

    explicit HashMap(A* allocator) : _allocator(allocator), _clearValue(D::get()) {}
    HashMap(const HashMap&) = delete;
    HashMap& operator=(const HashMap&) = delete;
    ~HashMap() { releaseBlock(_slots); }

    // Makes room for n more entries. Throws std::length_error when no capacity
    // can hold them and std::bad_alloc when the allocator returns nothing.
    void grow(unsigned n) {
        const std::uint64_t needed = std::uint64_t(_count) + n;
        if (needed <= std::uint64_t(_capacity) * 3 / 4) return;
        std::uint64_t capacity = _capacity == 0 ? 32 : _capacity;
        while (!(needed < capacity * 3 / 4)) {
            capacity *= 2;
            if (capacity > maxCapacity()) {
                throw std::length_error("kav::container::HashMap: no capacity holds " +
                                        std::to_string(needed) + " entries");
            }
        }
        rehash(static_cast<unsigned>(capacity));
    }

    // Inserts the entry unless its key is present; grows first.
    std::pair<iterator, bool> insert(const K& key, const V& value) {
        KAV_ASSERT(key != _clearValue);
        grow(1);
        bool inserted = false;
        const unsigned slot = doInsert(key, value, false, &inserted);
        return {slot == kNoSlot ? end() : iterator(this, slot), inserted};
    }

    // Inserts without growing; a present key keeps its value unless overwrite is
    // set. Returns the entry's slot, or kNoSlot when the table is full.
    unsigned doInsert(const K& key, const V& value, bool overwrite, bool* inserted = nullptr) {
        if (inserted != nullptr) *inserted = false;
        if (_capacity == 0) return kNoSlot;
        const unsigned bucket = homeSlot(key);
        unsigned i = bucket;
        do {
            Entry& entry = _slots[i];
            if (entry.first == key) {
                if (overwrite) entry.second = value;
                return i;
            }
            if (entry.first == _clearValue) {
                entry.first = key;
                entry.second = value;
                ++_count;
                if (inserted != nullptr) *inserted = true;
                return i;
            }
            i = (i + 1) & (_capacity - 1);
        } while (i != bucket);
        KAV_ASSERT(i != bucket);
        return kNoSlot;
    }

    iterator find(const K& key) const {
        if (_capacity == 0) return end();
        const unsigned bucket = homeSlot(key);
        unsigned i = bucket;
        do {
            const Entry& entry = _slots[i];
            if (entry.first == key) return iterator(this, i);
            if (entry.first == _clearValue) return end();
            i = (i + 1) & (_capacity - 1);
        } while (i != bucket);
        return end();
    }

    iterator begin() const { return iterator(this, nextOccupied(0)); }
    iterator end() const { return iterator(this, kNoSlot); }

    unsigned size() const noexcept { return _count; }
    unsigned capacity() const noexcept { return _capacity; }

private:
    static constexpr std::uint64_t maxCapacity() {
        constexpr std::uint64_t bySlots = std::uint64_t(1) << 31;
        constexpr std::uint64_t byBytes =
            (std::numeric_limits<std::size_t>::max() - kHeaderBytes) / sizeof(Entry);
        return bySlots < byBytes ? bySlots : byBytes;
    }

    unsigned homeSlot(const K& key) const {
        return static_cast<unsigned>(H()(key) & (_capacity - 1));
    }

    unsigned nextOccupied(unsigned from) const {
        for (unsigned i = from; i < _capacity; ++i) {
            if (!(_slots[i].first == _clearValue)) return i;
        }
        return kNoSlot;
    }

    void rehash(unsigned capacity) {
        const std::size_t bytes = kHeaderBytes + std::size_t(capacity) * sizeof(Entry);
        void* block = _allocator->allocate(bytes, _allocator->context);
        if (block == nullptr) throw std::bad_alloc();
        std::memset(block, 0, kHeaderBytes);
        *static_cast<std::uint64_t*>(block) = capacity;
        Entry* slots = reinterpret_cast<Entry*>(static_cast<unsigned char*>(block) + kHeaderBytes);
        for (unsigned i = 0; i < capacity; ++i) {
            std::memset(static_cast<void*>(&slots[i]), 0, sizeof(Entry));
            slots[i].first = _clearValue;
        }

        Entry* oldSlots = _slots;
        const unsigned oldCapacity = _capacity;
        const unsigned oldcount = _count;
        _slots = slots;
        _capacity = capacity;
        _count = 0;
        for (unsigned i = 0; i < oldCapacity; ++i) {
            if (!(oldSlots[i].first == _clearValue))
                doInsert(oldSlots[i].first, oldSlots[i].second, false);
        }
        KAV_ASSERT(oldcount == _count);
        releaseBlock(oldSlots);
    }

    void releaseBlock(Entry* slots) {
        if (slots != nullptr)
            _allocator->release(reinterpret_cast<unsigned char*>(slots) - kHeaderBytes,
                                _allocator->context);
    }

    AllocatorRecord* _allocator;
    unsigned _count = 0;
    unsigned _capacity = 0;
    Entry* _slots = nullptr;
    K _clearValue;
};

}  // namespace kav::container
