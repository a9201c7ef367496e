// Which waiting thumbnail a render finishes: the renders are delivered by the test, in the orders
// a loaded machine or another photograph opened meanwhile can give them.

#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "HeldResponse.h"
#include "IdleProcessingEngine.h"
#include "image/AsyncImageResponse.h"
#include "image/IPresetParametersSource.h"
#include "image/ThumbnailRenderId.h"
#include "image/ThumbnailRequests.h"
#include "qelframework/PixelData.h"

using kav::plugin::logic::ProcessingResults;
using ui::image::ThumbnailRenderId;
using ui::image::ThumbnailRequests;

namespace {

// Records the thumbnail renders asked for and renders nothing: the test delivers the results.
class RequestedRenders : public filterapptest::IdleProcessingEngine {
public:
    void requestThumbnailImageProcessing(const std::string& presetId,
                                         const Qel::Dictionary&) override {
        ids.push_back(presetId);
    }

    std::vector<std::string> ids;  // GUI thread only
};

class AnyPreset : public ui::preset::IPresetParametersSource {
public:
    Qel::Dictionary getPresetParameters(const QString&) const override { return {}; }
};

// A render of the given shape: a landscape photograph and a square one tell the renders apart.
ProcessingResults render(const std::string& id, int width, int height) {
    ProcessingResults results;
    results.type = kav::plugin::logic::ImageType::Temporary;
    results.id = id;
    results.pixels = std::make_shared<Qel::PixelData>(Qel::kSample8, Qel::kLayoutRGBInterleaved,
                                                      width, height, "");
    return results;
}

struct Requests {
    std::shared_ptr<RequestedRenders> engine = std::make_shared<RequestedRenders>();
    ThumbnailRequests requests{engine, std::make_shared<AnyPreset>()};

    // A request as the reader makes it, once its render has been asked for.
    HeldResponse request(const QString& id) {
        HeldResponse waiting(
            requests.request(id, id.mid(id.indexOf(QLatin1Char('_')) + 1), QSize(60, 60)));
        QCoreApplication::processEvents();
        return waiting;
    }
};

}  // namespace

class ThumbnailRequestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A render asked for before the photograph changed arrives after a tile asked again for
    // the new one: the tile keeps waiting for its own render.
    void anEarlierRenderDoesNotFinishALaterRequest() {
        Requests requests;
        HeldResponse before = requests.request(QStringLiteral("thumbnail-image_A"));
        HeldResponse after = requests.request(QStringLiteral("thumbnail-image_A"));
        QCOMPARE(requests.engine->ids.size(), std::size_t(2));

        requests.requests.deliver(render(requests.engine->ids[0], 30, 20));
        QCOMPARE(before.finished->count(), 1);
        QCOMPARE(before.pictureSize(), QSize(60, 40));
        QCOMPARE(after.finished->count(), 0);

        requests.requests.deliver(render(requests.engine->ids[1], 20, 20));
        QCOMPARE(after.finished->count(), 1);
        QCOMPARE(after.pictureSize(), QSize(60, 60));
        QCOMPARE(before.finished->count(), 1);
    }

    // A render whose own request's render was lost (dropped when another photograph opened)
    // is made good by any later render of the same image; other images' responses stay.
    void aRenderFinishesEveryEarlierRequestOfItsImage() {
        Requests requests;
        HeldResponse first = requests.request(QStringLiteral("thumbnail-image_A"));
        HeldResponse other = requests.request(QStringLiteral("thumbnail-image_B"));
        HeldResponse second = requests.request(QStringLiteral("thumbnail-image_A"));
        QCOMPARE(requests.engine->ids.size(), std::size_t(3));

        requests.requests.deliver(render(requests.engine->ids[2], 20, 20));
        QCOMPARE(first.finished->count(), 1);
        QCOMPARE(second.finished->count(), 1);
        QCOMPARE(first.pictureSize(), QSize(60, 60));
        QCOMPARE(other.finished->count(), 0);

        // The first request's own render arrives late and finds nothing to finish.
        requests.requests.deliver(render(requests.engine->ids[0], 30, 20));
        QCOMPARE(first.finished->count(), 1);
        QCOMPARE(first.pictureSize(), QSize(60, 60));
    }

    // Only renders this provider asked for finish anything, and only with pixels.
    void rendersItDidNotAskForChangeNothing() {
        Requests requests;
        HeldResponse waiting = requests.request(QStringLiteral("thumbnail-image_A"));
        const ThumbnailRenderId asked = *ThumbnailRenderId::parse(requests.engine->ids[0]);
        for (const std::string& id :
             {std::string("thumbnail-image_A"), std::string(),
              ThumbnailRenderId{"thumbnail-image_B", asked.request}.text()}) {
            requests.requests.deliver(render(id, 30, 20));
        }
        ProcessingResults empty = render(requests.engine->ids[0], 30, 20);
        empty.pixels.reset();
        requests.requests.deliver(empty);
        QCOMPARE(waiting.finished->count(), 0);
    }

    void renderIdsReadBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("imageId");
        QTest::addColumn<qulonglong>("request");
        QTest::newRow("plain") << "thumbnail-image_A#7" << true << "thumbnail-image_A" << 7ULL;
        QTest::newRow("a name holding #")
            << "thumbnail-image_No #1#12" << true << "thumbnail-image_No #1" << 12ULL;
        QTest::newRow("largest number")
            << "x#18446744073709551615" << true << "x" << 18446744073709551615ULL;
        QTest::newRow("number too large") << "x#18446744073709551616" << false << "" << 0ULL;
        QTest::newRow("no number") << "thumbnail-image_A" << false << "" << 0ULL;
        QTest::newRow("empty number") << "thumbnail-image_A#" << false << "" << 0ULL;
        QTest::newRow("signed number") << "thumbnail-image_A#-1" << false << "" << 0ULL;
        QTest::newRow("text after the number") << "thumbnail-image_A#3x" << false << "" << 0ULL;
        QTest::newRow("empty") << "" << false << "" << 0ULL;
    }

    void renderIdsReadBack() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, imageId);
        QFETCH(qulonglong, request);
        const std::optional<ThumbnailRenderId> id = ThumbnailRenderId::parse(text.toStdString());
        QCOMPARE(id.has_value(), valid);
        if (!id) return;
        QCOMPARE(QString::fromStdString(id->imageId), imageId);
        QCOMPARE(qulonglong(id->request), request);
        QCOMPARE(QString::fromStdString(id->text()), text);
    }
};

QTEST_MAIN(ThumbnailRequestsTest)
#include "ThumbnailRequestsTest.moc"
