// The histogram model and its painted item: how engine histograms are taken in, the index rules
// views rely on, the painted bars against heights computed here, the channels' colours and
// composition, and the engine's histogram of the sample photograph reaching the model that
// follows every render.

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <vector>

#include "PaintedItemImage.h"
#include "filter/FilterTestSupport.h"
#include "histogram/HistogramModel.h"
#include "histogram/HistogramQuickItem.h"
#include "logic/ProcessingResults.h"

namespace {

using ui::histogram::HistogramModel;
using ui::histogram::HistogramQuickItem;
using Channel = ui::common::UICommon;
using Counts = std::vector<uint32_t>;

// Packs the counts as raw 32-bit values in the machine's byte order, 4 bytes each: 256 counts give
// 1024 bytes, the size that the photograph test expects of the engine's arrays.
Qel::ByteArray bytesOf(const Counts& counts) {
    return Qel::ByteArray(counts.data(), counts.size() * sizeof(uint32_t));
}

// 256 counts, `value(i)` in bin i.
template <typename F>
Counts counts(F value) {
    Counts result(256);
    for (uint32_t i = 0; i < 256; ++i) result[i] = value(i);
    return result;
}

// The bin is the row and the channel is the column. An invalid index yields an invalid value,
// which toUInt() turns into 0, so a 0 from here can also mean an index out of range.
uint32_t countAt(const HistogramModel& model, int channel, int bin) {
    return model.data(model.index(bin, channel), HistogramModel::CountRole).toUInt();
}

// The first row from the top of column x whose pixel is mostly covered.
int topOfFill(const QImage& image, int x) {
    // The limit of 200 passes over a faintly covered edge row, which would otherwise count as the
    // top of the bar. An empty column returns the image height, which equals the expected top of a
    // bar of height 0.
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(x, y)) > 200) return y;
    return image.height();
}

// The whole ARGB value is compared, so blank means fully transparent; opaque black would not pass,
// because its alpha is not 0.
bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0) return false;
    return true;
}

// Counts that stay the same over blocks of 16 bins, so that the outline is flat inside a block.
uint32_t blockCount(uint32_t bin, const std::vector<uint32_t>& blocks) { return blocks[bin / 16]; }

}  // namespace

// Each test builds its own model or item, so the tests do not depend on their order. Data goes in
// through setHistogramData() as a dictionary and is read back either through the model's roles or
// from the pixels of the painted item.
class HistogramTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void engineHistogramsAreTakenIn() {
        HistogramModel model;
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        const Counts red = counts([](uint32_t i) { return i * 3; });
        const Counts luminance = counts([](uint32_t i) { return 1000 - i; });
        model.setHistogramData(Qel::Dictionary{{"Peak", Qel::Value(int32_t(900))},
                                               {"Red", Qel::Value(bytesOf(red))},
                                               {"Luminance", Qel::Value(bytesOf(luminance))}});
        // Three keys in one dictionary are announced by a single signal. Its first index is
        // invalid, so a listener cannot learn from it which cells changed.
        QCOMPARE(changes.count(), 1);
        QVERIFY(!changes.at(0).at(0).toModelIndex().isValid());
        // The peak belongs to the whole model, not to a bin or channel: it is read here at row 7,
        // column 2 and further down at row 0, column 0.
        QCOMPARE(model.data(model.index(7, 2), HistogramModel::PeakRole), QVariant(900u));
        // By the formulas above, red at bin 100 is 100 * 3 = 300 and luminance at bin 255 is 1000
        // - 255 = 745. Green was not given and stays 0. The RGB column is 0 even though red has
        // 300 there, so it is no sum of the channels.
        QCOMPARE(countAt(model, Channel::R, 100), 300u);
        QCOMPARE(countAt(model, Channel::L, 255), 745u);
        QCOMPARE(countAt(model, Channel::G, 100), 0u);
        QCOMPARE(countAt(model, Channel::RGB, 100), 0u);

        // "Peak" alone keeps every channel; an empty array keeps its channel too.
        model.setHistogramData(Qel::Dictionary{{"Peak", Qel::Value(int32_t(50))},
                                               {"Green", Qel::Value(Qel::ByteArray())}});
        QCOMPARE(model.data(model.index(0, 0), HistogramModel::PeakRole).toInt(), 50);
        QCOMPARE(countAt(model, Channel::R, 100), 300u);
        QCOMPARE(countAt(model, Channel::L, 0), 1000u);

