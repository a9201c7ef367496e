#pragma once

#include <memory>
#include <string>
#include <vector>

#include "logic/IImageContainer.h"
#include "logic/IRunnable.h"
#include "qelframework/Dictionary.h"

namespace kav::plugin::logic {

class ImageContainer;

// Saves every file afresh with its own tree: loads it, renders it at full size
// on an agent of its own and writes the result over it, never half-written.
// It owns everything it reads; only the failed-files list is shared with the
// caller, who reads it once the progress has completed or been cancelled.
class BatchResultProcessingTask : public IRunnable {
public:
    BatchResultProcessingTask(
        const RequestParams& params, const std::shared_ptr<Qel::Progress>& progress,
        const ImageContainer& imageContainer, const IImageContainer::SaveOptions& options,
        const std::vector<std::string>& paths, std::vector<Qel::Dictionary>&& parameters,
        const std::string& sourceName, const std::shared_ptr<std::vector<FailedSave>>& failedFiles,
        const std::string& stepText);
    void run() override;
    void toString(std::ostream& out) const override;
    // Saves one file; no failure when it was written.
    SaveFailure saveImageQuietly(const std::string& inputPath, const std::string& outputPath,
                                 const IImageContainer::SaveOptions& options,
                                 Qel::Dictionary parameters, Qel::Progress& fileProgress,
                                 const std::string& sourceName) const;

private:
    const ImageContainer& m_imageContainer;
    std::vector<std::string> m_paths;
    std::vector<Qel::Dictionary> m_parameters;
    std::string m_sourceName;
    IImageContainer::SaveOptions m_options;
    std::shared_ptr<std::vector<FailedSave>> m_failedFiles;
    std::string m_stepText;
};

}  // namespace kav::plugin::logic
