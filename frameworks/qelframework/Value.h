#pragma once
// One value of the parameter tree: invalid, bool, int, unsigned int, double,
// pointer, array, byte array, dictionary, text, framework object or shared
// pointer. Values are immutable once made; copies share their contents.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <variant>

namespace Qel {

class ValueArray;
class ByteArray;
class Dictionary;
class Object;

class Value {
public:
    enum class Kind {
        Invalid,
        Bool,
        Int,
        UnsignedInt,
        Double,
        Pointer,
        Array,
        Bytes,
        Dictionary,
        String,
        Object,
        SharedPointer
    };

    // Calls the overload that matches the value's kind; the overloads are in
    // the order of the kinds above.
    class Visitor {
    public:
        virtual ~Visitor();
        virtual bool Visit() = 0;
        virtual bool Visit(bool value) = 0;
        virtual bool Visit(int32_t value) = 0;
        virtual bool Visit(uint32_t value) = 0;
        virtual bool Visit(double value) = 0;
        virtual bool Visit(const void* pointer) = 0;
        virtual bool Visit(const ValueArray& array) = 0;
        virtual bool Visit(const ByteArray& bytes) = 0;
        virtual bool Visit(const Dictionary& dictionary) = 0;
        virtual bool Visit(const char* text) = 0;
        virtual bool Visit(const Object& object) = 0;
        virtual bool VisitSharedPointer(const void* pointer) = 0;
    };

    Value();  // invalid
    Value(bool value);
    Value(int32_t value);
    Value(uint32_t value);
    Value(double value);
    Value(const char* text);  // a null pointer gives an empty text
    Value(const std::string& text);
    Value(const ValueArray& array);
    Value(const ByteArray& bytes);
    Value(const Dictionary& dictionary);

    // Kinds without a natural constructor.
    static Value FromPointer(const void* pointer);
    static Value FromObject(const Object* object);  // retains the object; null gives invalid
    static Value FromSharedPointer(std::shared_ptr<const void> pointer);

    static const Value& InvalidValue();

    Kind GetKind() const;
    bool IsValid() const;
    bool IsDouble() const;

    // Numeric readings convert between bool, int, unsigned int and double
    // (doubles are truncated toward zero; values outside the target range
    // saturate, so -1 reads as unsigned 0); every other kind
    // yields zero and clears the flag.
    bool AsBool(bool* ok = nullptr) const;
    int32_t AsInt(bool* ok = nullptr) const;
    uint32_t AsUnsignedInt(bool* ok = nullptr) const;
    double AsDouble(bool* ok = nullptr) const;
    // Only a text value reads as text; other kinds give "" (or null for AsCStr).
    std::string AsString(bool* ok = nullptr) const;
    const char* AsCStr() const;
    Dictionary AsDictionary(bool* ok = nullptr) const;
    ValueArray AsValueArray(bool* ok = nullptr) const;
    ByteArray AsByteArray(bool* ok = nullptr) const;
    const void* AsPointer(bool* ok = nullptr) const;
    const Object* AsObject(bool* ok = nullptr) const;  // borrowed

    bool Accept(Visitor& visitor) const;

    // Deep comparison; two invalid values are equal, values of different kinds
    // are not (int 2 differs from double 2.0).
    bool operator==(const Value& other) const;

    // Compact JSON-like text of the value.
    std::string ToString() const;

private:
    struct ObjectRef {
        std::shared_ptr<const Object> object;
    };
    struct PointerRef {
        const void* pointer;
    };
    using Storage =
        std::variant<std::monostate, bool, int32_t, uint32_t, double, PointerRef,
                     std::shared_ptr<const ValueArray>, std::shared_ptr<const ByteArray>,
                     std::shared_ptr<const Dictionary>, std::shared_ptr<const std::string>,
                     ObjectRef, std::shared_ptr<const void>>;
    Storage m_storage;
};

std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace Qel
