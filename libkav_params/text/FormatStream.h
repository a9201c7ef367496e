#pragma once

// Placeholder formatting.
//
// A FormatStream is a light handle on a reference-counted TextFormat that
// collects arguments appended with operator% and renders them into its format:
//   "%*"      the argument at the running index;
//   "%n"      the n-th argument (from 1); after either, the running index becomes
//             one more than the larger of itself and the index used;
//   "%(...)"  a comment, skipped; the selector follows the ")";
//   "%%"      a percent sign.
// Errors are written into the output: "(ERR INVALID ARG INDEX)",
// "(ERR ARG INDEX EXPECTED", "(ERR CLAMP MISSING IN FORMAT)".
// The text is rendered when the last handle goes away, or on demand by string().
// All handles of one chain belong to one thread; the format text must outlive them.

#include <sstream>
#include <vector>

#include "KavExport.h"
#include "text/FastString.h"

namespace kav::text {

class KAV_EXPORT TextFormat {
public:
    TextFormat() = default;
    TextFormat(const TextFormat&) = delete;
    TextFormat& operator=(const TextFormat&) = delete;
    virtual ~TextFormat();
    virtual void add(const FastString<char>& argument) = 0;
    virtual void cancel();
    virtual void finalize() = 0;
    virtual FastString<char> string() const;
    virtual void write(const FastString<char>& piece) = 0;

    int _refCount = 0;
};

// Renders a format text with the collected arguments through write().
class KAV_EXPORT StringTextFormat : public TextFormat {
public:
    explicit StringTextFormat(const char* format);
    ~StringTextFormat() override;
    void add(const FastString<char>& argument) override;
    void finalize() override;

protected:
    const char* _format;
    std::vector<FastString<char>> _arguments;
};

class KAV_EXPORT FormatStream {
public:
    // A chain that renders into a string buffer, read back with string().
    explicit FormatStream(const char* format);
    // Takes one more reference to an existing format.
    explicit FormatStream(TextFormat* format);
    FormatStream(const FormatStream& other);
    FormatStream& operator=(const FormatStream&) = delete;
    // Renders and destroys the format when this is its last handle.
    ~FormatStream();

    FormatStream add(const FastString<char>& argument) const;
    FormatStream cancel() const;
    FastString<char> string() const;

private:
    TextFormat* _format;
};

// Argument operators: each value becomes one text argument.
KAV_EXPORT FormatStream operator%(const FormatStream& stream, const FastString<char>& value);
KAV_EXPORT FormatStream operator%(const FormatStream& stream, const char* value);
KAV_EXPORT FormatStream operator%(const FormatStream& stream, const void* value);
KAV_EXPORT FormatStream operator%(const FormatStream& stream, int value);
KAV_EXPORT FormatStream operator%(const FormatStream& stream, unsigned int value);
KAV_EXPORT FormatStream operator%(const FormatStream& stream, long value);
KAV_EXPORT FormatStream operator%(const FormatStream& stream, unsigned long value);
KAV_EXPORT FormatStream operator%(const FormatStream& stream, long long value);
KAV_EXPORT FormatStream operator%(const FormatStream& stream, double value);

}  // namespace kav::text

// Keeps the rendered text in a string buffer for string().
class KAV_EXPORT StringBufferTextFormat : public kav::text::StringTextFormat {
public:
    explicit StringBufferTextFormat(const char* format);
    ~StringBufferTextFormat() override;
    kav::text::FastString<char> string() const override;
    void write(const kav::text::FastString<char>& piece) override;

private:
    std::stringstream _stream;
};
