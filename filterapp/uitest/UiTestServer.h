#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <thread>
#include <xmlrpc-c/registry.hpp>
#include <xmlrpc-c/server_abyss.hpp>

#include "uitest/GuiThreadCall.h"
#include "uitest/QmlWarningLog.h"

class QQmlEngine;

namespace ui::uitest {

// The UI-test server: XML-RPC over HTTP on 127.0.0.1 only, through which a script drives the
// program's windows from outside. It serves on a thread of its own, one connection at a time;
// every call runs on the GUI thread. It writes no file: screenshots go back to the caller.
// Built and destroyed on the GUI thread; destroy it before the QML engine.
class UiTestServer {
public:
    static constexpr std::uint16_t kPort = 55555;

    // Starts keeping the engine's warnings at once, so that those of loading the root QML file
    // are among them.
    explicit UiTestServer(QQmlEngine& engine, std::uint16_t port = kPort);
    ~UiTestServer();
    UiTestServer(const UiTestServer&) = delete;
    UiTestServer& operator=(const UiTestServer&) = delete;

    // Takes the port and starts serving. Throws ServerStartError when the port cannot be taken.
    void start();
    // Refuses further calls, releases the ones waiting for the GUI thread, lets the connection
    // being served end and joins the thread. Idempotent.
    void stop();

private:
    void serve();

    std::uint16_t port;
    QmlWarningLog warnings;
    // Receives the calls' work; queued work goes with it.
    std::unique_ptr<QObject> receiver;
    GuiThreadCall calls;
    xmlrpc_c::registry registry;
    std::unique_ptr<xmlrpc_c::serverAbyss> abyss;
    int listener = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread thread;
};

}  // namespace ui::uitest
