#include "image/WaitingResponses.h"

#include <algorithm>

namespace ui::image {

void WaitingResponses::add(const std::string& id, AsyncImageResponse* response) {
    std::lock_guard lock(mutex);
    waiting[id].push_back(response);
}

bool WaitingResponses::remove(const AsyncImageResponse* response) {
    std::lock_guard lock(mutex);
    for (auto& [id, responses] : waiting) {
        const auto found = std::find(responses.begin(), responses.end(), response);
        if (found != responses.end()) {
            responses.erase(found);
            return true;
        }
    }
    return false;
}

std::optional<std::vector<AsyncImageResponse*>> WaitingResponses::takeAll(const std::string& id) {
    std::lock_guard lock(mutex);
    const auto entry = waiting.find(id);
    if (entry == waiting.end()) return std::nullopt;
    std::vector<AsyncImageResponse*> taken;
    taken.swap(entry->second);
    return taken;
}

std::vector<AsyncImageResponse*> WaitingResponses::takeEvery() {
    std::lock_guard lock(mutex);
    std::vector<AsyncImageResponse*> taken;
    for (auto& [id, responses] : waiting) {
        taken.insert(taken.end(), responses.begin(), responses.end());
        responses.clear();
    }
    return taken;
}

}  // namespace ui::image
