/*
 * Runs the test host as a separate process and turns what it leaves behind into a HostRun: the
 * exit status, standard error as text, and standard output parsed line by line into JSON objects.
 * methodsOf then reduces those objects to method names that a test can compare.
 */
#include "TestHostRun.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>

namespace kavtest {

// The environment of the programs: the test's, with full allocation stacks under
// AddressSanitizer so that the leak suppressions recognise Qt's own objects in the editor.
QProcessEnvironment programEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value("ASAN_OPTIONS");
    if (!asan.isEmpty() && !asan.contains("fast_unwind_on_malloc"))
        environment.insert("ASAN_OPTIONS", asan + ":fast_unwind_on_malloc=0");
    return environment;
}

HostRun runHost(const QString& host, const QStringList& arguments,
                const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(host, arguments);
    HostRun run;
    // After 240000 ms, four minutes, or a crash, the test is marked failed and the caller gets the
    // defaults: status -1 and no calls.
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kav_test_host did not end: " << process.readAllStandardError().data();
        return run;
    }
    run.status = process.exitCode();
    run.childOutput = process.readAllStandardError().toStdString();
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonDocument document = QJsonDocument::fromJson(line);
        // A line that is no JSON object fails the test but still adds an empty object, so later
        // calls keep their positions.
        EXPECT_TRUE(document.isObject()) << "not a JSON line: " << line.data();
        run.calls.push_back(document.object());
    }
    return run;
}

QStringList methodsOf(const HostRun& run) {
    QStringList methods;
    for (const QJsonObject& call : run.calls) methods << call["method"].toString();
    return methods;
}

}  // namespace kavtest
