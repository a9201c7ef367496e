#pragma once

// A cost-limited cache that evicts its least recently used entries.
//
// The owner sets _maxCosts directly (for instance when its memory limit
// changes); nothing is evicted until the next add. The cache does not lock: its
// owner guards it.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "assert.h"
#include "container/LRUTable.h"
#include "util/Function.h"

namespace kav::container {

// Every value costs 1, so that _maxCosts limits the number of entries.
struct SimpleCostFunction {
    template <typename V>
    std::uint64_t operator()(const V& /*value*/) const {
        return 1;
    }
};

template <typename K, typename V, typename C = SimpleCostFunction>
class LRUCache {
public:
    using Entry = std::pair<K, V>;
    using EntryList = std::vector<Entry>;

    LRUCache() = default;
    explicit LRUCache(std::uint64_t maxCosts, C costFunction = C())
        : _maxCosts(maxCosts), _costFunction(std::move(costFunction)) {}

    // Stores the value as the newest entry. A present key is replaced (its old
    // pair is reported first), then the oldest entries are evicted until the new
    // value fits; the new value itself is never evicted by its own add.
    void add(const K& key, const V& value, EntryList* evicted = nullptr) {
        const std::uint64_t costs = _costFunction(value);
        KAV_ASSERT(costs < _maxCosts);
        auto it = _map.find(key);
        if (it != _map.end()) {
            const std::uint64_t oc = _costFunction(it->second->second);
            subtractCost(oc);
            if (evicted != nullptr) evicted->push_back(*it->second);
            _list.remove(it->second);
            _map.erase(it);
        }
        while (_costs > 0 && (_costs > _maxCosts || costs > _maxCosts - _costs)) {
            if (!KAV_ASSERT(_list.size())) {
                // The recorded costs belong to no entry; nothing is left to evict.
                _costs = 0;
                break;
            }
            Entry oldest = _list.removeOldest();
            _map.erase(oldest.first);
            subtractCost(_costFunction(oldest.second));
            if (evicted != nullptr) evicted->push_back(std::move(oldest));
        }
        const auto position = _list.add(Entry(key, value));
        try {
            _map.emplace(key, position);
        } catch (...) {
            _list.remove(position);
            throw;
        }
        _costs += costs;
    }

    // On a hit: makes the entry the newest, copies its value out and returns true.
    bool get(const K& key, V& value) {
        auto it = _map.find(key);
        if (it == _map.end()) return false;
        _list.touch(it->second);
        value = it->second->second;
        return true;
    }

    // Makes the entry the newest.
    void touch(const K& key) {
        auto it = _map.find(key);
        if (!KAV_ASSERT(it != _map.end())) return;
        _list.touch(it->second);
    }

    // Replaces the stored value in place; its age and the recorded costs stay.
    void update(const K& key, const V& value) {
        auto it = _map.find(key);
        if (!KAV_ASSERT(it != _map.end())) return;
        it->second->second = value;
    }

    void remove(const K& key) {
        auto it = _map.find(key);
        if (!KAV_ASSERT(it != _map.end())) return;
        const std::uint64_t remCost = _costFunction(it->second->second);
        _list.remove(it->second);
        _map.erase(it);
        if (KAV_ASSERT(_costs >= remCost)) {
            _costs -= remCost;
        } else {
            _costs = 0;
        }
    }

    // Removes every entry whose key the predicate accepts (an empty predicate
    // accepts none). The pairs are collected in key order first, so the predicate
    // never runs while entries are being removed.
    void filter(const util::Function1<bool, const K>& predicate, EntryList* removed = nullptr) {
        EntryList collected;
        EntryList& list = removed != nullptr ? *removed : collected;
        const std::size_t first = list.size();
        for (const auto& [key, position] : _map) {
            if (predicate(key)) list.push_back(*position);
        }
        for (std::size_t i = first; i < list.size(); ++i) remove(list[i].first);
    }

    void clear() {
        _map.clear();
        while (!_list.empty()) _list.removeOldest();
        _costs = 0;
    }

    unsigned size() const noexcept { return _list.size(); }
    std::uint64_t costs() const noexcept { return _costs; }

    // Iteration over the entries from the oldest to the newest.
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    void subtractCost(std::uint64_t oc) {
        if (KAV_ASSERT(_costs >= oc)) {
            _costs -= oc;
        } else {
            _costs = 0;
        }
    }

    LRUTable<Entry> _list;
    std::map<K, typename LRUTable<Entry>::Position> _map;

public:
    // The cost limit, written by the owner.
    std::uint64_t _maxCosts = 0;

private:
    std::uint64_t _costs = 0;
    C _costFunction;
};

}  // namespace kav::container
