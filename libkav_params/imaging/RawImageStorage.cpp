/*
 * Keeps the CPU pixels of a tile in typed buffer slots, one per format, of which at most two are
 * filled: the primary and a secondary derived from it. A run-time format is turned into a template
 * constant by withStorageFormat, so that slot() can pick the matching member at compile time.
 * Readers and writers both go through switchToUnlocked; a writer then drops the format it did not
 * ask for. Slots are emptied or filled first, and updatePixelFormats then brings the recorded
 * formats and the registrations in ImageStorageManager in line. The mutex guards slots and formats
 * together, while the views handed out outlive the lock.
 */
#include "imaging/RawImageStorage.h"

#include <new>

#include "Assert.h"
#include "debug/Log.h"
#include "imaging/ImageDataConversion.h"
#include "imaging/ImageDataOps.h"
#include "imaging/ImageStorageManager.h"
#include "imaging/ImageTile.h"
#include "imaging/ImageTileContext.h"
#include "imaging/TileCache.h"
#include "util/SharedPtrDebug.h"

namespace kav::imaging {

using kav::debug::LogLevel;
using kav::thread::Mutex;
using kav::thread::ScopedLock;
using kav::util::SharedPtr;

namespace {

template <RawPixelFormat F>
using FormatConstant = std::integral_constant<RawPixelFormat, F>;

const kav::text::FastString<char>& rawTypeName() {
    static const kav::text::FastString<char> name(kRawImageStorage,
                                                  kav::text::MemoryReuseMode::Literal);
    return name;
}

// Slot names expand from the same list as kStorageFormats, so entry i of one belongs to entry i of
// the other; the first entry is "_dataLum8" for PfL8u.
#define KAV_RAW_STORAGE_SLOT_NAME(Suffix, Format) "_data" #Suffix,
constexpr const char* kSlotNames[] = {KAV_RAW_STORAGE_FORMATS(KAV_RAW_STORAGE_SLOT_NAME)};
#undef KAV_RAW_STORAGE_SLOT_NAME

// False for every F, but dependent on F: the static_assert in slot() therefore fires when its last
// branch is instantiated, not when the template is merely parsed.
template <RawPixelFormat F>
constexpr bool kNoStorageFormat = false;

}  // namespace

namespace detail {

// Allocates the buffer first and converts afterwards, so a failed allocation leaves the caller's
// reference untouched: the exception passes before anything is assigned to it.
template <typename T, int C>
typename ImageDataAdapter<T, C>::Ref createCopy(RawPixelFormat format, const void* samples,
                                                RawPixelFormat sourceFormat, unsigned long stride,
                                                unsigned long width, unsigned long height) {
    typename ImageDataAdapter<T, C>::Ref result;
    for (;;) {
        try {
            result = ImageDataAdapter<T, C>::createManaged(static_cast<int>(width),
                                                           static_cast<int>(height));
            break;
        } catch (const std::bad_alloc&) {
            // A true result leads to another allocation attempt, so the loop goes on for as long
            // as the cache reports success; the first false ends it with std::bad_alloc.
            if (!TileCache::freeStorageGen(kRawImageStorage)) {
                throw std::bad_alloc();
            }
        }
    }
    const typename GenImageData<T, C>::Ref view = result->writeView();
    // The destination uses the stride of the view, not the width, because rows of the new buffer
    // need not lie directly behind one another.
    const ImageDataConversion::ImageDataFeature destination{format, view->stride(), width, height};
    const ImageDataConversion::ImageDataFeature source{sourceFormat, stride, width, height};
    ImageDataConversion::convert(destination, view->data(), source, samples);
    return result;
}

}  // namespace detail

RawImageStorage::RawImageStorage(int width, int height,
                                 const kav::util::WeakSharedPtr<ImageTile>& tile)
    : ImageStorage(tile), _width(width), _height(height) {}

// A slot whose buffer has a second owner at this point is reported by its slot name, then the
// slots are emptied. The registrations are not touched here; unregister() is the call that removes
// them.
RawImageStorage::~RawImageStorage() {
    forEachSlot([this](auto format, const char* name) {
        const auto& adapter = slot<decltype(format)::value>();
        if (adapter && !adapter.unique()) {
            kav::debug::logf(__FILE__, __LINE__, LogLevel::Warning,
                             "%* not unique on ~RawImageStorage!") %
                name;
            kav::util::print_shared_pointer(adapter.get());
            KAV_ASSERT(false);
        }
    });
    discardAll();
}

// The macro expands to a chain of "if constexpr ... else" tests, one per storage format, and the
// braces after it become the final else. The slots are mutable, so this const method can return a
// reference that getData() and other const members assign to.
template <RawPixelFormat F>
typename StorageAdapter<F>::Ref& RawImageStorage::slot() const {
#define KAV_RAW_STORAGE_SLOT_CASE(Suffix, Format) \
    if constexpr (F == Format) {                  \
        return _data##Suffix;                     \
    } else
    KAV_RAW_STORAGE_FORMATS(KAV_RAW_STORAGE_SLOT_CASE) {
        static_assert(kNoStorageFormat<F>, "not a storage format");
    }
#undef KAV_RAW_STORAGE_SLOT_CASE
}

template <typename Fn>
void RawImageStorage::forEachSlot(Fn&& fn) const {
    // The index advances in step with kStorageFormats to pair each format with its name. Each call
    // of fn gets its own constant type, which is why callers pass generic lambdas.
    std::size_t index = 0;
    for (RawPixelFormat format : kStorageFormats) {
        withStorageFormat(format, [&](auto constant) { fn(constant, kSlotNames[index]); });
        ++index;
    }
}

// Removes the registrations of both formats but leaves the slots and the recorded formats as they
// are.
void RawImageStorage::unregister() {
    ImageStorageManager* manager = ImageStorageManager::instance();
    if (_primaryFormat != PfInvalid) {
        manager->unregisterStorage(selfRef(), _primaryFormat);
    }
    if (_secondaryFormat != PfInvalid) {
        manager->unregisterStorage(selfRef(), _secondaryFormat);
    }
}

// The formats and the size are atomic fields: a reader without the lock
// sees each of them whole, before or after a change.
RawPixelFormat RawImageStorage::getCurrentPixelFormat() const { return _primaryFormat; }

int RawImageStorage::width() const { return _width; }

int RawImageStorage::height() const { return _height; }

// The size and the two formats are loaded one after another without the lock, so a call made
// during a change may combine old and new values.
unsigned long long RawImageStorage::memoryConsumption() const {
    const unsigned long width = static_cast<unsigned long>(_width.load());
    const unsigned long height = static_cast<unsigned long>(_height.load());
    return computeMemoryCost(width, height, _primaryFormat) +
           computeMemoryCost(width, height, _secondaryFormat);
}

// No pixels are copied and the target is ignored. The caller must ask for the current primary
// format; a secondary one fails the assertion even if its slot is filled.
SharedPtr<RawImageStorage> RawImageStorage::readBack(RawPixelFormat format,
                                                     const SharedPtr<RawImageStorage>& /*target*/) {
    KAV_ASSERT(format == getCurrentPixelFormat());
    return kav::util::staticPointerCast<RawImageStorage>(selfRef().lock());
}

// The result tells getTargetUnlocked which format to drop: true means `format` is the primary,
// false that it is the secondary. Filled slots, not the recorded formats, decide whether there is
// anything to derive from.
bool RawImageStorage::switchToUnlocked(RawPixelFormat format) const {
    if (hasDataUnlocked()) {
        if (format == _primaryFormat) {
            ImageStorageManager::instance()->touchStorage(selfRef(), _primaryFormat);
            return true;
        }
        if (format == _secondaryFormat) {
            ImageStorageManager::instance()->touchStorage(selfRef(), _secondaryFormat);
            return false;
        }
        // There is room for one secondary, so the old one goes before the new one is made. With
        // RGBA16F as primary and RGB8 as secondary, a request for L8 drops RGB8 and derives L8
        // from RGBA16F, so losses do not add up. If the allocation throws, the storage is left
        // consistent with its primary alone.
        discardSecondary();
        const bool known = withStorageFormat(format, [this](auto constant) {
            constexpr RawPixelFormat F = decltype(constant)::value;
            CreateFromPrimaryData<F>(slot<F>());
        });
        if (!known) {
            kav::debug::logf(__FILE__, __LINE__, LogLevel::Critical,
                             "Trying to switch TO unsupported pixel format: %*") %
                pixelFormatString(format);
            KAV_ASSERT(false);
        }
        updatePixelFormats(_primaryFormat, format);
        return false;
    }
    // An empty storage has nothing to convert, so a buffer of the current size is created and
    // becomes the primary. This happens for readers as well as for writers.
    const bool known = withStorageFormat(format, [this](auto constant) {
        constexpr RawPixelFormat F = decltype(constant)::value;
        slot<F>() = StorageAdapter<F>::createManaged(_width, _height);
    });
    KAV_ASSERT(known);
    updatePixelFormats(format, PfInvalid);
    return true;
}

bool RawImageStorage::hasDataUnlocked() const {
    bool any = false;
    forEachSlot([&](auto format, const char*) {
        any = any || static_cast<bool>(slot<decltype(format)::value>());
    });
    return any;
}

// PfInvalid is accepted and does nothing, which lets discardSecondary run when there is no
// secondary. Callers must follow up with updatePixelFormats, or a recorded format would be left
// without its buffer.
void RawImageStorage::discardPixelFormat(RawPixelFormat format) const {
    if (format == PfInvalid) {
        return;
    }
    const bool known = withStorageFormat(
        format, [this](auto constant) { slot<decltype(constant)::value>().reset(); });
    KAV_ASSERT(known);
}

// Does not promote the secondary: the storage is left with PfInvalid as primary until the caller
// records a new one, as getTargetUnlocked does at once.
void RawImageStorage::discardPrimary() const {
    discardPixelFormat(_primaryFormat);
    updatePixelFormats(PfInvalid, _secondaryFormat);
}

void RawImageStorage::discardSecondary() const {
    discardPixelFormat(_secondaryFormat);
    updatePixelFormats(_primaryFormat, PfInvalid);
}

void RawImageStorage::discardAll() const {
    forEachSlot([this](auto format, const char*) { slot<decltype(format)::value>().reset(); });
}

// An unchanged pair returns early and keeps its registrations, including their costs. A caller
// that changes the size must therefore pass through PfInvalid first, as setData does.
void RawImageStorage::updatePixelFormats(RawPixelFormat primary, RawPixelFormat secondary) const {
    const RawPixelFormat oldPrimary = _primaryFormat;
    const RawPixelFormat oldSecondary = _secondaryFormat;
    if (primary == oldPrimary && secondary == oldSecondary) {
        return;
    }
    ImageStorageManager* manager = ImageStorageManager::instance();
    // Old registrations go before new ones are made, since a format may change roles. Going from
    // (PfInvalid, RGB8) to (RGB8, PfInvalid) unregisters RGB8 as secondary and then registers it
    // as primary; in the reverse order the new registration would be the one removed.
    if (primary != oldPrimary && oldPrimary != PfInvalid) {
        manager->unregisterStorage(selfRef(), oldPrimary);
    }
    if (secondary != oldSecondary && oldSecondary != PfInvalid) {
        manager->unregisterStorage(selfRef(), oldSecondary);
    }
    _primaryFormat = primary;
    _secondaryFormat = secondary;
    // The cost is computed from the size fields at this moment, so they must hold the new size
    // before a format is recorded.
    const auto record = [&](RawPixelFormat format) {
        manager->registerStorage(
            rawTypeName(), selfRef().lock(), format,
            computeMemoryCost(static_cast<unsigned long>(_width.load()),
                              static_cast<unsigned long>(_height.load()), format));
    };
    if (primary != PfInvalid && primary != oldPrimary) {
        record(primary);
    }
    if (secondary != PfInvalid && secondary != oldSecondary) {
        record(secondary);
    }
}

// Returns untyped pixels for the converter. An empty `view` in the result signals failure, and
// `samples` may be used only while `view` is alive.
RawImageStorage::PrimaryPixels RawImageStorage::lockPrimaryUnlocked() const {
    PrimaryPixels pixels;
    const RawPixelFormat primary = _primaryFormat;
    const bool known = withStorageFormat(primary, [&](auto constant) {
        const auto& adapter = slot<decltype(constant)::value>();
        if (!KAV_ASSERT(adapter)) {
            return;
        }
        const auto view = adapter->readView();
        pixels.samples = view->data();
        pixels.stride = view->stride();
        pixels.width = static_cast<unsigned long>(view->width());
        pixels.height = static_cast<unsigned long>(view->height());
        pixels.format = primary;
        // Storing the typed view as a pointer to const void keeps it, and with it the read lock,
        // alive after this lambda returns.
        pixels.view = view;
    });
    if (!known) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Critical,
                         "Trying to switch FROM an unsupported pixel format");
        KAV_ASSERT(false);
    }
    return pixels;
}

