#pragma once

#include <cstring>
#include <map>
#include <set>
#include <typeinfo>

#include "container/GenRect.h"
#include "container/GenVec.h"
#include "imaging/DrawParameters.h"
#include "imaging/ImageDataOps.h"
#include "imaging/ImageDataType.h"
#include "imaging/ImageStorage.h"
#include "imaging/ImageTileContext.h"
#include "imaging/PixelFormat.h"
#include "imaging/RawImageStorage.h"
#include "text/FastString.h"
#include "thread/Mutex.h"
#include "util/SharedPtr.h"

// The per-format members of a tile: X(suffix, format).
// clang-format off
#define KAV_TILE_FORMATS(X) \
    X(Red8, PfR8u) \
    X(Red16, PfR16u) \
    X(Red32F, PfR32f) \
    X(Lum32F, PfL32f) \
    X(RGB8, PfRGB8u) \
    X(RGB16, PfRGB16u) \
    X(RGBA8, PfRGBA8u) \
    X(RGBA16, PfRGBA16u) \
    X(RGB32F, PfRGB32f) \
    X(RGBA32F, PfRGBA32f) \
    X(BGRA8, PfABGR8u)
// clang-format on

namespace kav::imaging {

// One rectangle of pixels of fixed size and nominal pixel format: the unit
// in which images are stored, computed, cached and saved. A tile holds its
// pixels in at most one storage per storage type, keyed by the type's
// run-time name. Reading in a type may create its storage from another the
// tile holds; writing in a type drops all the others.
//
// The tile's mutex guards its storages and draw parameters. Members named
// ...Unlocked, the generic members taking a ScopedLock, touch, hasDataGeneric
// and updateMipmaps expect the caller to hold it (mutex()). Lock order: tile,
// then storage, then the storage manager. The typed accessors hold the
// tile's mutex only while they find or create the storage; pixel copies and
// conversions of the per-format members run under the storage's mutex alone.
class ImageTile {
public:
    using Ref = kav::util::SharedPtr<ImageTile>;
    using Lock = kav::thread::ScopedLock<kav::thread::Mutex>;

    struct FormatStorageInfo {
        kav::util::SharedPtr<ImageStorage> storage;
    };

    // A storage of type `replacing` can regenerate one of type `replaced`.
    struct StorageFormatMapping {
        const char* replacing;
        const char* replaced;
        bool operator<(const StorageFormatMapping& other) const {
            const int first = std::strcmp(replacing, other.replacing);
            return first != 0 ? first < 0 : std::strcmp(replaced, other.replaced) < 0;
        }
    };

    // A new, empty tile (from the tile cache's allocation hook).
    static Ref create(kav::math::GenVec<int, 2> size, RawPixelFormat format,
                      const DrawParameters& params = DrawParameters());
    static Ref createNonCached(kav::math::GenVec<int, 2> size, RawPixelFormat format,
                               const DrawParameters& params = DrawParameters());
    // The tile's first strong pointer; a second call is reported and returns
    // the existing one.
    Ref setupSelfRef();

    ~ImageTile();
    ImageTile(const ImageTile&) = delete;
    ImageTile& operator=(const ImageTile&) = delete;

    kav::math::GenVec<int, 2> size() const { return _size; }
    int width() const { return _size.x; }
    int height() const { return _size.y; }
    RawPixelFormat pixelFormat() const { return _pixelFormat; }
    kav::thread::Mutex& mutex() const { return _mutex; }

    // Whether the tile holds any storage.
    bool valid() const;
    unsigned long long memoryConsumption() const;
    void clear();
    void clearUnlocked();
    // Makes `storage`, built by the caller for this tile, the tile's only
    // storage; the tile owns it from now on, also when it refuses it.
    void setData(ImageStorage* storage);
    void setDrawParameters(const DrawParameters& params) const;
    void setDrawParametersUnlocked(const DrawParameters& params) const;
    void updateMipmaps() const;

    // The storage of type S, created or read back when missing; empty when
    // that fails.
    template <typename S>
    kav::util::SharedPtr<const S> getData() const {
        Lock lock(_mutex);
        return kav::util::staticPointerCast<const S>(getDataGeneric(typeid(S).name(), lock, true));
    }
    // The storage of type S, left as the tile's only storage.
    template <typename S>
    kav::util::SharedPtr<S> getDataTarget() {
        Lock lock(_mutex);
        return kav::util::staticPointerCast<S>(getDataTargetGeneric(typeid(S).name(), lock, true));
    }
    // getData without waiting and without touching: empty at once when the
    // tile is busy.
    template <typename S>
    kav::util::SharedPtr<const S> tryGetData() const {
        Lock lock(_mutex, kav::thread::deferLock);
        if (!lock.try_lock()) {
            return {};
        }
        return kav::util::staticPointerCast<const S>(getDataGeneric(typeid(S).name(), lock, false));
    }

    // Pixels through the raw storage. setData... refuses (and reports) a
    // buffer of another size than the tile's and keeps the old content.
#define KAV_TILE_ACCESSORS(Suffix, Format)                                                     \
    void setData##Suffix(const ImageDataType<Format>::RefR& data) { setDataIn<Format>(data); } \
    ImageDataType<Format>::RefR getData##Suffix() const {                                      \
        const auto storage = getData<RawImageStorage>();                                       \
        return storage ? storage->getData<Format>() : ImageDataType<Format>::RefR();           \
    }                                                                                          \
    ImageDataType<Format>::Ref getDataTarget##Suffix() {                                       \
        const auto storage = getDataTarget<RawImageStorage>();                                 \
        return storage ? storage->getTarget<Format>() : ImageDataType<Format>::Ref();          \
    }
    KAV_TILE_FORMATS(KAV_TILE_ACCESSORS)
