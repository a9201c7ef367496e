// kav_test_host: plays a host application with the filter plug-in inside it. Serves the plug-in's
// side of the link (TestHostServer), starts PROGRAM --host <port|1> [--showUI <value>]
// [ARGUMENTS...] as its child, as a host starts its editor, prints every call the child made as
// a JSON line on standard output once the child has ended, and exits with the child's status.
// The child's own output goes to standard error. Exit status 2: the command line or the test
// host itself failed.
#include <absl/status/status.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "TestHostServer.h"

namespace {

using qel::kav4::rpc::PhotoshopImageInfo;
using qel::kav4::rpc::RunOptions;

// Tries each code from 0 (OK) to UNAUTHENTICATED and compares its Abseil name with the text, which
// must match exactly, capitals included. The casts work because gRPC and Abseil number their
// status codes alike: "UNAVAILABLE" is found at 14 and returned as the gRPC code 14.
grpc::StatusCode statusCodeNamed(const QString& name) {
    for (int code = 0; code <= static_cast<int>(grpc::StatusCode::UNAUTHENTICATED); ++code) {
        if (absl::StatusCodeToString(static_cast<absl::StatusCode>(code)) == name.toStdString())
            return static_cast<grpc::StatusCode>(code);
    }
    // Caught in `main`, which ends with 2 before any child is started.
    throw std::runtime_error("no status code is named " + name.toStdString());
}

// Tries the text as a name of the schema first and as a decimal number second, so "PLUGIN_MODE" is
// settled by the parser, while "7" falls through to `toInt`. Text that is neither throws.
RunOptions::ST_mode stoolModeOf(const QString& text) {
    RunOptions::ST_mode mode = RunOptions::UNDEFINED;
    if (RunOptions::ST_mode_Parse(text.toStdString(), &mode)) return mode;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber) throw std::runtime_error("not a selective tool mode: " + text.toStdString());
    // A number the schema does not declare is sent as it is, as proto3 allows.
    return static_cast<RunOptions::ST_mode>(number);
}

// A folder for the exchange files that is removed with the object when it was made here.
class ExchangeFolder {
public:
    // A given folder is used as it stands: it is neither created here nor removed later.
    explicit ExchangeFolder(const QString& given) {
        if (!given.isEmpty()) {
            folder = given.toStdString();
            return;
        }
        // `mkdtemp` replaces the six X in place, so it needs a writable string, which afterwards
        // holds the name of the created folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "kav-host-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder for the exchange files");
        folder = pattern;
        owned = true;
    }
    ~ExchangeFolder() {
        // The overload with an error code keeps the destructor from throwing when a file cannot be
        // removed.
        std::error_code ignored;
        if (owned) std::filesystem::remove_all(folder, ignored);
    }
    // A copy would also count as owner and remove the folder while the other object still uses it.
    ExchangeFolder(const ExchangeFolder&) = delete;
    ExchangeFolder& operator=(const ExchangeFolder&) = delete;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    bool owned = false;
};

