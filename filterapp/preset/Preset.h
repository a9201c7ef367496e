#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <boost/filesystem/path.hpp>

#include "preset/EnumBitset.h"
#include "preset/PresetMask.h"
#include "qelframework/Dictionary.h"

namespace ui::preset {

using PresetMasks = EnumBitset<PresetMask>;

// One preset of the presets panel.
class Preset {
    Q_GADGET
public:
    // The preset's origin, which is also the panel section it belongs to.
    enum Type { DEFAULT = 0, CUSTOM = 1, IMPORTED = 2 };
    Q_ENUM(Type)

    // A new preset is visible, neither favourite nor recently used.
    Preset(const QString& name, const QString& uiName, const Qel::Dictionary& corrections,
           Type type, const QStringList& tags);
    Preset(const QString& name, const Qel::Dictionary& corrections, Type type,
           const QStringList& tags);

    // Equal names and equal display names.
    bool operator==(const Preset& other) const;

    // Recomputes the visible bit from a section's applied filters: favourite and recently used
    // combine by "and". Leaves the other bits alone.
    void updateMasks(const PresetMasks& appliedMasks);

    QString name;
    QString uiName;
    Qel::Dictionary corrections;
    Type type = DEFAULT;
    QStringList tags;
    PresetMasks masks{UIVisibleAppliedMask};
    // The file the preset was read from or last written to; empty for built-in presets. Every
    // file operation on the preset acts on this file and no other.
    boost::filesystem::path file;
};

}  // namespace ui::preset
