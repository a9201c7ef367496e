// The preview image provider over the real image container, zoom and navigator controllers and
// luminance drawer: the pixels and sizes of the pixmaps it hands to QML for each id, the hatch on
// the right ids only, and what it logs for requests it cannot serve.

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "LogCapture.h"
#include "ZoomFixture.h"
#include "common/ApplicationConfiguration.h"
#include "common/UIContext.h"
#include "image/ImagePreviewZoneController.h"
#include "image/LuminanceController.h"
#include "image/LuminanceDrawer.h"
#include "image/NavigatorUIController.h"
#include "image/PixmapImageProvider.h"
#include "logic/ImageContainer.h"
#include "logic/NavigatorController.h"
#include "qelframework/PixelData.h"

using kav::plugin::logic::ImageType;
// Lets ImageType travel through the test data columns; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(ImageType)
using Level = ui::image::ZoomUIController::ZoomLevel;

namespace {

// Every Qt message while it exists.
class QtMessages {
public:
    // Qt takes a plain function pointer as handler, which cannot carry an object. The list and its
    // mutex are therefore static, and one instance at a time may exist.
    QtMessages() { previous = qInstallMessageHandler(&QtMessages::record); }
    ~QtMessages() {
        // The old handler comes back before the list is emptied, so that later messages go there
        // and the next instance starts with no leftovers.
        qInstallMessageHandler(previous);
        QMutexLocker lock(&mutex);
        messages.clear();
    }
    // Compares whole messages, unlike LogCapture::count, which looks for a part of a line.
    static int count(const QString& text) {
        QMutexLocker lock(&mutex);
        return static_cast<int>(messages.count(text));
    }
    static int total() {
        QMutexLocker lock(&mutex);
        return static_cast<int>(messages.size());
    }

private:
    // May be called from any thread that logs, hence the lock. Messages are kept here and not
    // passed on to the previous handler.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) {
        QMutexLocker lock(&mutex);
        messages.append(message);
    }
    static inline QMutex mutex;
    static inline QStringList messages;
    QtMessageHandler previous = nullptr;
};

// An 8-bit RGB buffer in memory of its own, rows `stride` bytes apart; the pixel at (x, y) is
// whatever `color` gives.
struct Buffer {
    // `pixels` only points into `bytes`, so a Buffer has to live as long as anything reads its
    // pixels. A copied Buffer would still share the view into the memory of the first.
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<Qel::PixelData> pixels;

    // `stride` must be at least width × 3. The bytes beyond that keep the 0xEE they start with, so
    // a row read from the padding shows up as a wrong colour. With a stride of 22, pixel (2, 1)
    // starts at byte 22 + 6 = 28.
    template <typename Color>
    Buffer(int width, int height, int stride, Color color)
        : bytes(static_cast<std::size_t>(stride * height), 0xEE) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb rgb = color(x, y);
                std::uint8_t* pixel = &bytes[static_cast<std::size_t>(y * stride + x * 3)];
                pixel[0] = static_cast<std::uint8_t>(qRed(rgb));
                pixel[1] = static_cast<std::uint8_t>(qGreen(rgb));
                pixel[2] = static_cast<std::uint8_t>(qBlue(rgb));
            }
        }
        pixels = Qel::PixelData::CreateNoOwnership(Qel::kSample8, Qel::kLayoutRGBInterleaved, width,
                                                   height, static_cast<std::size_t>(stride),
                                                   bytes.data(), bytes.size());
    }
};

// A buffer whose R, G and B differ for every pixel and every channel.
QRgb distinctColor(int x, int y) { return qRgb(10 * x + 1, 100 + 7 * y + x, 250 - x - 3 * y); }

// Unlike Buffer, the PixelData made here holds its own memory, so it can be handed over as a
// temporary. With all bytes at 128, neither channel order nor stride matters to the tests that use
// it.
std::shared_ptr<Qel::PixelData> plainBuffer(int width, int height) {
    auto pixels = std::make_shared<Qel::PixelData>(Qel::kSample8, Qel::kLayoutRGBInterleaved, width,
                                                   height, "");
    std::fill_n(static_cast<std::uint8_t*>(pixels->Buffer(0)), pixels->ByteCount(), 128);
    return pixels;
}

