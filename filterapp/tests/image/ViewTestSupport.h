#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

#include "common/UIContext.h"
#include "image/ImagePreviewZoneController.h"
#include "image/ZoomUIController.h"
#include "logic/KavPlugin.h"
#include "qelframework/Progress.h"

// The QML enumerations of the zoom levels and the preview modes, as the application registers
// them.
inline void registerViewEnums() {
    qmlRegisterUncreatableType<ui::image::ZoomUIController>(
        "ZoomLevel", 1, 0, "ZoomLevel", QStringLiteral("Can not create ZoomLevel in QML"));
    qmlRegisterUncreatableType<ui::image::ImagePreviewZoneController>(
        "PreviewZoneMode", 1, 0, "PreviewZoneMode",
        QStringLiteral("Can not create PreviewZoneMode in QML"));
}

// The processing side with the sample photograph loaded, and a settings store of its own. Made on
// the GUI thread once the application object exists; the load runs on a thread of its own while
// this thread serves the calls it makes onto it, and a load that has not ended in two minutes ends
// the test program, since nothing after it could run.
struct PhotographSession {
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    QObject receiver;
    ui::UIContext context{&receiver};
    std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin = kav::plugin::logic::createKavPlugin(
        kav::plugin::logic::createDefaultEngineConfiguration(), "Palvex 3", "3", context);

    PhotographSession() {
        std::unique_ptr<QThread> loader(QThread::create([this] {
            Qel::Progress progress;
            plugin->getImageContainer()->loadImage(KAV_SAMPLES_DIR "/coffee.jpg", "Palvex",
                                                   progress);
        }));
        loader->start();
        if (!QTest::qWaitFor([&] { return loader->isFinished(); }, 120000)) {
            qFatal("The photograph did not load");
        }
        loader->wait();
    }
};