#undef KAV_TILE_ACCESSORS

    // Generic access by storage type name; the caller holds the tile's mutex
    // through `lock`. getDataGeneric may release and retake it while a
    // storage is read back.
    kav::util::SharedPtr<const ImageStorage> getDataGeneric(const char* typeName, Lock& lock,
                                                            bool touch) const;
    kav::util::SharedPtr<ImageStorage> getDataTargetGeneric(const char* typeName, Lock& lock,
                                                            bool touch);
    // Drops the storage of the type; false when there is none.
    bool discardDataGenericUnlocked(const char* typeName, Lock& lock);
    // Drops the storage of the type when another storage of the tile can
    // regenerate it; true when the tile holds no storage of the type any
    // more. False at once when the tile is busy.
    bool tryDiscardDataGeneric(const kav::text::FastString<char>& typeName);
    bool tryDiscardDataGenericUnlocked(const char* typeName, Lock& lock);
    bool hasDataGeneric(const char* typeName, bool touch) const;
    // Reports the use of the type's storage to the storage manager.
    void touch(const char* typeName) const;

    // Copies srcRect of a storage, tile or RGBA8 buffer (in its pixel
    // coordinates) with its top-left pixel to dstOffset. A tile does not
    // copy onto itself.
    void writeSubRect(const RawImageStorage* src, const kav::math::GenRect<int>& srcRect,
                      kav::math::GenVec<int, 2> dstOffset, CopyFlippedMode mode);
    void writeSubRect(const kav::util::SharedPtr<const ImageTile>& src,
                      const kav::math::GenRect<int>& srcRect, kav::math::GenVec<int, 2> dstOffset,
                      CopyFlippedMode mode);
    void writeSubRect(const kav::util::SharedPtr<const GenImageData<unsigned char, 4>>& data,
                      const kav::math::GenRect<int>& srcRect, kav::math::GenVec<int, 2> dstOffset,
                      CopyFlippedMode mode);

    // Native access through the registered native accessors.
    void getNativeDataGeneric(const char* nativeTypeName, void* out) const;
    void getNativeDataTargetGeneric(const char* nativeTypeName, void* out);
    void setNativeDataGeneric(const char* nativeTypeName, const void* in);

    // The storage type registry. Register every type and accessor before
    // tiles are shared between threads.
    static void registerStorageTypeGeneric(ImageStorageHandler* handler, const char* typeName);
    static bool isStorageRegisteredGeneric(const char* typeName);
    static void registerNativeGetterGeneric(const char* nativeTypeName, const char* formatTypeName,
                                            const NativeGetter& func);
    static void registerNativeSetterGeneric(const char* nativeTypeName, const char* formatTypeName,
                                            const NativeSetter& func);
    static void registerNativeTargetGetterGeneric(const char* nativeTypeName,
                                                  const char* formatTypeName,
                                                  const NativeTargetGetter& func);
    // Deletes the registry; the next use builds one with the raw type only.
    static void cleanupStorageTypes();

    // The storage configuration: which type can regenerate which. It has no
    // lock: set it up (and lock it) before tiles are shared. A raw storage
    // regenerates any type without an entry.
    static bool addToStorageConfig(const char* replacing, const char* replaced);
    static bool removeFromStorageConfig(const char* replacing, const char* replaced);
    static bool canReplaceStorage(const char* replacing, const char* replaced);
    static void lockStorageConfig();
    static void unlockStorageConfig();
    static const std::set<StorageFormatMapping>& storage_config();
    static std::set<StorageFormatMapping>& internal_config();

private:
    ImageTile(kav::math::GenVec<int, 2> size, RawPixelFormat format, const DrawParameters& params);

    template <RawPixelFormat F>
    void setDataIn(const typename ImageDataType<F>::RefR& data) {
        if (!acceptsData(data ? data->width() : -1, data ? data->height() : -1)) {
            return;
        }
        const auto storage = getDataTarget<RawImageStorage>();
        if (storage) {
            storage->setData<F>(data);
        }
    }
    // Whether a buffer of that size fits the tile; reported when not.
    bool acceptsData(int dataWidth, int dataHeight) const;
    // Drops the storages other than `kept` (null: all), warning for each
    // that somebody else still holds, named after `operation`.
    void dropStoragesUnlocked(const ImageStorage* kept, const char* operation);
    kav::util::SharedPtr<ImageStorage> createRawStorage() const;
    // getDataGeneric's work, with a writable result.
    kav::util::SharedPtr<ImageStorage> findOrCreateUnlocked(const char* typeName, Lock& lock,
                                                            bool touch) const;
    bool holdsUnlocked(const ImageStorage* storage) const;
    // The direct copies of writeSubRect from a tile, both tiles locked;
    // false when none of them applies.
    bool writeFromTileUnlocked(const ImageTile& src, const kav::math::GenRect<int>& srcRect,
                               kav::math::GenVec<int, 2> dstOffset, CopyFlippedMode mode,
                               Lock& mine, Lock& theirs);

    mutable kav::thread::Mutex _mutex;
    const kav::math::GenVec<int, 2> _size;
    const RawPixelFormat _pixelFormat;
    kav::util::WeakSharedPtr<ImageTile> _selfRef;
    mutable std::map<kav::text::FastString<char>, FormatStorageInfo> _storages;
    mutable DrawParameters _drawParameters;

    static bool storage_config_locked_;
};

}  // namespace kav::imaging
