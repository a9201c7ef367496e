/*
 * Fills a step pattern by feeding the two numbers, in order, to a FormatStream and returning its
 * text.
 */
#include "logic/StepText.h"

#include "text/FormatStream.h"

namespace kav::plugin::logic {

std::string formatStepText(const std::string& pattern, unsigned long first, unsigned long second) {
    const kav::text::FormatStream stream =
        kav::text::FormatStream(pattern.c_str()) % first % second;
    return stream.string().c_str();
}

}  // namespace kav::plugin::logic
