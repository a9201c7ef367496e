// The application object in process, with its real window: started as a user starts it with
// files on the command line, for one filter on one platform (Qt's offscreen platform, or xcb on
// an X server of the test's own). The window's title and minimum size, the panel frames, the
// preview showing the engine's output, the root context's names, the hand-over of opened files,
// and quitting while a render is queued. Hidden, the program loads the window of a run without
// interface and shows no popups.
//
// Arguments: <quillon|palvex> <offscreen|xcb> <shown|hidden>, then QtTest's own.

#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFuture>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>

#include "ProgramRun.h"
#include "TestHome.h"
#include "VirtualDisplay.h"
#include "WindowDriver.h"
#include "app/UiController.h"
#include "common/ApplicationConfiguration.h"
#include "image/FilesNavigator.h"
#include "image/ImageContainerUIController.h"
#include "window/PopupController.h"

namespace {

using kavtest::window::closePopupsWithFirstButton;
using kavtest::window::evaluate;
using kavtest::window::evaluateWithEnums;
using kavtest::window::findItem;
using kavtest::window::item;
using kavtest::window::mainWindow;
using kavtest::window::published;
using ui::common::ApplicationConfiguration;

struct Options {
    bool palvex = false;
    bool xcb = false;
    bool hidden = false;
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
public:
    WindowTest(const Options& options, QStringList files) : options(options), files(files) {}

private:
    const Options options;
    const QStringList files;  // as given on the command line: --open, then the positional ones

    static ui::image::ImageContainerUIController* container() {
        return published<ui::image::ImageContainerUIController>("ImageContainer");
    }

    // Every preset tile of the window has its picture (there is one at least).
    static bool thumbnailsArrived() {
        return QTest::qWaitFor(
            [] {
                int tiles = 0;
                int ready = 0;
                std::function<void(QQuickItem*)> walk = [&](QQuickItem* root) {
                    for (QQuickItem* child : root->childItems()) {
                        if (child->objectName().startsWith(QLatin1String("presetThumbnail_"))) {
                            ++tiles;
                            if (child->property("status").toInt() == 1) ++ready;  // Image.Ready
                        }
                        walk(child);
                    }
                };
                walk(mainWindow()->contentItem());
                return tiles > 0 && ready == tiles;
            },
            60000);
    }

    // Answers the popups that lie over the window with their first button: true once the
    // window is the only one shown.
    static bool onlyTheWindowShown() {
        return closePopupsWithFirstButton() &&
               QTest::qWaitFor(
                   [] {
                       for (QWindow* window : QGuiApplication::topLevelWindows())
                           if (window->isVisible() && window != mainWindow()) return false;
                       return true;
                   },
                   30000);
    }

    // What the screen shows of the window.
    static QImage screenGrab() {
        return mainWindow()
            ->screen()
            ->grabWindow(mainWindow()->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB888);
    }

    static QRect sceneRect(const QQuickItem* shown) {
        return shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())).toAlignedRect();
    }

    // What the screen shows of the item.
    static QImage pictureOf(const QQuickItem* shown) { return screenGrab().copy(sceneRect(shown)); }

    // A preset tile's picture wholly in the grid's view and on the screen: the grid also keeps
    // tiles outside its view, which the screen does not show.
    static QQuickItem* tileOnScreen() {
        QQuickItem* grid = item(QStringLiteral("presetGrid"));
        if (!grid) return nullptr;
        const QRect shown = sceneRect(grid).intersected(QRect(QPoint(), screenGrab().size()));
        return kavtest::window::firstVisibleItemNamed(
            grid, QStringLiteral("presetThumbnail_"), [&shown](const QQuickItem* tile) {
                return tile->width() > 0 && shown.contains(sceneRect(tile));
            });
    }

    static QList<QUrl> openFiles() {
        const std::vector<QUrl>& files = container()->getFilesNavigator()->getFiles();
        return QList<QUrl>(files.begin(), files.end());
    }

    QString caseName() const {
        return QStringLiteral("%1-%2").arg(options.palvex ? "palvex" : "quillon",
                                           options.xcb ? "xcb" : "offscreen");
    }

