/*
 * Checks the tables that map a storage type's name to its handler and a native type's name to its
 * getter or setter, and the list of permitted storage replacements. The tests reach these tables
 * through static functions, so the exact counts and empty lists they expect need a registry that
 * starts with the raw type alone. Calls that break a rule run in a scope with an ExpectAssertion
 * for the condition; the lookups after it show what state the call left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TileSupport.h"
#include "imaging/ImageTileContext.h"
#include "imaging/RawImageStorageHandler.h"
#include "support/AssertionCapture.h"

namespace kav::imaging::test {
namespace {

TEST_F(TileTest, TheRawTypeIsRegisteredFromTheStart) {
    // The key is the type's mangled name under the Itanium C++ ABI, so the literal fits GCC and
    // Clang but not MSVC's naming.
    EXPECT_STREQ(kRawImageStorage, "N3kav7imaging15RawImageStorageE");
    EXPECT_TRUE(ImageTile::isStorageRegisteredGeneric("N3kav7imaging15RawImageStorageE"));
    ImageFormatInfo* info = getImageFormatInfo("N3kav7imaging15RawImageStorageE");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(dynamic_cast<RawImageStorageHandler*>(info->handler), nullptr);
    EXPECT_TRUE(info->handler->supportsReadBack());
    EXPECT_FALSE(ImageTile::isStorageRegisteredGeneric(testType()));
    EXPECT_EQ(getImageFormatInfo("N3kav7imaging15RawImageStorage"), nullptr) << "a prefix";
}

// A second registration of a name is reported and appended, but lookups
// keep finding the first; the registry frees both handlers.
TEST_F(TileTest, ADuplicateRegistrationIsReported) {
    ImageStorageHandler* first = getImageFormatInfo(kRawImageStorage)->handler;
    {
        kav::test::ExpectAssertion reported("getImageFormatInfo(formatstoragetype) == nullptr");
        ImageTile::registerStorageTypeGeneric(new RawImageStorageHandler, kRawImageStorage);
    }
    EXPECT_EQ(getImageFormatInfo(kRawImageStorage)->handler, first);
    // The raw entry from the start plus the duplicate make 2, so a name may occur more than once
    // in the list.
    EXPECT_EQ(ImageTileContext::get()->formats.size(), 2u);
    const ImageTile::Ref tile = ImageTile::create(Vec(2, 2), PfRGBA8u);
    // 2 x 2 pixels of 4 channels need 16 samples.
    tile->setDataRGBA8(makeData<PfRGBA8u>(2, 2, std::vector<double>(16, 3.0)));
    EXPECT_EQ(samplesOf(tile->getDataRGBA8()), std::vector<double>(16, 3.0));
}

TEST_F(TileTest, ANativeGetterForAnUnregisteredTypeIsReportedAndKept) {
    {
        kav::test::ExpectAssertion reported("getImageFormatInfo(formattypename) != nullptr");
        ImageTile::registerNativeGetterGeneric("native.unknown", "NoSuchStorage", NativeGetter());
    }
    NativeFuncInfo<NativeGetter>* info = getNativeGetterInfo("native.unknown");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->formatTypeName == "NoSuchStorage");
    {
        // This time the storage type is registered, so the only rule broken is the one on
        // duplicate native names.
        kav::test::ExpectAssertion reported("getNativeGetterInfo(nativetypename) == nullptr");
        ImageTile::registerNativeGetterGeneric("native.unknown", kRawImageStorage, NativeGetter());
    }
    EXPECT_TRUE(getNativeGetterInfo("native.unknown")->formatTypeName == "NoSuchStorage")
        << "the first entry is found";
    EXPECT_EQ(getNativeSetterInfo("native.unknown"), nullptr) << "each table on its own";
    EXPECT_EQ(getNativeTargetGetterInfo("native.unknown"), nullptr);
}

TEST_F(TileTest, StorageConfigurationRules) {
    const char* texture = "TextureStorage";
    const char* other = "OtherStorage";
    // A copy has the same text at another address, so a comparison of pointers alone would fail
    // the check below.
    const std::string rawCopy = kRawImageStorage;
    EXPECT_FALSE(ImageTile::addToStorageConfig(texture, texture)) << "the same pointer";
    EXPECT_TRUE(ImageTile::addToStorageConfig(kRawImageStorage, texture));
    EXPECT_TRUE(ImageTile::storage_config().empty()) << "raw regenerates anything unrecorded";
    EXPECT_TRUE(ImageTile::canReplaceStorage(rawCopy.c_str(), "NeverRegistered"))
        << "raw is recognised by its text";

    EXPECT_FALSE(ImageTile::canReplaceStorage(texture, other));
    EXPECT_TRUE(ImageTile::addToStorageConfig(texture, other));
    EXPECT_FALSE(ImageTile::addToStorageConfig(texture, other)) << "present already";
    EXPECT_TRUE(ImageTile::canReplaceStorage(texture, other));
    EXPECT_FALSE(ImageTile::canReplaceStorage(other, texture)) << "one direction only";

    // The pair to add is absent and the pair to remove is present, so only the lock explains the
    // two refusals. Queries go on working.
    ImageTile::lockStorageConfig();
    EXPECT_FALSE(ImageTile::addToStorageConfig(other, texture));
    EXPECT_FALSE(ImageTile::removeFromStorageConfig(texture, other));
    EXPECT_TRUE(ImageTile::canReplaceStorage(texture, other));
    ImageTile::unlockStorageConfig();

    // Succeeds only because the refused removal above left the pair in place.
    EXPECT_TRUE(ImageTile::removeFromStorageConfig(texture, other));
    EXPECT_FALSE(ImageTile::removeFromStorageConfig(texture, other)) << "absent";
    EXPECT_TRUE(ImageTile::storage_config().empty());
}

TEST_F(TileTest, CleaningUpGivesAFreshRegistryWithTheRawTypeOnly) {
    registerTestStorage();
    ImageTile::registerNativeSetterGeneric("native.setter", testType(), NativeSetter());
    EXPECT_TRUE(ImageTile::isStorageRegisteredGeneric(testType()));
    ImageTile::cleanupStorageTypes();
    EXPECT_FALSE(ImageTile::isStorageRegisteredGeneric(testType()));
    EXPECT_EQ(getNativeSetterInfo("native.setter"), nullptr);
    EXPECT_TRUE(ImageTile::isStorageRegisteredGeneric(kRawImageStorage));
    // One entry means the raw type is there exactly once, not added beside a survivor.
    EXPECT_EQ(ImageTileContext::get()->formats.size(), 1u);
}

}  // namespace
}  // namespace kav::imaging::test
