// Text functions used from several threads at once (also run under ThreadSanitizer).

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "text/Convert.h"
#include "text/FastString.h"

namespace kt = kav::text;
using S = kt::FastString<char>;

namespace {

// Points the environment's locale at a comma-decimal locale for one test.
class CommaLocaleEnvironment {
public:
    // setenv changes the environment of the whole process, so the object has to be built before
    // the worker threads start. The old value is copied into a string because the pointer from
    // getenv may stop being valid once the variable is overwritten.
    CommaLocaleEnvironment() {
        const char* old = std::getenv("LC_ALL");
        _hadOld = old != nullptr;
        if (_hadOld) _old = old;
        setenv("LC_ALL", "de_DE.UTF-8", 1);
    }
    // A variable that was absent before is removed again rather than set to an empty text, which
    // is a different state.
    ~CommaLocaleEnvironment() {
        if (_hadOld) {
            setenv("LC_ALL", _old.c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

private:
    bool _hadOld = false;
    std::string _old;
};

}  // namespace

TEST(TextConcurrency, CommaDecimalLocaleOnEightThreadsLeavesTheProcessLocaleAlone) {
    // newlocale gives null when the locale is not installed, and the assertion then leaves the
    // test before the environment has been touched.
    locale_t probe = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(probe, static_cast<locale_t>(nullptr))
        << "the de_DE.UTF-8 locale is missing (install locales-all)";
    freelocale(probe);
    CommaLocaleEnvironment environment;
    std::vector<std::thread> threads;
    // Each thread writes only its own element and the main thread reads them after the joins, so
    // the counters need no lock.
    std::vector<int> errors(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                double value = t + 0.5;
                S local = kt::dtostr(value, kt::LocaleSetting::Environment);
                S c = kt::dtostr(value, kt::LocaleSetting::C);
                std::string expectedLocal = std::to_string(t) + ",5";
                std::string expectedC = std::to_string(t) + ".5";
                // A comparison adds 0 or 1. Thread 3, for example, expects "3,5" from the
                // environment setting and "3.5" from the C setting.
                errors[t] += std::string(local.data(), local.length()) != expectedLocal;
                errors[t] += std::string(c.data(), c.length()) != expectedC;
                errors[t] +=
                    kt::strtod(S(expectedLocal.c_str()), kt::LocaleSetting::Environment) != value;
                errors[t] += kt::strtod(expectedC, kt::LocaleSetting::C) != value;
                // The C setting reads only up to the comma.
                errors[t] +=
                    kt::strtod(expectedLocal, kt::LocaleSetting::C) != static_cast<double>(t);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(errors[t], 0) << "thread " << t;
    // With a null name setlocale only queries, so this shows that the process locale is still "C"
    // after all the conversions.
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");
    char printed[16];
    std::snprintf(printed, sizeof(printed), "%g", 0.5);
    EXPECT_STREQ(printed, "0.5");
}

TEST(TextConcurrency, SharedStringsAreCopiedAndReleasedOnManyThreads) {
    S shared = S("shared text ") + S("block");
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // Capturing by value gives every thread its own handle on the one block, so the share
        // count is raised and lowered concurrently.
        threads.emplace_back([shared] {
            for (int i = 0; i < 2000; ++i) {
                S copy(shared);
                S sub(copy, 7, 4);
                S joined = sub + copy;
                ASSERT_EQ(std::strncmp(sub.data(), "text", 4), 0);
                ASSERT_EQ(joined.length(), 4u + shared.length());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // The handles held by the threads are gone once they are joined, which leaves the one in this
    // function.
    EXPECT_EQ(shared.shareCount(), 1);
}
