/*
 * Decides when an automatic update check is due and carries out a check as a SOAP exchange over
 * HTTPS. requestCheckForUpdate picks the host, posts the XML from requestBody, reads the answer
 * with readResponse and tests the offered address, giving up at the first step that fails. The
 * caller's arguments are written only after all steps have passed. checkTimestampForUpdate is
 * separate: requestCheckForUpdate does not consult it, so a request goes out whether or not a
 * check is due.
 */
#include "statistics/UpdateProtocol.h"

#include <spdlog/spdlog.h>

#include <QString>
#include <QUrl>
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

#include "platform/Http.h"
#include "platform/Locations.h"
#include "statistics/CFUResponseWalker.h"
#include "statistics/UpdateCheckClock.h"

namespace kav::checkforupdate {
namespace {

// Both limits are in seconds, the unit of `lastCheck`: 60 × 86,400 = 5,184,000.
constexpr std::int64_t kOneDay = 86'400;
constexpr std::int64_t kSixtyDays = 5'184'000;

// Only a secure address is ever offered to the user's browser.
bool isHttpsAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

}  // namespace

bool checkTimestampForUpdate(long long& lastCheck, bool dailyEnabled) {
    const std::int64_t now = currentTimeMicroseconds() / 1'000'000;
    spdlog::debug("Last check for update: {}", lastCheck);
    const std::int64_t elapsed = now - lastCheck;
    // With daily checks, 86,400 seconds are not yet enough but 86,401 are. A `lastCheck` of 0 is
    // due even without them, as 1970 is far more than 60 days back; a time ahead gives a negative
    // difference and is not due.
    if (elapsed > kSixtyDays || (dailyEnabled && elapsed > kOneDay)) {
        // Moved on when the check falls due, not when it succeeds, so a request that then fails
        // does not make the next call due again.
        lastCheck = now;
        return true;
    }
    return false;
}

std::string updateServerHost(const std::string& server) {
    // A variable that is set but empty still replaces `server`; the host is then empty and
    // requestCheckForUpdate refuses to ask.
    const char* overridden = std::getenv("QEL_KAV_CHECKFORUPDATE_SERVER");
    return overridden ? std::string(overridden) : server;
}

std::string requestBody(const std::string& host, const std::string& version) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node envelope = document.append_child("soap:Envelope");
    envelope.append_attribute("xmlns:soap") = "http://schemas.xmlsoap.org/soap/envelope/";
    envelope.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    envelope.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    pugi::xml_node findUpdate = envelope.append_child("soap:Body").append_child("FindUpdate");
    // This is an XML namespace name, not an address that is fetched, and it changes with the host.
    // pugixml copies the text, so the temporary string may end with the statement.
    findUpdate.append_attribute("xmlns") = ("http://" + host + "/CheckForUpdates").c_str();
    const std::pair<const char*, std::string> fields[] = {{"product", "kavcollection4"},
                                                          {"platform", dav::getPlatformString()},
                                                          {"version", version},
                                                          {"locale", "en"},
                                                          {"auto", "true"}};
    for (const auto& [name, value] : fields)
        findUpdate.append_child(name).text().set(value.c_str());
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

bool readResponse(const std::string& answer, std::string& downloadURL, std::string& newVersion) {
    pugi::xml_document document;
    // Empty text fails here as well. Any XML that parses is accepted, so an answer with neither
    // element gives true and two empty strings.
    if (!document.load_string(answer.c_str())) return false;
    CFUResponseWalker walker;
    document.traverse(walker);
    downloadURL = walker.downloadURL;
    newVersion = walker.newVersion;
    return true;
}

bool requestCheckForUpdate(const std::string& server, const std::string& version,
                           std::string& downloadURL, std::string& newVersion) {
    spdlog::info("Check for update requested");
    if (version.empty()) {
        spdlog::warn("No installed version is known; the update server is not asked");
        return false;
    }
    const std::string host = updateServerHost(server);
    if (host.empty()) {
        spdlog::error("No update server is configured");
        return false;
    }
    std::string answer;
    long status = 0;
    if (!kav::http::Post("https://" + host + "/CheckForUpdates/WSCheckForUpdates.asmx",
                         requestBody(host, version), {{"Content-Type", "text/xml; charset=utf-8"}},
                         answer, &status)) {
        spdlog::warn("Invalid response while contacting check for update server {} (status {})",
                     host, status);
        return false;
    }
    spdlog::debug("http response: {}", answer);
    std::string address;
    std::string offeredVersion;
    if (!readResponse(answer, address, offeredVersion)) {
        spdlog::warn("The answer of check for update server {} is not XML", host);
        return false;
    }
    // No address is a valid answer and leaves `downloadURL` empty. An address that fails the test
    // rejects the whole answer, including the version offered with it.
    if (!address.empty() && !isHttpsAddress(address)) {
        spdlog::error("Check for update server {} offered a download address that is not https: {}",
                      host, address);
        return false;
    }
    downloadURL = address;
    newVersion = offeredVersion;
    return true;
}

}  // namespace kav::checkforupdate