        // A short array gives the whole counts it holds; the rest keep theirs.
        const Counts start{7, 8, 9};
        // Ten bytes are two whole counts of 4 bytes and half of a third. Bins 0 and 1 become 7 and
        // 8, while bin 2 keeps 2 * 3 = 6 from the first call instead of taking 9.
        Qel::ByteArray shortArray(start.data(), 10);
        // Blue comes as a number instead of a byte array and is passed over, so its bins stay 0.
        model.setHistogramData(
            Qel::Dictionary{{"Red", Qel::Value(shortArray)}, {"Blue", Qel::Value(int32_t(4))}});
        QCOMPARE(countAt(model, Channel::R, 0), 7u);
        QCOMPARE(countAt(model, Channel::R, 1), 8u);
        QCOMPARE(countAt(model, Channel::R, 2), 6u);
        QCOMPARE(countAt(model, Channel::B, 0), 0u);
        // Without "Peak" there is none; a negative one is none either.
        QCOMPARE(model.data(model.index(0, 0), HistogramModel::PeakRole).toInt(), 0);
        // The peak is 0 already, so this shows that -5 is neither stored nor turned into a large
        // unsigned value.
        model.setHistogramData(Qel::Dictionary{{"Peak", Qel::Value(int32_t(-5))}});
        QCOMPARE(model.data(model.index(0, 0), HistogramModel::PeakRole).toInt(), 0);

