/*
 * Implements the processing engine interface with empty bodies, so that code which needs an engine
 * can run without image work. A derived class overrides the requests it wants to see, and the
 * others end here.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/IProcessingEngine.h"

namespace filterapptest {

// A processing engine that renders nothing: every request is dropped. Tests derive from it and
// record the requests they look at.
class IdleProcessingEngine : public kav::plugin::logic::IProcessingEngine {
public:
    void applyParameters(Qel::Dictionary, const std::shared_ptr<Qel::Progress>&) override {}
    void prepareResultImage(const std::shared_ptr<Qel::Progress>&) override {}
    void requestThumbnailImageProcessing(const std::string&, const Qel::Dictionary&) override {}
    void requestInputImageUpdate(Qel::Dictionary, const std::shared_ptr<Qel::Progress>&) override {}
    // Nothing is added to the shared list of failed saves, so a caller that reads it afterwards
    // finds it as it was passed in.
    void requestToSaveBatchImages(
        const std::shared_ptr<Qel::Progress>&,
        const kav::plugin::logic::IImageContainer::SaveOptions&, const std::vector<std::string>&,
        std::vector<Qel::Dictionary>, const std::string&,
        const std::shared_ptr<std::vector<kav::plugin::logic::FailedSave>>&,
        const std::string&) override {}
    // The callback is dropped uncalled: a test whose code waits for a colour must override this
    // and call it.
    void getColor(const Qel::VecBase2D_T<int, Qel::Details::PointTag>&, float,
                  kav::plugin::logic::ProcessingTargets,
                  const std::function<void(Qel::Color)>&) override {}
    void setupSignals() override {}
};

}  // namespace filterapptest
