#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Synchronous HTTPS requests. Each call blocks its thread until the answer, a transport error or
// the time-out of 110 seconds. The URL is "https://" + host + path + "?" + query, joined without
// any encoding: the caller passes the path with its leading "/" and an encoded query.
//
// A call succeeds when the transport worked and the server answered with a status of 200 to 299;
// only then is the response handed over (a text response only when the body is valid UTF-8).
// The status, when one arrived, is stored in `status` (0 when none arrived), also on failure.
// Certificates are always verified; cookies are neither sent nor stored.
//
// A request given a stop flag ends early, as a failure, once the flag is set: the transfer checks
// it about once a second while it waits and more often while data flows.
namespace kav::http {

using Headers = std::map<std::string, std::string>;

std::string URLStringFrom(const std::string& host, const std::string& path,
                          const std::string& query);

bool Get(const std::string& host, const std::string& path, const std::string& query,
         const Headers& headers, long* status = nullptr);
bool Get(const std::string& host, const std::string& path, const std::string& query,
         const Headers& headers, std::string& response, long* status = nullptr,
         const std::atomic<bool>* stop = nullptr);
bool Get(const std::string& host, const std::string& path, const std::string& query,
         const Headers& headers, std::vector<std::uint8_t>& response, long* status = nullptr);

// An empty body sends a request without one. No content type is set unless given in `headers`.
bool Post(const std::string& url, const std::string& body, const Headers& headers,
          std::string& response, long* status = nullptr, const std::atomic<bool>* stop = nullptr);
bool Post(const std::string& host, const std::string& path, const std::string& query,
          const std::string& body, const Headers& headers, std::string& response,
          long* status = nullptr);

}  // namespace kav::http
