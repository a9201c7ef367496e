// UTF-8 <-> UTF-16 conversion against glibc's iconv (descriptor opened once).

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "text/Utf.h"

namespace {

// About 16 KiB of mixed text: ASCII, Latin, Cyrillic, CJK and emoji.
std::string sampleUtf8() {
    // The last e of the third word is written as \x65 because a hex escape takes in every hex
    // digit after it: \xA9e would be read as one value too large for a char.
    const std::string piece =
        "Kav parameters: cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65, "
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, "
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x98\x80 and plain ASCII text for the rest "
        "of the line.\n";
    // Only whole pieces are appended, so no multi-byte character is cut and the text ends at or a
    // little past 16384 bytes.
    std::string text;
    while (text.size() < 16384) text += piece;
    return text;
}

void BM_Utf8ToUtf16(benchmark::State& state) {
    const std::string text = sampleUtf8();
    kav::text::Utf8String source(text.data(), text.size());
    for (auto _ : state) {
        auto utf16 = kav::text::utf8_to_utf16(source);
        benchmark::DoNotOptimize(utf16.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8ToUtf16);

void BM_IconvUtf8ToUtf16(benchmark::State& state) {
    const std::string text = sampleUtf8();
    // Naming the byte order keeps iconv from writing a byte order mark in front of the output.
    iconv_t cd = iconv_open("UTF-16LE", "UTF-8");
    // Two output bytes for each input byte are enough: ASCII grows from 1 to 2, while a three-byte
    // character shrinks to 2 and a four-byte one stays at 4.
    std::vector<char> out(text.size() * 2);
    for (auto _ : state) {
        // iconv advances the pointers and lowers the counts it is given, so all four are set again
        // in each pass. The cast only meets its signature; the input is not written.
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* o = out.data();
        std::size_t outLeft = out.size();
        iconv(cd, &in, &inLeft, &o, &outLeft);
        benchmark::DoNotOptimize(out.data());
    }
    iconv_close(cd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IconvUtf8ToUtf16);

void BM_Utf16ToUtf8(benchmark::State& state) {
    const std::string text = sampleUtf8();
    auto utf16 = kav::text::utf8_to_utf16(kav::text::Utf8String(text.data(), text.size()));
    for (auto _ : state) {
        auto utf8 = kav::text::utf16_to_utf8(utf16);
        benchmark::DoNotOptimize(utf8.data());
    }
    // The rate counts UTF-8 bytes in this direction too, which keeps all four benchmarks
    // comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf16ToUtf8);

void BM_IconvUtf16ToUtf8(benchmark::State& state) {
    const std::string text = sampleUtf8();
    auto utf16 = kav::text::utf8_to_utf16(kav::text::Utf8String(text.data(), text.size()));
    iconv_t cd = iconv_open("UTF-8", "UTF-16LE");
    std::vector<char> out(text.size() + 16);
    for (auto _ : state) {
        char* in = reinterpret_cast<char*>(const_cast<unsigned short*>(utf16.data()));
        // iconv counts bytes, two for each UTF-16 unit.
        std::size_t inLeft = utf16.length() * 2;
        char* o = out.data();
        std::size_t outLeft = out.size();
        iconv(cd, &in, &inLeft, &o, &outLeft);
        benchmark::DoNotOptimize(out.data());
    }
    iconv_close(cd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IconvUtf16ToUtf8);

}  // namespace
