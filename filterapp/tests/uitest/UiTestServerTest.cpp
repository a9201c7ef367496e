// The UI-test server in process, over real HTTP, against a window built for it: every method's
// effect on real items, the shutdown of a server with a call waiting, and a taken port.
#include <QtTest/qtest.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <xmlrpc-c/client_simple.hpp>
#include <xmlrpc-c/girerr.hpp>

#include "uitest/ServerStartError.h"
#include "uitest/UiTestServer.h"

namespace {

using ui::uitest::UiTestServer;

std::string asText(const xmlrpc_c::value& value) {
    return static_cast<std::string>(xmlrpc_c::value_string(value));
}

// A port that was free a moment ago.
std::uint16_t freePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

class UiTestServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "uitest_server_test";
        static char* argv[] = {name, nullptr};
        application = new QGuiApplication(argc, argv);
        // The offscreen platform offers no OpenGL.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    void SetUp() override {
        engine = std::make_unique<QQmlApplicationEngine>();
        port = freePort();
        server = std::make_unique<UiTestServer>(*engine, port);
        engine->load(QUrl::fromLocalFile(QStringLiteral(KAV_UITEST_FIXTURE)));
        ASSERT_EQ(engine->rootObjects().size(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWindow*>(engine->rootObjects()[0])));
        server->start();
    }

    void TearDown() override {
        server.reset();
        engine.reset();
    }

    // Calls `method` from another thread while this one, the GUI thread, runs events.
    std::future<xmlrpc_c::value> callLater(const std::string& method,
                                           const xmlrpc_c::paramList& parameters) {
        const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/RPC2";
        return std::async(std::launch::async, [url, method, parameters] {
            xmlrpc_c::value result;
            xmlrpc_c::clientSimple().call(url, method, parameters, &result);
            return result;
        });
    }

    xmlrpc_c::value call(const std::string& method, const xmlrpc_c::paramList& parameters = {}) {
        std::future<xmlrpc_c::value> result = callLater(method, parameters);
        while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return result.get();
    }

    template <typename... Values>
    static xmlrpc_c::paramList params(const Values&... values) {
        xmlrpc_c::paramList list;
        (list.add(xmlrpc_c::toValue(values)), ...);
        return list;
    }

    std::string text(const std::string& path, const std::string& name) {
        return asText(call("getProperty", params(path, name)));
    }
    // Integer and real properties alike.
    double number(const std::string& path, const std::string& name) {
        const xmlrpc_c::value value = call("getProperty", params(path, name));
        if (value.type() == xmlrpc_c::value::TYPE_INT) return xmlrpc_c::value_int(value);
        return xmlrpc_c::value_double(value);
    }

    static inline QGuiApplication* application = nullptr;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<UiTestServer> server;
    std::uint16_t port = 0;
};

TEST_F(UiTestServerTest, PathsPropertiesAndMethods) {
    EXPECT_TRUE(xmlrpc_c::value_boolean(call("existsAndVisible", params("fixture/box"))));
    EXPECT_FALSE(xmlrpc_c::value_boolean(call("existsAndVisible", params("fixture/hidden"))));
    EXPECT_FALSE(xmlrpc_c::value_boolean(call("existsAndVisible", params("fixture/none"))));

    // Unnamed items by type, in order; named ones by name at any depth.
    EXPECT_EQ(number("fixture/box/#Rectangle", "width"), 5);
    EXPECT_EQ(number("fixture/box/#Rectangle[1]", "width"), 6);
    EXPECT_EQ(number("fixture/second", "width"), 6);
    EXPECT_EQ(number("fixture/#Slider", "value"), 50);
    EXPECT_EQ(number("Untitled dialog/#Rectangle", "width"), 7);

    const std::map<std::string, xmlrpc_c::value> spot =
        xmlrpc_c::value_struct(call("getProperty", params("fixture", "spot")));
    EXPECT_EQ(xmlrpc_c::value_double(spot.at("x")), 3.0);
    EXPECT_EQ(xmlrpc_c::value_double(spot.at("y")), 4.0);
    EXPECT_EQ(text("fixture/box", "color"), "#ff0000");

    call("setProperty", params("fixture", "note", std::string("changed")));
    EXPECT_EQ(text("fixture", "note"), "changed");
    call("setProperty", params("fixture/box", "width", 120));
    EXPECT_EQ(number("fixture/box", "width"), 120);

    const std::vector<xmlrpc_c::value> arguments{xmlrpc_c::value_string("a"),
                                                 xmlrpc_c::value_int(2)};
    EXPECT_EQ(asText(call("invokeMethod",
                          params("fixture", "describe", xmlrpc_c::value_array(arguments)))),
              "a:2");
}

