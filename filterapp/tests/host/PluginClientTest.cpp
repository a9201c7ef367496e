// The plug-in client against the test host, over TCP and the Unix socket: answers, failures
// with their reasons, the deadline, the checks of the files and socket the plug-in names, and
// the methods' paths on the wire.

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server_builder.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "../image/LogCapture.h"
#include "TestHome.h"
#include "TestHostServer.h"
#include "host/PhotoshopPluginClient.h"

namespace {

using kavtest::TestHostServer;
using namespace qel::kav4::rpc;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const fs::path samples = KAV_SAMPLES_DIR;

// Turns the endpoint into the suffix of the test's name, as in
// "Endpoints/PluginClientOnEachEndpoint.AnUnansweredCallEndsAtTheDeadline/Tcp". GoogleTest takes
// only letters, digits and underscores here, and the names must differ from each other.
std::string endpointName(const testing::TestParamInfo<TestHostServer::Endpoint>& info) {
    return info.param == TestHostServer::Endpoint::Tcp ? "Tcp" : "UnixSocket";
}

class PluginClient : public testing::Test {
protected:
    kavtest::TestHome home;
    // Built from `home`, so it has to stay declared below it: members are initialised in the order
    // of declaration.
    fs::path folder = home.path("exchange");

    PluginClient() { fs::create_directories(folder); }