private Q_SLOTS:
    void initTestCase() { kavtest::window::recordQmlWarnings(); }

    void init() {
        if (options.hidden && QString::fromLatin1(QTest::currentTestFunction()) != "hidden")
            QSKIP("the window of a run with interface");
        if (!options.hidden && QString::fromLatin1(QTest::currentTestFunction()) == "hidden")
            QSKIP("the window of a run without interface");
    }

    void hidden() {
        QQuickWindow* window = mainWindow();
        QVERIFY(window);
        QCOMPARE(qmlContext(window)->baseUrl(), QUrl(QStringLiteral("qrc:/res/qml/noUImain.qml")));
        QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window->flags().testFlag(Qt::WindowStaysOnTopHint));
        QQuickItem* area = item("InnerPreviewSection");
        QVERIFY(area);
        QVERIFY(!area->isVisible());

        // The preview that a run without interface waits for is never shown: it is rendered at
        // the largest halving of the photograph that fits the hidden area, not at full size.
        const QString large = QFileInfo(files.front()).absolutePath() + "/large.jpg";
        kavtest::runTool("convert '" KAV_SAMPLES_DIR "/coffee.jpg' -resize 2400x1600 '" +
                         large.toStdString() + "'");
        const std::optional<QFuture<void>> loaded =
            container()->load(QUrl::fromLocalFile(large), false);
        QVERIFY(loaded);
        QTRY_VERIFY_WITH_TIMEOUT(loaded->isFinished(), 60000);
        QVERIFY(container()->isImageLoaded());
        QQuickImageProvider* provider = static_cast<QQuickImageProvider*>(
            qmlContext(window)->engine()->imageProvider(QStringLiteral("imageProviderMap")));
        QSize preview;
        QTRY_VERIFY_WITH_TIMEOUT(
            ([&] {
                preview =
                    provider->requestPixmap(QStringLiteral("preview-output"), nullptr, {}).size();
                return preview.width() > 1;  // past the placeholder held until the first render
            }()),
            60000);
        const QSize photograph = QImage(large).size();
        const double side = std::min(area->width(), area->height()) * window->devicePixelRatio();
        qInfo("preview %dx%d of the %dx%d photograph for a hidden area of %gx%g", preview.width(),
              preview.height(), photograph.width(), photograph.height(), area->width(),
              area->height());
        QVERIFY(std::max(photograph.width(), photograph.height()) > side);
        QVERIFY(std::max(preview.width(), preview.height()) <= side);
        QVERIFY(2 * std::max(preview.width(), preview.height()) > side);
        QCOMPARE(preview.width() * photograph.height(), preview.height() * photograph.width());

        // Popups are off: the callback runs at once as if confirmed, and nothing is queued.
        int confirmed = 0;
        ui::window::PopupController::instance().displayPopup(ui::window::PopupContent(
            ui::window::PopupContent::SHOW_AGAIN_POPUP, QStringLiteral("Title"),
            QStringLiteral("Text"), QString(), {QStringLiteral("OK")},
            [&](const ui::window::PopupInfo&) { ++confirmed; }, QString(), false));
        QCOMPARE(confirmed, 1);
        QVERIFY(ui::window::PopupController::instance().isQueueEmpty());
        QVERIFY(kavtest::window::qmlWarnings().isEmpty());
    }

    void titleAndMinimumSize() {
        QQuickWindow* window = mainWindow();
        QVERIFY(window);
        QCOMPARE(qmlContext(window)->baseUrl(), QUrl(QStringLiteral("qrc:/res/qml/main.qml")));
        QCOMPARE(window->title(),
                 options.palvex ? QStringLiteral("Palvex 3") : QStringLiteral("Quillon Pro 3"));
        QTRY_COMPARE(window->visibility(), QWindow::FullScreen);
        // On X the window manager gives the full-screen window the whole screen.
        if (options.xcb) QTRY_COMPARE(window->size(), window->screen()->size());
        const double scaling = published("ScalingProvider")->property("scaling").toDouble();
        QVERIFY(scaling >= 1.0);
        const QScreen* screen = window->screen();
        QCOMPARE(window->minimumWidth(),
                 std::min(qRound(952 * scaling), screen->availableVirtualGeometry().width()));
        QCOMPARE(window->minimumHeight(),
                 std::min(qRound(695 * scaling), screen->availableGeometry().height()));
    }

    void panelFramesAreLoaded() {
        for (const char* area : {"MainUI", "LeftPanel", "PreviewArea", "RightPanel", "BottomPanel",
                                 "InnerPreviewSection", "ImagePreviewSection"})
            QVERIFY2(item(area), area);
        QTRY_COMPARE(item("LeftPanelLoader")->property("status").toInt(), 1);  // Loader.Ready
        QTRY_COMPARE(item("RightPanelLoader")->property("status").toInt(), 1);
        const QStringList left = {QStringLiteral("Presets"), QStringLiteral("History")};
        const QStringList right =
            options.palvex ? QStringList{"GlobalAdjustments", "LevelsAndCurves", "WhiteBalance",
                                         "ControlPoints"}
                           : QStringList{"GlobalAdjustments",    "ColorFilter", "FilmTypes",
                                         "FinishingAdjustments", "FilmGrain",   "Haze",
                                         "ControlPoints"};
        for (const auto& [panel, sections] :
             {std::pair{"LeftPanel", left}, std::pair{"RightPanel", right}}) {
            for (const QString& section : sections)
                QVERIFY2(findItem(item(panel), section),
                         qPrintable(panel + QStringLiteral(": ") + section));
        }
    }

    void openedFilesAreHandedOverInOrder() {
        QList<QUrl> expected;
        for (const QString& file : files) expected.append(QUrl::fromLocalFile(file));
        QCOMPARE(openFiles(), expected);
        // The host file is the first positional argument, not the "open" one.
        QCOMPARE(ApplicationConfiguration::get().host().currentFilePath(), files.at(1));
    }

    void previewShowsTheEnginesOutput() {
        // The first file is the sample photograph, rendered at the level that fits the preview.
        auto* image = item("ImagePreviewOutputSection");
        QVERIFY(image);
        auto* picture = qvariant_cast<QQuickItem*>(image->property("image"));
        QVERIFY(picture);
        QQuickImageProvider* provider = static_cast<QQuickImageProvider*>(
            qmlContext(mainWindow())->engine()->imageProvider(QStringLiteral("imageProviderMap")));
        QImage output;
        QTRY_VERIFY_WITH_TIMEOUT(
            ([&] {
                output = provider->requestPixmap(QStringLiteral("preview-output"), nullptr, {})
                             .toImage()
                             .convertToFormat(QImage::Format_RGB888);
                // Past the placeholder that the container holds until the first render.
                return output.width() > 1 && picture->property("status").toInt() == 1 &&
                       image->size().toSize() == output.size();
            }()),
            60000);
        // The load is over once its progress popup, which covers the preview, has gone; the
        // notice it queued about the file's kind lies over the window too until it is answered.
        QTRY_VERIFY_WITH_TIMEOUT(
            !evaluate(QStringLiteral("ProgressBarPopupController.visible")).toBool(), 60000);
        QVERIFY(onlyTheWindowShown());
        // What the screen shows of the window, once a frame with the image has been drawn.
        QSignalSpy frames(mainWindow(), &QQuickWindow::frameSwapped);
        mainWindow()->update();
        QVERIFY(frames.wait(30000));
        const QImage grab = screenGrab();
        QVERIFY(!grab.isNull());
        const QString path = QStringLiteral("preview-%1.png").arg(caseName());
        QVERIFY(grab.save(path));
        qInfo("window grab kept in %s", qPrintable(QFileInfo(path).absoluteFilePath()));

        // The shown part of the image: inside the preview area, which clips it.
        const QRectF area = item("PreviewArea")
                                ->mapRectToScene(QRectF(0, 0, item("PreviewArea")->width(),
                                                        item("PreviewArea")->height()));
        const QRectF shown =
            image->mapRectToScene(QRectF(0, 0, image->width(), image->height())).intersected(area);
        QVERIFY(shown.width() >= 1 && shown.height() >= 1);
        const QPointF origin = image->mapToScene(QPointF(0, 0));
        const qreal ratio = mainWindow()->devicePixelRatio();
        // The navigator, shown while the image is larger than the area, covers a corner of it.
        QQuickItem* navigator = item("Navigator");
        const QRectF covered =
            navigator && navigator->isVisible()
                ? navigator->mapRectToScene(QRectF(0, 0, navigator->width(), navigator->height()))
                : QRectF();
        int worst = 0;
        for (int y = qCeil(shown.top()); y < qFloor(shown.bottom()); ++y) {
            for (int x = qCeil(shown.left()); x < qFloor(shown.right()); ++x) {
                if (covered.adjusted(-1, -1, 1, 1).contains(QPointF(x, y))) continue;
                const QColor seen = grab.pixelColor(qRound(x * ratio), qRound(y * ratio));
                const QColor rendered =
                    output.pixelColor(x - qRound(origin.x()), y - qRound(origin.y()));
                worst = std::max({worst, std::abs(seen.red() - rendered.red()),
                                  std::abs(seen.green() - rendered.green()),
                                  std::abs(seen.blue() - rendered.blue())});
            }
        }
        qInfo("preview %dx%d shown in %gx%g, largest difference %d", output.width(),
              output.height(), shown.width(), shown.height(), worst);
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
        QVERIFY(provider->requestPixmap(QStringLiteral("thumbnail-image_x"), nullptr, {}).isNull());
    }

    // Every name the application publishes, for the filter of the run; the names that only
    // one filter has are undefined under the other.
    void contextNames() {
        QCOMPARE(evaluate(QStringLiteral("DOUBLE_CLICK_INTERVAL")).toInt(), 300);
        QStringList published = {"NavigatorController",
                                 "SubImageController",
                                 "AppConfig",
                                 "UrlGenerator",
                                 "ScalingProvider",
                                 "Settings",
                                 "GPUController",
                                 "ImageOptions",
                                 "LuminanceController",
                                 "LuminanceModel",
                                 "BackgroundColorManager",
                                 "ImageContainer",
                                 "exifController",
                                 "FilesNavigator",
                                 "ClippingColorsController",
                                 "ZoomController",
                                 "PreviewZoneController",
                                 "FilterParametersControl",
                                 "BorderTypeUIModel",
                                 "LACHistogramModel",
                                 "DynamicHistogramModel",
                                 "HistoryCommandController",
                                 "HistoryCommandControllerModel",
                                 "LACController",
                                 "LACModel",
                                 "ProgressBarPopupController",
                                 "GlobalEventNotifier",
                                 "HostAppControl",
                                 "LastEditController",
                                 "ControlPointsController",
                                 "ControlPointsModel",
                                 "ControlPointsSlidersModel",
                                 "ColorPickerController",
                                 "PresetsController",
                                 "PresetsModel",
                                 "RightPanelFocusController",
                                 "PopupController",
                                 "SaveAsGuard"};
        QStringList absent = {"RightPanelFocus", "Presets", "ExifController", "ImageRoute"};
        if (options.palvex) {
            // The parameter models of the filter's correction model.
            published << "FilterParametersModelPalvexParams"
                      << "WhiteBalanceController";
            absent << "VignetteController"
                   << "BurnEdgesController"
                   << "FilterParametersModelVignettePresets";
        } else {
            // Slider, preset (first letter raised) and choice models.
            published << "FilterParametersModelToning"
                      << "FilterParametersModelVignettePresets"
                      << "FilterParametersModelColorFilterPresets"
                      << "FilterParametersModelGrainType"
                      << "VignetteController"
                      << "BurnEdgesController"
                      << "BurnEdgesCorrectionModel";
            absent << "WhiteBalanceController"
                   << "FilterParametersModelvignettePresets";
        }
        for (const QString& name : published)
            QVERIFY2(evaluate(QStringLiteral("typeof %1").arg(name)).toString() == "object",
                     qPrintable(name));
        for (const QString& name : absent)
            QVERIFY2(evaluate(QStringLiteral("typeof %1").arg(name)).toString() == "undefined",
                     qPrintable(name));
    }

    void fileOpenEventsAreHandedOverAfterTheBurst() {
        QSignalSpy loads(container(), &ui::image::ImageContainerUIController::aboutToLoadImage);
        QList<QUrl> burst;
        for (int i = files.size() - 1; i >= 0; --i) burst.append(QUrl::fromLocalFile(files.at(i)));
        for (const QUrl& url : burst) {
            QFileOpenEvent event(url);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
            QTest::qWait(100);
        }
        QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 1, 30000);
        QCOMPARE(openFiles(), burst);
        QCOMPARE(ApplicationConfiguration::get().host().currentFilePath(), files.back());
        // One burst, one hand-over.
        QTest::qWait(1000);
        QCOMPARE(loads.count(), 1);

        // A later event starts a burst of its own.
        QFileOpenEvent later(QUrl::fromLocalFile(files.front()));
        QCoreApplication::sendEvent(QCoreApplication::instance(), &later);
        QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 2, 30000);
        QCOMPARE(openFiles(), QList<QUrl>{QUrl::fromLocalFile(files.front())});
    }

    // The presets' thumbnails of the open photograph arrive.
    void presetThumbnailsArrive() { QVERIFY(thumbnailsArrived()); }

    // Another photograph of the same proportions opened: once it has loaded, the tiles show
    // pictures of it.
    void presetThumbnailsFollowTheOpenPhotograph() {
        const QString other = QFileInfo(files.at(0)).dir().filePath(QStringLiteral("other.jpg"));
        kavtest::runTool("convert '" KAV_SAMPLES_DIR "/chelsea.jpg' -resize '600x400!' '" +
                         other.toStdString() + "'");
        QTRY_VERIFY_WITH_TIMEOUT(
            !evaluate(QStringLiteral("ProgressBarPopupController.visible")).toBool(), 60000);
        QVERIFY(onlyTheWindowShown());
        QQuickItem* tile = tileOnScreen();
        QVERIFY(tile);
        const QImage before = pictureOf(tile);
        QVERIFY(!before.isNull());
        QSignalSpy loads(container(), &ui::image::ImageContainerUIController::imagePreprocessed);
        QFileOpenEvent event(QUrl::fromLocalFile(other));
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 1, 60000);
        QVERIFY(thumbnailsArrived());
        QTRY_VERIFY_WITH_TIMEOUT(
            !evaluate(QStringLiteral("ProgressBarPopupController.visible")).toBool(), 60000);
        QVERIFY(onlyTheWindowShown());
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(tile) != before, 30000);
    }

    // The toolbar with the mouse as a user uses it: the preview modes and the zoom levels; a
    // picture of the window after each step in the build folder.
    void editingInTheWindow() {
        if (!options.xcb) QSKIP("the offscreen screen (800x600) leaves the toolbar outside");
        QQuickWindow* window = mainWindow();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(QStringLiteral("ImageContainer.imageLoaded")).toBool(),
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !evaluate(QStringLiteral("ProgressBarPopupController.visible")).toBool(), 60000);
        QVERIFY(closePopupsWithFirstButton());
        int step = 0;
        const auto picture = [&](const char* name) {
            const QString path = QStringLiteral("edit-%1-%2-%3.png")
                                     .arg(caseName())
                                     .arg(++step)
                                     .arg(QLatin1String(name));
            QVERIFY(window->grabWindow().save(path));
        };
        picture("opened");

        // The toolbar's comparisons and zoom levels.
        const struct {
            const char* button;
            const char* expression;
        } toolbar[] = {
            {"splitButton",
             "PreviewZoneController.mode === PreviewZoneMode.SPLIT_VERTICAL || "
             "PreviewZoneController.mode === PreviewZoneMode.SPLIT_HORIZONTAL"},
            {"sideBySideButton",
             "PreviewZoneController.mode === PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL || "
             "PreviewZoneController.mode === PreviewZoneMode.SIDE_BY_SIDE_VERTICAL"},
            {"originalButton", "ZoomController.zoomLevel === ZoomLevel.ORIGINAL"},
            {"fitButton",
             "ZoomController.zoomLevel === ZoomLevel.FIT_H_HALF || "
             "ZoomController.zoomLevel === ZoomLevel.FIT_V_HALF"},
        };
        for (const auto& entry : toolbar) {
            QQuickItem* button = item(entry.button);
            QVERIFY2(button, entry.button);
            kavtest::window::click(button);
            QTRY_VERIFY2(evaluateWithEnums(QString::fromLatin1(entry.expression)).toBool(),
                         entry.button);
            picture(entry.button);
        }
    }

    void noQmlWarnings() {
        const QStringList warnings = kavtest::window::qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Last: the application object is destroyed with these renders still queued.
    void quitWithRendersQueued() {
        // Loupe renders of the shown image, still queued when the application object goes.
        for (int i = 0; i < 3; ++i) evaluate(QStringLiteral("SubImageController.reloadRect()"));
    }
};

