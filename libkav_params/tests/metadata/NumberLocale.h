#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace kav::test {

// Runs a test under the C locale and under a comma-decimal locale (the one a Qt
// program inherits from a German user), for the process's C and C++ locales both.
class NumberLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        _previous = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << "locale " << GetParam() << " is missing (install locales-all)";
        _previousGlobal = std::locale::global(std::locale(GetParam()));
    }
    void TearDown() override {
        std::setlocale(LC_ALL, _previous.c_str());
        std::locale::global(_previousGlobal);
    }

private:
    std::string _previous;
    std::locale _previousGlobal;
};

inline const auto kNumberLocales = ::testing::Values("C", "de_DE.UTF-8");

inline std::string localeName(const ::testing::TestParamInfo<const char*>& info) {
    return std::string(info.param) == "C" ? "C" : "German";
}

}  // namespace kav::test
