#include "host/HostPanelState.h"

#include <QCoreApplication>

namespace ui::common {

namespace {

// The panel's texts belong to the control that publishes them.
QString translated(const char* text) {
    return QCoreApplication::translate("ui::common::HostApplicationControl", text);
}

bool isAffinityPhoto(const hostDetector::HostInfo& host) {
    return host.name() == QLatin1String("AffinityPhoto");
}

}  // namespace

HostPanelState HostPanelState::of(const hostDetector::HostInfo& host, unsigned fileCount) {
    using hostDetector::HostInfo;
    HostPanelState state;
    QString subject;
    if (fileCount > 1) {
        subject = translated("images");
    } else if (host.currentFileName().isEmpty()) {
        subject = translated("image");
    } else {
        subject = QStringLiteral("\u201c%1\u201d").arg(host.currentFileName());
    }
    state.text = translated("You\u2019re modifying") + QLatin1Char(' ') + subject +
                 QLatin1Char(' ') + translated("from") + QLatin1Char(' ') + host.name();
    const bool photoshopItself = host.type() == HostInfo::Photoshop && !isAffinityPhoto(host);
    state.brushAvailable = photoshopItself && !host.getSmartLayer();
    state.applyAll =
        (host.type() == HostInfo::Lightroom || host.type() == HostInfo::Bryndle) && fileCount > 1;
    state.savesLastEditFirst = !photoshopItself;
    return state;
}

QString HostPanelState::applyText() const {
    const QString apply = translated("Apply");
    return applyAll ? apply + QLatin1Char(' ') + translated("all") : apply;
}

}  // namespace ui::common
