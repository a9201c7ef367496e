/*
 * Converts value trees to JSON text and back, then works directly on parsed nlohmann trees. The
 * write table sends each value through the indented writer and the compact dump, and reads the
 * compact text back, because some kinds return as a different kind. The read tests cover clamped
 * numbers, refused text, the depth and size limits and the reason reported for a refusal. One test
 * hands the indented text to Python and expects identical bytes. The last tests follow key paths
 * and walk control points, both of which give access to nodes inside the caller's own tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "logic/JsonPath.h"
#include "logic/ValueJson.h"
#include "qelframework/ByteArray.h"
#include "qelframework/ColorSpace.h"
#include "qelframework/ValueArray.h"

namespace kav {
namespace {

using Kind = Qel::Value::Kind;

// One row of the write table. `readBack` is separate from `value` because JSON cannot carry every
// kind: an int32 of 5 returns as an unsigned 5, a NaN as an invalid value, and a byte array as an
// array of unsigned numbers.
struct WriteCase {
    std::string name;
    Qel::Value value;
    std::string indented;
    std::string compact;
    Qel::Value readBack;  // what the compact text reads back as
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WriteCase. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class ValueToJsonCases : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ValueToJsonCases, WritesBothFormsAndReadsBack) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(ValueToJson(c.value), c.indented);
    // DumpValueToJson returns a tree rather than text; dump() without an indent argument then puts
    // it on one line with no spaces.
    EXPECT_EQ(DumpValueToJson(c.value).dump(), c.compact);
    const Qel::Value back = ValueFromJson(c.compact);
    // The kind is compared on its own, so a signed result where an unsigned one is expected fails
    // whatever == makes of the two.
    EXPECT_EQ(back.GetKind(), c.readBack.GetKind());
    EXPECT_TRUE(back == c.readBack) << back.ToString() << " vs " << c.readBack.ToString();
}

// Static storage keeps the address held by the pointer row valid for the whole run. The two values
// are the ends of the byte range and must come out as the numbers 0 and 255.
const uint8_t kBytes[] = {0, 255};

// Kinds without a JSON form are written as a marker string such as "<Pointer>" and therefore read
// back as plain text. Numbers that are not finite become null, which reads back as an invalid
// value. Whole doubles keep their ".0"; without it 1.0 would return as an unsigned integer.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ValueToJsonCases,
    ::testing::Values(
        WriteCase{"invalid", Qel::Value(), "\"<InvalidValue>\"", "\"<InvalidValue>\"",
                  Qel::Value("<InvalidValue>")},
        WriteCase{"bool", Qel::Value(true), "true", "true", Qel::Value(true)},
        WriteCase{"positive int reads as unsigned", Qel::Value(int32_t{5}), "5", "5",
                  Qel::Value(uint32_t{5})},
        WriteCase{"negative int", Qel::Value(int32_t{-5}), "-5", "-5", Qel::Value(int32_t{-5})},
        WriteCase{"unsigned", Qel::Value(uint32_t{4294967295U}), "4294967295", "4294967295",
                  Qel::Value(uint32_t{4294967295U})},
        WriteCase{"whole double", Qel::Value(1.0), "1.0", "1.0", Qel::Value(1.0)},
        WriteCase{"shortest double", Qel::Value(0.1), "0.1", "0.1", Qel::Value(0.1)},
        WriteCase{"not a number", Qel::Value(std::nan("")), "null", "null", Qel::Value()},
        WriteCase{"infinity", Qel::Value(std::numeric_limits<double>::infinity()), "null", "null",
                  Qel::Value()},
        WriteCase{"pointer", Qel::Value::FromPointer(kBytes), "\"<Pointer>\"", "\"<Pointer>\"",
                  Qel::Value("<Pointer>")},
        WriteCase{"framework object", Qel::Value::FromObject(Qel::ColorSpace::sRGBColorSpace()),
                  "\"<Object>\"", "\"<Object>\"", Qel::Value("<Object>")},
        WriteCase{"shared pointer", Qel::Value::FromSharedPointer(std::make_shared<int>(3)),
                  "\"<ISharedPointerValue>\"", "\"<ISharedPointerValue>\"",
                  Qel::Value("<ISharedPointerValue>")},
        WriteCase{"text with quotes, control and non-ASCII characters",
                  Qel::Value("Gr\xc3\xbc\xc3\x9f \"q\"\\\n\x01"),
                  "\"Gr\xc3\xbc\xc3\x9f \\\"q\\\"\\\\\\n\\u0001\"",
                  "\"Gr\xc3\xbc\xc3\x9f \\\"q\\\"\\\\\\n\\u0001\"",
                  Qel::Value("Gr\xc3\xbc\xc3\x9f \"q\"\\\n\x01")},
        WriteCase{"byte array", Qel::Value(Qel::ByteArray(kBytes, 2)), "[\n  0,\n  255\n]",
                  "[0,255]", Qel::Value(Qel::ValueArray{Qel::Value(0U), Qel::Value(255U)})},
        WriteCase{"empty array", Qel::Value(Qel::ValueArray{}), "[]", "[]",
                  Qel::Value(Qel::ValueArray{})},
        WriteCase{"empty dictionary", Qel::Value(Qel::Dictionary{}), "{}", "{}",
                  Qel::Value(Qel::Dictionary{})},
        WriteCase{"dictionary keys in byte order",
                  Qel::Value(Qel::Dictionary{
                      {"b", Qel::Value(int32_t{-1})},
                      {"a", Qel::Value(Qel::ValueArray{Qel::Value(true), Qel::Value("x"),
                                                       Qel::Value(Qel::ValueArray{})})},
                      {"B", Qel::Value(Qel::Dictionary{{"z", Qel::Value(0.5)}})}}),
                  "{\n  \"B\": {\n    \"z\": 0.5\n  },\n  \"a\": [\n    true,\n    \"x\",\n"
                  "    []\n  ],\n  \"b\": -1\n}",
                  "{\"B\":{\"z\":0.5},\"a\":[true,\"x\",[]],\"b\":-1}",
                  Qel::Value(Qel::Dictionary{
                      {"b", Qel::Value(int32_t{-1})},
                      {"a", Qel::Value(Qel::ValueArray{Qel::Value(true), Qel::Value("x"),
                                                       Qel::Value(Qel::ValueArray{})})},
                      {"B", Qel::Value(Qel::Dictionary{{"z", Qel::Value(0.5)}})}})}),
    [](const ::testing::TestParamInfo<WriteCase>& info) {
        // Test names may hold only letters, digits and underscores and must be unique, which the
        // descriptive row names with their spaces are not. The index is used instead, so inserting
        // a row renumbers the tests after it.
        return "case" + std::to_string(info.index);
    });

TEST(ValueToJson, DictionaryOverloadMatchesValueOverload) {
    // The keys are given as k, a and expected as a, k: the output follows key order, not the order
    // of insertion.
    const Qel::Dictionary dictionary{{"k", Qel::Value(2.5)}, {"a", Qel::Value("t")}};
    EXPECT_EQ(ValueToJson(dictionary), "{\n  \"a\": \"t\",\n  \"k\": 2.5\n}");
    EXPECT_EQ(ValueToJson(dictionary), ValueToJson(Qel::Value(dictionary)));
}

TEST(ValueToJson, TextThatIsNotUtf8FailsOnlyWhenWritten) {
    const Qel::Dictionary dictionary{{"bad", Qel::Value(std::string("a\xff"))}};
    try {
        // nlohmann checks UTF-8 while it turns strings into text, and reports a bad byte as
        // type_error 316. FAIL() only catches the case where the call returns normally.
        ValueToJson(dictionary);
        FAIL() << "invalid UTF-8 was written";
    } catch (const nlohmann::json::type_error& error) {
        EXPECT_EQ(error.id, 316);
    }
    // Building the tree copies the bytes unchecked, so the 0xff byte is still there. A caller that
    // only builds trees gets no warning about such text.
    EXPECT_EQ(DumpValueToJson(Qel::Value(dictionary)).at("bad").get<std::string>(), "a\xff");
}

struct ReadCase {
    std::string text;
    Qel::Value expected;
};

// Every refused text gives the same invalid value as a literal null, so this one-argument form
// cannot tell them apart. A number is a double as soon as it has a fraction or an exponent: 1e2
// reads as 100.0, not as the integer 100. Comments, trailing characters, NaN and bytes that are
// not UTF-8 are all refused.
TEST(ValueFromJson, ReadsNumbersAndRefusesBadText) {
    const ReadCase cases[] = {
        // Integers outside the 32-bit range of their kind are clamped, never wrapped.
        {"4294967296", Qel::Value(uint32_t{4294967295U})},
        {"18446744073709551615", Qel::Value(uint32_t{4294967295U})},
        {"-1", Qel::Value(int32_t{-1})},
        {"-2147483649", Qel::Value(std::numeric_limits<int32_t>::min())},
        {"-9223372036854775808", Qel::Value(std::numeric_limits<int32_t>::min())},
        {"1.0", Qel::Value(1.0)},
        {"1e2", Qel::Value(100.0)},
        {" {\"a\": 1} ", Qel::Value(Qel::Dictionary{{"a", Qel::Value(1U)}})},
        {"[\"s\", 3, {}]", Qel::Value(Qel::ValueArray{Qel::Value("s"), Qel::Value(3U),
                                                      Qel::Value(Qel::Dictionary{})})},
        {"[[1], [-2]]",
         Qel::Value(Qel::ValueArray{Qel::Value(Qel::ValueArray{Qel::Value(1U)}),
                                    Qel::Value(Qel::ValueArray{Qel::Value(int32_t{-2})})})},
        {"", Qel::Value()},
        {"null", Qel::Value()},
        {"{", Qel::Value()},
        {"{}x", Qel::Value()},
        {"// note\n{}", Qel::Value()},
        {"NaN", Qel::Value()},
        {"\"\xff\"", Qel::Value()},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Qel::Value value = ValueFromJson(c.text);
        EXPECT_EQ(value.GetKind(), c.expected.GetKind());
        EXPECT_TRUE(value == c.expected) << value.ToString();
    }
}

// Text nested `depth` levels deep: arrays, or objects with one member each.
std::string nested(int depth, bool objects) {
    // nested(2, false) gives [[1]] and nested(2, true) gives {"a":{"a":1}}. The innermost 1 is not
    // a level, so `depth` is exactly the number of brackets open at once.
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
    text += "1";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

// One depth limit and one size limit for every JSON text read, Qt's own depth limit (1024 levels
// read, 1025 refused); brackets inside strings are text, not levels.
TEST(ValueFromJson, TextBeyondTheLimitsIsRefusedWithItsReason) {
    // The escaped quote between the two runs is the important part: a depth count that took it for
    // the end of the string would see the 5000 braces after it as levels and refuse the text.
    const std::string deepInString =
        "[\"" + std::string(5000, '[') + "\\\"" + std::string(5000, '{') + "\"]";
    // The two quotes count towards the size, so this text has exactly kMaximumJsonBytes bytes. The
    // row after it adds one blank, which is still valid JSON, so only the size can be the cause of
    // the refusal.
    const std::string largest = "\"" + std::string(kMaximumJsonBytes - 2, 'a') + "\"";
    const struct {
        const char* name;
        std::string text;
        std::string problem;  // empty when the text reads
    } cases[] = {
        {"arrays at the limit", nested(kMaximumJsonDepth, false), ""},
        {"objects at the limit", nested(kMaximumJsonDepth, true), ""},
        {"arrays one level beyond", nested(kMaximumJsonDepth + 1, false),
         "nested deeper than 1024 levels"},
        {"objects one level beyond", nested(kMaximumJsonDepth + 1, true),
         "nested deeper than 1024 levels"},
        {"arrays 50,000 deep", nested(50000, false), "nested deeper than 1024 levels"},
        {"brackets and an escaped quote in a string", deepInString, ""},
        {"the largest text", largest, ""},
        {"one byte more", largest + " ", "larger than 4 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts out non-empty, so the rows that succeed also prove that ValueFromJson clears the
        // reason.
        std::string problem = "not cleared";
        const Qel::Value value = ValueFromJson(c.text, problem);
        EXPECT_EQ(problem, c.problem);
        // An invalid value and a reason must come together. This works as a test only because no
        // row here is the text null, which reads as invalid too.
        EXPECT_EQ(value.GetKind() == Kind::Invalid, !c.problem.empty());
        // The limit check on its own must give the same wording as the full read.
        EXPECT_EQ(jsonLimitProblem(c.text), c.problem);
        // A tree within the limits goes through every conversion and back unchanged.
        if (c.problem.empty()) {
            // The indented text has to fit the limits as well. At two blanks a level, 1024 nested
            // arrays take about 2.1 million bytes, mostly indentation, and so stay below 4 MB.
            EXPECT_TRUE(ValueFromJson(ValueToJson(value)) == value);
        }
    }
}

// The parser's own reason for text that is not JSON.
TEST(ValueFromJson, TextThatDoesNotParseSaysWhere) {
    std::string problem;
    EXPECT_EQ(ValueFromJson(std::string("{\"a\": }"), problem).GetKind(), Kind::Invalid);
    // Columns count from 1: in {"a": } the closing brace, where a value was expected, is the
    // seventh character.
    EXPECT_NE(problem.find("parse error at line 1, column 7"), std::string::npos) << problem;
}

TEST(ValueFromJson, AnIdStoredAsAnIntegerReadsAsUnsignedAndAsInt) {
    // A JSON integer that is not negative is stored as unsigned, yet ids are also asked for as
    // int. Both getters must succeed for a value that fits both types.
    const Qel::Value id =
        ValueFromJson(std::string("{\"Id\": 7}")).AsDictionary().GetValueForKey("Id");
    bool ok = false;
    EXPECT_EQ(id.AsUnsignedInt(&ok), 7U);
    EXPECT_TRUE(ok);
    EXPECT_EQ(id.AsInt(&ok), 7);
    EXPECT_TRUE(ok);
}

// An independent JSON implementation must read the indented text and, writing
// it back with the same layout, produce the same bytes.
TEST(ValueToJson, IndentedFormMatchesAnIndependentWriter) {
    // The keys are out of order on purpose, and the values are those where writers tend to differ:
    // a whole double, a negative integer, non-ASCII text with quotes and an empty object.
    const Qel::Dictionary tree{
        {"Palvex", Qel::Value(Qel::Dictionary{
                       {"Brightness", Qel::Value(12.25)},
                       {"Curve", Qel::Value(Qel::ValueArray{Qel::Value(0U), Qel::Value(-3),
                                                            Qel::Value(1.0)})},
                       {"Name", Qel::Value("Sch\xc3\xb6n \"1\"")},
                       {"Empty", Qel::Value(Qel::Dictionary{})}})},
        {"Active", Qel::Value(false)}};
    const std::string text = ValueToJson(tree);
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("value-json-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto input = folder / "in.json";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before Python opens it.
    std::ofstream(input, std::ios::binary) << text;
    // Each option matches a property of ValueToJson: indent=2 its layout, sort_keys its key order,
    // and ensure_ascii=False its unescaped UTF-8. A change to the writer's format needs the same
    // change here.
    const std::string command =
        "python3 -c \"import json,sys; sys.stdout.write(json.dumps(json.load(open(sys.argv[1], "
        "encoding='utf-8')), indent=2, sort_keys=True, ensure_ascii=False))\" " +
        input.string();
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string rewritten;
    char buffer[4096];
    // fread may return fewer bytes than asked for, so exactly n are appended; a count of 0 ends
    // the loop.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        rewritten.append(buffer, n);
    }
    // pclose waits for Python and returns its exit status, which is not zero when Python could not
    // be started or rejected the text.
    ASSERT_EQ(::pclose(pipe), 0);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(rewritten, text);
}

TEST(GetKeyRecursive, FollowsThePathIntoTheTree) {
    nlohmann::json tree = nlohmann::json::parse(R"({"a": {"b": 1}, "l": [1]})");
    // An empty path yields the tree itself. Comparing addresses proves that a reference comes back
    // and not an equal copy.
    EXPECT_EQ(&getKeyRecursive(tree, {}), &tree);
    nlohmann::json& member = getKeyRecursive(tree, {"a", "b"});
    EXPECT_EQ(member, 1);
    // Writing through the returned reference must change the tree, as the read through
    // tree["a"]["b"] confirms.
    member = 2;
    EXPECT_EQ(tree["a"]["b"], 2);
    try {
        getKeyRecursive(tree, {"a", "x"});
        FAIL() << "a missing key was found";
    } catch (const nlohmann::json::out_of_range& error) {
        // 403 is nlohmann's id for a key that is not found. A missing key is thus an error and is
        // not added to the tree, as operator[] would do.
        EXPECT_EQ(error.id, 403);
    }
    try {
        getKeyRecursive(tree, {"l", "x"});
        FAIL() << "an array was entered by key";
    } catch (const nlohmann::json::type_error& error) {
        // 304 is the id for at() used on the wrong type, here a string key on an array.
        EXPECT_EQ(error.id, 304);
    }
}

// One record to walk, with the ids the callback must receive, one for each call and in call order.
struct WalkCase {
    std::string name;
    std::string record;
    int stopAfterCalls;  // the callback answers false on this call (1-based); 0 never
    std::vector<int> ids;
};

// Ids are strings read as numbers, with leading blanks and trailing letters ignored, so " 7x"
// counts as 7. An answer of false ends only the current entry: stopping on call 1 skips the second
// point of entry 4 but still reaches 7. A malformed entry ends the whole walk without an
// exception, which is why the row with the missing centre reports 3 and never 4.
TEST(ExecForEachCpCenter, WalksPositivePointsUntilTheRecordEnds) {
    const std::string twoEntries = R"({"LocalParameters": [
      {"Id": "4", "Geometry": {"PositiveControlPoints": [{"Center": [0.1, 0.2]},
                                                          {"Center": [0.3, 0.4]}]}},
      {"Id": " 7x", "Geometry": {"PositiveControlPoints": [{"Center": [0.5, 0.6]}]}}]})";
    const WalkCase cases[] = {
        {"every point", twoEntries, 0, {4, 4, 7}},
        {"false skips the rest of the entry", twoEntries, 1, {4, 7}},
        {"entries of an object in key order",
         R"({"LocalParameters": {"b": {"Id": "2", "Geometry": {"PositiveControlPoints": [{"Center": [0, 0]}]}},
                               "a": {"Id": "1", "Geometry": {"PositiveControlPoints": [{"Center": [0, 0]}]}}}})",
         0,
         {1, 2}},
        {"a numeric id ends the walk",
         R"({"LocalParameters": [{"Id": 7, "Geometry": {"PositiveControlPoints": [{"Center": [0, 0]}]}}]})",
         0,
         {}},
        {"a point without a centre ends the walk",
         R"({"LocalParameters": [{"Id": "3", "Geometry": {"PositiveControlPoints": [{"Center": [0, 0]}, {}]}},
                               {"Id": "4", "Geometry": {"PositiveControlPoints": [{"Center": [0, 0]}]}}]})",
         0,
         {3}},
        {"no control points", R"({"LocalParameters": []})", 0, {}},
        {"no LocalParameters", R"({"Other": 1})", 0, {}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json record = nlohmann::json::parse(c.record);
        const nlohmann::json before = record;
        std::vector<int> ids;
        // The id is stored before the comparison, so the size equals the number of the current
        // call. It is at least 1, which is why a stopAfterCalls of 0 never stops anything.
        execForEachCpCenter(record, [&](int id, nlohmann::json&) {
            ids.push_back(id);
            return static_cast<int>(ids.size()) != c.stopAfterCalls;
        });
        EXPECT_EQ(ids, c.ids);
        // Looking up a missing member must not insert it, so the record is compared even for the
        // rows that end early.
        EXPECT_EQ(record, before);
    }
}

TEST(ExecForEachCpCenter, CallbackChangesCentresInPlaceAndItsExceptionEndsTheWalk) {
    nlohmann::json record = nlohmann::json::parse(R"({"LocalParameters": [
      {"Id": "1", "Geometry": {"PositiveControlPoints": [{"Center": [0.25, 0.5]}, {"Center": [1, 1]}]}}]})");
    int calls = 0;
    // The first call mirrors x from 0.25 to 0.75 and the second throws. Nothing here catches the
    // exception, so the test passes only if execForEachCpCenter keeps it to itself.
    execForEachCpCenter(record, [&](int, nlohmann::json& center) {
        if (++calls == 2) {
            throw std::runtime_error("stop");
        }
        center[0] = 1.0 - center[0].get<double>();
        return true;
    });
    EXPECT_EQ(calls, 2);
    // Changes made before the exception stay; the walk does not roll them back.
    EXPECT_EQ(record["LocalParameters"][0]["Geometry"]["PositiveControlPoints"][0]["Center"],
              nlohmann::json::parse("[0.75, 0.5]"));
    // The throw comes before the assignment, so the second centre keeps its values.
    EXPECT_EQ(record["LocalParameters"][0]["Geometry"]["PositiveControlPoints"][1]["Center"],
              nlohmann::json::parse("[1, 1]"));
}

}  // namespace
}  // namespace kav
