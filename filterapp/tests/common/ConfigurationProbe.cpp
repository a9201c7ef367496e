// Prints the engine configuration that the Quillon filter gets for this process's command line
// (which may carry "--resourceRootDir"): "<GPU disabled>|<textures folder>".
#include <QCoreApplication>
#include <cstdio>

#include "common/ApplicationConfiguration.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    auto& configuration = ui::common::ApplicationConfiguration::get();
    configuration.reset(qEnvironmentVariable("KAV_TEST_CONFIGURATION"));
    configuration.setApplicationType(ui::common::ApplicationConfiguration::Quillon);
    const auto engine = configuration.getEngineConfiguration();
    std::printf("%d|%s\n", engine->gpuDisabled ? 1 : 0, engine->texturesFolder.c_str());
    return 0;
}
