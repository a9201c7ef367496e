#pragma once

#include "debug/Log.h"

namespace ui::logging {

// Routes the imaging library's log lines (libtiff errors, assertion reports, warnings) into the
// logger "app" at their levels, as "<file:line> text". Registered with the library for its
// lifetime; lines are dropped while no logger "app" is registered and for levels outside the
// library's six.
class LibraryLogWriter : public kav::debug::ILogWriter {
public:
    LibraryLogWriter();
    ~LibraryLogWriter() override;
    LibraryLogWriter(const LibraryLogWriter&) = delete;
    LibraryLogWriter& operator=(const LibraryLogWriter&) = delete;

    void write(const char* file, int line, kav::debug::LogLevel level,
               const char* message) override;
};

}  // namespace ui::logging
