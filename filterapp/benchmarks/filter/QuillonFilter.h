#pragma once

// The Quillon filter controller as the application builds it, over a facade that renders nothing
// it is not asked for, with the application type set to Quillon. Make it after the application
// object.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "common/ApplicationConfiguration.h"
#include "filter/KavCorrectionController.h"
#include "image/ImagePreviewZoneController.h"
#include "image/NavigatorUIController.h"
#include "image/ZoomUIController.h"
#include "logic/KavPlugin.h"

namespace filterbench {

struct Quillon {
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    std::shared_ptr<kav::plugin::logic::IKavPlugin> plugin =
        kav::plugin::logic::createTestConfigKavPlugin();
    ui::image::ZoomUIController zoom{settings, plugin->getZoomController(), nullptr,
                                     [] { return 2880.0; }};
    ui::image::ImagePreviewZoneController previewZone{settings};
    ui::image::NavigatorUIController navigator{plugin->getNavigatorController(), zoom, previewZone};
    std::shared_ptr<ui::history::HistoryCommandController> history =
        std::make_shared<ui::history::HistoryCommandController>(
            plugin->getProcessingEngine(),
            ui::common::ApplicationConfiguration::readJsonDocument(
                QStringLiteral(":/res/history/quillon/HistoryCategories.json")));
    std::shared_ptr<KavCorrectionController> controller = std::make_shared<KavCorrectionController>(
        ui::common::ApplicationConfiguration::readJsonDocument(
            QStringLiteral(":/res/correctionModels/QuillonGlobal.json")),
        plugin, zoom, navigator, history);

    Quillon() {
        ui::common::ApplicationConfiguration::get().setApplicationType(
            ui::common::ApplicationConfiguration::Quillon);
        controller->InitWeakPointers();
    }
};

// Runs the benchmarks with `filter` pointing at a Quillon filter controller made after the
// application object, once `prepare` has run.
inline int runWithQuillon(int argc, char** argv, Quillon*& filter,
                          const std::function<void()>& prepare = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Quillon quillon;
    filter = &quillon;
    if (prepare) prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    filter = nullptr;
    return 0;
}

}  // namespace filterbench
