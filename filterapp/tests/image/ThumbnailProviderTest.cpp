// The preset thumbnail provider with the real processing side on a loaded photograph: requests
// come from plain threads as from the QML image reader, the preset lookup and the render request
// run on the GUI thread, and every waiting response is finished by a render of its id asked for
// at or after its request.

#include <QImage>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "HeldResponse.h"
#include "LogCapture.h"
#include "common/UIContext.h"
#include "image/AsyncImageResponse.h"
#include "image/AsyncPixmapProvider.h"
#include "image/IPresetParametersSource.h"
#include "image/ThumbnailRenderId.h"
#include "logic/KavPlugin.h"
#include "qelframework/PixelData.h"
#include "qelframework/Progress.h"

using ui::image::AsyncImageResponse;
using ui::image::AsyncPixmapProvider;
using ui::image::ThumbnailRenderId;

namespace thumbnailtest {

// The GUI-thread context for ThreadSanitizer builds: the same queued calls onto the GUI thread,
// handed over through a queue of its own, because Qt's event queue synchronises through locks
// the sanitizer cannot see.
class QueueContext : public QObject, public kav::plugin::logic::IContext {
    Q_OBJECT
public:
    void post(const std::function<void()>& function) override {
        {
            std::lock_guard lock(mutex);
            work.push_back(function);
        }
        QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
    }
    void postSync(const std::function<void()>& function) override {
        if (QThread::currentThread() == thread()) {
            function();
            return;
        }
        std::promise<void> done;
        post([&] {
            function();
            done.set_value();
        });
        done.get_future().wait();
    }

private Q_SLOTS:
    void runPosted() {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex);
            batch.swap(work);
        }
        for (const auto& function : batch) function();
    }

private:
    std::mutex mutex;
    std::deque<std::function<void()>> work;
};

}  // namespace thumbnailtest

namespace {

constexpr int kTimeoutMs = 120000;  // a hang guard, not a timing requirement

// Presets by name, recording who asked; names beginning with "broken" have no parameters.
class Presets : public ui::preset::IPresetParametersSource {
public:
    Qel::Dictionary getPresetParameters(const QString& presetName) const override {
        std::lock_guard lock(mutex);
        askedNames.push_back(presetName);
        askingThreads.push_back(QThread::currentThread());
        if (presetName.startsWith(QStringLiteral("broken"))) {
            throw std::runtime_error("Preset has no parameters");
        }
        return Qel::Dictionary();
    }

    std::vector<QString> names() const {
        std::lock_guard lock(mutex);
        return askedNames;
    }
    std::vector<QThread*> threads() const {
        std::lock_guard lock(mutex);
        return askingThreads;
    }

private:
    mutable std::mutex mutex;
    mutable std::vector<QString> askedNames;
    mutable std::vector<QThread*> askingThreads;
};

// The processing side on a GUI-thread context, with the thumbnail results it delivered, by the
// image id their renders were asked for (other renders by their whole id).
struct Processing {
#ifdef __SANITIZE_THREAD__
    thumbnailtest::QueueContext context;
#else
    QObject receiver;
    ui::UIContext context{&receiver};
#endif
    std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin = kav::plugin::logic::createKavPlugin(
        kav::plugin::logic::createDefaultEngineConfiguration(), "Palvex 3", "3", context);
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine = plugin->getProcessingEngine();
    std::map<std::string, std::vector<QSize>> thumbnails;
    boost::signals2::scoped_connection collecting =
        engine->processingFinished.connect([this](const kav::plugin::logic::ProcessingResults& r) {
            if (r.type == kav::plugin::logic::ImageType::Temporary && r.pixels) {
                const std::optional<ThumbnailRenderId> render = ThumbnailRenderId::parse(r.id);
                thumbnails[render ? render->imageId : r.id].push_back(
                    QSize(r.pixels->Width(), r.pixels->Height()));
            }
        });

