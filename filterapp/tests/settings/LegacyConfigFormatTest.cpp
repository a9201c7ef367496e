// The configuration-file format: round trips through our writer and reader, cross-reads by
// xmllint and by boost's property-tree reader, and the reader's handling of odd documents.

#include <QBuffer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/ConfigValues.h"
#include "settings/LegacyConfigFormat.h"

using ui::settings::legacy::readXmlFile;
using ui::settings::legacy::writeXmlFile;

namespace {

// Feeds a document to the reader from memory. The map is returned even when the read fails, so
// callers must look at ok before relying on its contents.
QSettings::SettingsMap readText(const QByteArray& xml, bool* ok) {
    QBuffer buffer;
    // QBuffer ignores setData while it is open, so the bytes go in before open.
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    *ok = readXmlFile(buffer, map);
    return map;
}

QByteArray writeText(const QSettings::SettingsMap& map) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A failed write becomes an empty array, which the reader rejects as a document, so a round
    // trip reports it through ok.
    if (!writeXmlFile(buffer, map)) return {};
    return buffer.data();
}

// Supplies the declaration and the root element, so a data row spells out just the part it is
// about. The malformed and empty rows bypass it because they need a broken root.
QByteArray wrap(const char* body) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><configuration>") + body +
           "</configuration>";
}

