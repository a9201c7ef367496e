/*
 * Names the host application by looking at process ids and executable links under /proc.
 * getParentProcessInfo first compares the direct parent with the Photoshop-compatible names; if
 * that fails, the whole chain of ancestors is searched for other photo applications. The matching
 * is done on executable paths, and the resulting name then decides the HostInfo type. Nothing is
 * cached: each query walks the chain again, so a parent that has ended in between can change the
 * answer.
 */
#include "platform/HostDetector.h"

#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <array>

namespace hostDetector {

// Compared with the whole file name of the parent's executable, not as a fragment: "Photo" would
// otherwise match many paths.
const std::vector<QString> affinityPhotoNames = {QStringLiteral("Photo"),
                                                 QStringLiteral("Affinity Photo")};

// The first entry contained in the path wins, so longer names must stand before those they
// contain. With "Adobe Photoshop CC" first, a path with "Adobe Photoshop CC 2019" would lose its
// year; the bare "Photoshop" at the end catches the remaining versions.
const std::vector<QString> photoshopHostNames = {
    QStringLiteral("Adobe Photoshop CC 2017"),
    QStringLiteral("Adobe Photoshop CC 2018"),
    QStringLiteral("Adobe Photoshop CC 2019"),
    QStringLiteral("Adobe Photoshop 2020"),
    QStringLiteral("Adobe Photoshop 2021"),
    QStringLiteral("Adobe Photoshop CC"),
    QStringLiteral("Adobe Photoshop Elements 2020"),
    QStringLiteral("Adobe Photoshop Elements 2021"),
    QStringLiteral("Adobe Photoshop Elements"),
    QStringLiteral("Photoshop Elements 2020"),
    QStringLiteral("Photoshop Elements 2021"),
    QStringLiteral("Photoshop Elements"),
    QStringLiteral("Photoshop"),
};

// Searched in order for the first fragment contained in a path, so numbered names come before
// their plain form: "ON1 Photo RAW 2019" must be tried before "ON1 Photo RAW".
const std::vector<HostPair> standaloneHostPairs = {
    {QStringLiteral("Qel Bryndle 1"), QStringLiteral("Qel Bryndle 1")},
    {QStringLiteral("Qel Bryndle 2"), QStringLiteral("Qel Bryndle 2")},
    {QStringLiteral("Qel Bryndle 3"), QStringLiteral("Qel Bryndle 3")},
    {QStringLiteral("Qel Bryndle 4"), QStringLiteral("Qel Bryndle 4")},
    {QStringLiteral("Qel Bryndle"), QStringLiteral("Qel Bryndle 1")},
    {QStringLiteral("ACDSee Pro"), QStringLiteral("ACDSee Pro")},
    {QStringLiteral("ACDSee Ultimate"), QStringLiteral("ACDSee Ultimate")},
    {QStringLiteral("ACDSee"), QStringLiteral("ACDSee")},
    {QStringLiteral("ON1 Photo RAW 2017"), QStringLiteral("ON1 Photo RAW 2017")},
    {QStringLiteral("ON1 Photo RAW 2018"), QStringLiteral("ON1 Photo RAW 2018")},
    {QStringLiteral("ON1 Photo RAW 2019"), QStringLiteral("ON1 Photo RAW 2019")},
    {QStringLiteral("ON1 Photo RAW 2020"), QStringLiteral("ON1 Photo RAW 2020")},
    {QStringLiteral("ON1 Photo RAW"), QStringLiteral("ON1 Photo RAW")},
    {QStringLiteral("Lightroom"), QStringLiteral("Lightroom")},
    {QStringLiteral("Capture One"), QStringLiteral("Capture One")},
};

namespace {

// The parent of `pid` from /proc/<pid>/stat, or -1. The command name (field 2) is in
// parentheses and may itself hold spaces and parentheses, so the fields after it are found from
// the last ")".
pid_t parentOf(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that has ended has no such file; the -1 then ends the caller's walk.
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0) return -1;
    // Skipping ")" and the space after it leaves the state as field 0 and the parent as field 1:
    // "1234 (my app) S 1000 ..." gives "S", "1000" and so on, hence 1000.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    bool ok = false;
    const pid_t parent = fields.size() > 1 ? static_cast<pid_t>(fields[1].toLong(&ok)) : -1;
    return ok ? parent : -1;
}

}  // namespace

