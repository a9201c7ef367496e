#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "platform/LocalFileUrl.h"

namespace {

using ui::platform::localFilePath;
using ui::platform::localFileUrl;
using ui::platform::sameLocalFile;

// Every byte of a name comes back, those that are not UTF-8 included, and the characters that
// mean something in a URL ('#', '?', '%') stay part of the name.
TEST(LocalFileUrl, EveryByteOfANameComesBack) {
    for (const std::string path :
         {"/photos/photo-\xE9.jpg", "relative/caf\xE9 #1?%41.tif", "/photos/\xFF\xFE",
          "/photos/\xC3\xA9t\xC3\xA9 #2.jpg", "/photos/photo-\xEF\xBF\xBD.jpg"}) {
        SCOPED_TRACE(path);
        const QUrl url = localFileUrl(QByteArray::fromStdString(path));
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(localFilePath(url), path);
    }
}

// A name that Qt's decoding would turn into another one stays apart from that other one.
TEST(LocalFileUrl, ANameThatIsNotUtf8IsNotTheNameQtWouldDecode) {
    const QUrl latin1 = localFileUrl("/photos/photo-\xE9.jpg");
    const QUrl replaced = localFileUrl("/photos/photo-\xEF\xBF\xBD.jpg");
    EXPECT_NE(latin1, replaced);
    EXPECT_NE(localFilePath(latin1), localFilePath(replaced));
}

// UTF-8 names give the URL Qt gives them, so that URLs compare as before.
TEST(LocalFileUrl, AUtf8NameGivesQtsOwnUrl) {
    for (const char* path : {"/photos/\xC3\xA9t\xC3\xA9.jpg", "relative/a b#c.tif", "/"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(localFileUrl(path), QUrl::fromLocalFile(QString::fromUtf8(path)));
    }
    EXPECT_EQ(localFilePath(QUrl(QStringLiteral("https://example.org/a.jpg"))), "");
}

// One file however it is named: a link to it, a path through "..", a name that is not UTF-8;
// another file, or one that does not exist, is not it.
TEST(LocalFileUrl, SameLocalFileFollowsLinksAndSpellings) {
    TempDir dir;
    const std::string folder = dir.path.string();
    const std::string photo = folder + "/caf\xE9.jpg";
    writeFileDirectly(photo, "photo");
    writeFileDirectly(folder + "/other.jpg", "other");
    boost::filesystem::create_symlink(photo, folder + "/link.jpg");
    boost::filesystem::create_directories(folder + "/sub");
    const auto url = [](const std::string& path) {
        return localFileUrl(QByteArray::fromStdString(path));
    };
    struct Case {
        std::string path;
        bool same;
    };
    const Case cases[] = {{photo, true},
                          {folder + "/link.jpg", true},
                          {folder + "/sub/../caf\xE9.jpg", true},
                          {folder + "/other.jpg", false},
                          {folder + "/gone.jpg", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(sameLocalFile(url(c.path), url(photo)), c.same);
    }
    EXPECT_FALSE(sameLocalFile(QUrl(QStringLiteral("https://example.org/a.jpg")), url(photo)));
}

}  // namespace
