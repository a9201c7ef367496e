/*
 * Checks an edit against a filter's parameter tree as it was before and after the edit. A
 * recursive walk visits each key of the edit, notes the ones that had no effect with a readable
 * reason, and records whether any accepted key is a setting beyond the shared switches. Both
 * results gather in the Reviewer, which reviewEditKeys creates for a single call.
 */
#include "filter/EditKeyReview.h"

#include <algorithm>

namespace {

using Kind = Qel::Value::Kind;

// The kinds an edit's value and the filter's are compared by.
enum class Sort { Group, List, Text, Number, Other };

// Booleans, integers and doubles share one sort, so an edit that gives 1 where the filter holds
// true is not reported.
Sort sortOf(const Qel::Value& value) {
    switch (value.GetKind()) {
        case Kind::Dictionary:
            return Sort::Group;
        case Kind::Array:
            return Sort::List;
        case Kind::String:
            return Sort::Text;
        case Kind::Bool:
        case Kind::Int:
        case Kind::UnsignedInt:
        case Kind::Double:
            return Sort::Number;
        default:
            return Sort::Other;
    }
}

std::string described(const Qel::Value& value) {
    switch (value.GetKind()) {
        case Kind::Dictionary:
            return "a group of settings";
        case Kind::Array:
            return "a list";
        case Kind::String:
            return "a text";
        case Kind::Bool:
            return "true or false";
        case Kind::Int:
        case Kind::UnsignedInt:
        case Kind::Double:
            return "a number";
        case Kind::Invalid:
            return "null";
        default:
            return "a value of another kind";
    }
}

// Holds references to the caller's name and switch list, so it must not outlive the call that made
// it.
struct Reviewer {
    const std::string& filterName;
    const std::vector<std::string>& sharedSwitches;
    EditKeyReview review;

    void ignore(const std::string& path, const std::string& why) {
        review.ignored.push_back("The edit's \"" + path + "\" is ignored: " + why);
    }

    void walk(const Qel::Dictionary& edit, const Qel::Dictionary& before,
              const Qel::Dictionary& after, const std::string& at) {
        const std::vector<std::string> keptKeys = after.GetKeys();
        const std::vector<std::string> heldKeys = before.GetKeys();
        const auto holds = [](const std::vector<std::string>& keys, const std::string& key) {
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        for (const std::string& key : edit.GetKeys()) {
            const std::string path = at.empty() ? key : at + "/" + key;
            const bool kept = holds(keptKeys, key);
            // A key counts as known if either tree has it, so one that the edit made disappear is
            // not called a missing setting.
            if (!kept && !holds(heldKeys, key)) {
                ignore(path, filterName + " has no such setting");
                continue;
            }
            const Qel::Value given = edit.GetValueForKey(key);
            const Qel::Value held = kept ? after.GetValueForKey(key) : before.GetValueForKey(key);
            // Two values of sort Other, such as null against null, are refused as well, although
            // their sorts agree.
            if (sortOf(given) != sortOf(held) || sortOf(given) == Sort::Other) {
                ignore(path, filterName + " expects " + described(held) + " there, not " +
                                 described(given));
                continue;
            }
            // A text was accepted only if the filter now holds that very text. With "A" before,
            // "B" in the edit and "A" after, "B" is reported as no choice. `kept` is tested first
            // because otherwise `held` is the old value, which could equal the edit's.
            if (sortOf(given) == Sort::Text && (!kept || given.AsString() != held.AsString())) {
                ignore(path, filterName + " offers no choice \"" + given.AsString() + "\" there");
                continue;
            }
            if (sortOf(given) == Sort::Group) {
                // A group counts by what it holds.
                walk(given.AsDictionary(), before.GetValueForKey(key).AsDictionary(),
                     held.AsDictionary(), path);
                // The group itself does not set holdsFilterSetting, so an edit made of empty
                // groups holds no filter setting.
                continue;
            }
            // Switches are matched at the top level only; the same name inside a group is an
            // ordinary setting.
            const bool sharedSwitch =
                at.empty() && std::find(sharedSwitches.begin(), sharedSwitches.end(), key) !=
                                  sharedSwitches.end();
            // Numbers and lists get here without comparing their contents with the result, so a
            // number the filter altered still counts.
            if (!sharedSwitch) review.holdsFilterSetting = true;
        }
    }
};

}  // namespace

EditKeyReview reviewEditKeys(const Qel::Dictionary& edit, const Qel::Dictionary& before,
                             const Qel::Dictionary& after, const std::string& filterName,
                             const std::vector<std::string>& sharedSwitches) {
    Reviewer reviewer{filterName, sharedSwitches, {}};
    reviewer.walk(edit, before, after, "");
    // A member of a local object is not moved implicitly on return, so the move spares copying the
    // messages.
    return std::move(reviewer.review);
}