    // Loads on a thread of its own, as the image view does, while the GUI thread serves the
    // load's calls.
    bool load(const QString& path) {
        std::atomic<bool> loaded{false};
        std::thread loader([&] {
            Qel::Progress progress;
            plugin->getImageContainer()->loadImage(path.toStdString(), "Palvex", progress);
            loaded = true;
        });
        const bool finished = QTest::qWaitFor([&] { return loaded.load(); }, kTimeoutMs);
        if (finished) {
            loader.join();
        } else {
            loader.detach();
        }
        return finished;
    }
};

QString samplePath(const char* name) { return QStringLiteral(KAV_SAMPLES_DIR "/") + name; }

// Calls the provider from a thread of its own, as the QML image reader does.
std::vector<HeldResponse> requestFromReader(
    AsyncPixmapProvider& provider, const std::vector<std::pair<QString, QSize>>& requests) {
    std::vector<QQuickImageResponse*> responses;
    std::thread reader([&] {
        for (const auto& [id, size] : requests) {
            responses.push_back(provider.requestImageResponse(id, size));
        }
    });
    reader.join();
    std::vector<HeldResponse> waiting;
    for (QQuickImageResponse* response : responses) waiting.emplace_back(response);
    return waiting;
}

}  // namespace

class ThumbnailProviderTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;

