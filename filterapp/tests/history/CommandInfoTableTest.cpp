// The history-categories document: the shipped one read into the command-info table, and how
// odd documents are read.

#include <QtTest>

#include "HistoryTestSupport.h"
#include "common/ApplicationConfiguration.h"
#include "history/CommandInfoTable.h"

using ui::history::CommandInfoTable;
using ui::history::readCommandInfoTable;

// Lets Qt Test keep a table in a QVariant, which addColumn() and QFETCH need for the expected
// column.
Q_DECLARE_METATYPE(ui::history::CommandInfoTable)

namespace {

// Malformed text gives a null document instead of an error, so a typing mistake in a row's JSON
// would be read like the empty document.
QJsonDocument parse(const char* json) { return QJsonDocument::fromJson(QByteArray(json)); }

}  // namespace

// Checks the reader in two ways: the two documents read from resources or test support are
// compared with known contents, and small hand-written documents show what happens to duplicate,
// absent or wrongly typed entries. No state is shared between the tests.
class CommandInfoTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shippedDocument() {
        const QString selective = QStringLiteral("SELECTIVE ADJUSTMENTS");
        const QString film = QStringLiteral("FILM TYPES");
        const QString finishing = QStringLiteral("FINISHING ADJUSTMENTS");
        // The table is keyed by id, so the order of the lines does not matter; they follow the
        // categories, which is why 48 to 50 stand before 10 and 46 comes last. Ids 0 to 50 are
        // covered without a gap. One title can serve ids that lie apart, such as "PRESET" for 16,
        // 17 and 46.
        const CommandInfoTable expected{
            {0, {selective, "Control point diameter"}},
            {1, {selective, "Control point parameters"}},
            {2, {selective, "Move control point"}},
            {3, {selective, "Control point color"}},
            {4, {selective, "Reset"}},
            {5, {selective, "Add Control Point"}},
            {6, {selective, "Delete Control Point(s)"}},
            {7, {selective, "Duplicate Control Point(s)"}},
            {8, {selective, "Activate control point"}},
            {9, {selective, "Activate all control points"}},
            {48, {selective, "Deactivate control point"}},
            {49, {selective, "Deactivate all control points"}},
            {50, {selective, "Copy control point"}},
            {10, {selective, "Group"}},
            {11, {selective, "Ungroup"}},
            {12, {selective, "Rename control point"}},
            {13, {"GLOBAL ADJUSTMENTS", ""}},
            {14, {"GLOBAL ADJUSTMENTS", "Reset"}},
            {15, {"INITIAL STATE", "000 Neutral"}},
            {16, {"PRESET", "Preset name"}},
            {17, {"PRESET", "Parameter preset"}},
            {18, {"original_image_category", "Original Image"}},
            {19, {"COLOR FILTER", "Color Filter"}},
            {20, {"COLOR FILTER", "Filter"}},
            {21, {"COLOR FILTER", "Reset"}},
            {22, {film, ""}},
            {23, {film, "Preset"}},
            {24, {film, "Film Sensitivity"}},
            {25, {film, ""}},
            {26, {film, ""}},
            {27, {film, "Reset"}},
            {28, {finishing, ""}},
            {29, {finishing, "Vignette Preset"}},
            {30, {finishing, "Vignette"}},
            {31, {finishing, "Set Vignette center"}},
            {32, {finishing, "Toning preset"}},
            {33, {finishing, "Border Type"}},
            {34, {finishing, "Border"}},
            {35, {finishing, "Reset"}},
            {36, {"INITIAL STATE", "Last Edit Applied"}},
            {37, {"FILM GRAIN", "Camera"}},
            {38, {"FILM GRAIN", ""}},
            {39, {"FILM GRAIN", "Reset"}},
            {40, {"MORVANE", ""}},
            {41, {"MORVANE", "Reset"}},
            {42, {"WHITE BALANCE", "Pick neutral color"}},
            {43, {"WHITE BALANCE", "Temperature"}},
            {44, {"WHITE BALANCE", "On/Off switch"}},
            {45, {"WHITE BALANCE", "Dropper radius"}},
            {47, {"WHITE BALANCE", "Reset"}},
            {46, {"PRESET", "Restored state"}},
        };
        QCOMPARE(readCommandInfoTable(historytest::shippedCategories()), expected);

