// Runs the QML tests of the image view's pieces (qml/tst_*.qml) against the real controllers, the
// real processing side with a photograph loaded, and the real thumbnail provider. Any QML warning
// fails the run.

#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QtTest>
#include <atomic>
#include <memory>
#include <mutex>

#include "QuickTestSetup.h"
#include "ViewTestSupport.h"
#include "common/ApplicationConfiguration.h"
#include "image/AsyncPixmapProvider.h"
#include "image/ClippingColorsUIController.h"
#include "image/IPresetParametersSource.h"
#include "image/ImagePreviewZoneController.h"
#include "image/LuminanceController.h"
#include "image/LuminanceDrawer.h"
#include "image/SubImageUIController.h"
#include "image/ZoomUIController.h"
#include "qelframework/Progress.h"

namespace {

// The image container's announcement of a load, which the loupe listens to.
class LoadAnnouncer : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void aboutToLoadImage();
};

// Presets by name, recording the names asked for.
class Presets : public ui::preset::IPresetParametersSource {
public:
    // Records the name and returns an empty dictionary, so a preset contributes no parameters. The
    // lock allows the provider to ask from another thread than the one on which the QML tests read
    // the names.
    Qel::Dictionary getPresetParameters(const QString& presetName) const override {
        std::lock_guard lock(mutex);
        asked.append(presetName);
        return Qel::Dictionary();
    }
    // Returns a copy made under the lock, so the caller can go through it while further names are
    // added.
    QStringList names() const {
        std::lock_guard lock(mutex);
        return asked;
    }

private:
    // Mutable, like the list, because the interface's const method has to lock and record.
    mutable std::mutex mutex;
    mutable QStringList asked;
};

// The preview image provider's loupe picture, counted.
class LoupePictures : public QQuickImageProvider {
public:
    // The counter belongs to TestProbe, so the probe must exist for as long as pictures can be
    // requested.
    explicit LoupePictures(std::atomic<int>& counter)
        : QQuickImageProvider(QQuickImageProvider::Image), requests(counter) {}
    // QML may load images on a thread of its own, hence the atomic counter. The id and the
    // requested size are ignored; the answer is a 16 by 16 picture each time.
    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        ++requests;
        QImage picture(16, 16, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it is filled before it is handed out.
        picture.fill(Qt::darkGray);
        *size = picture.size();
        return picture;
    }

private:
    std::atomic<int>& requests;
};

// What the QML tests read of the processing side.
class TestProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int loupeRequests READ loupeRequests NOTIFY loupeRequestsChanged)
    Q_PROPERTY(int loupePictures READ loupePictures)
public:
    TestProbe(std::shared_ptr<kav::plugin::logic::ISubImageController> subImage,
              std::shared_ptr<ui::image::LuminanceDrawer> luminance,
              std::shared_ptr<Presets> presetsSource)
        : subImageLogic(std::move(subImage)),
          drawer(std::move(luminance)),
          presets(std::move(presetsSource)) {
        subImageLogic->subImageRequest.connect([this](const std::shared_ptr<Qel::Progress>&) {
            // Counted before the signal, so that a QML handler already reads the new number.
            ++requestCount;
            Q_EMIT loupeRequestsChanged();
        });
    }

    int loupeRequests() const { return requestCount; }
    // The property has no NOTIFY signal, so a QML binding to it does not update; tests have to
    // read it anew.
    int loupePictures() const { return pictureCount; }
    std::atomic<int>& pictureCounter() { return pictureCount; }

    // Converts to QRect, whose x, y, width and height QML can read.
    Q_INVOKABLE QRect loupeRect() const {
        const Qel::Rect rect = subImageLogic->getCurrentSubImageRect();
        return {rect.x, rect.y, rect.w, rect.h};
    }
    Q_INVOKABLE QStringList askedPresets() const { return presets->names(); }
    // Whether the luminance overlay marks a grey pixel of the zone's brightness.
    Q_INVOKABLE bool zoneDrawn(int zone, int grey) const {
        // Paints a uniform grey, lets the drawer mark it and looks for a changed pixel. Even zones
        // are checked at (0, 0) and odd ones at (1, 1): zone 4 looks at the first, zone 5 at the
        // second. The grey must be within 0 to 255 and is the caller's to match to the zone.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QColor(grey, grey, grey));
        drawer->overlayLuminance(image);
        const QPoint lattice = zone % 2 == 0 ? QPoint(0, 0) : QPoint(1, 1);
        return image.pixelColor(lattice) != QColor(grey, grey, grey);
    }

Q_SIGNALS:
    void loupeRequestsChanged();

private:
    std::shared_ptr<kav::plugin::logic::ISubImageController> subImageLogic;
    std::shared_ptr<ui::image::LuminanceDrawer> drawer;
    std::shared_ptr<Presets> presets;
    int requestCount = 0;
    std::atomic<int> pictureCount{0};
};

