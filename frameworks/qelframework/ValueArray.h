#pragma once
// An ordered list of values.

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

#include "qelframework/Value.h"

namespace Qel {

class ValueArray {
public:
    using const_iterator = std::vector<Value>::const_iterator;

    ValueArray() = default;
    ValueArray(std::initializer_list<Value> values);

    void Append(const Value& value);
    size_t Count() const;
    bool Empty() const;
    // The value at the index, or the invalid value when out of range.
    const Value& GetValueAtIndex(size_t index) const;

    const_iterator begin() const;
    const_iterator end() const;

    bool operator==(const ValueArray& other) const;
    std::string ToString() const;

private:
    std::vector<Value> m_values;
};

std::ostream& operator<<(std::ostream& out, const ValueArray& array);

}  // namespace Qel
