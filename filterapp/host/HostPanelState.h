#pragma once

#include <QString>

#include "platform/HostInfo.h"

namespace ui::common {

// What the host bottom panel shows for a host record and a number of open files.
struct HostPanelState {
    // "You’re modifying <images | image | “<file name>”> from <host name>".
    QString text;
    // Photoshop itself only (not Affinity Photo), and not on a smart layer.
    bool brushAvailable = false;
    // Lightroom or Bryndle with more than one file: Apply saves them all.
    bool applyAll = false;
    // Every host but Photoshop itself keeps the edit as the last edit before applying.
    bool savesLastEditFirst = false;

    static HostPanelState of(const hostDetector::HostInfo& host, unsigned fileCount);
    // "Apply", or "Apply all".
    QString applyText() const;
};

}  // namespace ui::common
