#pragma once

// Shared pieces of the JPEG and PNG loader tests: the generated fixtures
// (oracle/make_loader_fixtures.py, CTest fixture loader_fixtures), file
// reading, and the log lines a loader wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "debug/LogLevel.h"
#include "imgio/metadata.h"
#include "support/RecordingWriter.h"

namespace kav::test {

inline std::string loaderFixture(const std::string& name) {
    return std::string(KAV_LOADER_FIXTURES) + "/" + name;
}

// The whole file; an empty text (and a test failure) when it cannot be read.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr int kWarning = static_cast<int>(kav::debug::LogLevel::Warning);
constexpr int kError = static_cast<int>(kav::debug::LogLevel::Error);

// The position of the first line at `level` that contains `text`; -1 when none.
inline int loggedAt(const RecordingWriter& log, const std::string& text, int level) {
    const auto messages = log.messages();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].level == level && messages[i].message.find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

inline std::string metadataValue(const kav::imgio::Metadata& metadata, const char* key) {
    kav::imgio::Metadata::Text value;
    if (!metadata.get(key, &value)) {
        return "(absent)";
    }
    return std::string(value.data(), static_cast<std::size_t>(value.length()));
}

inline std::vector<std::string> metadataKeys(const kav::imgio::Metadata& metadata) {
    std::vector<std::string> keys;
    for (const auto& key : metadata.GetKeys()) {
        keys.emplace_back(key.data(), static_cast<std::size_t>(key.length()));
    }
    return keys;
}

// The largest difference between two sample strings of one length.
inline int largestDifference(const std::string& a, const std::string& b) {
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(
            largest, std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])));
    }
    return largest;
}

inline double meanDifference(const std::string& a, const std::string& b) {
    double sum = 0;
    const std::size_t count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        sum += std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]));
    }
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

}  // namespace kav::test
