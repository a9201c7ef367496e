#pragma once

#include <memory>
#include <string>

#include "qelframework/Dictionary.h"
#include "qelframework/Progress.h"

namespace ui::image {

// What loading and saving images need of the filter controller: reading and applying whole
// parameter trees, starting the history of a freshly loaded file and sending the current
// parameters to the processing engine. The filter controller implements it; GUI thread only.
// The two tree operations have the signatures of ui::history::ICorrectionController, so that one
// implementation serves both interfaces without either deriving from the other.
class IImageCorrectionController {
public:
    virtual ~IImageCorrectionController() = default;

    virtual Qel::Dictionary getCorrections(bool withControlPoints) const = 0;
    // Resets every parameter to its default, sets the tree's values and, with updateEngine,
    // sends the result to the processing engine with the progress.
    virtual void applyCorrections(const Qel::Dictionary& corrections,
                                  const std::shared_ptr<Qel::Progress>& progress,
                                  bool updateEngine) = 0;
    // Pushes the file's first history entries: the original image, the initial state and, when
    // `storedParameters` (the JSON a non-destructive result carries) is not empty, the restored
    // state.
    virtual void prepareInitialState(const std::string& storedParameters) = 0;
    // Hands the engine form of the current parameters to the processing engine with the
    // progress.
    virtual void updateEngineParameters(const std::shared_ptr<Qel::Progress>& progress) = 0;
    // The engine form of the current parameters.
    virtual Qel::Dictionary getCorrectionsForEngine() const = 0;
};

}  // namespace ui::image
