#pragma once

#include "imaging/ImageSource.h"

namespace kav::imgio::detail {

// Keeps the tiles a save computes out of the source's cache for the length of
// the save, and releases the source's remaining work for it however the save
// ends.
class SourceSaveScope {
public:
    explicit SourceSaveScope(kav::imaging::ImageSource::Ptr source) : _source(std::move(source)) {
        _source->enableCaching(false);
    }
    ~SourceSaveScope() {
        _source->terminateAllTasks();
        _source->enableCaching(true);
    }
    SourceSaveScope(const SourceSaveScope&) = delete;
    SourceSaveScope& operator=(const SourceSaveScope&) = delete;

private:
    kav::imaging::ImageSource::Ptr _source;
};

}  // namespace kav::imgio::detail
