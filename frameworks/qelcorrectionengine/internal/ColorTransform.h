#pragma once

#include <lcms2.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

namespace Qel::Engine::Internal {

// One lcms transform from 16-bit RGB in a source profile to 8- or 16-bit RGB in a destination
// profile. Built without the lcms one-pixel cache, so that the engine's threads may share it.
class ColorTransform {
public:
    explicit ColorTransform(cmsHTRANSFORM handle) : m_handle(handle) {}
    ~ColorTransform();
    ColorTransform(const ColorTransform&) = delete;
    ColorTransform& operator=(const ColorTransform&) = delete;

    void apply(const uint16_t* in, void* out, int32_t pixels) const;

private:
    cmsHTRANSFORM m_handle;
};

// Transforms keyed by the two profiles' bytes (an empty text stands for built-in sRGB) and
// the output depth, so that a display profile rewritten under the same path is picked up.
class ColorTransformCache {
public:
    explicit ColorTransformCache(cmsContext context) : m_context(context) {}

    // Null, with `error` set, when either profile cannot be read or is not an RGB profile.
    std::shared_ptr<const ColorTransform> get(const std::string& sourceIcc,
                                              const std::string& destinationIcc, bool sixteenBitOut,
                                              std::string& error);

private:
    cmsHPROFILE open(const std::string& icc) const;

    static constexpr std::size_t kMaxEntries = 8;
    cmsContext m_context;
    std::mutex m_mutex;
    std::map<std::tuple<std::string, std::string, bool>, std::shared_ptr<const ColorTransform>>
        m_entries;
};

}  // namespace Qel::Engine::Internal
