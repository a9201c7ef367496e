// The HTTPS client against local servers on loopback with throw-away certificates: answers,
// failures by status, unreachable ports and certificate errors.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "TempDir.h"
#include "platform/Http.h"
#include "platform/HttpTesting.h"

namespace fs = boost::filesystem;

namespace {

// The suite's servers and certificates (https_servers.py). Under ctest they are a fixture shared
// by every test, named by KAV_HTTPS_SERVERS; a run of the executable alone starts its own.
class Servers {
public:
    // A variable that is set wins even if its file cannot be read: nothing is started then, the
    // map stays empty and ready() is false. The same follows when the script's start command
    // fails, so construction itself reports no error.
    Servers() {
        if (const char* shared = std::getenv("KAV_HTTPS_SERVERS")) {
            read(shared);
            return;
        }
        // Set only on the path that starts its own servers, which is how the destructor knows
        // whether there is something to stop. The state file lies inside this folder, so the
        // folder has to outlive the stop command.
        own = std::make_unique<TempDir>();
        const std::string state = (own->path / "servers").string();
        if (std::system(command("start", state).c_str()) == 0) read(state);
    }
    // The stop command runs in the destructor's body, before the members are destroyed, so the
    // state file it is given still exists. Shared servers are left running for the other tests.
    ~Servers() {
        if (own) std::system(command("stop", (own->path / "servers").string()).c_str());
    }
    std::string host(const std::string& name) const {
        const auto found = values.find(name);
        return "127.0.0.1:" + (found == values.end() ? std::string("0") : found->second);
    }
    bool ready() const { return values.count("loopback") && values.count("wrongname"); }
    // Throws std::out_of_range when the state file gave no "folder" entry, unlike host(), which
    // falls back.
    std::string certificate(const std::string& name) const {
        return (fs::path(values.at("folder")) / (name + ".pem")).string();
    }

private:
    static std::string command(const std::string& action, const std::string& state) {
        return "python3 '" HTTPS_SERVERS_SCRIPT "' " + action + " '" + state + "'";
    }
    // Each line is a name, white space and a value that runs to the end of the line, so a folder
    // path may contain spaces: "folder /tmp/a b" gives values["folder"] = "/tmp/a b". A name that
    // occurs twice keeps its last value.
    void read(const std::string& state) {
        std::ifstream in(state);
        std::string name, value;
        while (in >> name && std::getline(in >> std::ws, value)) values[name] = value;
    }

