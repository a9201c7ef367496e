/*
 * Checks the text output of the shared pointer debugging helpers. One test captures what the
 * report functions write when nothing has been recorded and compares it line by line, padding
 * included. The other feeds lists of frame names to the trace renderer and checks how neighbouring
 * library frames are folded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingWriter.h"
#include "util/SharedPtrDebug.h"

using namespace kav::util;

namespace {

const std::string kBanner(64, '=');

// resize() would cut a title longer than width, so the larger of the two sizes is used and the
// title is only ever extended with spaces.
std::string padded(std::string title, std::size_t width) {
    title.resize(std::max(width, title.size()), ' ');
    return title;
}

}  // namespace

TEST(SharedPtrDebug, EmptyRegistryReportsOnlyBannersAndTitles) {
    int object = 0;
    register_shared_ptr(&object, &object, typeid(int));  // registration is not recorded
    struct Case {
        void (*report)();
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {[] { print_shared_pointer(reinterpret_cast<const void*>(0x1234)); }, {}},
        {[] { print_shared_pointers(); },
         {kBanner, padded("==  kav::util::print_shared_pointers start", 53), kBanner,
          "All currently shared objects:", kBanner,
          padded("==  kav::util::print_shared_pointers end", 64), kBanner}},
        {[] { print_shared_pointer_traces(); },
         {kBanner, padded("==  kav::util::print_shared_pointer_traces start", 64), kBanner, kBanner,
          padded("==  kav::util::print_shared_pointer_traces end", 64), kBanner}},
        {[] { print_shared_pointer_statistics(true, true); },
         {kBanner, padded("==  kav::util::print_shared_pointer_statistics start", 64), kBanner, "",
          kBanner, padded("==  kav::util::print_shared_pointer_statistics end", 64), kBanner}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Must exist before the report runs in order to receive its lines; a fresh one for each
        // case keeps the reports apart.
        RecordingWriter writer;
        cases[i].report();
        EXPECT_EQ(writer.texts(), cases[i].lines) << "report " << i;
    }
    unregister_shared_ptr(&object, &object);
}

TEST(SharedPtrDebug, HolderTracesFoldRunsOfLibraryFrames) {
    struct Case {
        std::vector<const char*> frames;
        std::string rendered;
    };
    // The first frame of a library group prints the group's name and each further one in the same
    // run adds " ...", so three boost frames give "boost::stuff ... ...". A frame from another
    // group starts a new entry, any other frame is printed in full and ends the line, and a null
    // frame prints the end marker.
    const std::vector<Case> cases = {
        {{"main", nullptr}, " <- main\n <- End or unknown"},
        {{"boost::a", "boost::b", "boost::c", "user()"}, " <- boost::stuff ... ... <- user()\n"},
        {{"std::x", "boost::y", "std::z"}, " <- std::stuff <- boost::stuff <- std::stuff"},
        {{"kav::util::Function0<void>::operator()", "kav::util::bind", "kav::util::func", "app()"},
         " <- kav::util::Function::stuff ... ... <- app()\n"},
        {{"std::a", "user()", "std::b"}, " <- std::stuff <- user()\n <- std::stuff"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(detail::renderSharedPointerTrace(c.frames), c.rendered);
}
