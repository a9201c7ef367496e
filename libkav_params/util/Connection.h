#pragma once

// Handles on one connected slot of a signal.
//
// Connection::disconnect removes exactly the slot it was made for. Copies of a
// Connection share that slot; only the first disconnect through any of them
// removes it, later ones find nothing to remove. A connection holds only a weak
// reference to its signal: disconnecting after the signal has been destroyed
// does nothing.
//
// AutoConnection disconnects when its last copy goes away.

#include "KavExport.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::util {

class KAV_EXPORT Connection {
public:
    Connection() = default;
    explicit Connection(const Function0<void>& disconnector) : _disconnector(disconnector) {}

    bool connected() const { return static_cast<bool>(_disconnector); }

    // Removes the slot once; on an empty connection it reports the misuse and
    // does nothing.
    void disconnect();

private:
    Function0<void> _disconnector;
};

class KAV_EXPORT AutoConnection {
public:
    AutoConnection() = default;
    AutoConnection(const Connection& connection);  // NOLINT(google-explicit-constructor)

    // Replaces the held connection. When the last copy of this AutoConnection is
    // destroyed the connection is disconnected, unless the tracker was given and
    // its object is gone by then (the signal it belongs to went with it).
    void setupConn(const Connection& connection, const WeakSharedPtr<unsigned long>& tracker);

private:
    static void onConnectionDestroy(Connection* connection,
                                    const WeakSharedPtr<unsigned long>& tracker);

    SharedPtr<Connection> _connection;
};

}  // namespace kav::util
