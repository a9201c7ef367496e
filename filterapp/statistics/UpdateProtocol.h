#pragma once

#include <string>

// The protocol side of the update check: when a check is due, the SOAP request to the update
// service and the reading of its answer.
namespace kav::checkforupdate {

// Whether an automatic check is due: more than 60 days after `lastCheck` (seconds since 1970), or
// more than one day after it when daily checks are enabled; never while `lastCheck` lies ahead.
// When due, `lastCheck` is set to the current time.
bool checkTimestampForUpdate(long long& lastCheck, bool dailyEnabled);

// The host the request goes to: the environment variable "QEL_KAV_CHECKFORUPDATE_SERVER" when
// set, else `server`. Empty when no update server is configured.
std::string updateServerHost(const std::string& server);

// The SOAP 1.1 request body for the update service at `host`, as one line of escaped XML.
std::string requestBody(const std::string& host, const std::string& version);

// Asks the update service for the newest version. True when the service answered with XML and any
// download address it offered is an https address; the answer's values are then in the out
// arguments (empty when absent). False without a version or a server, or on any failure (logged).
bool requestCheckForUpdate(const std::string& server, const std::string& version,
                           std::string& downloadURL, std::string& newVersion);

// Reads the last "downloadURL" and "newVersion" of an answer. False, with the out arguments
// unchanged, when the answer is not XML.
bool readResponse(const std::string& answer, std::string& downloadURL, std::string& newVersion);

}  // namespace kav::checkforupdate
