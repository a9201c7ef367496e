#pragma once

// Signals: lockable lists of void callables (slots).
//
// connect() inserts a slot at the front of the list, so slots run in the reverse
// order of their connection. emit() copies the slots under the signal's lock and
// calls the copies after releasing it, so a slot may connect, disconnect or emit
// on the same signal, and slots may take other locks or block without
// deadlocking the signal. The lock is never held while a slot runs or while a
// slot function is destroyed.
//
// A slot disconnected while an emission is running is still called by that
// emission if the emission copied it before the disconnect; a slot connected
// during an emission is first called by the next one. Therefore the caller must
// guarantee: an object that a slot reaches through a plain pointer (a member
// binder made with bind(&C::m, this, ...), a closure capturing a raw pointer)
// stays alive until every emission that may have copied the slot has returned,
// i.e. disconnect first and destroy the object only once no other thread can be
// inside emit() on that signal, or bind a SharedPtr so that the slot copy keeps
// the object alive itself.
//
// connect, disconnect, emit and empty may be called from any threads at once.
// A Connection holds the signal only weakly: disconnecting after the signal has
// been destroyed does nothing.

#include <cstdint>
#include <list>
#include <memory>
#include <new>

#include "KavExport.h"
#include "thread/Mutex.h"
#include "util/Bind.h"
#include "util/Connection.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::util {

template <typename... A>
class BasicSignal {
public:
    using Slot = BasicFunction<void, A...>;

    BasicSignal() : _core(new Core()) {}
    BasicSignal(const BasicSignal&) = delete;
    BasicSignal& operator=(const BasicSignal&) = delete;

    // Connects a copy of the slot; the returned Connection removes exactly it.
    Connection connect(const Slot& slot) {
        std::uint64_t id;
        {
            thread::ScopedLock<thread::Mutex> lock(_core->_mutex);
            id = ++_core->_lastId;
            _core->_slots.push_front(Node{id, slot});
        }
        return Connection(
            Function0<void>(bind(&BasicSignal::disconnectSlot, WeakSharedPtr<Core>(_core), id)));
    }

    // Calls every slot, most recently connected first, with the same arguments.
    // If a slot throws, the later slots are not called in this emission and the
    // exception propagates.
    void emit(const A&... args) const {
        SlotCopies copies;
        {
            thread::ScopedLock<thread::Mutex> lock(_core->_mutex);
            if (_core->_slots.empty()) return;
            copies.take(_core->_slots);
        }
        for (std::size_t i = 0; i < copies.count(); ++i) copies[i](args...);
    }

    bool empty() const {
        thread::ScopedLock<thread::Mutex> lock(_core->_mutex);
        return _core->_slots.empty();
    }

private:
    struct Node {
        std::uint64_t id;
        Slot slot;
    };

    // The slot list lives apart from the signal so that connections can hold it
    // weakly and outlive the signal safely.
    struct Core {
        thread::Mutex _mutex;
        std::list<Node> _slots;
        std::uint64_t _lastId = 0;
    };

    static void disconnectSlot(const WeakSharedPtr<Core>& weakCore, std::uint64_t id) {
        const SharedPtr<Core> core = weakCore.lock();
        if (!core) return;
        std::list<Node> removed;  // destroyed after the lock below is released
        thread::ScopedLock<thread::Mutex> lock(core->_mutex);
        for (auto it = core->_slots.begin(); it != core->_slots.end(); ++it) {
            if (it->id == id) {
                removed.splice(removed.begin(), core->_slots, it);
                break;
            }
        }
    }

    // Copies of the slots for one emission: in place for up to 16 slots, on the
    // heap beyond that.
    class SlotCopies {
    public:
        static constexpr std::size_t kLocalSlots = 16;

        SlotCopies() = default;
        SlotCopies(const SlotCopies&) = delete;
        SlotCopies& operator=(const SlotCopies&) = delete;
        ~SlotCopies() {
            for (std::size_t i = _count; i > 0; --i) _slots[i - 1].~Slot();
            if (_slots != localSlots()) ::operator delete(static_cast<void*>(_slots));
        }

        void take(const std::list<Node>& nodes) {
            const std::size_t n = nodes.size();
            if (n > kLocalSlots) _slots = static_cast<Slot*>(::operator new(n * sizeof(Slot)));
            for (const Node& node : nodes) {
                new (&_slots[_count]) Slot(node.slot);
                ++_count;
            }
        }

        std::size_t count() const { return _count; }
        const Slot& operator[](std::size_t i) const { return _slots[i]; }

    private:
        Slot* localSlots() { return std::launder(reinterpret_cast<Slot*>(_local)); }

        alignas(Slot) unsigned char _local[kLocalSlots * sizeof(Slot)];
        Slot* _slots = localSlots();
        std::size_t _count = 0;
    };

    SharedPtr<Core> _core;
};

// Signal of no arguments.
class KAV_EXPORT Signal0 : public BasicSignal<> {
public:
    // Kept for callers that name their signals; names are not recorded.
    void setDebugName(const char* name);
};

template <typename A1>
using Signal1 = BasicSignal<A1>;
template <typename A1, typename A2>
using Signal2 = BasicSignal<A1, A2>;

// Signal debugging is not available; these do nothing.
KAV_EXPORT void signalDebugEnable();
KAV_EXPORT void signalDebugDisable();
KAV_EXPORT bool isSignalDebugEnable();

}  // namespace kav::util
