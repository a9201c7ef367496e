// The preview section in a window of its own, over the real processing side with the sample
// photograph loaded, the real zoom, preview-mode, navigator and luminance controllers and the
// real preview image provider: the named objects and states the application reads, the images at
// their logical size and refreshed on each render, the side-by-side layout, the separators, the
// navigator widget, and a screenshot of the side-by-side comparison with the luminance hatch.
//
// Arguments: <offscreen|xcb>, then QtTest's own. On xcb (an X server of the test's own) only the
// screenshot is taken.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "QuickItems.h"
#include "TestHome.h"
#include "ViewTestSupport.h"
#include "VirtualDisplay.h"
#include "common/ApplicationConfiguration.h"
#include "filter/colorPicker/ColorPickerController.h"
#include "image/GlobalEventNotifier.h"
#include "image/ImagePreviewZoneController.h"
#include "image/LuminanceController.h"
#include "image/LuminanceDrawer.h"
#include "image/NavigatorUIController.h"
#include "image/PixmapImageProvider.h"
#include "image/SubImageUIController.h"
#include "image/ZoomUIController.h"
#include "preview/PreviewZone.h"
#include "qelframework/PixelData.h"

using Level = ui::image::ZoomUIController::ZoomLevel;
using Mode = ui::image::ImagePreviewZoneController::Mode;
using kav::plugin::logic::ImageType;
using kavtest::findItem;

namespace {

const char* const kWindow = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/res/qml/preview"
Window {
    objectName: "PreviewWindow"
    width: 1000; height: 700
    visible: true
    color: "black"
    ImagePreview { anchors.fill: parent }
})";

// The colour of the hatch of band 5, as the screen shows it (drawing may be one off).
bool isHatch(const QColor& seen) {
    return std::abs(seen.red() - 0xed) <= 1 && std::abs(seen.green() - 0x12) <= 1 &&
           std::abs(seen.blue() - 0x12) <= 1;
}

}  // namespace

class ImagePreviewTest : public QObject {
    Q_OBJECT
public:
    explicit ImagePreviewTest(bool xcb) : xcb(xcb) {}

private:
    const bool xcb;
    std::unique_ptr<PhotographSession> session;
    std::unique_ptr<ui::image::ZoomUIController> zoom;
    std::unique_ptr<ui::image::ImagePreviewZoneController> modes;
    std::unique_ptr<ui::image::NavigatorUIController> navigator;
    std::unique_ptr<ui::luminance::LuminanceController> luminance;
    std::unique_ptr<ui::image::SubImageUIController> loupe;
    std::unique_ptr<ui::colorPicker::ColorPickerController> colorPicker;
    ui::common::GlobalEventNotifier eventNotifier;
    std::unique_ptr<QQmlApplicationEngine> engine;
    boost::signals2::scoped_connection results;
    int outputRenders = 0;
    int inputRenders = 0;

    QQuickWindow* window() const {
        return qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    }
    QQuickItem* item(const char* name) const {
        return findItem(window()->contentItem(), QLatin1String(name));
    }
    ui::image::PixmapImageProvider* provider() const {
        return static_cast<ui::image::PixmapImageProvider*>(
            engine->imageProvider(QStringLiteral("imageProviderMap")));
    }
    QSize outputPixmapSize() const {
        return provider()->requestPixmap(QStringLiteral("preview-output"), nullptr, {}).size();
    }

    // The preview size the preview item gives the navigator logic: the area, or its half in the
    // side-by-side layouts.
    void tellNavigatorThePreviewSize() {
        const QQuickItem* area = item("InnerPreviewSection");
        int width = qRound(area->width());
        int height = qRound(area->height());
        if (modes->mode() == Mode::SIDE_BY_SIDE_HORIZONTAL) width /= 2;
        if (modes->mode() == Mode::SIDE_BY_SIDE_VERTICAL) height /= 2;
        session->plugin->getNavigatorController()->setPreviewZoneSize(Qel::Size{width, height});
    }

    // Zooms and renders both images at the new level, as the application does after each zoom.
    void showAt(Level level) {
        zoom->zoom(level, false);
        tellNavigatorThePreviewSize();
        const int outputsBefore = outputRenders;
        const int inputsBefore = inputRenders;
        const auto engineSide = session->plugin->getProcessingEngine();
        engineSide->applyParameters(Qel::Dictionary(), nullptr);
        engineSide->requestInputImageUpdate(Qel::Dictionary(), nullptr);
        QVERIFY(QTest::qWaitFor(
            [&] { return outputRenders > outputsBefore && inputRenders > inputsBefore; }, 60000));
    }

