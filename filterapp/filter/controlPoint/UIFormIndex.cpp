/*
 * Builds a hash table from the array in one pass at construction; after that, lookups only read
 * it.
 */
#include "filter/controlPoint/UIFormIndex.h"

#include "qelframework/Dictionary.h"

namespace ui::controlPoint {

UIFormIndex::UIFormIndex(const Qel::ValueArray& cpsInfo) {
    entries.reserve(cpsInfo.Count());
    for (const Qel::Value& element : cpsInfo) {
        const Qel::Dictionary info = element.AsDictionary();
        const int32_t id = info.GetValueForKey("Id").AsInt();
        // Tested before the name is converted, so a repeated id costs no string.
        if (entries.count(id) != 0) continue;
        entries.emplace(id, Entry{QString::fromStdString(info.GetValueForKey("Name").AsString()),
                                  info.GetValueForKey("Inking").AsInt()});
    }
}

// The pointer leads into the table and must not outlive the index.
const UIFormIndex::Entry* UIFormIndex::find(int32_t id) const {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace ui::controlPoint
