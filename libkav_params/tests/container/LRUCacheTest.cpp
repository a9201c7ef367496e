/*
 * Tests the least recently used cache for its order of eviction, its sum of costs and its reports
 * of misuse. Small scenarios are written as text operations, run by apply and compared as text
 * made by contents and describe; a long random run is compared with a simple model instead. With
 * the default cost each entry counts 1, so the limit is a number of entries, while ValueCost and
 * MutableCost make the costs depend on the values. The last tests break the bookkeeping on purpose
 * and check that the cache recovers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "container/LRUCache.h"
#include "support/AssertionCapture.h"

namespace kav::container {
namespace {

using Cache = LRUCache<std::string, int>;

// The cache's entries, oldest first, as "key=value" words.
std::string contents(const Cache& cache) {
    // A blank follows every entry, the last one too, so the expected texts in the tables end in a
    // blank and an empty cache gives an empty text.
    std::ostringstream out;
    for (const auto& [key, value] : cache) out << key << '=' << value << ' ';
    return out.str();
}

std::string describe(const Cache::EntryList& list) {
    std::ostringstream out;
    for (const auto& [key, value] : list) out << key << '=' << value << ' ';
    return out.str();
}

// One operation: "add K V", "get K", "touch K", "update K V", "remove K".
void apply(Cache& cache, const std::string& op, Cache::EntryList& evicted) {
    std::istringstream in(op);
    std::string verb;
    std::string key;
    // Operations such as "get A" have no third word; the extraction then fails and the value stays
    // 0, which those operations do not use.
    int value = 0;
    in >> verb >> key >> value;
    if (verb == "add") {
        // The list is handed on from operation to operation and add appends to it, so it ends up
        // with the evictions of the whole scenario.
        cache.add(key, value, &evicted);
    } else if (verb == "get") {
        int out = -1;
        // A failed ASSERT leaves this function but not the caller's loop, so the remaining
        // operations of the scenario still run.
        ASSERT_TRUE(cache.get(key, out)) << op;
    } else if (verb == "touch") {
        cache.touch(key);
    } else if (verb == "update") {
        cache.update(key, value);
    } else if (verb == "remove") {
        cache.remove(key);
    } else {
        FAIL() << "unknown operation " << op;
    }
}

TEST(LRUCacheTest, EvictsLeastRecentlyUsedEntries) {
    struct Case {
        const char* name;
        std::vector<std::string> ops;
        std::string expectedContents;  // oldest first
        std::string expectedEvicted;   // in reported order
    };
    // All scenarios run with a limit of 3. In "replace in a full cache" adding B=7 first reports
    // the old B=2 and puts the new pair at the young end, giving A C B; adding D then pushes out
    // A, so the report reads B=2 A=1.
    const Case cases[] = {
        {"oldest goes", {"add A 1", "add B 2", "add C 3", "add D 4"}, "B=2 C=3 D=4 ", "A=1 "},
        {"get refreshes",
         {"add A 1", "add B 2", "add C 3", "get A", "add D 4"},
         "C=3 A=1 D=4 ",
         "B=2 "},
        {"touch refreshes",
         {"add A 1", "add B 2", "add C 3", "touch A", "add D 4"},
         "C=3 A=1 D=4 ",
         "B=2 "},
        {"update keeps age",
         {"add A 1", "add B 2", "add C 3", "update A 9", "add D 4"},
         "B=2 C=3 D=4 ",
         "A=9 "},
        {"replace reports old pair and renews",
         {"add A 1", "add B 2", "add A 5"},
         "B=2 A=5 ",
         "A=1 "},
        {"replace in a full cache",
         {"add A 1", "add B 2", "add C 3", "add B 7", "add D 4"},
         "C=3 B=7 D=4 ",
         "B=2 A=1 "},
        {"remove makes room",
         {"add A 1", "add B 2", "add C 3", "remove A", "add D 4"},
         "B=2 C=3 D=4 ",
         ""},
        {"several evictions oldest first",
         {"add A 1", "add B 2", "add C 3", "add D 4", "add E 5", "add F 6"},
         "D=4 E=5 F=6 ",
         "A=1 B=2 C=3 "},
    };
    for (const Case& c : cases) {
        Cache cache(3);
        Cache::EntryList evicted;
        for (const auto& op : c.ops) apply(cache, op, evicted);
        EXPECT_EQ(contents(cache), c.expectedContents) << c.name;
        EXPECT_EQ(describe(evicted), c.expectedEvicted) << c.name;
        // Holds because no cost function is given and each entry costs 1.
        EXPECT_EQ(cache.costs(), cache.size()) << c.name;
    }
}

// The cost of a value is the value itself.
struct ValueCost {
    std::uint64_t operator()(int v) const { return std::uint64_t(v); }
};

TEST(LRUCacheTest, CostsLimitTheContents) {
    LRUCache<std::string, int, ValueCost> cache(10);
    std::vector<std::pair<std::string, int>> evicted;
    cache.add("a", 4);
    cache.add("b", 4);
    // 4 + 4 + 4 = 12 is over the limit of 10, so the oldest entry goes and 8 remain.
    cache.add("c", 4, &evicted);
    EXPECT_EQ(cache.costs(), 8u);
    ASSERT_EQ(evicted.size(), 1u);
    EXPECT_EQ(evicted[0].first, "a");
    int value = 0;
    EXPECT_FALSE(cache.get("a", value));
    EXPECT_EQ(value, 0) << "a miss leaves the output alone";
}

TEST(LRUCacheTest, ValueThatAloneReachesTheLimitEmptiesTheCacheAndStays) {
    LRUCache<std::string, int, ValueCost> cache(10);
    cache.add("a", 3);
    cache.add("b", 4);
    std::vector<std::pair<std::string, int>> evicted;
    {
        // Neither 3 + 4 + 12 nor 4 + 12 fits into 10, so both entries are evicted, and even alone
        // the value is above the limit. The cache reports this but stores the value all the same,
        // so its costs may exceed the limit in this one situation.
        kav::test::ExpectAssertion expected("costs < _maxCosts");
        cache.add("big", 12, &evicted);
    }
    EXPECT_EQ(evicted.size(), 2u);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.costs(), 12u);
}

// A plain reference model of the cache: a vector from the oldest to the newest.
struct ModelCache {
    std::uint64_t maxCosts;
    std::vector<std::pair<int, int>> entries;

    // Added up afresh at every call, so that an error in the running sum kept by the cache cannot
    // be repeated here.
    std::uint64_t costs() const {
        std::uint64_t sum = 0;
        for (const auto& e : entries) sum += std::uint64_t(e.second);
        return sum;
    }
    auto find(int key) {
        return std::find_if(entries.begin(), entries.end(),
                            [key](const auto& e) { return e.first == key; });
    }
    // The old pair of the key is reported and taken out first, so its cost no longer counts when
    // room is made, and it comes before the evicted pairs in the list.
    void add(int key, int value, std::vector<std::pair<int, int>>& evicted) {
        if (auto it = find(key); it != entries.end()) {
            evicted.push_back(*it);
            entries.erase(it);
        }
        // The values used with the model are at least 1, so a sum of 0 means that it is empty and
        // front() is not reached then. With 5, 4 and 3 stored under a limit of 12, adding 2 gives
        // 14; dropping the 5 leaves 9 + 2 = 11, which fits.
        while (costs() > 0 && costs() + std::uint64_t(value) > maxCosts) {
            evicted.push_back(entries.front());
            entries.erase(entries.begin());
        }
        entries.emplace_back(key, value);
    }
    void refresh(int key) {
        if (auto it = find(key); it != entries.end()) {
            // A copy, because the erase below makes the iterator invalid.
            const auto entry = *it;
            entries.erase(it);
            entries.push_back(entry);
        }
    }
};

TEST(LRUCacheTest, RandomOperationsMatchAReferenceModel) {
    // The fixed seed gives the same operations in every run, so a step number in a failure message
    // can be reproduced.
    std::mt19937 random(20241214);
    LRUCache<int, int, ValueCost> cache(12);
    ModelCache model{12, {}};
    for (int step = 0; step < 5000; ++step) {
        // Nine keys with values from 1 to 5 cannot all fit into 12, so hits, misses and evictions
        // all have a chance to occur, while no single value reaches the limit and sets off its
        // assertion.
        const int key = int(random() % 9);
        const int value = 1 + int(random() % 5);
        std::vector<std::pair<int, int>> evicted;
        std::vector<std::pair<int, int>> expectedEvicted;
        // Taken before the switch, which changes the model.
        const bool present = model.find(key) != model.entries.end();
        switch (random() % 4) {
            case 0:
            case 1:
                cache.add(key, value, &evicted);
                model.add(key, value, expectedEvicted);
                break;
            case 2: {
                int out = -1;
                ASSERT_EQ(cache.get(key, out), present) << "step " << step;
                if (present) {
                    EXPECT_EQ(out, model.find(key)->second);
                    // A successful get makes the entry the youngest in the cache, so the model has
                    // to follow; a miss changes neither.
                    model.refresh(key);
                }
                break;
            }
            default:
                // Removing a key that is not there would be reported as an assertion, so such
                // steps do nothing.
                if (present) {
                    cache.remove(key);
                    model.entries.erase(model.find(key));
                }
                break;
        }
        // Comparing after every step stops the run at the first difference, before later
        // operations can blur its cause.
        ASSERT_EQ(evicted, expectedEvicted) << "step " << step;
        const std::vector<std::pair<int, int>> contents(cache.begin(), cache.end());
        ASSERT_EQ(contents, model.entries) << "step " << step;
        ASSERT_EQ(cache.costs(), model.costs()) << "step " << step;
    }
}

TEST(LRUCacheTest, FilterRemovesMatchingKeysInKeyOrder) {
    Cache cache(10);
    // The values are the character codes, 97 for "a" to 100 for "d", and the keys are added out of
    // alphabetical order so that age and key order differ.
    for (const char* k : {"d", "b", "a", "c"}) cache.add(k, int(k[0]));
    Cache::EntryList removed;
    cache.filter([](const std::string& k) { return k == "a" || k == "c"; }, &removed);
    EXPECT_EQ(describe(removed), "a=97 c=99 ");
    EXPECT_EQ(contents(cache), "d=100 b=98 ");

    cache.filter(util::Function1<bool, const std::string>(),
                 &removed);  // an empty predicate removes nothing
    EXPECT_EQ(cache.size(), 2u);

    removed.clear();
    cache.filter([](const std::string&) { return true; }, &removed);
    // Here b comes first although d is older, which shows that the order is that of the keys. For
    // a and c above both orders agree.
    EXPECT_EQ(describe(removed), "b=98 d=100 ");
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.costs(), 0u);
}

TEST(LRUCacheTest, MissingKeysAreReported) {
    Cache cache(3);
    cache.add("a", 1);
    for (const char* op : {"touch", "update", "remove"}) {
        kav::test::ExpectAssertion expected("it != _map.end()");
        Cache::EntryList unused;
        // The trailing 1 is the value for update; touch and remove read it but make no use of it.
        apply(cache, std::string(op) + " zz 1", unused);
    }
    EXPECT_EQ(contents(cache), "a=1 ");
}

TEST(LRUCacheTest, ClearEmptiesEverything) {
    Cache cache(3);
    cache.add("a", 1);
    cache.add("b", 2);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.costs(), 0u);
    int value = 0;
    EXPECT_FALSE(cache.get("a", value));
    // A cleared cache must remain usable, with no trace of the old entries in its order.
    cache.add("c", 3);
    EXPECT_EQ(contents(cache), "c=3 ");
}

// A value whose cost changes while it is stored: the recorded costs then no
// longer match the entries.
struct MutableCost {
    // The cost is read through the shared pointer, so a test that keeps its own copy can change
    // the cost of a stored entry.
    std::uint64_t operator()(const std::shared_ptr<int>& v) const { return std::uint64_t(*v); }
};

TEST(LRUCacheTest, CostsWithoutEntriesDoNotMakeAddRemoveFromAnEmptyList) {
    LRUCache<int, std::shared_ptr<int>, MutableCost> cache(10);
    auto first = std::make_shared<int>(5);
    cache.add(1, first);
    *first = 1;
    cache.remove(1);  // subtracts 1 of the 5 recorded
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.costs(), 4u);
    {
        // The 4 left over and the new 8 exceed 10, yet there is no entry to evict. After the
        // report the leftover is dropped, so the sum ends at 8 and not at 12.
        kav::test::ExpectAssertion expected("_list.size()");
        cache.add(2, std::make_shared<int>(8));
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.costs(), 8u);
}

TEST(LRUCacheTest, CostBookkeepingNeverWrapsBelowZero) {
    LRUCache<int, std::shared_ptr<int>, MutableCost> cache(10);
    auto value = std::make_shared<int>(2);
    cache.add(1, value);
    *value = 6;
    {
        // The entry was recorded with 2 but now costs 6. Subtracting that from an unsigned 2 would
        // wrap to a huge number and make every later add evict; the sum is set to 0 instead.
        kav::test::ExpectAssertion expected("_costs >= remCost");
        cache.remove(1);
    }
    EXPECT_EQ(cache.costs(), 0u);
}

TEST(LRUTableTest, RemoveOldestOnEmptyTableIsReported) {
    LRUTable<std::pair<int, int>> table;
    kav::test::ExpectAssertion expected("_list.size()");
    const auto entry = table.removeOldest();
    // With nothing to remove, a default pair is returned after the report.
    EXPECT_EQ(entry, (std::pair<int, int>(0, 0)));
    EXPECT_EQ(table.size(), 0u);
}

}  // namespace
}  // namespace kav::container
