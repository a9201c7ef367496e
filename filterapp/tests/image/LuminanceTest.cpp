// The luminance zones: which brightness falls in which band, the hatch each band draws on
// one-colour images compared with a mask computed here from the lattice rule, the overlay switch,
// the buttons' hover and press, and the configured colours.

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "LogCapture.h"
#include "common/ApplicationConfiguration.h"
#include "image/LuminanceController.h"
#include "image/LuminanceDrawer.h"
#include "image/LuminanceModel.h"

using ui::image::LuminanceDrawer;
using ui::luminance::LuminanceController;
using ui::luminance::LuminanceModel;

namespace {

// The lowest and highest luminance of each band.
constexpr int kBands[11][2] = {{0, 24},    {25, 80},   {81, 204},  {205, 324},
                               {325, 448}, {449, 572}, {573, 692}, {693, 816},
                               {817, 940}, {941, 996}, {997, 1020}};

// Read afresh from the resource on each call, so a test may change its copy, as the one that
// removes a zone does, without touching the others.
QJsonDocument configuredZones() {
    return ui::common::ApplicationConfiguration::readJsonDocument(
        QStringLiteral(":/res/luminance/LuminanceParams.json"));
}

// A colour whose red + 2 × green + blue is `luminance`.
QColor colorOfLuminance(int luminance) {
    // Green takes about half the luminance, and red and blue share the rest, red first. For 600:
    // green 150, rest 300, red 255, blue 45. For 1020 all three reach 255. Luminances from 0 to
    // 1020 keep the channels within 0 to 255.
    const int green = std::min(255, (luminance + 2) / 4);
    const int rest = luminance - 2 * green;
    const int red = std::min(255, rest);
    return QColor(red, green, rest - red);
}

// Pixels of band `band` that the hatch may draw: the rising lattice (x + y a multiple of 8) for
// even bands, the falling one (x - y a multiple of 8, not on the rising one) for odd bands.
bool onLatticeOfBand(int x, int y, int band) {
    const bool rising = (x + y) % 8 == 0;
    // The remainder is negative where x < y, so 8 is added to bring it into 0 to 7: (0, 3) gives
    // -3, then 5.
    const bool falling = ((x - y) % 8 + 8) % 8 == 0;
    // The two lattices cross where x and y are equal modulo 8 and x is a multiple of 4, for
    // example at (0, 0) and (4, 4). Odd bands leave those crossings unpainted.
    return band % 2 == 0 ? rising : falling && !rising;
}

QImage uniformImage(const QSize& size, QImage::Format format, const QColor& color) {
    QImage image(size, format);
    image.fill(color);
    return image;
}

// The pixels that differ from `color`; each one must have become `paint`.
QString compareWithMask(const QImage& image, const QColor& color, const QColor& paint, int band) {
    // Returns a description of the first wrong pixel, or an empty string when the whole image
    // fits. The caller does the QVERIFY2, because a failed check inside a helper would leave the
    // helper and not the test. rgb() ignores alpha, so RGB32 and RGBA8888 images compare alike.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = onLatticeOfBand(x, y, band) ? paint : color;
            if (image.pixelColor(x, y).rgb() != expected.rgb()) {
                return QStringLiteral("pixel %1,%2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixelColor(x, y).name(), expected.name());
            }
        }
    }
    return {};
}

// The expected paint comes from the same document that the controllers are built from, so a
// changed colour in the configuration does not break the hatch tests.
QColor overlayColorOfBand(int band) {
    return QColor(configuredZones().array().at(band).toObject().value("overlayColor").toString());
}

}  // namespace