// Failures come back as ordinary text with a prefix instead of an empty string. A caller comparing
// with the expected output therefore fails and shows the error text, also when the tool can't be
// started.
QString runXmllint(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xmllint"), arguments);
    // waitForFinished returns false both when the process can't start and when 30 seconds pass, so
    // the exit code is read just for a finished run.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("xmllint failed: ") +
               QString::fromUtf8(process.readAllStandardError());
    // The tool ends its output with a newline, which trimmed removes so that results compare equal
    // to plain literals.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

// Text goes through the helpers above for tests of the reader and writer alone, and through a
// registered QSettings format for tests on real files. Those two tests register the format
// themselves, so either can run on its own.
class LegacyConfigFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesTheDocumentLayoutExactly() {
        QSettings::SettingsMap map;
        // Inserted in reverse on purpose: SettingsMap is a QMap sorted by key, so the output must
        // come out as A/x, A/y, B/z whatever the insertion order.
        map.insert(QStringLiteral("B/z"), QStringLiteral("text"));
        map.insert(QStringLiteral("A/y"), false);
        map.insert(QStringLiteral("A/x"), true);
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<configuration>\n"
            "    <group name=\"A\">\n"
            "        <key name=\"x\" type=\"bool\" value=\"1\"/>\n"
            "        <key name=\"y\" type=\"bool\" value=\"0\"/>\n"
            "    </group>\n"
            "    <group name=\"B\">\n"
            "        <key name=\"z\" type=\"string\" value=\"text\"/>\n"
            "    </group>\n"
            "</configuration>\n";
        // The comparison is byte for byte, so indentation, attribute order and the final newline
        // are all part of what is fixed here.
        QCOMPARE(writeText(map), expected);
    }

    void emptyMapIsAnEmptyConfiguration() {
        bool ok = false;
        const QByteArray xml = writeText({});
        // Both spellings are the same XML, so the test accepts either form of the empty element.
        QVERIFY(xml.contains("<configuration/>") ||
                xml.contains("<configuration></configuration>"));
        QVERIFY(readText(xml, &ok).isEmpty());
        QVERIFY(ok);
    }

    void roundTripKeepsBooleansAndTextsAndTurnsNumbersIntoText() {
        QSettings::SettingsMap map;
        map.insert(QStringLiteral("Checkforupdate/IsEnabled"), true);
        map.insert(QStringLiteral("Checkforupdate/LastCheck"),
                   QStringLiteral("2024-05-17T09:30:05"));
        // The ampersand, angle brackets and both quote characters have to be escaped inside an
        // attribute and come back unchanged.
        map.insert(QStringLiteral("Checkforupdate/Server"),
                   QStringLiteral("https://a.example/?x=1&y=<2>\"'"));
        map.insert(QStringLiteral("Instrumentation/MixpanelSandbox"), false);
        map.insert(QStringLiteral("Installer/Version"), QString::fromUtf8("5.0.4 – ünïcode"));
        // The format has types for booleans and text but none for numbers, so 42 is written as
        // text and returns as the string "42".
        map.insert(QStringLiteral("Numbers/count"), 42);
        bool ok = false;
        const QSettings::SettingsMap back = readText(writeText(map), &ok);
        QVERIFY(ok);
        QSettings::SettingsMap expected = map;
        expected[QStringLiteral("Numbers/count")] = QStringLiteral("42");
        // Comparing the key lists first catches lost and extra entries, which the loop over the
        // expected keys alone would not report as such.
        QCOMPARE(back.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // The type is checked separately because QVariant equality can convert between types:
            // an int 42 and the text "42" may compare equal.
            QCOMPARE(back[it.key()].type(), it.value().type());
            QCOMPARE(back[it.key()], it.value());
        }
    }

    void keysWithoutExactlyOneGroupAreSkipped() {
        QSettings::SettingsMap map;
        map.insert(QStringLiteral("lonely"), QStringLiteral("a"));
        map.insert(QStringLiteral("A/b/c"), QStringLiteral("b"));
        map.insert(QStringLiteral("G/k"), QStringLiteral("c"));
        // Announcing a message to QtTest also makes it required: the test fails if the warning
        // never arrives. "lonely" has no group, and "A/b/c" has one level too many.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("Invalid group provided to the legacy KAV format writer.*lonely"));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                "Invalid group provided to the legacy KAV format writer.*\"A\", \"b\", \"c\""));
        bool ok = false;
        const QSettings::SettingsMap back = readText(writeText(map), &ok);
        QVERIFY(ok);
        // Skipping a bad key doesn't fail the write; the valid G/k still reaches the document.
        QCOMPARE(back.keys(), QStringList{QStringLiteral("G/k")});
    }

    void readerEdgeCases_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariantMap>("expected");
        const auto g = [](const char* keys) {
            // The temporary string lives until the end of this full expression, and wrap copies
            // its characters into a QByteArray before then.
            return wrap((std::string("<group name=\"G\">") + keys + "</group>").c_str());
        };
        QTest::newRow("bool 1") << g("<key name=\"k\" type=\"bool\" value=\"1\"/>") << true
                                << QVariantMap{{"G/k", true}};
        // A boolean is true for the exact text "1". Both "true" and " 1" read as false, and
        // neither makes the read fail.
        QTest::newRow("bool text true reads false")
            << g("<key name=\"k\" type=\"bool\" value=\"true\"/>") << true
            << QVariantMap{{"G/k", false}};
        QTest::newRow("bool with leading space reads false")
            << g("<key name=\"k\" type=\"bool\" value=\" 1\"/>") << true
            << QVariantMap{{"G/k", false}};
        // The int key is dropped without an error and reading goes on, so the string key after it
        // still arrives.
        QTest::newRow("unknown type ignored") << g("<key name=\"n\" type=\"int\" value=\"3\"/><key "
                                                   "name=\"s\" type=\"string\" value=\"x\"/>")
                                              << true << QVariantMap{{"G/s", "x"}};
        QTest::newRow("missing type ignored")
            << g("<key name=\"k\" value=\"x\"/>") << true << QVariantMap{};
        // A missing value attribute still creates the entry, with empty text, unlike a missing
        // type, which drops the key.
        QTest::newRow("missing value is empty text")
            << g("<key name=\"k\" type=\"string\"/>") << true << QVariantMap{{"G/k", ""}};
        QTest::newRow("later duplicate wins")
            << g("<key name=\"k\" type=\"string\" value=\"first\"/><key name=\"k\" type=\"string\" "
                 "value=\"second\"/>")
            << true << QVariantMap{{"G/k", "second"}};
        QTest::newRow("two groups")
            << wrap(
                   "<group name=\"A\"><key name=\"x\" type=\"string\" value=\"1\"/></group>"
                   "<group name=\"B\"><key name=\"y\" type=\"bool\" value=\"0\"/></group>")
            << true << QVariantMap{{"A/x", "1"}, {"B/y", false}};
        // The inner group's name takes the place of the outer one: the key becomes B/k, not A/B/k.
        QTest::newRow("nested group replaces the path")
            << wrap(
                   "<group name=\"A\"><group name=\"B\"><key name=\"k\" type=\"string\" "
                   "value=\"v\"/></group></group>")
            << true << QVariantMap{{"B/k", "v"}};
        // Element names are matched by case. The document is still well-formed, so the read
        // succeeds with an empty map.
        QTest::newRow("other letter case is not the format's")
            << wrap("<Group name=\"A\"><KEY name=\"x\" type=\"string\" value=\"1\"/></Group>")
            << true << QVariantMap{};
        QTest::newRow("comments and text skipped")
            << wrap(
                   "<!-- note --><group name=\"G\">text<key name=\"k\" type=\"string\" "
                   "value=\"v\"/></group>")
            << true << QVariantMap{{"G/k", "v"}};
        // The input ends with two elements still open, so the reader must report failure rather
        // than an empty configuration.
        QTest::newRow("malformed")
            << QByteArray("<configuration><group name=\"G\">") << false << QVariantMap{};
        QTest::newRow("empty file") << QByteArray() << false << QVariantMap{};
    }

    void readerEdgeCases() {
        QFETCH(QByteArray, xml);
        QFETCH(bool, ok);
        QFETCH(QVariantMap, expected);
        // Starting from the opposite of the expected result means that a match can only come from
        // the reader's answer.
        bool readOk = !ok;
        const QSettings::SettingsMap map = readText(xml, &readOk);
        QCOMPARE(readOk, ok);
        // After a failed read the map's contents are left unchecked, so nothing here fixes what a
        // partial read leaves behind.
        if (ok) QCOMPARE(QVariantMap(map), expected);
    }

    // The file that QSettings writes through the registered format is read by xmllint and by the
    // property-tree reader, and by QSettings again after a restart.
    void settingsFileIsReadableByIndependentReaders() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("KavCollection.cfg"));
        const QSettings::Format format = QSettings::registerFormat(
            QStringLiteral("cfg"), readXmlFile, writeXmlFile, Qt::CaseSensitive);
        {
            QSettings store(path, format);
            store.setValue(QStringLiteral("Checkforupdate/IsEnabled"), true);
            store.setValue(QStringLiteral("Checkforupdate/Server"),
                           QStringLiteral("https://u.example/a?b=1&c=2"));
            store.setValue(QStringLiteral("Installer/Version"), QStringLiteral("5.0.4"));
            // Forces the write now, so that status reports its outcome and the readers below find
            // the file on disk.
            store.sync();
            QCOMPARE(store.status(), QSettings::NoError);
        }
        // With --noout the tool prints nothing for a well-formed file, so an empty string means
        // success and a parse error shows up as the prefixed text.
        QCOMPARE(runXmllint({QStringLiteral("--noout"), path}), QString());
        // The XPath string() result is unescaped, so getting the plain "&" back shows that the
        // writer escaped it correctly.
        QCOMPARE(runXmllint({QStringLiteral("--xpath"),
                             QStringLiteral("string(/configuration/group[@name='Checkforupdate']/"
                                            "key[@name='Server']/@value)"),
                             path}),
                 QStringLiteral("https://u.example/a?b=1&c=2"));
        // Three keys were stored but two share Checkforupdate, so they must sit in one group
        // element and not in one each.
        QCOMPARE(runXmllint({QStringLiteral("--xpath"), QStringLiteral("count(//group)"), path}),
                 QStringLiteral("2"));
        const auto file = boost::filesystem::path(path.toStdString());
        // This reader returns the attribute's text, so the boolean appears as "1" and not as
        // "true".
        QCOMPARE(dav::getKavConfigParameterValue(file, "Checkforupdate", "IsEnabled"),
                 std::string("1"));
        QCOMPARE(dav::getKavConfigParameterValue(file, "Installer", "Version"),
                 std::string("5.0.4"));

        QSettings reopened(path, format);
        QCOMPARE(reopened.value(QStringLiteral("Checkforupdate/IsEnabled")), QVariant(true));
        QCOMPARE(reopened.value(QStringLiteral("Installer/Version")).toString(),
                 QStringLiteral("5.0.4"));
    }

    void brokenFileReadsAsDefaults() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("KavCollection.cfg"));
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The text stops inside a tag, so the document can't be parsed and the version must not
        // appear.
        broken.write("<configuration><group name=\"Installer\"><key name=\"Version\"");
        // Closing flushes the bytes to disk before QSettings opens the same path.
        broken.close();
        const QSettings::Format format = QSettings::registerFormat(
            QStringLiteral("cfg"), readXmlFile, writeXmlFile, Qt::CaseSensitive);
        QSettings store(path, format);
        QCOMPARE(store.value(QStringLiteral("Installer/Version")).toString(), QString());
        // The value lookup alone looks like a missing key; the status is what tells a damaged file
        // from an absent setting.
        QCOMPARE(store.status(), QSettings::FormatError);
    }
};

QTEST_GUILESS_MAIN(LegacyConfigFormatTest)
#include "LegacyConfigFormatTest.moc"
