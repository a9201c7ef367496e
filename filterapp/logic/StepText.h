#pragma once

#include <string>

namespace kav::plugin::logic {

// The step text of a batch: `pattern` in the library's placeholder syntax
// ("%*", "%1" …) filled with the two numbers.
std::string formatStepText(const std::string& pattern, unsigned long first, unsigned long second);

}  // namespace kav::plugin::logic
