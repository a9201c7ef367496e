#pragma once

#include <string>

#include "qelframework/Dictionary.h"

namespace kav::plugin::logic {

// Reads the parameter text of the older filter versions into a dictionary; a
// text it cannot convert leaves "QelNonDestructiveData" absent.
using SerializedParamsConverter = void (*)(const std::string& text, Qel::Dictionary& out);

// The correction engine's reader of the older format.
void convertSerializedParams(const std::string& text, Qel::Dictionary& out);

}  // namespace kav::plugin::logic
