/*
 * Plain storage for the detected host: type, name and statistic type are fixed by the constructor,
 * while the file path, file name and smart-layer flag are filled in later by setters. Path and
 * name are independent; setting one leaves the other unchanged.
 */
#include "platform/HostInfo.h"

namespace hostDetector {

HostInfo::HostInfo()
    : HostInfo(QStringLiteral("Invalid"), QStringLiteral("Invalid"), InvalidHost) {}

HostInfo::HostInfo(const QString& name, const QString& statisticType, HostType type)
    : hostType(type), hostName(name), statistic(statisticType) {}

HostInfo::HostType HostInfo::type() const { return hostType; }

QString HostInfo::name() const { return hostName; }

QString HostInfo::statisticType() const { return statistic; }

QString HostInfo::currentFilePath() const { return filePath; }

void HostInfo::setFilePath(const QString& path) { filePath = path; }

QString HostInfo::currentFileName() const { return fileName; }

void HostInfo::setCurrentFileName(const QString& name) { fileName = name; }

bool HostInfo::getSmartLayer() const { return smartLayer; }

void HostInfo::setSmartLayer(bool value) { smartLayer = value; }

HostInfo::operator QString() const {
    // Lightroom, for example, gives "[HostInfo: type: 2 name: Lightroom]".
    return QStringLiteral("[HostInfo: type: %1 name: %2]")
        .arg(static_cast<int>(hostType))
        .arg(hostName);
}

}  // namespace hostDetector
