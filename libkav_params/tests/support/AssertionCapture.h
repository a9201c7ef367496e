#pragma once

// Test support for the library's assertion checks.
//
// Link the target `kav_test_support` into a test executable (in the LIBS of
// kav_add_gtest). It registers a GoogleTest environment that routes every failed
// library assertion (KAV_ASSERT and anything else reported through
// kav::debug::log_with_stacktrace) to the running test:
//
//   - an assertion that no ExpectAssertion guard expects fails the running test
//     with its text (whatever thread reported it);
//   - a test that provokes one on purpose declares it:
//
//       {
//           kav::test::ExpectAssertion guard("szstr != 0");
//           kav::text::FastString<char> s(nullptr);   // reported, swallowed
//       }   // fails the test if no report containing "szstr != 0" arrived
//
// Guards nest; a report is matched against the innermost guard whose text is a
// substring of the report. A test that installs its own stack-trace callback
// calls installAssertionCapture() afterwards to put the capture back.

#include <string>
#include <utility>

namespace kav::test {

class ExpectAssertion {
public:
    explicit ExpectAssertion(std::string substring);
    ~ExpectAssertion();
    ExpectAssertion(const ExpectAssertion&) = delete;
    ExpectAssertion& operator=(const ExpectAssertion&) = delete;

    // Reports matched so far.
    int count() const;

protected:
    ExpectAssertion(std::string substring, bool required);

private:
    std::string _substring;
    bool _required;
};

// A guard that accepts reports containing the text without requiring one:
// for assertions that threads may or may not reach in a run (a race decides).
class AllowAssertion : public ExpectAssertion {
public:
    explicit AllowAssertion(std::string substring) : ExpectAssertion(std::move(substring), false) {}
};

// (Re)installs the capture as the library's stack-trace callback.
void installAssertionCapture();

}  // namespace kav::test
