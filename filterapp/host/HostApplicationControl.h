#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "PhotoshopFilterPlugin.pb.h"
#include "host/HostPanelState.h"
#include "host/PhotoshopPluginClient.h"
#include "platform/HostInfo.h"
#include "qelframework/Dictionary.h"

namespace kav::plugin::logic {
class IKavPlugin;
}
namespace ui::common {
class MixpanelEventSender;
}
namespace ui::image {
class IImageCorrectionController;
class ImageContainerUIController;
}  // namespace ui::image
namespace ui::window {
class ProgressBarPopupController;
}

namespace ui::common {

// What the application does for its host when the user is done: Apply, Brush or Cancel. Owns the
// client of the host's filter plug-in and answers the run-option questions of the application
// object and of usage statistics. Apply hands the parameters to the plug-in, decides whether a
// result must be rendered, renders it at full size on a thread of its own, writes it where the
// host expects it (the plug-in's raw pixel file, or the host's files in place) and asks the
// application to end the run with success.
//
// A failure never ends as a success: when a call to the plug-in, the render, the write or a save
// fails, the progress popup is hidden and an error popup queued; with the interface shown the
// user may retry or cancel, without it the run ends as failed so that the host keeps its image.
// Hosts that cannot take a result back (none, or one only found running) get a message and the
// program stays open, so that the work can be saved.
//
// A plug-in that leaves a call unanswered until its deadline is taken as gone: the control calls
// it no more, so that no further call waits as long and a run ends within one deadline of the
// plug-in's silence.
//
// A QObject of the GUI thread, published to QML as "HostAppControl"; the host bottom panel binds
// to its panel properties. The getters may be called from any thread.
class HostApplicationControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString panelText READ panelText NOTIFY panelChanged)
    Q_PROPERTY(bool brushAvailable READ brushAvailable NOTIFY panelChanged)
    Q_PROPERTY(QString applyText READ applyText NOTIFY panelChanged)
    Q_PROPERTY(bool savesLastEditFirst READ savesLastEditFirst NOTIFY panelChanged)
public:
    HostApplicationControl(
        std::shared_ptr<kav::plugin::logic::IKavPlugin> facade,
        std::shared_ptr<ui::window::ProgressBarPopupController> progressPopup,
        std::shared_ptr<ui::image::IImageCorrectionController> filterController,
        std::shared_ptr<MixpanelEventSender> statistics,
        std::shared_ptr<ui::image::ImageContainerUIController> imageContainerController,
        std::chrono::milliseconds callDeadline =
            qel::kav4::rpc::PhotoshopPluginClient::defaultDeadline);
    // Waits for a running render to end.
    ~HostApplicationControl() override;
    HostApplicationControl(const HostApplicationControl&) = delete;
    HostApplicationControl& operator=(const HostApplicationControl&) = delete;

    // Creates a client for the plug-in at `target` ("127.0.0.1:<port>" or "unix://<path>"),
    // replacing any earlier one. Makes no call.
    void connectToPhotoshop(const std::string& target);
    // Whether a host run has given the control a plug-in to talk to, and the link has not ended.
    bool linked() const;

    // The plug-in's answers. Each throws std::runtime_error without a client, and when the call
    // fails, naming the method and the status.
    qel::kav4::rpc::PhotoshopImageInfo getPhotoshopImageInfo() const;
    qel::kav4::rpc::PhotoshopColorProfileInfo getPhotoshopColorProfileInfo() const;
    bool runnedFromSmartLayer() const;
    bool runnedFromSelectiveTool() const;
    std::string presetName() const;

    // Usage statistics: "Selective tool" or "Filter menu".
    std::string getStartedFromMixpanelString() const;
    // Usage statistics: the selective tool's mode ("Last edit", "Favorite", "Plugin"), or empty.
    std::string getSTPreferencesMixpanelString() const;
    // True when the selective tool started the filter in a mode other than last edit, favourites
    // and plug-in: such automatic runs are not counted.
    bool skipSendingStatisticForAutomaticRunOfSelectiveTool() const;

    // Ends the run as failed at once; nothing is sent to the plug-in, nothing saved.
    Q_INVOKABLE void cancel();
    // Tells the plug-in the result is to be painted in with its brush, then applies.
    Q_INVOKABLE void brush();
    // Hands the result to the host (see the class comment). `async`: the caller does not wait
    // for the render.
    Q_INVOKABLE void apply(bool showUI = true, bool async = true);
    // Saves every open file in place and ends the run with success once all were saved.
    Q_INVOKABLE void applyAll();

    // The host bottom panel of the host record and the open files.
    QString panelText() const;
    bool brushAvailable() const;
    QString applyText() const;
    bool savesLastEditFirst() const;

