#include "uitest/UiTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "uitest/ServerStartError.h"
#include "uitest/UiTestMethods.h"

namespace ui::uitest {

namespace {

// A call that waits longer than this for the GUI thread gets a fault.
constexpr std::chrono::seconds kCallTimeLimit{30};
// A connection that sends no complete request within this many seconds is dropped.
constexpr unsigned kRequestTimeLimit = 10;

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

UiTestServer::UiTestServer(QQmlEngine& engine, std::uint16_t serverPort)
    : port(serverPort),
      warnings(engine),
      receiver(std::make_unique<QObject>()),
      calls(receiver.get(), kCallTimeLimit) {
    addQueryMethods(registry, calls, warnings);
    addInputMethods(registry, calls);
}

UiTestServer::~UiTestServer() { stop(); }

void UiTestServer::start() {
    const std::string address = "127.0.0.1:" + std::to_string(port);
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        throw ServerStartError(systemError("The UI-test server could not create its socket"));
    // Lets a new run take the port while connections of an ended one linger; a port with a
    // listener stays taken.
    const int reuse = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(listener, SOMAXCONN) != 0) {
        const std::string error = systemError("The UI-test server could not listen on " + address);
        ::close(listener);
        listener = -1;
        throw ServerStartError(error);
    }
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        ::close(listener);
        listener = -1;
        throw ServerStartError(systemError("The UI-test server could not create its pipe"));
    }
    wakeRead = wake[0];
    wakeWrite = wake[1];
    // One request per connection: a connection never stays open between calls, so stopping
    // waits at most for the call being served.
    abyss = std::make_unique<xmlrpc_c::serverAbyss>(xmlrpc_c::serverAbyss::constrOpt()
                                                        .registryP(&registry)
                                                        .keepaliveMaxConn(1)
                                                        .timeout(kRequestTimeLimit)
                                                        .dontAdvertise(true)
                                                        .serverOwnsSignals(false));
    thread = std::thread([this] { serve(); });
    spdlog::info("UI-test server listening on {}", address);
}

void UiTestServer::serve() {
    // A peer that goes away while its answer is written must not end the program.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);

    pollfd watched[2] = {{listener, POLLIN, 0}, {wakeRead, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            spdlog::error("{}", systemError("The UI-test server stopped"));
            return;
        }
        if (watched[1].revents != 0) return;
        if ((watched[0].revents & POLLIN) == 0) continue;
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        try {
            abyss->runConn(connection);
        } catch (const std::exception& error) {
            spdlog::warn("UI-test server connection failed: {}", error.what());
        }
        ::close(connection);
    }
}

void UiTestServer::stop() {
    calls.shutDown();
    if (thread.joinable()) {
        const char stopByte = 0;
        if (::write(wakeWrite, &stopByte, 1) != 1)
            spdlog::error("{}", systemError("The UI-test server could not be woken"));
        thread.join();
    }
    abyss.reset();
    for (int* descriptor : {&listener, &wakeRead, &wakeWrite}) {
        if (*descriptor >= 0) ::close(*descriptor);
        *descriptor = -1;
    }
}

}  // namespace ui::uitest
