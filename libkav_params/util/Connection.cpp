/*
 * Removes a signal's slot through a stored callable, at most once per Connection; AutoConnection
 * hangs that removal on the deleter of a shared heap copy.
 */
#include "util/Connection.h"

#include <memory>

#include "Assert.h"
#include "util/Bind.h"

namespace kav::util {

void Connection::disconnect() {
    if (!KAV_ASSERT(_disconnector)) return;
    // Moving it out empties this connection before the slot is removed, so a nested disconnect()
    // cannot run it again.
    Function0<void> disconnector(std::move(_disconnector));
    disconnector();
}

AutoConnection::AutoConnection(const Connection& connection) {
    setupConn(connection, WeakSharedPtr<unsigned long>());
}

void AutoConnection::setupConn(const Connection& c, const WeakSharedPtr<unsigned long>& tracker) {
    KAV_ASSERT(c.connected());
    auto held = std::make_unique<Connection>(c);
    Connection* raw = held.get();
    // The SharedPtr runs the deleter itself if its control block cannot be made.
    Function0<void> deleter(bind(&AutoConnection::onConnectionDestroy, raw, tracker));
    held.release();
    _connection = SharedPtr<Connection>(raw, deleter);
}

void AutoConnection::onConnectionDestroy(Connection* connection,
                                         const WeakSharedPtr<unsigned long>& tracker) {
    std::unique_ptr<Connection> owned(connection);
    const SharedPtr<unsigned long> alive = tracker.lock();
    // An empty tracker means none was given; alive also holds the tracked object until the removal
    // is done.
    if (tracker.empty() || alive) connection->disconnect();
}

}  // namespace kav::util
