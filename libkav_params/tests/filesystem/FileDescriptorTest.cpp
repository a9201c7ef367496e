#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "filesystem/FileDescriptor.h"
#include "filesystem/TempDir.h"

namespace kav::filesystem {
namespace {

using kav::test::readFile;
using kav::test::writeFile;

// Bytes written at an offset replace what is there, extend the file past its end and leave the
// descriptor's own offset where it was.
TEST(FileDescriptor, WriteAtPlacesTheBytesAndKeepsTheOffset) {
    struct Case {
        std::string before;
        std::string bytes;
        off_t offset;
        std::string after;
    };
    const Case cases[] = {
        {"", std::string("II*\0", 4), 0, std::string("II*\0", 4)},
        {"abcdef", "XY", 2, "abXYef"},
        {"abc", "XYZ", 2, "abXYZ"},
        {"abc", "", 1, "abc"},
    };
    kav::test::TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file("file");
        writeFile(path, c.before);
        FileDescriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
        ASSERT_GE(file.get(), 0);
        EXPECT_TRUE(writeAt(file.get(), c.bytes, c.offset)) << c.after;
        EXPECT_EQ(::lseek(file.get(), 0, SEEK_CUR), 0) << c.after;
        ASSERT_TRUE(file.close());
        EXPECT_EQ(readFile(path), c.after);
    }
}

TEST(FileDescriptor, WriteAtSaysWhyItFailed) {
    kav::test::TempDir dir;
    const std::string path = dir.file("read-only");
    writeFile(path, "abc");
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_GE(file.get(), 0);
    errno = 0;
    EXPECT_FALSE(writeAt(file.get(), "XY", 0));
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(readFile(path), "abc");
}

// A released descriptor is the new owner's: the scope's end leaves it open.
TEST(FileDescriptor, ReleaseHandsTheDescriptorOn) {
    int fd = -1;
    {
        FileDescriptor file(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        ASSERT_GE(file.get(), 0);
        fd = file.release();
        EXPECT_EQ(file.get(), -1);
    }
    EXPECT_EQ(::fcntl(fd, F_GETFD), FD_CLOEXEC);
    EXPECT_EQ(::close(fd), 0);
}

}  // namespace
}  // namespace kav::filesystem