// The provider with everything it reads: a 1500 × 1000 image is known to the zoom and the
// navigator (a 150 × 100 thumbnail rendered at level 3 and scaled by 0.8).
struct Fixture : ZoomFixture {
    // The order of the members counts: they are built from top to bottom, and the provider, which
    // is given the container, zoom, navigator and drawer, comes last and is destroyed first.
    QObject receiver;
    ui::UIContext context{&receiver};
    std::shared_ptr<kav::plugin::logic::ImageContainer> container =
        std::make_shared<kav::plugin::logic::ImageContainer>("Palvex", "3", context);
    ui::image::ImagePreviewZoneController modes{settings};
    ui::image::NavigatorUIController navigator{
        std::make_shared<kav::plugin::logic::NavigatorController>(), zoom, modes};
    ui::luminance::LuminanceController luminance{
        ui::common::ApplicationConfiguration::readJsonDocument(
            QStringLiteral(":/res/luminance/LuminanceParams.json"))};
    ui::image::PixmapImageProvider provider{container, zoom, navigator, nullptr,
                                            luminance.getLuminanceDrawer()};

    // A separate step, called by sizes() alone, whose navigator row relies on the correction of
    // 0.8 that follows from this image size.
    void knowImage() { zoom.setOriginalImageSize(QSize(1500, 1000)); }

    // Sets the two factors that scale the input and output previews: the zoom level and the pixel
    // ratio of the screen.
    void show(Level level, double devicePixelRatio) {
        zoom.zoom(level, false);
        zoom.setDevicePixelRatio(devicePixelRatio);
    }

    // Passes no size pointer, as a caller that does not want the size may do, and turns the pixmap
    // into an image so that its pixels can be read.
    QImage request(const QString& id) {
        return provider.requestPixmap(id, nullptr, QSize()).toImage();
    }
};

// Written out here and not read from the configuration, so a new overlay colour for band 5 has to
// be entered here as well.
const QColor kBandFiveOverlay(0xed, 0x12, 0x12);

}  // namespace

class PixmapImageProviderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Zoom and ratio multiply to 1 in the first two rows, so nothing is resampled and the pixels
    // can be compared exactly.
    void pixelsAtTheirOwnSize_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<ImageType>("type");
        QTest::addColumn<Level>("level");
        QTest::addColumn<double>("ratio");
        QTest::newRow("output at 1:1")
            << "preview-output" << ImageType::Output << Level::ORIGINAL << 1.0;
        QTest::newRow("input at 1:1")
            << "preview-input" << ImageType::Input << Level::ORIGINAL << 1.0;
        // The loupe is never scaled, whatever the zoom and the screen.
        QTest::newRow("loupe at 2:1 on a dense screen")
            << "subimage-loupe" << ImageType::Loupe << Level::TWO << 2.0;
    }

    // Swapped channels, a stride taken as width × 3 or a row read from the padding show here.
    void pixelsAtTheirOwnSize() {
        QFETCH(QString, id);
        QFETCH(ImageType, type);
        QFETCH(Level, level);
        QFETCH(double, ratio);
        Fixture fixture;
        fixture.show(level, ratio);
        // A row has 15 bytes of pixels and 7 of padding, so the stride of 22 is neither width × 3
        // nor a multiple of 4. The buffer stays alive until the end of the test, as the container
        // is given a view of it.
        Buffer buffer(5, 4, 5 * 3 + 7, distinctColor);
        fixture.container->setPixelData(type, buffer.pixels);

        const QImage image = fixture.request(id);
        QCOMPARE(image.size(), QSize(5, 4));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Exact, alpha included: qRgb sets it to 255, which is also what an opaque image
                // returns. The colours stay in range for this size; (4, 3) gives 41, 125, 237.
                QCOMPARE(image.pixel(x, y), distinctColor(x, y));
            }
        }
    }

    // Any smooth scaler gives a uniform 4 × 4 block's own colour in its 2 × 2 output pixels.
    void halfSizeKeepsUniformBlocks() {
        Fixture fixture;
        // Numbers the blocks from 0 to 5, three to a row. Pixel (6, 4) is in block 3 + 1 = 4 and
        // gets red 165, green 135 and blue 20.
        const auto blockColor = [](int x, int y) {
            const int block = (y / 4) * 3 + x / 4;
            return qRgb(40 * block + 5, 255 - 30 * block, (block % 2) * 200 + 20);
        };
        Buffer buffer(12, 8, 12 * 3 + 2, blockColor);
        const QImage image =
            fixture.provider.convertPixelDataToPixmap(buffer.pixels, 0.5F, false).toImage();
        QCOMPARE(image.size(), QSize(6, 4));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                // Output pixel (x, y) covers the source pixels from (2x, 2y) to (2x + 1, 2y + 1),
                // which lie in one block because blocks start at multiples of 4.
                const QColor expected(blockColor(2 * x, 2 * y));
                const QColor actual = image.pixelColor(x, y);
                // One step of tolerance for a scaler that rounds its averages.
                QVERIFY2(std::abs(actual.red() - expected.red()) <= 1 &&
                             std::abs(actual.green() - expected.green()) <= 1 &&
                             std::abs(actual.blue() - expected.blue()) <= 1,
                         qPrintable(QStringLiteral("(%1, %2): %3 for %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(actual.name(), expected.name())));
            }
        }
    }

    void sizes_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<ImageType>("type");
        QTest::addColumn<QSize>("buffer");
        QTest::addColumn<Level>("level");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("expected");  // null pixmap: an empty size
        // The two factors multiply: 800 × 2 × 2 = 3200.
        QTest::newRow("correction 2.0, ratio 2.0")
            << "preview-output" << ImageType::Output << QSize(800, 600) << Level::TWO << 2.0
            << QSize(3200, 2400);
        QTest::newRow("correction 0.66, ratio 1.0")
            << "preview-output" << ImageType::Output << QSize(800, 600) << Level::ONE_THIRD << 1.0
            << QSize(528, 396);
        // 1001 × 0.66 = 660.66, truncated.
        QTest::newRow("1001 wide at 0.66")
            << "preview-input" << ImageType::Input << QSize(1001, 600) << Level::ONE_THIRD << 1.0
            << QSize(660, 396);
        QTest::newRow("loupe at correction 2.0, ratio 2.0")
            << "subimage-loupe" << ImageType::Loupe << QSize(800, 600) << Level::TWO << 2.0
            << QSize(800, 600);
        // Scaled by the navigator's own correction, 0.8, never by the zoom or the screen.
        QTest::newRow("navigator") << "navigator-image" << ImageType::Navigator << QSize(187, 125)
                                   << Level::TWO << 2.0 << QSize(149, 100);
        // A height of 0.66 is cut to 0, and the result has to be a null pixmap; it is not raised
        // to one pixel.
        QTest::newRow("one pixel high at 0.66")
            << "preview-output" << ImageType::Output << QSize(800, 1) << Level::ONE_THIRD << 1.0
            << QSize();
    }

    void sizes() {
        QFETCH(QString, id);
        QFETCH(ImageType, type);
        QFETCH(QSize, buffer);
        QFETCH(Level, level);
        QFETCH(double, ratio);
        QFETCH(QSize, expected);
        Fixture fixture;
        fixture.knowImage();
        // Checked first, because the navigator row's expected size is worked out from this value.
        QCOMPARE(fixture.navigator.scaleCorrection(), 0.8F);
        fixture.show(level, ratio);
        fixture.container->setPixelData(type, plainBuffer(buffer.width(), buffer.height()));

        // An arbitrary value to recognise afterwards; the request also passes a size of 10 × 10
        // that matches no expected result.
        QSize size(7, 7);
        const QPixmap pixmap = fixture.provider.requestPixmap(id, &size, QSize(10, 10));
        // An expected QSize() is (-1, -1), which counts as empty, so this line covers both the
        // null and the filled pixmaps.
        QCOMPARE(pixmap.isNull(), expected.isEmpty());
        if (!expected.isEmpty()) QCOMPARE(pixmap.size(), expected);
        // Neither the size QML passes nor the size it asks for is used.
        QCOMPARE(size, QSize(7, 7));
    }

    void hatchOnTheOutputLoupeAndNavigatorOnly_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<ImageType>("type");
        QTest::addColumn<bool>("hatched");
        QTest::newRow("output") << "preview-output" << ImageType::Output << true;
        QTest::newRow("input") << "preview-input" << ImageType::Input << false;
        QTest::newRow("loupe") << "subimage-loupe" << ImageType::Loupe << true;
        QTest::newRow("navigator") << "navigator-image" << ImageType::Navigator << true;
    }

    void hatchOnTheOutputLoupeAndNavigatorOnly() {
        QFETCH(QString, id);
        QFETCH(ImageType, type);
        QFETCH(bool, hatched);
        Fixture fixture;
        // No scaling of the previews, so the hatch can be checked pixel by pixel. knowImage() is
        // not called, and the navigator pixmap too is expected at its buffer's 32 × 32.
        fixture.show(Level::ORIGINAL, 1.0);
        // Grey 128 has the luminance 512, in band 5.
        fixture.container->setPixelData(type, plainBuffer(32, 32));
        // The band is active for the input row as well, so a plain input image shows that the
        // provider left the overlay out, not that there was nothing to draw.
        fixture.luminance.activateLuminance(5, true);

        const QImage image = fixture.request(id);
        QCOMPARE(image.size(), QSize(32, 32));
        // An odd band's lattice: x = y mod 8, except the rows (y mod 4 = 0) where it meets the
        // even bands' lattice.
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // (9, 1) is painted, while (4, 4) is not, as 4 + 4 is a multiple of 8. Where x < y
                // the remainder is negative, but it is still 0 exactly on the lattice.
                const bool onLattice = (x - y) % 8 == 0 && y % 4 != 0;
                QCOMPARE(image.pixelColor(x, y),
                         hatched && onLattice ? kBandFiveOverlay : QColor(128, 128, 128));
            }
        }
    }

    void requestsThatCannotBeServed_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("thumbnailWarnings");
        // The warning belongs to ids that begin with "thumbnail-image_"; without the underscore
        // the id is merely unknown and passes silently, like the ids below it.
        QTest::newRow("thumbnail") << "thumbnail-image_Bright Day" << 1;
        QTest::newRow("thumbnail prefix without its underscore") << "thumbnail-image" << 0;
        QTest::newRow("other letter case") << "Preview-Output" << 0;
        QTest::newRow("trailing blank") << "preview-output " << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void requestsThatCannotBeServed() {
        QFETCH(QString, id);
        QFETCH(int, thumbnailWarnings);
        Fixture fixture;
        // Output pixels are present, so an id matched without regard to case or to the trailing
        // blank would return a picture and fail the test.
        fixture.container->setPixelData(ImageType::Output, plainBuffer(8, 8));
        // Both recorders start after the fixture is complete, so nothing it logs while being built
        // is counted.
        LogCapture log;
        QtMessages messages;
        QVERIFY(fixture.provider.requestPixmap(id, nullptr, QSize()).isNull());
        QCOMPARE(
            QtMessages::count(QStringLiteral("Thumbnail was requested from wrong PixmapProvider!")),
            thumbnailWarnings);
        // The total equals the count of the one expected text, so no other Qt message was sent.
        QCOMPARE(QtMessages::total(), thumbnailWarnings);
        QCOMPARE(log.count(""), 0);
    }

    void bufferWithoutPixelsGivesANullPixmapQuietly() {
        Fixture fixture;
        LogCapture log;
        QtMessages messages;
        // The container holds no pixels at all here: each id is known but has nothing to show, and
        // that must not be reported as an error in either log.
        for (const char* id :
             {"preview-output", "preview-input", "subimage-loupe", "navigator-image"}) {
            QVERIFY2(fixture.provider.requestPixmap(QLatin1String(id), nullptr, QSize()).isNull(),
                     id);
        }
        QCOMPARE(log.count(""), 0);
        QCOMPARE(QtMessages::total(), 0);
    }

    void refusedBuffersAreLogged() {
        Fixture fixture;
        LogCapture log;
        // Calls the conversion directly, because a request for an id without pixels returns
        // quietly, as the test above shows, and would not reach this message.
        QVERIFY(fixture.provider.convertPixelDataToPixmap(nullptr, 1.0F, true).isNull());
        QCOMPARE(log.count("Can not convert, because of empty data."), 1);

        // Sixteen bits a sample would be read as garbage three bytes at a time.
        const auto deep =
            std::make_shared<Qel::PixelData>(Qel::kSample16, Qel::kLayoutRGBInterleaved, 8, 8, "");
        // This one takes the whole way from the container through a request, and must end in a
        // null pixmap.
        fixture.container->setPixelData(ImageType::Output, deep);
        QVERIFY(fixture.request(QStringLiteral("preview-output")).isNull());
        QCOMPARE(log.count("not 8-bit interleaved RGB"), 1);
        // Two lines in total, one for each refusal, so neither is reported twice.
        QCOMPARE(log.count(""), 2);
    }
};

// QPixmap needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(PixmapImageProviderTest)
#include "PixmapImageProviderTest.moc"
