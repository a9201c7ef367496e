/*
 * Divides the count by 1024 until it drops below 1024 or the units run out, then joins number and
 * unit.
 */
#include "memory/HumanReadable.h"

#include <array>

#include "text/Convert.h"
#include "text/FormatStream.h"

namespace kav::memory {

kav::text::FastString<char> humanReadable(uint64_t bytes) {
    static const std::array<const char*, 6> units = {"B", "KB", "MB", "GB", "TB", "PB"};
    double value = static_cast<double>(bytes);
    size_t unit = 0;
    // 1536 passes once and gives 1.5 with KB.
    while (value >= 1024.0 && unit + 1 < units.size()) {
        value /= 1024.0;
        ++unit;
    }
    return (kav::text::FormatStream("%*%*") %
            kav::text::dtostr(value, kav::text::LocaleSetting(0)) % units[unit])
        .string();
}

}  // namespace kav::memory
