/*
 * Writes log reports from file-level hash tables that map an object's address to its pool of
 * holders and to its type and age. Each print function holds s_registryMutex for its whole run,
 * while typeName and printTraces read the tables without locking and rely on the caller for it. A
 * holder's stack goes through renderStack, which resolves addresses to symbol names, and then
 * through detail::renderSharedPointerTrace, which turns the names into text. Grouping goes through
 * ordered maps, so groups come out sorted by key.
 */
#include "util/SharedPtrDebug.h"

#include <cstring>
#include <list>
#include <map>
#include <sstream>

#include "Assert.h"
#include "container/HashMap.h"
#include "debug/Log.h"
#include "debug/MemoryTrace.h"
#include "debug/StackTrace.h"
#include "thread/Mutex.h"

namespace kav::util {

namespace {

constexpr int kTraceDepth = 64;
constexpr std::size_t kTitleWidth = 64;

// One holder's stack. Entries after the first null address are ignored, so a shorter stack must be
// null-terminated; one that fills all 64 slots has no terminator.
struct PointerInfo {
    void* stack[kTraceDepth];
};
struct SharedObjectInfo {
    const std::type_info* type;
    unsigned long age;
};

using PointerPool = container::HashMap<const void*, PointerInfo, container::PointerHasher>;
using ObjectTable = container::HashMap<const void*, PointerPool*, container::PointerHasher>;
using SharedPtrTable = container::HashMap<const void*, const void*, container::PointerHasher>;
using ObjectInfoTable = container::HashMap<const void*, SharedObjectInfo, container::PointerHasher>;
// Per type name: registered objects and their holders.
using CountTable = std::map<std::string, std::pair<unsigned long, unsigned long>>;

thread::Mutex s_registryMutex;
ObjectTable s_objects(debug::getUntracedAllocator());
SharedPtrTable s_sharedPtrs(debug::getUntracedAllocator());
PointerPool s_deletedPointers(debug::getUntracedAllocator());
ObjectInfoTable s_objectInfo(debug::getUntracedAllocator());
// Created by the first statistics call, under s_registryMutex, and kept from then on; each call
// with keepHistory adds one table.
std::list<CountTable>* s_countHistory = nullptr;

const char* const kBanner = "================================================================";

// The text is passed as an argument, not as the format, so percent signs inside a symbol name are
// not read as placeholders.
void logText(debug::LogLevel level, const std::string& text) {
    debug::logf(__FILE__, __LINE__, level, "%*") % text.c_str();
}

// The size check comes first because the unsigned subtraction would wrap for a title longer than
// width; such a title is returned whole. A 50-character title at width 64 gets 14 spaces.
std::string padded(const std::string& title, std::size_t width) {
    return title.size() < width ? title + std::string(width - title.size(), ' ') : title;
}

void banner(const std::string& title, std::size_t width = kTitleWidth) {
    logText(debug::LogLevel::Debug, kBanner);
    logText(debug::LogLevel::Debug, padded(title, width));
    logText(debug::LogLevel::Debug, kBanner);
}

std::string renderStack(const PointerInfo& info) {
    std::vector<std::string> names;
    std::vector<const char*> frames;
    // The frames keep pointers into these strings, so the vector must not reallocate: moving a
    // short string moves its characters too. One slot per possible frame rules that out.
    names.reserve(kTraceDepth);
    for (void* address : info.stack) {
        if (address == nullptr) {
            frames.push_back(nullptr);
            break;
        }
        debug::symbol_info_s symbol;
        debug::getSymbolInfo(address, &symbol);
        names.emplace_back(symbol.name);
        frames.push_back(names.back().c_str());
    }
    return detail::renderSharedPointerTrace(frames);
}

// Gives an empty string for an object without an info entry, so callers can log or group by the
// result without a null check.
const char* typeName(const void* object) {
    const auto info = s_objectInfo.find(object);
    return info != s_objectInfo.end() ? info->second.type->name() : "";
}

// Prints the distinct holder stacks of one object with their counts.
void printTraces(const PointerPool& holders) {
    // Holders are merged by rendered text, not by address: two stacks that differ only in which
    // std function a folded frame named count as one.
    std::map<std::string, unsigned long> distinct;
    for (auto it = holders.begin(); it != holders.end(); ++it) ++distinct[renderStack(it->second)];
    for (const auto& [trace, count] : distinct) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "CNT(%*): %*") % count % trace.c_str();
    }
}

}  // namespace

