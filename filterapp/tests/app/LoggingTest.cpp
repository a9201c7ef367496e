// Logging set-up: the three loggers and their levels from the settings, the log file's name and
// folder, the removal of old files, the size cut-off, and the routing of Qt's and the image
// framework's messages.

#include <fcntl.h>
#include <qelframework/Logging.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "app/LogInitializer.h"
#include "app/QelLogger.h"
#include "app/QtLogger.h"
#include "app/TimestampFileSink.h"
#include "debug/Log.h"
#include "filesystem/FileDescriptor.h"
#include "imgio/kav_param_extractor.h"

using ui::logging::LogInitializer;

namespace {

// A file that cannot be opened gives a null string, the same as an empty file to the callers:
// checks for an expected line then fail, but checks that a text is absent would pass, so each test
// reading a log also looks for lines that must be there.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first of `lines` that no line of the log holds after its time stamp; empty when all are
// there.
QString missingLine(const QString& log, const QStringList& lines) {
    // Matches a stamp such as "[2024-01-01 00:00:01.123] ". The caret is meant for the start of a
    // log line, not of the whole log, which is why the pattern below needs the multiline option.
    const QString stamp =
        QStringLiteral("^\\[\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}\\] ");
    for (const QString& line : lines) {
        // The expected text is escaped because its brackets, as in "[app]", would otherwise be
        // read as a character class. Nothing anchors the end, so an entry may be just the
        // beginning of a log line. The order of the lines in the log is not checked.
        const QRegularExpression pattern(stamp + QRegularExpression::escape(line),
                                         QRegularExpression::MultilineOption);
        if (!pattern.match(log).hasMatch()) return line;
    }
    return {};
}

// Folders are left out even when their name ends in ".log". The stamps in the names have fixed
// widths, so for one program the name order is also the order of age.
QStringList logFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
}

// Whether a lock on the file at `path` of `kind` (LOCK_SH, LOCK_EX) is taken at once through a
// descriptor of its own.
bool lockable(const QString& path, int kind) {
    // flock ties a lock to the open file description, not to the process. Opening the file anew
    // therefore makes this attempt conflict with a lock that the test process itself holds through
    // another descriptor.
    const kav::filesystem::FileDescriptor fd(::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC));
    // LOCK_NB makes a held lock fail at once instead of blocking the test. A file that cannot be
    // opened also gives false, so a false result proves a lock only where the file is known to
    // exist and to be readable.
    return fd.get() >= 0 && ::flock(fd.get(), kind | LOCK_NB) == 0;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// "_data" supplies rows. The tests share process-wide state: XDG_DATA_HOME, spdlog's registry of
// loggers and the framework's log callback. A test that registers a logger or sets the callback by
// hand must undo it before it ends, or later tests find it in place.
class LoggingTest : public QObject {
    Q_OBJECT
private:
    // One folder serves the whole run and only its log folder is emptied between tests. Settings
    // files written here persist, which is why each test uses an ini file name of its own.
    QTemporaryDir data;

    // Repeats the path that prepareLogFileName builds below XDG_DATA_HOME; the two must stay in
    // step, as fileNameFromTheProgramPath checks.
    QString logFolder() const { return data.filePath(QStringLiteral("Qel/Kav Collection/logs")); }

private Q_SLOTS:
    // Runs before every test and every data row. The variable is set anew because one test points
    // it at a plain file, and the log folder is removed so that tests expecting exactly one log
    // file count only their own. Tests that build a sink directly must therefore create the folder
    // first.
    void init() {
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QDir(logFolder()).removeRecursively();
    }

