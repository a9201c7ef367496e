// The HTTPS client against local servers on loopback with throw-away certificates: answers,
// failures by status, unreachable ports and certificate errors.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "TempDir.h"
#include "platform/Http.h"
#include "platform/HttpTesting.h"

namespace fs = boost::filesystem;

namespace {

int run(const std::string& command) { return std::system(command.c_str()); }

// A self-signed certificate and key for the given subjectAltName.
void makeCertificate(const fs::path& folder, const std::string& name, const std::string& altName) {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
        "/CN=kav-test"
        " -addext subjectAltName=" +
        altName + " -keyout '" + (folder / (name + ".key")).string() + "' -out '" +
        (folder / (name + ".pem")).string() + "' >/dev/null 2>&1";
    ASSERT_EQ(run(command), 0) << command;
}

// The Python test server, started with one certificate; stopped when destroyed.
class Server {
public:
    Server(const fs::path& folder, const std::string& name) {
        int out[2];
        if (pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string cert = (folder / (name + ".pem")).string();
            const std::string key = (folder / (name + ".key")).string();
            execlp("python3", "python3", HTTPS_SERVER_SCRIPT, cert.c_str(), key.c_str(), nullptr);
            _exit(127);
        }
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        if (stream && std::fscanf(stream, "%d", &port) != 1) port = 0;
        if (stream) std::fclose(stream);
    }
    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port); }

    pid_t pid = -1;
    int port = 0;
};

// A loopback port on which nothing listens.
int closedPort() {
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
    static void SetUpTestSuite() {
        folder = new TempDir();
        makeCertificate(folder->path, "loopback", "IP:127.0.0.1");
        makeCertificate(folder->path, "other", "IP:127.0.0.1");
        makeCertificate(folder->path, "wrongname", "DNS:kav.invalid");
        server = new Server(folder->path, "loopback");
        wrongNameServer = new Server(folder->path, "wrongname");
    }
    static void TearDownTestSuite() {
        delete server;
        delete wrongNameServer;
        delete folder;
        kav::http::testing::setCertificateAuthorityFile("");
    }
    void SetUp() override {
        ASSERT_GT(server->port, 0);
        ASSERT_GT(wrongNameServer->port, 0);
        trust("loopback");
    }
    static void trust(const std::string& name) {
        kav::http::testing::setCertificateAuthorityFile((folder->path / (name + ".pem")).string());
    }

    static TempDir* folder;
    static Server* server;
    static Server* wrongNameServer;
};

TempDir* HttpTest::folder = nullptr;
Server* HttpTest::server = nullptr;
Server* HttpTest::wrongNameServer = nullptr;

TEST(HttpUrlTest, JoinsWithoutEncoding) {
    EXPECT_EQ(kav::http::URLStringFrom("h.example", "/track", "data=a%20b"),
              "https://h.example/track?data=a%20b");
    EXPECT_EQ(kav::http::URLStringFrom("h.example", "/track", ""), "https://h.example/track?");
}

TEST_F(HttpTest, GetReturnsTheBodyAndStatus) {
    std::string response = "unchanged";
    long status = -1;
    EXPECT_TRUE(kav::http::Get(server->host(), "/ok", "a=1", {}, response, &status));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(response, "hello ünïcode query=a=1");
    EXPECT_TRUE(kav::http::Get(server->host(), "/ok", "", {}));

    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(kav::http::Get(server->host(), "/bytes", "", {}, bytes));
    ASSERT_EQ(bytes.size(), 256u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(bytes[static_cast<std::size_t>(i)], i);
}

TEST_F(HttpTest, FollowsRedirectsOnHttps) {
    std::string response;
    EXPECT_TRUE(kav::http::Get(server->host(), "/redirect", "", {}, response));
    EXPECT_EQ(response, "hello ünïcode query=from=redirect");
}

TEST_F(HttpTest, StatusOutsideSuccessIsAFailure) {
    struct Case {
        const char* path;
        long status;
    } cases[] = {{"/fail", 500}, {"/missing", 404}};
    for (const Case& c : cases) {
        std::string response = "unchanged";
        long status = 0;
        EXPECT_FALSE(kav::http::Get(server->host(), c.path, "", {}, response, &status)) << c.path;
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(response, "unchanged");
    }
}

TEST_F(HttpTest, BodyThatIsNotUtf8LeavesTheTextUnchanged) {
    std::string response = "unchanged";
    EXPECT_TRUE(kav::http::Get(server->host(), "/latin1", "", {}, response));
    EXPECT_EQ(response, "unchanged");
}

TEST_F(HttpTest, HeadersAreSentInNameOrder) {
    std::string response;
    ASSERT_TRUE(
        kav::http::Get(server->host(), "/headers", "", {{"X-B", "2"}, {"X-A", "1"}}, response));
    const auto a = response.find("[\"X-A\", \"1\"]");
    const auto b = response.find("[\"X-B\", \"2\"]");
    ASSERT_NE(a, std::string::npos) << response;
    ASSERT_NE(b, std::string::npos) << response;
    EXPECT_LT(a, b);
    EXPECT_EQ(response.find("Cookie"), std::string::npos);
}

TEST_F(HttpTest, PostSendsTheBodyWithTheCallersContentType) {
    std::string response;
    ASSERT_TRUE(kav::http::Post("https://" + server->host() + "/echo", "<soap/>",
                                {{"Content-Type", "text/xml; charset=utf-8"}}, response));
    EXPECT_NE(response.find("\"body\": \"<soap/>\""), std::string::npos) << response;
    EXPECT_NE(response.find("\"contentType\": \"text/xml; charset=utf-8\""), std::string::npos)
        << response;

    ASSERT_TRUE(kav::http::Post(server->host(), "/echo", "", "", {}, response));
    EXPECT_NE(response.find("\"body\": \"\""), std::string::npos) << response;
    EXPECT_NE(response.find("\"contentLength\": \"0\""), std::string::npos) << response;
}

TEST_F(HttpTest, UnreachablePortIsAFailure) {
    std::string response = "unchanged";
    long status = -1;
    EXPECT_FALSE(kav::http::Get("127.0.0.1:" + std::to_string(closedPort()), "/ok", "", {},
                                response, &status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(response, "unchanged");
}

TEST_F(HttpTest, CertificateErrorsAreFailures) {
    std::string response = "unchanged";
    // A certificate from an authority that is not trusted.
    trust("other");
    EXPECT_FALSE(kav::http::Get(server->host(), "/ok", "", {}, response));
    // A trusted certificate issued for another name.
    trust("wrongname");
    EXPECT_FALSE(kav::http::Get(wrongNameServer->host(), "/ok", "", {}, response));
    // The system's authorities know nothing of the throw-away certificate.
    kav::http::testing::setCertificateAuthorityFile("");
    EXPECT_FALSE(kav::http::Get(server->host(), "/ok", "", {}, response));
    EXPECT_EQ(response, "unchanged");
}

}  // namespace
