#pragma once

#include <memory>
#include <string>

#include "history/ICorrectionController.h"

namespace ui::image {

// What loading and saving images need of the filter controller, besides reading and applying
// whole parameter trees: starting the history of a freshly loaded file and sending the current
// parameters to the processing engine. The filter controller implements it; GUI thread only.
class IImageCorrectionController : public ui::history::ICorrectionController {
public:
    // Pushes the file's first history entries: the original image, the initial state and, when
    // `storedParameters` (the JSON a non-destructive result carries) is not empty, the restored
    // state.
    virtual void prepareInitialState(const std::string& storedParameters) = 0;
    // Hands the engine form of the current parameters to the processing engine with the
    // progress.
    virtual void updateEngineParameters(const std::shared_ptr<Qel::Progress>& progress) = 0;
};

}  // namespace ui::image