template <RawPixelFormat F>
void RawImageStorage::CreateFromPrimaryData(typename StorageAdapter<F>::Ref& out) const {
    using T = typename PixelFormatTraits<F>::DataType;
    constexpr int C = static_cast<int>(FormatTraits<F>::kChannels);
    // This local holds the read view until the conversion is finished. Without a primary buffer
    // `out` stays as it was.
    const PrimaryPixels primary = lockPrimaryUnlocked();
    if (!primary.view) {
        return;
    }
    out = detail::createCopy<T, C>(F, primary.samples, primary.format, primary.stride,
                                   primary.width, primary.height);
}

template <RawPixelFormat F>
void RawImageStorage::setData(const typename ImageDataType<F>::RefR& data) {
    using T = typename PixelFormatTraits<F>::DataType;
    constexpr int C = static_cast<int>(FormatTraits<F>::kChannels);
    if (!KAV_ASSERT(data)) {
        return;
    }
    ScopedLock<Mutex> lock(_mutex);
    // The storage gives up its old buffers before the new one is allocated, so both need not fit
    // in memory at once. The price is that a failure below cannot bring the old content back.
    discardAll();
    typename StorageAdapter<F>::Ref buffer;
    try {
        buffer = StorageAdapter<F>::createManaged(data->width(), data->height());
        copyPixels<T, C>(buffer, data);
    } catch (...) {
        // Every recorded format must have its buffer: the storage ends empty.
        updatePixelFormats(PfInvalid, PfInvalid);
        throw;
    }
    if (data->width() != _width || data->height() != _height) {
        // The registered costs were taken for the old size.
        updatePixelFormats(PfInvalid, PfInvalid);
        _width = data->width();
        _height = data->height();
    }
    // With the same size and F already the sole format, the update below finds nothing to change
    // and the existing registration carries over to the new buffer.
    slot<F>() = buffer;
    updatePixelFormats(F, PfInvalid);
}

