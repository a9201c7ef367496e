#include "ProgramTestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

namespace apptest {

namespace {

bool underThreadSanitizer() { return std::getenv("TSAN_OPTIONS") != nullptr; }

// Whether a ThreadSanitizer report names our own code in the racing accesses or in the memory's
// allocation (the entry point `main` aside, which ends every stack of the main thread). Qt is
// not built with ThreadSanitizer: a report within Qt alone is a hand-over of Qt's that the
// checker cannot see.
bool namesOurCode(const std::string& report) {
    static const std::regex ours(R"(/(filterapp|frameworks|libkav_params)/)");
    static const std::regex entryPoint(R"(#\d+ main )");
    std::istringstream lines(report);
    std::string line;
    bool inAccessOrMemory = false;
    while (std::getline(lines, line)) {
        if (line.rfind("  Thread T", 0) == 0 || line.rfind("  Mutex M", 0) == 0 ||
            line.rfind("  Main thread", 0) == 0) {
            inAccessOrMemory = false;
        } else if (line.rfind("  ", 0) == 0 && line.rfind("    ", 0) != 0) {
            inAccessOrMemory = true;  // "Write of size", "Previous read", "Location is", ...
        } else if (inAccessOrMemory && std::regex_search(line, ours) &&
                   !std::regex_search(line, entryPoint)) {
            return true;
        }
    }
    return false;
}

// Fails the running test for every ThreadSanitizer report in `output` that names our code.
void checkThreadSanitizerReports(const std::string& output) {
    const std::string marker = "WARNING: ThreadSanitizer:";
    int withinQt = 0;
    for (std::size_t start = output.find(marker); start != std::string::npos;) {
        const std::size_t next = output.find(marker, start + marker.size());
        const std::string report = output.substr(start, next - start);
        if (namesOurCode(report)) {
            ADD_FAILURE() << report;
        } else {
            ++withinQt;
        }
        start = next;
    }
    if (withinQt > 0)
        std::cout << withinQt << " ThreadSanitizer report(s) within Qt alone left aside"
                  << std::endl;
}

}  // namespace

const Program& quillonProgram() {
    static const Program program{"filterapp", FILTERAPP_PROGRAM, "edits/quillon.json"};
    return program;
}

const Program& palvexProgram() {
    static const Program program{"filterapp-palvex", FILTERAPP_PALVEX_PROGRAM, "edits/palvex.json"};
    return program;
}

std::string samplePath(const std::string& name) {
    return std::string(KAV_SAMPLES_DIR) + "/" + name;
}

pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().native());
    return names;
}

std::set<std::string> temporariesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const std::string& name : namesIn(folder))
        if (name.rfind(".kav-", 0) == 0) names.insert(name);
    return names;
}

ProgramHome::ProgramHome() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Full allocation stacks, so that the leak suppressions recognise Qt's own objects.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = asan ? asan : "";
    if (options.find("fast_unwind_on_malloc") == std::string::npos)
        ::setenv("ASAN_OPTIONS", (options + ":fast_unwind_on_malloc=0").c_str(), 1);
    // Qt is not built with ThreadSanitizer: the known hand-overs of Qt's that involve our code
    // are suppressed, and the reports are read here rather than ending the program at the first.
    if (underThreadSanitizer()) {
        const std::string options(std::getenv("TSAN_OPTIONS"));
        if (options.find("suppressions") == std::string::npos)
            ::setenv("TSAN_OPTIONS",
                     (options + ":halt_on_error=0:exitcode=0:suppressions=" KAV_TSAN_SUPPRESSIONS)
                         .c_str(),
                     1);
    }
    std::filesystem::create_directories(settingsFile().parent_path());
    std::ofstream(settingsFile()) << "[General]\napp_loglevel=debug\n";
}

kavtest::ProgramResult ProgramHome::run(const Program& program,
                                        const std::vector<std::string>& arguments,
                                        std::size_t addressSpaceLimit) {
    kavtest::ProgramResult result = kavtest::runProgram(program.path, arguments, addressSpaceLimit);
    if (underThreadSanitizer()) checkThreadSanitizerReports(result.output);
    return result;
}

kavtest::ProgramResult ProgramHome::paste(const Program& program, const std::string& input,
                                          const std::string& params, const std::string& output,
                                          std::size_t addressSpaceLimit) {
    return run(
        program,
        {"--showUI", "0", "--paste", "--input", input, "--params", params, "--output", output},
        addressSpaceLimit);
}

}  // namespace apptest
