#include "logic/ResultSaving.h"

#include <spdlog/spdlog.h>

#include "logic/ReplacedFile.h"
#include "logic/SiblingFile.h"
#include "qelframework/ImageOptions.h"

namespace kav::plugin::logic {

bool saveResult(const std::string& path, const ResultToSave& save, const RecordAccess& access,
                Qel::Progress& progress) {
    const std::string loss = lossOfReplacing(path, access);
    if (!loss.empty()) {
        spdlog::error("{} is not replaced: {}", path, loss);
        // Nothing is written: the progress a caller waits for ends here.
        progress.Complete();
        return false;
    }
    const std::string recordText = save.record.getGlobalNonDestructiveData().dump();
    return writeThroughSiblingFile(path, [&](const std::string& temporary) {
        Qel::ImageStatus status;
        bool written = false;
        if (!save.sourceName.empty()) {
            written = save.result.SaveAsNondestructiveTiffImage(save.unedited, save.sourceName, 0,
                                                                recordText, temporary, save.options,
                                                                status, progress);
        } else {
            Qel::Dictionary options = save.options;
            options.SetValueForKey(Qel::kImageSaveOptionParameterText, Qel::Value(recordText));
            written = save.result.Save(temporary, Qel::kFileFormatFromPath, options, status,
                                       progress) == 0;
        }
        if (!written || status.IsError()) {
            spdlog::error("Unable to save image {}: {}", path, status.GetMessage());
            return false;
        }
        return true;
    });
}

}  // namespace kav::plugin::logic
