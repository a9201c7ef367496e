// The image files' test program: the first argument names the group of tests to run ("loading",
// the default, "parts", "saving", "full-disk", "qml" or "metadata"); the others go to Qt Test. The
// tests run in a home folder of their own with the Palvex filter selected.

#include <QGuiApplication>
#include <QtTest>
#include <cstdio>
#include <string>
#include <vector>

#include "ImageFilesFixture.h"
#include "TestHome.h"
#include "common/ApplicationConfiguration.h"

int main(int argc, char** argv) {
    std::string group = "loading";
    std::vector<char*> arguments(argv, argv + argc);
    if (argc > 1 && argv[1][0] != '-') {
        group = argv[1];
        arguments.erase(arguments.begin() + 1);
    }
    const std::vector<filestest::TestRunner>& tests = filestest::groupMembers(group);
    if (tests.empty()) {
        std::fprintf(stderr, "No tests in the group \"%s\"\n", group.c_str());
        return 2;
    }
    kavtest::TestHome home;
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QGuiApplication application(count, arguments.data());
    ui::common::ApplicationConfiguration::get().setApplicationType(
        ui::common::ApplicationConfiguration::Palvex);
    int failures = 0;
    for (const filestest::TestRunner& run : tests) failures += run(count, arguments.data());
    // Written now, while the home folder exists, and not again at exit.
    ui::common::ApplicationConfiguration::getSettingsStorage().sync();
    return failures;
}