TEST_F(UiTestServerTest, SceneRectanglesOfItems) {
    const auto rectangle = [this](const std::string& path) {
        const std::map<std::string, xmlrpc_c::value> fields =
            xmlrpc_c::value_struct(call("sceneRect", params(path)));
        std::vector<double> result;
        for (const char* name : {"x", "y", "width", "height"})
            result.push_back(xmlrpc_c::value_double(fields.at(name)));
        return result;
    };
    EXPECT_EQ(rectangle("fixture/box"), (std::vector<double>{10, 10, 100, 50}));
    // A child's rectangle is in the window's coordinates, not its parent's.
    call("setProperty", params("fixture/second", "x", 30));
    EXPECT_EQ(rectangle("fixture/second"), (std::vector<double>{40, 10, 6, 6}));
    // A text's rectangle is its item's box, however wide the text it draws.
    EXPECT_EQ(rectangle("fixture/label"), (std::vector<double>{10, 160, 60, 20}));
    // A window is no item.
    EXPECT_THROW(call("sceneRect", params("fixture")), girerr::error);
}

TEST_F(UiTestServerTest, InputReachesItemsAsRealInput) {
    call("mouseClick", params("fixture/box", 20, 20, std::string("left")));
    call("mouseClick", params("fixture/box", 20.5, 20.5, std::string("right")));
    EXPECT_EQ(number("fixture", "clicks"), 2);
    EXPECT_EQ(text("fixture", "lastButton"), "right");
    // Two separate clicks are no double-click; mouseDoubleClick is one.
    EXPECT_EQ(number("fixture", "doubleClicks"), 0);
    call("mouseDoubleClick", params("fixture/box", 20, 20, std::string("left")));
    EXPECT_EQ(number("fixture", "doubleClicks"), 1);

    call("inputText", params("fixture/input", std::string("Hello")));
    call("keyClick", params("fixture/input", std::string("Backspace"), std::string("")));
    EXPECT_EQ(text("fixture/input", "text"), "Hell");

    // A window shortcut sees the keys only when they come the platform's way.
    call("keyClick", params("fixture", std::string("K"), std::string("Ctrl")));
    call("keyClick", params("fixture", std::string("Ctrl+K"), std::string("")));
    EXPECT_EQ(number("fixture", "shortcutHits"), 2);

    // From the handle in the middle towards the right end, short of it.
    const double middle = number("fixture/slider", "width") / 2;
    call("mouseDrag", params("fixture/slider", middle, 20.0, middle + 40, 20.0, 10));
    const double value = number("fixture/slider", "value");
    EXPECT_GT(value, 60.0);
    EXPECT_LT(value, 95.0);
    // A drag may hold modifier keys.
    call("mouseDrag", params("fixture/dragArea", 10, 10, 60, 60, 5, std::string("Alt+Shift")));
    EXPECT_EQ(number("fixture", "dragModifiers"), double(Qt::AltModifier | Qt::ShiftModifier));
    call("mouseDrag", params("fixture/dragArea", 10, 10, 60, 60, 5));
    EXPECT_EQ(number("fixture", "dragModifiers"), double(Qt::NoModifier));

    const std::vector<xmlrpc_c::value> urls{xmlrpc_c::value_string("file:///photos/a.jpg"),
                                            xmlrpc_c::value_string("file:///photos/b.tif")};
    EXPECT_TRUE(xmlrpc_c::value_boolean(
        call("dropUrls", params("fixture/drop", xmlrpc_c::value_array(urls)))));
    const std::vector<xmlrpc_c::value> dropped =
        xmlrpc_c::value_array(call("getProperty", params("fixture", "droppedUrls")))
            .vectorValueValue();
    ASSERT_EQ(dropped.size(), 2U);
    EXPECT_EQ(asText(dropped[1]), "file:///photos/b.tif");
    // A drop where no area takes it is refused.
    EXPECT_FALSE(xmlrpc_c::value_boolean(
        call("dropUrls", params("fixture/box", xmlrpc_c::value_array(urls)))));
}

