/*
 * Builds the registry of storage types on first use and answers lookups by type name. A lookup
 * fetches the context through get(), then scans one of its lists under s_mutex and returns a
 * pointer into that list. s_mutex is not recursive, and both get() and addImageFormat may lock it,
 * so neither may be called while it is held.
 */
#include "imaging/ImageTileContext.h"

#include <cstring>
#include <typeinfo>

#include "imaging/RawImageStorage.h"
#include "imaging/RawImageStorageHandler.h"

namespace kav::imaging {

const char* const kRawImageStorage = typeid(RawImageStorage).name();

std::atomic<ImageTileContext*> ImageTileContext::s_context{nullptr};
std::mutex ImageTileContext::s_mutex;

namespace {

// Linear search on the given name field, so of several entries with one name the earliest wins.
// The caller must hold s_mutex, and name must not be null because its length is measured.
template <typename Entry, typename Name>
Entry* findFirst(std::vector<Entry>& list, Name Entry::*field, const char* name) {
    const kav::text::FastString<char> wanted(name, std::strlen(name));
    for (Entry& entry : list) {
        if (entry.*field == wanted) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

ImageTileContext::ImageTileContext()
    : rawFormat(new ImageFormatInfo{kav::text::FastString<char>(kRawImageStorage),
                                    new RawImageStorageHandler}) {
    addImageFormat(*rawFormat);
}

ImageTileContext::~ImageTileContext() {
    for (const ImageFormatInfo& info : formats) {
        // formats[0] is a copy of *rawFormat with the same handler pointer, so handlers are
        // deleted through this list alone and rawFormat gives up just its record. For the same
        // reason a handler may be registered only once.
        delete info.handler;
    }
    delete rawFormat;
}

ImageTileContext* ImageTileContext::get() {
    if (ImageTileContext* context = s_context.load(std::memory_order_acquire)) {
        return context;
    }
    // Built before locking, because the constructor calls addImageFormat, which takes s_mutex
    // itself. Two threads may each build a context; the second to lock finds the first one's
    // published and deletes its own.
    ImageTileContext* created = new ImageTileContext;
    std::lock_guard guard(s_mutex);
    if (ImageTileContext* published = s_context.load(std::memory_order_acquire)) {
        delete created;
        return published;
    }
    s_context.store(created, std::memory_order_release);
    return created;
}

void ImageTileContext::cleanup() {
    std::lock_guard guard(s_mutex);
    delete s_context.exchange(nullptr);
}

void ImageTileContext::addImageFormat(const ImageFormatInfo& info) {
    std::lock_guard guard(s_mutex);
    formats.push_back(info);
}

ImageFormatInfo* getImageFormatInfo(const char* typeName) {
    ImageTileContext* context = ImageTileContext::get();
    // Compares addresses, not text. An equal name stored elsewhere takes the search below and
    // yields the entry in formats, a separate record with the same handler.
    if (typeName == kRawImageStorage) {
        // The raw type is the context's first entry, set up before the
        // context is published and never moved: every tile access asks for
        // it, without the registry's lock.
        return context->rawFormat;
    }
    std::lock_guard guard(ImageTileContext::s_mutex);
    return findFirst(context->formats, &ImageFormatInfo::typeName, typeName);
}

NativeFuncInfo<NativeGetter>* getNativeGetterInfo(const char* nativeTypeName) {
    ImageTileContext* context = ImageTileContext::get();
    std::lock_guard guard(ImageTileContext::s_mutex);
    return findFirst(context->nativeGetters, &NativeFuncInfo<NativeGetter>::nativeTypeName,
                     nativeTypeName);
}

NativeFuncInfo<NativeSetter>* getNativeSetterInfo(const char* nativeTypeName) {
    ImageTileContext* context = ImageTileContext::get();
    std::lock_guard guard(ImageTileContext::s_mutex);
    return findFirst(context->nativeSetters, &NativeFuncInfo<NativeSetter>::nativeTypeName,
                     nativeTypeName);
}

NativeFuncInfo<NativeTargetGetter>* getNativeTargetGetterInfo(const char* nativeTypeName) {
    ImageTileContext* context = ImageTileContext::get();
    std::lock_guard guard(ImageTileContext::s_mutex);
    return findFirst(context->nativeTargetGetters,
                     &NativeFuncInfo<NativeTargetGetter>::nativeTypeName, nativeTypeName);
}

}  // namespace kav::imaging
