// Stands in for the editor that a test host starts: takes the program's own command line
// ("--host <port|1>", "--showUI", ...), builds the plug-in address as the program does, and makes
// the calls named by its positional arguments, in order. Prints the host it detects
// ("host <type>|<name>"), whether the interface is shown ("interface shown|hidden"), the address
// ("target <address>") and each call's outcome
// ("<method> ok" or "<method> failed: <reason>"); exits with the status of a last argument
// "exit=<n>" (default 0).
#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <map>

#include "app/CommandLine.h"
#include "host/PhotoshopPluginClient.h"
#include "platform/HostDetector.h"
#include "platform/Locations.h"

namespace {

using qel::kav4::rpc::PhotoshopPluginClient;

template <typename Answer>
std::string outcome(const qel::kav4::rpc::CallResult<Answer>& result) {
    return result.ok() ? "ok" : "failed: " + result.failure();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::unique_ptr<QCommandLineParser> parser = ui::commandline::createParser();
    ui::commandline::parse(*parser, application.arguments());

    const hostDetector::HostInfo host = hostDetector::getParentProcessInfo();
    std::printf("host %d|%s\n", static_cast<int>(host.type()), host.name().toUtf8().constData());
    std::printf("interface %s\n", ui::commandline::isInterfaceShown(*parser) ? "shown" : "hidden");
    const std::string target =
        ui::commandline::hostTarget(parser->value(QStringLiteral("host")), dav::getHomeDir());
    std::printf("target %s\n", target.c_str());

    const PhotoshopPluginClient client(target);
    const std::map<QString, std::function<std::string()>> calls = {
        {QStringLiteral("getImageInfo"), [&] { return outcome(client.getImageInfo()); }},
        {QStringLiteral("getColorProfileInfo"),
         [&] { return outcome(client.getColorProfileInfo()); }},
        {QStringLiteral("getRunOptions"), [&] { return outcome(client.getRunOptions()); }},
        {QStringLiteral("setFilterParameters"),
         [&] { return outcome(client.setFilterParameters("{\n    \"probe\": true\n}\n")); }},
        {QStringLiteral("setReturnStatus"), [&] { return outcome(client.setupResult(true)); }},
    };
    int status = 0;
    for (const QString& argument : parser->positionalArguments()) {
        if (argument.startsWith(QStringLiteral("exit="))) {
            status = argument.mid(5).toInt();
            continue;
        }
        const auto call = calls.find(argument);
        const std::string result = call == calls.end() ? "unknown" : call->second();
        std::printf("%s %s\n", argument.toUtf8().constData(), result.c_str());
    }
    std::fflush(stdout);
    return status;
}
