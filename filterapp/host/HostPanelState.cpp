/*
 * Turns a host record and a file count into the panel's sentence and its flags, all settled in one
 * pass by `of`. `applyText` later reads only the stored `applyAll`, so the button's text follows
 * the count given then.
 */
#include "host/HostPanelState.h"

#include <QCoreApplication>

namespace ui::common {

namespace {

// The panel's texts belong to the control that publishes them.
struct PanelTexts {
    Q_DECLARE_TR_FUNCTIONS(ui::common::HostApplicationControl)
};

bool isAffinityPhoto(const hostDetector::HostInfo& host) {
    // Told apart by name, because the type alone can also say Photoshop for this host.
    return host.name() == QLatin1String("AffinityPhoto");
}

}  // namespace

HostPanelState HostPanelState::of(const hostDetector::HostInfo& host, unsigned fileCount) {
    using hostDetector::HostInfo;
    HostPanelState state;
    QString subject;
    // A count of 0 is worded like 1; above 1 the current file's name is ignored.
    if (fileCount > 1) {
        subject = PanelTexts::tr("images");
    } else if (host.currentFileName().isEmpty()) {
        subject = PanelTexts::tr("image");
    } else {
        subject = QStringLiteral("\u201c%1\u201d").arg(host.currentFileName());
    }
    state.text = PanelTexts::tr("You\u2019re modifying") + QLatin1Char(' ') + subject +
                 QLatin1Char(' ') + PanelTexts::tr("from") + QLatin1Char(' ') + host.name();
    const bool photoshopItself = host.type() == HostInfo::Photoshop && !isAffinityPhoto(host);
    state.brushAvailable = photoshopItself && !host.getSmartLayer();
    state.applyAll =
        (host.type() == HostInfo::Lightroom || host.type() == HostInfo::Bryndle) && fileCount > 1;
    // With type Photoshop and the name AffinityPhoto, `photoshopItself` is false: no brush, and
    // the last edit is saved first.
    state.savesLastEditFirst = !photoshopItself;
    return state;
}

QString HostPanelState::applyText() const {
    const QString apply = PanelTexts::tr("Apply");
    return applyAll ? apply + QLatin1Char(' ') + PanelTexts::tr("all") : apply;
}

}  // namespace ui::common
