/*
 * Drives the hash map through growth, lookup, iteration, misuse and refused memory. Most tests
 * give it a CountingAllocator, whose static set holds the blocks handed out and not yet released,
 * so a test can see from outside what the map does with its storage. The set is shared by the
 * whole program, so a block left behind by one test would show in the counts of another.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <new>
#include <set>
#include <stdexcept>

#include "container/HashMap.h"
#include "support/AssertionCapture.h"

namespace kav::container {
namespace {

// Counts the blocks it hands out and checks that each is released once.
struct CountingAllocator : CustomAllocator {
    // Static because the base class is given plain function pointers, which carry no object to
    // keep the state in.
    static std::set<void*> live;
    static std::uint64_t lastHeaderWord;
    static void* allocate(std::size_t size) {
        void* p = std::malloc(size);
        live.insert(p);
        return p;
    }
    static void release(void* p) {
        EXPECT_EQ(live.erase(p), 1u) << "block released twice or never handed out";
        // Has to be read before the free below, while the block still exists.
        lastHeaderWord = *static_cast<std::uint64_t*>(p);
        std::free(p);
    }
    CountingAllocator() : CustomAllocator(&allocate, &release) {}
};
std::set<void*> CountingAllocator::live;
std::uint64_t CountingAllocator::lastHeaderWord = 0;

using PointerMap =
    HashMap<const void*, int, PointerHasher, DefaultValue<const void*>, CountingAllocator>;

// Adding 1 keeps index 0 away from the null pointer, which the map does not accept as a key:
// addressOf(0) is 64 and addressOf(1) is 128.
const void* addressOf(int i) { return reinterpret_cast<const void*>(std::uintptr_t(i + 1) * 64); }

TEST(HashMapTest, CapacityGrowsAtThreeQuartersLoad) {
    struct Step {
        int entries;
        unsigned capacity;
    };
    // A block of 32 takes 32 * 3 / 4 = 24 entries, so the 25th moves the map to 64. For 1000
    // entries 1024 slots are too few, as they take 768, and 2048 are needed.
    const Step steps[] = {{1, 32},   {24, 32},  {25, 64},  {48, 64},
                          {49, 128}, {96, 128}, {97, 256}, {1000, 2048}};
    CountingAllocator allocator;
    {
        // The inner scope ends the map before the checks at the bottom, so its last block, the one
        // with 2048 slots, has been released by then.
        PointerMap map(&allocator);
        EXPECT_EQ(map.capacity(), 0u);
        EXPECT_EQ(map.begin(), map.end());
        int inserted = 0;
        for (const Step& s : steps) {
            // The counter carries on from the former step, so the map is filled gradually and not
            // rebuilt for each row.
            for (; inserted < s.entries; ++inserted)
                ASSERT_TRUE(map.insert(addressOf(inserted), inserted).second);
            EXPECT_EQ(map.capacity(), s.capacity) << s.entries << " entries";
            EXPECT_EQ(map.size(), unsigned(s.entries));
        }
        EXPECT_EQ(CountingAllocator::live.size(), 1u) << "each growth releases the former block";
        for (int i = 0; i < inserted; ++i) {
            auto it = map.find(addressOf(i));
            ASSERT_NE(it, map.end()) << i;
            EXPECT_EQ(it->second, i);
        }
    }
    EXPECT_TRUE(CountingAllocator::live.empty());
    EXPECT_EQ(CountingAllocator::lastHeaderWord, 2048u)
        << "the header's first word holds the capacity";
}

TEST(HashMapTest, GrowingForAMillionEntriesTakesOneStep) {
    CountingAllocator allocator;
    HashMap<std::uintptr_t, int, DefaultHasher, DefaultValue<std::uintptr_t>, CountingAllocator>
        map(&allocator);
    map.grow(0);
    EXPECT_EQ(map.capacity(), 0u) << "an empty map grown for nothing stays without a block";
    map.grow(1000000);
    // 1048576 slots take 786432 entries, which is short of a million; the next power of two takes
    // 1572864.
    EXPECT_EQ(map.capacity(), 2097152u);
    map.grow(1000000);
    EXPECT_EQ(map.capacity(), 2097152u);
}

TEST(HashMapTest, InsertFindAndIterate) {
    CountingAllocator allocator;
    PointerMap map(&allocator);
    std::map<const void*, int> expected;
    for (int i = 0; i < 100; ++i) {
        // Keys spaced like heap addresses, several sharing home slots.
        const void* key = reinterpret_cast<const void*>(std::uintptr_t(i % 10 + 1) * 4096 +
                                                        std::uintptr_t(i / 10) * 8);
        map.insert(key, i);
        expected.emplace(key, i);
    }
    const auto again = map.insert(expected.begin()->first, -1);
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first->second, expected.begin()->second) << "insert keeps a present value";

    bool inserted = true;
    // With true as the third argument a present key gets the new value, unlike with insert above,
    // yet it still does not count as inserted.
    const unsigned slot = map.doInsert(expected.begin()->first, 777, true, &inserted);
    EXPECT_FALSE(inserted);
    EXPECT_EQ(map.find(expected.begin()->first).slot(), slot);
    expected.begin()->second = 777;

    std::map<const void*, int> seen;
    // Collecting into an ordered map makes the comparison independent of the order of the slots.
    for (auto it = map.begin(); it != map.end(); ++it) seen.emplace(it->first, it->second);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(map.size(), expected.size());
    EXPECT_EQ(map.find(addressOf(999999)), map.end());
}

TEST(HashMapTest, MisuseIsReported) {
    CountingAllocator allocator;
    PointerMap a(&allocator);
    PointerMap b(&allocator);
    {
        // The clear value is the default of the key type, here null, so a null key could not be
        // told from it.
        kav::test::ExpectAssertion expected("key != _clearValue");
        EXPECT_FALSE(a.insert(nullptr, 1).second);
    }
    {
        kav::test::ExpectAssertion expected("a.Map == b.Map");
        (void)(a.begin() == b.begin());
    }
}

TEST(HashMapTest, ImpossibleSizesFailClearly) {
    CountingAllocator allocator;
    PointerMap map(&allocator);
    map.insert(addressOf(1), 1);
    // At three quarters load this many entries would need 2^33 slots, more than a 32-bit count can
    // express. The refusal must come before the present block is touched, as the two checks below
    // show.
    EXPECT_THROW(map.grow(UINT_MAX), std::length_error);
    EXPECT_EQ(map.capacity(), 32u);
    EXPECT_NE(map.find(addressOf(1)), map.end());
}

void* refuse(std::size_t) { return nullptr; }
void noRelease(void*) {}

TEST(HashMapTest, AllocatorReturningNothingThrows) {
    CustomAllocator allocator(&refuse, &noRelease);
    HashMap<int, int> map(&allocator);
    EXPECT_THROW(map.insert(5, 1), std::bad_alloc);
    // The failed insert must not have been counted.
    EXPECT_EQ(map.size(), 0u);
}

}  // namespace
}  // namespace kav::container
