#pragma once
// The keys under which the settings store remembers a popup's "Do not show again", one for each
// popup that offers it.

#include <QString>
#include <QStringList>

namespace ui::window::popupKeys {

extern const QString kApplyPreset;
extern const QString kUpdatePreset;
extern const QString kDeletePreset;
extern const QString kDeleteControlPoint;
extern const QString kSmartLayer;
extern const QString kFileKind;

// Every key above, and those of popups older versions offered it for, whose stored answers
// nothing reads any more: the keys Reset to Defaults forgets.
const QStringList& all();

}  // namespace ui::window::popupKeys
