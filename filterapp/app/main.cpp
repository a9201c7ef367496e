// One program per filter: the build gives each its filter, its crash-reporter product name and
// the identity of the source it was built from.
#include "app/Program.h"

int main(int argc, char** argv) {
    return ui::runProgram(
        argc, argv,
        {static_cast<ui::common::ApplicationConfiguration::ApplicationType>(KAV_APPLICATION_TYPE),
         KAV_CRASH_REPORTER_NAME, KAV_BUILD_BRANCH, KAV_BUILD_COMMIT});
}
