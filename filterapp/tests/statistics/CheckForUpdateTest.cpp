// The update check against a local HTTPS server: when an automatic check is due, the request it
// sends, the popup for each answer, the stored time of the last check (read back with xmllint),
// the server override, consent, and the "Install now" button.

#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "HistoryTestSupport.h"
#include "StatisticsTestSupport.h"
#include "UsageServer.h"
#include "settings/LegacyConfigFormat.h"
#include "statistics/CheckForUpdate.h"
#include "statistics/UpdateCheckClock.h"
#include "statistics/UpdateProtocol.h"
#include "window/PopupController.h"

// Declared before the data columns that use it.
Q_DECLARE_METATYPE(std::string)

using statisticstest::commandOutput;
using statisticstest::UsageServer;
using ui::window::PopupContent;
using ui::window::PopupController;

namespace {

// The test's "now": 2023-11-14 22:13:20 UTC.
constexpr long long kNow = 1'700'000'000;
// The expected popup wording, with 5.0.4 as configure() writes it. answers_data() makes the texts
// for other versions by replacing 5.1.0 in kNewerText, so that number has to stay in it.
const QString kNewerText = QStringLiteral(
    "Kav Collection 5.1.0 is now available - you have 5.0.4. Would you like to download it now?");
const QString kUpToDateText =
    QStringLiteral("Kav Collection 5.0.4 is currently the newest version available.");
const QString kFailedText = QStringLiteral(
    "Could not connect to the update server. Please try again later or check your internet "
    "connection.");
const QString kNewer = QStringLiteral("A new version of Kav Collection is available!");
const QString kUpToDate = QStringLiteral("You're up-to-date!");
const QString kFailed = QStringLiteral("Request failed");
const QString kIcon =
    QStringLiteral("qrc:/res/images/logo/icon-logo-side-panel-kav-collection.svg");
const std::string kUpdatePath = "/CheckForUpdates/WSCheckForUpdates.asmx";

// The value an `xmllint --xpath` expression gives for a file, without xmllint's closing newline.
std::string xpath(const std::string& file, const std::string& expression) {
    // Both arguments are put between single quotes, so neither may contain one; the expressions in
    // this test therefore quote their names with double quotes.
    std::string value = commandOutput("xmllint --xpath '" + expression + "' '" + file + "'");
    if (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

}  // namespace

// Receives the addresses that the application hands to the desktop's URL handler.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

// A typical test writes a configuration, notes how many requests the server has seen, runs
// check(), and then compares three traces: the new requests, the popup, and the LastCheck that the
// file now holds. The server and the popup queue outlive a single test, so requests are counted
// from a starting number and init() resets the queue.
class CheckForUpdateTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir root;
    UsageServer server;
    QSettings::Format format = QSettings::InvalidFormat;

    QString path() const { return root.filePath(QStringLiteral("KavCollection.cfg")); }

    // A configuration file that allows automatic checks and names the test server, with the
    // row's values on top (a null QString removes a key).
    void configure(const QMap<QString, QVariant>& changes = {}) {
        // LastCheck is left out here, which makes an automatic check due unless the row sets it.
        QSettings::SettingsMap values = {
            {QStringLiteral("Checkforupdate/AutomaticCheckAllowed"), true},
            {QStringLiteral("Checkforupdate/Server"), QString::fromStdString(server.host())},
            {QStringLiteral("Update/Version"), QStringLiteral("5.0.4")}};
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            // Null and empty differ here: a null QString takes the key out of the file, while
            // QStringLiteral("") is written as an empty value. A bool such as false fails the type
            // test and is inserted like other values.
            if (it.value().userType() == QMetaType::QString && it.value().toString().isNull())
                values.remove(it.key());
            else
                values.insert(it.key(), it.value());
        }
        statisticstest::writeConfiguration(path(), values);
    }

    // The store lives just for this call: its destructor writes pending changes to the file, which
    // storedLastCheck() then reads with a separate program.
    void check(bool manual) {
        QSettings store(path(), format);
        ui::common::checkforupdate::checkForNewUpdateIfNeededSync(store, manual);
    }

