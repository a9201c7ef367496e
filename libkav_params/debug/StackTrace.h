#pragma once

// Stack traces: capture the current call stack as code addresses, resolve an
// address to a readable symbol name (cached per address), and print the current
// stack through the logger.
//
// Names come from the dynamic symbol table (dladdr): functions of an executable
// are named only when it was linked with -rdynamic, and functions with hidden
// visibility not at all.

#include "KavExport.h"

namespace kav::debug {

struct symbol_info_s {
    char name[256];  // NUL-terminated, at most 255 characters; empty when nothing was found
    void* address;
};

// Fills `count` entries with the current stack from position `skip` on (position
// 0 is createStackTrace itself); entries beyond the captured frames are null.
KAV_EXPORT void createStackTrace(void** output, int count, int skip);
// Resolves a code address; false (and a cleared record) when the platform knows
// nothing about it. Results are cached; failures are not.
KAV_EXPORT bool getSymbolInfo(void* address, symbol_info_s* record);
// Logs "Stacktrace:" and one line per frame at level TRACE, at most 16 frames,
// and only when TRACE messages pass the logger.
KAV_EXPORT void printStackTrace(unsigned long maxFrames, unsigned long skip);

namespace detail {
// Decodes a nested mangled name ("_ZN3foo3barE" -> "foo::bar") without the
// demangler, reading no further than `length` characters. A symbol without a
// known prefix is returned unchanged.
KAV_EXPORT void decodeNestedName(const char* symbol, unsigned long length, char* out,
                                 unsigned long outSize);
// The symbol cache's hit count, for tests.
KAV_EXPORT unsigned long symbolCacheHits();
}  // namespace detail

}  // namespace kav::debug