        // The categories in file order, as the history list groups them.
        QStringList categories;
        // The table is keyed by id and cannot show the order of the categories, so the array
        // itself is walked. The key has to be spelled as it is in the document: a different
        // spelling would find nothing and give empty titles.
        for (const QJsonValue& category : historytest::shippedCategories().array())
            categories << category.toObject().value(QStringLiteral("Caregory")).toString();
        QCOMPARE(categories,
                 (QStringList{"SELECTIVE ADJUSTMENTS", "GLOBAL ADJUSTMENTS", "INITIAL STATE",
                              "PRESET", "original_image_category", "COLOR FILTER", "FILM TYPES",
                              "FINISHING ADJUSTMENTS", "FILM GRAIN", "MORVANE", "WHITE BALANCE"}));
    }

    // Palvex's rows fall under the titles of its own panels: its curves under levels and
    // curves, not under Quillon's film types.
    void palvexDocument() {
        // The leading colon makes this a Qt resource path, so the document is found inside the
        // program and not on disk.
        const QJsonDocument document = ui::common::ApplicationConfiguration::readJsonDocument(
            QStringLiteral(":/res/history/palvex/HistoryCategories.json"));
        QStringList categories;
        for (const QJsonValue& category : document.array())
            categories << category.toObject().value(QStringLiteral("Caregory")).toString();
        QCOMPARE(categories, (QStringList{"SELECTIVE ADJUSTMENTS", "GLOBAL ADJUSTMENTS",
                                          "INITIAL STATE", "PRESET", "original_image_category",
                                          "LEVELS AND CURVES", "WHITE BALANCE"}));
        const CommandInfoTable table = readCommandInfoTable(document);
        // Id 25 is the one whose title differs between the two documents: in the table of the test
        // above it belongs to "FILM TYPES".
        QCOMPARE(table.at(25).first, QStringLiteral("LEVELS AND CURVES"));
        // The kinds both programs record read the same in both.
        const CommandInfoTable quillon = readCommandInfoTable(historytest::shippedCategories());
        // For 25 the texts are compared with themselves, which leaves that id out. For the rest
        // at() throws if the other table has no such id, so this document may hold fewer ids than
        // the other but none of its own.
        for (const auto& [id, texts] : table) QCOMPARE(texts, id == 25 ? texts : quillon.at(id));
    }

    // Qt Test pairs this with oddDocuments() by the _data suffix and runs that function once for
    // each row.
    void oddDocuments_data() {
        QTest::addColumn<QJsonDocument>("document");
        QTest::addColumn<CommandInfoTable>("expected");
        // Id 5 appears under A and again under B. The entry read first wins, and the rest of B is
        // still taken in.
        QTest::newRow("duplicate id keeps its first entry")
            << parse(R"([{"Caregory": "A", "Actions": [{"id": 5, "action": "first"}]},
                         {"Caregory": "B", "Actions": [{"id": 5, "action": "second"},
                                                       {"id": 6, "action": "six"}]}])")
            << CommandInfoTable{{5, {"A", "first"}}, {6, {"B", "six"}}};
        QTest::newRow("missing id is 0")
            << parse(R"([{"Caregory": "A", "Actions": [{"action": "no id"}]}])")
            << CommandInfoTable{{0, {"A", "no id"}}};
        // The entry without an id also counts as 0, so it collides with the real 0 before it and
        // is dropped, as the first entry is kept.
        QTest::newRow("missing id loses to a present 0")
            << parse(R"([{"Caregory": "A", "Actions": [{"id": 0, "action": "zero"},
                                                       {"action": "no id"}]}])")
            << CommandInfoTable{{0, {"A", "zero"}}};
        // The text "7" is not converted to a number, so the entry lands under 0 and not under 7.
        QTest::newRow("id that is not a number is 0")
            << parse(R"([{"Caregory": "A", "Actions": [{"id": "7", "action": "text id"}]}])")
            << CommandInfoTable{{0, {"A", "text id"}}};
        // An absent title and an absent action become empty strings and the entry is kept.
        // Category B has no actions and therefore adds nothing.
        QTest::newRow("missing texts are empty")
            << parse(R"([{"Actions": [{"id": 3}]}, {"Caregory": "B"}])")
            << CommandInfoTable{{3, {"", ""}}};
        // The same content outside an array yields an empty table, not an error.
        QTest::newRow("not an array")
            << parse(R"({"Caregory": "A", "Actions": [{"id": 1}]})") << CommandInfoTable{};
        QTest::newRow("empty document") << QJsonDocument() << CommandInfoTable{};
    }

    void oddDocuments() {
        QFETCH(QJsonDocument, document);
        QFETCH(CommandInfoTable, expected);
        QCOMPARE(readCommandInfoTable(document), expected);
    }
};

// Runs with a core application only, since these tests need no window or display.
QTEST_GUILESS_MAIN(CommandInfoTableTest)
#include "CommandInfoTableTest.moc"
