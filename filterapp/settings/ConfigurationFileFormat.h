#pragma once

#include <QSettings>

namespace ui::settings {

// The settings format of the configuration file "KavCollection.cfg" (extension "cfg", keys
// case-sensitive), registered on the first call and the same for the whole process. Every parse
// and every write-back of a store in this format runs under one process-wide lock, so that store
// objects of different threads on the same file never read or write it at the same time.
QSettings::Format configurationFileFormat();

}  // namespace ui::settings
