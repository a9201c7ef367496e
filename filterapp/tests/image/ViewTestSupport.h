#pragma once

#include <QQmlEngine>
#include <QThread>
#include <QtTest>
#include <memory>

#include "image/ImagePreviewZoneController.h"
#include "image/ZoomUIController.h"
#include "logic/IKavPlugin.h"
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

// Loads the sample photograph into the facade's image container on a thread of its own, while
// this thread serves the calls the load makes onto it. A load that has not ended in two minutes
// ends the test program: nothing after it could run.
inline void loadSamplePhotograph(kav::plugin::logic::IKavPlugin& plugin) {
    std::unique_ptr<QThread> loader(QThread::create([&plugin] {
        Qel::Progress progress;
        plugin.getImageContainer()->loadImage(KAV_SAMPLES_DIR "/coffee.jpg", "Palvex", progress);
    }));
    loader->start();
    if (!QTest::qWaitFor([&] { return loader->isFinished(); }, 120000)) {
        qFatal("The photograph did not load");
    }
    loader->wait();
}