    // A server that hands over coffee.jpg at `depth` bits with an sRGB profile, previous
    // parameters and run options that differ from every default.
    void serveAll(TestHostServer& server, int depth = 16) {
        server.handOver(samples / "coffee.jpg", depth, folder);
        // Changes a copy of the info that handOver() has filled in, so the size, depth and file
        // path stay those of the real file. Hence handOver() has to run first.
        PhotoshopImageInfo image = server.imageInfo();
        image.set_original_image_path("/Users/u/Pictures/coffee.psd");
        image.mutable_params()->set_data("{\n    \"QuillonActive\": true\n}\n");
        server.setImageInfo(image);
        // The defaults are false, an empty text and 0, so an accessor that lost the answer on its
        // way would show up in the comparisons.
        RunOptions options;
        options.set_is_smart_layer(true);
        options.set_is_called_by_stool(true);
        options.set_stool_available(true);
        options.set_preset_name("Warm tones");
        options.set_stool_mode(RunOptions::FAVORITES_MODE);
        server.setRunOptions(options);
    }
};

class PluginClientOnEachEndpoint : public PluginClient,
                                   public testing::WithParamInterface<TestHostServer::Endpoint> {};

// Every wrapper of the client, with the method it calls, the answer's text form and whether
// the answer is the default one.
struct Wrapper {
    const char* name;
    const char* method;
    // Reduces each result to its status and a flag, so that wrappers with different answer types
    // fit into one table.
    std::function<std::pair<grpc::Status, bool>(const PhotoshopPluginClient&)> call;
};

// Tells whether a failed call left anything in its answer. A message counts as default when it
// serialises to no bytes, since proto3 leaves out fields that hold their default. RunOptions with
// is_smart_layer set takes two bytes and is not default; nor is an image info whose params are
// present but empty.
template <typename Answer>
bool isDefault(const Answer& answer) {
    // Messages have no operator==, so the comparison below must not be compiled for them; `if
    // constexpr` drops the branch that does not apply.
    if constexpr (std::is_base_of_v<google::protobuf::Message, Answer>) {
        return answer.SerializeAsString().empty() && answer.ByteSizeLong() == 0;
    } else {
        return answer == Answer();
    }
}

template <typename Answer>
std::pair<grpc::Status, bool> outcome(const CallResult<Answer>& result) {
    return {result.status, isDefault(result.answer)};
}

// Eight wrappers over five methods: getRunOptions serves four rows, the other methods one each.
// EachMethodTravelsOnItsPath expects the calls in the order of these rows, so a row added or moved
// here changes the list there.
const std::vector<Wrapper>& wrappers() {
    static const std::vector<Wrapper> all = {
        {"getImageInfo", "getImageInfo", [](auto& c) { return outcome(c.getImageInfo()); }},
        {"getColorProfileInfo", "getColorProfileInfo",
         [](auto& c) { return outcome(c.getColorProfileInfo()); }},
        {"getRunOptions", "getRunOptions", [](auto& c) { return outcome(c.getRunOptions()); }},
        {"isSmartLayer", "getRunOptions", [](auto& c) { return outcome(c.isSmartLayer()); }},
        {"isCalledBySTool", "getRunOptions", [](auto& c) { return outcome(c.isCalledBySTool()); }},
        {"presetName", "getRunOptions", [](auto& c) { return outcome(c.presetName()); }},
        {"setFilterParameters", "setFilterParameters",
         [](auto& c) { return outcome(c.setFilterParameters("{}")); }},
        {"setupResult", "setReturnStatus", [](auto& c) { return outcome(c.setupResult(true)); }},
    };
    return all;
}

TEST_P(PluginClientOnEachEndpoint, EachWrapperGivesTheHostsAnswer) {
    TestHostServer server(GetParam());
    serveAll(server);
    const PhotoshopPluginClient client(server.target());

    const CallResult<PhotoshopImageInfo> image = client.getImageInfo();
    ASSERT_TRUE(image.ok()) << image.failure();
    EXPECT_EQ(image.method, "getImageInfo");
    EXPECT_EQ(image.answer.width(), 600);
    EXPECT_EQ(image.answer.height(), 400);
    EXPECT_EQ(image.answer.depth(), PhotoshopImageInfo::IMAGE_16BIT);
    EXPECT_EQ(image.answer.filepath(), (folder / "image.raw").string());
    EXPECT_EQ(image.answer.original_image_path(), "/Users/u/Pictures/coffee.psd");
    EXPECT_EQ(image.answer.params().data(), "{\n    \"QuillonActive\": true\n}\n");
    // 600 x 400 pixels of three samples at two bytes each: 6 bytes a pixel, 1440000 in all.
    EXPECT_EQ(fs::file_size(image.answer.filepath()), 600U * 400U * 6U);

    const CallResult<PhotoshopColorProfileInfo> profile = client.getColorProfileInfo();
    ASSERT_TRUE(profile.ok()) << profile.failure();
    EXPECT_EQ(profile.answer.filepath(), (folder / "profile.icc").string());

    const CallResult<RunOptions> options = client.getRunOptions();
    ASSERT_TRUE(options.ok()) << options.failure();
    EXPECT_TRUE(options.answer.is_smart_layer());
    EXPECT_TRUE(options.answer.is_called_by_stool());
    EXPECT_TRUE(options.answer.stool_available());
    EXPECT_EQ(options.answer.preset_name(), "Warm tones");
    EXPECT_EQ(options.answer.stool_mode(), RunOptions::FAVORITES_MODE);

    EXPECT_TRUE(client.isSmartLayer().answer);
    EXPECT_TRUE(client.isCalledBySTool().answer);
    EXPECT_EQ(client.presetName().answer, "Warm tones");
    // Line breaks, spaces and a two-byte UTF-8 letter show whether the text reaches the plug-in
    // byte for byte.
    const std::string json = "{\n    \"Grain\": 12,\n    \"Name\": \"Caf\xc3\xa9\"\n}\n";
    EXPECT_TRUE(client.setFilterParameters(json).ok());
    // An empty text is the proto3 default and takes no bytes in the request, yet the call itself
    // must still be made; calls[7] below reads it back as "".
    EXPECT_TRUE(client.setFilterParameters("").ok());
    EXPECT_TRUE(client.setupResult(true).ok());
    EXPECT_TRUE(client.setupResult(false).ok());

    // The explicit getRunOptions() and the three accessors after it make one call each, hence four
    // in a row. The setters therefore sit at the indices 6 to 9, which the checks below use.
    const std::vector<std::string> expected = {
        "getImageInfo",    "getColorProfileInfo", "getRunOptions",       "getRunOptions",
        "getRunOptions",   "getRunOptions",       "setFilterParameters", "setFilterParameters",
        "setReturnStatus", "setReturnStatus"};
    EXPECT_EQ(server.methods(), expected);
    const std::vector<TestHostServer::Call> calls = server.calls();
    EXPECT_EQ(calls[6].requestAs<FilterParameters>().data(), json);
    EXPECT_EQ(calls[7].requestAs<FilterParameters>().data(), "");
    // The argument of setupResult() travels as brush_mode. Both values are tried, as false alone
    // could not be told from a field that was never set.
    EXPECT_TRUE(calls[8].requestAs<PhotoshopPluginReturnStatus>().brush_mode());
    EXPECT_FALSE(calls[9].requestAs<PhotoshopPluginReturnStatus>().brush_mode());
    for (const auto& call : calls) EXPECT_EQ(call.status, grpc::StatusCode::OK) << call.json();
}

TEST_P(PluginClientOnEachEndpoint, FailedCallsGiveTheDefaultAnswerAndSayWhy) {
    TestHostServer server(GetParam());
    serveAll(server);
    const PhotoshopPluginClient client(server.target());
    // Two codes times eight wrappers on one client, so each call after the first also shows that
    // an earlier failure has not made the client unusable.
    for (const grpc::StatusCode code :
         {grpc::StatusCode::UNAVAILABLE, grpc::StatusCode::INTERNAL}) {
        for (const Wrapper& wrapper : wrappers()) {
            SCOPED_TRACE(std::string(wrapper.name) + " " + std::to_string(code));
            server.fail(wrapper.method, code);
            // A new capture for each call keeps the count below to the lines of this call alone.
            LogCapture log;
            const auto [status, defaultAnswer] = wrapper.call(client);
            EXPECT_EQ(status.error_code(), code);
            EXPECT_TRUE(defaultAnswer);
            // The reason is built from method, code name and message, for example "getRunOptions:
            // INTERNAL: the test host fails getRunOptions". For isSmartLayer() and its like it
            // names the method called, not the wrapper.
            const std::string failure = describeFailure(wrapper.method, status);
            EXPECT_EQ(failure,
                      std::string(wrapper.method) + ": " +
                          (code == grpc::StatusCode::INTERNAL ? "INTERNAL" : "UNAVAILABLE") +
                          ": the test host fails " + wrapper.method);
            EXPECT_EQ(log.count("Call to the host plug-in failed: " + failure), 1);
            // Lets the method answer again, so that one method at most is failing while a row
            // runs.
            server.answer(wrapper.method);
        }
    }
}

TEST_P(PluginClientOnEachEndpoint, WithoutAServerEveryCallFailsAtOnce) {
    // The server lives just long enough to yield an address of the right form. Once the inner
    // block ends nothing listens there, while the address stays usable for the client.
    std::string target;
    {
        TestHostServer gone(GetParam());
        target = gone.target();
    }
    if (GetParam() == TestHostServer::Endpoint::UnixSocket) {
        // A plug-in that ended without removing its socket: the file is there, nobody listens.
        const std::string path = target.substr(std::string("unix://").size());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies one byte less than the field holds; as the structure was zeroed, the path stays
        // terminated.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // bind() creates the socket file, and closing the descriptor does not remove it. Without
        // listen() a connection is refused. bind() would fail if the file still existed, so this
        // also relies on the ended server having removed its own.
        ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(stale);
    }
    // Were the calls waiting for the channel to become ready, each would last the deadline.
    const PhotoshopPluginClient client(target, std::chrono::minutes(10));
    for (const Wrapper& wrapper : wrappers()) {
        SCOPED_TRACE(wrapper.name);
        LogCapture log;
        const auto [status, defaultAnswer] = wrapper.call(client);
        EXPECT_EQ(status.error_code(), grpc::StatusCode::UNAVAILABLE) << status.error_message();
        EXPECT_TRUE(defaultAnswer);
        // Matches the line up to the code only, because the text after it comes from the failed
        // connection and not from a test host, which words its failures itself.
        EXPECT_EQ(log.count(std::string("Call to the host plug-in failed: ") + wrapper.method +
                            ": UNAVAILABLE"),
                  1);
    }
}

// A call that gets no answer must end by itself and leave the client fit for the next one.
TEST_P(PluginClientOnEachEndpoint, AnUnansweredCallEndsAtTheDeadline) {
    TestHostServer server(GetParam());
    serveAll(server);
    server.leaveUnanswered("getRunOptions");
    // Long enough for the answered call below on a busy machine.
    const PhotoshopPluginClient client(server.target(), 2s);

    const CallResult<std::string> preset = client.presetName();
    EXPECT_EQ(preset.status.error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
    EXPECT_EQ(preset.answer, "");
    // One record means that the timed-out call was not repeated behind the caller's back.
    ASSERT_EQ(server.calls().size(), 1U);
    // The server saw the call but never finished it, so the record has no status and its JSON form
    // says null.
    EXPECT_FALSE(server.calls()[0].status.has_value());
    EXPECT_NE(server.calls()[0].json().find("\"status\":null"), std::string::npos);

    server.answer("getRunOptions");
    // The first call has used up the whole 2 s. This one can succeed only if the time is counted
    // anew for each call and not from the making of the client.
    const CallResult<std::string> again = client.presetName();
    EXPECT_TRUE(again.ok()) << again.failure();
    EXPECT_EQ(again.answer, "Warm tones");
}

// Runs each of the four TEST_P tests above once per endpoint, eight in all. Without this the
// parameterised tests would have no values to run with.
INSTANTIATE_TEST_SUITE_P(Endpoints, PluginClientOnEachEndpoint,
                         testing::Values(TestHostServer::Endpoint::Tcp,
                                         TestHostServer::Endpoint::UnixSocket),
                         endpointName);

// Guards against an answer being kept between calls: three uses of a wrapper must give three
// records on the server, for the accessors of the run options too.
TEST_F(PluginClient, EveryWrapperCallsThePlugInAgain) {
    TestHostServer server;
    serveAll(server);
    const PhotoshopPluginClient client(server.target());
    for (const Wrapper& wrapper : wrappers()) {
        SCOPED_TRACE(wrapper.name);
        // Drops the records of the previous wrapper, so that the list compared below holds this
        // one's three calls alone.
        server.clearCalls();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(wrapper.call(client).first.ok());
        EXPECT_EQ(server.methods(), std::vector<std::string>(3, wrapper.method));
    }
}

TEST_F(PluginClient, AReconnectReplacesTheTarget) {
    TestHostServer first;
    TestHostServer second;
    auto client = std::make_unique<PhotoshopPluginClient>(first.target());
    EXPECT_TRUE(client->getRunOptions().ok());
    // The new client is built before the assignment destroys the old one, so both exist for a
    // moment. From here on calls must reach the second server alone; the first keeps its single
    // record.
    client = std::make_unique<PhotoshopPluginClient>(second.target());
    EXPECT_TRUE(client->getRunOptions().ok());
    EXPECT_TRUE(client->setupResult(false).ok());
    EXPECT_EQ(first.methods(), std::vector<std::string>{"getRunOptions"});
    EXPECT_EQ(second.methods(), (std::vector<std::string>{"getRunOptions", "setReturnStatus"}));
}

// Sets environment variables for its lifetime.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::map<std::string, std::string>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // Copies the old value before setenv() runs, which may invalidate the pointer from
            // getenv(). An empty optional stands for a variable that was not set, as distinct from
            // one set to an empty text.
            previous[name] = old ? std::optional<std::string>(old) : std::nullopt;
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    // Puts each variable back, and removes those that did not exist before, so that tests running
    // later in this process see the former environment.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : previous) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> previous;
};

TEST_F(PluginClient, AProxyInTheEnvironmentDoesNotCarryTheLink) {
    // Set before gRPC starts in this process; nothing listens at the proxy's address (the
    // discard port), so a call through it would fail.
    const std::string deadProxy = "http://127.0.0.1:9";
    // Declared before the server and the client and so destroyed after them: the proxy settings
    // hold for as long as either exists.
    const ScopedEnvironment proxies(
        {{"grpc_proxy", deadProxy}, {"http_proxy", deadProxy}, {"https_proxy", deadProxy}});
    TestHostServer server;
    const PhotoshopPluginClient client(server.target());
    const CallResult<RunOptions> options = client.getRunOptions();
    EXPECT_TRUE(options.ok()) << options.failure();
    EXPECT_EQ(server.count("getRunOptions"), 1);
}

// Four threads share one const client without a lock of their own. Ten calls from each must give
// 40 correct answers and 40 records on the server, so none is lost, mixed up or merged with
// another.
TEST_F(PluginClient, CallsFromSeveralThreadsAtOnce) {
    TestHostServer server;
    serveAll(server);
    const PhotoshopPluginClient client(server.target());
    // Atomic because the threads count at the same time. A wrong or failed answer is simply not
    // counted and shows up as a total below 40.
    std::atomic<int> answered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 10; ++i) {
                if (client.presetName().answer == "Warm tones") ++answered;
            }
        });
    }
    // Joining comes before the checks, as the counter is final only then; destroying a thread that
    // has not been joined would end the program.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(answered, 40);
    EXPECT_EQ(server.count("getRunOptions"), 40);
}

