// The main function of the Qt Quick Test programs: runs the program that quickTestProgram() gives.

#include "QuickTestSetup.h"

int main(int argc, char** argv) {
    const kavtest::QuickTestProgram program = kavtest::quickTestProgram();
    return kavtest::runQuickTests(argc, argv, program.name, program.folder, *program.setup);
}
