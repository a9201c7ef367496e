/*
 * Passes Qt Quick Test's callbacks on to the hooks of a derived setup and folds the QML warnings
 * into the exit status.
 */
#include "QuickTestSetup.h"

#include <QQuickWindow>
#include <QtQuickTest>

namespace kavtest {

int QuickTestSetup::status(int failures) const { return warnings.status(failures); }

void QuickTestSetup::applicationAvailable() { prepare(); }

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine) {
    // Watched before publishing, so that warnings raised while publish() runs count too.
    warnings.watch(engine);
    publish(*engine);
}

void QuickTestSetup::cleanupTestCase() { finish(); }

int runQuickTests(int argc, char** argv, const char* name, const char* folder,
                  QuickTestSetup& setup) {
    // Both settings must be made before the run creates its engines and windows.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return setup.status(quick_test_main_with_setup(argc, argv, name, folder, &setup));
}

}  // namespace kavtest
