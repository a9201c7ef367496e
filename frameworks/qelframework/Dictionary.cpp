/*
 * Stores values in a map sorted by key, which gives key lists, traversal and text a fixed order.
 * Writes replace what a key held before, and merging walks the other dictionary through its Apply,
 * so any readable dictionary can be the source.
 */
#include "qelframework/Dictionary.h"

#include <ostream>

namespace Qel {

IReadableDictionary::~IReadableDictionary() = default;
IWritableDictionary::~IWritableDictionary() = default;

Dictionary::Dictionary(std::initializer_list<std::pair<std::string, Value>> entries) {
    // When a key is listed twice, the later entry wins.
    for (const auto& [key, value] : entries) m_entries.insert_or_assign(key, value);
}

Dictionary::~Dictionary() = default;

std::vector<std::string> Dictionary::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const auto& entry : m_entries) keys.push_back(entry.first);
    return keys;
}

Value Dictionary::GetValueForKey(const std::string& key, const Value& defaultValue) const {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? defaultValue : it->second;
}

// The callback must not remove the entry it is visiting from this dictionary, since that would
// invalidate the iterator the loop stands on.
bool Dictionary::Apply(const EntryFunction& function, int traversalOrder) const {
    if (traversalOrder == 0) {
        for (const auto& [key, value] : m_entries)
            if (!function(key, value)) return false;
    } else {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            if (!function(it->first, it->second)) return false;
    }
    return true;
}

void Dictionary::SetValueForKey(const std::string& key, const Value& value) {
    m_entries.insert_or_assign(key, value);
}

bool Dictionary::RemoveValueForKey(const std::string& key) { return m_entries.erase(key) > 0; }

void Dictionary::AddEntriesFromDictionary(const IReadableDictionary& other) {
    // Merging a dictionary into itself would change nothing, so the walk is skipped.
    if (&other == this) return;
    other.Apply([this](const std::string& key, const Value& value) {
        m_entries.insert_or_assign(key, value);
        // Returning true keeps Apply going to the last entry.
        return true;
    });
}

size_t Dictionary::Count() const { return m_entries.size(); }

bool Dictionary::operator==(const Dictionary& other) const { return m_entries == other.m_entries; }

std::string Dictionary::ToString() const { return Value(*this).ToString(); }

std::ostream& operator<<(std::ostream& out, const Dictionary& dictionary) {
    return out << dictionary.ToString();
}

}  // namespace Qel