namespace detail {

// For std::a, std::b, main and null the result is " <- std::stuff ... <- main", a line break, then
// " <- End or unknown".
std::string renderSharedPointerTrace(const std::vector<const char*>& frameNames) {
    enum class Group { None, Boost, Std, Function };
    std::string out;
    Group current = Group::None;
    for (const char* name : frameNames) {
        if (name == nullptr) {
            out += " <- End or unknown";
            break;
        }
        Group group = Group::None;
        const char* folded = nullptr;
        // Each length equals that of its literal, making these prefix tests; change them together.
        // A name that starts with anything else, such as a return type, is printed in full.
        if (std::strncmp(name, "boost::", 7) == 0) {
            group = Group::Boost;
            folded = " <- boost::stuff";
        } else if (std::strncmp(name, "std::", 5) == 0) {
            group = Group::Std;
            folded = " <- std::stuff";
        } else if (std::strncmp(name, "kav::util::Function", 19) == 0 || std::strncmp(name, "kav::util::func", 15) == 0 ||
                   std::strncmp(name, "kav::util::bind", 15) == 0) {
            group = Group::Function;
            folded = " <- kav::util::Function::stuff";
        }
        if (group == Group::None) {
            out += " <- ";
            out += name;
            out += '\n';
        } else {
            out += group == current ? " ..." : folded;
        }
        // Set for ordinary frames too, so they end a run: std, main, std prints the std label
        // twice.
        current = group;
    }
    return out;
}

}  // namespace detail

void register_shared_ptr(const void*, const void*, const std::type_info&) {}

void unregister_shared_ptr(const void*, const void*) {}

void print_shared_pointer(const void* object) {
    thread::ScopedLock<thread::Mutex> lock(s_registryMutex);
    const auto entry = s_objects.find(object);
    if (entry == s_objects.end()) return;
    const auto info = s_objectInfo.find(object);
    KAV_ASSERT(info != s_objectInfo.end());
    debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Object type (%*)") % typeName(object);
    printTraces(*entry->second);
}

void print_shared_pointers() {
    thread::ScopedLock<thread::Mutex> lock(s_registryMutex);
    banner("==  kav::util::print_shared_pointers start", 53);
    logText(debug::LogLevel::Info, "All currently shared objects:");
    std::map<unsigned long, std::vector<const void*>> byAge;
    for (auto it = s_objects.begin(); it != s_objects.end(); ++it) {
        const auto info = s_objectInfo.find(it->first);
        // An object without an info entry is listed under age 0 instead of being left out.
        byAge[info != s_objectInfo.end() ? info->second.age : 0].push_back(it->first);
    }
    for (const auto& [age, objects] : byAge) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Age: %*") % age;
        for (const void* object : objects) {
            debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Object @%* (%*)")
                % static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(object)) % typeName(object);
            // The lookup needs no end check, as the address came from this same table under the
            // same lock.
            const PointerPool& holders = *s_objects.find(object)->second;
            for (auto h = holders.begin(); h != holders.end(); ++h) {
                logText(debug::LogLevel::Trace, renderStack(h->second));
            }
        }
    }
    banner("==  kav::util::print_shared_pointers end");
}

void print_shared_pointer_traces() {
    thread::ScopedLock<thread::Mutex> lock(s_registryMutex);
    banner("==  kav::util::print_shared_pointer_traces start");
    std::map<std::string, std::vector<const void*>> byType;
    for (auto it = s_objects.begin(); it != s_objects.end(); ++it) byType[typeName(it->first)].push_back(it->first);
    for (const auto& [type, objects] : byType) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "Object type (%*)") % type.c_str();
        for (const void* object : objects) printTraces(*s_objects.find(object)->second);
    }
    banner("==  kav::util::print_shared_pointer_traces end");
}

void print_shared_pointer_statistics(bool keepHistory, bool printHistory) {
    thread::ScopedLock<thread::Mutex> lock(s_registryMutex);
    banner("==  kav::util::print_shared_pointer_statistics start");
    CountTable counts;
    for (auto it = s_objects.begin(); it != s_objects.end(); ++it) {
        const auto itInfo = s_objectInfo.find(it->first);
        KAV_ASSERT(itInfo != s_objectInfo.end());
        // Two objects of one type with 1 and 3 holders give the pair (2, 4).
        auto& entry = counts[typeName(it->first)];
        entry.first += 1;
        entry.second += it->second->size();
    }
    // Created even when keepHistory is false, because the printHistory branch dereferences it.
    if (s_countHistory == nullptr) s_countHistory = new std::list<CountTable>;
    // Stored before printing, so with both flags set the current counts are the last table
    // printed; with printHistory alone only earlier stored tables appear.
    if (keepHistory) s_countHistory->push_back(counts);
    auto printTable = [](const CountTable& table) {
        std::ostringstream line;
        for (const auto& [type, pair] : table) line << type << '\t' << pair.first << '\t' << pair.second << '\t';
        logText(debug::LogLevel::Debug, line.str());
    };
    if (printHistory) {
        for (const CountTable& table : *s_countHistory) printTable(table);
    } else {
        printTable(counts);
    }
    banner("==  kav::util::print_shared_pointer_statistics end");
}

}  // namespace kav::util
