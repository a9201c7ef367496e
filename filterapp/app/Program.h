#pragma once

#include "common/ApplicationConfiguration.h"

namespace ui {

// What tells the programs built from one source apart, and the build they come from.
struct ProgramIdentity {
    common::ApplicationConfiguration::ApplicationType applicationType;
    const char* crashReporterProductName;
    const char* branch;
    const char* commit;
};

// The program: settles HOME (from the password database when unset) and, for a run without a
// window whose platform the user did not name, Qt's offscreen platform; prepares the settings
// store, logging, the crash-reporter hook, the meta types, the translations and the filter's
// configuration, builds the application object and runs its event loop. The allocator's and the
// threads' settings (AddressSpaceLimit.h, LargeBlocks.h) are the caller's: `main` makes them.
// Returns the exit status: the event loop's, 1 for a command line that cannot be parsed (after
// printing the parser's message) and 3 when start-up fails (after logging and printing why).
int runProgram(int& argc, char** argv, const ProgramIdentity& identity);

// The value types that queued signals and QML carry (the control points' identifiers and their
// lists, the host information, the popups' contents), registered before the application object
// exists.
void registerMetaTypes();

}  // namespace ui