// The client refuses an answer that names a file it must not use: the call was made, the
// answer is the default one and the reason says what is wrong. `reason` nullptr: the answer
// naming `path` is accepted.
template <typename Answer>
void expectVerdict(const CallResult<Answer>& result, const std::string& path, const char* reason) {
    if (reason == nullptr) {
        EXPECT_TRUE(result.ok()) << result.failure();
        EXPECT_EQ(result.answer.filepath(), path);
        return;
    }
    EXPECT_EQ(result.status.error_code(), grpc::StatusCode::FAILED_PRECONDITION);
    // Looks for `reason` as a part of the text, so the tables below need to give only the words
    // that tell one refusal from another.
    EXPECT_NE(result.failure().find(reason), std::string::npos) << result.failure();
    EXPECT_TRUE(isDefault(result.answer));
}

// Each case starts from an answer that is accepted and spoils one thing: the path, the kind of
// file, its size, its owner or the numbers that describe it.
TEST_F(PluginClient, RawPixelFilesThatAreRefused) {
    TestHostServer server;
    serveAll(server, 8);
    const PhotoshopImageInfo good = server.imageInfo();
    const fs::path raw = good.filepath();
    const std::uintmax_t size = fs::file_size(raw);
    // 720000 bytes at one byte a sample. The sizes quoted in the table, 719999 and 720001, follow
    // from it, so a different start would make the cases pointless.
    ASSERT_EQ(size, 600U * 400U * 3U);
    fs::create_symlink(raw, folder / "link.raw");
    // Nobody opens this FIFO for writing, so a client that opened it for reading in the ordinary
    // blocking way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "fifo.raw").c_str(), 0600), 0);
    fs::create_directory(folder / "folder.raw");
    // The sizes are changed on copies, since the handed-over file must stay whole for the accepted
    // case and for the last check of this test.
    fs::copy_file(raw, folder / "short.raw");
    fs::resize_file(folder / "short.raw", size - 1);
    fs::copy_file(raw, folder / "long.raw");
    fs::resize_file(folder / "long.raw", size + 1);

    // Gives a copy of the good answer with one change applied, which leaves `good` itself as the
    // base for the next case.
    const auto with = [&](std::function<void(PhotoshopImageInfo&)> change) {
        PhotoshopImageInfo info = good;
        change(info);
        return info;
    };
    const auto at = [&](const fs::path& path) {
        return with([&](PhotoshopImageInfo& info) { info.set_filepath(path.string()); });
    };
    struct Case {
        const char* name;
        PhotoshopImageInfo info;
        const char* reason;  // nullptr: accepted
    };
    // The claim of 16 bits doubles the expected size from 720000 to 1440000 while the file stays
    // as it is. The depth of 12 is no declared enum value, but proto3 carries such numbers
    // unchanged, so the client does get to see it.
    std::vector<Case> cases = {
        {"the file handed over", good, nullptr},
        {"a symbolic link to it", at(folder / "link.raw"), "is a symbolic link"},
        {"a FIFO", at(folder / "fifo.raw"), "is a FIFO"},
        {"a folder", at(folder / "folder.raw"), "is a folder"},
        {"a missing file", at(folder / "missing.raw"), "No such file or directory"},
        {"no file named", at(""), "no raw pixel file was named"},
        {"one byte short", at(folder / "short.raw"), "holds 719999 bytes where 600 x 400"},
        {"one byte long", at(folder / "long.raw"), "holds 720001 bytes"},
        {"16 bits claimed for an 8-bit file",
         with([](auto& i) { i.set_depth(PhotoshopImageInfo::IMAGE_16BIT); }),
         "pixels at 16 bits a sample take 1440000"},
        {"a depth of 12",
         with([](auto& i) { i.set_depth(static_cast<PhotoshopImageInfo::ImageDepth>(12)); }),
         "at 12 bits a sample cannot be read"},
        {"no width", with([](auto& i) { i.set_width(0); }), "cannot be read"},
        {"a negative height", with([](auto& i) { i.set_height(-400); }), "cannot be read"},
    };
    if (::geteuid() == 0) {
        // A device: as root the owner matches, so its kind refuses it.
        cases.push_back({"a device", at("/dev/zero"), "is a device"});
        // Only root may give a file away, so this case exists only in a run as root. The copy has
        // the right size and kind; its owner alone is wrong.
        fs::copy_file(raw, folder / "foreign.raw");
        ASSERT_EQ(::chown((folder / "foreign.raw").c_str(), 65534, 65534), 0);
        cases.push_back(
            {"another user's file", at(folder / "foreign.raw"), "belongs to another user (65534)"});
    } else {
        cases.push_back({"a device", at("/dev/zero"), "belongs to another user (0)"});
    }
    const PhotoshopPluginClient client(server.target());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setImageInfo(c.info);
        server.clearCalls();
        const CallResult<PhotoshopImageInfo> result = client.getImageInfo();
        // Shows that the refusal came after the plug-in had answered, and that the client did not
        // ask again.
        EXPECT_EQ(server.count("getImageInfo"), 1);
        expectVerdict(result, c.info.filepath(), c.reason);
    }
    // The accepted and the refused calls alike must leave the plug-in's file at its full size.
    EXPECT_EQ(fs::file_size(raw), size);
}

