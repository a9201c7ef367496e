/*
 * Files responses under image ids and hands them back out, every step under one mutex, so two
 * threads cannot take the same entry. Taking responses out empties lists but leaves their ids in
 * the map, which later lookups rely on.
 */
#include "image/WaitingResponses.h"

#include <algorithm>

namespace ui::image {

void WaitingResponses::add(const std::string& id, std::uint64_t request,
                           AsyncImageResponse* response) {
    std::lock_guard lock(mutex);
    waiting[id].push_back(Waiting{request, response});
}

bool WaitingResponses::remove(const AsyncImageResponse* response) {
    std::lock_guard lock(mutex);
    for (auto& [id, responses] : waiting) {
        const auto found =
            std::find_if(responses.begin(), responses.end(),
                         [&](const Waiting& one) { return one.response == response; });
        if (found != responses.end()) {
            responses.erase(found);
            return true;
        }
    }
    return false;
}

std::optional<std::vector<AsyncImageResponse*>> WaitingResponses::takeAnswered(
    const std::string& id, std::uint64_t request) {
    std::lock_guard lock(mutex);
    const auto entry = waiting.find(id);
    // Nullopt means the id has no entry; a known id with nothing left to take gives an empty
    // vector instead.
    if (entry == waiting.end()) return std::nullopt;
    std::vector<Waiting>& responses = entry->second;
    // Later requests move to the front and stay. With 3, 5, 4 waiting and `request` 4, 5 stays
    // while 3 and 4 leave in the order they were added.
    const auto answered =
        std::stable_partition(responses.begin(), responses.end(),
                              [&](const Waiting& one) { return one.request > request; });
    std::vector<AsyncImageResponse*> taken;
    for (auto it = answered; it != responses.end(); ++it) taken.push_back(it->response);
    responses.erase(answered, responses.end());
    return taken;
}

std::vector<AsyncImageResponse*> WaitingResponses::takeEvery() {
    std::lock_guard lock(mutex);
    std::vector<AsyncImageResponse*> taken;
    for (auto& [id, responses] : waiting) {
        for (const Waiting& one : responses) taken.push_back(one.response);
        responses.clear();
    }
    return taken;
}

}  // namespace ui::image
