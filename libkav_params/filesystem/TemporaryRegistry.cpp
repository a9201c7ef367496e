#include "filesystem/TemporaryRegistry.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

namespace kav::filesystem::temporaries {

namespace {

// A slot is free, being filled, or holds a path the handler removes.
enum State : int { Free, Filling, Held };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX];
};

// Enough for every save of the program running at once; the storage is static, so nothing is
// allocated while a signal may arrive.
constexpr int kSlotCount = 64;
Slot slots[kSlotCount];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction previousActions[kSignalCount];

void onTerminatingSignal(int signal, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) == Held) ::unlink(slot.path);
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

int remember(const char* path) {
    static std::once_flag installed;
    std::call_once(installed, installHandlers);
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX) return -1;
    for (int i = 0; i < kSlotCount; ++i) {
        int expected = Free;
        if (!slots[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire))
            continue;
        std::memcpy(slots[i].path, path, length + 1);
        slots[i].state.store(Held, std::memory_order_release);
        return i;
    }
    return -1;
}

void forget(int slot) {
    if (slot >= 0) slots[slot].state.store(Free, std::memory_order_release);
}

}  // namespace kav::filesystem::temporaries
