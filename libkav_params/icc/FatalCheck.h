#pragma once
// A check that always ends the process when its condition is false: it logs the
// site's message followed by "\nFatal error in file <file>, line <line>: !(<condition>)\n"
// at level CRITICAL and then aborts, whatever the assertion configuration.

#include <cstdlib>

#include "debug/Log.h"

#define KAV_FATAL_CHECK(condition, message)                                                 \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            ::kav::debug::logf(__FILE__, __LINE__, ::kav::debug::LogLevel::Critical,        \
                               message "\nFatal error in file %*, line %*: !(%*)\n")        \
                % __FILE__ % __LINE__ % #condition;                                         \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)
