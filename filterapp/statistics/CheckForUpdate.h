#pragma once

#include <QString>

class QSettings;

// The application side of the update check: reads and writes its settings, decides whether an
// automatic check is due and tells the user the answer in a popup.
//
// Settings of the configuration file: "Checkforupdate/AutomaticCheckAllowed" (the user's consent
// to automatic checks; absent means no), "Checkforupdate/IsEnabled" (daily checks, default true;
// otherwise every 60 days), "Checkforupdate/LastCheck" (seconds since 1970 of the last successful
// check), "Checkforupdate/Server" (host of the update service; none by default) and
// "Update/Version" (the installed version).
namespace ui::common::checkforupdate {

// Runs one check on the calling thread, blocking it for the request. An automatic check needs the
// user's consent, a configured server and a due time, and shows only a newer version; a manual
// check runs whenever a server is configured and shows every outcome. A successful request writes
// LastCheck. `store` must not be used by another thread meanwhile.
void checkForNewUpdateIfNeededSync(QSettings& store, bool manual);

// Queues the popup for an outcome: a newer version whenever the request succeeded with both an
// address and a version; on a manual check otherwise "up to date" or "request failed".
void showCheckForUpdatePopUp(bool requestOk, bool manual, const QString& downloadURL,
                             const QString& newVersion, const QString& currentVersion);

}  // namespace ui::common::checkforupdate