int main(int argc, char** argv) {
    Options options;
    QStringList testArguments = {QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == "palvex") {
            options.palvex = true;
        } else if (argument == "xcb") {
            options.xcb = true;
        } else if (argument == "hidden") {
            options.hidden = true;
        } else if (argument != "quillon" && argument != "offscreen" && argument != "shown") {
            testArguments.append(argument);
        }
    }

    kavtest::TestHome home;
    std::optional<kavtest::VirtualDisplay> display;
    // On X the window is managed as on a user's desktop: shown full screen by the window manager.
    if (!kavtest::chooseQtPlatform(options.xcb, display, "1600x1000x24", true)) {
        std::printf("SKIP: no Xvfb and openbox to run an X server with a window manager\n");
        return 0;
    }

    // The files of the command line: "--open c.jpg a.jpg b.tif".
    const QString folder = QString::fromStdString(home.root().string());
    const QStringList files = {folder + "/c.jpg", folder + "/a.jpg", folder + "/b.tif"};
    QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"), files[0]);
    QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/chelsea.jpg"), files[1]);
    kavtest::runTool("convert '" KAV_SAMPLES_DIR "/chelsea.jpg' '" + files[2].toStdString() + "'");

    kavtest::window::recordQmlWarnings();
    QStringList arguments = {QStringLiteral("filterapp")};
    if (options.hidden) arguments << QStringLiteral("--showUI") << QStringLiteral("0");
    arguments << QStringLiteral("--open") << files[0] << files[1] << files[2];
    return kavtest::window::runInApplication(options.palvex, arguments, [&](ui::UiController&) {
        WindowTest test(options, files);
        return QTest::qExec(&test, testArguments);
    });
}

#include "WindowTest.moc"
