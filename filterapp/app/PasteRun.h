#pragma once

#include <qelframework/Dictionary.h>

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <string>

class KavCorrectionController;

namespace kav::plugin::logic {
class IKavPlugin;
}
namespace ui::image {
class ImageContainerUIController;
}
namespace ui::window {
class ProgressBarPopupController;
}

namespace ui {

class PoolWork;

// How a run of the program ends: the status of its event loop, which the process returns. The
// shell reports a negative status as 256 plus the value (-1 is 255). Several causes share a
// status; each has its own name.
enum class RunStatus : int {
    // The window was closed, a paste run wrote its output, or a host run handed its result back.
    Done = 0,
    // A command line that cannot be parsed; without a window: "--paste" lacking one of its three
    // files, or nothing to do; a UI-test server whose port is taken.
    BadCommandLine = 1,
    // The start-up failed (an application configuration without a valid filter, an address space
    // too small to start in).
    StartUpFailed = 3,
    // The main QML file was not created.
    NoMainWindow = -1,
    // The paste run's parameters file is missing, unreadable or not a JSON object, or holds no
    // setting of the running filter.
    BadParameters = -1,
    // A host run was cancelled, or its image was not loaded, or its result was not handed back.
    HostRunFailed = -1,
    // The paste run's input was refused or not loaded, or changed while it was read.
    InputNotLoaded = -2,
    // The paste run's output was not written (also for a render that needs more memory than is
    // left).
    OutputNotWritten = -3,
};

// Ends the event loop with `status`; on the GUI thread.
void endRun(RunStatus status);
// Ends the event loop with `status` once it runs; any thread.
void requestEndOfRun(RunStatus status);

// The batch "paste" run: applies a parameters file to an input image and writes the result,
// without any interaction, then ends the event loop with the run's status. Lives on the GUI
// thread; the application object owns it and ends it once the pool's work has ended.
class PasteRun : public QObject {
public:
    // The objects the run works with; all outlive the run.
    struct Collaborators {
        std::shared_ptr<kav::plugin::logic::IKavPlugin> facade;
        std::shared_ptr<KavCorrectionController> filterController;
        std::shared_ptr<image::ImageContainerUIController> imageContainerUI;
        std::shared_ptr<window::ProgressBarPopupController> progressPopup;
        PoolWork& poolWork;
    };

    explicit PasteRun(Collaborators collaborators);

    // Reads the parameters and starts loading the input; the rest follows on the event loop.
    // The input and output come as file URLs that keep their names' bytes (platform/LocalFileUrl).
    void start(const QUrl& input, const QUrl& params, const QUrl& output);

private:
    // After the load: applies the parameters and starts the render and save on the pool.
    void handleLoaded();
    // On a pool thread: whether the result was written.
    bool renderAndSave(const Qel::Dictionary& engineCorrections, const QString& processingText);

    Collaborators collaborators;
    QFutureWatcher<void> loadWatcher;
    QFutureWatcher<bool> saveWatcher;
    Qel::Dictionary corrections;
    std::string inputPath;
    std::string paramsPath;
    QUrl outputUrl;
    std::string outputPath;
};

}  // namespace ui
