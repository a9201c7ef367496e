#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "container/GenRect.h"
#include "imaging/ImageDataAdapter.h"
#include "imaging/ImageDataType.h"
#include "imaging/ImageStorage.h"
#include "thread/Mutex.h"

// The formats a raw storage holds, in slot order: X(suffix, format). The
// suffix names the per-format members (setData, getData and getTarget
// followed by it) and the slot (_data followed by it).
// clang-format off
#define KAV_RAW_STORAGE_FORMATS(X) \
    X(Lum8, PfL8u) \
    X(Lum16, PfL16u) \
    X(Lum32, PfL32u) \
    X(Lum16F, PfL16f) \
    X(Lum32F, PfL32f) \
    X(RGB8, PfRGB8u) \
    X(RGB16, PfRGB16u) \
    X(RGB32, PfRGB32u) \
    X(RGB16F, PfRGB16f) \
    X(RGB32F, PfRGB32f) \
    X(RGBA8, PfRGBA8u) \
    X(RGBA16, PfRGBA16u) \
    X(RGBA32, PfRGBA32u) \
    X(RGBA16F, PfRGBA16f) \
    X(RGBA32F, PfRGBA32f) \
    X(BGRA8, PfABGR8u) \
    X(Red8, PfR8u) \
    X(Red16, PfR16u) \
    X(Red32, PfR32u) \
    X(Red16F, PfR16f) \
    X(Red32F, PfR32f)
// clang-format on

namespace kav::imaging {

// The buffer type of a storage format.
template <RawPixelFormat F>
using StorageAdapter = ImageDataAdapter<typename PixelFormatTraits<F>::DataType,
                                        static_cast<int>(FormatTraits<F>::kChannels)>;

#define KAV_RAW_STORAGE_FORMAT_VALUE(Suffix, Format) Format,
// The 21 formats of a raw storage, in slot order.
inline constexpr RawPixelFormat kStorageFormats[] = {
    KAV_RAW_STORAGE_FORMATS(KAV_RAW_STORAGE_FORMAT_VALUE)};
#undef KAV_RAW_STORAGE_FORMAT_VALUE

namespace detail {

// A new buffer of `format` holding the width × height pixels at `samples`
// (of `sourceFormat`, `stride` samples from one row to the next) converted
// to `format`. When the buffer cannot be had, the tile cache is asked once
// to free storage before std::bad_alloc is thrown. The buffer is left
// unlocked.
template <typename T, int C>
typename ImageDataAdapter<T, C>::Ref createCopy(RawPixelFormat format, const void* samples,
                                                RawPixelFormat sourceFormat, unsigned long stride,
                                                unsigned long width, unsigned long height);

}  // namespace detail

// The CPU pixels of one tile, in a primary format (as last written) and at
// most one secondary format derived from it when a reader asks for a format
// the storage does not hold. A reader may leave two formats, a writer always
// leaves one. Every format held is registered with the storage manager with
// its bytes, and given up when the manager asks for it
// (tryDiscardPixelFormat).
//
// Views handed out are independent of the storage's lock: they keep their
// buffer (locked in memory) until released, also when the storage drops the
// format meanwhile. The storage does not keep readers and writers of the
// pixels apart.
//
// Under a storage-manager limit a primary of higher precision than the
// tile's own format (RGBA16F, say) is given up in favour of a secondary in
// the tile's format (RGB8): precision is then lost. No limit is set in this
// system.
class RawImageStorage : public ImageStorage {
public:
    // An empty storage (no format, no buffer) of the given size for `tile`.
    // Its creator gives it its self reference before it records a format.
    RawImageStorage(int width, int height, const kav::util::WeakSharedPtr<ImageTile>& tile);
    ~RawImageStorage() override;

    void unregister() override;
    // The primary format.
    RawPixelFormat getCurrentPixelFormat() const override;
    int width() const override;
    int height() const override;
    // The storage itself: raw pixels are already CPU memory.
    kav::util::SharedPtr<RawImageStorage> readBack(
        RawPixelFormat format, const kav::util::SharedPtr<RawImageStorage>& target) override;
    // Copies a rectangle of another raw storage, converting this storage to
    // the source's primary format first; false for any other source or a
    // source without pixels. The parts of the rectangle outside either
    // storage are reported and left out.
    bool writeRect(const ImageStorage* src, const kav::math::GenRect<int>& srcrect,
                   kav::math::GenVec<int, 2> dstoffset, CopyFlippedMode mode) override;
    // Bytes of the recorded formats; takes no lock.
    unsigned long long memoryConsumption() const override;
    // Gives up a secondary format, or the primary when the secondary is the
    // tile's own pixel format (which then becomes the primary). False at
    // once when the storage is busy.
    bool tryDiscardPixelFormat(RawPixelFormat format) override;

