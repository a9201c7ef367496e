/*
 * Takes over Qt's process-wide message output and turns each message into one line of a logger
 * found by name.
 */
#include "app/QtLogger.h"

#include <spdlog/spdlog.h>

#include <QDir>

namespace ui::logging {

std::shared_ptr<spdlog::logger> QtLogger::createLogger(
    std::shared_ptr<spdlog::sinks::base_sink<std::mutex>> sink) {
    qInstallMessageHandler(&QtLogger::handler);
    // Creating the logger does not register it; until the caller does, the handler drops Qt's
    // messages.
    return std::make_shared<spdlog::logger>("qt", std::move(sink));
}

void QtLogger::handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::shared_ptr<spdlog::logger> logger = spdlog::get("qt");
    if (!logger) return;
    QString file = QDir::fromNativeSeparators(QString::fromUtf8(context.file ? context.file : ""));
    // Keeps what follows the last "src/": "/build/src/app/Foo.cpp" becomes "app/Foo.cpp", and a
    // path without it stays whole.
    const int src = file.lastIndexOf(QStringLiteral("src/"));
    if (src >= 0) file = file.mid(src + 4);
    const QString function = getFnName(QString::fromUtf8(context.function ? context.function : ""));
    spdlog::level::level_enum level;
    switch (type) {
        case QtDebugMsg:
            level = spdlog::level::debug;
            break;
        case QtInfoMsg:
            level = spdlog::level::info;
            break;
        case QtWarningMsg:
            level = spdlog::level::warn;
            break;
        case QtCriticalMsg:
            level = spdlog::level::err;
            break;
        case QtFatalMsg:
            level = spdlog::level::critical;
            break;
        default:
            return;
    }
    logger->log(level, "<{}:{}><{}> {}", file.toStdString(), context.line, function.toStdString(),
                message.toStdString());
}

// The first space-separated part with a parenthesis holds the name: "int f(int, char)" splits into
// "int", "f(int," and "char)", which gives "f". A part that begins with the parenthesis leaves no
// name, so the whole text is returned.
QString QtLogger::getFnName(const QString& signature) {
    const QStringList parts = signature.split(QLatin1Char(' '));
    for (const QString& part : parts) {
        if (!part.contains(QLatin1Char('('))) continue;
        const QString name = part.left(part.indexOf(QLatin1Char('(')));
        return name.isEmpty() ? signature : name;
    }
    return signature;
}

}  // namespace ui::logging
