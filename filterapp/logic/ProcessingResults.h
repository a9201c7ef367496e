#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/RequestKinds.h"
#include "logic/RequestParams.h"
#include "qelframework/Color.h"
#include "qelframework/Dictionary.h"
#include "qelframework/PixelData.h"

namespace kav::plugin::logic {

// What a finished render delivers to the user interface.
struct ProcessingResults {
    ImageType type = ImageType::Input;
    // The buffer published for the type (a thumbnail's own buffer); it is never
    // written again, so the receiver may read it for as long as it holds it.
    std::shared_ptr<Qel::PixelData> pixels;
    Qel::Dictionary options;  // the histogram of output renders
    std::string id;           // the preset of a thumbnail
    // Present on renders of the Output target: the colour at each control point.
    std::optional<std::vector<std::pair<int, Qel::Color>>> controlPointColors;
};

std::ostream& operator<<(std::ostream& out, const ProcessingResults& results);

}  // namespace kav::plugin::logic
