// One program per filter: the build gives each its filter, its crash-reporter product name and
// the identity of the source it was built from. The allocator's and the threads' settings and
// the signals the process ignores are the process's own: they are made here, before any thread
// starts, and not by the tests that run the program in process.
#include <csignal>

#include "app/AddressSpaceLimit.h"
#include "app/LargeBlocks.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    ui::fitReservesToAddressSpaceLimit();
    ui::returnLargeBlocksWhenFreed();
    // A write beyond the limit on file sizes (ulimit -f) fails, as on a full disk, and is
    // reported as such; the signal would end the program with its temporary files left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    return ui::runProgram(
        argc, argv,
        {static_cast<ui::common::ApplicationConfiguration::ApplicationType>(KAV_APPLICATION_TYPE),
         KAV_CRASH_REPORTER_NAME, KAV_BUILD_BRANCH, KAV_BUILD_COMMIT});
}
