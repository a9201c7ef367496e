/*
 * Captures the call stack with the unwinder and turns code addresses into readable names.
 * createStackTrace copies a window of the captured frames; getSymbolInfo tries its cache, then
 * dladdr and the C++ demangler, with decodeNestedName as the fallback. printStackTrace combines
 * the two and logs a line per frame. One mutex guards the cache, its creation flag and the hit
 * counter.
 */
#include "debug/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <unwind.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "container/HashMap.h"
#include "debug/Log.h"
#include "debug/MemoryTrace.h"
#include "thread/Mutex.h"

namespace kav::debug {

namespace {

// Frames are counted from the innermost one before any are skipped, so a deeper stack loses its
// outermost callers.
constexpr int kMaxCapture = 128;
constexpr unsigned long kMaxPrinted = 16;

using SymbolCache = container::HashMap<void*, symbol_info_s, container::PointerHasher>;

thread::Mutex s_mutex;
SymbolCache* s_symbolCache = nullptr;
bool SymInitialized = false;
unsigned long s_cacheHits = 0;

void copyName(symbol_info_s* record, const char* name, std::size_t length) {
    // Leaves room for the terminator: a name of 300 characters is cut to 255.
    const std::size_t n = std::min<std::size_t>(length, sizeof(record->name) - 1);
    std::memcpy(record->name, name, n);
    record->name[n] = '\0';
}

bool startsWith(const char* s, std::size_t length, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    // The length is compared first because it, and not a NUL, marks the end of the text; strncmp
    // then reads at most n characters.
    return length >= n && std::strncmp(s, prefix, n) == 0;
}

struct Capture {
    void** frames;
    int count;
};

_Unwind_Reason_Code collectFrame(_Unwind_Context* context, void* arg) {
    auto* capture = static_cast<Capture*>(arg);
    // Any result other than _URC_NO_REASON ends the walk, so a full buffer is never written past
    // its end.
    if (capture->count >= kMaxCapture) return _URC_END_OF_STACK;
    const _Unwind_Ptr ip = _Unwind_GetIP(context);
    if (ip == 0) return _URC_END_OF_STACK;
    capture->frames[capture->count++] = reinterpret_cast<void*>(ip);
    return _URC_NO_REASON;
}

}  // namespace

void createStackTrace(void** output, int count, int skip) {
    // The unwinder is called directly: the first frame is this function's own,
    // also where a sanitizer wraps the C library's backtrace.
    void* frames[kMaxCapture];
    Capture capture{frames, 0};
    _Unwind_Backtrace(&collectFrame, &capture);
    const int n = capture.count;
    int copied = 0;
    // With 10 captured frames, skip 3 and count 16, frames 3 to 9 go to output[0] to output[6] and
    // the other nine entries become null. A negative skip, or one past the last frame, makes every
    // entry null.
    if (n > skip && skip >= 0) {
        copied = std::min(count, n - skip);
        for (int i = 0; i < copied; ++i) output[i] = frames[skip + i];
    }
    for (int i = std::max(copied, 0); i < count; ++i) output[i] = nullptr;
}

namespace detail {

void decodeNestedName(const char* symbol, unsigned long length, char* out, unsigned long outSize) {
    if (outSize == 0) return;
    std::size_t pos;
    // The longer prefix has to come first: "_ZNSt6vectorE" also begins with "_ZN", but that branch
    // would start at the 'S', find no digit and give an empty name.
    if (startsWith(symbol, length, "_ZNSt")) {
        pos = 5;
    } else if (startsWith(symbol, length, "_ZSt")) {
        pos = 4;
    } else if (startsWith(symbol, length, "_ZN")) {
        pos = 3;
    } else if (startsWith(symbol, length, "N")) {
        pos = 1;
    } else {
        const std::size_t n = std::min<std::size_t>(length, outSize - 1);
        std::memcpy(out, symbol, n);
        out[n] = '\0';
        return;
    }
    std::string name;
    // Each component is a decimal length followed by that many characters. The first character
    // that is not a digit ends the name, so "_ZN3fooC1Ev" gives "foo".
    while (pos < length && std::isdigit(static_cast<unsigned char>(symbol[pos]))) {
        std::size_t component = 0;
        while (pos < length && std::isdigit(static_cast<unsigned char>(symbol[pos]))) {
            // The number is checked after each digit, so a long run of digits cannot overflow it.
            component = component * 10 + static_cast<std::size_t>(symbol[pos] - '0');
            if (component > length) break;  // longer than the symbol: stop below
            ++pos;
        }
        // A length below 1 or past the symbol's end ends the name.
        if (component < 1 || component > length - pos) break;
        if (!name.empty()) name += "::";
        name.append(symbol + pos, component);
        pos += component;
    }
    const std::size_t n = std::min<std::size_t>(name.size(), outSize - 1);
    std::memcpy(out, name.data(), n);
    out[n] = '\0';
}

unsigned long symbolCacheHits() {
    thread::ScopedLock<thread::Mutex> lock(s_mutex);
    return s_cacheHits;
}

}  // namespace detail

bool getSymbolInfo(void* address, symbol_info_s* record) {
    thread::ScopedLock<thread::Mutex> lock(s_mutex);
    // Cleared before any return, so a failed lookup leaves an empty name and a null address.
    std::memset(record, 0, sizeof(*record));
    // Created under the lock, so two first callers cannot each build a cache.
    if (!SymInitialized) {
        s_symbolCache = new SymbolCache(getUntracedAllocator());
        SymInitialized = true;
    }
    if (address == nullptr) return false;
    const auto hit = s_symbolCache->find(address);
    if (hit != s_symbolCache->end()) {
        *record = hit->second;
        ++s_cacheHits;
        return true;
    }

    Dl_info info;
    // Returns before the insert below, so the address is looked up afresh next time and can
    // succeed once its library is loaded.
    if (dladdr(address, &info) == 0) return false;
    if (info.dli_sname != nullptr) {
        int status = -1;
        // With a null buffer the demangler allocates the result by malloc, hence the free below,
        // which also accepts the null of a failure. A plain C name such as "main" is refused and
        // then copied unchanged by decodeNestedName.
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        if (demangled != nullptr && status == 0) {
            copyName(record, demangled, std::strlen(demangled));
        } else {
            detail::decodeNestedName(info.dli_sname, std::strlen(info.dli_sname), record->name,
                                     sizeof(record->name));
        }
        std::free(demangled);
    } else if (info.dli_fname != nullptr) {
        // No exported symbol covers the address: name the module and the offset.
        const char* slash = std::strrchr(info.dli_fname, '/');
        const char* module = slash != nullptr ? slash + 1 : info.dli_fname;
        // The offset counts from the module's load address: 0x7a10 in a libx.so loaded at 0x7000
        // gives "libx.so+0xa10".
        const auto offset = reinterpret_cast<std::uintptr_t>(address) -
                            reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        std::snprintf(record->name, sizeof(record->name), "%s+0x%zx", module,
                      static_cast<std::size_t>(offset));
    }
    record->address = address;
    // With neither a symbol nor a module name the record is still cached and true returned, with
    // an empty name, so callers that need a text must test for it.
    s_symbolCache->insert(address, *record);
    return true;
}

void printStackTrace(unsigned long maxFrames, unsigned long skip) {
    if (getLogLevel() > LogLevel::Trace) return;
    void* frames[kMaxPrinted];
    // Both arguments are clamped before the cast to int, so a huge value cannot turn negative. A
    // skip of 128 or more leaves no frame to print.
    const int count = static_cast<int>(std::min(maxFrames, kMaxPrinted));
    createStackTrace(frames, count, static_cast<int>(std::min<unsigned long>(skip, kMaxCapture)));
    logf(__FILE__, __LINE__, LogLevel::Trace, "Stacktrace:");
    for (int i = 0; i < count; ++i) {
        if (frames[i] == nullptr) continue;
        symbol_info_s info;
        // The result can be ignored because a failed lookup clears the record; the line is then
        // logged with an empty name.
        getSymbolInfo(frames[i], &info);
        logf(__FILE__, __LINE__, LogLevel::Trace, "  %*") % info.name;
    }
}

}  // namespace kav::debug
