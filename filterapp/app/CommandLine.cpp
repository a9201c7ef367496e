/*
 * Defines the program's options, parses the command line, and turns option values into file URLs,
 * a visibility flag and a plug-in address. The table built by createParser also serves the early
 * visibility check, which parses with a throwaway parser. Names of single input and output files
 * are looked up a second time in the process's raw arguments, because Qt's decoded text can lose
 * bytes; the images to open are taken from the decoded text alone.
 */
#include "app/CommandLine.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

#include "platform/LocalFileUrl.h"

namespace ui::commandline {

namespace {

// The long options that take a value, and the short names of such options.
const QList<QByteArray> kValueOptions = {"host",  "open",   "showUI", "resourceRootDir",
                                         "input", "params", "output"};
// Both lists must agree with the value-taking options in createParser: the value of an option
// missing here would be scanned as an option itself.
const QList<QByteArray> kShortValueOptions = {"-h", "-o"};

// The arguments the process was started with, bytes as given (Qt's arguments are decoded text).
QList<QByteArray> rawArguments() {
    QFile file(QStringLiteral("/proc/self/cmdline"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The kernel ends each argument with a NUL, so "a\0b\0" splits into "a", "b" and an empty
    // tail. Just one empty element is removed, which keeps an empty last argument that was really
    // given.
    QList<QByteArray> arguments = file.readAll().split('\0');
    if (!arguments.isEmpty() && arguments.back().isEmpty()) arguments.removeLast();
    return arguments;
}

// The last value of the long option `name` as QCommandLineParser reads the line: "--name value"
// or "--name=value", options that take a value taking the next argument whatever it is, up to
// "--".
std::optional<QByteArray> lastRawValue(const QList<QByteArray>& arguments, const QByteArray& name) {
    std::optional<QByteArray> value;
    for (int i = 1; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        if (argument == "--") break;
        // The value after a short option is skipped, so that in "-o --input" the second word is
        // not mistaken for an option.
        if (kShortValueOptions.contains(argument)) {
            ++i;
            continue;
        }
        if (!argument.startsWith("--")) continue;
        const int equals = argument.indexOf('=');
        // For "--input=a.jpg" the '=' is at 7, and mid(2, 5) gives "input"; without '=' the length
        // -1 takes the rest.
        const QByteArray option = argument.mid(2, equals < 0 ? -1 : equals - 2);
        if (!kValueOptions.contains(option)) continue;
        // The '=' form carries its own value. Otherwise the index moves on even when the option is
        // not the one sought, so its value is never read as an option; an option at the very end,
        // with no value, changes nothing.
        if (equals >= 0) {
            if (option == name) value = argument.mid(equals + 1);
        } else if (++i < arguments.size() && option == name) {
            value = arguments[i];
        }
    }
    return value;
}

}  // namespace

std::unique_ptr<QCommandLineParser> createParser() {
    auto parser = std::make_unique<QCommandLineParser>();
    parser->addOption({{QStringLiteral("h"), QStringLiteral("host")},
                       QStringLiteral("Running HOST photoshop"),
                       QStringLiteral("txt")});
    parser->addOption({{QStringLiteral("t"), QStringLiteral("test")},
                       QStringLiteral("Running Spix UI testing library")});
    parser->addOption({{QStringLiteral("o"), QStringLiteral("open")},
                       QStringLiteral("Open providen image file."),
                       QStringLiteral("jpg")});
    parser->addOption({QStringLiteral("showUI"), QStringLiteral("Whatever to show UI or not"),
                       QStringLiteral("txt")});
    QCommandLineOption resourceRoot(QStringLiteral("resourceRootDir"),
                                    QStringLiteral("Custom resource root directory"),
                                    QStringLiteral("resourceRootDir"));
    // Keeps the option out of helpText(), which parse() puts into its error message.
    resourceRoot.setFlags(QCommandLineOption::HiddenFromHelp);
    parser->addOption(resourceRoot);
    parser->addOption({QStringLiteral("paste"), QStringLiteral("Paste smart copy-past data.")});
    parser->addOption(
        {QStringLiteral("input"), QStringLiteral("input file name"), QStringLiteral("filename")});
    parser->addOption(
        {QStringLiteral("params"), QStringLiteral("params file name"), QStringLiteral("filename")});
    parser->addOption(
        {QStringLiteral("output"), QStringLiteral("output file name"), QStringLiteral("filename")});
    return parser;
}

void parse(QCommandLineParser& parser, const QStringList& arguments) {
    // QCommandLineParser::parse() only reports failure, where process() would print the message
    // and exit by itself; the caller thus decides how the run ends.
    if (!parser.parse(arguments))
        throw CommandLineError((QCoreApplication::applicationName() + QStringLiteral(": ") +
                                parser.errorText() + QStringLiteral("\n\n") + parser.helpText())
                                   .toStdString());
}

QUrl fileOptionUrl(const QCommandLineParser& parser, const QString& name) {
    const QString value = parser.value(name);
    if (value.isEmpty()) return {};
    const std::optional<QByteArray> raw = lastRawValue(rawArguments(), name.toUtf8());
    // The raw bytes count only if they decode to the value Qt found; a difference means the two
    // readings of the line disagree, and the bytes may belong to something else.
    if (raw && QString::fromLocal8Bit(*raw) == value) return ui::platform::localFileUrl(*raw);
    // U+FFFD marks bytes that the decoding could not represent, so this text no longer identifies
    // the file.
    if (value.contains(QChar::ReplacementCharacter)) {
        spdlog::error("The file name given to --{} is not UTF-8 and its bytes could not be read",
                      name.toStdString());
        return {};
    }
    return QUrl::fromLocalFile(value);
}

QString absoluteFileName(const QString& name) {
    const QString joined =
        QDir::isAbsolutePath(name) ? name : QDir::currentPath() + QLatin1Char('/') + name;
    const QFileInfo file(joined);
    // Whole path steps are compared, so a name such as "a..b.jpg" does not count. If "/a/link"
    // leads to "/x/y", then "/a/link/../b.jpg" becomes "/x/b.jpg", where cleanPath, working on the
    // text alone, would give "/a/b.jpg". A folder that cannot be resolved falls through to
    // cleanPath.
    if (joined.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        const QString folder = QFileInfo(file.path()).canonicalFilePath();
        if (!folder.isEmpty()) return QDir(folder).filePath(file.fileName());
    }
    return QDir::cleanPath(joined);
}

QList<QUrl> filesToOpen(const QCommandLineParser& parser) {
    QStringList names = parser.positionalArguments();
    const QString open = parser.value(QStringLiteral("open"));
    if (!open.isEmpty()) names.prepend(open);
    QList<QUrl> files;
    for (const QString& name : names) files.append(QUrl::fromLocalFile(absoluteFileName(name)));
    return files;
}

bool isInterfaceShown(const QCommandLineParser& parser) {
    return !parser.isSet(QStringLiteral("showUI")) ||
           parser.value(QStringLiteral("showUI")).toInt() != 0;
}

bool isInterfaceShown(const QStringList& arguments) {
    const std::unique_ptr<QCommandLineParser> parser = createParser();
    // Calls the parser's own parse(), whose result is dropped, and not the throwing parse() above:
    // a faulty line must still yield an answer here.
    parser->parse(arguments);
    return isInterfaceShown(*parser);
}

std::string hostTarget(const QString& value, const std::string& homeFolder) {
    if (value.toInt() == 1)
        return QStringLiteral("unix://%1/%2")
            .arg(QString::fromStdString(homeFolder), QStringLiteral("KavCollection.sock"))
            .toStdString();
    return "127.0.0.1:" + value.toStdString();
}

}  // namespace ui::commandline
