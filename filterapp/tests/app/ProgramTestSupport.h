#pragma once
// Support for the tests that run the programs themselves: where the programs and the samples
// are, the environment the programs run in, and their settings.

#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>

#include "ProgramRun.h"
#include "TestHome.h"

namespace apptest {

struct Program {
    const char* name;        // "filterapp" or "filterapp-palvex"
    const char* path;        // the built program
    const char* editSample;  // the filter's typical edit in samples/edits
};

// Quillon's program first, then Palvex's.
const Program& quillonProgram();
const Program& palvexProgram();

std::string samplePath(const std::string& name);

// A process id that no longer runs: a child that has ended and been reaped.
pid_t endedProcess();

// The names in `folder`, as the bytes the file system holds.
std::set<std::string> namesIn(const std::filesystem::path& folder);
// The temporary files of saves in `folder`.
std::set<std::string> temporariesIn(const std::filesystem::path& folder);

// A home of the test's own in which the programs run without a display (Qt's offscreen
// platform), with the application logger at debug level.
class ProgramHome : public kavtest::TestHome {
public:
    ProgramHome();
    // `addressSpaceLimit` as for kavtest::runProgram.
    kavtest::ProgramResult run(const Program& program, const std::vector<std::string>& arguments,
                               std::size_t addressSpaceLimit = 0);
    // The paste run of `params` on `input` into `output`, without interface.
    kavtest::ProgramResult paste(const Program& program, const std::string& input,
                                 const std::string& params, const std::string& output,
                                 std::size_t addressSpaceLimit = 0);
};

}  // namespace apptest
