#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ui::image {

class AsyncImageResponse;

// The thumbnail responses that wait for a render, by image id, each with the number of its
// request. The requests and every response share it, on different threads: whoever takes a
// response out is the one to finish it. The QML image reader deletes a response once it has
// reported `finished`, so a response taken out for a render cannot be finished (and then deleted)
// by a cancel meanwhile.
class WaitingResponses {
public:
    void add(const std::string& id, std::uint64_t request, AsyncImageResponse* response);
    // Takes the response out, wherever it waits; false when it was not waiting.
    bool remove(const AsyncImageResponse* response);
    // Takes out every response waiting for `id` whose request is numbered `request` or lower;
    // none when `id` was never asked for.
    std::optional<std::vector<AsyncImageResponse*>> takeAnswered(const std::string& id,
                                                                 std::uint64_t request);
    // Takes out every waiting response.
    std::vector<AsyncImageResponse*> takeEvery();

private:
    struct Waiting {
        std::uint64_t request;
        AsyncImageResponse* response;
    };

    std::mutex mutex;
    // Every id ever asked for; an empty list once its responses are taken out.
    std::map<std::string, std::vector<Waiting>> waiting;
};

}  // namespace ui::image