// The result of switchToUnlocked is ignored because a reader is served equally well by the primary
// or the secondary. The call may allocate and convert, so it can throw std::bad_alloc although the
// method is const.
template <RawPixelFormat F>
typename ImageDataType<F>::RefR RawImageStorage::getData() const {
    ScopedLock<Mutex> lock(_mutex);
    switchToUnlocked(F);
    const auto& adapter = slot<F>();
    return adapter ? adapter->readView() : typename ImageDataType<F>::RefR();
}

// Only one format may remain, since writing through the view would leave a second copy out of
// date. With RGBA16F as primary, asking for RGB8 derives RGB8, drops RGBA16F and records RGB8 as
// primary, so the pixels keep only the precision of RGB8 from then on.
template <RawPixelFormat F>
typename ImageDataType<F>::Ref RawImageStorage::getTargetUnlocked() {
    if (switchToUnlocked(F)) {
        discardSecondary();
    } else {
        discardPrimary();
        updatePixelFormats(F, PfInvalid);
    }
    const auto& adapter = slot<F>();
    return adapter ? adapter->writeView() : typename ImageDataType<F>::Ref();
}

template <RawPixelFormat F>
typename ImageDataType<F>::Ref RawImageStorage::getTarget() {
    ScopedLock<Mutex> lock(_mutex);
    return getTargetUnlocked<F>();
}

