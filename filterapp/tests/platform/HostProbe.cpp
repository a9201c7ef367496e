// Prints "<type>|<name>|<statistics name>" of the detected host.
#include <cstdio>

#include "platform/HostDetector.h"

int main() {
    const hostDetector::HostInfo host = hostDetector::getParentProcessInfo();
    std::printf("%d|%s|%s\n", static_cast<int>(host.type()), host.name().toUtf8().constData(),
                host.statisticType().toUtf8().constData());
    return 0;
}
