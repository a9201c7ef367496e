#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QStringList>

namespace ui::commandline {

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
    if (!parser.parse(arguments))
        throw CommandLineError((QCoreApplication::applicationName() + QStringLiteral(": ") +
                                parser.errorText() + QStringLiteral("\n\n") + parser.helpText())
                                   .toStdString());
}

bool isInterfaceShown(const QCommandLineParser& parser) {
    return !parser.isSet(QStringLiteral("showUI")) ||
           parser.value(QStringLiteral("showUI")).toInt() != 0;
}

std::string hostTarget(const QString& value, const std::string& homeFolder) {
    if (value.toInt() == 1)
        return QStringLiteral("unix://%1/%2")
            .arg(QString::fromStdString(homeFolder), QStringLiteral("KavCollection.sock"))
            .toStdString();
    return "127.0.0.1:" + value.toStdString();
}

}  // namespace ui::commandline
