#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace kavtest {

// One run of kav_test_host as a test sees it.
struct HostRun {
    int status = -1;
    std::vector<QJsonObject> calls;  // standard output, one JSON object a line
    std::string childOutput;         // standard error: the child's output
};

// The environment of the programs: the test's, with full allocation stacks under
// AddressSanitizer so that the leak suppressions recognise Qt's own objects in the editor.
QProcessEnvironment programEnvironment();

// Runs the test host with the arguments and waits for it (a failure of the test when it hangs or
// crashes).
HostRun runHost(const QString& host, const QStringList& arguments,
                const QProcessEnvironment& environment = programEnvironment());

// The methods of the recorded calls, in order.
QStringList methodsOf(const HostRun& run);

}  // namespace kavtest