bool RawImageStorage::writeRect(const ImageStorage* src, const kav::math::GenRect<int>& srcrect,
                                kav::math::GenVec<int, 2> dstoffset, CopyFlippedMode mode) {
    if (!KAV_ASSERT(src != this)) {
        return false;
    }
    // The source is asked before this storage's mutex is taken, so that two
    // storages copying into each other never wait for each other.
    const int srcWidth = src->width();
    const int srcHeight = src->height();
    KAV_ASSERT(srcrect.xmin() >= 0 && srcrect.ymin() >= 0 && srcrect.xmax() <= srcWidth &&
               srcrect.ymax() <= srcHeight);
    KAV_ASSERT(dstoffset.x >= 0 && dstoffset.y >= 0);
    KAV_ASSERT(dstoffset.x + srcrect.width() <= _width);
    KAV_ASSERT(dstoffset.y + srcrect.height() <= _height);
    const auto* source = dynamic_cast<const RawImageStorage*>(src);
    if (source == nullptr) {
        return false;
    }
    // Read without the source's lock, so the source may change its primary before getData runs.
    // The copy still works, because getData<F> then derives F from the new primary. An empty
    // source reports PfInvalid, which matches no storage format and ends in the warning below.
    const RawPixelFormat f = source->getCurrentPixelFormat();
    const bool copied = withStorageFormat(f, [&](auto constant) {
        constexpr RawPixelFormat F = decltype(constant)::value;
        using T = typename PixelFormatTraits<F>::DataType;
        constexpr int C = static_cast<int>(FormatTraits<F>::kChannels);
        const typename ImageDataType<F>::RefR view = source->getData<F>();
        // The source's mutex was released when getData returned, and its view keeps the pixels
        // available while this mutex is held.
        ScopedLock<Mutex> lock(_mutex);
        const typename ImageDataType<F>::Ref target = getTargetUnlocked<F>();
        if (view && target) {
            copyFlipped<T, C>(target, view, srcrect, dstoffset, mode);
        }
    });
    if (!copied) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Warning,
                         "UNSUPPORTED image format to read from: %*") %
            pixelFormatString(f);
        KAV_ASSERT(false);
    }
    return copied;
}

