#pragma once

#include "Exception.h"
#include "KavExport.h"
#include "text/FastString.h"

namespace kav::imaging {

// The failure of an imaging operation: a kind (Type), the message that what()
// returns and a detail text. Copyable, so that signals can pass it by value,
// and cloneable, so that it can be carried to another thread and thrown there
// with its type, message and detail.
class KAV_EXPORT ImagingException : public kav::CloneableException<ImagingException> {
public:
    enum Type : int {
        IO = 1,
        GPUError = 2,
        RenderingError = 3,
        OutOfMemory = 4,
    };

    ImagingException(Type type, const kav::text::FastString<char>& message,
                     const kav::text::FastString<char>& detail);

    Type type() const { return _type; }
    const kav::text::FastString<char>& detail() const { return _detail; }

    // "IO", "GPU error", "Rendering error", "Out of memory"; "Unknown" for any
    // other code.
    static const char* typeName(int type);

private:
    Type _type;
    kav::text::FastString<char> _detail;
};

}  // namespace kav::imaging
