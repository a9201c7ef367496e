#pragma once
// A tiled RGBA8 TIFF of constant pixels, written once and read through one
// OpenImageIO ImageCache (512 MB): the peer of the library's tiles and tile
// cache in the benchmarks.

#include <OpenImageIO/imagecache.h>
#include <OpenImageIO/imageio.h>

#include <string>
#include <vector>

namespace kav::bench {

struct OiioTiledCache {
    OiioTiledCache(const std::string& path, int width, int height, int tile) : name(path) {
        OIIO::ImageSpec spec(width, height, 4, OIIO::TypeDesc::UINT8);
        spec.tile_width = tile;
        spec.tile_height = tile;
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 7);
        auto out = OIIO::ImageOutput::create(path);
        out->open(path, spec);
        out->write_image(OIIO::TypeDesc::UINT8, pixels.data());
        out->close();
        cache = OIIO::ImageCache::create(false);
        cache->attribute("max_memory_MB", 512.0f);
    }
    ~OiioTiledCache() { OIIO::ImageCache::destroy(cache); }
    OiioTiledCache(const OiioTiledCache&) = delete;
    OiioTiledCache& operator=(const OiioTiledCache&) = delete;

    OIIO::ustring name;
    OIIO::ImageCache* cache;
};

}  // namespace kav::bench
