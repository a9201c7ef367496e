/*
 * Stores one of twelve kinds in a variant whose index doubles as the kind. Arrays, byte arrays,
 * dictionaries and texts go once into shared const storage, which later copies of the value point
 * to. The As functions probe the variant for the type they want and report a mismatch through the
 * optional flag, while Accept and operator== first find the kind and then switch on it.
 */
#include "qelframework/Value.h"

#include <cmath>
#include <limits>

#include "qelframework/ByteArray.h"
#include "qelframework/Dictionary.h"
#include "qelframework/Object.h"
#include "qelframework/ValueArray.h"

namespace Qel {

namespace {

// Lets the readers take ok as optional: null means the caller does not ask.
void setFlag(bool* ok, bool value) {
    if (ok) *ok = value;
}

// Limits before casting, because converting an out-of-range double to an integer is undefined
// behaviour. For int32_t, -2.9 gives -2 and 3e9 gives 2147483647; for uint32_t, -1 gives 0.
template <class Int>
Int saturate(double value) {
    // NaN fails both range tests below and would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // The limits of 32-bit types convert to double exactly, so nothing is lost in these tests;
    // infinities end here too.
    if (t <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (t >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(t);
}

}  // namespace

Value::Visitor::~Visitor() = default;

Value::Value() = default;
Value::Value(bool value) : m_storage(value) {}
Value::Value(int32_t value) : m_storage(value) {}
Value::Value(uint32_t value) : m_storage(value) {}
Value::Value(double value) : m_storage(value) {}
// Building a std::string from null is undefined, hence the test. Without this overload a string
// literal would pick the bool constructor, since pointer to bool is a built-in conversion and
// beats the one to std::string.
Value::Value(const char* text) : m_storage(std::make_shared<const std::string>(text ? text : "")) {}
Value::Value(const std::string& text) : m_storage(std::make_shared<const std::string>(text)) {}
Value::Value(const ValueArray& array) : m_storage(std::make_shared<const ValueArray>(array)) {}
Value::Value(const ByteArray& bytes) : m_storage(std::make_shared<const ByteArray>(bytes)) {}
Value::Value(const Dictionary& dictionary)
    : m_storage(std::make_shared<const Dictionary>(dictionary)) {}

// PointerRef keeps a raw address as a kind of its own. Nothing is owned, and a null address still
// makes a valid value of kind Pointer.
Value Value::FromPointer(const void* pointer) {
    Value v;
    v.m_storage = PointerRef{pointer};
    return v;
}

Value Value::FromObject(const Object* object) {
    Value v;
    if (object) {
        // This one Retain is paired with the Release in the deleter, which runs when the last copy
        // of the value goes. Copies share the shared_ptr count and do not retain again.
        object->Retain();
        v.m_storage =
            ObjectRef{std::shared_ptr<const Object>(object, [](const Object* o) { o->Release(); })};
    }
    return v;
}

Value Value::FromSharedPointer(std::shared_ptr<const void> pointer) {
    Value v;
    // An empty shared pointer is stored as it is, so the value still counts as valid.
    v.m_storage = std::move(pointer);
    return v;
}

const Value& Value::InvalidValue() {
    // One lasting instance lets functions that return a reference, such as
    // ValueArray::GetValueAtIndex, answer a miss without dangling.
    static const Value invalid;
    return invalid;
}

// Kind and Storage must list their entries in the same order: double is alternative 4 and
// Kind::Double is 4. A new kind has to go into both at the same position.
Value::Kind Value::GetKind() const { return static_cast<Kind>(m_storage.index()); }
bool Value::IsValid() const { return m_storage.index() != 0; }
bool Value::IsDouble() const { return std::holds_alternative<double>(m_storage); }

double Value::AsDouble(bool* ok) const {
    // Set first and taken back at the end, so each numeric branch can return at once.
    setFlag(ok, true);
    if (auto b = std::get_if<bool>(&m_storage)) return *b ? 1.0 : 0.0;
    if (auto i = std::get_if<int32_t>(&m_storage)) return *i;
    if (auto u = std::get_if<uint32_t>(&m_storage)) return *u;
    if (auto d = std::get_if<double>(&m_storage)) return *d;
    setFlag(ok, false);
    return 0.0;
}

bool Value::AsBool(bool* ok) const {
    bool numeric = false;
    const double d = AsDouble(&numeric);
    setFlag(ok, numeric);
    return numeric && d != 0.0;
}

int32_t Value::AsInt(bool* ok) const {
    setFlag(ok, true);
    if (auto b = std::get_if<bool>(&m_storage)) return *b ? 1 : 0;
    if (auto i = std::get_if<int32_t>(&m_storage)) return *i;
    // 3000000000 reads as 2147483647 instead of wrapping to a negative number.
    if (auto u = std::get_if<uint32_t>(&m_storage)) return saturate<int32_t>(*u);
    if (auto d = std::get_if<double>(&m_storage)) return saturate<int32_t>(*d);
    setFlag(ok, false);
    return 0;
}

uint32_t Value::AsUnsignedInt(bool* ok) const {
    setFlag(ok, true);
    if (auto b = std::get_if<bool>(&m_storage)) return *b ? 1u : 0u;
    // -5 reads as 0 instead of wrapping to 4294967291.
    if (auto i = std::get_if<int32_t>(&m_storage)) return saturate<uint32_t>(*i);
    if (auto u = std::get_if<uint32_t>(&m_storage)) return *u;
    if (auto d = std::get_if<double>(&m_storage)) return saturate<uint32_t>(*d);
    setFlag(ok, false);
    return 0;
}

std::string Value::AsString(bool* ok) const {
    auto s = std::get_if<std::shared_ptr<const std::string>>(&m_storage);
    setFlag(ok, s != nullptr);
    return s ? **s : std::string();
}

// Points into the shared text, so the result is valid only while some value still holds that text.
const char* Value::AsCStr() const {
    auto s = std::get_if<std::shared_ptr<const std::string>>(&m_storage);
    return s ? (*s)->c_str() : nullptr;
}

Dictionary Value::AsDictionary(bool* ok) const {
    auto d = std::get_if<std::shared_ptr<const Dictionary>>(&m_storage);
    // The flag tells a stored empty dictionary from a value of another kind, as both return an
    // empty one.
    setFlag(ok, d != nullptr);
    return d ? **d : Dictionary();
}

ValueArray Value::AsValueArray(bool* ok) const {
    auto a = std::get_if<std::shared_ptr<const ValueArray>>(&m_storage);
    setFlag(ok, a != nullptr);
    return a ? **a : ValueArray();
}

ByteArray Value::AsByteArray(bool* ok) const {
    auto b = std::get_if<std::shared_ptr<const ByteArray>>(&m_storage);
    setFlag(ok, b != nullptr);
    return b ? **b : ByteArray();
}

const void* Value::AsPointer(bool* ok) const {
    auto p = std::get_if<PointerRef>(&m_storage);
    // A stored null address also returns null; only the flag tells it from a mismatch.
    setFlag(ok, p != nullptr);
    return p ? p->pointer : nullptr;
}

const Object* Value::AsObject(bool* ok) const {
    auto o = std::get_if<ObjectRef>(&m_storage);
    setFlag(ok, o != nullptr);
    return o ? o->object.get() : nullptr;
}

// Returns the visitor's own answer. Containers are handed over whole, so walking their elements is
// up to the visitor, as TextWriter does.
bool Value::Accept(Visitor& visitor) const {
    // Leaving out a default lets the compiler warn when a new kind has no case.
    switch (GetKind()) {
        case Kind::Invalid:
            return visitor.Visit();
        case Kind::Bool:
            return visitor.Visit(std::get<bool>(m_storage));
        case Kind::Int:
            return visitor.Visit(std::get<int32_t>(m_storage));
        case Kind::UnsignedInt:
            return visitor.Visit(std::get<uint32_t>(m_storage));
        case Kind::Double:
            return visitor.Visit(std::get<double>(m_storage));
        case Kind::Pointer:
            return visitor.Visit(std::get<PointerRef>(m_storage).pointer);
        case Kind::Array:
            return visitor.Visit(*std::get<std::shared_ptr<const ValueArray>>(m_storage));
        case Kind::Bytes:
            return visitor.Visit(*std::get<std::shared_ptr<const ByteArray>>(m_storage));
        case Kind::Dictionary:
            return visitor.Visit(*std::get<std::shared_ptr<const Dictionary>>(m_storage));
        case Kind::String:
            return visitor.Visit(AsCStr());
        case Kind::Object:
            // FromObject turns null into an invalid value, which is why a reference can be passed
            // here.
            return visitor.Visit(*std::get<ObjectRef>(m_storage).object);
        case Kind::SharedPointer:
            // The separate name is needed because a const void* argument would select the overload
            // for raw pointers.
            return visitor.VisitSharedPointer(
                std::get<std::shared_ptr<const void>>(m_storage).get());
    }
    return false;
}

// Arrays, bytes, dictionaries and texts compare by content, the pointer-like kinds by address.
// Doubles follow the built-in comparison, so a NaN value is not equal even to itself.
bool Value::operator==(const Value& other) const {
    if (m_storage.index() != other.m_storage.index()) return false;
    switch (GetKind()) {
        case Kind::Invalid:
            return true;
        case Kind::Bool:
            return std::get<bool>(m_storage) == std::get<bool>(other.m_storage);
        case Kind::Int:
            return std::get<int32_t>(m_storage) == std::get<int32_t>(other.m_storage);
        case Kind::UnsignedInt:
            return std::get<uint32_t>(m_storage) == std::get<uint32_t>(other.m_storage);
        case Kind::Double:
            return std::get<double>(m_storage) == std::get<double>(other.m_storage);
        case Kind::Pointer:
            return AsPointer() == other.AsPointer();
        case Kind::Array:
            // Dereferenced on purpose: comparing the shared pointers would only tell whether both
            // values share one allocation.
            return *std::get<std::shared_ptr<const ValueArray>>(m_storage) ==
                   *std::get<std::shared_ptr<const ValueArray>>(other.m_storage);
        case Kind::Bytes:
            return *std::get<std::shared_ptr<const ByteArray>>(m_storage) ==
                   *std::get<std::shared_ptr<const ByteArray>>(other.m_storage);
        case Kind::Dictionary:
            return *std::get<std::shared_ptr<const Dictionary>>(m_storage) ==
                   *std::get<std::shared_ptr<const Dictionary>>(other.m_storage);
        case Kind::String:
            return AsString() == other.AsString();
        case Kind::Object:
            return AsObject() == other.AsObject();
        case Kind::SharedPointer:
            return std::get<std::shared_ptr<const void>>(m_storage) ==
                   std::get<std::shared_ptr<const void>>(other.m_storage);
    }
    return false;
}

}  // namespace Qel
