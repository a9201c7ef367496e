/*
 * Keeps a tile's pixels in a map from storage type name to storage and turns one type into another
 * on demand. Reads end in findOrCreateUnlocked, which returns the held storage or builds one by
 * conversion, going through raw CPU memory when no direct conversion works. Writable storages are
 * handed out by getDataTargetGeneric, which finds them the same way and then drops the others, so
 * that no stale copy of the pixels remains. A read-back releases the tile's mutex for a while,
 * after which the map has to be looked at afresh. A static set of type pairs says which storage
 * may be given up because another can rebuild it.
 */
#include "imaging/ImageTile.h"

#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

#include "Assert.h"
#include "debug/Log.h"
#include "imaging/ImageStorageHandler.h"
#include "imaging/ImageStorageManager.h"
#include "imaging/TileCache.h"
#include "util/SharedPtrDebug.h"

namespace kav::imaging {

using kav::debug::LogLevel;
using kav::text::FastString;
using kav::util::SharedPtr;

namespace {

// A key for looking a type name up without copying it.
FastString<char> nameView(const char* typeName) {
    return FastString<char>(typeName, std::strlen(typeName));
}

// Compares the text and not the address: the same type name may reach the tile through different
// pointers.
bool isRawType(const char* typeName) { return std::strcmp(typeName, kRawImageStorage) == 0; }

// Calls the accessor with the storage of its type, which `access` finds or
// creates, and the caller's pointer.
template <typename Info, typename Access, typename Pointer>
void nativeAccess(Info* nfi, Access&& access, Pointer pointer) {
    if (!KAV_ASSERT(nfi) || !KAV_ASSERT(!nfi->func.empty())) {
        return;
    }
    // The accessor names the storage type it works on, so the native type decides indirectly which
    // storage is found or created.
    const auto storage = access(nfi->formatTypeName.c_str());
    if (!KAV_ASSERT(storage)) {
        return;
    }
    // Runs while the caller still holds the tile's mutex, so an accessor must not call members of
    // the same tile that lock it. The local strong pointer keeps the storage alive during the
    // call.
    nfi->func(storage.get(), pointer);
}

}  // namespace

ImageTile::ImageTile(kav::math::GenVec<int, 2> size, RawPixelFormat format,
                     const DrawParameters& params)
    : _size(size), _pixelFormat(format), _drawParameters(params) {}

// The storages are dropped through clearUnlocked and not left to the map's destructor, so that one
// still held elsewhere is reported.
ImageTile::~ImageTile() {
    Lock lock(_mutex);
    clearUnlocked();
}

ImageTile::Ref ImageTile::create(kav::math::GenVec<int, 2> size, RawPixelFormat format,
                                 const DrawParameters& params) {
    return TileCache::allocTile(size, format, params);
}

ImageTile::Ref ImageTile::createNonCached(kav::math::GenVec<int, 2> size, RawPixelFormat format,
                                          const DrawParameters& params) {
    // The constructor leaves _selfRef empty, and storages receive it as their parent, so it is set
    // before anybody can ask the new tile for a storage.
    return (new ImageTile(size, format, params))->setupSelfRef();
}

ImageTile::Ref ImageTile::setupSelfRef() {
    if (!KAV_ASSERT(_selfRef.empty())) {
        return _selfRef.lock();
    }
    Ref self(this);
    // Weak, so that the tile does not keep itself alive; the returned pointer is the only owner at
    // this point.
    _selfRef = self;
    return self;
}

bool ImageTile::valid() const {
    Lock lock(_mutex);
    return !_storages.empty();
}

unsigned long long ImageTile::memoryConsumption() const {
    Lock lock(_mutex);
    unsigned long long bytes = 0;
    // The sum covers every storage held, so a tile with the same pixels in two types counts both.
    for (const auto& entry : _storages) {
        bytes += entry.second.storage->memoryConsumption();
    }
    return bytes;
}

void ImageTile::clear() {
    Lock lock(_mutex);
    clearUnlocked();
}

void ImageTile::clearUnlocked() { dropStoragesUnlocked(nullptr, "ImageTile::clearUnlocked()"); }

// Works on a map swapped out of _storages, so the tile already shows its final content when the
// dropped storages are destroyed at the end of the function. Those destructors run with the tile's
// mutex held.
void ImageTile::dropStoragesUnlocked(const ImageStorage* kept, const char* operation) {
    std::map<FastString<char>, FormatStorageInfo> dropped;
    dropped.swap(_storages);
    for (auto it = dropped.begin(); it != dropped.end();) {
        if (it->second.storage.get() == kept) {
            // Moves the map node itself, so neither the name nor the shared pointer is copied. The
            // iterator is advanced before its element leaves the map, as extract makes it unusable
            // for `dropped`.
            _storages.insert(dropped.extract(it++));
            continue;
        }
        // Only a warning: the storage leaves the tile anyway, and the other holder goes on with
        // pixels that no longer belong to the tile.
        if (!it->second.storage.unique()) {
            kav::debug::logf(__FILE__, __LINE__, LogLevel::Warning, "%* not unique on %*!") %
                it->first % operation;
            kav::util::print_shared_pointer(it->second.storage.get());
        }
        ++it;
    }
    // The dropped storages that nobody else holds die here.
}

void ImageTile::setData(ImageStorage* storage) {
    if (!KAV_ASSERT(storage)) {
        return;
    }
    const ImageStorage* data = storage;
    // Weak pointers offer an order but are not compared for equality here: when neither is less
    // than the other, both refer to the same tile.
    KAV_ASSERT(!(data->parent() < _selfRef) && !(_selfRef < data->parent()));
    Lock lock(_mutex);
    // The name comes from the object's run-time type, not from the pointer's static type, and
    // therefore matches the name under which typed accessors look it up.
    ImageFormatInfo* fmt = getImageFormatInfo(typeid(*storage).name());
    if (!KAV_ASSERT(fmt)) {
        // The mutex is released first, so a refused storage is destroyed without it. Only a
        // storage without a self reference is deleted directly; one that has it belongs to its
        // shared pointers, and a delete would free it twice.
        lock.unlock();
        if (storage->selfRef().empty()) {
            delete storage;  // handed over to the tile, which cannot hold it
        }
        return;
    }
    clearUnlocked();
    _storages.emplace(fmt->typeName, FormatStorageInfo{storage->setupSelfRef()});
}

void ImageTile::setDrawParameters(const DrawParameters& params) const {
    Lock lock(_mutex);
    setDrawParametersUnlocked(params);
}

// Const because the parameters describe how pixels are drawn, not the pixels; the member is
// mutable for this. Equal parameters return early and spare the storages the call. Otherwise every
// held storage is told, and later ones get the parameters from createStorage.
void ImageTile::setDrawParametersUnlocked(const DrawParameters& params) const {
    KAV_ASSERT(params.isValid());
    if (params == _drawParameters) {
        return;
    }
    _drawParameters = params;
    for (const auto& entry : _storages) {
        entry.second.storage->setDrawParameters(_drawParameters);
    }
}

void ImageTile::updateMipmaps() const {
    if (!_drawParameters.isMipmapped()) {
        return;
    }
    for (const auto& entry : _storages) {
        entry.second.storage->updateMipmaps();
    }
}

// setDataIn passes -1 x -1 for a null buffer, which matches no real tile size and is refused like
// a wrong size. For example, a 100 x 50 buffer is refused by a 64 x 64 tile before any storage is
// created or dropped.
bool ImageTile::acceptsData(int dataWidth, int dataHeight) const {
    if (KAV_ASSERT(dataWidth == width() && dataHeight == height())) {
        return true;
    }
    kav::debug::logf(__FILE__, __LINE__, LogLevel::Error,
                     "Pixels of %* x %* do not fit a tile of %* x %*; the tile keeps its pixels") %
        dataWidth % dataHeight % width() % height();
    return false;
}

SharedPtr<ImageStorage> ImageTile::createRawStorage() const {
    return (new RawImageStorage(_size.x, _size.y, _selfRef))->setupSelfRef();
}

SharedPtr<const ImageStorage> ImageTile::getDataGeneric(const char* typeName, Lock& lock,
                                                        bool touch) const {
    return findOrCreateUnlocked(typeName, lock, touch);
}

// Tries the cheapest way first: the held storage, a fresh one for an empty tile, a direct
// conversion, and last a detour through raw memory. For example, a tile holding only type A is
// asked for type B: B's handler is offered A; if it declines, A is read back into a raw storage
// and B is built from that, after which the tile holds A, raw and B. The result is empty when the
// type is unknown or no way works.
SharedPtr<ImageStorage> ImageTile::findOrCreateUnlocked(const char* typeName, Lock& lock,
                                                        bool touch) const {
    ImageFormatInfo* fmt = getImageFormatInfo(typeName);
    if (!KAV_ASSERT(fmt)) {
        return {};
    }
    // Has an effect only when the type is already held, because touch ignores a missing storage.
    if (touch) {
        this->touch(typeName);
    }
    if (const auto held = _storages.find(nameView(typeName)); held != _storages.end()) {
        return held->second.storage;
    }
    SharedPtr<ImageStorage> newStorage;
    if (_storages.empty()) {
        newStorage = isRawType(typeName) ? createRawStorage()
                                         : fmt->handler->createStorage(_size, _pixelFormat,
                                                                       _selfRef, _drawParameters);
    } else if (!isRawType(typeName)) {
        for (const auto& entry : _storages) {
            const ImageStorage* from = entry.second.storage.get();
            // The cast selects the createStorage overload for raw pixels where it applies; other
            // storages go through the generic one.
            const auto* raw = dynamic_cast<const RawImageStorage*>(from);
            newStorage =
                raw ? fmt->handler->createStorage(raw, _pixelFormat, _selfRef, _drawParameters)
                    : fmt->handler->createStorage(from, _pixelFormat, _selfRef, _drawParameters);
            // An empty result means this source does not suit the handler, so the next one is
            // tried. Returning at once matters, as the insertion changes the map being walked.
            if (newStorage) {
                _storages.emplace(fmt->typeName, FormatStorageInfo{newStorage});
                return newStorage;
            }
        }
        // The recursion takes the raw branch below, which does not recurse into this one, so it
        // ends. It may release the mutex during a read-back.
        const auto raw = kav::util::staticPointerCast<const RawImageStorage>(
            findOrCreateUnlocked(kRawImageStorage, lock, false));
        if (raw) {
            newStorage =
                fmt->handler->createStorage(raw.get(), _pixelFormat, _selfRef, _drawParameters);
        }
    } else {
        // Read one of the other storages back into CPU memory, without the
        // tile's mutex.
        std::vector<SharedPtr<ImageStorage>> held;
        // Strong copies, since the map may change while the mutex is released. They keep each
        // storage alive during its readBack and keep its address from being reused, which the
        // check by address afterwards relies on.
        for (const auto& entry : _storages) {
            held.push_back(entry.second.storage);
        }
        for (const SharedPtr<ImageStorage>& storage : held) {
            lock.unlock();
            SharedPtr<RawImageStorage> back = storage->readBack(_pixelFormat, {});
            lock.lock();
            // Another thread has dropped or replaced this source meanwhile, so its pixels may be
            // out of date. The search starts over on the current map, without a second touch.
            if (!holdsUnlocked(storage.get())) {
                return findOrCreateUnlocked(typeName, lock, false);
            }
            if (back) {
                _storages.emplace(fmt->typeName, FormatStorageInfo{back});
                return back;
            }
        }
        // None of the storages could be read back. A fresh raw storage would not carry the tile's
        // pixels, so the result stays empty.
        return {};
    }
    if (!KAV_ASSERT(newStorage)) {
        return {};
    }
    _storages.emplace(fmt->typeName, FormatStorageInfo{newStorage});
    return newStorage;
}

bool ImageTile::holdsUnlocked(const ImageStorage* storage) const {
    for (const auto& entry : _storages) {
        if (entry.second.storage.get() == storage) {
            return true;
        }
    }
    return false;
}

// The manager records uses by storage and pixel format together, so a storage whose current format
// is PfInvalid is not reported. The call follows the lock order, as the tile's mutex is held and
// the manager's is taken last.
void ImageTile::touch(const char* typeName) const {
    const auto it = _storages.find(nameView(typeName));
    if (it == _storages.end()) {
        return;
    }
    const RawPixelFormat format = it->second.storage->getCurrentPixelFormat();
    if (format != PfInvalid) {
        ImageStorageManager::instance()->touchStorage(it->second.storage, format);
    }
}

bool ImageTile::hasDataGeneric(const char* typeName, bool touch) const {
    if (_storages.find(nameView(typeName)) == _storages.end()) {
        return false;
    }
    if (touch) {
        this->touch(typeName);
    }
    return true;
}

// Leaves the returned storage as the only one, because the caller is about to change its pixels
// and the others would then disagree with it. An existing storage keeps its content: pixels are
// converted first and the other storages dropped afterwards.
SharedPtr<ImageStorage> ImageTile::getDataTargetGeneric(const char* typeName, Lock& lock,
                                                        bool touch) {
    ImageFormatInfo* fmt = getImageFormatInfo(typeName);
    if (!KAV_ASSERT(fmt)) {
        return {};
    }
    KAV_ASSERT(fmt->handler->supportsReadBack());
    // With no pixels to convert, the handler is asked directly. If it makes nothing,
    // findOrCreateUnlocked takes over, which for the raw type builds the storage without a
    // handler.
    if (_storages.empty()) {
        if (SharedPtr<ImageStorage> created =
                fmt->handler->createStorage(_size, _pixelFormat, _selfRef, _drawParameters)) {
            _storages.emplace(fmt->typeName, FormatStorageInfo{created});
            return created;
        }
    }
    SharedPtr<ImageStorage> storage = findOrCreateUnlocked(typeName, lock, touch);
    // A single storage must be the one just found, so nothing is left to drop. An empty result
    // also returns here, before the drop, so a failed conversion does not cost the tile its
    // pixels.
    if (!storage || _storages.size() == 1) {
        return storage;
    }
    dropStoragesUnlocked(storage.get(), "ImageTile::getDataTargetGeneric()");
    return storage;
}

bool ImageTile::discardDataGenericUnlocked(const char* typeName, Lock& /*lock*/) {
    const auto it = _storages.find(nameView(typeName));
    if (it == _storages.end()) {
        return false;
    }
    if (!it->second.storage.unique()) {
        kav::debug::logf(__FILE__, __LINE__, LogLevel::Warning,
                         "%* not unique on ImageTile::discardDataGenericUnlocked()!") %
            it->first;
        kav::util::print_shared_pointer(it->second.storage.get());
    }
    _storages.erase(it);
    return true;
}

bool ImageTile::tryDiscardDataGeneric(const FastString<char>& typeName) {
    Lock lock(_mutex, kav::thread::deferLock);
    // Gives up instead of waiting, because the caller is typically freeing memory and may be
    // working on behalf of a thread that is busy with other tiles.
    if (!lock.try_lock()) {
        return false;
    }
    return tryDiscardDataGenericUnlocked(typeName.c_str(), lock);
}

// Looks for one other storage that can rebuild the requested type. With raw and A held, A can go
// because raw regenerates it. With only A held, the loop skips A itself and the answer is false,
// so the last copy of the pixels is kept.
bool ImageTile::tryDiscardDataGenericUnlocked(const char* typeName, Lock& lock) {
    const FastString<char> key = nameView(typeName);
    if (isRawType(typeName)) {
        const auto raw = _storages.find(key);
        if (raw != _storages.end() && !raw->second.storage.unique()) {
            return false;  // somebody is using the pixels
        }
    }
    for (const auto& entry : _storages) {
        if (entry.first == key) {
            continue;
        }
        // A storage other than raw must meet two conditions: its current format converts to the
        // tile's nominal format without loss, and the configuration lists the pair with it as the
        // replacing type.
        const bool regenerates =
            entry.first == kRawImageStorage ||
            (losslessConversionPossible(entry.second.storage->getCurrentPixelFormat(),
                                        _pixelFormat) &&
             canReplaceStorage(entry.first.c_str(), typeName));
        if (regenerates) {
            discardDataGenericUnlocked(typeName, lock);
            return true;
        }
    }
    return false;
}

void ImageTile::writeSubRect(const RawImageStorage* src, const kav::math::GenRect<int>& srcRect,
                             kav::math::GenVec<int, 2> dstOffset, CopyFlippedMode mode) {
    Lock lock(_mutex);
    // An empty tile gets a raw storage first, so that the loop has a target to offer the rectangle
    // to.
    if (_storages.empty()) {
        getDataTargetGeneric(kRawImageStorage, lock, true);
    }
    for (const auto& entry : _storages) {
        if (entry.second.storage->writeRect(src, srcRect, dstOffset, mode)) {
            // Copied because the next call rearranges the map that owns the name. That call makes
            // the written storage the only one, as the others still hold the old pixels.
            const FastString<char> type = entry.first;
            getDataTargetGeneric(type.c_str(), lock, true);
            return;
        }
    }
    KAV_ASSERT(false);
}

// First tries to copy straight between storages of both tiles; otherwise src is read as raw pixels
// and handed to the raw overload. A tile as its own source is refused, since its one mutex would
// have to be locked twice.
void ImageTile::writeSubRect(const SharedPtr<const ImageTile>& src,
                             const kav::math::GenRect<int>& srcRect,
                             kav::math::GenVec<int, 2> dstOffset, CopyFlippedMode mode) {
    if (!KAV_ASSERT(src) || !KAV_ASSERT(src.get() != this)) {
        return;
    }
    {
        Lock mine(_mutex, kav::thread::deferLock);
        Lock theirs(src->_mutex, kav::thread::deferLock);
        // Takes both mutexes together, so that two threads copying between the same tiles in
        // opposite directions do not each hold one and wait for the other.
        kav::thread::lockBoth(mine, theirs);
        if (writeFromTileUnlocked(*src, srcRect, dstOffset, mode, mine, theirs)) {
            return;
        }
    }
    // Both locks have ended with the block above. getData takes src's mutex anew, and the raw
    // overload takes this tile's, so the two are not held together here.
    const auto lockedStorage = src->getData<RawImageStorage>();
    if (!KAV_ASSERT(lockedStorage)) {
        return;
    }
    writeSubRect(lockedStorage.get(), srcRect, dstOffset, mode);
}

bool ImageTile::writeFromTileUnlocked(const ImageTile& src, const kav::math::GenRect<int>& srcRect,
                                      kav::math::GenVec<int, 2> dstOffset, CopyFlippedMode mode,
                                      Lock& mine, Lock& theirs) {
    // Offers every pair of target and source storage until one copy succeeds. With two storages
    // here and three in src, up to six pairs are tried.
    if (!_storages.empty()) {
        for (const auto& entry : _storages) {
            for (auto source = src._storages.rbegin(); source != src._storages.rend(); ++source) {
                if (entry.second.storage->writeRect(source->second.storage.get(), srcRect,
                                                    dstOffset, mode)) {
                    // The copy is done and src is no longer needed, so other threads may use it
                    // while this tile drops its outdated storages.
                    theirs.unlock();
                    const FastString<char> type = entry.first;
                    getDataTargetGeneric(type.c_str(), mine, true);
                    return true;
                }
            }
        }
        return false;
    }
    // This tile is empty, so it takes over a storage type of the source, which makes a direct copy
    // likely. A created storage joins the map only after its copy succeeded; otherwise it dies
    // here and the tile stays empty.
    for (const auto& source : src._storages) {
        ImageFormatInfo* fmt = getImageFormatInfo(source.first.c_str());
        if (fmt == nullptr) {
            continue;
        }
        SharedPtr<ImageStorage> created =
            fmt->handler->createStorage(_size, _pixelFormat, _selfRef, _drawParameters);
        if (created && created->writeRect(source.second.storage.get(), srcRect, dstOffset, mode)) {
            _storages.emplace(source.first, FormatStorageInfo{created});
            return true;
        }
    }
    return false;
}

void ImageTile::writeSubRect(const SharedPtr<const GenImageData<unsigned char, 4>>& data,
                             const kav::math::GenRect<int>& srcRect,
                             kav::math::GenVec<int, 2> dstOffset, CopyFlippedMode mode) {
    if (!KAV_ASSERT(data)) {
        return;
    }
    // The wrapper has the buffer's size, not the tile's, so srcRect can address the whole buffer.
    // It serves only as a source and is not added to _storages.
    const auto wrapper = kav::util::staticPointerCast<RawImageStorage>(
        (new RawImageStorage(data->width(), data->height(), _selfRef))->setupSelfRef());
    wrapper->setDataRGBA8(data);
    writeSubRect(wrapper.get(), srcRect, dstOffset, mode);
}

// Reading keeps the other storages, while the two members below go through getDataTargetGeneric
// and leave only the accessor's storage.
void ImageTile::getNativeDataGeneric(const char* nativeTypeName, void* out) const {
    Lock lock(_mutex);
    nativeAccess(
        getNativeGetterInfo(nativeTypeName),
        [&](const char* type) { return findOrCreateUnlocked(type, lock, true); }, out);
}

void ImageTile::getNativeDataTargetGeneric(const char* nativeTypeName, void* out) {
    Lock lock(_mutex);
    nativeAccess(
        getNativeTargetGetterInfo(nativeTypeName),
        [&](const char* type) { return getDataTargetGeneric(type, lock, true); }, out);
}

void ImageTile::setNativeDataGeneric(const char* nativeTypeName, const void* in) {
    Lock lock(_mutex);
    nativeAccess(
        getNativeSetterInfo(nativeTypeName),
        [&](const char* type) { return getDataTargetGeneric(type, lock, true); }, in);
}

// Stops additions and removals only; canReplaceStorage answers the same whether it is set or not.
bool ImageTile::storage_config_locked_ = false;

namespace {

// Appends a native accessor to one of the registry's tables.
template <typename Func>
void registerNative(std::vector<NativeFuncInfo<Func>> ImageTileContext::*table,
                    const char* nativeTypeName, const char* formatTypeName, const Func& func) {
    ImageTileContext* context = ImageTileContext::get();
    std::lock_guard guard(ImageTileContext::s_mutex);
    (context->*table)
        .push_back({FastString<char>(formatTypeName), FastString<char>(nativeTypeName), func});
}

}  // namespace

void ImageTile::registerStorageTypeGeneric(ImageStorageHandler* handler, const char* typeName) {
    const char* formatstoragetype = typeName;
    KAV_ASSERT(getImageFormatInfo(formatstoragetype) == nullptr);
    ImageTileContext::get()->addImageFormat({FastString<char>(typeName), handler});
}

bool ImageTile::isStorageRegisteredGeneric(const char* typeName) {
    return getImageFormatInfo(typeName) != nullptr;
}

// The storage type must be registered before its native accessors, because the accessor refers to
// it by name and the second check expects to find it.
void ImageTile::registerNativeGetterGeneric(const char* nativetypename, const char* formattypename,
                                            const NativeGetter& func) {
    KAV_ASSERT(getNativeGetterInfo(nativetypename) == nullptr);
    KAV_ASSERT(getImageFormatInfo(formattypename) != nullptr);
    registerNative(&ImageTileContext::nativeGetters, nativetypename, formattypename, func);
}

void ImageTile::registerNativeSetterGeneric(const char* nativetypename, const char* formattypename,
                                            const NativeSetter& func) {
    KAV_ASSERT(getNativeSetterInfo(nativetypename) == nullptr);
    KAV_ASSERT(getImageFormatInfo(formattypename) != nullptr);
    registerNative(&ImageTileContext::nativeSetters, nativetypename, formattypename, func);
}

void ImageTile::registerNativeTargetGetterGeneric(const char* nativetypename,
                                                  const char* formattypename,
                                                  const NativeTargetGetter& func) {
    KAV_ASSERT(getNativeTargetGetterInfo(nativetypename) == nullptr);
    KAV_ASSERT(getImageFormatInfo(formattypename) != nullptr);
    registerNative(&ImageTileContext::nativeTargetGetters, nativetypename, formattypename, func);
}

void ImageTile::cleanupStorageTypes() { ImageTileContext::cleanup(); }

std::set<ImageTile::StorageFormatMapping>& ImageTile::internal_config() {
    // Built on first use, so registration code that runs during static initialization finds it
    // ready.
    static std::set<StorageFormatMapping> config;
    return config;
}

const std::set<ImageTile::StorageFormatMapping>& ImageTile::storage_config() {
    return internal_config();
}

bool ImageTile::addToStorageConfig(const char* replacing, const char* replaced) {
    if (replacing == replaced || storage_config_locked_) {
        return false;
    }
    if (replacing == kRawImageStorage) {
        return true;  // a raw storage regenerates any type without an entry
    }
    // The set keeps the two pointers, not copies of the text, so both names must outlive the
    // entry. A pair already present gives false.
    return internal_config().insert({replacing, replaced}).second;
}

bool ImageTile::removeFromStorageConfig(const char* replacing, const char* replaced) {
    if (storage_config_locked_) {
        return false;
    }
    return internal_config().erase({replacing, replaced}) > 0;
}

// Only listed pairs count, in the given direction and without chaining: with A for B and B for C
// listed, A does not replace C, and B does not replace A.
bool ImageTile::canReplaceStorage(const char* replacing, const char* replaced) {
    return isRawType(replacing) || internal_config().count({replacing, replaced}) > 0;
}

void ImageTile::lockStorageConfig() { storage_config_locked_ = true; }

void ImageTile::unlockStorageConfig() { storage_config_locked_ = false; }

}  // namespace kav::imaging
