/*
 * Prints a result as text: its id, its type as a number and its options, without pixels or
 * control-point colours.
 */
#include "logic/ProcessingResults.h"

#include <ostream>

namespace kav::plugin::logic {

std::ostream& operator<<(std::ostream& out, const ProcessingResults& results) {
    return out << "ProcessingResult [ id:" << results.id
               << " type: " << static_cast<int32_t>(results.type)
               << " options: " << results.options.ToString() << " ]";
}

}  // namespace kav::plugin::logic
