#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "logic/IRunnable.h"
#include "logic/ProcessingResults.h"
#include "logic/TargetColors.h"
#include "qelcorrectionengine/Filter.h"
#include "qelframework/Color.h"
#include "qelframework/Dictionary.h"

namespace Qel {
class Target;
}

namespace kav::plugin::logic {

class CoordinateConverter;
class ImageContainer;
class ProcessingEngine;

// Renders the input, output, loupe or navigator image into a new buffer and
// publishes it; renders of the Output target also carry the control-point
// colours and the histogram.
class GeneralProcessingTask : public IRunnable {
public:
    GeneralProcessingTask(const RequestParams& params, Qel::Dictionary parameters,
                          const std::shared_ptr<Qel::Progress>& progress, ProcessingEngine& engine,
                          ImageContainer& imageContainer,
                          const std::shared_ptr<CoordinateConverter>& converter);
    void run() override;
    void toString(std::ostream& out) const override;

private:
    void fillControlPointColors(Qel::Target& target, ProcessingResults& results) const;
    void fillHistogram(ProcessingResults& results) const;

    Qel::Dictionary m_parameters;
    ProcessingEngine& m_engine;
    ImageContainer& m_imageContainer;
    std::shared_ptr<CoordinateConverter> m_converter;
};

// A preset thumbnail, in a buffer of its own.
class TemporaryImageProcessingTask : public IRunnable {
public:
    TemporaryImageProcessingTask(const RequestParams& params, Qel::Dictionary parameters,
                                 const std::shared_ptr<Qel::Progress>& progress,
                                 ProcessingEngine& engine);
    void run() override;
    void toString(std::ostream& out) const override;

private:
    Qel::Dictionary m_parameters;
    ProcessingEngine& m_engine;
};

// The full-size result: an image whose pixels the save renders band by band
// straight into the file, so that no full-size buffer is ever made. On success
// the result is published and posted (without pixels) and the progress
// completes; on any failure the progress is cancelled and no result (not even
// an earlier one) is left to be saved.
class ResultProcessingTask : public IRunnable {
public:
    ResultProcessingTask(const RequestParams& params, Qel::Dictionary parameters,
                         const std::shared_ptr<Qel::Progress>& progress, ProcessingEngine& engine,
                         ImageContainer& imageContainer);
    void run() override;
    void toString(std::ostream& out) const override;

private:
    void fail();

    Qel::Dictionary m_parameters;
    ProcessingEngine& m_engine;
    ImageContainer& m_imageContainer;
};

// The colour of a square of a target, handed to a callback on the context thread.
class GetColorTask : public IRunnable {
public:
    GetColorTask(const RequestParams& params, ProcessingEngine& engine,
                 const std::function<void(Qel::Color)>& callback);
    void run() override;
    void toString(std::ostream& out) const override;

private:
    ProcessingEngine& m_engine;
    std::function<void(Qel::Color)> m_callback;
};

// The filter of every full-size render (the result, the batch save): it keeps the display-only
// keys (output profile, histogram, clipping marks, rotation, masks) from the target.
Qel::SimpleFilter fullSizeResultFilter();

}  // namespace kav::plugin::logic
