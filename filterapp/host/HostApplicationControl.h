#pragma once

#include <QObject>
#include <atomic>
#include <mutex>
#include <string>

namespace ui::common {

// What the host plug-in reports about the image it hands over.
struct PhotoshopImageInfo {
    std::string filePath;           // the raw pixel file, also the result's destination
    std::string originalImagePath;  // the host document's image
    int width = 0;
    int height = 0;
    int depth = 0;       // bits per channel
    std::string params;  // the filter parameters left on the layer last time (JSON), or empty
};

// What the host plug-in reports about the colour space of that image.
struct PhotoshopColorProfileInfo {
    std::string filePath;  // an ICC profile file
};

// The application's side of a host plug-in run, as the panels and the application object use it.
// This build has no plug-in link: once connected, every request gets the answers of a plug-in
// that does not respond (empty texts, zero numbers, false flags); before that, the requests that
// need a link throw std::runtime_error.
class HostApplicationControl : public QObject {
    Q_OBJECT
public:
    HostApplicationControl() = default;

    // Opens the link to the plug-in at `target` ("127.0.0.1:<port>" or "unix://<path>").
    void connectToPhotoshop(const std::string& target);
    // The address of the last connectToPhotoshop, or empty.
    std::string target() const;

    PhotoshopImageInfo getPhotoshopImageInfo() const;
    PhotoshopColorProfileInfo getPhotoshopColorProfileInfo() const;
    bool runnedFromSmartLayer() const;
    bool runnedFromSelectiveTool() const;
    std::string presetName() const;
    bool skipSendingStatisticForAutomaticRunOfSelectiveTool() const;
    // Usage texts; empty without a link.
    std::string getStartedFromMixpanelString() const;
    std::string getSTPreferencesMixpanelString() const;

    // Hands the result to the plug-in and ends the run. Without a responding plug-in there is
    // nowhere to hand it: the run ends with -1 and an error in the log.
    void apply(bool showUI, bool async);
    // Ends the run with -1 at once, without asking the plug-in.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void applicationExitRequested(int exitCode);

private:
    void requireLink(const char* message) const;

    mutable std::mutex targetMutex;
    std::string linkTarget;
    std::atomic<bool> connected{false};
};

}  // namespace ui::common
