#pragma once

// Starts the XMP toolkit once for a test executable that uses the metadata parser
// or the XMP layer directly (their callers are responsible for the toolkit).

#include <gtest/gtest.h>

#include "metadata/XMPInterface.h"

namespace kav::test {

class XmpToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(kav::metadata::XMPInterface::XMPinit(), 0); }
    void TearDown() override { kav::metadata::XMPInterface::XMPdeinit(); }
};

[[maybe_unused]] inline const auto* const kXmpToolkit =
    ::testing::AddGlobalTestEnvironment(new XmpToolkitEnvironment);

}  // namespace kav::test
