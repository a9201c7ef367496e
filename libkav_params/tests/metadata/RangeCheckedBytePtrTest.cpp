/*
 * Pins down how a bounds-checked byte cursor behaves: what each read or move returns, and which
 * status, offset and remaining length it leaves. Two tables drive most of it: one runs a single
 * operation on a fresh cursor and then inspects the cursor, the other reads 16 and 32 bit numbers
 * in either byte order. Single tests then cover sub-arrays, equality, comparison and struct
 * conversion over a flat buffer. The last group repeats the reads over a paged array that counts
 * its page fetches and can deliver a faulty page. Failures stick to the cursor, so a test that
 * needs a clean state builds a new one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "metadata/RangeCheckedBytePtr.h"
#include "metadata/TiffEntry.h"
#include "support/AssertionCapture.h"

namespace kav::binary_parse {
namespace {

// Each byte is its index plus one, so a value read back tells which position was really read: 0x0B
// can only come from index 10. None of them is zero, which keeps a failed read, which yields 0,
// apart from a good one, and gives strlen nothing to stop at before the end.
const unsigned char kBytes[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};

// A smaller size narrows the range without touching the buffer. Each call builds a separate array
// object, which matters for equality: two results over the same bytes do not compare equal.
RangeCheckedBytePtr overBytes(std::size_t size = sizeof(kBytes)) {
    return RangeCheckedBytePtr(kBytes, size);
}

// Brings a cursor into one of the three failure states through a refused operation, so its offset
// is still 0 afterwards. With any other status the cursor comes back unfailed.
RangeCheckedBytePtr failedWith(MemoryStatus status) {
    RangeCheckedBytePtr p = overBytes();
    // A start of 17 lies beyond the 16 bytes, so the sub-array is refused and the source cursor,
    // not just the result, takes kMemoryError.
    if (status == kMemoryError) (void)p.pointerToSubArray(17, 0);
    // One step further than the end position 16, which would still be allowed.
    if (status == kMemoryOutOfRange) p += 17;
    if (status == static_cast<MemoryStatus>(3)) p -= 1;
    return p;
}

// One operation on a fresh cursor: the value it yields, then the cursor's state.
struct CursorCase {
    // Doubles as the generated test's name, so it has to be unique in the table and free of spaces
    // and punctuation.
    const char* name;
    // A factory and not a ready cursor, because reads change the state and a stored cursor could
    // carry a failure from one use to the next.
    std::function<RangeCheckedBytePtr()> make;
    // Takes the cursor by reference so that the state checked afterwards is the one the operation
    // left behind.
    std::function<long long(RangeCheckedBytePtr&)> operation;
    long long value;
    MemoryStatus status;
    std::size_t offset;
    // Is 0 in the rows that end in a failure, even where the offset is still inside the buffer:
    // after a refused move from 3 the offset stays 3 but nothing is left to read.
    std::size_t bytesLeft;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; a failing case is then reported by its name.
void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.name; }

class CursorStates : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorStates, YieldsTheValueAndLeavesTheState) {
    const CursorCase& c = GetParam();
    RangeCheckedBytePtr p = c.make();
    // Has to come first, since the operation runs inside this check and the lines below look at
    // its after-effects.
    EXPECT_EQ(c.operation(p), c.value);
    EXPECT_EQ(p.status(), c.status);
    EXPECT_EQ(p.failed(), c.status != kMemoryOk);
    EXPECT_EQ(p.offsetInArray(), c.offset);
    EXPECT_EQ(p.bytesLeft(), c.bytesLeft);
}

// For rows that test only what the factory built.
const auto kNothing = [](RangeCheckedBytePtr&) { return 0LL; };
// The state a cursor takes when it is moved back before its begin. It is written as a cast of the
// number because the rows compare against the status type.
const auto kState3 = static_cast<MemoryStatus>(3);

// The rows show that the latest failure replaces the earlier one: a read after state 3 leaves
// kMemoryOutOfRange, and a refused sub-array puts kMemoryError over kMemoryOutOfRange. A refused
// move leaves the offset where it was.
INSTANTIATE_TEST_SUITE_P(
    Transitions, CursorStates,
    ::testing::Values(
        CursorCase{"DefaultIsInvalid", [] { return RangeCheckedBytePtr(); }, kNothing, 0,
                   kMemoryError, 0, 0},
        CursorCase{"InvalidPointer", [] { return RangeCheckedBytePtr::invalidPointer(); }, kNothing,
                   0, kMemoryError, 0, 0},
        CursorCase{"DefaultReadTurnsOneIntoTwo", [] { return RangeCheckedBytePtr(); },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>(p[0]); }, 0,
                   kMemoryOutOfRange, 0, 0},
        CursorCase{"NullBuffer", [] { return RangeCheckedBytePtr(nullptr, 16); }, kNothing, 0,
                   kMemoryError, 0, 0},
        CursorCase{"ReadInside", [] { return overBytes(); },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>(p[15]); }, 0x10,
                   kMemoryOk, 0, 16},
        CursorCase{"ReadOnePastTheEnd", [] { return overBytes(); },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>(p[16]); }, 0,
                   kMemoryOutOfRange, 0, 0},
        CursorCase{"ReadAfterAFailureYieldsZero", [] { return failedWith(kMemoryOutOfRange); },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>(p[0]); }, 0,
                   kMemoryOutOfRange, 0, 0},
        CursorCase{"ForwardToTheEnd", [] { return overBytes(); },
                   [](RangeCheckedBytePtr& p) {
                       // Standing at 16, just behind the last byte, is a valid position with 0
                       // bytes left; only reading there would fail.
                       p += 16;
                       return 0LL;
                   },
                   0, kMemoryOk, 16, 0},
        CursorCase{"ForwardPastTheEndStays", [] { return overBytes(); },
                   [](RangeCheckedBytePtr& p) {
                       p += 3;
                       // 3 + 14 = 17 exceeds 16, so the whole step is refused; the cursor is not
                       // clamped to the end but stays at 3.
                       p += 14;
                       return 0LL;
                   },
                   0, kMemoryOutOfRange, 3, 0},
        CursorCase{"IncrementThenRead", [] { return overBytes(); },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>((++p)[0]); }, 2,
                   kMemoryOk, 1, 15},
        CursorCase{"ZeroStepOnAFailedCursorChangesNothing", [] { return failedWith(kMemoryError); },
                   [](RangeCheckedBytePtr& p) {
                       // A step of zero is no access, so the earlier kMemoryError must survive it.
                       p += 0;
                       return 0LL;
                   },
                   0, kMemoryError, 0, 0},
        CursorCase{"StepOnAFailedCursorSetsTwo", [] { return failedWith(kMemoryError); },
                   [](RangeCheckedBytePtr& p) {
                       // Any real step from a failed cursor is out of range, and that replaces the
                       // kMemoryError it had.
                       p += 1;
                       return 0LL;
                   },
                   0, kMemoryOutOfRange, 0, 0},
        CursorCase{"BackWithinTheRange", [] { return overBytes(); },
                   [](RangeCheckedBytePtr& p) {
                       p += 5;
                       // 5 - 3 leaves offset 2, whose byte is 3, with 16 - 2 = 14 bytes remaining.
                       p -= 3;
                       return static_cast<long long>(p[0]);
                   },
                   3, kMemoryOk, 2, 14},
        CursorCase{"BackPastTheBeginSetsThree", [] { return overBytes(); },
                   [](RangeCheckedBytePtr& p) {
                       p += 2;
                       // Would land at -1. The offset is unsigned, so the step must be refused
                       // before subtracting or it would wrap to a huge position.
                       p -= 3;
                       return 0LL;
                   },
                   0, kState3, 2, 0},
        CursorCase{"ReadAfterStateThreeSetsTwo", [] { return failedWith(kState3); },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>(p[0]); }, 0,
                   kMemoryOutOfRange, 0, 0},
        CursorCase{"BackPastTheBeginOfASubArray",
                   [] { return overBytes().pointerToSubArray(4, 8); },
                   [](RangeCheckedBytePtr& p) {
                       // The buffer does have a byte before this one, at index 3, but the
                       // sub-array's own begin is the limit.
                       p -= 1;
                       return 0LL;
                   },
                   0, kState3, 0, 0},
        CursorCase{"RefusedSubArraySetsOneOverTwo", [] { return failedWith(kMemoryOutOfRange); },
                   [](RangeCheckedBytePtr& p) {
                       // The value is the status of the returned sub-array, while the row's status
                       // column is that of the source: both end as kMemoryError.
                       return static_cast<long long>(p.pointerToSubArray(0, 0).status());
                   },
                   kMemoryError, kMemoryError, 0, 0},
        CursorCase{"SubArrayTooLong", [] { return overBytes() + 4; },
                   [](RangeCheckedBytePtr& p) {
                       // From offset 4 there are 12 bytes left, and 4 + 10 = 14 needs more than
                       // that.
                       return static_cast<long long>(p.pointerToSubArray(4, 10).status());
                   },
                   kMemoryError, kMemoryError, 4, 0},
        CursorCase{"SubArrayStartPastTheEnd", [] { return overBytes() + 4; },
                   [](RangeCheckedBytePtr& p) {
                       // The start is checked even when no byte is asked for: 13 is beyond the 12
                       // bytes left.
                       return static_cast<long long>(p.pointerToSubArray(13, 0).status());
                   },
                   kMemoryError, kMemoryError, 4, 0},
        CursorCase{"ExtractPastTheEnd", [] { return overBytes(4); },
                   [](RangeCheckedBytePtr& p) {
                       // Bytes 2 to 4 are wanted from a range of 4, so none are returned, not even
                       // the two that exist.
                       return static_cast<long long>(p.extractBytes(2, 3).size());
                   },
                   0, kMemoryOutOfRange, 0, 0},
        CursorCase{"ExtractWhoseEndOverflows", [] { return overBytes(); },
                   [](RangeCheckedBytePtr& p) {
                       // 2 + SIZE_MAX wraps round to 1, which would pass a plain comparison of the
                       // end with the length; the check must not rely on that sum.
                       return static_cast<long long>(p.extractBytes(2, SIZE_MAX).size());
                   },
                   0, kMemoryOutOfRange, 0, 0},
        CursorCase{"ExtractNothingFromAFailedCursor", [] { return failedWith(kMemoryError); },
                   [](RangeCheckedBytePtr& p) {
                       // Asking for nothing at position 0 is no access and keeps the old status,
                       // as a zero step does.
                       return static_cast<long long>(p.extractBytes(0, 0).size());
                   },
                   0, kMemoryError, 0, 0},
        CursorCase{"ExtractFromAFailedCursor", [] { return failedWith(kMemoryError); },
                   [](RangeCheckedBytePtr& p) {
                       // Also asks for no bytes, but the start lies beyond the 0 bytes a failed
                       // cursor has left, so this counts as a new failure.
                       return static_cast<long long>(p.extractBytes(1, 0).size());
                   },
                   0, kMemoryOutOfRange, 0, 0},
        CursorCase{"StrcmpShort", [] { return overBytes() + 15; },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>(strcmp(p, "ab")); },
                   -1, kMemoryOutOfRange, 15, 0},
        CursorCase{"StrlenLeavesTheCursor", [] { return overBytes() + 13; },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>(strlen(p)); }, 3,
                   kMemoryOk, 13, 3},
        CursorCase{"StrlenOfAFailedCursor", [] { return failedWith(kMemoryOutOfRange); },
                   [](RangeCheckedBytePtr& p) { return static_cast<long long>(strlen(p)); }, 0,
                   kMemoryOutOfRange, 0, 0}),
    [](const ::testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

// Reads of 16 and 32 bits: value and caller's status; the cursor itself is only
// failed by a byte that cannot be read.
struct NumberCase {
    const char* name;
    std::vector<unsigned char> bytes;
    bool bigEndian;
    // What the status variable holds before each read. The unsigned reads ignore it and still
    // return the value; the signed ones return 0 if it is already an error.
    MemoryStatus statusBefore;
    // The expected results of the four reads, each made from the first byte. They are wide enough
    // to hold both 0xFFFEFFFF and -65537.
    long long get16u, get32u, get16s, get32s;
    // The status after a read that lacks bytes. An error that was there before is kept, not
    // overwritten with kMemoryError.
    MemoryStatus statusAfter;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class NumberReads : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReads, GiveTheValueAndStatus) {
    const NumberCase& c = GetParam();
    const RangeCheckedBytePtr p(c.bytes.data(), c.bytes.size());
    // Decides per width whether the read can succeed. With three bytes the 16 bit read leaves the
    // status alone while the 32 bit read sets it.
    const bool twoBytes = c.bytes.size() >= 2;
    const bool fourBytes = c.bytes.size() >= 4;
    MemoryStatus status = c.statusBefore;
    EXPECT_EQ(Get16u(p, c.bigEndian, &status), c.get16u);
    EXPECT_EQ(status, twoBytes ? c.statusBefore : c.statusAfter);
    // Reset before every read, since an error left by one would make the following signed read
    // return 0.
    status = c.statusBefore;
    EXPECT_EQ(Get32u(p, c.bigEndian, &status), c.get32u);
    EXPECT_EQ(status, fourBytes ? c.statusBefore : c.statusAfter);
    status = c.statusBefore;
    EXPECT_EQ(Get16s(p, c.bigEndian, &status), c.get16s);
    status = c.statusBefore;
    EXPECT_EQ(Get32s(p, c.bigEndian, &status), c.get32s);
    // The length is checked before any byte is touched, so the cursor stays usable although the
    // number could not be read.
    EXPECT_FALSE(p.failed()) << "a short read only reports through the status";
    // A null status is allowed for the unsigned forms.
    EXPECT_EQ(Get32u(p, c.bigEndian, nullptr), c.get32u);
}

// The bytes FF FE FF FF give 0xFFFE and 0xFFFEFFFF unsigned, and -2 and -65537 as two's
// complement. The bytes 01 00 00 00 give 1 in both widths little-endian, but 256 and 1 << 24
// big-endian.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberReads,
    ::testing::Values(
        NumberCase{
            "LittleEndian", {0x01, 0x00, 0x00, 0x00}, false, kMemoryOk, 1, 1, 1, 1, kMemoryOk},
        NumberCase{"BigEndian",
                   {0x01, 0x00, 0x00, 0x00},
                   true,
                   kMemoryOk,
                   256,
                   1 << 24,
                   256,
                   1 << 24,
                   kMemoryOk},
        NumberCase{"SignedBigEndian",
                   {0xFF, 0xFE, 0xFF, 0xFF},
                   true,
                   kMemoryOk,
                   0xFFFE,
                   0xFFFEFFFF,
                   -2,
                   -65537,
                   kMemoryOk},
        NumberCase{"SignedWithAnEarlierStatus",
                   {0xFF, 0xFE, 0xFF, 0xFF},
                   true,
                   kMemoryError,
                   0xFFFE,
                   0xFFFEFFFF,
                   0,
                   0,
                   kMemoryError},
        NumberCase{"OneByteLeft", {0x7F}, false, kMemoryOk, 0, 0, 0, 0, kMemoryError},
        NumberCase{"OneByteLeftKeepsAnEarlierStatus",
                   {0x7F},
                   false,
                   kMemoryOutOfRange,
                   0,
                   0,
                   0,
                   0,
                   kMemoryOutOfRange},
        NumberCase{"ThreeBytesLeft",
                   {0x01, 0x02, 0x03},
                   true,
                   kMemoryOk,
                   0x0102,
                   0,
                   0x0102,
                   0,
                   kMemoryError}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// The claimed length of 16 does not count without a buffer: the cursor is invalid from the start,
// and the number read reports that through the status.
TEST(RangeCheckedBytePtr, NumberReadOnANullBufferSetsTheStatus) {
    const RangeCheckedBytePtr p(nullptr, 16);
    MemoryStatus status = kMemoryOk;
    EXPECT_EQ(Get16u(p, true, &status), 0);
    EXPECT_EQ(status, kMemoryError);
}

// Signed reads look at the status to decide whether the value may be used, so unlike the unsigned
// ones they require one. The expectation object must exist before the call that trips the
// assertion.
TEST(RangeCheckedBytePtr, SignedReadWithoutAStatusIsAnAssertion) {
    const RangeCheckedBytePtr p = overBytes();
    kav::test::ExpectAssertion expected("status != nullptr");
    EXPECT_EQ(Get16s(p, true, nullptr), 0);
}

TEST(RangeCheckedBytePtr, SubArrayIsItsOwnRange) {
    // Offset 4 and a sub-array start of 4 add up: the sub-array begins at index 8 of the buffer,
    // where the byte is 0x09, and takes exactly the 8 bytes left.
    const RangeCheckedBytePtr p = overBytes() + 4;
    RangeCheckedBytePtr sub = p.pointerToSubArray(4, 8);
    ASSERT_FALSE(sub.failed());
    EXPECT_EQ(sub.bytesLeft(), 8u);
    EXPECT_EQ(sub.offsetInArray(), 0u);
    EXPECT_EQ(sub[0], 0x09);
    EXPECT_EQ(sub[7], 0x10);
    EXPECT_EQ(sub.extractBytes(6, 2), (std::vector<unsigned char>{0x0F, 0x10}));
    // A nested sub-array narrows again; the source keeps its state.
    const RangeCheckedBytePtr inner = sub.pointerToSubArray(2, 3);
    // Starts add up again: 8 + 2 = 10, where the byte is 0x0B.
    EXPECT_EQ(inner.substr(0, 3), std::string("\x0B\x0C\x0D"));
    // The buffer goes on with 0x0E here, but the inner range ends after three bytes.
    EXPECT_EQ(inner[3], 0);
    EXPECT_EQ(inner.status(), kMemoryOutOfRange);
    EXPECT_FALSE(sub.failed()) << "a sub-array's failure stays its own";
    EXPECT_EQ(sub[8], 0);
    EXPECT_EQ(sub.status(), kMemoryOutOfRange);
    EXPECT_FALSE(p.failed());
}

TEST(RangeCheckedBytePtr, EqualityIsArrayAndPosition) {
    const RangeCheckedBytePtr p = overBytes();
    const RangeCheckedBytePtr a = p + 4;
    // Starts at the same place as the cursor above but may read only 2 bytes where that one has
    // 12.
    const RangeCheckedBytePtr b = p.pointerToSubArray(4, 2);
    EXPECT_TRUE(a == b) << "same array and position, different ranges";
    EXPECT_TRUE(a != p);
    EXPECT_TRUE(overBytes() != p) << "another array over the same buffer";
}

TEST(RangeCheckedBytePtr, MemcmpAndStrcmp) {
    const unsigned char text[] = {'H', 'E', 'A', 'P', 'C', 'C', 'D', 'R'};
    const RangeCheckedBytePtr p(text, sizeof(text));
    // Only as many bytes as the string has are compared, so the text matches although it runs on
    // and has no zero byte at its end.
    EXPECT_EQ(strcmp(p, "HEAP"), 0);
    EXPECT_NE(strcmp(p, "HEAX"), 0);
    EXPECT_EQ(strcmp(p, ""), 0);
    EXPECT_EQ(memcmp(p, p + 4, 0), 0);
    // 'C' sorts before 'H', so the sign follows the byte values as in the C function.
    EXPECT_LT(memcmp(p + 4, p, 1), 0);
    // Two bytes are left here. Comparing three fails the operand that is too short and returns -1,
    // whatever the bytes are.
    const RangeCheckedBytePtr shortOne = p + 6;
    EXPECT_EQ(memcmp(p, shortOne, 3), -1);
    EXPECT_TRUE(shortOne.failed());
    EXPECT_FALSE(p.failed());
}

TEST(RangeCheckedBytePtr, ConvertCopiesStoredBytesOrFailsWithoutWriting) {
    // The float 1.5 is 0x3FC00000, stored here lowest byte first. The conversion copies without
    // swapping, so the expected value holds on a little-endian machine.
    const unsigned char oneAndAHalf[] = {0x00, 0x00, 0xC0, 0x3F, 0x01};
    const RangeCheckedBytePtr p(oneAndAHalf, sizeof(oneAndAHalf));
    float value = 0;
    ASSERT_TRUE(p.convert(&value));
    EXPECT_EQ(value, 1.5f);
    // Leaves three of the four bytes a float needs.
    const RangeCheckedBytePtr late = p + 2;
    value = 7;
    EXPECT_FALSE(late.convert(&value));
    EXPECT_EQ(value, 7) << "the output is untouched";
    EXPECT_EQ(late.status(), kMemoryOutOfRange);
}

TEST(RangeCheckedBytePtr, ConvertsTheIndexedDirectoryEntry) {
    // Two 12-byte entries, little-endian: tag 0x0100 SHORT count 1 value 8, and tag 0x0112.
    const unsigned char entries[] = {0x00, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00,
                                     0x08, 0x00, 0x00, 0x00, 0x12, 0x01, 0x03, 0x00,
                                     0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00};
    const RangeCheckedBytePtr p(entries, sizeof(entries));
    kav::metadata::TiffEntry entry{};
    // The index counts whole entries: 1 means byte 12, the start of the second one.
    ASSERT_TRUE(p.convert(1, &entry));
    EXPECT_EQ(entry.tag(false), 0x0112);
    EXPECT_EQ(entry.type(false), 3);
    EXPECT_EQ(entry.count(false), 1u);
    EXPECT_EQ(entry.value(false), 6u);
    // The entry keeps its bytes as stored and orders them on access, so 12 01 reads as 0x0112 or
    // 0x1201 depending on the flag.
    EXPECT_EQ(entry.tag(true), 0x1201);
    EXPECT_FALSE(p.failed());
    // Entry 2 would start at byte 24, exactly the end of the data.
    EXPECT_FALSE(p.convert(2, &entry));
    EXPECT_EQ(p.status(), kMemoryOutOfRange);
    RangeCheckedBytePtr q(entries, sizeof(entries));
    // Times 12 bytes this index wraps round to 12 below zero, and adding the entry's size then
    // gives 0. A check on the computed end alone would let it through.
    EXPECT_FALSE(q.convert(SIZE_MAX / 4, &entry)) << "an index whose offset overflows";
    EXPECT_EQ(q.status(), kMemoryOutOfRange);
}

// An array of pages of `pageSize` bytes over a buffer, counting the pages it
// hands out; one page can be made to come back one byte short.
class TestPages : public PagedByteArray {
public:
    TestPages(std::vector<unsigned char> bytes, std::size_t pageSize)
        : bytes(std::move(bytes)), _pageSize(pageSize) {}

    std::size_t length() const override { return bytes.size(); }
    std::size_t pageSize() const override { return _pageSize; }
    // The page handed out holds no data: the pointers lead into the vector, so this object must
    // outlive the cursors reading from it, and the vector must not be resized meanwhile.
    void getPage(std::size_t index, const unsigned char** begin, const unsigned char** end,
                 std::shared_ptr<Page>* page) const override {
        ++calls;
        const std::size_t first = index * _pageSize;
        *begin = bytes.data() + first;
        *end = bytes.data() + std::min(first + _pageSize, bytes.size());
        // Comes after the end has been cut to the buffer's length, so the last page can be made
        // short as well.
        if (index == shortPage) --*end;
        *page = std::make_shared<Page>();
    }

    std::vector<unsigned char> bytes;
    // The default matches no real page index, so all pages come back whole.
    std::size_t shortPage = SIZE_MAX;
    // Mutable because the interface's page fetch is const.
    mutable int calls = 0;

private:
    std::size_t _pageSize;
};

// Numbers the bytes from 1, so a value shows its position; that stays unambiguous up to 255 bytes.
std::vector<unsigned char> sequence(std::size_t n) {
    std::vector<unsigned char> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(i + 1);
    return v;
}

TEST(RangeCheckedBytePtrPages, ReadsAcrossPagesAndReusesTheWindow) {
    // Makes pages of 4, 4 and 2 bytes.
    TestPages pages(sequence(10), 4);
    RangeCheckedBytePtr p(&pages);
    EXPECT_EQ(p.bytesLeft(), 10u);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[3], 4);
    EXPECT_EQ(pages.calls, 1) << "reads inside the window fetch no page";
    MemoryStatus status = kMemoryOk;
    // Bytes 2 to 5 are the last two of page 0 and the first two of page 1.
    EXPECT_EQ(Get32u(p + 2, true, &status), 0x03040506u) << "a read across a page boundary";
    EXPECT_EQ(p.extractBytes(6, 4), (std::vector<unsigned char>{7, 8, 9, 10}));
    EXPECT_EQ(p[9], 10) << "the short last page";
    // No byte is zero, so the count runs through all three pages and stops at the end of the array
    // without failing the cursor.
    EXPECT_EQ(strlen(p), 10u);
    EXPECT_EQ(p[10], 0);
    EXPECT_EQ(p.status(), kMemoryOutOfRange);
    EXPECT_EQ(status, kMemoryOk);
}

TEST(RangeCheckedBytePtrPages, SubArrayClipsTheWindowToItsRange) {
    TestPages pages(sequence(12), 8);
    const RangeCheckedBytePtr p(&pages);
    ASSERT_EQ(p[0], 1);  // window over page 0 (bytes 0 to 7)
    RangeCheckedBytePtr sub = p.pointerToSubArray(2, 3);
    EXPECT_EQ(sub[0], 3);
    EXPECT_EQ(sub[2], 5);
    // The page already loaded holds a 6 at this position, so a check against the window alone
    // would return it.
    EXPECT_EQ(sub[3], 0) << "the window must not reach past the sub-array";
    EXPECT_EQ(sub.status(), kMemoryOutOfRange);
}

TEST(RangeCheckedBytePtrPages, PageOfTheWrongSizeFailsItsReads) {
    TestPages pages(sequence(12), 4);
    pages.shortPage = 1;
    const RangeCheckedBytePtr p(&pages);
    EXPECT_EQ(p[1], 2);
    // Byte 5 is among the three that page 1 did deliver, yet a page that is not of the expected
    // size is rejected as a whole.
    EXPECT_EQ(p[5], 0);
    EXPECT_EQ(p.status(), kMemoryOutOfRange);
    // The cursor above has failed and would read 0 everywhere, so the rest needs a new one.
    const RangeCheckedBytePtr fresh(&pages);
    EXPECT_EQ(strlen(fresh), 4u) << "counting stops at the page that cannot be loaded";
    // A failed cursor would give 0, so this also shows that the count above ended without failing
    // it.
    EXPECT_EQ(fresh[8], 9) << "other pages still load";
}

TEST(RangeCheckedBytePtrPages, ArrayWithoutPagesAndNullArray) {
    TestPages empty({}, 0);
    RangeCheckedBytePtr p(&empty);
    EXPECT_EQ(p.bytesLeft(), 0u);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p.status(), kMemoryOutOfRange);
    // The read has to be refused by length before a page is worked out or fetched; the page size
    // is 0 here.
    EXPECT_EQ(empty.calls, 0);
    // The cast picks the constructor for arrays, since a bare nullptr has no pointer type of its
    // own.
    EXPECT_EQ(RangeCheckedBytePtr(static_cast<PagedByteArray*>(nullptr)).status(), kMemoryError);
}

}  // namespace
}  // namespace kav::binary_parse
