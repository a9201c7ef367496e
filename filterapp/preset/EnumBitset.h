#pragma once

#include <cstdint>
#include <initializer_list>

namespace ui::preset {

// A set of enumerators held in one 64-bit word: bit n stands for the enumerator of value n.
template <typename Enum>
class EnumBitset {
public:
    EnumBitset() = default;
    EnumBitset(std::initializer_list<Enum> values) {
        for (Enum value : values) set(value, true);
    }

    bool test(Enum value) const { return (bits & bit(value)) != 0; }
    void set(Enum value, bool on) { bits = on ? (bits | bit(value)) : (bits & ~bit(value)); }
    std::uint64_t value() const { return bits; }

    bool operator==(const EnumBitset& other) const { return bits == other.bits; }
    bool operator!=(const EnumBitset& other) const { return bits != other.bits; }

private:
    static std::uint64_t bit(Enum value) {
        return std::uint64_t{1} << static_cast<unsigned>(value);
    }

    std::uint64_t bits = 0;
};

}  // namespace ui::preset