Q_SIGNALS:
    // Asks the application to end the run: with success when the result reached the host, as a
    // failed host run otherwise (cancelled, or the result not handed back without the
    // interface). Always emitted on the control's thread.
    void applicationExitRequested(bool resultHandedOver);
    void panelChanged();

private:
    // What a render needs of the GUI thread's state, taken before it starts.
    struct RenderJob {
        hostDetector::HostInfo host;
        Qel::Dictionary corrections;
        bool nonDestructive = false;
        bool showUI = true;
    };

    std::shared_ptr<const qel::kav4::rpc::PhotoshopPluginClient> currentClient() const;
    // Ends the link to the plug-in, logging `reason`: no call reaches it afterwards (the getters
    // throw saying why, the statistics get the default options, Apply is refused as for a host
    // without a plug-in) until a new connectToPhotoshop. Any thread.
    void endLink(const std::string& reason) const;
    // `result`, after dropping the client when the call went unanswered until its deadline.
    template <typename Answer>
    qel::kav4::rpc::CallResult<Answer> watched(qel::kav4::rpc::CallResult<Answer> result) const;
    template <typename Answer>
    Answer answerOf(const char* message,
                    qel::kav4::rpc::CallResult<Answer> (
                        qel::kav4::rpc::PhotoshopPluginClient::*call)() const) const;
    qel::kav4::rpc::RunOptions runOptions() const;

    void applySingleImage(const hostDetector::HostInfo& host, bool showUI, bool async);
    // The Photoshop route's calls before a render; false after a failure (reported). Sets
    // `renderNeeded` to false when the plug-in renders nothing (the no-render exit).
    bool handOverParameters(const qel::kav4::rpc::PhotoshopPluginClient& client,
                            const Qel::Dictionary& corrections, bool showUI, bool& renderNeeded);
    void startRender(RenderJob job, bool async);
    // The render thread's work; true when the result reached the host.
    bool render(const RenderJob& job);
    // Tells the user the host cannot take the result; without the interface ends the run as
    // failed.
    void refuseApply(const hostDetector::HostInfo& host, bool showUI);
    // Hides the progress popup, queues an error popup and, without the interface, ends the run
    // as failed. Any thread.
    void failApply(const QString& reason, bool showUI);
    // Emits applicationExitRequested with `resultHandedOver` on the control's thread. Any
    // thread.
    void requestExit(bool resultHandedOver);
    void handleImagesSaved(bool allSaved);
    HostPanelState panelState() const;

    std::shared_ptr<kav::plugin::logic::IKavPlugin> facade;
    // Dropped when the link ends, also by a call the plug-in left unanswered; `linkEnd` then
    // says why.
    mutable std::shared_ptr<const qel::kav4::rpc::PhotoshopPluginClient> client;
    mutable std::string linkEnd;
    std::shared_ptr<ui::image::IImageCorrectionController> filterController;
    std::shared_ptr<ui::window::ProgressBarPopupController> progressPopup;
    std::shared_ptr<MixpanelEventSender> statistics;
    std::shared_ptr<ui::image::ImageContainerUIController> imageContainerController;
    const std::chrono::milliseconds callDeadline;

    mutable std::mutex clientMutex;
    // Set while saving all files on the user's Apply: their end decides the exit.
    bool awaitingSaveAll = false;
    std::atomic<bool> rendering{false};
    std::thread renderThread;
};

}  // namespace ui::common