// Turns the options into the server's prepared answers, and must run before the child starts,
// since the child may call at once. The image info is taken from the server after `handOver`,
// completed in a local copy and set back as a whole. Without --image it stays empty except for any
// --params.
void configure(kavtest::TestHostServer& host, const QCommandLineParser& options,
               const std::filesystem::path& folder) {
    PhotoshopImageInfo image;
    if (options.isSet("image")) {
        const int depth = options.value("depth").isEmpty() ? 8 : options.value("depth").toInt();
        host.handOver(options.value("image").toStdString(), depth, folder);
        image = host.imageInfo();
        image.set_original_image_path(options.isSet("original")
                                          ? options.value("original").toStdString()
                                          : options.value("image").toStdString());
        if (options.isSet("truncate")) {
            // Shortens the file while the image info stays unchanged, so the two disagree: a 600 x
            // 400 image at 8 bits has 720000 bytes, and "--truncate 3" leaves 719997. The minimum
            // stops the unsigned subtraction from wrapping; a larger count leaves an empty file.
            const auto size = std::filesystem::file_size(image.filepath());
            std::filesystem::resize_file(
                image.filepath(),
                size - std::min<std::uintmax_t>(size, options.value("truncate").toULongLong()));
        }
    }
    if (options.isSet("params")) {
        QFile file(options.value("params"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + options.value("params").toStdString());
        const QByteArray text = file.readAll();
        // The size is passed along so that the text is taken whole, even with a zero byte in it.
        image.mutable_params()->set_data(text.constData(), static_cast<std::size_t>(text.size()));
    }
    host.setImageInfo(image);

    RunOptions run;
    run.set_is_smart_layer(options.isSet("smart-layer"));
    run.set_is_called_by_stool(options.isSet("stool"));
    run.set_stool_available(options.isSet("stool-available"));
    run.set_preset_name(options.value("preset-name").toStdString());
    if (options.isSet("stool-mode")) run.set_stool_mode(stoolModeOf(options.value("stool-mode")));
    host.setRunOptions(run);

    // The option may be repeated, once for each method that should fail.
    for (const QString& failure : options.values("fail")) {
        const QStringList parts = failure.split('=');
        if (parts.size() != 2) throw std::runtime_error("--fail takes METHOD=CODE");
        host.fail(parts[0].toStdString(), statusCodeNamed(parts[1]));
    }
    for (const QString& failure : options.values("fail-after")) {
        const QStringList parts = failure.split('=');
        // `value` yields an empty string for a missing part, so malformed text reaches the check
        // below instead of an index out of range. "getImageInfo:2=UNAVAILABLE" splits into the
        // method, 2 answers and the code; 0 answers is accepted too.
        const QStringList counted = parts.value(0).split(':');
        bool isNumber = false;
        const int answers = counted.value(1).toInt(&isNumber);
        if (parts.size() != 2 || counted.size() != 2 || !isNumber || answers < 0)
            throw std::runtime_error("--fail-after takes METHOD:ANSWERS=CODE");
        host.failAfter(counted[0].toStdString(), answers, statusCodeNamed(parts[1]));
    }
    for (const QString& method : options.values("no-answer"))
        host.leaveUnanswered(method.toStdString());
    if (options.isSet("silent")) host.leaveEveryMethodUnanswered();
}

// Runs the child with its standard output sent to standard error; its exit status, or 128 and
// the signal that ended it. The arguments are made ready before the fork.
int runChild(const std::vector<std::string>& command) {
    // These pointers lead into the strings of `command`, which must stay unchanged until the exec.
    // `execv` takes non-const pointers but does not write through them, and it needs the closing
    // null.
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.data()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("the child could not be started");
    // The child's output moves to standard error so that standard output carries only the JSON
    // lines. `execv` does not search PATH, so the program must be given as a path. `_exit` skips
    // the destructors and exit handlers, which belong to the parent.
    if (child == 0) {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        // Nothing that allocates between fork and exec: the server's threads were running.
        constexpr char message[] = "kav_test_host: the program could not be started\n";
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, message, sizeof message - 1);
        ::_exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR only repeats it.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("the child could not be waited for");
    }
    // A child ended by signal 11 gives 139. A normal exit keeps its low eight bits, so -1 arrives
    // as 255.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    // Parsing stops at the program's name, so options written after it, such as --paste, go to the
    // editor instead of being rejected here as unknown.
    options.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // Entries with a third string take a value; the others are plain flags, read with `isSet`.
    options.addOptions({
        {"socket",
         "Listen on unix://$HOME/KavCollection.sock and pass --host 1 (default: a "
         "port on 127.0.0.1)."},
        {"showUI", "Pass --showUI with this value.", "value"},
        {"image", "Hand over this photograph as the raw pixel file, with an sRGB profile.", "file"},
        {"depth", "Bits a sample of the raw pixel file: 8 (default) or 16.", "bits"},
        {"folder", "Folder of the exchange files (default: a temporary one, removed at the end).",
         "folder"},
        {"original", "The host document's path (default: the --image path).", "path"},
        {"truncate", "Remove this many bytes from the end of the raw pixel file.", "bytes"},
        {"params", "Parameters left on the layer last time: the text of this file.", "file"},
        {"smart-layer", "The layer is a smart object."},
        {"stool", "The filter was started by the selective tool."},
        {"stool-available", "The selective tool is available."},
        {"preset-name", "The preset the selective tool asks for.", "name"},
        {"stool-mode", "The selective tool's mode: a name (PLUGIN_MODE) or a number.", "mode"},
        {"fail", "End every call of METHOD with the status CODE (UNAVAILABLE, INTERNAL, ...).",
         "METHOD=CODE"},
        {"fail-after",
         "Answer the first ANSWERS calls of METHOD, then end every later one with the status "
         "CODE, as a plug-in that ended does.",
         "METHOD:ANSWERS=CODE"},
        {"no-answer", "Leave every call of METHOD unanswered.", "METHOD"},
        {"silent", "Take the connection and leave every call unanswered."},
    });
    options.addPositionalArgument("program", "The editor to start, with its arguments.",
                                  "PROGRAM [ARGUMENTS...]");
    const QCommandLineOption help = options.addHelpOption();
    // `parse` only reports errors, where `process` would end the program itself with its own
    // status instead of the 2 used here.
    const bool parsed = options.parse(application.arguments());
    if (parsed && options.isSet(help)) {
        std::cout << options.helpText().toStdString();
        return 0;
    }
    if (!parsed || options.positionalArguments().isEmpty()) {
        std::cerr
            << "kav_test_host: "
            << (parsed ? QStringLiteral("no program to start") : options.errorText()).toStdString()
            << "\n"
            << options.helpText().toStdString();
        return 2;
    }
    try {
        // Declared before the server so that it is destroyed after it: the exchange files outlast
        // both the child's run and the server.
        const ExchangeFolder folder(options.value("folder"));
        kavtest::TestHostServer host(options.isSet("socket")
                                         ? kavtest::TestHostServer::Endpoint::UnixSocket
                                         : kavtest::TestHostServer::Endpoint::Tcp);
        configure(host, options, folder.path());

        const QStringList positional = options.positionalArguments();
        // The link options come directly after the program, before the caller's own arguments:
        // PROGRAM --host 1 --showUI 0 and then the rest.
        std::vector<std::string> command = {positional.first().toStdString(), "--host",
                                            host.hostOption()};
        if (options.isSet("showUI")) {
            command.push_back("--showUI");
            command.push_back(options.value("showUI").toStdString());
        }
        for (const QString& argument : positional.mid(1)) command.push_back(argument.toStdString());

        const int status = runChild(command);
        // Printed only after the child has ended, so the list covers its whole run.
        for (const kavtest::TestHostServer::Call& call : host.calls())
            std::cout << call.json() << "\n";
        std::cout.flush();
        return status;
    } catch (const std::exception& e) {
        std::cerr << "kav_test_host: " << e.what() << "\n";
        return 2;
    }
}