    void setMode(Mode mode) {
        modes->setMode(mode);
        tellNavigatorThePreviewSize();
    }

private Q_SLOTS:
    void initTestCase() {
        if (!xcb) QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        registerViewEnums();
        ui::customQmlTypes::PreviewZone::registerType();

        session = std::make_unique<PhotographSession>();
        // As the application does once a load is done: the engine follows the navigator and the
        // loupe from now on.
        session->plugin->getProcessingEngine()->setupSignals();

        zoom = std::make_unique<ui::image::ZoomUIController>(session->settings,
                                                             session->plugin->getZoomController(),
                                                             nullptr, [] { return 2880.0; });
        modes = std::make_unique<ui::image::ImagePreviewZoneController>(session->settings);
        zoom->followPreviewModes(*modes);
        navigator = std::make_unique<ui::image::NavigatorUIController>(
            session->plugin->getNavigatorController(), *zoom, *modes);
        loupe = std::make_unique<ui::image::SubImageUIController>(
            session->plugin->getSubImageController(), *zoom);
        colorPicker = std::make_unique<ui::colorPicker::ColorPickerController>(
            session->plugin->getProcessingEngine(), session->plugin->getImageContainer());
        luminance = std::make_unique<ui::luminance::LuminanceController>(
            ui::common::ApplicationConfiguration::readJsonDocument(
                QStringLiteral(":/res/luminance/LuminanceParams.json")));
        // The application's result handler: each render announced to the views.
        results = session->plugin->getProcessingEngine()->processingFinished.connect(
            [this](const kav::plugin::logic::ProcessingResults& result) {
                if (result.type == ImageType::Output && result.pixels &&
                    !result.pixels->IsEmpty()) {
                    ++outputRenders;
                    Q_EMIT modes->outputImageUpdated();
                    navigator->loadBackgroundImage();
                } else if (result.type == ImageType::Input) {
                    ++inputRenders;
                    Q_EMIT modes->inputImageUpdated();
                } else if (result.type == ImageType::Navigator) {
                    Q_EMIT navigator->backgroundImageReady();
                }
            });
        luminance->getLuminanceDrawer()->overlayChanged.connect(
            [this] { Q_EMIT modes->outputImageUpdated(); });

        engine = std::make_unique<QQmlApplicationEngine>();
        connect(engine.get(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors) QFAIL(qPrintable(error.toString()));
        });
        zoom->registerProperties(*engine, QStringLiteral("ZoomController"));
        modes->registerProperties(*engine, QStringLiteral("PreviewZoneController"));
        navigator->registerProperties(*engine, QStringLiteral("NavigatorController"));
        loupe->registerProperties(*engine, QStringLiteral("SubImageController"));
        colorPicker->registerProperties(*engine, QStringLiteral("ColorPickerController"));
        eventNotifier.registerProperties(*engine, QStringLiteral("GlobalEventNotifier"));
        // The filter's control points are not part of this scene.
        engine->rootContext()->setContextProperty(QStringLiteral("ControlPointsController"),
                                                  QVariant::fromValue<QObject*>(nullptr));
        engine->addImageProvider(QStringLiteral("imageProviderMap"),
                                 new ui::image::PixmapImageProvider(
                                     session->plugin->getImageContainer(), *zoom, *navigator,
                                     nullptr, luminance->getLuminanceDrawer()));
        engine->loadData(kWindow);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));

        // What the application does once the image is in.
        const Qel::Size image =
            session->plugin->getCoordinateConverter()->getAutoRotatedInputImageSize();
        zoom->setOriginalImageSize(QSize(image.width, image.height));
        showAt(Level::FIT);
    }

    void cleanupTestCase() {
        engine.reset();
        results.disconnect();
        luminance.reset();
        colorPicker.reset();
        loupe.reset();
        navigator.reset();
        modes.reset();
        zoom.reset();
        session.reset();
    }

    void init() {
        if (xcb && QString::fromLatin1(QTest::currentTestFunction()) !=
                       QLatin1String("sideBySideScreenshotHatchesTheOutputOnly")) {
            QSKIP("the offscreen run covers it");
        }
    }

    void cleanup() {
        luminance->reset();
        setMode(Mode::OUTPUT);
        showAt(Level::FIT);
    }

    void namedObjectsAndTheirProperties() {
        QQuickItem* area = item("InnerPreviewSection");
        QQuickItem* section = item("ImagePreviewSection");
        QVERIFY(area);
        QVERIFY(section);
        QVERIFY(item("ImagePreviewOutputSection"));
        QCOMPARE(area->size(), QSizeF(1000, 700));
        QCOMPARE(section->property("previewZoneSize").toSizeF(), QSizeF(1000, 700));
        // The zoom found the area: the 600 × 400 photograph fits 980 × 686.
        QCOMPARE(zoom->zoomedImageSize(), QSize(980, 653));
    }

    // The input item over the whole preview: the navigator reads its size, a press on the image
    // reaches it through the section's items (it pins a requested loupe), and a tap of the space
    // bar switches between fit and the zoom before it.
    void previewZoneTakesTheInput() {
        auto* zone = qobject_cast<ui::customQmlTypes::PreviewZone*>(item("PreviewZoneObjectName"));
        QVERIFY(zone);
        QCOMPARE(zone->size(), item("InnerPreviewSection")->size());
        QCOMPARE(zone->getImageSection(), item("ImagePreviewSection"));
        QCOMPARE(zone->getOutputImageSection(), item("ImagePreviewOutputSection"));
        QCOMPARE(zone->property("navigatorController").value<QObject*>(), navigator.get());

        loupe->setPinState(ui::image::SubImageUIController::PinState::Requested);
        const QQuickItem* output = item("ImagePreviewOutputSection");
        const QPoint onImage =
            output->mapToScene(QPointF(output->width() / 2, output->height() / 2)).toPoint();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(
                type, onImage, onImage, window()->mapToGlobal(onImage), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QGuiApplication::sendEvent(window(), &event);
        }
        QCOMPARE(loupe->getPinState(), ui::image::SubImageUIController::PinState::Pinned);

        showAt(Level::ORIGINAL);
        showAt(Level::FIT);
        zone->forceActiveFocus();
        const auto tapSpace = [this] {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QGuiApplication::sendEvent(window(), &event);
            }
        };
        tapSpace();
        QCOMPARE(zoom->zoomLevel(), Level::ORIGINAL);
        tapSpace();
        QCOMPARE(zoom->zoomLevel(), Level::FIT);
    }

    // The pictures of the adding and dropper cursors, drawn with their hot spot at the centre.
    void cursorPicturesLoad() {
        for (const char* path : {":/res/images/controlpoint/cursors/still.svg",
                                 ":/res/images/cursor-colorpicker-white.svg"}) {
            const QImage picture{QString::fromLatin1(path)};
            QVERIFY2(!picture.isNull(), path);
            QCOMPARE(picture.size(), QSize(32, 32));
            // Opaque at the hot spot, transparent in a corner.
            QCOMPARE(qAlpha(picture.pixel(16, 16)), 255);
            QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        }
    }

    void stateFollowsTheMode_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("state");
        QTest::newRow("output") << Mode::OUTPUT << "output";
        QTest::newRow("input") << Mode::INPUT << "input";
        QTest::newRow("split, horizontal line") << Mode::SPLIT_HORIZONTAL << "splitHorizontal";
        QTest::newRow("split, vertical line") << Mode::SPLIT_VERTICAL << "splitVertical";
        QTest::newRow("side by side") << Mode::SIDE_BY_SIDE_HORIZONTAL << "sideBySideHorizontal";
        QTest::newRow("one above the other") << Mode::SIDE_BY_SIDE_VERTICAL << "sideBySideVertical";
    }

    void stateFollowsTheMode() {
        QFETCH(Mode, mode);
        QFETCH(QString, state);
        setMode(mode);
        QCOMPARE(item("ImagePreviewSection")->property("state").toString(), state);
    }

    // The section lies on the shown image, which is the provider's pixmap at its own size; a new
    // render at another level is fetched again, not taken from a cache.
    void imagesAtTheirLogicalSizeAndRefreshed() {
        QQuickItem* section = item("ImagePreviewSection");
        QQuickItem* output = item("ImagePreviewOutputSection");
        QTRY_COMPARE(output->size(), QSizeF(outputPixmapSize()));
        // The pixmap's sides are truncated, the zoomed size's rounded.
        QVERIFY(std::abs(output->width() - zoom->zoomedImageSize().width()) <= 1);
        QVERIFY(std::abs(output->height() - zoom->zoomedImageSize().height()) <= 1);
        QCOMPARE(section->size(), output->size());
        QCOMPARE(section->position(), QPointF((1000 - qRound(output->width())) / 2,
                                              (700 - qRound(output->height())) / 2));
        QCOMPARE(output->position(), QPointF(0, 0));

        showAt(Level::HALF);
        QTRY_COMPARE(output->size(), QSizeF(300, 200));
        QCOMPARE(section->position(), QPointF(350, 250));

        setMode(Mode::INPUT);
        QQuickItem* input = item("ImagePreviewInputSection");
        QTRY_COMPARE(input->size(), QSizeF(300, 200));
        QVERIFY(!output->isVisible());
        QVERIFY(input->isVisible());
    }

    void sideBySideLayout_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Level>("level");
        QTest::newRow("side by side") << Mode::SIDE_BY_SIDE_HORIZONTAL << Level::FIT_H_HALF;
        QTest::newRow("one above the other") << Mode::SIDE_BY_SIDE_VERTICAL << Level::FIT_V_HALF;
    }

    // Each image is centred in its half (input first) and across the other direction, with the
    // integer halving the preview item's loupe step relies on.
    void sideBySideLayout() {
        QFETCH(Mode, mode);
        QFETCH(Level, level);
        setMode(mode);
        showAt(level);
        QQuickItem* section = item("ImagePreviewSection");
        QCOMPARE(section->size(), QSizeF(1000, 700));
        QQuickItem* outputImage = item("ImagePreviewOutputSection");
        QTRY_COMPARE(outputImage->size(), QSizeF(outputPixmapSize()));
        QTRY_COMPARE(item("ImagePreviewInputSection")->size(), outputImage->size());
        const QSize image = outputImage->size().toSize();
        const bool sideways = mode == Mode::SIDE_BY_SIDE_HORIZONTAL;
        // The halves are 500 × 700 or 1000 × 350, and the image fits them with 2 % to spare.
        QVERIFY(sideways ? image.width() <= 490 : image.height() <= 343);
        const QPoint first = sideways
                                 ? QPoint((500 - image.width()) / 2, (700 - image.height()) / 2)
                                 : QPoint((1000 - image.width()) / 2, (350 - image.height()) / 2);
        const QPoint second = first + (sideways ? QPoint(500, 0) : QPoint(0, 350));
        QCOMPARE(item("ImagePreviewInputArea")->position().toPoint(), first);
        QCOMPARE(outputImage->position().toPoint(), second);
    }

    void separatorsTurnTheComparison() {
        setMode(Mode::SPLIT_VERTICAL);
        QQuickItem* rotate = item("splitRotateButton");
        QVERIFY(rotate && rotate->isVisible());
        const QPoint rotateCentre = rotate->mapToScene(QPointF(12, 12)).toPoint();
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, rotateCentre);
        QCOMPARE(modes->mode(), Mode::SPLIT_HORIZONTAL);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                          item("splitRotateButton")->mapToScene(QPointF(12, 12)).toPoint());
        QCOMPARE(modes->mode(), Mode::SPLIT_VERTICAL);

        // Dragging the line shows more of the input.
        QQuickItem* inputArea = item("ImagePreviewInputArea");
        QQuickItem* section = item("ImagePreviewSection");
        QCOMPARE(inputArea->width(), qRound(section->width() / 2) * 1.0);
        const QPoint line = section->mapToScene(QPointF(section->width() / 2, 40)).toPoint();
        const QPoint further = section->mapToScene(QPointF(section->width() * 3 / 4, 40)).toPoint();
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, line);
        QTest::mouseMove(window(), further);
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, further);
        QCOMPARE(inputArea->width(), qRound(section->width() * 3 / 4) * 1.0);

        // Side by side: the button turns the pair and the half zoom level with it; leaving the
        // comparison returns the half level to the whole image fitted.
        struct Halves {
            Level half;
            Level turned;
            Level whole;
        };
        for (const auto& [half, turned, whole] :
             {Halves{Level::FIT_V_HALF, Level::FIT_H_HALF, Level::FIT},
              Halves{Level::FILL_V_HALF, Level::FILL_H_HALF, Level::FIT}}) {
            setMode(Mode::SIDE_BY_SIDE_VERTICAL);
            showAt(half);
            QQuickItem* turn = item("sideBySideRotateButton");
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                              turn->mapToScene(QPointF(12, 12)).toPoint());
            QCOMPARE(modes->mode(), Mode::SIDE_BY_SIDE_HORIZONTAL);
            QCOMPARE(zoom->zoomLevel(), turned);
            QTest::mouseClick(
                window(), Qt::LeftButton, Qt::NoModifier,
                item("sideBySideRotateButton")->mapToScene(QPointF(12, 12)).toPoint());
            QCOMPARE(modes->mode(), Mode::SIDE_BY_SIDE_VERTICAL);
            QCOMPARE(zoom->zoomLevel(), half);

            setMode(Mode::OUTPUT);
            QCOMPARE(zoom->zoomLevel(), whole);
        }
    }

    void navigatorMovesTheShownPart() {
        QQuickItem* widget = item("Navigator");
        QVERIFY(!widget->isVisible());
        // 3:1 makes the photograph 1800 × 1200, larger than the area.
        showAt(Level::THREE);
        QVERIFY(navigator->enabled());
        QTRY_VERIFY(widget->isVisible());
        QQuickItem* thumbnail = item("NavigatorImage");
        QQuickItem* cursor = item("NavigatorCursor");
        QCOMPARE(thumbnail->size(), QSizeF(navigator->backgroundImageSize()));
        QCOMPARE(cursor->size(), QSizeF(navigator->cursorSize()));
        QTRY_COMPARE(thumbnail->property("status").toInt(), 1);  // Image.Ready

        // A click centres the cursor on the click, within the thumbnail.
        QSignalSpy updates(navigator.get(),
                           &ui::image::NavigatorUIController::imageUpdateRequested);
        const QSizeF cursorSize = cursor->size();
        const QPointF click(thumbnail->width() - 2, thumbnail->height() - 2);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                          thumbnail->mapToScene(click).toPoint());
        QVERIFY(updates.count() >= 1);
        QCOMPARE(cursor->position(), QPointF(thumbnail->width() - cursorSize.width(),
                                             thumbnail->height() - cursorSize.height()));
        QVERIFY(navigator->currentImageRect().right() >= 599 - 1);

        // Dragging the cursor to the top-left corner shows the image's top-left part.
        const QPoint from = cursor->mapToScene(QPointF(5, 5)).toPoint();
        const QPoint to = thumbnail->mapToScene(QPointF(-20, -20)).toPoint();
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, from);
        // The drag starts at the first move.
        QTest::mouseMove(window(), from - QPoint(1, 1));
        QTest::mouseMove(window(), to);
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(cursor->position(), QPointF(0, 0));
        QCOMPARE(navigator->currentImageRect().topLeft(), QPoint(0, 0));
    }

    // Side by side with band 5 marked: the hatch colour lies in the output half only.
    void sideBySideScreenshotHatchesTheOutputOnly() {
        setMode(Mode::SIDE_BY_SIDE_HORIZONTAL);
        showAt(Level::FIT_H_HALF);
        QQuickItem* outputImage = item("ImagePreviewOutputSection");
        QTRY_COMPARE(outputImage->size(), QSizeF(outputPixmapSize()));
        const int rendersBefore = outputRenders;
        luminance->activateLuminance(5, true);
        QCOMPARE(outputRenders, rendersBefore);

        QImage shot;
        int left = 0;
        int right = 0;
        const int middle = window()->width() / 2;
        // What the screen shows of the window, once a frame with the hatch has been drawn.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     shot = window()
                                                ->screen()
                                                ->grabWindow(window()->winId())
                                                .toImage()
                                                .convertToFormat(QImage::Format_RGB32);
                                     left = right = 0;
                                     for (int y = 0; y < shot.height(); ++y) {
                                         for (int x = 0; x < shot.width(); ++x) {
                                             if (isHatch(shot.pixelColor(x, y)))
                                                 ++(x < middle ? left : right);
                                         }
                                     }
                                     return right > 1000;
                                 }()),
                                 20000);
        const QString file = QStringLiteral("preview-side-by-side-%1.png")
                                 .arg(xcb ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
        QVERIFY(shot.save(file));
        std::printf("screenshot %s: %d hatch pixels in the output half, %d in the input half\n",
                    qPrintable(file), right, left);
        QCOMPARE(left, 0);
        // The hatch lies on the output image.
        const QRectF outputRect(outputImage->mapToScene(QPointF(0, 0)), outputImage->size());
        QVERIFY(outputRect.left() >= middle);
    }
};

int main(int argc, char** argv) {
    bool xcb = false;
    QStringList testArguments = {QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("xcb")) {
            xcb = true;
        } else if (argument != QLatin1String("offscreen")) {
            testArguments.append(argument);
        }
    }
    kavtest::TestHome home;
    std::optional<kavtest::VirtualDisplay> display;
    if (!kavtest::chooseQtPlatform(xcb, display, "1280x800x24")) {
        std::printf("SKIP: no Xvfb to run an X server\n");
        return 0;
    }
    int status = 0;
    {
        // The preview item's libraries bring in Qt Widgets, whose presence the test library's
        // mouse events expect of the application object.
        QApplication application(argc, argv);
        ImagePreviewTest test(xcb);
        status = QTest::qExec(&test, testArguments);
    }
    return status;
}

#include "ImagePreviewTest.moc"
