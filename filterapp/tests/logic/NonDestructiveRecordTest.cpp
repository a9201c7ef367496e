/*
 * Checks how a SmartCopyPasteDataHandler reads, updates and reports the JSON record of applied
 * filters, along with the free functions that work on the same JSON. Small builders write records
 * as compact text. A typical test stores such a text, hands new corrections to
 * updateCurrentPluginParams and compares the dump of getGlobalNonDestructiveData with another
 * built text. These comparisons are exact, so key order and blanks count. Older records reach the
 * code through readOlderText, which handlerOf gives to each handler it makes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "filesystem/SmallFile.h"
#include "logic/Base64.h"
#include "logic/NonDestructiveRecord.h"
#include "logic/SmartCopyPasteDataHandler.h"
#include "logic/ValueJson.h"

namespace kav::plugin::logic {
namespace {

// These are the names that current entries carry. Older records say "Palvex2" and "QuillonPro2"
// instead, and the tests on conversion rely on that difference.
const std::string kPalvex = "Palvex 3";
const std::string kQuillon = "Quillon Pro 3";

// Stands in for the engine's reader of older records: "OLD " followed by the
// JSON of the dictionary the reader would produce.
void readOlderText(const std::string& text, Qel::Dictionary& out) {
    // With a start position of 0, rfind can match at the very beginning alone, so this is a prefix
    // test. Any other text leaves `out` untouched, which is how this reader signals that it found
    // no older record.
    if (text.rfind("OLD ", 0) == 0) {
        out.AddEntriesFromDictionary(kav::ValueFromJson(text.substr(4)).AsDictionary());
    }
}

// The "3" is the version written into new and converted entries. It has to agree with the default
// version of entry(), or the expected texts would no longer match.
SmartCopyPasteDataHandler handlerOf(const std::string& pluginName) {
    return SmartCopyPasteDataHandler(pluginName, "3", readOlderText);
}

// `engine` is pasted in as raw JSON, so a string value must bring its own quotes, while `name` and
// `version` are quoted here. The keys stand in sorted order because nlohmann::json dumps objects
// that way; another order would break the text comparisons.
std::string entry(const std::string& engine, const std::string& name,
                  const std::string& version = "3") {
    return R"({"Engine":)" + engine + R"(,"Info":{"Version":")" + version + R"(","pluginName":")" +
           name + R"("},"UI":{}})";
}

// `last` is the zero-based place of the entry applied last: with two entries, 1 means the second.
// It is not checked against the list, so a caller has to keep the two in step.
std::string record(unsigned last, const std::vector<std::string>& entries) {
    std::string list;
    for (const auto& e : entries) {
        list += (list.empty() ? "" : ",") + e;
    }
    return R"({"LastProcessedIndex":)" + std::to_string(last) + R"(,"QelNonDestructiveData":[)" +
           list + "]}";
}

// Builds input for the older reader, not an expected result, so blanks and key order are free
// here. The text has neither a LastProcessedIndex nor a UI part; conversion has to supply them.
std::string olderText(const std::string& name, const std::string& version,
                      const std::string& engine) {
    return R"(OLD {"QelNonDestructiveData": [{"Info": {"pluginName": ")" + name +
           R"(", "Version": ")" + version + R"("}, "Engine": )" + engine + "}]}";
}

struct RecordCase {
    std::string name;
    std::string plugin;
    // nullopt skips the store call, leaving the handler fresh. An empty string does get stored,
    // counts as unreadable and starts the template.
    std::optional<std::string> stored;  // tag text given to storeNonDestructiveData
    std::vector<std::string> updates;   // then handed to updateCurrentPluginParams
    std::string expected;               // compact record
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// RecordCase. Without it a failing case would be reported as a dump of bytes.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class RecordUpdates : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordUpdates, GiveTheCompactRecord) {
    const RecordCase& c = GetParam();
    SmartCopyPasteDataHandler handler = handlerOf(c.plugin);
    if (c.stored) {
        // The result is ignored because some cases store unreadable text on purpose; what counts
        // here is the record left behind.
        handler.storeNonDestructiveData(*c.stored);
    }
    for (const auto& update : c.updates) {
        handler.updateCurrentPluginParams(update);
    }
    EXPECT_EQ(handler.getGlobalNonDestructiveData().dump(), c.expected);
}

// An update takes out the first entry with the running filter's name, appends the new one and
// points the index at the end. For example, Palvex entries 1 and 2 with index 0, updated with 3,
// become 2 and 3 with index 1. An update that does not parse, such as "{} x" with its trailing
// text, leaves both list and index as they were.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RecordUpdates,
    ::testing::Values(
        RecordCase{
            "fresh handler", kPalvex, std::nullopt, {"{}"}, record(0, {entry("{}", kPalvex)})},
        RecordCase{"indented corrections become compact",
                   kPalvex,
                   std::nullopt,
                   {"{\n  \"Palvex\": {\n    \"Brightness\": 12.5,\n    \"Name\": "
                    "\"Sch\xc3\xb6n\"\n  }\n}"},
                   record(0, {entry(R"({"Palvex":{"Brightness":12.5,"Name":"Sch)"
                                    "\xc3\xb6"
                                    R"(n"}})",
                                    kPalvex)})},
        RecordCase{"the running filter moves to the end",
                   kQuillon,
                   record(1, {entry(R"({"q":1})", kQuillon), entry(R"({"p":2})", kPalvex)}),
                   {R"({"q":3})"},
                   record(1, {entry(R"({"p":2})", kPalvex), entry(R"({"q":3})", kQuillon)})},
        RecordCase{"only the first entry of a name is replaced",
                   kPalvex,
                   record(0, {entry("1", kPalvex), entry("2", kPalvex)}),
                   {"3"},
                   record(1, {entry("2", kPalvex), entry("3", kPalvex)})},
        RecordCase{"empty and malformed corrections change nothing",
                   kPalvex,
                   record(0, {entry("1", kQuillon)}),
                   {"", "{", "{} x"},
                   record(0, {entry("1", kQuillon)})},
        RecordCase{"a second update replaces the first",
                   kPalvex,
                   std::nullopt,
                   {R"({"a":1})", R"({"a":2})"},
                   record(0, {entry(R"({"a":2})", kPalvex)})},
        RecordCase{"unreadable tag starts the template",
                   kPalvex,
                   std::string("not a record"),
                   {},
                   record(0, {entry(R"("")", kPalvex)})},
        RecordCase{"the template is filled by the next save",
                   kPalvex,
                   std::string(""),
                   {R"({"a":1})"},
                   record(0, {entry(R"({"a":1})", kPalvex)})},
        RecordCase{"an older record of this filter is converted",
                   kPalvex,
                   olderText("Palvex2_filter", "2.1", R"({"Brightness": 3})"),
                   {},
                   record(0, {entry(R"({"Brightness":3,"LocalParameters":null,"UIParams":{)"
                                    R"("CPsInfo":[],"ControlPointNextInd":1,"GroupNextInd":1,)"
                                    R"("GroupRealNames":null,"Groups":[],"SelectedCpIds":[]}})",
                                    kPalvex)})}),
    [](const ::testing::TestParamInfo<RecordCase>& info) {
        // GoogleTest allows letters, digits and underscores in these names, so the readable names
        // with blanks cannot serve. The index also keeps them unique.
        return "case" + std::to_string(info.index);
    });

TEST(NonDestructiveRecord, ThisFilterVersusTheOtherFilterAppliedLast) {
    // Index 1 names Quillon's entry, so the two handlers must answer differently about the same
    // text.
    const std::string both =
        record(1, {entry(R"({"p":1})", kPalvex), entry(R"({"q":2})", kQuillon)});
    SmartCopyPasteDataHandler palvex = handlerOf(kPalvex);
    SmartCopyPasteDataHandler quillon = handlerOf(kQuillon);
    EXPECT_TRUE(palvex.storeNonDestructiveData(both));
    EXPECT_TRUE(quillon.storeNonDestructiveData(both));
    EXPECT_FALSE(palvex.isCurrentPluginWasLastApplied());
    EXPECT_TRUE(quillon.isCurrentPluginWasLastApplied());
    EXPECT_EQ(palvex.getEnginePluginCorrectionsData().dump(), R"({"p":1})");
    EXPECT_EQ(quillon.getEnginePluginCorrectionsData().dump(), R"({"q":2})");
    // The local data is the filter's whole entry with Info and UI, whereas the engine data is just
    // the value under "Engine".
    EXPECT_EQ(palvex.getLocalPluginCorrectionsData().dump(), entry(R"({"p":1})", kPalvex));

    // Saving in Palvex makes it the last one.
    palvex.updateCurrentPluginParams(R"({"p":5})");
    EXPECT_TRUE(palvex.isCurrentPluginWasLastApplied());
    // The index is 1 before and after, yet it names another entry: taking Palvex out moves Quillon
    // from 1 to 0, and the new Palvex entry lands at 1.
    EXPECT_EQ(palvex.getGlobalNonDestructiveData().dump(),
              record(1, {entry(R"({"q":2})", kQuillon), entry(R"({"p":5})", kPalvex)}));
}

TEST(NonDestructiveRecord, LastAppliedAnswersFalseForUnusableIndices) {
    // The single entry belongs to the running filter, so an index of plain 0 would answer true. A
    // false answer below therefore comes from the index and not from the name.
    const std::string entries = R"("QelNonDestructiveData":[)" + entry("{}", kPalvex) + "]";
    // In turn: a string, one past the end of a list of one, a negative number, null, and a
    // floating-point number that is also far out of range.
    const char* indices[] = {R"("0")", "1", "-1", "null", "0.5e9"};
    for (const char* index : indices) {
        SCOPED_TRACE(index);
        SmartCopyPasteDataHandler handler = handlerOf(kPalvex);
        handler.storeNonDestructiveData(std::string(R"({"LastProcessedIndex":)") + index + "," +
                                        entries + "}");
        EXPECT_FALSE(handler.isCurrentPluginWasLastApplied());
    }
    // A handler that has stored nothing holds a null record, and the getters must cope with that
    // instead of throwing.
    SmartCopyPasteDataHandler fresh = handlerOf(kPalvex);
    EXPECT_FALSE(fresh.isCurrentPluginWasLastApplied());
    EXPECT_TRUE(fresh.getEnginePluginCorrectionsData().is_null());
    EXPECT_TRUE(fresh.getGlobalNonDestructiveData().is_null());
}

TEST(NonDestructiveRecord, TemplateNamesTheRunningFilterWithoutEngineData) {
    SmartCopyPasteDataHandler handler = handlerOf(kQuillon);
    // False means that the text was not read, but the handler is not left empty: it now holds a
    // template record with one entry for the running filter.
    EXPECT_FALSE(handler.storeNonDestructiveData("neither JSON nor an older record"));
    EXPECT_TRUE(handler.getEnginePluginCorrectionsData().is_null());
    // The template's index 0 points at its own entry, so the filter counts as applied last
    // although it has no corrections to report.
    EXPECT_TRUE(handler.isCurrentPluginWasLastApplied());
}

TEST(NonDestructiveRecord, OlderRecordsOfOtherProductsKeepTheirTextAsBase64) {
    struct Case {
        std::string marker;
        std::string expectedName;
    };
    // The special names need both words: "Trevalo3" or "OutputSharpening" alone falls back to the
    // name in the record, here "Trevalo_x_filter" without its "_filter" ending.
    const Case cases[] = {{"Trevalo3 OutputSharpening", "TVL3OS"},
                          {"Trevalo3 RawPresharpening", "TVL3RPS"},
                          {"Trevalo3", "Trevalo_x"},
                          {"OutputSharpening", "Trevalo_x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // The marker stands after the JSON and the reader below cuts it off, so the name can be
        // recognised from the raw text alone.
        const std::string text = olderText("Trevalo_x_filter", "1.2", "{}") + " " + c.marker;
        nlohmann::json converted;
        ASSERT_TRUE(
            parseLegacyFormat(text, converted, "3", [](const std::string& t, Qel::Dictionary& out) {
                // Cuts after the last closing brace, as the marker would make the JSON unparsable.
                // The markers contain no brace, so the cut always falls at the end of the record.
                readOlderText(t.substr(0, t.rfind('}') + 1), out);
            }));
        // The encoded text is the entire input, with the "OLD " prefix and the marker, so nothing
        // of a foreign record is lost. Its own version 1.2 is kept too, instead of the "3" passed
        // in.
        EXPECT_EQ(
            converted.dump(),
            record(0, {entry(R"({"binary":")" + kav::text::engineLike::base64Encode(text) + R"("})",
                             c.expectedName, "1.2")}));
    }
}

TEST(NonDestructiveRecord, OlderGroupsAreSplitWhenConverted) {
    nlohmann::json converted;
    // The one older parameter set holds two control points, so conversion must yield two sets with
    // one group over them.
    ASSERT_TRUE(parseLegacyFormat(
        olderText("QuillonPro2", "2", R"({"LocalParameters": [{"Id": "5", "Geometry":
          {"PositiveControlPoints": [{"Center": [0.1, 0.2]}, {"Center": [0.3, 0.4]}]}}]})"),
        converted, "3", readOlderText));
    const nlohmann::json entryOut = converted.at("QelNonDestructiveData").at(0);
    // Unlike a foreign record, one of this family takes on the current name and the version passed
    // in.
    EXPECT_EQ(entryOut.at("Info").dump(), R"({"Version":"3","pluginName":"Quillon Pro 3"})");
    const nlohmann::json& engine = entryOut.at("Engine");
    EXPECT_EQ(engine.at("LocalParameters").size(), 2U);
    // The second set gets a newly counted Id, the text "2", and not the "5" of the set it was
    // split from. The group below lists both as numbers: group 1 holds 1 and 2.
    EXPECT_EQ(engine.at("LocalParameters").at(1).at("Id"), "2");
    EXPECT_EQ(engine.at("UIParams").at("Groups").dump(), R"([{"1":[1,2]}])");
}

TEST(NonDestructiveRecord, OlderEntryInsideACurrentRecordIsMigrated) {
    const std::string older = olderText("Palvex2", "2", R"({"Contrast": -4})");
    // The current record lists an entry with the older name first, its content kept as base64 of a
    // complete older record, and Quillon's entry after it.
    const std::string text =
        record(0, {R"({"Info":{"Version":"2","pluginName":"Palvex2"},"binary":")" +
                       kav::text::engineLike::base64Encode(older) + R"("})",
                   entry(R"({"q":1})", kQuillon)});
    SmartCopyPasteDataHandler handler = handlerOf(kPalvex);
    EXPECT_TRUE(handler.storeNonDestructiveData(text));
    const nlohmann::json result = handler.getGlobalNonDestructiveData();
    ASSERT_EQ(result.at("QelNonDestructiveData").size(), 2U);
    // Migration works like a save: the older entry leaves place 0, Quillon moves up from 1 to 0,
    // and the converted entry is appended at 1, which also becomes the index.
    EXPECT_EQ(result.at("QelNonDestructiveData").at(0).at("Info").at("pluginName"), kQuillon);
    EXPECT_EQ(result.at("LastProcessedIndex"), 1);
    EXPECT_TRUE(handler.isCurrentPluginWasLastApplied());
    EXPECT_EQ(handler.getEnginePluginCorrectionsData().at("Contrast"), -4);
    // The entry was replaced, not copied, so nothing can be found under the older name any more.
    EXPECT_TRUE(getLocalPluginCorrectionsData(result, "Palvex2").is_null());
}

TEST(NonDestructiveRecord, MalformedTagsFallBackToTheTemplate) {
    // The name is one that would be migrated, so the handler has to decode this text and meets
    // characters that base64 does not have.
    const std::string badBase64 =
        record(0, {R"({"Info":{"Version":"2","pluginName":"Palvex2"},"binary":"no base64!"})"});
    // These tags get past the first look and fail further in: at the base64, at the kind or
    // content of the entry list, or at the control points, which must be a list and not an object.
    const std::string tags[] = {
        badBase64,
        R"({"QelNonDestructiveData": {"a": 1}})",
        R"({"QelNonDestructiveData": 5})",
        R"(OLD {"QelNonDestructiveData": []})",
        R"(OLD {"QelNonDestructiveData": [5]})",
        R"(OLD {"QelNonDestructiveData": "x"})",
        olderText("Palvex2", "2", R"({"LocalParameters": [7]})"),
        olderText(
            "Palvex2", "2",
            R"({"LocalParameters": [{"Geometry": {"PositiveControlPoints": {"a": {}, "b": {}}}}]})"),
    };
    for (const std::string& tag : tags) {
        SCOPED_TRACE(tag);
        SmartCopyPasteDataHandler handler = handlerOf(kPalvex);
        // Gives the handler a record beforehand, so the test also shows that a failed store
        // discards the earlier corrections instead of keeping them.
        handler.updateCurrentPluginParams(R"({"earlier":1})");
        // Starts as true so that a store that throws, and so assigns nothing, fails the next check
        // as well.
        bool stored = true;
        EXPECT_NO_THROW(stored = handler.storeNonDestructiveData(tag));
        EXPECT_FALSE(stored);
        EXPECT_EQ(handler.getGlobalNonDestructiveData().dump(),
                  record(0, {entry(R"("")", kPalvex)}));
        // The next save still works.
        EXPECT_NO_THROW(handler.updateCurrentPluginParams(R"({"a":1})"));
        EXPECT_EQ(handler.getGlobalNonDestructiveData().dump(),
                  record(0, {entry(R"({"a":1})", kPalvex)}));
    }
}

// A record of Quillon's entry, `size` bytes long: blanks before its closing brace.
std::string recordOfSize(std::size_t size) {
    std::string text = record(0, {entry(R"({"q":1})", kQuillon)});
    // Blanks between the last value and the closing brace are legal JSON, so the size grows while
    // the content stays the same. `size` must be at least the length of the unpadded text, since
    // the subtraction is unsigned.
    text.insert(text.size() - 1, size - text.size(), ' ');
    return text;
}

// A record larger than an edit file may be is left out, however well formed: the handler starts
// a fresh record, which carries nothing of it; one of the limit's size is read.
TEST(NonDestructiveRecord, RecordsLargerThanAnEditFileAreLeftOut) {
    const std::size_t limit = kav::filesystem::kMaximumSmallFileBytes;
    struct Case {
        std::size_t size;
        bool read;
    };
    // The limit itself still counts as readable and one byte more does not, which pins the
    // comparison as inclusive.
    for (const Case& c : {Case{limit, true}, Case{limit + 1, false}, Case{3 * limit, false}}) {
        SCOPED_TRACE(c.size);
        const std::string text = recordOfSize(c.size);
        ASSERT_EQ(text.size(), c.size);
        // The size check, the family check and the store have to agree, or a record could be
        // recognised as one of the family and then not be read.
        EXPECT_EQ(isReadableRecordSize(text), c.read);
        EXPECT_EQ(isFamilyRecord(text, readOlderText), c.read);
        SmartCopyPasteDataHandler handler = handlerOf(kPalvex);
        EXPECT_EQ(handler.storeNonDestructiveData(text), c.read);
        handler.updateCurrentPluginParams(R"({"p":1})");
        const nlohmann::json result = handler.getGlobalNonDestructiveData();
        // The engine data of Quillon is the object {"q":1} if the padded record was read, and null
        // if Palvex's save began a fresh one.
        EXPECT_EQ(getEnginePluginCorrectionsData(result, kQuillon).is_object(), c.read);
        if (!c.read) {
            EXPECT_EQ(result.dump(), record(0, {entry(R"({"p":1})", kPalvex)}));
        }
    }
}

// Records of this family: current ones, and older ones of either filter, with an entry of Palvex
// or Quillon; not a record of another product alone, nor text that is no record.
TEST(NonDestructiveRecord, FamilyRecordsNameOneOfTheTwoFilters) {
    struct Case {
        const char* what;
        std::string text;
        bool family;
    };
    // What decides is the pluginName of an entry, in its current or older form, and one match in
    // the list is enough. A filter's name elsewhere, such as the key "Palvex 3", does not count.
    const Case cases[] = {
        {"Palvex's", record(0, {entry("{}", kPalvex)}), true},
        {"Quillon's after another product's",
         record(1, {entry("{}", "Trevalo 3"), entry("{}", kQuillon)}), true},
        {"an older entry of Palvex inside a current record", record(0, {entry("{}", "Palvex2")}),
         true},
        {"an older record of Quillon", olderText("QuillonPro2", "2", "{}"), true},
        {"an older record of Palvex's filter", olderText("Palvex2_filter", "2", "{}"), true},
        {"another product's only", record(0, {entry("{}", "Trevalo 3")}), false},
        {"another product's older record", olderText("Trevalo_x_filter", "1", "{}"), false},
        {"entries that name nothing", R"({"QelNonDestructiveData": [{}, 5, "x"]})", false},
        {"entries that are no list", R"({"QelNonDestructiveData": {"a": 1}})", false},
        {"JSON of another kind", R"({"Palvex 3": true})", false},
        {"garbage", "garbage", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reader is passed along because older texts are not JSON and cannot be judged without
        // it.
        EXPECT_EQ(isFamilyRecord(c.text, readOlderText), c.family);
    }
}

TEST(NonDestructiveRecord, ResetGivesTheNextImageAFreshRecord) {
    SmartCopyPasteDataHandler handler = handlerOf(kPalvex);
    handler.storeNonDestructiveData(record(0, {entry(R"({"q":1})", kQuillon)}));
    // Without this call Quillon's entry from the previous image would stay in the list beside the
    // new one of Palvex.
    handler.resetNonDestructiveData();
    handler.updateCurrentPluginParams(R"({"p":1})");
    EXPECT_EQ(handler.getGlobalNonDestructiveData().dump(),
              record(0, {entry(R"({"p":1})", kPalvex)}));
}

TEST(NonDestructiveRecord, CopiesAreIndependent) {
    SmartCopyPasteDataHandler original = handlerOf(kPalvex);
    original.updateCurrentPluginParams(R"({"a":1})");
    // The copy starts with the original's record, but a save in one must not show in the other.
    SmartCopyPasteDataHandler copy = original;
    copy.updateCurrentPluginParams(R"({"a":2})");
    EXPECT_EQ(original.getEnginePluginCorrectionsData().dump(), R"({"a":1})");
    EXPECT_EQ(copy.getEnginePluginCorrectionsData().dump(), R"({"a":2})");
}

TEST(NonDestructiveRecord, FreeFunctionsOnOddRecords) {
    // A null or an array where an object is expected is answered with null, not with an exception.
    EXPECT_TRUE(getLocalPluginCorrectionsData(nlohmann::json(), kPalvex).is_null());
    EXPECT_TRUE(getLocalPluginCorrectionsData(nlohmann::json::array(), kPalvex).is_null());
    // Entries of an object are searched in key order; non-entries are skipped.
    const nlohmann::json objectRecord =
        nlohmann::json::parse(R"({"QelNonDestructiveData": {"b": )" + entry("2", kPalvex) +
                              R"(, "a": 3, "c": {"Info": 1}}})");
    EXPECT_EQ(getEnginePluginCorrectionsData(objectRecord, kPalvex), 2);
    // A name that is not a string never matches.
    const nlohmann::json numericName = nlohmann::json::parse(
        R"({"QelNonDestructiveData": [{"Info": {"pluginName": 3}, "Engine": 1}]})");
    // The number 3 and the text "3" differ in type, so the entry is passed over.
    EXPECT_TRUE(getEnginePluginCorrectionsData(numericName, "3").is_null());
    nlohmann::json removable = nlohmann::json::parse(record(0, {entry("1", kQuillon)}));
    // Removing a name that is not in the list changes nothing; removing the last entry leaves an
    // empty list, not a record without one.
    removePluginData(removable, kPalvex);
    EXPECT_EQ(removable.at("QelNonDestructiveData").size(), 1U);
    removePluginData(removable, kQuillon);
    EXPECT_TRUE(removable.at("QelNonDestructiveData").empty());
    EXPECT_EQ(legacyPluginNames.at(kPalvex), "Palvex2");
    EXPECT_EQ(legacyPluginNames.at(kQuillon), "QuillonPro2");
    // Fixes the size of the table too, so adding a filter means extending this test along with the
    // table.
    EXPECT_EQ(legacyPluginNames.size(), 2U);
}

}  // namespace
}  // namespace kav::plugin::logic
