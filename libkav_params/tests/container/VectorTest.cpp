/*
 * Checks the growth, element lifetime and copying of Vector, and the row layout of Array2D on its
 * flat storage. Two helpers look inside: Tracked logs the destruction of its elements, and
 * RefusingAllocator notes a request for memory and then fails it. Both keep their state in static
 * members, so a test has to set that state before use, and switch the log off again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <stdexcept>
#include <vector>

#include "container/Array2D.h"
#include "container/Vector.h"

namespace kav::container {
namespace {

TEST(VectorTest, CapacityGrowsByDoublingFromSixteen) {
    struct Step {
        unsigned resizeTo;
        unsigned size;
        unsigned capacity;
    };
    // Going from 16 to 17 elements doubles the capacity once. Shrinking to 0 keeps the 32, and 200
    // elements take two doublings from 64, by way of 128 to 256.
    const Step steps[] = {{1, 1, 16}, {16, 16, 16}, {17, 17, 32},
                          {0, 0, 32}, {33, 33, 64}, {200, 200, 256}};
    Vector<int> v;
    EXPECT_EQ(v.capacity(), 0u);
    for (const Step& s : steps) {
        v.resize(s.resizeTo, 7);
        EXPECT_EQ(v.size(), s.size) << "resize to " << s.resizeTo;
        EXPECT_EQ(v.capacity(), s.capacity) << "resize to " << s.resizeTo;
    }
    for (unsigned i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], 7);
}

TEST(VectorTest, ReserveAllocatesExactlyAndNeverShrinks) {
    Vector<int> v;
    v.resize(3, 1);
    // An explicit reserve gives the 20 asked for, where growth by resize would have gone from 16
    // to 32.
    v.reserve(20);
    EXPECT_EQ(v.capacity(), 20u);
    v.reserve(5);
    EXPECT_EQ(v.capacity(), 20u);
    // Kept for comparison and not read through later, since the storage behind it is given up by
    // the next call. The elements have to be carried over, so both blocks exist at the same time
    // and their addresses must differ.
    const int* before = v.data();
    v.reserve(20);  // equal to the capacity: moves to new storage of the same size
    EXPECT_EQ(v.capacity(), 20u);
    EXPECT_NE(v.data(), before);
    EXPECT_EQ(v[2], 1);
}

// Records every construction and destruction of tagged elements.
struct Tracked {
    // Null turns the recording off, so elements can be set up without leaving entries.
    static std::vector<int>* log;
    int tag;
    explicit Tracked(int t = 0) : tag(t) {}
    Tracked(const Tracked& o) : tag(o.tag) {}
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() {
        if (log != nullptr) log->push_back(tag);
    }
};
std::vector<int>* Tracked::log = nullptr;

TEST(VectorTest, ElementsAreDestroyedInTheDocumentedOrder) {
    std::vector<int> destroyed;
    const Tracked filler(-1);
    {
        Vector<Tracked> v;
        v.resize(4, filler);
        // Gives the copies of the filler distinct tags while the log is still off, so that the
        // order of their destruction can be read from it.
        for (unsigned i = 0; i < 4; ++i) v[i].tag = int(i);
        Tracked::log = &destroyed;
        v.resize(2, filler);  // shrinking destroys ascending
        EXPECT_EQ(destroyed, (std::vector<int>{2, 3}));
        destroyed.clear();
    }  // the vector's destruction goes descending
    // Has to happen before the end of the test: the filler's own destructor would otherwise write
    // to the log, and the static pointer would outlive the local vector.
    Tracked::log = nullptr;
    EXPECT_EQ(destroyed, (std::vector<int>{1, 0}));
}

TEST(VectorTest, CopiesAreIndependent) {
    Vector<int> a;
    a.resize(3, 5);
    Vector<int> b = a;
    b[0] = 9;
    EXPECT_EQ(a[0], 5);
    Vector<int> c;
    c = std::move(b);
    EXPECT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], 9);
}

// An allocator that records the request and refuses it, so that a huge
// request can be examined without touching memory.
struct RefusingAllocator {
    static std::size_t lastRequest;
    // The size is stored before the throw, so the test can read it although the call fails.
    static void* allocate(std::size_t bytes, std::size_t) {
        lastRequest = bytes;
        throw std::bad_alloc();
    }
    static void release(void*, std::size_t) {}
};
std::size_t RefusingAllocator::lastRequest = 0;

TEST(VectorTest, HugeSizesFailTheAllocationInsteadOfDoublingForEver) {
    // Doubling from 16 in 32 bits would wrap to 0 before reaching these sizes.
    for (unsigned n : {0x80000001u, 0xF0000000u, UINT_MAX}) {
        Vector<int, RefusingAllocator> v;
        RefusingAllocator::lastRequest = 0;
        EXPECT_THROW(v.resize(n), std::bad_alloc) << n;
        // 0x80000001 elements of 4 bytes are 8589934596 bytes, so the product is formed in
        // std::size_t and not in 32 bits.
        EXPECT_GE(RefusingAllocator::lastRequest, std::size_t(n) * sizeof(int)) << n;
        EXPECT_EQ(v.capacity(), 0u);
    }
}

TEST(Array2DTest, ElementsAreStoredRowAfterRow) {
    Array2D<int> grid(3, 2);
    EXPECT_EQ(grid.columns(), 3u);
    EXPECT_EQ(grid.rows(), 2u);
    // With three columns, (2, 1) lies at 1 * 3 + 2 = 5.
    EXPECT_EQ(&grid(2, 1) - &grid(0, 0), 5);
    EXPECT_EQ(grid(1, 1), 0);
    grid(2, 1) = 4;
    const Array2D<int>& constGrid = grid;
    EXPECT_EQ(constGrid(2, 1), 4);
}

TEST(Array2DTest, ResizeKeepsTheElementsInStorageOrder) {
    Array2D<int> grid(3, 2);
    // Fills the rows with 1 2 3 and 11 12 13, so a value tells its original cell.
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 3; ++x) grid(x, y) = static_cast<int>(10 * y + x + 1);
    grid.resize(3, 3);  // same columns: every cell keeps its (x, y)
    EXPECT_EQ(grid.rows(), 3u);
    EXPECT_EQ(grid(2, 1), 13);
    EXPECT_EQ(grid(0, 2), 0) << "new cells are default";
    // The storage begins 1 2 3 11. Read with two columns, it makes the rows 1 2 and 3 11, so the 3
    // moves from (2, 0) to (0, 1).
    grid.resize(2, 2);  // the first four elements, in row-by-row order
    EXPECT_EQ(grid.columns(), 2u);
    EXPECT_EQ(grid(0, 0), 1);
    EXPECT_EQ(grid(1, 0), 2);
    EXPECT_EQ(grid(0, 1), 3);
    EXPECT_EQ(grid(1, 1), 11);
    // 70000 * 70000 is 4900000000, above the largest 32-bit count of 4294967295; a wrapped product
    // would give a block far too small.
    EXPECT_THROW(grid.resize(70000, 70000), std::length_error);
    EXPECT_EQ(grid.columns(), 2u) << "unchanged after the refusal";
    EXPECT_EQ(grid(1, 1), 11);
}

TEST(Array2DTest, TooManyElementsAreRefused) {
    EXPECT_THROW(Array2D<char>(70000, 70000), std::length_error);
}

}  // namespace
}  // namespace kav::container
