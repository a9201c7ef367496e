// The metadata parser and the image metadata object on generated files.
//
// ParseHeader*: MetaDataParser::parseHeader over a file held in memory plus the
// copy of every key, on the JPEG and the TIFF of the metadata fixtures (EXIF,
// GPS, IPTC, XMP and ICC; made by make_fixtures.py, see BENCHMARKS.md).
// LoadFromFile24MP / DecodeStrips24MP: Metadata::LoadFromFile on a 24-megapixel
// LZW TIFF carrying the same kind of metadata, against decoding the same file
// with a plain libtiff strip loop; the counter "read" is how many bytes of the
// file the metadata load asked for.

#include <benchmark/benchmark.h>
#include <tiffio.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "filesystem/RandomAccessFileStd.h"
#include "imgio/metadata.h"
#include "metadata/MetaDataParser.h"

namespace {

std::string fixture(const char* name) {
    const char* folder = std::getenv("KAV_METADATA_FIXTURES");
    return std::string(folder != nullptr ? folder : KAV_METADATA_FIXTURES) + "/" + name;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing " + path + " (run the metadata_fixtures test)");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Toolkit {
    Toolkit() { kav::metadata::MetaDataParser::initXMP(); }
    ~Toolkit() { kav::metadata::MetaDataParser::deinitXMP(); }
};

void parseAndCopy(benchmark::State& state, const char* name) {
    static const Toolkit toolkit;
    const std::string bytes = readAll(fixture(name));
    for (auto _ : state) {
        kav::metadata::MetaDataParser parser;
        const auto code =
            parser.parseHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        std::map<std::string, std::string>* map = nullptr;
        parser.getMetadata(&map);
        std::map<std::string, std::string> copy(*map);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(copy);
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}

void ParseHeaderJpeg(benchmark::State& state) { parseAndCopy(state, "gradient.jpg"); }
void ParseHeaderTiff(benchmark::State& state) { parseAndCopy(state, "gradient-MSB.tif"); }
BENCHMARK(ParseHeaderJpeg);
BENCHMARK(ParseHeaderTiff);

// The 24-megapixel LZW TIFF, made once per run in the temporary folder.
const std::string& largeTiff() {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        const std::string file =
            std::string(tmp != nullptr && *tmp ? tmp : "/tmp") + "/kav-metadata-bench-24mp.tif";
        const std::string command =
            "convert -size 6000x4000 -seed 7 plasma: -depth 8 -compress lzw '" + file +
            "' && exiftool -q -q -overwrite_original -Make=Acme -ExposureTime=1/60 "
            "-GPSLatitude=40.4 -GPSLatitudeRef=N -IPTC:City=Paris -XMP-dc:Title=Title "
            "'-ICC_Profile<=" +
            fixture("srgb.icc") + "' '" + file + "'";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make " + file);
        return file;
    }();
    return path;
}

// A file that counts the bytes read through it.
class CountingFile : public kav::filesystem::RandomAccessFile {
public:
    explicit CountingFile(const std::string& path)
        : _file(kav::text::FastString<char>(path.c_str()), kav::filesystem::ReadOnly) {}
    bool Size(std::int64_t* size) const override { return _file.Size(size); }
    bool Flush() override { return _file.Flush(); }
    std::uint64_t Read(std::uint64_t numBytes, void* dst) override {
        const std::uint64_t read = _file.Read(numBytes, dst);
        bytesRead += read;
        return read;
    }
    std::uint64_t Write(std::uint64_t numBytes, const void* src) override {
        return _file.Write(numBytes, src);
    }
    bool Seek(std::int64_t offset, Origin origin) override { return _file.Seek(offset, origin); }
    bool Tell(std::int64_t* position) const override { return _file.Tell(position); }

    std::uint64_t bytesRead = 0;

private:
    kav::filesystem::RandomAccessFileStd _file;
};

void LoadFromFile24MP(benchmark::State& state) {
    const std::string& path = largeTiff();
    std::uint64_t read = 0;
    for (auto _ : state) {
        CountingFile file(path);
        kav::imgio::Metadata metadata;
        if (!metadata.LoadFromFile(&file)) state.SkipWithError("load failed");
        read = file.bytesRead;
        benchmark::DoNotOptimize(metadata);
    }
    state.counters["read"] = static_cast<double>(read);
}

void DecodeStrips24MP(benchmark::State& state) {
    const std::string& path = largeTiff();
    for (auto _ : state) {
        TIFF* tif = TIFFOpen(path.c_str(), "r");
        std::vector<unsigned char> strip(TIFFStripSize(tif));
        const tstrip_t strips = TIFFNumberOfStrips(tif);
        for (tstrip_t s = 0; s < strips; ++s) {
            benchmark::DoNotOptimize(TIFFReadEncodedStrip(tif, s, strip.data(), -1));
        }
        TIFFClose(tif);
    }
}

BENCHMARK(LoadFromFile24MP)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeStrips24MP)->Unit(benchmark::kMillisecond);

}  // namespace