private Q_SLOTS:
    void initTestCase() {
        const QImage coffee(samplePath("coffee.jpg"));
        QVERIFY(!coffee.isNull());
        QVERIFY(coffee.scaled(400, 400).save(folder.filePath(QStringLiteral("square.jpg"))));
    }

    void picturesFitTheRequestedSize_data() {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("presetName");
        QTest::addColumn<QSize>("expected");  // invalid: the size the engine rendered
        const QString square = folder.filePath(QStringLiteral("square.jpg"));
        const QString coffee = samplePath("coffee.jpg");
        QTest::newRow("square into 120 x 80")
            << square << "thumbnail-image_Warm" << QSize(120, 80) << "Warm" << QSize(80, 80);
        QTest::newRow("no size asked")
            << coffee << "thumbnail-image_my_old_preset" << QSize() << "my_old_preset" << QSize();
        QTest::newRow("landscape into a square")
            << coffee << "thumbnail-image_Cold" << QSize(90, 90) << "Cold" << QSize(90, 60);
        QTest::newRow("id without an underscore")
            << coffee << "Plain" << QSize(60, 60) << "Plain" << QSize(60, 40);
    }

    void picturesFitTheRequestedSize() {
        QFETCH(QString, photo);
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QString, presetName);
        QFETCH(QSize, expected);
        Processing processing;
        QVERIFY(processing.load(photo));
        auto presets = std::make_shared<Presets>();
        AsyncPixmapProvider provider(processing.engine, presets);

        std::vector<HeldResponse> waiting = requestFromReader(provider, {{id, requested}});
        QTRY_COMPARE_WITH_TIMEOUT(waiting[0].finished->count(), 1, kTimeoutMs);
        const std::vector<QSize>& rendered = processing.thumbnails[id.toStdString()];
        QCOMPARE(rendered.size(), std::size_t(1));
        QCOMPARE(waiting[0].pictureSize(), expected.isValid() ? expected : rendered[0]);
        QCOMPARE(presets->names(), std::vector<QString>{presetName});
        QCOMPARE(presets->threads(), std::vector<QThread*>{QThread::currentThread()});
    }

    void laterResultsOfAServedIdChangeNothing() {
        Processing processing;
        QVERIFY(processing.load(samplePath("coffee.jpg")));
        AsyncPixmapProvider provider(processing.engine, std::make_shared<Presets>());
        LogCapture log;
        std::vector<HeldResponse> waiting =
            requestFromReader(provider, {{"thumbnail-image_A", QSize(60, 60)}});
        QTRY_COMPARE_WITH_TIMEOUT(waiting[0].finished->count(), 1, kTimeoutMs);
        QCOMPARE(log.count("AsyncPixmapProvider got result from ProcessingEngine: "
                           "ProcessingResult [ id:"),
                 1);

        // A render that answers every request up to the last number there can be: it is read,
        // and finds nothing left to finish.
        processing.engine->requestThumbnailImageProcessing(
            ThumbnailRenderId{"thumbnail-image_A", std::numeric_limits<std::uint64_t>::max()}
                .text(),
            Qel::Dictionary());
        QTRY_COMPARE_WITH_TIMEOUT(processing.thumbnails["thumbnail-image_A"].size(), std::size_t(2),
                                  kTimeoutMs);
        QCOMPARE(waiting[0].finished->count(), 1);
        QCOMPARE(log.count("AsyncPixmapProvider got result from ProcessingEngine"), 2);

        // Renders it did not ask for are none of its business: another image id, and the
        // image id alone, without the number of a request.
        for (const std::string& id :
             {std::string("elsewhere#1"), std::string("thumbnail-image_A")}) {
            processing.engine->requestThumbnailImageProcessing(id, Qel::Dictionary());
        }
        QTRY_COMPARE_WITH_TIMEOUT(processing.thumbnails["thumbnail-image_A"].size(), std::size_t(3),
                                  kTimeoutMs);
        QCOMPARE(processing.thumbnails["elsewhere"].size(), std::size_t(1));
        QCOMPARE(log.count("AsyncPixmapProvider got result from ProcessingEngine"), 2);
    }

    void eachRequestOfAnIdIsFinishedWithItsSize() {
        Processing processing;
        QVERIFY(processing.load(samplePath("coffee.jpg")));
        AsyncPixmapProvider provider(processing.engine, std::make_shared<Presets>());
        std::vector<HeldResponse> waiting = requestFromReader(
            provider,
            {{"thumbnail-image_A", QSize(120, 80)}, {"thumbnail-image_A", QSize(60, 60)}});
        QTRY_COMPARE_WITH_TIMEOUT(waiting[0].finished->count(), 1, kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(waiting[1].finished->count(), 1, kTimeoutMs);
        QCOMPARE(waiting[0].pictureSize(), QSize(120, 80));
        QCOMPARE(waiting[1].pictureSize(), QSize(60, 40));
        // Each request asked for a render; both arrive and neither finishes a response twice.
        QTRY_COMPARE_WITH_TIMEOUT(processing.thumbnails["thumbnail-image_A"].size(), std::size_t(2),
                                  kTimeoutMs);
        QCOMPARE(waiting[0].finished->count(), 1);
        QCOMPARE(waiting[1].finished->count(), 1);
    }

    void aPresetWithoutParametersFinishesAtOnce() {
        Processing processing;
        QVERIFY(processing.load(samplePath("coffee.jpg")));
        AsyncPixmapProvider provider(processing.engine, std::make_shared<Presets>());
        LogCapture log;
        std::vector<HeldResponse> waiting = requestFromReader(
            provider,
            {{"thumbnail-image_broken", QSize(60, 60)}, {"thumbnail-image_B", QSize(60, 60)}});
        QTRY_COMPARE_WITH_TIMEOUT(waiting[0].finished->count(), 1, kTimeoutMs);
        QCOMPARE(waiting[0].pictureSize(), QSize());
        QCOMPARE(log.count("No thumbnail for preset broken: Preset has no parameters"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(waiting[1].finished->count(), 1, kTimeoutMs);
        QCOMPARE(waiting[1].pictureSize(), QSize(60, 40));
        QCOMPARE(waiting[0].finished->count(), 1);
    }

    void withoutAPhotoNothingIsRenderedAndTheResponseWaits() {
        Processing processing;
        auto presets = std::make_shared<Presets>();
        AsyncPixmapProvider provider(processing.engine, presets);
        LogCapture log;
        std::vector<HeldResponse> waiting =
            requestFromReader(provider, {{"thumbnail-image_A", QSize(60, 60)}});
        QTRY_COMPARE_WITH_TIMEOUT(presets->names().size(), std::size_t(1), kTimeoutMs);
        // A task of the lowest priority runs after anything the request had queued.
        processing.engine->getColor({0, 0}, 1.0F, kav::plugin::logic::ProcessingTargets::Output,
                                    [](Qel::Color) {});
        QTRY_COMPARE_WITH_TIMEOUT(log.count("Failed to receive color: unable to get target!"), 1,
                                  kTimeoutMs);
        QCOMPARE(log.count("Failed to acquire Agent"), 0);
        QCOMPARE(waiting[0].finished->count(), 0);
        QVERIFY(processing.thumbnails.empty());
    }

    // The engine's reader cancels what it still waits for when it stops, and deletes a response
    // only after its end: a cancelled response ends at once, and once only, also when its render
    // arrives afterwards; that render no longer touches it, since the reader may have deleted it.
    void aCancelledResponseEndsOnce() {
        Processing processing;
        QVERIFY(processing.load(samplePath("coffee.jpg")));
        auto presets = std::make_shared<Presets>();
        AsyncPixmapProvider provider(processing.engine, presets);
        std::vector<HeldResponse> waiting =
            requestFromReader(provider, {{"thumbnail-image_A", QSize(60, 60)}});
        std::thread reader([&] {
            waiting[0].response->cancel();
            waiting[0].response->cancel();
        });
        reader.join();
        QCOMPARE(waiting[0].finished->count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(processing.thumbnails["thumbnail-image_A"].size(), std::size_t(1),
                                  kTimeoutMs);
        QCoreApplication::processEvents();
        QCOMPARE(waiting[0].finished->count(), 1);
        QVERIFY(!waiting[0].pictureSize().isValid());
    }

    // The engine deletes a response only after its end: the provider's removal ends the waiting
    // ones without a picture, and a render that arrives later reaches none of them.
    void destroyingTheProviderFinishesWaitingResponses() {
        Processing processing;
        QVERIFY(processing.load(samplePath("coffee.jpg")));
        auto presets = std::make_shared<Presets>();
        auto provider = std::make_unique<AsyncPixmapProvider>(processing.engine, presets);
        std::vector<HeldResponse> rendering =
            requestFromReader(*provider, {{"thumbnail-image_A", QSize(60, 60)}});
        QTRY_COMPARE_WITH_TIMEOUT(presets->names().size(), std::size_t(1), kTimeoutMs);
        // Its lookup is still queued when the provider goes.
        std::vector<HeldResponse> queued =
            requestFromReader(*provider, {{"thumbnail-image_B", QSize(60, 60)}});
        // The render of the first may have been delivered already while the lookup was awaited
        // (a small render on a fast build): then that response ended with its picture before.
        const bool renderedBefore = rendering[0].finished->count() == 1;
        provider.reset();
        QTRY_COMPARE_WITH_TIMEOUT(processing.thumbnails["thumbnail-image_A"].size(), std::size_t(1),
                                  kTimeoutMs);
        QCoreApplication::processEvents();
        for (const HeldResponse* ended : {&rendering[0], &queued[0]}) {
            QCOMPARE(ended->finished->count(), 1);
        }
        QCOMPARE(rendering[0].pictureSize().isValid(), renderedBefore);
        QVERIFY(!queued[0].pictureSize().isValid());
        QCOMPARE(presets->names().size(), std::size_t(1));
    }

    // Many reader threads ask while photographs are loaded one after another; a last request of
    // each id after the last load finishes whatever still waits.
    void readersWhileImagesLoad() {
        Processing processing;
        auto provider =
            std::make_unique<AsyncPixmapProvider>(processing.engine, std::make_shared<Presets>());
        constexpr int kReaders = 4;
        constexpr int kMostRequestsPerReader = 60;
        constexpr int kIds = 3;
        const auto idOf = [](int n) { return QStringLiteral("thumbnail-image_P%1").arg(n % kIds); };

        // The readers keep asking, at a pace, for as long as photographs are being loaded.
        std::atomic<bool> loading{true};
        std::mutex responsesMutex;
        std::vector<QQuickImageResponse*> responses;
        std::atomic<int> readersDone{0};
        std::vector<std::thread> readers;
        for (int reader = 0; reader < kReaders; ++reader) {
            readers.emplace_back([&, reader] {
                std::mt19937 random(static_cast<unsigned>(reader));
                for (int n = 0; n < kMostRequestsPerReader && loading; ++n) {
                    const int side = 40 + static_cast<int>(random() % 80);
                    QQuickImageResponse* response =
                        provider->requestImageResponse(idOf(n + reader), QSize(side, side));
                    {
                        std::lock_guard lock(responsesMutex);
                        responses.push_back(response);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                ++readersDone;
            });
        }
        for (int load = 0; load < 3; ++load) {
            QVERIFY(processing.load(samplePath("coffee.jpg")));
        }
        loading = false;
        QTRY_COMPARE_WITH_TIMEOUT(readersDone.load(), kReaders, kTimeoutMs);
        for (std::thread& reader : readers) reader.join();

        std::vector<HeldResponse> last;
        for (int n = 0; n < kIds; ++n) {
            std::vector<HeldResponse> one =
                requestFromReader(*provider, {{idOf(n), QSize(50, 50)}});
            last.push_back(std::move(one[0]));
        }
        std::vector<std::unique_ptr<QQuickImageResponse>> owned(responses.begin(), responses.end());
        for (const HeldResponse& waiting : last) {
            QTRY_COMPARE_WITH_TIMEOUT(waiting.finished->count(), 1, kTimeoutMs);
            QCOMPARE(waiting.pictureSize(), QSize(50, 33));
        }
        // Every earlier response was finished with a picture, by the render of its own request
        // or by a later one of its id.
        for (const auto& response : owned) {
            std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
            QVERIFY(factory != nullptr);
        }
        provider.reset();
    }
};

QTEST_MAIN(ThumbnailProviderTest)
#include "ThumbnailProviderTest.moc"
