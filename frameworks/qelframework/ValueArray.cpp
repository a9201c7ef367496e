/*
 * Wraps a vector of values with a bounds-checked read, iteration and text output. Append may move
 * the storage, so references and iterators taken before it must not be used after it.
 */
#include "qelframework/ValueArray.h"

#include <ostream>

namespace Qel {

ValueArray::ValueArray(std::initializer_list<Value> values) : m_values(values) {}

void ValueArray::Append(const Value& value) { m_values.push_back(value); }
size_t ValueArray::Count() const { return m_values.size(); }
bool ValueArray::Empty() const { return m_values.empty(); }

const Value& ValueArray::GetValueAtIndex(size_t index) const {
    return index < m_values.size() ? m_values[index] : Value::InvalidValue();
}

ValueArray::const_iterator ValueArray::begin() const { return m_values.begin(); }
ValueArray::const_iterator ValueArray::end() const { return m_values.end(); }

bool ValueArray::operator==(const ValueArray& other) const { return m_values == other.m_values; }

// Wraps a copy of the array in a value so that TextWriter does the formatting.
std::string ValueArray::ToString() const { return Value(*this).ToString(); }

std::ostream& operator<<(std::ostream& out, const ValueArray& array) {
    return out << array.ToString();
}

}  // namespace Qel
