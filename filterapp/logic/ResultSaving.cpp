#include "logic/ResultSaving.h"

#include <spdlog/spdlog.h>

#include "logic/ReplacedFile.h"
#include "logic/SiblingFile.h"
#include "qelframework/ImageOptions.h"

namespace kav::plugin::logic {

namespace {

// The format the result is written in: the one its name says or, for a file whose name says none
// (a JPEG opened as photo.jfif and saved over), the one the file there has.
int formatToWrite(const std::string& path) {
    const int named = Qel::GetFileFormatFromPath(path);
    return named >= 0 ? named : Qel::GetFileFormat(path);
}

}  // namespace

SaveFailure saveResult(const std::string& path, const ResultToSave& save,
                       const RecordAccess& access, Qel::Progress& progress) {
    const ReplacementLoss loss = lossOfReplacing(path, access);
    if (!loss.empty()) {
        spdlog::error("{} is not replaced: {}", path, loss.text());
        // Nothing is written: the progress a caller waits for ends here.
        progress.Complete();
        return {SaveFailure::Reason::WouldLose, loss, {}};
    }
    const std::string recordText = save.record.getGlobalNonDestructiveData().dump();
    std::string reason;
    const auto write = [&](const std::string& temporary) {
        Qel::ImageStatus status;
        bool saved = false;
        if (!save.sourceName.empty()) {
            saved = save.result.SaveAsNondestructiveTiffImage(save.unedited, save.sourceName, 0,
                                                              recordText, temporary, save.options,
                                                              status, progress);
        } else {
            Qel::Dictionary options = save.options;
            options.SetValueForKey(Qel::kImageSaveOptionParameterText, Qel::Value(recordText));
            saved =
                save.result.Save(temporary, formatToWrite(path), options, status, progress) == 0;
        }
        if (!saved || status.IsError()) {
            spdlog::error("Unable to save image {}: {}", path, status.GetMessage());
            // The writer names the file it wrote, which the user never sees: the file saved to
            // is named instead.
            reason = status.GetMessage();
            for (std::size_t at = reason.find(temporary); at != std::string::npos;
                 at = reason.find(temporary, at + path.size()))
                reason.replace(at, temporary.size(), path);
            return false;
        }
        return true;
    };
    const bool written = writeThroughSiblingFile(path, write, &reason);
    if (written) return {};
    return {SaveFailure::Reason::NotWritten, {}, reason};
}

}  // namespace kav::plugin::logic