    // Replaces the whole content (and the size) by a copy of `data`.
    template <RawPixelFormat F>
    void setData(const typename ImageDataType<F>::RefR& data);
    // A read-only view of the pixels in F, derived from the primary when F
    // is neither of the formats held.
    template <RawPixelFormat F>
    typename ImageDataType<F>::RefR getData() const;
    // A writable view of the pixels in F, F left as the only format. The
    // caller holds mutex().
    template <RawPixelFormat F>
    typename ImageDataType<F>::Ref getTargetUnlocked();
    // getTargetUnlocked under the storage's mutex.
    template <RawPixelFormat F>
    typename ImageDataType<F>::Ref getTarget();

#define KAV_RAW_STORAGE_ACCESSORS(Suffix, Format)                                            \
    void setData##Suffix(const ImageDataType<Format>::RefR& data) { setData<Format>(data); } \
    ImageDataType<Format>::RefR getData##Suffix() const { return getData<Format>(); }        \
    ImageDataType<Format>::Ref getTarget##Suffix() { return getTarget<Format>(); }
    KAV_RAW_STORAGE_FORMATS(KAV_RAW_STORAGE_ACCESSORS)
#undef KAV_RAW_STORAGE_ACCESSORS

    // The storage's mutex, which the Unlocked members expect their caller to
    // hold.
    kav::thread::Mutex& mutex() const { return _mutex; }

    // Format bookkeeping; the caller holds mutex().
    //
    // Makes `format` available (deriving it as the secondary from the
    // primary when needed); true when it is (now) the primary.
    bool switchToUnlocked(RawPixelFormat format) const;
    bool hasDataUnlocked() const;
    // Empties the format's slot; formats and registrations stay.
    void discardPixelFormat(RawPixelFormat format) const;
    void discardPrimary() const;
    void discardSecondary() const;
    void discardAll() const;
    // Records the two formats and brings the storage manager's registrations
    // in line with them.
    void updatePixelFormats(RawPixelFormat primary, RawPixelFormat secondary) const;
    // Fills `out` with the primary pixels converted to F.
    template <RawPixelFormat F>
    void CreateFromPrimaryData(typename StorageAdapter<F>::Ref& out) const;

    // Copies the whole of src into dst (at least as large), through a write
    // view of dst.
    template <typename T, int C>
    static void copyPixels(typename ImageDataAdapter<T, C>::Ref& dst,
                           const typename GenImageData<T, C>::RefR& src) {
        typename GenImageData<T, C>::Ref view = dst->writeView();
        view->copySubImage(
            kav::math::GenVec<int, 2>(0, 0), src,
            kav::math::GenRect<int>(kav::math::GenVec<int, 2>(0, 0),
                                    kav::math::GenVec<int, 2>(src->width(), src->height())));
    }

    // Calls fn(std::integral_constant<RawPixelFormat, F>()) with the storage
    // format F equal to `format`; false (fn not called) for any other value.
    template <typename Fn>
    static bool withStorageFormat(RawPixelFormat format, Fn&& fn) {
        return withStorageFormatAt(format, fn,
                                   std::make_index_sequence<std::size(kStorageFormats)>());
    }

private:
    // The primary pixels under a read lock.
    struct PrimaryPixels {
        kav::util::SharedPtr<const void> view;  // keeps the lock
        const void* samples = nullptr;
        std::uint64_t stride = 0;
        unsigned long width = 0;
        unsigned long height = 0;
        RawPixelFormat format = PfInvalid;
    };
    PrimaryPixels lockPrimaryUnlocked() const;

    template <typename Fn, std::size_t... I>
    static bool withStorageFormatAt(RawPixelFormat format, Fn& fn, std::index_sequence<I...>) {
        return ((format == kStorageFormats[I] &&
                 (fn(std::integral_constant<RawPixelFormat, kStorageFormats[I]>()), true)) ||
                ...);
    }
    template <RawPixelFormat F>
    typename StorageAdapter<F>::Ref& slot() const;
    // Calls fn(format constant, slot name) for every slot in table order.
    template <typename Fn>
    void forEachSlot(Fn&& fn) const;

    mutable kav::thread::Mutex _mutex;
    mutable std::atomic<RawPixelFormat> _primaryFormat{PfInvalid};
    mutable std::atomic<RawPixelFormat> _secondaryFormat{PfInvalid};
    std::atomic<std::int32_t> _width;
    std::atomic<std::int32_t> _height;
#define KAV_RAW_STORAGE_SLOT(Suffix, Format) mutable StorageAdapter<Format>::Ref _data##Suffix;
    KAV_RAW_STORAGE_FORMATS(KAV_RAW_STORAGE_SLOT)
#undef KAV_RAW_STORAGE_SLOT
};

}  // namespace kav::imaging
