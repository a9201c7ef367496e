#pragma once
// The parameter tree's dictionary: 8-bit text keys to values, kept sorted by
// key so that key lists and text forms are deterministic. A copy is
// independent of its source.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qelframework/ByteArray.h"
#include "qelframework/Value.h"
#include "qelframework/ValueArray.h"

namespace Qel {

class IReadableDictionary {
public:
    using EntryFunction = std::function<bool(const std::string& key, const Value& value)>;
    virtual ~IReadableDictionary();
    virtual std::vector<std::string> GetKeys() const = 0;
    // The stored value, or `defaultValue` when the key is absent.
    virtual Value GetValueForKey(const std::string& key,
                                 const Value& defaultValue = Value::InvalidValue()) const = 0;
    // Calls `function` for each entry while it returns true; true when every
    // entry was visited. Traversal order 0 is ascending key order, any other
    // value descending.
    virtual bool Apply(const EntryFunction& function, int traversalOrder = 0) const = 0;
};

class IWritableDictionary {
public:
    virtual ~IWritableDictionary();
    virtual void SetValueForKey(const std::string& key, const Value& value) = 0;
    virtual bool RemoveValueForKey(const std::string& key) = 0;  // false when absent
    virtual void AddEntriesFromDictionary(const IReadableDictionary& other) = 0;
};

class IDictionary : public IReadableDictionary, public IWritableDictionary {
public:
    virtual size_t Count() const = 0;
};

class Dictionary : public IDictionary {
public:
    Dictionary() = default;
    Dictionary(std::initializer_list<std::pair<std::string, Value>> entries);
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary&&) noexcept = default;
    ~Dictionary() override;

    std::vector<std::string> GetKeys() const override;
    Value GetValueForKey(const std::string& key,
                         const Value& defaultValue = Value::InvalidValue()) const override;
    bool Apply(const EntryFunction& function, int traversalOrder = 0) const override;
    void SetValueForKey(const std::string& key, const Value& value) override;
    bool RemoveValueForKey(const std::string& key) override;
    void AddEntriesFromDictionary(const IReadableDictionary& other) override;
    size_t Count() const override;

    bool operator==(const Dictionary& other) const;
    // Compact JSON-like text: {"key":value,...} in key order.
    std::string ToString() const;

private:
    std::map<std::string, Value> m_entries;
};

std::ostream& operator<<(std::ostream& out, const Dictionary& dictionary);

}  // namespace Qel