    std::unique_ptr<TempDir> own;
    std::map<std::string, std::string> values;
};

// A loopback port on which nothing listens.
int closedPort() {
    // The zeroed address leaves sin_port at 0, which asks the kernel for a free port. getsockname
    // then tells which one it chose, in network byte order, hence ntohs. As listen() is never
    // called and the socket is closed, a connection to that port is refused unless another process
    // takes it in the meantime.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class HttpTest : public ::testing::Test {
protected:
    // One set of servers serves the whole suite, since starting them for each test would be slow.
    // The raw pointer is owned by the suite and freed in TearDownTestSuite.
    static void SetUpTestSuite() { servers = new Servers(); }
    static void TearDownTestSuite() {
        delete servers;
        kav::http::testing::setCertificateAuthorityFile("");
    }
    // A failed ASSERT here keeps the test's body from running, and it also stops before trust(),
    // which needs the entries of the state file. Trust is set anew for each test because the
    // certificate test changes it.
    void SetUp() override {
        ASSERT_TRUE(servers->ready()) << "the HTTPS test servers did not start";
        trust("loopback");
    }
    static void trust(const std::string& name) {
        kav::http::testing::setCertificateAuthorityFile(servers->certificate(name));
    }
    static std::string host() { return servers->host("loopback"); }

    static Servers* servers;
};

Servers* HttpTest::servers = nullptr;

// An escape already in the query must pass through as it is; encoding it again would turn "%20"
// into "%2520". The question mark is kept even when the query is empty.
TEST(HttpUrlTest, JoinsWithoutEncoding) {
    EXPECT_EQ(kav::http::URLStringFrom("h.example", "/track", "data=a%20b"),
              "https://h.example/track?data=a%20b");
    EXPECT_EQ(kav::http::URLStringFrom("h.example", "/track", ""), "https://h.example/track?");
}

TEST_F(HttpTest, GetReturnsTheBodyAndStatus) {
    std::string response = "unchanged";
    // A start value that is no HTTP status shows that the call really wrote 200.
    long status = -1;
    EXPECT_TRUE(kav::http::Get(host(), "/ok", "a=1", {}, response, &status));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(response, "hello ünïcode query=a=1");
    // The text and the status are optional outputs; the result alone tells success.
    EXPECT_TRUE(kav::http::Get(host(), "/ok", "", {}));

    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(kav::http::Get(host(), "/bytes", "", {}, bytes));
    ASSERT_EQ(bytes.size(), 256u);
    // The body holds every byte value once, in order, so a cut at the zero byte or a conversion to
    // text would show at once.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(bytes[static_cast<std::size_t>(i)], i);
}

TEST_F(HttpTest, FollowsRedirectsOnHttps) {
    std::string response;
    EXPECT_TRUE(kav::http::Get(host(), "/redirect", "", {}, response));
    // The query in the body is one only the redirect's target receives, so this is the second
    // answer and not the first.
    EXPECT_EQ(response, "hello ünïcode query=from=redirect");
}

// The two outputs differ on failure: the status is still reported, while the error page's body is
// not handed over.
TEST_F(HttpTest, StatusOutsideSuccessIsAFailure) {
    struct Case {
        const char* path;
        long status;
    } cases[] = {{"/fail", 500}, {"/missing", 404}};
    for (const Case& c : cases) {
        std::string response = "unchanged";
        long status = 0;
        EXPECT_FALSE(kav::http::Get(host(), c.path, "", {}, response, &status)) << c.path;
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(response, "unchanged");
    }
}

// The request counts as successful although no text arrives, so a caller that needs the content
// cannot rely on the result alone.
TEST_F(HttpTest, BodyThatIsNotUtf8LeavesTheTextUnchanged) {
    std::string response = "unchanged";
    EXPECT_TRUE(kav::http::Get(host(), "/latin1", "", {}, response));
    EXPECT_EQ(response, "unchanged");
}

TEST_F(HttpTest, HeadersAreSentInNameOrder) {
    std::string response;
    // The headers are given as B before A, so the order found in the echoed list is the client's
    // doing and not the caller's.
    ASSERT_TRUE(kav::http::Get(host(), "/headers", "", {{"X-B", "2"}, {"X-A", "1"}}, response));
    const auto a = response.find("[\"X-A\", \"1\"]");
    const auto b = response.find("[\"X-B\", \"2\"]");
    // Both must be found before the positions are compared: npos is the largest value, so a
    // missing X-B would otherwise satisfy a < b.
    ASSERT_NE(a, std::string::npos) << response;
    ASSERT_NE(b, std::string::npos) << response;
    EXPECT_LT(a, b);
    EXPECT_EQ(response.find("Cookie"), std::string::npos);
}

TEST_F(HttpTest, PostSendsTheBodyWithTheCallersContentType) {
    std::string response;
    // This overload takes a complete URL; the one used further down takes host and path apart.
    ASSERT_TRUE(kav::http::Post("https://" + host() + "/echo", "<soap/>",
                                {{"Content-Type", "text/xml; charset=utf-8"}}, response));
    EXPECT_NE(response.find("\"body\": \"<soap/>\""), std::string::npos) << response;
    EXPECT_NE(response.find("\"contentType\": \"text/xml; charset=utf-8\""), std::string::npos)
        << response;

    // An empty body is still a body: the length has to be sent as an explicit 0.
    ASSERT_TRUE(kav::http::Post(host(), "/echo", "", "", {}, response));
    EXPECT_NE(response.find("\"body\": \"\""), std::string::npos) << response;
    EXPECT_NE(response.find("\"contentLength\": \"0\""), std::string::npos) << response;
}

TEST_F(HttpTest, UnreachablePortIsAFailure) {
    std::string response = "unchanged";
    long status = -1;
    EXPECT_FALSE(kav::http::Get("127.0.0.1:" + std::to_string(closedPort()), "/ok", "", {},
                                response, &status));
    // Without an answer the status becomes 0, which tells a failed connection from a refusal by
    // the server such as 404.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(response, "unchanged");
}

// Each step breaks one condition only. The loopback server answers /ok in the other tests, so the
// failures here come from the certificate check. One text variable serves all three calls, so the
// last line covers each of them.
TEST_F(HttpTest, CertificateErrorsAreFailures) {
    std::string response = "unchanged";
    // A certificate from an authority that is not trusted.
    trust("other");
    EXPECT_FALSE(kav::http::Get(host(), "/ok", "", {}, response));
    // A trusted certificate issued for another name.
    trust("wrongname");
    // The server's own certificate is made the trusted one, which leaves the name as the only
    // reason to refuse it.
    EXPECT_FALSE(kav::http::Get(servers->host("wrongname"), "/ok", "", {}, response));
    // The system's authorities know nothing of the throw-away certificate.
    kav::http::testing::setCertificateAuthorityFile("");
    EXPECT_FALSE(kav::http::Get(host(), "/ok", "", {}, response));
    EXPECT_EQ(response, "unchanged");
}

}  // namespace