TEST_F(PluginClient, ColourProfilesThatAreRefused) {
    TestHostServer server;
    serveAll(server);
    const fs::path icc = folder / "profile.icc";
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the client looks at it.
    std::ofstream(folder / "text.icc") << "not a profile";
    fs::create_symlink(icc, folder / "link.icc");
    // An empty path is accepted here, unlike in the pixel test above: an image may come without a
    // profile, and the answer then passes through with its path empty.
    const struct {
        const char* name;
        fs::path path;
        const char* reason;  // nullptr: accepted
    } cases[] = {
        {"the sRGB profile handed over", icc, nullptr},
        {"no profile", "", nullptr},
        {"a text file", folder / "text.icc", "is not an ICC profile"},
        {"a symbolic link to the profile", folder / "link.icc", "is a symbolic link"},
        {"a missing file", folder / "missing.icc", "No such file or directory"},
    };
    const PhotoshopPluginClient client(server.target());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setColorProfilePath(c.path.string());
        const CallResult<PhotoshopColorProfileInfo> result = client.getColorProfileInfo();
        expectVerdict(result, c.path.string(), c.reason);
    }
}

TEST_F(PluginClient, SocketsThatAreRefused) {
    TestHostServer server(TestHostServer::Endpoint::UnixSocket);
    const fs::path socket = home.path("home") / "KavCollection.sock";
    // Pins the form of the address, since the links and the change of owner below work on the path
    // of the socket itself.
    ASSERT_EQ(server.target(), "unix://" + socket.string());
    fs::create_symlink(socket, folder / "link.sock");
    std::ofstream(folder / "file.sock") << "";
    // 1 + 120 + 19 characters make the 140 bytes quoted in the reason; 107 is what fits a 108-byte
    // sun_path with its terminator.
    const std::string longPath = "/" + std::string(120, 'h') + "/KavCollection.sock";
    const struct {
        const char* name;
        std::string target;
        grpc::StatusCode code;
        std::string reason;
    } cases[] = {
        {"a symbolic link to the socket", "unix://" + (folder / "link.sock").string(),
         grpc::StatusCode::FAILED_PRECONDITION, "is a symbolic link, not a socket"},
        {"a regular file", "unix://" + (folder / "file.sock").string(),
         grpc::StatusCode::FAILED_PRECONDITION, "is a regular file, not a socket"},
        {"no socket", "unix://" + (folder / "missing.sock").string(), grpc::StatusCode::UNAVAILABLE,
         "cannot be used: No such file or directory"},
        {"a home folder too long for a socket address", "unix://" + longPath,
         grpc::StatusCode::FAILED_PRECONDITION,
         "the plug-in's socket path " + longPath +
             " is 140 bytes long; a Unix socket address holds 107"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts before the client is built, so a line logged during construction would count too;
        // exactly one may appear for the call.
        LogCapture log;
        const PhotoshopPluginClient client(c.target);
        const CallResult<bool> result = client.isSmartLayer();
        EXPECT_EQ(result.status.error_code(), c.code);
        EXPECT_NE(result.failure().find(c.reason), std::string::npos) << result.failure();
        EXPECT_EQ(log.count("Call to the host plug-in failed: " + result.failure()), 1);
    }
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(socket.c_str(), 65534, 65534), 0);
        const PhotoshopPluginClient client(server.target());
        const CallResult<RunOptions> result = client.getRunOptions();
        EXPECT_NE(result.failure().find("belongs to another user (65534)"), std::string::npos)
            << result.failure();
        // Gives the socket back to root, or the last call of this test would be refused as well.
        ASSERT_EQ(::lchown(socket.c_str(), 0, 0), 0);
    }
    // None of the refused clients got as far as the server. The call after this one then succeeds,
    // which shows that the server was up and the paths were the reason.
    EXPECT_TRUE(server.calls().empty());
    EXPECT_TRUE(PhotoshopPluginClient(server.target()).getRunOptions().ok());
}

