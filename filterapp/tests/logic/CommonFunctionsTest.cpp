/*
 * Checks the helpers that read control point groups and colours out of parameter trees, move
 * members between sections of a tree, and turn an older control point record into one entry per
 * point. Inputs are mostly JSON text; results are compared as maps, value kinds or compact JSON
 * dumps, whose object keys come out sorted. The last test chains the record helpers: the UI
 * parameters are generated first, while the grouped points are still together, then the groups are
 * split, and the outcome is read back through the tree readers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/ColorValues.h"
#include "logic/ControlPointGroups.h"
#include "logic/LegacyControlPoints.h"
#include "logic/MoveKey.h"
#include "logic/ValueJson.h"
#include "qelframework/ColorSpace.h"

namespace kav::plugin::common {
namespace {

// Parses a literal into the tree type that the helpers take. A literal that is not an object is
// reported with its text, but the test goes on with whatever AsDictionary returned; ASSERT_TRUE
// could not be used here, as it needs a function returning void.
Qel::Dictionary dictionaryOf(const std::string& json) {
    bool ok = false;
    Qel::Dictionary dictionary = kav::ValueFromJson(json).AsDictionary(&ok);
    EXPECT_TRUE(ok) << json;
    return dictionary;
}

// Reading is all or nothing: the malformed id "x" discards group 3 as well, and so does an empty
// object in the list. A repeated id is no error. The later entry wins, so 3 ends as {9} and not as
// {1, 2} or {1, 2, 9}.
TEST(GetGroups, ReadsGroupsAndRefusesMalformedIds) {
    struct Case {
        std::string uiParams;
        // Map comparison ignores the order of the groups, while the order of the points inside a
        // deque counts.
        std::unordered_map<int, std::deque<int>> expected;
    };
    const Case cases[] = {
        {R"({})", {}},
        {R"({"Groups": [{"3": [1, 2]}]})", {{3, {1, 2}}}},
        {R"({"Groups": [{"3": [1, 2]}, {"5": [-4]}, {"3": [9]}]})", {{3, {9}}, {5, {-4}}}},
        {R"({"Groups": [{"3": [1, 2]}, {"x": [4]}]})", {}},
        {R"({"Groups": [{"3": [1]}, {}]})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uiParams);
        EXPECT_EQ(getGroups(dictionaryOf(c.uiParams)), c.expected);
    }
}

// The names sit in one object keyed by the id as text, unlike the list of objects used for groups.
// "12" has to be read as a whole number. An id that is not a number and a missing member both give
// an empty map, so a caller cannot tell them apart.
TEST(GetGroupsRealNames, ReadsNamesAndRefusesMalformedIds) {
    EXPECT_EQ(
        getGroupsRealNames(dictionaryOf(R"({"GroupRealNames": {"1": "Sky", "12": "Trees"}})")),
        (std::unordered_map<int, std::string>{{1, "Sky"}, {12, "Trees"}}));
    EXPECT_TRUE(getGroupsRealNames(dictionaryOf(R"({"GroupRealNames": {"one": "Sky"}})")).empty());
    EXPECT_TRUE(getGroupsRealNames(dictionaryOf(R"({})")).empty());
}

// The first list holds the required keys, the second those at hand. Order and extra keys do not
// matter, but "A" and "ab" do not satisfy "a". An empty requirement is met by anything, even by an
// empty list.
TEST(RequiredKeysPresent, ComparesWholeKeys) {
    using Keys = std::vector<std::string>;
    EXPECT_TRUE(requiredKeysPresent(Keys{"a", "b"}, Keys{"b", "c", "a"}));
    EXPECT_FALSE(requiredKeysPresent(Keys{"a"}, Keys{}));
    EXPECT_FALSE(requiredKeysPresent(Keys{"a"}, Keys{"A", "ab"}));
    EXPECT_TRUE(requiredKeysPresent(Keys{}, Keys{"x"}));
    EXPECT_TRUE(requiredKeysPresent(Keys{}, Keys{}));
}

struct Rgb {
    float r, g, b;
};

Rgb rgbOf(const Qel::Color& color) {
    // Zeroed first, so the channels have defined values whatever GetRGB writes.
    Rgb rgb{};
    color.GetRGB(rgb.r, rgb.g, rgb.b);
    return rgb;
}

// One bad element turns the whole colour black; the good channels are not kept. {0.5, 1.5, 0.0}
// gives (0, 0, 0), not (0.5, 0, 0) or a value clamped to 1. A short array is valid, and its
// missing channels are 0.
TEST(ToColor, AcceptsUpToThreeNumbersFromZeroToOne) {
    struct Case {
        std::string name;
        Qel::ValueArray values;
        Rgb expected;
    };
    const Case cases[] = {
        {"three numbers", {Qel::Value(0.5), Qel::Value(1.0), Qel::Value(0.0)}, {0.5F, 1.0F, 0.0F}},
        {"integers read as numbers", {Qel::Value(1U), Qel::Value(0), Qel::Value(1)}, {1, 0, 1}},
        {"one number, the others 0", {Qel::Value(0.25)}, {0.25F, 0, 0}},
        {"two numbers, the third 0", {Qel::Value(0.25), Qel::Value(0.75)}, {0.25F, 0.75F, 0}},
        {"above 1", {Qel::Value(0.5), Qel::Value(1.5), Qel::Value(0.0)}, {0, 0, 0}},
        {"below 0", {Qel::Value(-0.1), Qel::Value(0.5), Qel::Value(0.5)}, {0, 0, 0}},
        {"not a number", {Qel::Value(0.5), Qel::Value("x"), Qel::Value(0.5)}, {0, 0, 0}},
        {"four numbers",
         {Qel::Value(0.1), Qel::Value(0.2), Qel::Value(0.3), Qel::Value(0.4)},
         {0, 0, 0}},
        {"empty", {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Qel::Color color = toColor(c.values);
        // Holds for the refused inputs too: black is still an sRGB colour, so the result alone
        // does not reveal that the input was bad.
        EXPECT_EQ(color.GetColorSpace(), Qel::ColorSpace::sRGBColorSpace());
        const Rgb rgb = rgbOf(color);
        EXPECT_FLOAT_EQ(rgb.r, c.expected.r);
        EXPECT_FLOAT_EQ(rgb.g, c.expected.g);
        EXPECT_FLOAT_EQ(rgb.b, c.expected.b);
    }
}

TEST(ToValueArray, GivesRgbOnlyForRgbProfiles) {
    // These three channels are exact in binary, so widening from float to double loses nothing and
    // the comparisons below can be exact.
    const Qel::ValueArray rgb =
        toValueArray(Qel::Color(Qel::ColorSpace::sRGBColorSpace(), 0.25F, 0.5F, 1.0F));
    // Fatal on failure, because the lines below index three elements.
    ASSERT_EQ(rgb.Count(), 3U);
    EXPECT_TRUE(rgb.GetValueAtIndex(0).IsDouble());
    EXPECT_DOUBLE_EQ(rgb.GetValueAtIndex(0).AsDouble(), 0.25);
    EXPECT_DOUBLE_EQ(rgb.GetValueAtIndex(1).AsDouble(), 0.5);
    EXPECT_DOUBLE_EQ(rgb.GetValueAtIndex(2).AsDouble(), 1.0);
    // Back and forth gives the same colour.
    const Rgb again = rgbOf(toColor(rgb));
    EXPECT_FLOAT_EQ(again.g, 0.5F);
}

// A path lists section names from the root down, and an empty path is the root itself. An existing
// member at the destination is overwritten, as 5 replaces "old". When a section is missing or is
// not an object, nothing moves: "C" is not created and "k" stays in "A".
TEST(MoveKey, MovesBetweenSections) {
    struct Case {
        std::string name;
        std::string key;
        std::vector<std::string> from, to;
        std::string expected;  // compact JSON of the result
    };
    const std::string tree = R"({"A": {"k": 5, "n": -1}, "B": {"k": "old"}, "top": 1.5})";
    const Case cases[] = {
        {"into another section", "k", {"A"}, {"B"}, R"({"A":{"n":-1},"B":{"k":5},"top":1.5})"},
        {"to the root", "n", {"A"}, {}, R"({"A":{"k":5},"B":{"k":"old"},"n":-1,"top":1.5})"},
        {"from the root", "top", {}, {"A"}, R"({"A":{"k":5,"n":-1,"top":1.5},"B":{"k":"old"}})"},
        {"missing at the source gives null",
         "x",
         {"A"},
         {"B"},
         R"({"A":{"k":5,"n":-1},"B":{"k":"old","x":"<InvalidValue>"},"top":1.5})"},
        {"missing section leaves the tree",
         "k",
         {"A"},
         {"C"},
         R"({"A":{"k":5,"n":-1},"B":{"k":"old"},"top":1.5})"},
        {"section that is not an object",
         "k",
         {"top"},
         {"B"},
         R"({"A":{"k":5,"n":-1},"B":{"k":"old"},"top":1.5})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tree is parsed anew for each case, so no case sees the result of an earlier one.
        const Qel::Dictionary moved = moveKey(dictionaryOf(tree), c.key, c.from, c.to);
        EXPECT_EQ(kav::DumpValueToJson(Qel::Value(moved)).dump(), c.expected);
    }
    // The null member reads back as an invalid value.
    const Qel::Dictionary withNull = moveKey(dictionaryOf(tree), "x", {"A"}, {"B"});
    // So the "<InvalidValue>" text in the table is how DumpValueToJson shows such a member, not a
    // string stored in the tree.
    EXPECT_FALSE(withNull.GetValueForKey("B").AsDictionary().GetValueForKey("x").IsValid());
}

// An empty key, or a source equal to the destination, returns before any conversion to text. Both
// the section "A" and the root are tried as equal paths.
TEST(MoveKey, EmptyKeyOrEqualPathsChangeNothing) {
    const Qel::Dictionary original{{"A", Qel::Value(Qel::Dictionary{{"k", Qel::Value(5)}})},
                                   {"i", Qel::Value(int32_t{3})}};
    for (const auto& [key, from, to] :
         std::vector<std::tuple<std::string, std::vector<std::string>, std::vector<std::string>>>{
             {"", {"A"}, {}}, {"k", {"A"}, {"A"}}, {"i", {}, {}}}) {
        SCOPED_TRACE(key);
        const Qel::Dictionary result = moveKey(original, key, from, to);
        EXPECT_TRUE(result == original);
        // Not passed through JSON text: the int keeps its kind.
        EXPECT_EQ(result.GetValueForKey("i").GetKind(), Qel::Value::Kind::Int);
    }
}

// A move that takes place goes through JSON text, where non-negative whole numbers are read as
// unsigned. This reaches the entire tree: "i" was not moved and still changes from Int to
// UnsignedInt, so code reading a moved tree must not depend on the signed kind.
TEST(MoveKey, ResultTakesTheKindsOfJsonText) {
    const Qel::Dictionary original{{"A", Qel::Value(Qel::Dictionary{{"k", Qel::Value(5)}})},
                                   {"i", Qel::Value(int32_t{3})}};
    const Qel::Dictionary result = moveKey(original, "k", {"A"}, {});
    EXPECT_EQ(result.GetValueForKey("k").GetKind(), Qel::Value::Kind::UnsignedInt);
    EXPECT_EQ(result.GetValueForKey("i").GetKind(), Qel::Value::Kind::UnsignedInt);
}

// nlohmann::json throws by default when it writes a string that is not UTF-8, and the byte 0xFF
// never occurs in UTF-8. The move has to replace such bytes while writing, or one damaged string
// anywhere in the tree would stop it.
TEST(MoveKey, TextThatIsNotUtf8DoesNotFailTheMove) {
    const Qel::Dictionary original{
        {"A", Qel::Value(Qel::Dictionary{{"k", Qel::Value(std::string("a\xff"))}})}};
    Qel::Dictionary moved;
    ASSERT_NO_THROW(moved = moveKey(original, "k", {"A"}, {}));
    // The broken byte becomes U+FFFD; the move itself happened.
    EXPECT_EQ(moved.GetValueForKey("k").AsString(), "a\xef\xbf\xbd");
    // The emptied section stays in the tree as an empty dictionary.
    EXPECT_EQ(moved.GetValueForKey("A").AsDictionary().Count(), 0U);
}

// The older layout: an entry may hold several positive points (a group).
nlohmann::json olderRecord() {
    // Each call parses a fresh record, so a test can compare its result with an untouched copy.
    // The ids "9" and "8" make any renumbering visible, and the "stale" member tells replaced UI
    // parameters from kept ones.
    return nlohmann::json::parse(R"({
    "LocalParameters": [
      {"Id": "9", "Strength": 40, "Geometry": {"Radius": 0.1, "PositiveControlPoints": [
        {"Center": [0.1, 0.1]}, {"Center": [0.2, 0.2]}, {"Center": [0.3, 0.3]}]}},
      {"Id": "8", "Geometry": {"PositiveControlPoints": [{"Center": [0.4, 0.4]}]}}
    ],
    "UIParams": {"stale": true}
  })");
}

// Numbers are given to points, not to entries. The first entry's three points take 1 to 3 and form
// group 1; the second entry's point takes 4, which leaves 5 and 2 as the next free numbers. The
// names are crossed: the group's first point is called "Group 1", while the group's real name is
// "Control Point 1".
TEST(GenerateControlPointUIParams, ThreePointsPlusOne) {
    const nlohmann::json result = generateControlPointUIParams(olderRecord());
    EXPECT_EQ(result.at("UIParams").dump(),
              R"({"CPsInfo":[{"Id":1,"Inking":0,"Name":"Group 1"},)"
              R"({"Id":2,"Inking":0,"Name":"Control Point 2"},)"
              R"({"Id":3,"Inking":0,"Name":"Control Point 3"},)"
              R"({"Id":4,"Inking":0,"Name":"Control Point 4"}],)"
              R"("ControlPointNextInd":5,"GroupNextInd":2,)"
              R"("GroupRealNames":{"1":"Control Point 1"},"Groups":[{"1":[1,2,3]}],)"
              R"("SelectedCpIds":[]})");
    // Only "UIParams" is replaced; the entries keep their old ids and grouping.
    EXPECT_EQ(result.at("LocalParameters"), olderRecord().at("LocalParameters"));
}

// Entries without points take no number, so three entries with one point between them give 2 as
// the next index. An empty point object still counts as a point. Without groups "Groups" is an
// empty list but "GroupRealNames" is null, not an empty object.
TEST(GenerateControlPointUIParams, RecordWithoutGroupsOrPoints) {
    const nlohmann::json single = generateControlPointUIParams(nlohmann::json::parse(
        R"({"LocalParameters": [{"Id": "1", "Geometry": {"PositiveControlPoints": [{}]}},
                              {"Id": "2", "Geometry": {}}, {"Id": "3"}]})"));
    EXPECT_EQ(single.at("UIParams").dump(),
              R"({"CPsInfo":[{"Id":1,"Inking":0,"Name":"Control Point 1"}],)"
              R"("ControlPointNextInd":2,"GroupNextInd":1,"GroupRealNames":null,"Groups":[],)"
              R"("SelectedCpIds":[]})");
    const nlohmann::json none = generateControlPointUIParams(nlohmann::json::object());
    EXPECT_EQ(none.at("UIParams").at("ControlPointNextInd"), 1);
}

// Two kinds of exception are possible: an entry that is not an object raises the JSON library's
// own, while points given as an object instead of a list raise std::invalid_argument. Neither type
// derives from the other, so a caller has to handle both.
TEST(GenerateControlPointUIParams, MalformedEntriesRaise) {
    EXPECT_THROW(generateControlPointUIParams(nlohmann::json::parse(R"({"LocalParameters": [3]})")),
                 nlohmann::json::exception);
    EXPECT_THROW(
        generateControlPointUIParams(nlohmann::json::parse(
            R"({"LocalParameters": [{"Geometry": {"PositiveControlPoints": {"a": {}, "b": {}}}}]})")),
        std::invalid_argument);
}

// Every point gets an entry of its own, numbered from 1 across the whole record, so the old ids
// "9" and "8" are gone. Point order is kept: the group's three centres come first, then the single
// one.
TEST(DecomposeLegacyCpGroups, SplitsGroupsIntoNumberedEntries) {
    const nlohmann::json result = decomposeLegacyCpGroups(olderRecord());
    const nlohmann::json& entries = result.at("LocalParameters");
    ASSERT_EQ(entries.size(), 4U);
    const char* centers[] = {"[0.1,0.1]", "[0.2,0.2]", "[0.3,0.3]", "[0.4,0.4]"};
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        // Ids are strings counted from 1, so index 0 must hold "1".
        EXPECT_EQ(entries[i].at("Id"), std::to_string(i + 1));
        const nlohmann::json& points = entries[i].at("Geometry").at("PositiveControlPoints");
        ASSERT_EQ(points.size(), 1U);
        EXPECT_EQ(points[0].at("Center").dump(), centers[i]);
    }
    // The other members of a split entry are copied.
    EXPECT_EQ(entries[2].at("Strength"), 40);
    EXPECT_EQ(entries[2].at("Geometry").at("Radius"), 0.1);
    // Splitting does not touch the UI parameters, not even stale ones.
    EXPECT_EQ(result.at("UIParams"), olderRecord().at("UIParams"));
}

// An entry with no point list passes through with its own id and uses up no number, so "5" stays
// and the points of "7" become "1" and "2". An entry whose list is present but empty disappears.
TEST(DecomposeLegacyCpGroups, KeepsEntriesWithoutPointsAndDropsEmptyLists) {
    const nlohmann::json result = decomposeLegacyCpGroups(nlohmann::json::parse(R"({
    "LocalParameters": [{"Id": "5", "Geometry": {}},
                        {"Id": "6", "Geometry": {"PositiveControlPoints": []}},
                        {"Id": "7", "Geometry": {"PositiveControlPoints": [{"Center": [0, 0]},
                                                                           {"Center": [1, 1]}]}}]})"));
    EXPECT_EQ(result.at("LocalParameters").dump(),
              R"([{"Geometry":{},"Id":"5"},)"
              R"({"Geometry":{"PositiveControlPoints":[{"Center":[0,0]}]},"Id":"1"},)"
              R"({"Geometry":{"PositiveControlPoints":[{"Center":[1,1]}]},"Id":"2"}])");
    // A record without entries gains a null member, not an empty list.
    EXPECT_TRUE(decomposeLegacyCpGroups(nlohmann::json::object()).at("LocalParameters").is_null());
}

// Both helpers count points in the same order, which is what ties a name to its entry. Generating
// must come first, since after the split no entry holds several points and no group could be
// recognised.
TEST(LegacyControlPoints, GeneratedNamesMatchTheSplitIds) {
    const nlohmann::json current =
        decomposeLegacyCpGroups(generateControlPointUIParams(olderRecord()));
    const nlohmann::json& info = current.at("UIParams").at("CPsInfo");
    const nlohmann::json& entries = current.at("LocalParameters");
    ASSERT_EQ(info.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // The id is a number in "CPsInfo" but a string in the entries, hence the conversion.
        EXPECT_EQ(std::to_string(info[i].at("Id").get<int>()), entries[i].at("Id"));
    }
    // Read back as a parameter tree, the groups come out as the control points expect.
    const Qel::Dictionary uiParams = kav::ValueFromJson(current.at("UIParams")).AsDictionary();
    EXPECT_EQ(getGroups(uiParams), (std::unordered_map<int, std::deque<int>>{{1, {1, 2, 3}}}));
    EXPECT_EQ(getGroupsRealNames(uiParams),
              (std::unordered_map<int, std::string>{{1, "Control Point 1"}}));
}

}  // namespace
}  // namespace kav::plugin::common