bool RawImageStorage::tryDiscardPixelFormat(RawPixelFormat format) {
    // Declared before the lock: should this be the last reference to the
    // tile, the tile dies after the storage's mutex is released.
    SharedPtr<ImageTile> tile;
    ScopedLock<Mutex> lock(_mutex, kav::thread::deferLock);
    // Trying the lock instead of waiting means a storage in use is simply passed over and keeps
    // its formats.
    if (format == PfInvalid || !lock.try_lock()) {
        return false;
    }
    tile = parent().lock();
    const RawPixelFormat primary = _primaryFormat;
    const RawPixelFormat secondary = _secondaryFormat;
    // Example: the tile is RGB8, the primary RGBA16F and the secondary RGB8. A request to discard
    // RGBA16F swaps the two, empties the RGBA16F slot and unregisters that format alone. Had the
    // secondary been L8, or the tile been gone, the primary would be kept and the answer would be
    // false.
    if (tile && secondary == tile->pixelFormat() && format == primary) {
        // The copy in the tile's own format takes over; the registrations
        // are keyed by format and stay.
        _primaryFormat = secondary;
        _secondaryFormat = primary;
    } else if (format != secondary) {
        return false;
    }
    discardPixelFormat(format);
    updatePixelFormats(_primaryFormat, PfInvalid);
    return true;
}

// The member templates are defined in this source file, so each storage format is instantiated
// explicitly for callers elsewhere. A format added to KAV_RAW_STORAGE_FORMATS is picked up here
// without further edits.
#define KAV_RAW_STORAGE_INSTANTIATE(Suffix, Format)                                            \
    template void RawImageStorage::setData<Format>(const ImageDataType<Format>::RefR&);        \
    template ImageDataType<Format>::RefR RawImageStorage::getData<Format>() const;             \
    template ImageDataType<Format>::Ref RawImageStorage::getTargetUnlocked<Format>();          \
    template ImageDataType<Format>::Ref RawImageStorage::getTarget<Format>();                  \
    template void RawImageStorage::CreateFromPrimaryData<Format>(StorageAdapter<Format>::Ref&) \
        const;
KAV_RAW_STORAGE_FORMATS(KAV_RAW_STORAGE_INSTANTIATE)
#undef KAV_RAW_STORAGE_INSTANTIATE

#define KAV_CREATE_COPY_INSTANTIATE(T, C)                          \
    template ImageDataAdapter<T, C>::Ref detail::createCopy<T, C>( \
        RawPixelFormat, const void*, RawPixelFormat, unsigned long, unsigned long, unsigned long);
#define KAV_CREATE_COPY_CHANNELS(T)   \
    KAV_CREATE_COPY_INSTANTIATE(T, 1) \
    KAV_CREATE_COPY_INSTANTIATE(T, 3) KAV_CREATE_COPY_INSTANTIATE(T, 4)
KAV_CREATE_COPY_CHANNELS(unsigned char)
KAV_CREATE_COPY_CHANNELS(unsigned short)
KAV_CREATE_COPY_CHANNELS(unsigned int)
KAV_CREATE_COPY_CHANNELS(kav::math::Half)
KAV_CREATE_COPY_CHANNELS(float)
#undef KAV_CREATE_COPY_CHANNELS
#undef KAV_CREATE_COPY_INSTANTIATE

}  // namespace kav::imaging
