/*
 * Checks that a kav::Exception keeps its text when copied, and its concrete type when cloned or
 * rethrown through a base reference. Classes built on CloneableException must come back as
 * themselves, while one derived straight from the base comes back as a plain kav::Exception and
 * raises an assertion. clone() returns a heap object that the caller owns, so each result goes
 * straight into a unique_ptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "Exception.h"
#include "support/AssertionCapture.h"

namespace {

// Shaped like the library's exceptions that add fields of their own.
class DetailedException : public kav::CloneableException<DetailedException> {
public:
    DetailedException(const std::string& description, int code, std::string detail)
        : CloneableException(description), code(code), detail(std::move(detail)) {}
    int code;
    std::string detail;
};

class PlainException : public kav::CloneableException<PlainException> {
public:
    using CloneableException::CloneableException;
};

// Derives from the base directly: copying it loses its type.
class UncloneableException : public kav::Exception {
public:
    UncloneableException() : Exception("uncloneable") {}
};

}  // namespace

TEST(Exception, DescriptionDefaultsAndChanges) {
    kav::Exception e;
    EXPECT_STREQ(e.what(), "kav::Exception");
    e.setDescription("changed");
    EXPECT_STREQ(e.what(), "changed");
    kav::Exception copy(e);
    kav::Exception assigned("other");
    assigned = copy;
    // Self-assignment must keep the text: releasing the old description before copying the new one
    // would lose "changed" here.
    assigned = assigned;
    EXPECT_STREQ(assigned.what(), "changed");
    EXPECT_STREQ(kav::Exception("given").what(), "given");
}

TEST(Exception, ClonesKeepTheirConcreteTypeAndFields) {
    DetailedException original("imaging failed", 7, "tile 3");
    const kav::Exception& base = original;
    std::unique_ptr<kav::Exception> clone(base.clone());
    auto* detailed = dynamic_cast<DetailedException*>(clone.get());
    ASSERT_NE(detailed, nullptr);
    EXPECT_EQ(detailed->code, 7);
    EXPECT_EQ(detailed->detail, "tile 3");
    EXPECT_STREQ(detailed->what(), "imaging failed");
    try {
        // A copy sliced to the base type would not match the handler below; it would leave the
        // test body uncaught and fail the test.
        base.throwThis();
    } catch (const DetailedException& e) {
        EXPECT_EQ(e.code, 7);
        EXPECT_EQ(e.detail, "tile 3");
    }
    std::unique_ptr<kav::Exception> plainClone(PlainException("plain").clone());
    EXPECT_NE(dynamic_cast<PlainException*>(plainClone.get()), nullptr);
}

TEST(Exception, CloneCarriesAnExceptionAcrossThreads) {
    std::unique_ptr<kav::Exception> carried;
    std::thread([&] {
        try {
            throw DetailedException("from worker", 42, "job 9");
        } catch (const kav::Exception& e) {
            // The caught object ends with its handler, so the worker keeps a heap clone. join()
            // orders this write before the reads below, so the pointer needs no lock.
            carried.reset(e.clone());
        }
    }).join();
    ASSERT_NE(carried, nullptr);
    EXPECT_THROW(carried->throwThis(), DetailedException);
}

TEST(Exception, BaseCopiesOfUncloneableClassesAreReportedAndPlain) {
    UncloneableException original;
    const kav::Exception& base = original;
    kav::test::ExpectAssertion expected("typeid(*this) == typeid(Exception)");
    std::unique_ptr<kav::Exception> clone(base.clone());
    EXPECT_EQ(typeid(*clone), typeid(kav::Exception));
    EXPECT_STREQ(clone->what(), "uncloneable");
    bool caughtPlain = false;
    try {
        // The derived handler comes first, so caughtPlain becomes true only when the thrown object
        // has lost its derived type.
        base.throwThis();
    } catch (const UncloneableException&) {
    } catch (const kav::Exception& e) {
        caughtPlain = typeid(e) == typeid(kav::Exception);
    }
    EXPECT_TRUE(caughtPlain);
    // One report comes from clone() and one from throwThis(), since each copies the object.
    EXPECT_EQ(expected.count(), 2);
    // The base class itself copies without a report.
    kav::Exception plain("plain");
    std::unique_ptr<kav::Exception> plainClone(plain.clone());
    EXPECT_STREQ(plainClone->what(), "plain");
}
