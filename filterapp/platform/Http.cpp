/*
 * Sends blocking HTTPS requests through libcurl. The Get and Post variants build the URL and hand
 * it to perform, which sets up a fresh handle, runs the transfer and returns the body only for a
 * complete 2xx answer. Text variants then pass the body through a UTF-8 check, the byte variant
 * copies it as it is. Requests share only the one-time libcurl initialization and the
 * mutex-guarded path of the authority file, so several threads can run them at once.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>

#include "platform/HttpTesting.h"

namespace kav::http {
namespace {

// Limits the whole transfer, redirects included, not just the connection.
constexpr long kTimeoutSeconds = 110;

std::mutex authorityMutex;
std::string authorityFile;

// Returns a copy made under the lock, so a request can use the path while another thread sets a
// new one.
std::string certificateAuthorityFile() {
    std::lock_guard lock(authorityMutex);
    return authorityFile;
}

void initializeOnce() {
    // Global initialization must happen once before any handle is made, and concurrent first
    // requests have to wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may deliver the body in many pieces. Returning any number other than the bytes received
// would make it abort the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Decodes each sequence and checks its value as well as its bit pattern, so overlong forms,
// surrogates and values above 0x10FFFF are refused. Empty text is valid.
bool isValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t value = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            value = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off at the end of the text is invalid; this check also keeps the loop
        // below inside the string.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            value = (value << 6) | (next & 0x3F);
        }
        // The smallest value that needs each length, indexed by that length. The bytes C0 AF
        // decode to 0x2F, which is below 0x80 and would fit one byte, so they are refused.
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < minimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// libcurl's progress callback: a non-zero answer aborts the transfer.
int checkStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Runs one request; the body of a successful (2xx) answer is returned.
std::optional<std::string> perform(const std::string& url, const std::string* postBody,
                                   const Headers& headers, long* status,
                                   const std::atomic<bool>* stop = nullptr) {
    initializeOnce();
    // Cleared before the first early return, so the caller never sees the status of an earlier
    // request.
    if (status) *status = 0;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return std::nullopt;
    CURL* handle = curl.get();
    std::string body;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are held to HTTPS too; otherwise a server could lead the request to an unencrypted
    // address.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps libcurl from using signals for time-outs, which would not work in a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate carries the name of the host being contacted.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string authorities = certificateAuthorityFile();
    // With no file set, libcurl's default authorities stay in force.
    if (!authorities.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, authorities.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    if (stop) {
        // A flag that is already set ends the request before anything is sent.
        if (stop->load()) return std::nullopt;
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkStop);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
        // libcurl calls the progress function only when progress reporting is switched on, so
        // without this line the stop flag would go unnoticed.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    }
    if (postBody) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the data, so the body must outlive the
        // transfer. The explicit size lets it contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, postBody->data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(postBody->size()));
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }
    std::unique_ptr<curl_slist, HeaderListDeleter> headerList;
    for (const auto& [name, value] : headers) {
        const std::string line = name + ": " + value;
        // On failure the append returns null and leaves the old list alone, so headerList still
        // owns and frees it. On success the old pointer is released before the new head is taken
        // over; a plain reset would free nodes that are still in use.
        curl_slist* extended = curl_slist_append(headerList.get(), line.c_str());
        if (!extended) return std::nullopt;
        headerList.release();
        headerList.reset(extended);
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());

    const CURLcode result = curl_easy_perform(handle);
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    if (status) *status = code;
    // Both conditions are needed: a transfer that breaks off in the middle of the body may already
    // have delivered status 200.
    if (result != CURLE_OK || code < 200 || code > 299) return std::nullopt;
    return body;
}

// Text that is not valid UTF-8 leaves `response` unchanged although the result is still true, so
// callers should pass in an empty string to notice it.
bool deliverText(std::optional<std::string> body, std::string& response) {
    if (!body) return false;
    if (isValidUtf8(*body)) response = std::move(*body);
    return true;
}

}  // namespace

std::string URLStringFrom(const std::string& host, const std::string& path,
                          const std::string& query) {
    // The "?" is there even when the query is empty.
    return "https://" + host + path + "?" + query;
}

// For callers that need only success or the status; the body is received and dropped.
bool Get(const std::string& host, const std::string& path, const std::string& query,
         const Headers& headers, long* status) {
    return perform(URLStringFrom(host, path, query), nullptr, headers, status).has_value();
}

bool Get(const std::string& host, const std::string& path, const std::string& query,
         const Headers& headers, std::string& response, long* status,
         const std::atomic<bool>* stop) {
    return deliverText(perform(URLStringFrom(host, path, query), nullptr, headers, status, stop),
                       response);
}

bool Get(const std::string& host, const std::string& path, const std::string& query,
         const Headers& headers, std::vector<std::uint8_t>& response, long* status) {
    const std::optional<std::string> body =
        perform(URLStringFrom(host, path, query), nullptr, headers, status);
    if (!body) return false;
    // Replaces the earlier content without a UTF-8 check; after a failure the caller's bytes stay
    // as they were.
    response.assign(body->begin(), body->end());
    return true;
}

// The body is passed by pointer down to libcurl, which works because the call blocks until the
// transfer is over.
bool Post(const std::string& url, const std::string& body, const Headers& headers,
          std::string& response, long* status, const std::atomic<bool>* stop) {
    return deliverText(perform(url, &body, headers, status, stop), response);
}

bool Post(const std::string& host, const std::string& path, const std::string& query,
          const std::string& body, const Headers& headers, std::string& response, long* status) {
    return Post(URLStringFrom(host, path, query), body, headers, response, status);
}

namespace testing {

// Applies to requests that start afterwards, as each one reads the path during its setup. An empty
// path brings back libcurl's default authorities.
void setCertificateAuthorityFile(const std::string& pemFile) {
    std::lock_guard lock(authorityMutex);
    authorityFile = pemFile;
}

}  // namespace testing
}  // namespace kav::http