        // A longer array is read as far as the 256 bins go.
        const Counts longer(300, 11);
        model.setHistogramData(Qel::Dictionary{{"Green", Qel::Value(bytesOf(longer))}});
        QCOMPARE(countAt(model, Channel::G, 255), 11u);
    }

    void indexRules() {
        HistogramModel model;
        // The rule is the reverse of an ordinary list model: the invalid root index has no rows,
        // and a valid index reports 256 whatever its row and column. A caller that asks with the
        // default parent sees an empty model.
        QCOMPARE(model.rowCount(QModelIndex()), 0);
        QCOMPARE(model.rowCount(model.index(0, 4)), 256);
        QCOMPARE(model.rowCount(model.index(255, 3)), 256);
        // Valid columns are 0 to 4 and valid rows 0 to 255; these are the first values outside,
        // and -1.
        QVERIFY(!model.index(0, 5).isValid());
        QVERIFY(!model.index(256, 0).isValid());
        QVERIFY(!model.index(-1, 0).isValid());
        QVERIFY(!model.data(QModelIndex(), HistogramModel::CountRole).isValid());
        // Has to be announced before the call that logs it. It also makes the message a
        // requirement, since Qt Test fails the test if it does not come.
        QTest::ignoreMessage(QtDebugMsg, "Incorrect role asked from HistogramModel");
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
        // 257 is Qt::UserRole + 1. It is the one role published by name, so QML delegates can
        // reach just this value.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "currentValue"}}));
    }

    // The filled outline of one channel reaches the height the count gives for the peak, and a
    // count above the peak stops at the top edge.
    void barsHaveTheHeightsOfTheCounts() {
        const std::vector<uint32_t> blocks{0,  10, 25, 50, 5,  40,  80, 1,
                                           33, 0,  60, 99, 20, 500, 45, 12};
        HistogramModel model;
        model.setHistogramData(Qel::Dictionary{
            {"Peak", Qel::Value(int32_t(70))},
            {"Red",
             Qel::Value(bytesOf(counts([&](uint32_t i) { return blockCount(i, blocks); })))}});
        HistogramQuickItem item;
        // At a width of 256 each bin gets one pixel column, so x can be used as the bin number
        // below.
        item.setSize(QSizeF(256, 120));
        item.setHistogramModel(&model);
        item.setChannel(Channel::R);
        // This mode paints no outline, which would otherwise lift the top edge and spoil the
        // measured heights.
        item.setCompositionMode(HistogramQuickItem::SRC_PLUS_DEST);
        const QImage image = kavtest::paintedImage(item);
        // Pixels per count. A count of 25 gives 25 * 120 / 70 = 42.9, rounded up to 43, so the top
        // is expected at row 77. A count of 500 would give 858 and is cut to 120, which puts the
        // top at row 0.
        const float scale = 120.0F / 70.0F;
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            const int bar = std::min(
                static_cast<int>(std::ceil(static_cast<float>(blocks[block]) * scale)), 120);
            // The middle of the block, away from the slopes where the outline passes from one
            // block's height to the next.
            const int x = static_cast<int>(block) * 16 + 8;
            // One row of difference is allowed, because the edge may fall inside a pixel row and
            // be only partly covered.
            QVERIFY2(std::abs(topOfFill(image, x) - (120 - bar)) <= 1,
                     qPrintable(QStringLiteral("block %1: top %2, expected %3")
                                    .arg(block)
                                    .arg(topOfFill(image, x))
                                    .arg(120 - bar)));
            // Leaves out the zero counts, whose columns have no fill at the bottom. A count of 1
            // already gives a bar of 2 rows and is checked.
            if (bar > 1) QCOMPARE(image.pixelColor(x, 119), QColor(Qt::red));
        }
    }

    void rgbDrawsRedThenGreenThenBlue() {
        // Red is the tallest, blue the lowest: each drawn channel replaces what is below it.
        HistogramModel model;
        model.setHistogramData(Qel::Dictionary{{"Peak", Qel::Value(int32_t(100))},
                                               {"Red", Qel::Value(bytesOf(Counts(256, 90)))},
                                               {"Green", Qel::Value(bytesOf(Counts(256, 60)))},
                                               {"Blue", Qel::Value(bytesOf(Counts(256, 30)))}});
        HistogramQuickItem item;
        // With a height of 100 and a peak of 100 a count is one pixel high, so the tops lie at row
        // 10 for red, 40 for green and 70 for blue. The rows probed below are one in each band and
        // one above them all.
        item.setSize(QSizeF(256, 100));
        item.setHistogramModel(&model);
        // Channel and mode are not set in this test; these two lines pin down the defaults that
        // the colours below depend on.
        QCOMPARE(item.channel(), Channel::RGB);
        QCOMPARE(item.compositionMode(), HistogramQuickItem::SOURCE_OVER);
        const QImage image = kavtest::paintedImage(item);
        QCOMPARE(image.pixelColor(128, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(128, 55), QColor(0, 128, 0));
        QCOMPARE(image.pixelColor(128, 85), QColor(Qt::blue));
        QCOMPARE(qAlpha(image.pixel(128, 5)), 0);
    }

    void plusModeAddsOverlapsAndDrawsNoOutline() {
        HistogramModel model;
        model.setHistogramData(Qel::Dictionary{{"Peak", Qel::Value(int32_t(100))},
                                               {"Red", Qel::Value(bytesOf(Counts(256, 80)))},
                                               {"Green", Qel::Value(bytesOf(Counts(256, 40)))}});
        HistogramQuickItem item;
        item.setSize(QSizeF(256, 100));
        item.setHistogramModel(&model);
        // The default green is (0, 128, 0), as the previous test shows. Full green makes the sum
        // with red a plain (255, 255, 0).
        item.setProperty("greenColor", QColor(0, 255, 0));
        item.setCompositionMode(HistogramQuickItem::SRC_PLUS_DEST);
        const QImage added = kavtest::paintedImage(item);
        // Green reaches up to row 60 and red to row 20, so row 80 lies in both bars and row 40 in
        // red alone.
        QCOMPARE(added.pixelColor(100, 80), QColor(255, 255, 0));
        QCOMPARE(added.pixelColor(100, 40), QColor(255, 0, 0));
        // The row above the red bar's top edge (y = 20) is untouched.
        QCOMPARE(qAlpha(added.pixel(100, 19)), 0);

        // The same item and data painted in the other mode: at row 80 green now replaces red
        // instead of adding to it, and the outline reaches into row 19, which was empty before.
        // Its coverage there may be partial, hence the check for more than 0.
        item.setCompositionMode(HistogramQuickItem::SOURCE_OVER);
        const QImage outlined = kavtest::paintedImage(item);
        QCOMPARE(outlined.pixelColor(100, 80), QColor(0, 255, 0));
        QVERIFY(qAlpha(outlined.pixel(100, 19)) > 0);
    }

    void luminanceIsADarkToLightGradient() {
        HistogramModel model;
        // Each luminance count equals the peak, so the fill covers the full height and row 30 lies
        // inside it at each probed column. Red has the same counts, so a red bar painted by
        // mistake would break the equality of the three colour parts.
        model.setHistogramData(Qel::Dictionary{{"Peak", Qel::Value(int32_t(10))},
                                               {"Luminance", Qel::Value(bytesOf(Counts(256, 10)))},
                                               {"Red", Qel::Value(bytesOf(Counts(256, 10)))}});
        HistogramQuickItem item;
        item.setSize(QSizeF(256, 50));
        item.setHistogramModel(&model);
        item.setChannel(Channel::L);
        item.setProperty("luminanceDarkColor", QColor(Qt::black));
        item.setProperty("luminanceLightColor", QColor(Qt::white));
        const QImage image = kavtest::paintedImage(item);
        for (int x : {10, 64, 128, 200, 245}) {
            const QColor pixel = image.pixelColor(x, 30);
            // The gradient runs over the whole width and is sampled at the pixel's centre: x = 64
            // gives 255 * 64.5 / 256 = 64.2, so 64.
            const int expected = qRound(255.0 * (x + 0.5) / 256.0);
            QVERIFY2(std::abs(pixel.red() - expected) <= 2 && pixel.red() == pixel.green() &&
                         pixel.green() == pixel.blue(),
                     qPrintable(QStringLiteral("x %1: %2").arg(x).arg(pixel.name())));
        }
    }

    void nothingIsDrawnWithoutModelPeakOrChannel() {
        HistogramQuickItem item;
        item.setSize(QSizeF(64, 32));
        QVERIFY(blank(kavtest::paintedImage(item)));
        HistogramModel model;
        item.setHistogramModel(&model);
        // Counts are present but the peak is 0, so there is no scale to draw them by.
        model.setHistogramData(Qel::Dictionary{{"Red", Qel::Value(bytesOf(Counts(256, 1000)))}});
        QVERIFY(blank(kavtest::paintedImage(item)));
        // Only the peak is sent. The picture appears because the model kept the red counts of the
        // call before.
        model.setHistogramData(Qel::Dictionary{{"Peak", Qel::Value(int32_t(1000))}});
        QVERIFY(!blank(kavtest::paintedImage(item)));
        item.setChannel(Channel::TOTAL);
        QVERIFY(blank(kavtest::paintedImage(item)));
    }

    void modelChangesReachTheItem() {
        HistogramModel first;
        HistogramModel second;
        HistogramQuickItem item;
        QSignalSpy models(&item, &HistogramQuickItem::modelChanged);
        item.setHistogramModel(&first);
        item.setHistogramModel(&first);
        item.setHistogramModel(&second);
        // Three calls but two signals: setting the model that is already set is not announced.
        QCOMPARE(models.count(), 2);
        QCOMPARE(models.at(1).at(0).value<QAbstractListModel*>(), &second);
    }

    // The shell hands every output render's histogram to the filter controller, which puts it
    // into the model published as "DynamicHistogramModel".
    void photographHistogramReachesTheDynamicModel() {
        filtertest::FilterRig rig(QStringLiteral("Palvex"));
        QQmlApplicationEngine engine;
        rig.controller->registerProperties(engine);
        // Gives null if the name is not published or holds another type. Both names are checked
        // right after this, before the pointers are dereferenced.
        const auto model = [&engine](const char* name) {
            return qobject_cast<HistogramModel*>(
                engine.rootContext()->contextProperty(QLatin1String(name)).value<QObject*>());
        };
        QVERIFY(model("DynamicHistogramModel") && model("LACHistogramModel"));
        Qel::Dictionary received;
        // Declared after the dictionary that the handler writes to, so leaving the test
        // disconnects the handler before that dictionary is gone.
        boost::signals2::scoped_connection feeding = rig.plugin->engine->processingFinished.connect(
            [&](const kav::plugin::logic::ProcessingResults& results) {
                // Other kinds of results are ignored, so they neither end the wait below nor reach
                // the model.
                if (results.type != kav::plugin::logic::ImageType::Output) return;
                // Keeps the same options that go to the model, so that the two can be compared bin
                // by bin even if more than one render arrives.
                received = results.options;
                rig.controller->updateHistogram(KavCorrectionController::DynamicHistogram,
                                                results.options);
            });
        QVERIFY(rig.load(filtertest::samplePath("coffee.jpg")));
        rig.controller->updateEngineParameters(std::make_shared<Qel::Progress>());
        // The histogram may come only after the call has returned. The macro keeps processing
        // events until it is there, for at most 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(received.Count() > 0, 30000);

        HistogramModel& dynamic = *model("DynamicHistogramModel");
        const int peak = received.GetValueForKey("Peak").AsInt();
        QVERIFY(peak > 0);
        QCOMPARE(dynamic.data(dynamic.index(0, 0), HistogramModel::PeakRole).toInt(), peak);
        const std::pair<const char*, int> channels[] = {{"Red", Channel::R},
                                                        {"Green", Channel::G},
                                                        {"Blue", Channel::B},
                                                        {"Luminance", Channel::L}};
        uint64_t total = 0;
        for (const auto& [key, channel] : channels) {
            const Qel::ByteArray bytes = received.GetValueForKey(key).AsByteArray();
            // 256 counts of 4 bytes. The check also protects the copy below, which reads exactly
            // 1024 bytes.
            QCOMPARE(bytes.Count(), std::size_t(1024));
            Counts expected(256);
            std::memcpy(expected.data(), bytes.Bytes(), 1024);
            for (int bin = 0; bin < 256; ++bin) {
                QCOMPARE(countAt(dynamic, channel, bin), expected[static_cast<std::size_t>(bin)]);
                total += expected[static_cast<std::size_t>(bin)];
            }
        }
        // Without this the comparison would also pass for an engine that delivered nothing but
        // zeros.
        QVERIFY(total > 0);
        // The update named the dynamic histogram alone, so the other published model still has the
        // peak of a new one.
        const HistogramModel& curves = *model("LACHistogramModel");
        QCOMPARE(curves.data(curves.index(0, 0), HistogramModel::PeakRole).toInt(), 0);
    }
};

QTEST_MAIN(HistogramTest)
#include "HistogramTest.moc"