// The tests drive a LuminanceController and look at what its drawer writes into small images. The
// drawer paints in place, so a test fills a new image before it draws a second time.
class LuminanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bandEdges_data() {
        QTest::addColumn<int>("luminance");
        QTest::addColumn<int>("band");
        // Two rows a band, 22 in all. Neighbouring rows such as L=80 and L=81 fall on either side
        // of a limit, so a limit moved by one fails here.
        for (int band = 0; band < 11; ++band) {
            QTest::addRow("L=%d", kBands[band][0]) << kBands[band][0] << band;
            QTest::addRow("L=%d", kBands[band][1]) << kBands[band][1] << band;
        }
    }

    // Pixel (0, 0) lies on the rising lattice, (1, 1) on the falling one.
    void bandEdges() {
        QFETCH(int, luminance);
        QFETCH(int, band);
        const QColor color = colorOfLuminance(luminance);
        // Checks the helper first; with a wrong colour the results below would say nothing about
        // the band limits.
        QCOMPARE(color.red() + 2 * color.green() + color.blue(), luminance);
        const QPoint probe = band % 2 == 0 ? QPoint(0, 0) : QPoint(1, 1);

        // With this band alone switched on, the probe pixel must take its paint. This shows that
        // the luminance is inside the band.
        LuminanceController onlyThisBand(configuredZones());
        onlyThisBand.activateLuminance(band, true);
        QImage image = uniformImage(QSize(2, 2), QImage::Format_RGB32, color);
        onlyThisBand.getLuminanceDrawer()->overlayLuminance(image);
        QCOMPARE(image.pixelColor(probe), overlayColorOfBand(band));

        // The opposite check: the ten other bands together must leave the image as it was. The 2 ×
        // 2 image has a pixel of both lattices, (0, 0) and (1, 1), so a wrong band of either kind
        // would show.
        LuminanceController everyOtherBand(configuredZones());
        for (int other = 0; other < 11; ++other) {
            if (other != band) everyOtherBand.activateLuminance(other, true);
        }
        image = uniformImage(QSize(2, 2), QImage::Format_RGB32, color);
        everyOtherBand.getLuminanceDrawer()->overlayLuminance(image);
        QCOMPARE(image, uniformImage(QSize(2, 2), QImage::Format_RGB32, color));
    }

    void hatchOfEachBand_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<QImage::Format>("format");
        const std::pair<const char*, QImage::Format> formats[] = {
            {"RGB32", QImage::Format_RGB32},
            {"RGB888", QImage::Format_RGB888},
            {"RGBA8888", QImage::Format_RGBA8888}};
        // 33 rows: the eleven bands in formats of four and of three bytes a pixel.
        for (int band = 0; band < 11; ++band) {
            for (const auto& [name, format] : formats) {
                QTest::addRow("band %d, %s", band, name) << band << format;
            }
        }
    }

    void hatchOfEachBand() {
        QFETCH(int, band);
        QFETCH(QImage::Format, format);
        // The middle of the band, away from its limits: (81 + 204) / 2 = 142 for band 2.
        const QColor color = colorOfLuminance((kBands[band][0] + kBands[band][1]) / 2);
        // Odd sides, so that lines end inside the image.
        const QSize size(37, 29);

        LuminanceController controller(configuredZones());
        controller.activateLuminance(band, true);
        // 37 pixels of RGB888 take 111 bytes, but QImage starts its rows on 4-byte boundaries, 112
        // bytes apart. Code that stepped by width × 3 would drift by a byte a row and fail the
        // comparison.
        QImage image = uniformImage(size, format, color);
        controller.getLuminanceDrawer()->overlayLuminance(image);
        // The overlay has to write into the format it is given; a converted image would have other
        // bytes behind the same colours.
        QCOMPARE(image.format(), format);
        const QString onlyThisBand = compareWithMask(image, color, overlayColorOfBand(band), band);
        QVERIFY2(onlyThisBand.isEmpty(), qPrintable(onlyThisBand));

        // Every band active draws the same: a pixel belongs to one band only.
        for (int other = 0; other < 11; ++other) controller.activateLuminance(other, true);
        // The first pass left its hatch in the image, so it is filled again. Otherwise the old
        // paint could hide a pass that draws nothing.
        image = uniformImage(size, format, color);
        controller.getLuminanceDrawer()->overlayLuminance(image);
        const QString everyBand = compareWithMask(image, color, overlayColorOfBand(band), band);
        QVERIFY2(everyBand.isEmpty(), qPrintable(everyBand));
    }

    // Large images are painted in stripes of rows on several threads: every row, whichever
    // stripe holds it, gets the hatch of its own brightness.
    void aLargeImageIsHatchedEverywhere_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("RGB888") << QImage::Format_RGB888;
    }

    void aLargeImageIsHatchedEverywhere() {
        QFETCH(QImage::Format, format);
        // 7 and 1021 have no common factor, so the first 1021 rows take each luminance from 0 to
        // 1020 once. Row 200 gives 1400 - 1021 = 379, which is in band 4.
        const auto luminanceOfRow = [](int y) { return (y * 7) % 1021; };
        // Walks up the upper limits until one is high enough. Luminances must not exceed 1020, the
        // last limit, or the walk would leave the table.
        const auto bandOf = [](int luminance) {
            int band = 0;
            while (luminance > kBands[band][1]) ++band;
            return band;
        };
        // Rows of 401 pixels take 1203 bytes in RGB888, again not a multiple of 4.
        QImage image(QSize(401, 1500), format);
        for (int y = 0; y < image.height(); ++y) {
            const QColor color = colorOfLuminance(luminanceOfRow(y));
            for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, color);
        }
        LuminanceController controller(configuredZones());
        for (int zone = 0; zone < 11; ++zone) controller.activateLuminance(zone, true);
        controller.getLuminanceDrawer()->overlayLuminance(image);

        // The mask uses y counted from the top of the whole image. A stripe that counted its rows
        // from its own start would shift the lattice unless it began at a multiple of 8.
        for (int y = 0; y < image.height(); ++y) {
            const int band = bandOf(luminanceOfRow(y));
            const QColor own = colorOfLuminance(luminanceOfRow(y));
            const QColor paint = overlayColorOfBand(band);
            for (int x = 0; x < image.width(); ++x) {
                const QColor expected = onLatticeOfBand(x, y, band) ? paint : own;
                if (image.pixelColor(x, y).rgb() != expected.rgb()) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    void aDisabledOverlayLeavesTheBytesAlone() {
        LuminanceController controller(configuredZones());
        auto drawer = controller.getLuminanceDrawer();
        int redraws = 0;
        // Connected before the first change, so the counts below cover the switches of bands and
        // of the overlay alike.
        drawer->overlayChanged.connect([&] { ++redraws; });
        controller.activateLuminance(5, true);
        QCOMPARE(redraws, 1);
        QSignalSpy switches(&controller, &LuminanceController::enableLuminanceChanged);
        controller.setEnableLuminance(false);
        // Repeating the current value must neither emit the signal nor ask for a redraw: one of
        // each is counted for the two calls.
        controller.setEnableLuminance(false);
        QCOMPARE(switches.count(), 1);
        QCOMPARE(redraws, 2);

        // 500 lies in band 5, which is still active, so an overlay that ignored the switch would
        // hatch this image.
        const QImage original =
            uniformImage(QSize(16, 16), QImage::Format_RGB888, colorOfLuminance(500));
        QImage image = original;
        drawer->overlayLuminance(image);
        // Compares raw memory, which also catches changes that a comparison of colours would miss.
        // 16 RGB888 pixels are 48 bytes, so these rows have no padding.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                            static_cast<int>(image.sizeInBytes())),
                 QByteArray(reinterpret_cast<const char*>(original.constBits()),
                            static_cast<int>(original.sizeInBytes())));

        // A band switched while disabled is kept quietly and drawn once enabled again.
        controller.activateLuminance(5, false);
        controller.activateLuminance(6, true);
        QCOMPARE(redraws, 2);
        controller.setEnableLuminance(true);
        QCOMPARE(redraws, 3);
        // 600 lies in band 6, an even one, whose rising lattice passes through (0, 0).
        image = uniformImage(QSize(16, 16), QImage::Format_RGB888, colorOfLuminance(600));
        drawer->overlayLuminance(image);
        QCOMPARE(image.pixelColor(0, 0), overlayColorOfBand(6));
    }

    void aDocumentWithoutElevenZonesDrawsNothing() {
        QJsonArray zones = configuredZones().array();
        zones.removeLast();
        // Must exist before the controller, because the message is logged during its construction.
        LogCapture log;
        // The braces matter: with parentheses, LuminanceController
        // controller(QJsonDocument(zones)) would declare a function with a parameter called zones.
        LuminanceController controller{QJsonDocument(zones)};
        QCOMPARE(controller.getModel()->rowCount(), 10);
        QCOMPARE(
            log.count("LuminanceDrawer requires input parameter lumModel with exactly 11 values"),
            1);
        // Zone 0 is a valid row of the ten, and black has luminance 0, in band 0. A drawer that
        // went on with ten zones would therefore paint (0, 0).
        controller.activateLuminance(0, true);
        QImage image = uniformImage(QSize(8, 8), QImage::Format_RGB32, Qt::black);
        controller.getLuminanceDrawer()->overlayLuminance(image);
        QCOMPARE(image, uniformImage(QSize(8, 8), QImage::Format_RGB32, Qt::black));

        LuminanceController empty{QJsonDocument()};
        QCOMPARE(empty.getModel()->rowCount(), 0);
    }

    void bandsOutsideTheTableAreRefused() {
        LuminanceController controller(configuredZones());
        int redraws = 0;
        controller.getLuminanceDrawer()->overlayChanged.connect([&] { ++redraws; });
        // 11 and -1 are the nearest values outside 0 to 10. The capture starts after the
        // controller is built, so it holds what the two calls log.
        LogCapture log;
        controller.activateLuminance(11, true);
        controller.activateLuminance(-1, true);
        QCOMPARE(redraws, 0);
        QCOMPARE(log.count("activateLuminance called to wrong index: 11"), 1);
        QCOMPARE(log.count("activateLuminance called to wrong index: -1"), 1);
    }

    // Steps: "+h"/"-h" hover on and off, "+p"/"-p" press and release the zone button's state.
    void hoverAndPress_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("hovered");
        // The three flags are the state after the last step. In these rows the band is drawn when
        // it is pressed or hovered; "pressed while hovered" shows that the press outlives the
        // hover.
        QTest::newRow("hovering") << QStringList{"+h"} << true << false << true;
        QTest::newRow("hover ends") << QStringList{"+h", "-h"} << false << false << false;
        QTest::newRow("pressed while hovered")
            << QStringList{"+h", "+p", "-h"} << true << true << false;
        QTest::newRow("pressed twice")
            << QStringList{"+h", "+p", "-h", "-p"} << false << false << false;
        QTest::newRow("unpressed while hovered")
            << QStringList{"+h", "+p", "-p", "-h"} << false << false << false;
    }

    void hoverAndPress() {
        QFETCH(QStringList, steps);
        QFETCH(bool, drawn);
        QFETCH(bool, pressed);
        QFETCH(bool, hovered);
        constexpr int kZone = 3;
        LuminanceController controller(configuredZones());
        // Created before the steps, so that the count can be matched against them.
        QSignalSpy rows(controller.getModel(), &QAbstractItemModel::dataChanged);
        for (const QString& step : steps) {
            const bool on = step.startsWith('+');
            if (step.endsWith('h')) {
                controller.hoverLuminance(kZone, on);
            } else {
                controller.activateLuminance(kZone, on);
            }
        }
        // One dataChanged for a step, even where the drawing stays the same, such as the hover
        // that ends while the zone is pressed.
        QCOMPARE(rows.count(), steps.size());
        const QModelIndex row = controller.getModel()->index(kZone);
        QCOMPARE(row.data(LuminanceModel::UiPressed).toBool(), pressed);
        QCOMPARE(row.data(LuminanceModel::UiHovered).toBool(), hovered);

        // 250 is in band 3 (205 to 324), an odd one, so the pixel to look at is (1, 1).
        const QColor color = colorOfLuminance(250);
        QImage image = uniformImage(QSize(2, 2), QImage::Format_RGB32, color);
        controller.getLuminanceDrawer()->overlayLuminance(image);
        QCOMPARE(image.pixelColor(1, 1), drawn ? overlayColorOfBand(kZone) : color);
    }

    void resetBeforeTheNextImage() {
        LuminanceController controller(configuredZones());
        controller.hoverLuminance(2, true);
        controller.activateLuminance(7, true);
        controller.setEnableLuminance(false);
        // The counter and the spies are attached after the set-up, so they see the reset alone.
        int redraws = 0;
        controller.getLuminanceDrawer()->overlayChanged.connect([&] { ++redraws; });
        QSignalSpy switches(&controller, &LuminanceController::enableLuminanceChanged);
        QSignalSpy rows(controller.getModel(), &QAbstractItemModel::dataChanged);

        controller.reset();
        QVERIFY(controller.enableLuminance());
        QCOMPARE(switches.count(), 1);
        // A single redraw, although the reset clears a hover and a press and switches the overlay
        // on again.
        QCOMPARE(redraws, 1);
        // One change for each of the eleven zones, whether or not it was hovered or pressed.
        QCOMPARE(rows.count(), 11);
        for (int zone = 0; zone < 11; ++zone) {
            const QModelIndex row = controller.getModel()->index(zone);
            QVERIFY(!row.data(LuminanceModel::UiPressed).toBool());
            QVERIFY(!row.data(LuminanceModel::UiHovered).toBool());
        }
        // 750 is in band 7, the one pressed above; had the press survived, the enabled overlay
        // would hatch this image.
        const QImage original =
            uniformImage(QSize(8, 8), QImage::Format_RGB32, colorOfLuminance(750));
        QImage image = original;
        controller.getLuminanceDrawer()->overlayLuminance(image);
        QCOMPARE(image, original);

        // Enabled already: nothing to announce.
        controller.reset();
        QCOMPARE(switches.count(), 1);
    }

    void theConfiguredZonesAndTheirRoles() {
        const auto colors = LuminanceController::getVectorOfColors(configuredZones());
        QCOMPARE(colors.size(), std::size_t(11));
        QCOMPARE(colors.front(),
                 std::make_pair(QStringLiteral("#000000"), QStringLiteral("#f5f508")));
        QCOMPARE(colors.back(),
                 std::make_pair(QStringLiteral("#fafafa"), QStringLiteral("#0a0a9e")));
        // A zone without "overlayColor" still gets its entry, with an empty second string, so
        // positions keep matching the zones. The parentheses around the expected value keep the
        // macro from splitting it at its commas.
        QCOMPARE(LuminanceController::getVectorOfColors(
                     QJsonDocument::fromJson(R"([{"zoneColor": "#111111"}])")),
                 (std::vector<std::pair<QString, QString>>{{"#111111", ""}}));

        LuminanceController controller(configuredZones());
        QAbstractListModel* model = controller.getModel();
        // The numbers start at Qt::UserRole + 1, which is 257. They are spelled out together with
        // the names because QML finds the data by these names.
        QCOMPARE(
            model->roleNames(),
            (QHash<int, QByteArray>{
                {257, "uiColor"}, {258, "uiBorderColor"}, {259, "uiPressed"}, {260, "uiHovered"}}));
        QCOMPARE(model->index(4).data(257).toString(), QStringLiteral("#666666"));
        QCOMPARE(model->index(4).data(258).toString(), QStringLiteral("#ed3312"));
        // 256 and 261 are the roles just outside the range, and 11 is the row just after the last;
        // they must give an invalid QVariant and not some default.
        QVERIFY(!model->index(4).data(256).isValid());
        QVERIFY(!model->index(4).data(261).isValid());
        QVERIFY(!model->index(11).data(257).isValid());
    }
};

QTEST_MAIN(LuminanceTest)
#include "LuminanceTest.moc"
