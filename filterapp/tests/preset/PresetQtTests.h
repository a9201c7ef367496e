#pragma once

// The Qt test classes of the presets, run one after the other by one program.
int runPresetsModelTest(int argc, char** argv);
int runPresetsPanelModelTest(int argc, char** argv);
int runPresetsControllerTest(int argc, char** argv);
int runPresetManagementTest(int argc, char** argv);
int runPresetPersistenceTest(int argc, char** argv);
