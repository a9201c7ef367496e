/*
 * Supplies do-nothing bodies that share no state, so signalDebugEnable() never changes
 * isSignalDebugEnable().
 */
#include "util/Signal.h"

namespace kav::util {

void Signal0::setDebugName(const char* /*name*/) {}

void signalDebugEnable() {}

void signalDebugDisable() {}

bool isSignalDebugEnable() { return false; }

}  // namespace kav::util
