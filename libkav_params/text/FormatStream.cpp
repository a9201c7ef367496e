/*
 * Collects arguments and renders them into a placeholder format. Each operator% turns its value
 * into text and adds it to the shared TextFormat, then returns another handle on it. Rendering
 * happens in finalize(), called by string() or by the last handle's destructor, and hands the
 * pieces to the virtual write(). finalize() moves _format to the end of the text, so a second call
 * writes nothing. The reference count is a plain int without locking.
 */
#include "text/FormatStream.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "Assert.h"
#include "text/Convert.h"

namespace kav::text {

namespace {

FastString<char> literal(const char* text) {
    return FastString<char>(text, MemoryReuseMode::Literal);
}

// Adds one decimal digit to a value that saturates at INT_MAX instead of overflowing.
int appendDigitSaturating(int value, char digit) {
    int d = digit - '0';
    // The test comes before the multiplication because signed overflow is undefined. For 214748364
    // and '8' the limit is 214748363, so the result is INT_MAX; with '7' the limit is 214748364
    // and the exact 2147483647 is returned.
    if (value > (INT_MAX - d) / 10) return INT_MAX;
    return value * 10 + d;
}

}  // namespace

TextFormat::~TextFormat() = default;

void TextFormat::cancel() {}

FastString<char> TextFormat::string() const { return FastString<char>(); }

StringTextFormat::StringTextFormat(const char* format) : _format(format) {}

StringTextFormat::~StringTextFormat() = default;

void StringTextFormat::add(const FastString<char>& argument) { _arguments.push_back(argument); }

// k is the running index and moves on after numbered selectors too. In "%* %1 %*" it goes 0, 1, 2,
// so the last placeholder takes the third argument and the second is not used.
void StringTextFormat::finalize() {
    const char* p = _format;
    int k = 0;
    const auto argCount = _arguments.size();
    while (*p != '\0') {
        const char* percent = std::strchr(p, '%');
        if (percent == nullptr) {
            // The piece is a view into the format text, so a write() that keeps it must copy the
            // characters.
            write(FastString<char>(p, std::strlen(p)));
            p += std::strlen(p);
            break;
        }
        if (percent != p) write(FastString<char>(p, static_cast<std::uint64_t>(percent - p)));
        const char* sel = percent + 1;
        if (*sel == '%') {
            write(literal("%"));
            p = sel + 1;
            continue;
        }
        if (*sel == '(') {
            const char* close = std::strchr(sel, ')');
            if (close == nullptr) {
                write(literal("(ERR CLAMP MISSING IN FORMAT)"));
                // Without a closing bracket the selector cannot be found, so the rest of the
                // format is dropped.
                p = sel + std::strlen(sel);
                break;
            }
            sel = close + 1;
        }
        int index;
        if (*sel == '*') {
            index = k;
            p = sel + 1;
        } else if (*sel >= '0' && *sel <= '9') {
            int n = 0;
            while (*sel >= '0' && *sel <= '9') n = appendDigitSaturating(n, *sel++);
            p = sel;
            // "%0" writes nothing and leaves the running index alone.
            if (n == 0) continue;
            index = n - 1;
        } else {
            write(literal("(ERR ARG INDEX EXPECTED"));
            // The unexpected character is not consumed: "%x" gives the error text followed by "x".
            p = sel;
            continue;
        }
        if (index < 0) continue;
        if (static_cast<std::size_t>(index) < argCount) {
            write(_arguments[static_cast<std::size_t>(index)]);
        } else {
            write(literal("(ERR INVALID ARG INDEX)"));
        }
        int larger = index > k ? index : k;
        k = larger == INT_MAX ? INT_MAX : larger + 1;  // saturates rather than overflowing
    }
    // Marks the format as rendered; string() followed by the destructor would otherwise write
    // everything twice.
    _format = p;
}

FormatStream::FormatStream(const char* format) : _format(new StringBufferTextFormat(format)) {
    _format->_refCount = 1;
}

FormatStream::FormatStream(TextFormat* format) : _format(format) { ++_format->_refCount; }

FormatStream::FormatStream(const FormatStream& other) : _format(other._format) {
    ++_format->_refCount;
}

FormatStream::~FormatStream() {
    // The old value is tested, so the last handle sees 1. finalize() runs here and not in the
    // TextFormat destructor, because write() must still reach the derived class.
    if (_format->_refCount-- <= 1) {
        try {
            _format->finalize();
        } catch (...) {
            std::abort();  // rendering runs in a destructor: nothing may escape
        }
        delete _format;
    }
}

FormatStream FormatStream::add(const FastString<char>& argument) const {
    _format->add(argument);
    // The new handle holds its own reference, so rendering waits until the last temporary of the
    // chain is gone.
    return FormatStream(_format);
}

FormatStream FormatStream::cancel() const {
    _format->cancel();
    return FormatStream(_format);
}

FastString<char> FormatStream::string() const { return _format->string(); }

FormatStream operator%(const FormatStream& stream, const FastString<char>& value) {
    return stream.add(value);
}

FormatStream operator%(const FormatStream& stream, const char* szstr) {
    // An empty argument is still added, so the numbers of later arguments do not shift.
    if (!KAV_ASSERT(szstr != 0)) return stream.add(FastString<char>());
    return stream.add(FastString<char>(szstr));
}

FormatStream operator%(const FormatStream& stream, const void* value) {
    // The address passes through a signed type: 255 prints as "@FF", and an address with its top
    // bit set gets a minus sign.
    auto bits = static_cast<long long>(reinterpret_cast<std::intptr_t>(value));
    return stream.add(FastString<char>("@", MemoryReuseMode::Literal) + itostr(bits, 16));
}

FormatStream operator%(const FormatStream& stream, int value) {
    return stream.add(itostr(value, 10));
}
FormatStream operator%(const FormatStream& stream, unsigned int value) {
    return stream.add(itostr(value, 10));
}
FormatStream operator%(const FormatStream& stream, long value) {
    return stream.add(itostr(value, 10));
}
FormatStream operator%(const FormatStream& stream, unsigned long value) {
    return stream.add(itostr(value, 10));
}
FormatStream operator%(const FormatStream& stream, long long value) {
    return stream.add(itostr(value, 10));
}
FormatStream operator%(const FormatStream& stream, double value) {
    // The C locale keeps the decimal separator a full stop whatever the environment says.
    return stream.add(dtostr(value, LocaleSetting::C));
}

}  // namespace kav::text

StringBufferTextFormat::StringBufferTextFormat(const char* format) : StringTextFormat(format) {}

StringBufferTextFormat::~StringBufferTextFormat() = default;

kav::text::FastString<char> StringBufferTextFormat::string() const {
    // Rendering consumes the format, so later calls add nothing and return the same text.
    auto* self = const_cast<StringBufferTextFormat*>(this);
    if (*_format != '\0') {
        // Each argument is counted once, so a format that repeats one can outgrow the estimate; it
        // only saves reallocations.
        std::size_t estimate = std::strlen(_format);
        for (const auto& argument : _arguments) estimate += argument.length();
        self->_text.reserve(estimate);
    }
    self->finalize();
    return kav::text::FastString<char>::copyOf(_text.data(), _text.size());
}

void StringBufferTextFormat::write(const kav::text::FastString<char>& piece) {
    _text.insert(_text.end(), piece.data(), piece.data() + piece.length());
}
