/*
 * Holds a table of memory block records and logs a report of it, grouped by size and stack. The
 * first memoryTraceEnable builds the mutex and the table and publishes the mutex pointer last, so
 * a non-null pointer tells memoryTracePrintAll that the table exists. The report gathers its
 * groups under that mutex, then resolves symbols and logs the groups after releasing it. Later
 * calls of enable and disable just switch a flag.
 */
#include "debug/MemoryTrace.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

#include "container/HashMap.h"
#include "debug/Log.h"
#include "debug/StackTrace.h"
#include "thread/Mutex.h"

namespace kav::debug {

namespace {

// Must match the length of MemoryBlockInfo::stack, which the loops below index up to this bound.
constexpr int kStackDepth = 12;
constexpr unsigned kBlockTableSize = 1000000;

using BlockTable = container::HashMap<std::uint64_t, MemoryBlockInfo>;

// One group of the report: size is the bytes of a single block, so the group's total is size *
// count.
struct DisplayBlock {
    std::uint64_t size;
    std::uint64_t count;
    std::string text;
};
// Larger totals first; equal totals keep their insertion order (multiset).
struct DisplayOrder {
    bool operator()(const DisplayBlock& a, const DisplayBlock& b) const {
        // Two blocks of 100 bytes (200) come before one block of 150.
        return a.size * a.count > b.size * b.count;
    }
};

container::CustomAllocator s_Memtraceallocator(&UntracedAllocator::untracedMalloc,
                                               &UntracedAllocator::untracedFree);
std::once_flag s_created;
std::atomic<thread::Mutex*> s_mutex{nullptr};
std::atomic<bool> s_enabled{false};
BlockTable* s_blocks = nullptr;

const char* const kRule =
    "===========================================================================";

// The text is passed as an argument and not as the format, so a "%*" inside it is not read as a
// placeholder.
void logLine(LogLevel level, const char* text) { logf(__FILE__, __LINE__, level, "%*") % text; }

}  // namespace

void* UntracedAllocator::untracedMalloc(std::size_t size) {
    // Apart from success, the loop ends when no handler is installed or when the handler itself
    // throws. A handler that returns leads to another attempt.
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void UntracedAllocator::untracedFree(void* p) { std::free(p); }

bool operator<(const MemoryBlockInfo& a, const MemoryBlockInfo& b) {
    if (a.size != b.size) return a.size < b.size;
    // All 12 slots count, so equal stacks group together only if their unused slots hold the same
    // value, such as null. Addresses are compared as integers because < on unrelated pointers
    // guarantees no order. Records equal throughout give false both ways, which makes them one key
    // in a std::map.
    for (int i = 0; i < kStackDepth; ++i) {
        const auto x = reinterpret_cast<std::uint64_t>(a.stack[i]);
        const auto y = reinterpret_cast<std::uint64_t>(b.stack[i]);
        if (x != y) return x < y;
    }
    return false;
}

container::CustomAllocator* getUntracedAllocator() { return &s_Memtraceallocator; }

void memoryTraceEnable() {
    std::call_once(s_created, [] {
        // malloc with placement new keeps the mutex and table objects themselves out of operator
        // new. If a step throws, call_once leaves its flag unset and the next call tries again.
        void* raw = std::malloc(sizeof(thread::Mutex));
        if (raw == nullptr) throw std::bad_alloc();
        auto* mutex = new (raw) thread::Mutex;
        // Held until the lambda ends, so a report that already sees the published pointer still
        // waits for the setup to finish.
        thread::ScopedLock<thread::Mutex> lock(*mutex);
        s_enabled = false;
        void* table = std::malloc(sizeof(BlockTable));
        if (table == nullptr) throw std::bad_alloc();
        s_blocks = new (table) BlockTable(getUntracedAllocator());
        s_blocks->grow(kBlockTableSize);
        s_mutex = mutex;
    });
    // Outside the call_once, so that it also turns tracing back on after memoryTraceDisable.
    s_enabled = true;
}

void memoryTraceDisable() { s_enabled = false; }

bool isMemoryTraceEnabled() { return s_enabled; }

// Returns null on failure, unlike untracedMalloc, which calls the new-handler or throws.
void* memoryTraceAlloc(unsigned long size) { return std::malloc(size); }

void memoryTraceFree(void* p) {
    if (p != nullptr) std::free(p);
}

void memoryTraceNotifyAlloc(void*, unsigned long) {}

void memoryTraceNotifyFree(void*) {}

void memoryTracePrintAll() {
    thread::Mutex* mutex = s_mutex.load();
    if (mutex == nullptr) return;
    logLine(LogLevel::Debug, kRule);
    logLine(LogLevel::Debug,
            "== kav::debug::memoryTracePrintAll start                                 ==");
    logLine(LogLevel::Debug, kRule);

    std::map<MemoryBlockInfo, std::uint64_t> groups;
    std::uint64_t totalBytes = 0;
    std::uint64_t totalBlocks = 0;
    {
        thread::ScopedLock<thread::Mutex> lock(*mutex);
        const bool wasEnabled = s_enabled.exchange(false);
        for (auto it = s_blocks->begin(); it != s_blocks->end(); ++it) {
            // A new key starts at 0. Three blocks of 64 bytes with the same stack become one group
            // with count 3 and add 192 to totalBytes.
            ++groups[it->second];
            totalBytes += it->second.size;
            ++totalBlocks;
        }
        // The setup has already run by now, so this call just sets the flag again and does not
        // lock the mutex held here.
        if (wasEnabled) memoryTraceEnable();
    }

    // Symbols are resolved after the trace's lock is released.
    std::multiset<DisplayBlock, DisplayOrder> display;
    std::uint64_t groupBlocks = 0;
    std::uint64_t groupBytes = 0;
    for (const auto& [info, count] : groups) {
        std::ostringstream text;
        // For three blocks of 64 bytes the line starts "192 bytes (3 x 64): ".
        text << info.size * count << " bytes (" << count << " x " << info.size << "): ";
        for (int i = 0; i < kStackDepth && info.stack[i] != nullptr; ++i) {
            symbol_info_s symbol;
            // A lookup can succeed with an empty name, so both are tested before the raw address
            // is printed instead.
            if (getSymbolInfo(info.stack[i], &symbol) && symbol.name[0] != '\0') {
                text << symbol.name << " <- ";
            } else {
                text << "[" << info.stack[i] << "] <- ";
            }
        }
        display.insert(DisplayBlock{info.size, count, text.str()});
        groupBlocks += count;
        groupBytes += info.size;
    }

    logLine(LogLevel::Trace, "Memory allocation counts ordered by pool sizes:");
    for (int i = 1; i <= 24; ++i) {
        const unsigned long size = 1ul << i;
        // The unit changes after 2^10 and 2^20: i = 10 shows 1024 B, i = 11 shows 2 KB and i = 21
        // shows 2 MB.
        const char* unit = i <= 10 ? "B" : (i <= 20 ? "KB" : "MB");
        const unsigned long shown = i <= 10 ? size : (i <= 20 ? size / 1024 : size / 1048576);
        logf(__FILE__, __LINE__, LogLevel::Trace, "Pool %* %*: %* allocations") % shown % unit % 0;
    }
    logf(__FILE__, __LINE__, LogLevel::Trace, "Currently allocated memory blocks (%*), %* bytes:") %
        static_cast<unsigned long>(totalBlocks) % static_cast<unsigned long>(totalBytes);
    logf(__FILE__, __LINE__, LogLevel::Trace,
         "Currently allocated memory blocks2 (%*), %* bytes:") %
        static_cast<unsigned long>(groupBlocks) % static_cast<unsigned long>(groupBytes);
    for (const DisplayBlock& block : display) logLine(LogLevel::Trace, block.text.c_str());

    logLine(LogLevel::Debug, kRule);
    logLine(LogLevel::Debug,
            "== kav::debug::memoryTracePrintAll end                                   ==");
    logLine(LogLevel::Debug, kRule);
}

}  // namespace kav::debug
