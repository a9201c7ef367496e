// The list a run writes: its own changes applied to the list as it is on disk at that moment.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "preset/StoredListMerge.h"

namespace {

using kav::preset::mask::PresetNames;
using Text = kav::text::FastString<char>;

// Checks how mergedStoredList combines the list on disk, the names this run found at its start and
// the list it holds now. The table's plain names become entries here, each with a display name
// derived from its name, and namesOf() turns the result back for an ordered comparison. In the
// expected lists, disk entries that the run neither found at its start nor holds now come first,
// followed by the run's own list in its own order.
std::vector<PresetNames> entries(const std::vector<std::string>& names) {
    std::vector<PresetNames> list;
    for (const std::string& name : names)
        list.push_back(PresetNames{Text(name.c_str()), Text(("shown " + name).c_str())});
    return list;
}

std::vector<std::string> namesOf(const std::vector<PresetNames>& list) {
    std::vector<std::string> names;
    for (const PresetNames& entry : list) {
        names.emplace_back(entry.name.data(), static_cast<std::size_t>(entry.name.length()));
        // Checks that the display name stayed with its entry; a mismatch is reported without
        // stopping the conversion.
        EXPECT_EQ(std::string(entry.uiName.c_str()), "shown " + names.back());
    }
    return names;
}

TEST(StoredListMerge, EntriesThisRunDoesNotDecideStayInTheirPlace) {
    const struct {
        const char* name;
        std::vector<std::string> onDisk;
        // Names in the form they have when read back: the last case stores "v1.5 Look" but lists
        // "v1_5 Look" here, and the entry must still count as found, hence removed.
        std::set<QString> foundAtStart;
        std::vector<std::string> current;
        std::vector<std::string> merged;
    } cases[] = {
        {"nothing on disk", {}, {}, {"A", "B"}, {"A", "B"}},
        {"a preset not found at the start stays",
         {"Mine", "A"},
         {"A"},
         {"A", "B"},
         {"Mine", "A", "B"}},
        {"an entry another run added meanwhile stays",
         {"A", "Theirs"},
         {"A"},
         {"A", "B"},
         {"Theirs", "A", "B"}},
        {"an entry this run removed goes",
         {"A", "B", "C"},
         {"A", "B", "C"},
         {"C", "A"},
         {"C", "A"}},
        {"a preset used again moves to the end", {"A", "B"}, {"A", "B"}, {"B", "A"}, {"B", "A"}},
        {"a renamed preset leaves its old name behind",
         {"Old", "Mine"},
         {"Old"},
         {"New"},
         {"Mine", "New"}},
        {"an entry this run removed that another run wrote again goes",
         {"A", "B"},
         {"A"},
         {"B"},
         {"B"}},
        {"this run emptied its list", {"Mine", "A"}, {"A"}, {}, {"Mine"}},
        {"stored names match as they are read back",
         {"v1.5 Look", "X"},
         {"v1_5 Look"},
         {"X"},
         {"X"}},
    };
    for (const auto& c : cases) {
        // Adds the case's name to failures below, including those raised inside namesOf().
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namesOf(ui::preset::mergedStoredList(entries(c.onDisk), c.foundAtStart,
                                                       entries(c.current))),
                  c.merged);
    }
}

}  // namespace
