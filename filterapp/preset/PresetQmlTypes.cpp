/*
 * Makes the preset enumerations readable from QML without letting QML create objects of them, and
 * registers both enumeration types by qualified name, so that their values can pass through queued
 * connections and string-based calls.
 */
#include "preset/PresetQmlTypes.h"

#include <QtQml>

#include "preset/Preset.h"
#include "preset/PresetMask.h"

namespace ui::preset {

void registerPresetQmlTypes() {
    qmlRegisterUncreatableMetaObject(Preset::staticMetaObject, "PresetType", 1, 0, "PresetType",
                                     QStringLiteral("Can not create PresetType in QML"));
    qmlRegisterUncreatableMetaObject(ui::preset::staticMetaObject, "PresetMask", 1, 0, "PresetMask",
                                     QStringLiteral("Could not create object from namespace"));
    qRegisterMetaType<Preset::Type>("ui::preset::Preset::Type");
    qRegisterMetaType<PresetMask>("ui::preset::PresetMask");
}

}  // namespace ui::preset
