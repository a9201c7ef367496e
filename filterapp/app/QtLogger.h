#pragma once

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include <QString>
#include <QtGlobal>
#include <memory>
#include <mutex>

namespace ui::logging {

// Routes Qt's messages into the logger "qt".
class QtLogger {
public:
    // Installs the Qt message handler and creates the logger "qt" on `sink`.
    static std::shared_ptr<spdlog::logger> createLogger(
        std::shared_ptr<spdlog::sinks::base_sink<std::mutex>> sink);
    // Logs "<file:line><function> message"; dropped when no logger "qt" is registered.
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // "void ui::image::Foo::bar(int)" gives "ui::image::Foo::bar"; otherwise the whole text.
    static QString getFnName(const QString& signature);
};

}  // namespace ui::logging