pid_t getParentPID() {
    const pid_t parent = ::getppid();
    // getppid gives 0 when the parent lives outside this process's pid namespace; that is reported
    // as -1 as well.
    return parent > 0 ? parent : -1;
}

QString getProcessFullPath(pid_t pid) {
    if (pid <= 0) return {};
    std::array<char, 4096> buffer{};
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    // readlink adds no terminating zero, so the returned length marks the end of the path. It
    // fails for a process that has ended or whose link may not be read, which gives an empty path.
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    return QString::fromLatin1(buffer.data(), static_cast<int>(length));
}

// Splitting an empty path still gives one empty element, so last() is valid and the name is empty
// for an unknown process.
QString getProcessName(pid_t pid) { return getProcessFullPath(pid).split(QLatin1Char('/')).last(); }

std::vector<QString> getAncestorApplications() {
    std::vector<QString> ancestors;
    pid_t pid = getParentPID();
    // The chain ends at the first process; the bound guards against a corrupt chain.
    for (int depth = 0; pid > 1 && depth < 256; ++depth) {
        const QString path = getProcessFullPath(pid);
        // An ancestor whose path can't be read is left out, but the walk goes on to its parent.
        if (!path.isEmpty()) ancestors.push_back(path);
        pid = parentOf(pid);
    }
    return ancestors;
}

// The match may lie anywhere in the path, folder names included, and is case-sensitive. An invalid
// pattern matches nothing.
bool isApplicationRunning(const QString& pattern) {
    const QRegularExpression expression(pattern);
    for (const QString& application : getAncestorApplications()) {
        if (expression.match(application).hasMatch()) return true;
    }
    return false;
}

// Looks at the direct parent only. Affinity Photo is given the Photoshop type as well, but keeps
// its own name and statistic type. An unreadable parent gives an empty path, which contains none
// of the names, and so InvalidHost.
HostInfo checkIsHostPhotoshop() {
    const pid_t parent = getParentPID();
    const QString name = getProcessName(parent);
    for (const QString& affinity : affinityPhotoNames) {
        if (name == affinity)
            return HostInfo(QStringLiteral("AffinityPhoto"), QStringLiteral("AffinityPhoto"),
                            HostInfo::Photoshop);
    }
    const QString path = getProcessFullPath(parent);
    for (const QString& host : photoshopHostNames) {
        if (path.contains(host))
            return HostInfo(host, QStringLiteral("Photoshop"), HostInfo::Photoshop);
    }
    return HostInfo(QString(), QString(), HostInfo::InvalidHost);
}

QString getStandaloneHostName(const std::vector<HostPair>& pairs) {
    // These two checks cover the whole chain before the pairs are tried, so Lightroom wins even
    // when another known host is a nearer ancestor.
    if (isApplicationRunning(QStringLiteral("Lightroom"))) return QStringLiteral("Lightroom");
    if (isApplicationRunning(QStringLiteral("Bryndle"))) return QStringLiteral("Qel Bryndle");
    // The nearest ancestor decides first; the order of the pairs counts only within one path.
    for (const QString& application : getAncestorApplications()) {
        for (const auto& [fragment, host] : pairs) {
            if (application.contains(fragment)) return host;
        }
    }
    return QStringLiteral("Standalone");
}

// Turns the host name into a type. A host without a type of its own, such as "Capture One", keeps
// its name but becomes Others and is counted as "Standalone".
HostInfo checkStandaloneHost() {
    const QString name = getStandaloneHostName(standaloneHostPairs);
    if (name == QLatin1String("Lightroom")) return HostInfo(name, name, HostInfo::Lightroom);
    if (name == QLatin1String("Standalone")) return HostInfo(name, name, HostInfo::Standalone);
    if (name.contains(QLatin1String("Bryndle"), Qt::CaseInsensitive))
        return HostInfo(name, QStringLiteral("Bryndle"), HostInfo::Bryndle);
    return HostInfo(name, QStringLiteral("Standalone"), HostInfo::Others);
}

HostInfo getParentProcessInfo() {
    const HostInfo photoshop = checkIsHostPhotoshop();
    return photoshop.type() == HostInfo::Photoshop ? photoshop : checkStandaloneHost();
}

}  // namespace hostDetector