// Records the path of every call it receives and answers none of them.
class PathRecorder : public grpc::CallbackGenericService {
public:
    grpc::ServerGenericBidiReactor* CreateReactor(
        grpc::GenericCallbackServerContext* context) override {
        {
            // gRPC may call this from its own threads while the test reads the list. The inner
            // block gives the lock up before the base class takes over.
            std::lock_guard lock(mutex);
            received.push_back(context->method());
        }
        // The base class's reactor ends the call with UNIMPLEMENTED, the status that the test
        // below expects from each wrapper.
        return CallbackGenericService::CreateReactor(context);
    }
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex);
        return received;
    }

private:
    std::mutex mutex;
    std::vector<std::string> received;
};

TEST_F(PluginClient, EachMethodTravelsOnItsPath) {
    // The server holds only a pointer to the recorder, so the recorder is declared first and
    // outlives it.
    PathRecorder recorder;
    grpc::ServerBuilder builder;
    int port = 0;
    // Port 0 lets the system pick a free one. The number is written to `port` once the server
    // starts and stays 0 if binding failed, hence the check below.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.RegisterCallbackGenericService(&recorder);
    const std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
    ASSERT_NE(port, 0);
    const PhotoshopPluginClient client("127.0.0.1:" + std::to_string(port));
    for (const Wrapper& wrapper : wrappers()) {
        EXPECT_EQ(wrapper.call(client).first.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    }
    const std::string service = "/qel.kav4.rpc.PhotoshopFilterPluginServer/";
    // The calls are made one after another, so the paths come in the order of the table, with the
    // four wrappers of getRunOptions side by side.
    EXPECT_EQ(recorder.paths(), (std::vector<std::string>{
                                    service + "getImageInfo", service + "getColorProfileInfo",
                                    service + "getRunOptions", service + "getRunOptions",
                                    service + "getRunOptions", service + "getRunOptions",
                                    service + "setFilterParameters", service + "setReturnStatus"}));
    server->Shutdown();
}

}  // namespace
