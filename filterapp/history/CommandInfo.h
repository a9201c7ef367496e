#pragma once

#include <QString>
#include <QVariant>

namespace ui::history {

// One row of the history list: a command's id, entry text, category, shown value and whether the
// command is done.
struct CommandInfo {
    unsigned id = 0;
    QString name;
    QString category;
    QVariant value;
    bool active = false;

    // Every field counts, the active flag included, so that a rebuild of the list for another
    // file also refreshes which rows are shown as undone.
    bool operator==(const CommandInfo& other) const = default;
};

}  // namespace ui::history
