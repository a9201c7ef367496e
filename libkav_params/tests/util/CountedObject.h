#pragma once

// Test objects that count their constructions and destructions, so that tests
// can prove an object was destroyed exactly once and through the right type.

#include <atomic>

namespace kav::util::test {

struct Counters {
    std::atomic<int> constructed{0};
    std::atomic<int> destroyed{0};
    int alive() const { return constructed.load() - destroyed.load(); }
};

// A base without a virtual destructor: deleting a Derived through it would skip
// Derived's destructor unless the deleter remembers the created type.
struct PlainBase {
    explicit PlainBase(Counters& c) : counters(&c) { counters->constructed++; }
    ~PlainBase() { counters->destroyed++; }
    static constexpr int kAliveMark = 0x5EED;
    int mark = kAliveMark;
    Counters* counters;
};

struct PlainDerived : PlainBase {
    PlainDerived(Counters& base, Counters& derived) : PlainBase(base), derivedCounters(&derived) {
        derivedCounters->constructed++;
    }
    ~PlainDerived() { derivedCounters->destroyed++; }
    Counters* derivedCounters;
};

}  // namespace kav::util::test
