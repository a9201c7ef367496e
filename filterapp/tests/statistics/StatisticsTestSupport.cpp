#include "StatisticsTestSupport.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "settings/LegacyConfigFormat.h"

namespace statisticstest {

void writeConfiguration(const QString& path, const QSettings::SettingsMap& values) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ui::settings::legacy::writeXmlFile(file, values);
}

std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, count);
    return pclose(pipe.release()) == 0 ? output : std::string();
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace statisticstest
