#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "text/FastString.h"
#include "util/Function.h"

namespace kav::imaging {

class ImageStorage;
class ImageStorageHandler;

// The raw storage type's name, "N3kav7imaging15RawImageStorageE" with g++.
extern const char* const kRawImageStorage;

// One registered storage type.
struct ImageFormatInfo {
    kav::text::FastString<char> typeName;
    ImageStorageHandler* handler = nullptr;  // owned by the registry
};

using NativeGetter = kav::util::Function2<void, const ImageStorage*, void*>;
using NativeSetter = kav::util::Function2<void, ImageStorage*, const void*>;
using NativeTargetGetter = kav::util::Function2<void, ImageStorage*, void*>;

// One native accessor: a function that hands a storage of formatTypeName to
// a caller asking for nativeTypeName.
template <typename F>
struct NativeFuncInfo {
    kav::text::FastString<char> formatTypeName;
    kav::text::FastString<char> nativeTypeName;
    F func;
};

// The process-wide registry of storage types with their handlers and the
// tables of native accessors. Lookups return pointers into the tables and an
// append may move them, so every type and accessor is registered before
// tiles are used from several threads.
class ImageTileContext {
public:
    // The context, created on first use with the raw storage type.
    static ImageTileContext* get();
    // Deletes the context with its handlers; the next get() makes a fresh one.
    // Only while no other thread uses tiles.
    static void cleanup();

    ImageTileContext(const ImageTileContext&) = delete;
    ImageTileContext& operator=(const ImageTileContext&) = delete;

    void addImageFormat(const ImageFormatInfo& info);

    // The lists; each access holds s_mutex.
    std::vector<ImageFormatInfo> formats;
    std::vector<NativeFuncInfo<NativeGetter>> nativeGetters;
    std::vector<NativeFuncInfo<NativeSetter>> nativeSetters;
    std::vector<NativeFuncInfo<NativeTargetGetter>> nativeTargetGetters;

    // The raw type's entry, the same as formats' first; it stays in place
    // while formats grows.
    ImageFormatInfo* const rawFormat;

    static std::atomic<ImageTileContext*> s_context;
    static std::mutex s_mutex;

private:
    ImageTileContext();
    ~ImageTileContext();
};

// The first entry of that name, or null. Each search holds s_mutex.
ImageFormatInfo* getImageFormatInfo(const char* typeName);
NativeFuncInfo<NativeGetter>* getNativeGetterInfo(const char* nativeTypeName);
NativeFuncInfo<NativeSetter>* getNativeSetterInfo(const char* nativeTypeName);
NativeFuncInfo<NativeTargetGetter>* getNativeTargetGetterInfo(const char* nativeTypeName);

}  // namespace kav::imaging
