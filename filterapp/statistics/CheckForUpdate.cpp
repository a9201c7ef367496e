/*
 * Runs an update check from settings to popup. An automatic check passes three gates in turn,
 * consent, a usable server and a due time; a manual one needs only the server. The request then
 * blocks the caller, and its success is recorded in the store before the outcome is shown. One
 * function chooses the popup for all outcomes, including the manual check without a server, and it
 * stays silent when an automatic check finds nothing to offer.
 */
#include "statistics/CheckForUpdate.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

#include "common/ApplicationConfiguration.h"
#include "statistics/UpdateCheckClock.h"
#include "statistics/UpdateProtocol.h"
#include "window/PopupController.h"

namespace ui::common::checkforupdate {
namespace {

const QString kAutomaticCheckAllowed = QStringLiteral("Checkforupdate/AutomaticCheckAllowed");
const QString kIsEnabled = QStringLiteral("Checkforupdate/IsEnabled");
const QString kLastCheck = QStringLiteral("Checkforupdate/LastCheck");
const QString kServer = QStringLiteral("Checkforupdate/Server");
const QString kVersion = QStringLiteral("Update/Version");
const QString kDialogIcon =
    QStringLiteral("qrc:/res/images/logo/icon-logo-side-panel-kav-collection.svg");

// The update check's texts, in a translation context of their own.
struct QtCheckForUpdate {
    // The struct's name is the translation context, so renaming it would detach these texts from
    // their existing translations.
    Q_DECLARE_TR_FUNCTIONS(QtCheckForUpdate)
};

void showPopup(const QString& subject, const QString& text, const QStringList& buttons,
               ui::window::PopupContent::Callback callback = {}) {
    ui::window::PopupController::instance().displayPopup(ui::window::PopupContent(
        ui::window::PopupContent::MESSAGE_POPUP, QtCheckForUpdate::tr("Updating Kav Collection"),
        subject, text, QString(), buttons, std::move(callback), QString(), kDialogIcon, false,
        false));
}

// The time is kept as decimal text. A missing or unreadable value gives 0, which stands for 1970.
long long storedLastCheck(const QSettings& store) {
    bool isNumber = false;
    const long long value =
        store.value(kLastCheck, QStringLiteral("0")).toString().toLongLong(&isNumber, 10);
    return isNumber ? value : 0;
}

}  // namespace

void checkForNewUpdateIfNeededSync(QSettings& store, bool manual) {
    // Taken before the request, so the time stored later is when the check began, not when the
    // answer arrived.
    const std::int64_t now = kav::checkforupdate::currentTimeMicroseconds();
    if (!manual && !store.value(kAutomaticCheckAllowed, false).toBool()) {
        spdlog::debug("Automatic checks for update are not allowed");
        return;
    }
    const std::string server = store.value(kServer, QString()).toString().toStdString();
    // The configured text is judged by the host extracted from it, so a non-empty setting without
    // a host also counts as no server.
    if (kav::checkforupdate::updateServerHost(server).empty()) {
        if (manual) {
            spdlog::error("No update server is configured");
            // With requestOk false and manual true this ends in the "Request failed" popup, which
            // uses none of the three texts.
            showCheckForUpdatePopUp(false, true, QString(), QString(), QString());
        } else {
            spdlog::debug("No update server is configured; no automatic check");
        }
        return;
    }
    // A manual check skips the time test, yet its success still updates LastCheck below and so
    // counts for the next automatic check.
    if (!manual) {
        long long lastCheck = storedLastCheck(store);
        if (!kav::checkforupdate::checkTimestampForUpdate(lastCheck,
                                                          store.value(kIsEnabled, true).toBool()))
            return;
    }
    // The version recorded in the store takes precedence; the application's own version is used
    // only when that key is absent.
    const QString version =
        store.value(kVersion, ApplicationConfiguration::get().getVersion()).toString();
    std::string downloadURL;
    std::string newVersion;
    const bool ok = kav::checkforupdate::requestCheckForUpdate(server, version.toStdString(),
                                                               downloadURL, newVersion);
    // A failed request leaves LastCheck unchanged, so it does not postpone the next automatic
    // check. Microseconds become whole seconds: 5'999'999 is stored as "5".
    if (ok) {
        store.setValue(kLastCheck, QString::number(now / 1'000'000));
        store.sync();
        // sync() writes pending changes out at once, which lets status() report a write error
        // here. Such an error is only logged, and the popup still follows.
        if (store.status() != QSettings::NoError)
            spdlog::error("Failed to store the time of the check for update");
    }
    showCheckForUpdatePopUp(ok, manual, QString::fromStdString(downloadURL),
                            QString::fromStdString(newVersion), version);
}

void showCheckForUpdatePopUp(bool requestOk, bool manual, const QString& downloadURL,
                             const QString& newVersion, const QString& currentVersion) {
    // Both texts are needed for an offer. If a successful answer lacks either one, a manual check
    // reports the current version as the newest and an automatic one shows nothing.
    if (requestOk && !downloadURL.isEmpty() && !newVersion.isEmpty()) {
        showPopup(QtCheckForUpdate::tr("A new version of Kav Collection is available!"),
                  ui::window::popupText(
                      QtCheckForUpdate::tr("Kav Collection %1 is now available - you "
                                           "have %2. Would you like to download it now?"),
                      {newVersion, currentVersion}),
                  {QtCheckForUpdate::tr("Install now"), QtCheckForUpdate::tr("Later")},
                  [downloadURL](const ui::window::PopupInfo&) {
                      QDesktopServices::openUrl(QUrl(downloadURL));
                  });
    } else if (!manual) {
        return;
    } else if (requestOk) {
        showPopup(QtCheckForUpdate::tr("You're up-to-date!"),
                  ui::window::popupText(
                      QtCheckForUpdate::tr(
                          "Kav Collection %1 is currently the newest version available."),
                      {currentVersion}),
                  {QtCheckForUpdate::tr("OK")});
    } else {
        showPopup(QtCheckForUpdate::tr("Request failed"),
                  QtCheckForUpdate::tr("Could not connect to the update server. Please try again "
                                       "later or check your internet connection."),
                  {QtCheckForUpdate::tr("OK")});
    }
}

}  // namespace ui::common::checkforupdate
