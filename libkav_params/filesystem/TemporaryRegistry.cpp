#include "filesystem/TemporaryRegistry.h"

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

namespace kav::filesystem::temporaries {

namespace {

// A slot is free, being filled, recorded while its file is being opened by the thread `creator`,
// or holds a path the handler removes.
enum State : int { Free, Filling, Creating, Held };

struct Slot {
    std::atomic<int> state{Free};
    pid_t creator = 0;
    int folder = -1;
    char name[PATH_MAX];
};

// Set by the first terminating signal. A thread about to open a temporary file checks it after
// recording the file (both sequentially consistent), and the handler sets it before it looks at
// the slots: either the thread sees it and opens nothing, or the handler sees the slot being
// opened and waits for the open to end before it removes the file.
std::atomic<bool> ending{false};

// How long a handler waits, in all, for the opens in progress on other threads. An open ends in
// far less; one that does not is stalled, or its thread is itself in this handler on a signal
// of its own and waits for this thread's open: the files recorded are then removed without
// waiting further.
constexpr long kOpenWaitNanoseconds = 500'000'000;

// Enough for every save of the program running at once; the storage is static, so nothing is
// allocated while a signal may arrive.
constexpr int kSlotCount = 64;
Slot slots[kSlotCount];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction previousActions[kSignalCount];

// Nanoseconds on the monotonic clock (clock_gettime and nanosleep are safe inside a handler).
long long monotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void onTerminatingSignal(int signal, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    ending.store(true);
    const pid_t self = ::gettid();
    const long long waitEnd = monotonicNanoseconds() + kOpenWaitNanoseconds;
    for (Slot& slot : slots) {
        int state = slot.state.load();
        // Another thread is inside open(): it ends soon. The handler's own thread was stopped
        // before its open() or just after it, and removes the file itself in case it exists.
        while (state == Creating && slot.creator != self && monotonicNanoseconds() < waitEnd) {
            const timespec pause{0, 50'000};
            ::nanosleep(&pause, nullptr);
            state = slot.state.load();
        }
        if (state == Held || state == Creating) ::unlinkat(slot.folder, slot.name, 0);
    }
    for (int i = 0; i < kSignalCount; ++i) {
        if (kSignals[i] != signal) continue;
        const struct sigaction& before = previousActions[i];
        if ((before.sa_flags & SA_SIGINFO) != 0) {
            before.sa_sigaction(signal, info, context);
        } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
            before.sa_handler(signal);
        } else {
            // The signal's own action ends the process, with the status a shell reports for it,
            // as soon as this handler returns and the signal is no longer blocked.
            struct sigaction defaultAction {};
            defaultAction.sa_handler = SIG_DFL;
            ::sigemptyset(&defaultAction.sa_mask);
            ::sigaction(signal, &defaultAction, nullptr);
            ::raise(signal);
        }
    }
    errno = savedErrno;
}

void installHandlers() {
    struct sigaction action {};
    action.sa_sigaction = onTerminatingSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) ::sigaddset(&action.sa_mask, signal);
    for (int i = 0; i < kSignalCount; ++i) {
        if (::sigaction(kSignals[i], nullptr, &previousActions[i]) != 0) continue;
        // A signal the process was told to ignore (nohup) does not end it, so nothing is removed.
        if ((previousActions[i].sa_flags & SA_SIGINFO) == 0 &&
            previousActions[i].sa_handler == SIG_IGN)
            continue;
        ::sigaction(kSignals[i], &action, nullptr);
    }
}

}  // namespace

int remember(int folder, const char* name) {
    static std::once_flag installed;
    std::call_once(installed, installHandlers);
    const std::size_t length = std::strlen(name);
    if (length >= PATH_MAX) return ending.load() ? -2 : -1;
    for (int i = 0; i < kSlotCount; ++i) {
        int expected = Free;
        if (!slots[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire))
            continue;
        std::memcpy(slots[i].name, name, length + 1);
        slots[i].folder = folder;
        slots[i].creator = ::gettid();
        slots[i].state.store(Creating);
        if (!ending.load()) return i;
        slots[i].state.store(Free, std::memory_order_release);
        return -2;
    }
    return ending.load() ? -2 : -1;
}

void created(int slot) {
    if (slot >= 0) slots[slot].state.store(Held, std::memory_order_release);
}

void forget(int slot) {
    if (slot >= 0) slots[slot].state.store(Free, std::memory_order_release);
}

}  // namespace kav::filesystem::temporaries