// Keys for a dialog wait until the dialog itself has the keyboard focus. While its parent still
// has it, the dialog counts as active, and the parent's one-letter shortcuts would take the
// letters typed for the dialog's field.
TEST_F(UiTestServerTest, KeysForADialogReachItsFieldWhileItsParentHasTheFocus) {
    auto* fixture = qobject_cast<QWindow*>(engine->rootObjects()[0]);
    auto* dialog = fixture->findChild<QWindow*>(QStringLiteral("typingDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    fixture->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == fixture; }));
    ASSERT_TRUE(dialog->isActive());  // the state the keys must not be fooled by

    call("inputText", params("typingDialog/dialogInput", std::string("lol")));
    call("keyClick", params("typingDialog/dialogInput", std::string("L"), std::string("")));
    EXPECT_EQ(text("typingDialog/dialogInput", "text"), "loll");
    EXPECT_EQ(number("fixture", "letterShortcutHits"), 0);
    EXPECT_EQ(QGuiApplication::focusWindow(), dialog);

    // Keys for the fixture take the focus back, and its shortcut sees them.
    call("keyClick", params("fixture", std::string("L"), std::string("")));
    EXPECT_EQ(number("fixture", "letterShortcutHits"), 1);
}

TEST_F(UiTestServerTest, ScreenshotsAndWarningsGoBackToTheCaller) {
    const std::vector<unsigned char> png =
        xmlrpc_c::value_bytestring(call("screenshot", params("fixture/box"))).vectorUcharValue();
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(picture.size(), QSize(100, 50));
    EXPECT_EQ(picture.pixelColor(50, 40), QColor(Qt::red));

    EXPECT_EQ(xmlrpc_c::value_array(call("qmlWarnings")).size(), 0U);
    call("setProperty", params("fixture", "broken", true));
    const std::vector<xmlrpc_c::value> warnings =
        xmlrpc_c::value_array(call("qmlWarnings")).vectorValueValue();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(asText(warnings[0]).find("undefinedName"), std::string::npos);
}

TEST_F(UiTestServerTest, QuitEndsTheEventLoopWithTheStatus) {
    std::future<xmlrpc_c::value> answer = callLater("quit", params(7));
    EXPECT_EQ(QCoreApplication::exec(), 7);
    EXPECT_TRUE(xmlrpc_c::value_boolean(answer.get()));
}

TEST_F(UiTestServerTest, ACallWaitingAtShutdownGetsAFault) {
    // The GUI thread runs no events: the call waits until the server stops.
    std::future<xmlrpc_c::value> waiting = callLater("getProperty", params("fixture", "note"));
    ASSERT_EQ(waiting.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    server->stop();
    try {
        waiting.get();
        FAIL() << "the call returned a value";
    } catch (const girerr::error& error) {
        EXPECT_NE(std::string(error.what()).find("getProperty: the program is shutting down"),
                  std::string::npos)
            << error.what();
    }
    // Nothing listens any more.
    EXPECT_THROW(call("existsAndVisible", params("fixture")), girerr::error);
}

TEST_F(UiTestServerTest, ATakenPortStopsTheSecondServer) {
    UiTestServer second(*engine, port);
    try {
        second.start();
        FAIL() << "the second server started";
    } catch (const ui::uitest::ServerStartError& error) {
        EXPECT_EQ(std::string(error.what()), "The UI-test server could not listen on 127.0.0.1:" +
                                                 std::to_string(port) + ": Address already in use");
    }
}

}  // namespace
