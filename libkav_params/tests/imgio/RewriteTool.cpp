// Runs kav::writeKavParameters once in a process of its own, for the rewrite
// tests that need one: under a file-size limit, or as another user. Its ERROR
// log lines go to standard error.
//
// Usage: imgio_rewrite_tool <path> <params>

#include <csignal>
#include <cstdio>

#include "debug/Log.h"
#include "imgio/kav_param_extractor.h"

namespace {

class StderrWriter : public kav::debug::ILogWriter {
public:
    void write(const char*, int, kav::debug::LogLevel level, const char* message) override {
        if (level >= kav::debug::LogLevel::Error) std::fprintf(stderr, "%s\n", message);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <path> <params>\n", argv[0]);
        return 2;
    }
    // A write beyond the file-size limit then fails instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    StderrWriter writer;
    kav::debug::registerLogWriter(&writer);
    kav::writeKavParameters(argv[1], argv[2], 0);
    kav::debug::unregisterLogWriter(&writer);
    return 0;
}
