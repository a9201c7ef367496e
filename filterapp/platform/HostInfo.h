#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace hostDetector {

// The application that started this program, as detected at start-up, with the file it handed
// over.
class HostInfo {
    Q_GADGET
    Q_PROPERTY(HostType type READ type)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString currentFileName READ currentFileName WRITE setCurrentFileName)
    Q_PROPERTY(QString currentFilePath READ currentFilePath)
    Q_PROPERTY(bool smartLayer READ getSmartLayer WRITE setSmartLayer)
public:
    enum HostType {
        Standalone = 0,
        Photoshop = 1,
        Lightroom = 2,
        Bryndle = 3,
        Others = 4,
        InvalidHost = -1
    };
    Q_ENUM(HostType)

    // A record before detection: type InvalidHost, names "Invalid".
    HostInfo();
    HostInfo(const QString& name, const QString& statisticType, HostType type);

    HostType type() const;
    QString name() const;
    QString statisticType() const;
    QString currentFilePath() const;
    void setFilePath(const QString& path);
    QString currentFileName() const;
    void setCurrentFileName(const QString& fileName);
    bool getSmartLayer() const;
    void setSmartLayer(bool smartLayer);

    // "[HostInfo: type: <number> name: <name>]"
    operator QString() const;

private:
    HostType hostType;
    QString hostName;
    QString statistic;
    QString filePath;
    QString fileName;
    bool smartLayer = false;
};

}  // namespace hostDetector

Q_DECLARE_METATYPE(hostDetector::HostInfo)
