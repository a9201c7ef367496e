// A corpus of JPEGs made at test time by several encoders (cjpeg with standard and optimised
// Huffman tables, progressive and with restart markers, ImageMagick, vips, a camera-like file),
// each intact, padded with zeros and damaged as a disk, a download or a copy damages files. The
// intact and padded files load with the same pixels; every damaged one is refused with the
// reason. The damage that zeroes the end of the image data matters most: zeros are valid Huffman
// codes, so a decoder that reaches them decodes a flat band and may finish its blocks before the
// zeros end, leaving the rest as bytes skipped before the end marker, as padding would.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qelframework/Image.h"
#include "support/Commands.h"
#include "support/DamagedFiles.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/MetadataComparison.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;
using qeltest::quote;
using qeltest::runTool;

// The encoders' files: a smooth picture and a densely coded one (noise at quality 95, whose
// zeroed tail decodes in fewer bytes than it replaced), each through every encoder.
class Corpus {
public:
    Corpus() {
        runTool("convert -size 400x300 -seed 7 plasma:fractal -blur 0x1 " +
                quote(path("smooth.ppm")));
        runTool(
            "convert -size 400x300 -seed 11 plasma:fractal -blur 0x1 -seed 3 "
            "-attenuate 0.5 +noise Gaussian " +
            quote(path("dense.ppm")));
        const struct {
            const char* name;
            const char* command;  // %1: the picture, %2: the file made
        } encoders[] = {
            {"cjpeg-standard", "cjpeg -quality 95 %1 > %2"},
            {"cjpeg-optimised", "cjpeg -quality 95 -optimize %1 > %2"},
            {"cjpeg-progressive", "cjpeg -quality 95 -progressive %1 > %2"},
            {"cjpeg-restarts", "cjpeg -quality 95 -restart 2 %1 > %2"},
            {"imagemagick", "convert %1 -quality 92 %2"},
            {"vips", "vips copy %1 %2[Q=90]"},
        };
        for (const char* picture : {"smooth", "dense"}) {
            for (const auto& encoder : encoders) {
                const std::string name = std::string(picture) + "-" + encoder.name + ".jpg";
                std::string command = encoder.command;
                command.replace(command.find("%1"), 2, quote(path(std::string(picture) + ".ppm")));
                command.replace(command.find("%2"), 2, quote(path(name)));
                runTool(command);
                m_files.push_back(name);
            }
        }
        runTool("cp " + quote(qeltest::cameraFixture("camera.jpg")) + " " +
                quote(path("camera.jpg")));
        m_files.push_back("camera.jpg");
    }
    std::string path(const std::string& name) const { return m_dir.file(name); }
    const std::vector<std::string>& files() const { return m_files; }

private:
    qeltest::TempDir m_dir;
    std::vector<std::string> m_files;
};

const Corpus& corpus() {
    static const Corpus made;
    return made;
}

struct Variant {
    std::string name;
    std::function<Bytes(const Bytes&)> make;
    bool loads;  // false: refused as damaged or truncated
};

Bytes withZerosAfterEnd(Bytes jpeg, size_t count) {
    jpeg.insert(jpeg.end(), count, 0x00);
    return jpeg;
}

Bytes cut(const Bytes& jpeg, double fraction) {
    return Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(
                                                  static_cast<double>(jpeg.size()) * fraction));
}

std::vector<Variant> variants() {
    std::vector<Variant> all = {
        {"intact", [](const Bytes& b) { return b; }, true},
        {"16 zeros before the end", [](const Bytes& b) { return qeltest::paddedBeforeEnd(b, 16); },
         true},
        {"64 KB of zeros before the end",
         [](const Bytes& b) { return qeltest::paddedBeforeEnd(b, 65536); }, true},
        {"64 KB of zeros after the end", [](const Bytes& b) { return withZerosAfterEnd(b, 65536); },
         true},
        {"last 1 % of the image data zeroed",
         [](const Bytes& b) { return qeltest::zeroedTail(b, 0.01); }, false},
        {"last 10 % zeroed", [](const Bytes& b) { return qeltest::zeroedTail(b, 0.1); }, false},
        {"last 40 % zeroed", [](const Bytes& b) { return qeltest::zeroedTail(b, 0.4); }, false},
        {"last 40 % zeroed, then 16 KB of zeros",
         [](const Bytes& b) {
             return qeltest::paddedBeforeEnd(qeltest::zeroedTail(b, 0.4), 16384);
         },
         false},
        // A short hole can decode without a warning of libjpeg's (djpeg's neither) in a file of
        // optimised tables, whose shortest codes are zeros: the decoder takes the zeros for flat
        // blocks, as it takes a flat area, and may end the scan with the data's last byte.
        {"the middle third zeroed", [](const Bytes& b) { return qeltest::zeroHole(b); }, false},
        {"cut at half, closed by an end marker",
         [](const Bytes& b) { return qeltest::cutWithEndMarker(b, 0.5); }, false},
    };
    for (const int tenths : {2, 4, 6, 8, 9}) {
        all.push_back({"cut at " + std::to_string(tenths) + " tenths",
                       [tenths](const Bytes& b) { return cut(b, tenths / 10.0); }, false});
    }
    return all;
}

TEST(JpegCorpus, IntactAndPaddedFilesLoadAlikeAndDamagedOnesAreRefused) {
    qeltest::TempDir dir;
    const std::string path = dir.file("variant.jpg");
    for (const std::string& file : corpus().files()) {
        const Bytes intact = qeltest::readBytes(corpus().path(file));
        qeltest::ImagePtr intactImage;
        for (const Variant& variant : variants()) {
            SCOPED_TRACE(file + ", " + variant.name);
            qeltest::writeBytes(path, variant.make(intact));
            Qel::ImageStatus status;
            Qel::Progress progress;
            qeltest::ImagePtr image(Qel::LoadFullImage(path, -1, {}, status, progress));
            if (!variant.loads) {
                EXPECT_EQ(image, nullptr);
                EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::ReadError) << status.GetMessage();
                const std::string& message = status.GetMessage();
                EXPECT_TRUE(message.starts_with("The JPEG file " + path + " is damaged: ") ||
                            message == "The JPEG file " + path + " is truncated")
                    << message;
                continue;
            }
            ASSERT_NE(image, nullptr) << status.GetMessage();
            if (!intactImage) {
                intactImage.reset(image.release());
            } else {
                EXPECT_TRUE(
                    qeltest::samePixels(*image->GetPixelData(), *intactImage->GetPixelData()))
                    << "the pixels differ from intact";
            }
        }
    }
}

}  // namespace