    // LastCheck as the file holds it, read by xmllint; empty when absent.
    std::string storedLastCheck() const {
        // A missing or malformed file would give an empty string, just as an absent key does. The
        // marker keeps such a file from passing in the tests that expect no LastCheck.
        if (xpath(path().toStdString(), "count(/configuration)") != "1") return "unreadable";
        return xpath(path().toStdString(),
                     "string(/configuration/group[@name=\"Checkforupdate\"]"
                     "/key[@name=\"LastCheck\"]/@value)");
    }

    // The update requests the server received since `before` of them had arrived.
    std::vector<UsageServer::Request> requestsSince(std::size_t before) const {
        // The server's list grows over the whole run. With 3 requests before and 4 now, one is
        // left. The number must be an earlier size of this list, or the erase would run past its
        // end.
        auto all = server.requests();
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(before));
        return all;
    }

    // The popup shown, taken off the queue; a default content when none was queued.
    static PopupContent takePopup() {
        // Reads the content first, since reset() empties the queue. A default content has an empty
        // subject, which the tests take as the sign that no popup was shown.
        auto& popups = PopupController::instance();
        if (popups.isQueueEmpty()) return {};
        const PopupContent content = popups.getContent();
        popups.reset();
        return content;
    }

private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions. The clock counts in millionths of a
    // second, hence the factor, whereas LastCheck is in seconds. The environment variable is
    // removed so that an inherited one can't turn requests away from the test server.
    void initTestCase() {
        QVERIFY2(server.started(), "the test server did not start");
        statisticstest::selectTestFilter(root.path());
        format = QSettings::registerFormat(QStringLiteral("cfg"), ui::settings::legacy::readXmlFile,
                                           ui::settings::legacy::writeXmlFile, Qt::CaseSensitive);
        QVERIFY(format != QSettings::InvalidFormat);
        kav::checkforupdate::testing::setClock([] { return kNow * 1'000'000; });
        qunsetenv("QEL_KAV_CHECKFORUPDATE_SERVER");
    }

    void cleanupTestCase() { kav::checkforupdate::testing::setClock({}); }

    // Qt Test runs this before each test function and each data row, so a popup or an answer left
    // by one row can't reach the next.
    void init() {
        PopupController::instance().reset();
        server.setAnswer("upToDate");
    }

    // The first argument is read and written. One day is 86,400 seconds, and the age must exceed
    // it: 86,401 is due and moves the time to now, while exactly 86,400 is not due and leaves the
    // time as it was.
    void dueTestSetsTheTimeOnlyWhenDue() {
        long long last = kNow - 86'401;
        QVERIFY(kav::checkforupdate::checkTimestampForUpdate(last, true));
        QCOMPARE(last, kNow);
        last = kNow - 86'400;
        QVERIFY(!kav::checkforupdate::checkTimestampForUpdate(last, true));
        QCOMPARE(last, kNow - 86'400);
    }

    // The rows sit on both sides of each limit: 86,400 and 86,401 seconds for a daily check,
    // 5,184,000 (60 times 86,400) and one more when IsEnabled is false. A LastCheck that is zero,
    // absent or not a number counts as due.
    void automaticCheckWhenDue_data() {
        QTest::addColumn<QVariant>("lastCheck");
        QTest::addColumn<QVariant>("daily");
        QTest::addColumn<bool>("due");
        const QVariant absent = QString();
        const auto ago = [](long long seconds) {
            return QVariant(QString::number(kNow - seconds));
        };
        QTest::newRow("LastCheck 0") << QVariant(QStringLiteral("0")) << QVariant(true) << true;
        QTest::newRow("LastCheck absent") << absent << QVariant(false) << true;
        QTest::newRow("LastCheck not a number")
            << QVariant(QStringLiteral("12abc")) << QVariant(true) << true;
        QTest::newRow("daily, one day ago") << ago(86'400) << QVariant(true) << false;
        QTest::newRow("daily, one day and a second ago") << ago(86'401) << QVariant(true) << true;
        QTest::newRow("IsEnabled absent means daily") << ago(86'401) << absent << true;
        QTest::newRow("not daily, one day and a second ago")
            << ago(86'401) << QVariant(false) << false;
        QTest::newRow("not daily, 60 days ago") << ago(5'184'000) << QVariant(false) << false;
        QTest::newRow("not daily, 60 days and a second ago")
            << ago(5'184'001) << QVariant(false) << true;
        // A negative age gives kNow + 5,184,001, so 1,705,184,001. The distance is beyond even the
        // 60-day limit, so the row would fail if the check ignored the sign of the difference.
        QTest::newRow("in the future") << ago(-5'184'001) << QVariant(true) << false;
    }

    void automaticCheckWhenDue() {
        QFETCH(QVariant, lastCheck);
        QFETCH(QVariant, daily);
        QFETCH(bool, due);
        configure({{QStringLiteral("Checkforupdate/LastCheck"), lastCheck},
                   {QStringLiteral("Checkforupdate/IsEnabled"), daily}});
        const std::size_t before = server.requests().size();
        check(false);
        QCOMPARE(requestsSince(before).size(), std::size_t(due ? 1 : 0));
        // A check that is due stores the present time, whatever LastCheck held before; one that is
        // not due must leave the text as the row wrote it.
        QCOMPARE(storedLastCheck(),
                 due ? std::to_string(kNow) : lastCheck.toString().toStdString());
        QCOMPARE(takePopup().subject, QString());
    }

    void requestBodyMatchesTheGoldenFile() {
        QFile golden(QStringLiteral(STATISTICS_TEST_DATA "/FindUpdateRequest.xml"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(kav::checkforupdate::requestBody("updates.example", "5.0.4"),
                 golden.readAll().toStdString());
    }

    void requestReachesTheServerEscaped() {
        // Holds three characters with a meaning in XML: the version passes through the
        // configuration file, the request body and the popup text, and must survive each of them.
        const QString version = QStringLiteral("5<&\"x");
        configure({{QStringLiteral("Update/Version"), version}});
        const std::size_t before = server.requests().size();
        check(true);
        const auto requests = requestsSince(before);
        QCOMPARE(requests.size(), std::size_t(1));
        QCOMPARE(requests[0].method, std::string("POST"));
        QCOMPARE(requests[0].path, kUpdatePath);
        QCOMPARE(requests[0].contentType, std::string("text/xml; charset=utf-8"));
        QCOMPARE(requests[0].body,
                 kav::checkforupdate::requestBody(server.host(), version.toStdString()));
        // Read back by an independent parser: well-formed, the version whole, the service's
        // namespace built from the host, and "auto" true also on a manual check.
        const std::string file = root.filePath(QStringLiteral("body.xml")).toStdString();
        // The unnamed stream closes at the end of this statement, so the body is written out
        // before xmllint opens the file.
        std::ofstream(file) << requests[0].body;
        QCOMPARE(xpath(file, "string(//*[local-name()=\"version\"])"), version.toStdString());
        QCOMPARE(xpath(file, "namespace-uri(//*[local-name()=\"FindUpdate\"])"),
                 "http://" + server.host() + "/CheckForUpdates");
        QCOMPARE(xpath(file, "string(//*[local-name()=\"auto\"])"), std::string("true"));
        QCOMPARE(xpath(file, "string(//*[local-name()=\"platform\"])"), std::string("LINUX"));
        // The popup shows the version as text.
        QCOMPARE(takePopup().text,
                 QStringLiteral("Kav Collection 5&lt;&amp;&quot;x is currently the newest "
                                "version available."));
    }

    // Runs each answer as an automatic and as a manual check. A new version shows a popup in both;
    // the other answers are silent in the automatic check and show an OK popup in the manual one.
    // The four failures leave LastCheck absent, so the next automatic check is due again.
    void answers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("written");
        const QStringList install = {QStringLiteral("Install now"), QStringLiteral("Later")};
        const QStringList ok = {QStringLiteral("OK")};
        for (const bool manual : {false, true}) {
            const char* kind = manual ? "manual" : "automatic";
            const auto row = [kind](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(name))));
            };
            row("newer version") << QStringLiteral("newer") << manual << kNewer << kNewerText
                                 << install << true;
            // Replaces in a copy, since QString::replace() changes the string it is called on and
            // the constant serves other rows.
            row("the second of two versions")
                << QStringLiteral("twoVersions") << manual << kNewer
                << QString(kNewerText).replace(QStringLiteral("5.1.0"), QStringLiteral("5.2.0"))
                << install << true;
            row("markup in the version")
                << QStringLiteral("markup") << manual << kNewer
                << QString(kNewerText)
                       .replace(QStringLiteral("5.1.0"), QStringLiteral("&lt;b&gt;6&lt;/b&gt;"))
                << install << true;
            row("version only") << QStringLiteral("versionOnly") << manual
                                << (manual ? kUpToDate : QString())
                                << (manual ? kUpToDateText : QString())
                                << (manual ? ok : QStringList()) << true;
            row("neither") << QStringLiteral("upToDate") << manual
                           << (manual ? kUpToDate : QString())
                           << (manual ? kUpToDateText : QString()) << (manual ? ok : QStringList())
                           << true;
            for (const char* failure : {"notXml", "empty", "status500", "httpAddress"}) {
                row(failure) << QString::fromLatin1(failure) << manual
                             << (manual ? kFailed : QString()) << (manual ? kFailedText : QString())
                             << (manual ? ok : QStringList()) << false;
            }
        }
    }

    void answers() {
        QFETCH(QString, answer);
        QFETCH(bool, manual);
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        QFETCH(bool, written);
        configure();
        server.setAnswer(answer.toStdString());
        historytest::LogCapture log;
        const std::size_t before = server.requests().size();
        check(manual);
        QCOMPARE(requestsSince(before).size(), std::size_t(1));
        QCOMPARE(storedLastCheck(), written ? std::to_string(kNow) : std::string());
        const PopupContent popup = takePopup();
        QCOMPARE(popup.subject, subject);
        QCOMPARE(popup.text, text);
        QCOMPARE(popup.buttons, buttons);
        // Title, type and icon are the same for each popup, so they are checked here and not in
        // the rows. mid(3) turns qrc:/res into :/res, the path by which QFile finds a built-in
        // resource.
        if (!subject.isEmpty()) {
            QCOMPARE(popup.title, QStringLiteral("Updating Kav Collection"));
            QCOMPARE(popup.type, PopupContent::MESSAGE_POPUP);
            QCOMPARE(popup.dialogIcon, kIcon);
            QVERIFY(popup.showAgainKey.isEmpty());
            QVERIFY(QFile::exists(QString(kIcon).mid(3)));
        }
        if (answer == QStringLiteral("httpAddress"))
            QVERIFY(log.text().find("is not https: http://downloads.example/kav.tar.gz") !=
                    std::string::npos);
    }

    // The variable must win over a configured address, and also serve when the Server key is
    // missing: the null QString of the second row makes configure() remove it.
    void environmentRedirectsTheRequest_data() {
        QTest::addColumn<QString>("setting");
        QTest::newRow("other server") << QStringLiteral("127.0.0.1:1");
        QTest::newRow("no server") << QString();
    }

    void environmentRedirectsTheRequest() {
        QFETCH(QString, setting);
        configure({{QStringLiteral("Checkforupdate/Server"), setting}});
        server.setAnswer("newer");
        qputenv("QEL_KAV_CHECKFORUPDATE_SERVER", QByteArray::fromStdString(server.host()));
        const std::size_t before = server.requests().size();
        check(false);
        // Removed before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the variable set for the tests that follow.
        qunsetenv("QEL_KAV_CHECKFORUPDATE_SERVER");
        QCOMPARE(requestsSince(before).size(), std::size_t(1));
        QCOMPARE(takePopup().subject, kNewer);
        QCOMPARE(storedLastCheck(), std::to_string(kNow));
    }

    // Consent is refused, the daily check is off and the last one was 10 seconds ago. The
    // automatic check goes first and must send nothing; the manual one then sends its request in
    // spite of all three, and moves LastCheck to now.
    void manualCheckIgnoresScheduleAndConsent() {
        const QString recent = QString::number(kNow - 10);
        configure({{QStringLiteral("Checkforupdate/AutomaticCheckAllowed"), false},
                   {QStringLiteral("Checkforupdate/IsEnabled"), false},
                   {QStringLiteral("Checkforupdate/LastCheck"), recent}});
        const std::size_t before = server.requests().size();
        check(false);
        QCOMPARE(requestsSince(before).size(), std::size_t(0));
        check(true);
        QCOMPARE(requestsSince(before).size(), std::size_t(1));
        QCOMPARE(takePopup().subject, kUpToDate);
        QCOMPARE(storedLastCheck(), std::to_string(kNow));
    }

    void automaticCheckNeedsConsent_data() {
        QTest::addColumn<QVariant>("consent");
        QTest::newRow("absent") << QVariant(QString());
        QTest::newRow("false") << QVariant(false);
    }

    // LastCheck is absent, so the check would be due and the missing consent is what stops it. The
    // answer offers a new version, so a request sent by mistake would show a popup too.
    void automaticCheckNeedsConsent() {
        QFETCH(QVariant, consent);
        configure({{QStringLiteral("Checkforupdate/AutomaticCheckAllowed"), consent}});
        server.setAnswer("newer");
        const std::size_t before = server.requests().size();
        check(false);
        QCOMPARE(requestsSince(before).size(), std::size_t(0));
        QCOMPARE(takePopup().subject, QString());
        QCOMPARE(storedLastCheck(), std::string());
    }

    void withoutServerOrVersionNothingIsAsked_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<std::string>("logged");
        QTest::newRow("no server, automatic")
            << QStringLiteral("Checkforupdate/Server") << false << QString() << std::string();
        QTest::newRow("no server, manual")
            << QStringLiteral("Checkforupdate/Server") << true << kFailed
            << std::string("[error] No update server is configured");
        QTest::newRow("empty version, manual")
            << QStringLiteral("Update/Version") << true << kFailed
            << std::string("[warning] No installed version is known");
    }

    void withoutServerOrVersionNothingIsAsked() {
        QFETCH(QString, key);
        QFETCH(bool, manual);
        QFETCH(QString, subject);
        QFETCH(std::string, logged);
        // The text is empty but not null, so configure() writes the key instead of removing it. A
        // manual check must then show the failure and log its reason, while the automatic one
        // stays silent in both.
        configure({{key, QStringLiteral("")}});
        historytest::LogCapture log;
        const std::size_t before = server.requests().size();
        check(manual);
        QCOMPARE(requestsSince(before).size(), std::size_t(0));
        QCOMPARE(takePopup().subject, subject);
        QCOMPARE(storedLastCheck(), std::string());
        if (logged.empty())
            QCOMPARE(log.text(), std::string());
        else
            QVERIFY2(log.text().find(logged) != std::string::npos, log.text().c_str());
    }

    // Takes over the https scheme, so QDesktopServices calls open() on the catcher and starts no
    // browser. Three checks bring three popups, each closed with another button, and exactly one
    // address may arrive in the end, so two of the buttons must open nothing.
    void installNowOpensTheAddress() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        configure();
        server.setAnswer("newer");
        auto& popups = PopupController::instance();
        for (const auto button : {PopupController::CANCEL_BUTTON, PopupController::CLOSE_BUTTON,
                                  PopupController::DEFAULT_OK_BUTTON}) {
            check(true);
            QVERIFY(!popups.isQueueEmpty());
            popups.close(false, button);
        }
        // Taken back while the catcher still exists, and ahead of the comparison, which returns at
        // once on failure.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral(
                                     "https://downloads.example/kav-collection-5.1.0.tar.gz"))});
    }
};

QTEST_MAIN(CheckForUpdateTest)
#include "CheckForUpdateTest.moc"
