#pragma once
// Why a result was not saved, for the message that names the file and the reason.

#include <string>

#include "logic/ReplacedFile.h"

namespace kav::plugin::logic {

struct SaveFailure {
    enum class Reason {
        None,         // saved
        NotRendered,  // there was no result to write: nothing loaded, or its render failed
        Unreadable,   // a file saved over itself could not be read again: `message`, the decoder's
        WouldLose,    // the file there holds what the result cannot keep: `loss`
        NotWritten,   // the file system or the writer refused: `message`, the system's reason
                      // where it gave one, else the writer's message
    };

    Reason reason = Reason::None;
    ReplacementLoss loss;
    std::string message;

    bool failed() const { return reason != Reason::None; }
};

// A file of a batch that was not saved, and why.
struct FailedSave {
    std::string path;
    SaveFailure failure;
};

}  // namespace kav::plugin::logic