    void parseLevels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("level");
        // The order is that of spdlog's level numbers, from trace = 0 to off = 6, so the loop
        // index doubles as the expected level: "warning" stands at index 3, which is
        // spdlog::level::warn.
        const char* names[] = {"trace", "debug", "info", "warning", "error", "critical", "off"};
        for (int i = 0; i < 7; ++i) QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << i;
        // A level of -1 marks a name that must be refused, as no real level is negative. These
        // rows fix that names are case-sensitive and that only the long forms count.
        QTest::newRow("capital letter") << QStringLiteral("Debug") << -1;
        QTest::newRow("spdlog's short name") << QStringLiteral("warn") << -1;
        QTest::newRow("empty") << QString() << -1;
    }

    void parseLevels() {
        QFETCH(QString, name);
        QFETCH(int, level);
        if (level >= 0) {
            QCOMPARE(int(LogInitializer::parseLogLevel(name)), level);
            return;
        }
        try {
            LogInitializer::parseLogLevel(name);
            // QFAIL records the failure and leaves the function, so the catch block is reached
            // only through the parser's own exception. An exception of another type is not caught
            // here and fails the test too.
            QFAIL("no exception");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Cannot parse loglevel name '%1'").arg(name));
        }
    }

    void fileNameFromTheProgramPath() {
        const std::string expected =
            QDir(logFolder()).filePath(QStringLiteral("filterapp.log")).toStdString();
        QCOMPARE(LogInitializer::prepareLogFileName("/opt/kav/bin/filterapp"), expected);
        // A trailing ".bin" is dropped, so both program names share one log file name. That name
        // carries no time stamp yet; the file sink adds it when it opens the file.
        QCOMPARE(LogInitializer::prepareLogFileName("/opt/kav/bin/filterapp.bin"), expected);
        QVERIFY(QDir(logFolder()).exists());
    }

    // Without a log folder the program logs to standard error only, never into the current folder.
    void uncreatableFolderMeansStandardErrorOnly() {
        // A plain file in the place of the data folder makes creating anything below it fail for
        // every user, root included, which permission bits would not.
        QFile blocker(data.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());
        QCOMPARE(LogInitializer::prepareLogFileName("/opt/kav/bin/filterapp"), std::string());

        QSettings settings(data.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
        // The list is compared again only after the logging object is gone, so a file created
        // while logging shuts down would be noticed as well.
        const QStringList before = QDir::current().entryList(QDir::Files);
        {
            auto logging = LogInitializer::init("", settings);
            spdlog::info("to standard error only");
            QVERIFY(spdlog::get("app"));
        }
        QCOMPARE(QDir::current().entryList(QDir::Files), before);
    }

    void loggersLevelsAndRouting() {
        QSettings settings(data.filePath(QStringLiteral("levels.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("app_loglevel"), QStringLiteral("debug"));
        // The capital letter makes this value unreadable on purpose: the "qt" logger must stay at
        // info, and the reason must appear as an error line of "app". The bad value must not stop
        // the other two levels from being applied.
        settings.setValue(QStringLiteral("qt_loglevel"), QStringLiteral("Debug"));
        settings.setValue(QStringLiteral("Qel_loglevel"), QStringLiteral("warning"));
        const std::string base = LogInitializer::prepareLogFileName("/opt/kav/bin/filterapp");
        {
            // The returned object keeps the logging set up for as long as it lives. The inner
            // block ends it before the file is read, so the checks after the block see the state
            // after shutdown.
            auto logging = LogInitializer::init(base, settings);
            QVERIFY(LogInitializer::getMainSink());
            QCOMPARE(spdlog::default_logger()->name(), std::string("app"));
            QCOMPARE(spdlog::get("app")->level(), spdlog::level::debug);
            QCOMPARE(spdlog::get("qt")->level(), spdlog::level::info);
            QCOMPARE(spdlog::get("Qel")->level(), spdlog::level::warn);

            spdlog::debug("a debug line of app");
            qWarning("a warning from Qt");
            qDebug("a Qt debug line below the qt level");
            // Level 3 arrives as a warning and 2 falls below the configured level. Levels 0 and 5
            // must leave no line either, although 5 is numerically above 3.
            Qel::Log("engine", 3, "value %d", 5);
            Qel::Log("engine", 2, "below the Qel level");
            Qel::Log("engine", 0, "level zero");
            Qel::Log("engine", 5, "level five");
            spdlog::get("app")->flush();
        }
        const QStringList files = logFiles(logFolder());
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(
                     QStringLiteral(
                         "^filterapp\\.\\d{4}\\.\\d{2}\\.\\d{2}-\\d{2}\\.\\d{2}\\.\\d{2}\\.log$"))
                     .match(files[0])
                     .hasMatch(),
                 qPrintable(files[0]));
        const QString log = readAll(QDir(logFolder()).filePath(files[0]));
        // The "qt" entry stops at "<" because the source position after it depends on how the test
        // is built; the end of that line is checked separately below.
        const QStringList expectedLines = {
            QStringLiteral("[app] [error] Cannot set log level for logger 'qt' from settings: "
                           "Cannot parse loglevel name 'Debug'"),
            QStringLiteral("[app] [debug] a debug line of app"),
            QStringLiteral("[qt] [warning] <"),
            QStringLiteral("[Qel] [warning] <engine> value 5"),
        };
        const QString missing = missingLine(log, expectedLines);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("missing: %1\n%2").arg(missing, log)));
        QVERIFY(log.contains(QStringLiteral("> a warning from Qt")));
        for (const char* absent :
             {"below the qt level", "below the Qel level", "level zero", "level five"})
            QVERIFY2(!log.contains(QLatin1String(absent)), absent);

        // After the end nothing is registered and late lines are dropped without harm.
        QVERIFY(!spdlog::get("app"));
        QVERIFY(!LogInitializer::getMainSink());
        // These three calls give nothing to compare: the test passes when they return without a
        // crash or an exception.
        spdlog::info("after the end");
        qWarning("Qt after the end");
        Qel::Log("engine", 3, "framework after the end");
    }

    // The library's own lines (a warning, and libtiff's error on a broken file read through the
    // library) reach the log file through "app", at their levels; nothing after the end.
    void libraryLinesReachTheLogFile() {
        QSettings settings(data.filePath(QStringLiteral("default-levels.ini")),
                           QSettings::IniFormat);
        const std::string base = LogInitializer::prepareLogFileName("/opt/kav/bin/filterapp");
        const QString broken = data.filePath(QStringLiteral("broken.tif"));
        {
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The header is the little-endian TIFF mark followed by 0x7fffffff as the offset of
            // the first directory, far beyond the end of an 8-byte file, so libtiff fails on it.
            // The explicit length is needed because the literal holds a zero byte, at which a
            // plain C string would end.
            file.write(QByteArray("II*\0\xff\xff\xff\x7f", 8));  // header only
        }
        // The number is handed to logf explicitly and used again in the expected text, so the two
        // agree whatever line it names.
        const int line = __LINE__ + 3;
        {
            auto logging = LogInitializer::init(base, settings);
            kav::debug::logf(__FILE__, line, kav::debug::LogLevel::Warning, "library warning %*") %
                7;
            kav::debug::logf(__FILE__, line, kav::debug::LogLevel::Debug, "below the app level");
            // A broken file gives an empty string rather than an exception; the failure shows only
            // in the log.
            QCOMPARE(kav::readKavParameters(broken.toStdString(), 0), std::string());
            spdlog::get("app")->flush();
        }
        // This call comes before the log is read, so a line that still reached the file would be
        // caught by the last check of the test.
        kav::debug::logf(__FILE__, line, kav::debug::LogLevel::Warning, "library after the end");
        const QStringList files = logFiles(logFolder());
        QCOMPARE(files.size(), 1);
        const QString log = readAll(QDir(logFolder()).filePath(files[0]));
        const QStringList expectedLines = {
            QStringLiteral("[app] [warning] <%1:%2> library warning 7")
                .arg(QString::fromUtf8(__FILE__))
                .arg(line),
            QStringLiteral("[app] [error] <imgio/tiff_helper:"),
        };
        const QString missing = missingLine(log, expectedLines);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("missing: %1\n%2").arg(missing, log)));
        QVERIFY2(log.contains(QStringLiteral("> libtiff error: ")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("below the app level")));
        QVERIFY(!log.contains(QStringLiteral("after the end")));
    }

    void qtMessageFormat_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QString>("expected");
        // The path holds two "src" folders and is cut after the last one. The signature loses its
        // return type and its parameters.
        QTest::newRow("source path trimmed")
            << QByteArray("/build/src/kav/src/image/Foo.cpp")
            << QByteArray("void ui::image::Foo::bar(int)")
            << QStringLiteral("<image/Foo.cpp:12><ui::image::Foo::bar> text");
        QTest::newRow("no src folder")
            << QByteArray("/home/x/Foo.cpp") << QByteArray("int main(int, char**)")
            << QStringLiteral("</home/x/Foo.cpp:12><main> text");
        // The empty arrays become null pointers in the test, as Qt passes them when a message
        // carries no source position.
        QTest::newRow("no context")
            << QByteArray() << QByteArray() << QStringLiteral("<:12><> text");
    }

    void qtMessageFormat() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, function);
        QFETCH(QString, expected);
        std::ostringstream out;
        // The stream is declared before the sink because the sink keeps only a reference to it.
        // The pattern leaves out the time, so the whole output can be compared exactly.
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out);
        sink->set_pattern("%n %l %v");
        auto logger = std::make_shared<spdlog::logger>("qt", sink);
        spdlog::register_logger(logger);
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), 12,
                                         function.isEmpty() ? nullptr : function.constData(),
                                         "default");
        ui::logging::QtLogger::handler(QtWarningMsg, context, QStringLiteral("text"));
        // A type that Qt does not define must be dropped: the comparison below allows for exactly
        // one line, that of the warning.
        ui::logging::QtLogger::handler(QtMsgType(42), context, QStringLiteral("unknown type"));
        // Registering a name twice throws in spdlog, so without this the next data row would fail
        // when it registers "qt" again.
        spdlog::drop("qt");
        QCOMPARE(QString::fromStdString(out.str()),
                 QStringLiteral("qt warning ") + expected + QLatin1Char('\n'));
    }

    void functionNames_data() {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("name");
        QTest::newRow("method") << QStringLiteral("void ui::image::Foo::bar(int)")
                                << QStringLiteral("ui::image::Foo::bar");
        QTest::newRow("no parenthesis")
            << QStringLiteral("static initializer") << QStringLiteral("static initializer");
        // With nothing before the parenthesis there is no name to cut out, so the whole text is
        // returned.
        QTest::newRow("parenthesis first")
            << QStringLiteral("(anonymous)") << QStringLiteral("(anonymous)");
        // Only the first parenthesis counts: "auto X::f" precedes it, and what follows the space
        // is "X::f", so a lambda is reported under its enclosing function.
        QTest::newRow("lambda") << QStringLiteral("auto X::f()::<lambda()>")
                                << QStringLiteral("X::f");
    }

    void functionNames() {
        QFETCH(QString, signature);
        QFETCH(QString, name);
        QCOMPARE(ui::logging::QtLogger::getFnName(signature), name);
    }

    void frameworkTextIsCut() {
        std::ostringstream out;
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out);
        sink->set_pattern("%v");
        spdlog::register_logger(std::make_shared<spdlog::logger>("Qel", sink));
        Qel::SetLoggingToUseCallback(&ui::logging::QelLogger::handler);
        const std::string longText(5000, 'x');
        Qel::Log("m", 4, "%s", longText.c_str());
        // The callback is taken away before its logger is dropped and before the stream goes out
        // of scope, so no later framework line can come through this test's set-up.
        Qel::SetLoggingToUseCallback(nullptr);
        spdlog::drop("Qel");
        // The limit of 2047 characters applies to the message alone; the "<m> " prefix comes on
        // top of it.
        QCOMPARE(out.str(), "<m> " + std::string(2047, 'x') + "\n");
    }

    // Six matching files: the four newest stay and the new one makes five; other files stay.
    void oldFilesAreRemoved() {
        QDir().mkpath(logFolder());
        const QStringList matching = {
            "filterapp.2024.01.01-00.00.01.log", "filterapp.2024.01.01-00.00.02.log",
            "filterapp.2024.01.01-00.00.03.log", "filterapp.2024.01.01-00.00.04.log",
            "filterapp.2024.01.01-00.00.05.log", "filterapp.2024.01.01-00.00.06.log"};
        // Near misses of the name pattern: another ending, another program's name, and ".log" that
        // is not at the end.
        const QStringList others = {"notes.txt", "other.2024.01.01-00.00.00.log",
                                    "filterapp.log.txt"};
        for (const QString& name : matching + others) {
            QFile file(QDir(logFolder()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder bearing the oldest matching name must be neither removed nor counted among the
        // files to keep.
        QDir(logFolder()).mkdir(QStringLiteral("filterapp.2000.01.01-00.00.00.log"));
        const std::string base =
            QDir(logFolder()).filePath(QStringLiteral("filterapp.log")).toStdString();
        // The constructor alone does the clean-up, so nothing needs to be logged. With 5 files to
        // keep, the six old ones and the new one make seven, and the two oldest go.
        dav::logging::timestamp_file_sink<std::mutex> sink(base, 5, 1000);

        const QStringList remaining =
            QDir(logFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(!remaining.contains(matching[i]), qPrintable(matching[i]));
        for (int i = 2; i < 6; ++i)
            QVERIFY2(remaining.contains(matching[i]), qPrintable(matching[i]));
        for (const QString& name : others) QVERIFY2(remaining.contains(name), qPrintable(name));
        QVERIFY(remaining.contains(QStringLiteral("filterapp.2000.01.01-00.00.00.log")));
        // The name filter is needed because logFiles also returns the log of the other program,
        // which would make six.
        QCOMPARE(logFiles(logFolder())
                     .filter(QRegularExpression(QStringLiteral("^filterapp\\.")))
                     .size(),
                 5);
    }

    // A file another run still writes (a window open while paste runs start) holds a shared lock,
    // as each sink does on its own file for as long as it lives: it stays, even among the oldest,
    // and goes once no run holds it.
    void aFileStillWrittenIsNotRemoved() {
        QDir().mkpath(logFolder());
        const QStringList matching = {
            "filterapp.2024.01.01-00.00.01.log", "filterapp.2024.01.01-00.00.02.log",
            "filterapp.2024.01.01-00.00.03.log", "filterapp.2024.01.01-00.00.04.log",
            "filterapp.2024.01.01-00.00.05.log", "filterapp.2024.01.01-00.00.06.log"};
        for (const QString& name : matching) {
            QFile file(QDir(logFolder()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString oldest = QDir(logFolder()).filePath(matching[0]);
        const std::string base =
            QDir(logFolder()).filePath(QStringLiteral("filterapp.log")).toStdString();
        {
            const kav::filesystem::FileDescriptor otherRun(
                ::open(QFile::encodeName(oldest), O_RDONLY | O_CLOEXEC));
            // This lock stands for the other run; it works within one process because the sink
            // opens the file through a descriptor of its own.
            QCOMPARE(::flock(otherRun.get(), LOCK_SH), 0);
            dav::logging::timestamp_file_sink<std::mutex> sink(base, 5, 1000);
            const QStringList remaining = logFiles(logFolder());
            QVERIFY(remaining.contains(matching[0]));
            QVERIFY(!remaining.contains(matching[1]));
            // Only the second oldest goes. The locked file stays on top of the allowance, so six
            // files remain for a moment: the locked one, four old ones and the new one. No further
            // file is removed in its place.
            for (int i = 2; i < 6; ++i)
                QVERIFY2(remaining.contains(matching[i]), qPrintable(matching[i]));

            const QString own = QString::fromStdString(sink.fileName());
            // The shared attempt succeeding shows that the file exists and can be opened, so the
            // refusal of the exclusive one really means that the sink holds a shared lock.
            QVERIFY(lockable(own, LOCK_SH));
            QVERIFY(!lockable(own, LOCK_EX));
        }
        QVERIFY(lockable(oldest, LOCK_EX));
        dav::logging::timestamp_file_sink<std::mutex> next(base, 5, 1000);
        QVERIFY(!logFiles(logFolder()).contains(matching[0]));
    }

    // With a small limit the file ends with the final line, while the other sink (standard error
    // in the program) keeps receiving every line.
    void fileStopsAtTheLimit() {
        QDir().mkpath(logFolder());
        const std::string base =
            QDir(logFolder()).filePath(QStringLiteral("limited.log")).toStdString();
        // A line takes about 53 bytes here, so the forty lines come to more than 2000 bytes and
        // pass the limit after about eight.
        constexpr std::size_t kLimit = 400;
        auto file =
            std::make_shared<dav::logging::timestamp_file_sink<std::mutex>>(base, 5, kLimit);
        const QString path = QString::fromStdString(file->fileName());
        std::ostringstream console;
        auto other = std::make_shared<spdlog::sinks::ostream_sink_mt>(console);
        auto dist = std::make_shared<spdlog::sinks::dist_sink<std::mutex>>(
            std::vector<spdlog::sink_ptr>{file, other});
        spdlog::logger logger("app", dist);
        for (int i = 0; i < 40; ++i) logger.info("line number {}", i);
        logger.flush();

        const QString content = readAll(path);
        // The allowance of 200 bytes covers the line that crosses the limit and the closing line
        // of about 92 bytes.
        QVERIFY(content.size() < int(kLimit) + 200);
        const QStringList lines = content.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 2);
        QVERIFY2(lines.last().endsWith(QStringLiteral(
                     "[app] [critical] The log file limit exceeded! Logging is stopped.")),
                 qPrintable(lines.last()));
        QVERIFY(!content.contains(QStringLiteral("line number 39")));
        QVERIFY(QString::fromStdString(console.str()).contains(QStringLiteral("line number 39")));
        // Exactly forty lines: the closing line goes into the file alone and is not passed to the
        // other sink.
        QCOMPARE(QString::fromStdString(console.str()).count(QLatin1Char('\n')), 40);
    }

    // A file already at the limit when opened receives nothing.
    void fileAlreadyFullReceivesNothing() {
        QDir().mkpath(logFolder());
        const std::string base =
            QDir(logFolder()).filePath(QStringLiteral("full.log")).toStdString();
        auto sink = std::make_shared<dav::logging::timestamp_file_sink<std::mutex>>(base, 5, 10);
        const QString path = QString::fromStdString(sink->fileName());
        {
            // The stamped name is known only once the sink exists, so the file is filled through a
            // second handle afterwards. It holds 20 bytes against a limit of 10 before the first
            // line is logged.
            QFile fill(path);
            QVERIFY(fill.open(QIODevice::Append));
            fill.write(QByteArray(20, 'x'));
        }
        spdlog::logger logger("app", sink);
        logger.info("dropped");
        logger.flush();
        // Not even the closing line is added, unlike in a file that reaches its limit while being
        // written.
        QCOMPARE(readAll(path), QString(20, QLatin1Char('x')));
    }
};

QTEST_GUILESS_MAIN(LoggingTest)
#include "LoggingTest.moc"
