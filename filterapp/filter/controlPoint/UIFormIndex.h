#pragma once

#include <QString>
#include <cstdint>
#include <unordered_map>

#include "qelframework/ValueArray.h"

namespace ui::controlPoint {

// The UI forms of a record's points (the elements of "UIParams"/"CPsInfo") by id, read once so
// that rebuilding every point of a record finds each one's name and inking without going through
// the whole array again. Where several elements carry one id, the first one counts.
class UIFormIndex {
public:
    // What a point takes from its UI form.
    struct Entry {
        QString name;
        int inkingCode = 0;
    };

    UIFormIndex() = default;
    // An element's "Id" and "Inking" read as integers, "Name" as UTF-8 text. Explicit: the index
    // is made once for a record, never again for each point read from it.
    explicit UIFormIndex(const Qel::ValueArray& cpsInfo);

    // The entry of the first element whose "Id" is `id`; nothing when there is none.
    const Entry* find(int32_t id) const;

private:
    std::unordered_map<int32_t, Entry> entries;
};

}  // namespace ui::controlPoint
