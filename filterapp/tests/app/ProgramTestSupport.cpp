#include "ProgramTestSupport.h"

#include <cstdlib>
#include <fstream>

namespace apptest {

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

ProgramHome::ProgramHome() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Full allocation stacks, so that the leak suppressions recognise Qt's own objects.
    if (const char* asan = std::getenv("ASAN_OPTIONS")) {
        const std::string options(asan);
        if (options.find("fast_unwind_on_malloc") == std::string::npos)
            ::setenv("ASAN_OPTIONS", (options + ":fast_unwind_on_malloc=0").c_str(), 1);
    }
    // Qt is not built with ThreadSanitizer: its hand-overs between threads are described there.
    if (const char* tsan = std::getenv("TSAN_OPTIONS")) {
        const std::string options(tsan);
        if (options.find("suppressions") == std::string::npos)
            ::setenv("TSAN_OPTIONS", (options + ":suppressions=" KAV_TSAN_SUPPRESSIONS).c_str(), 1);
    }
    std::filesystem::create_directories(settingsFile().parent_path());
    std::ofstream(settingsFile()) << "[General]\napp_loglevel=debug\n";
}

kavtest::ProgramResult ProgramHome::run(const Program& program,
                                        const std::vector<std::string>& arguments) {
    return kavtest::runProgram(program.path, arguments);
}

kavtest::ProgramResult ProgramHome::paste(const Program& program, const std::string& input,
                                          const std::string& params, const std::string& output) {
    return run(program, {"--showUI", "0", "--paste", "--input", input, "--params", params,
                         "--output", output});
}

}  // namespace apptest
