// Runs every Qt test class of the presets in one program; the result counts the failures of all.

#include <QCoreApplication>

#include "PresetQtTests.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int failures = 0;
    for (int (*run)(int, char**) :
         {runPresetsModelTest, runPresetsPanelModelTest, runPresetsControllerTest,
          runPresetManagementTest, runPresetPersistenceTest})
        failures += run(argc, argv);
    return failures;
}
