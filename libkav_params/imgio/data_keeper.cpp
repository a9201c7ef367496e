/*
 * Wraps the pixel memory of a list of tiles in one object whose accessors are format-independent.
 * CreateDataKeeper turns the runtime format into a template argument by searching the format
 * table, and createKeeper then takes one typed, writable view from each tile's storage. The
 * resulting DataKeeper holds nothing but these views, in the order of the list, and answers its
 * virtual calls from them.
 */
#include "imgio/data_keeper.h"

#include <climits>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Assert.h"
#include "imaging/FormatTraits.h"
#include "imaging/ImageDataType.h"
#include "imaging/RawImageStorage.h"
#include "thread/Mutex.h"

namespace kav::imgio {

using kav::imaging::RawPixelFormat;

namespace {

// The formats a keeper serves. R8u and L8u share one instantiation, and so do
// RGBA8u and ABGR8u: the views come from the storage accessor of the format
// itself, so ABGR8u tiles get ABGR8u views laid out like RGBA8u.
constexpr RawPixelFormat kKeeperFormats[] = {
    kav::imaging::PfR8u,     kav::imaging::PfL8u,     kav::imaging::PfR16u,
    kav::imaging::PfR32f,    kav::imaging::PfRGB8u,   kav::imaging::PfRGB16u,
    kav::imaging::PfRGB16f,  kav::imaging::PfRGB32u,  kav::imaging::PfRGB32f,
    kav::imaging::PfRGBA8u,  kav::imaging::PfABGR8u,  kav::imaging::PfRGBA16u,
    kav::imaging::PfRGBA16f, kav::imaging::PfRGBA32u, kav::imaging::PfRGBA32f,
};

template <typename T, int N>
class DataKeeper final : public DataKeeperInterface {
public:
    using Views = std::vector<kav::util::SharedPtr<kav::imaging::GenImageData<T, N>>>;

    explicit DataKeeper(Views views) : _views(std::move(views)) {}

    // The tile index goes straight into the vector, so it must be below the number of tiles given
    // at construction; only the row is checked.
    unsigned char* GetScanline(std::size_t tile, std::size_t row) const override {
        // The view reports a row outside the tile and answers null.
        const int line = row > static_cast<std::size_t>(INT_MAX) ? -1 : static_cast<int>(row);
        return reinterpret_cast<unsigned char*>(_views[tile]->line(line));
    }
    std::size_t GetStrideBytes(std::size_t tile) const override {
        // The view counts its stride in samples of T, not in pixels or bytes: 3000 samples of a
        // 16-bit format are 6000 bytes.
        return _views[tile]->stride() * sizeof(T);
    }
    kav::math::GenVec<int, 2> GetSize(std::size_t tile) const override {
        return {_views[tile]->width(), _views[tile]->height()};
    }

private:
    // Sharing ownership of the views is what keeps the pixel memory available; neither the tiles
    // nor their storages are stored here.
    Views _views;
};

template <RawPixelFormat F>
kav::util::SharedPtr<DataKeeperInterface> createKeeper(
    const std::vector<kav::util::SharedPtr<kav::imaging::ImageTile>>& tiles) {
    using T = typename kav::imaging::PixelFormatTraits<F>::DataType;
    constexpr int N = static_cast<int>(kav::imaging::FormatTraits<F>::kChannels);
    typename DataKeeper<T, N>::Views views(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto storage = tiles[i]->template getDataTarget<kav::imaging::RawImageStorage>();
        if (!KAV_ASSERT(storage)) {
            throw std::bad_alloc();
        }
        // The mutex covers the unlocked accessor below and is released at the end of each round,
        // so two storages are never held at once. On a throw, the vector gives back the views
        // gathered so far.
        kav::thread::ScopedLock<kav::thread::Mutex> lock(storage->mutex());
        views[i] = storage->template getTargetUnlocked<F>();
        if (!views[i]) {
            throw std::bad_alloc();
        }
    }
    return kav::util::SharedPtr<DataKeeperInterface>(new DataKeeper<T, N>(std::move(views)));
}

// Folds over the format table with a short-circuiting "or". For PfR16u the entries 0 and 1 compare
// unequal, entry 2 builds the keeper, and the rest are not evaluated. The comma expression yields
// true whatever the pointer holds, so a match is judged by the format alone.
template <std::size_t... I>
kav::util::SharedPtr<DataKeeperInterface> createForFormat(
    const std::vector<kav::util::SharedPtr<kav::imaging::ImageTile>>& tiles, RawPixelFormat format,
    std::index_sequence<I...>) {
    kav::util::SharedPtr<DataKeeperInterface> keeper;
    const bool known =
        ((format == kKeeperFormats[I] && (keeper = createKeeper<kKeeperFormats[I]>(tiles), true)) ||
         ...);
    if (!known) {
        KAV_ASSERT(false);
        throw std::runtime_error("Invalid format requested");
    }
    return keeper;
}

}  // namespace

DataKeeperInterface::~DataKeeperInterface() = default;

kav::util::SharedPtr<DataKeeperInterface> CreateDataKeeper(
    const std::vector<kav::util::SharedPtr<kav::imaging::ImageTile>>& tiles,
    RawPixelFormat format) {
    return createForFormat(tiles, format, std::make_index_sequence<std::size(kKeeperFormats)>());
}

}  // namespace kav::imgio