// Holds the controllers for the whole QML run: prepare() builds them, publish() hands them to an
// engine and so needs prepare() first, and finish() takes them down.
class ImageQmlSetup : public kavtest::QuickTestSetup {
protected:
    void prepare() override {
        registerViewEnums();
        qmlRegisterUncreatableType<ui::image::SubImageUIController>(
            "PinState", 1, 0, "PinState", QStringLiteral("Can not create PinState in QML"));

        // Comes before the controllers, as they are built from its settings and its plugin.
        session = std::make_unique<PhotographSession>();

        zoom = std::make_unique<ui::image::ZoomUIController>(session->settings,
                                                             session->plugin->getZoomController(),
                                                             nullptr, [] { return 2880.0; });
        zoom->setOriginalImageSize(QSize(600, 400));
        previewZone = std::make_unique<ui::image::ImagePreviewZoneController>(session->settings);
        // Needs both controllers, which is why the zoom is connected here and not when it is
        // constructed.
        zoom->followPreviewModes(*previewZone);
        // Keeps to the zoom controller it is given by reference, so the zoom is created before the
        // loupe and released after it.
        loupe = std::make_unique<ui::image::SubImageUIController>(
            session->plugin->getSubImageController(), *zoom);
        clipping = std::make_unique<ui::image::ClippingColorsUIController>(
            session->plugin->getClippingColorsManager());
        luminance = std::make_unique<ui::luminance::LuminanceController>(
            ui::common::ApplicationConfiguration::readJsonDocument(
                QStringLiteral(":/res/luminance/LuminanceParams.json")));
        presets = std::make_shared<Presets>();
        // Shares the drawer with the luminance controller, and the presets with the thumbnail
        // provider, so the probe sees what those two really do.
        probe = std::make_unique<TestProbe>(session->plugin->getSubImageController(),
                                            luminance->getLuminanceDrawer(), presets);
    }

    // Context properties are plain pointers that the engine does not own; the objects must stay
    // alive while QML uses them. The names are the ones the QML code looks up.
    void publish(QQmlEngine& engine) override {
        QQmlContext* root = engine.rootContext();
        root->setContextProperty(QStringLiteral("ZoomController"), zoom.get());
        root->setContextProperty(QStringLiteral("PreviewZoneController"), previewZone.get());
        root->setContextProperty(QStringLiteral("SubImageController"), loupe.get());
        root->setContextProperty(QStringLiteral("ClippingColorsController"), clipping.get());
        root->setContextProperty(QStringLiteral("LuminanceController"), luminance.get());
        root->setContextProperty(QStringLiteral("LuminanceModel"), luminance->getModel());
        root->setContextProperty(QStringLiteral("ImageContainer"), &announcer);
        root->setContextProperty(QStringLiteral("TestProbe"), probe.get());
        // The engine takes ownership of an image provider, so neither of the two is kept or
        // deleted here.
        engine.addImageProvider(QStringLiteral("imageProviderMap"),
                                new LoupePictures(probe->pictureCounter()));
        // Gets the same Presets object as the probe; with one of its own, askedPresets() would
        // stay empty.
        engine.addImageProvider(
            QStringLiteral("asyncImageProviderMap"),
            new ui::image::AsyncPixmapProvider(session->plugin->getProcessingEngine(), presets));
    }

    void finish() override {
        // Released in reverse order of dependence: the probe first, as it shares parts of the
        // others, the loupe before the zoom, and the session last because the controllers were
        // built on it.
        probe.reset();
        luminance.reset();
        clipping.reset();
        loupe.reset();
        previewZone.reset();
        zoom.reset();
        session.reset();
    }

private:
    LoadAnnouncer announcer;
    // Declared before the controllers, so that plain member destruction, which runs backwards,
    // also releases it after them.
    std::unique_ptr<PhotographSession> session;
    std::unique_ptr<ui::image::ZoomUIController> zoom;
    std::unique_ptr<ui::image::ImagePreviewZoneController> previewZone;
    std::unique_ptr<ui::image::SubImageUIController> loupe;
    std::unique_ptr<ui::image::ClippingColorsUIController> clipping;
    std::unique_ptr<ui::luminance::LuminanceController> luminance;
    std::shared_ptr<Presets> presets;
    std::unique_ptr<TestProbe> probe;
};

}  // namespace

// Defined outside the unnamed namespace, since it implements a function declared in kavtest. The
// returned program owns the setup.
kavtest::QuickTestProgram kavtest::quickTestProgram() {
    return {"image_qml", QUICK_TEST_SOURCE_DIR, std::make_unique<ImageQmlSetup>()};
}

#include "ImageQmlTest.moc"
