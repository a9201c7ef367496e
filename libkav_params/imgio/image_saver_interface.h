#pragma once

// The meeting point of the tiled save engine (image_saver.h) and a file writer:
// the writer implements ImageSaverInterface and, for the length of one
// ExportData call, pulls the image one scanline at a time from an
// ExportDataInterface, asking with the sample type it writes.

#include <cstdint>

#include "imaging/Half.h"
#include "imaging/ImageDataType.h"
#include "imaging/PixelFormat.h"
#include "util/Function.h"

namespace kav::imgio {

// The source of the scanlines of one image, top line first. Each call stores
// the next line (width × channels interleaved samples, nothing between pixels)
// or null once every line is out or the save has failed or been cancelled. The
// line stays valid until the next call or the end of the ExportData call.
// Only the overload of the format's own sample type answers; asking in another
// type is a caller error and throws ImageIOException.
class ExportDataInterface {
public:
    ExportDataInterface() = default;
    ExportDataInterface(const ExportDataInterface&) = delete;
    ExportDataInterface& operator=(const ExportDataInterface&) = delete;
    virtual ~ExportDataInterface();

    virtual void GetFinalImage(const unsigned char** line) = 0;
    virtual void GetFinalImage(const unsigned short** line) = 0;
    virtual void GetFinalImage(const float** line) = 0;
    virtual void GetFinalImage(const kav::math::Half** line) = 0;
    virtual void GetFinalImage(const std::uint32_t** line) = 0;
};

// A file writer driven by the save engine.
class ImageSaverInterface {
public:
    ImageSaverInterface() = default;
    ImageSaverInterface(const ImageSaverInterface&) = delete;
    ImageSaverInterface& operator=(const ImageSaverInterface&) = delete;
    virtual ~ImageSaverInterface();

    // Writes the whole image, asking for each line once, top line first, and
    // writing it before asking for the next. Stops at a null line. Reports its
    // own write errors by throwing.
    virtual void ExportData(ExportDataInterface* rows) const = 0;
};

namespace detail {

// Throws the ImageIOException of a request in a sample type that is not the
// format's own.
[[noreturn]] void throwWrongSampleType(kav::imaging::RawPixelFormat format);

// The engine's ExportDataInterface for format F: wraps its next-scanline
// function and answers on F's sample type only.
template <kav::imaging::RawPixelFormat F>
class ExportData final : public ExportDataInterface {
public:
    using Sample = typename kav::imaging::PixelFormatTraits<F>::DataType;
    using NextLine = kav::util::Function0<const Sample*>;

    explicit ExportData(NextLine nextLine) : _nextLine(std::move(nextLine)) {}

    void GetFinalImage(const unsigned char** line) override { answer(line); }
    void GetFinalImage(const unsigned short** line) override { answer(line); }
    void GetFinalImage(const float** line) override { answer(line); }
    void GetFinalImage(const kav::math::Half** line) override { answer(line); }
    void GetFinalImage(const std::uint32_t** line) override { answer(line); }

private:
    template <typename T>
    void answer(const T** line) {
        if constexpr (std::is_same_v<T, Sample>) {
            *line = _nextLine ? _nextLine() : nullptr;
        } else {
            *line = nullptr;
            throwWrongSampleType(F);
        }
    }

    NextLine _nextLine;
};

}  // namespace detail

}  // namespace kav::imgio
