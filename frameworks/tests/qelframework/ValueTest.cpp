/*
 * Checks that Qel::Value gives back what it was built from. A table of cases runs through one
 * parameterized test for the numeric conversions; separate tests cover text, kinds, visiting, held
 * objects and the text form. Readers report through an optional bool whether the stored kind could
 * be read, so a refusal can be told from a genuine zero or empty result. RecordingVisitor serves
 * both the dispatch test and the object test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "qelframework/ColorSpace.h"
#include "qelframework/Dictionary.h"

namespace {

using Qel::Value;

// One row of the table. The single ok applies to all four readers, so a row can only describe a
// value that they accept or refuse together.
struct NumericCase {
    const char* name;
    Value value;
    bool asBool;
    int32_t asInt;
    uint32_t asUnsigned;
    double asDouble;
    bool ok;
};

void PrintTo(const NumericCase& c, std::ostream* os) { *os << c.name; }

class NumericReading : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericReading, ConvertsBetweenNumericKindsAndRefusesOthers) {
    const NumericCase& c = GetParam();
    // Each flag starts as the opposite of what is expected, so a reader that leaves it untouched
    // fails: for "text" the flags start true and must become false.
    bool okBool = !c.ok, okInt = !c.ok, okUnsigned = !c.ok, okDouble = !c.ok;
    EXPECT_EQ(c.value.AsBool(&okBool), c.asBool);
    EXPECT_EQ(c.value.AsInt(&okInt), c.asInt);
    EXPECT_EQ(c.value.AsUnsignedInt(&okUnsigned), c.asUnsigned);
    EXPECT_DOUBLE_EQ(c.value.AsDouble(&okDouble), c.asDouble);
    EXPECT_EQ(okBool, c.ok);
    EXPECT_EQ(okInt, c.ok);
    EXPECT_EQ(okUnsigned, c.ok);
    EXPECT_EQ(okDouble, c.ok);
}

// Fractions are cut toward zero (-2.7 gives -2) and values out of range are clamped with ok still
// true: -3 reads as 0 unsigned, 3000000000 as 2147483647 signed. Text is refused even when it
// spells a number. The case names become test names, which GoogleTest limits to letters, digits
// and underscores, hence double2_7.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NumericReading,
    ::testing::Values(
        NumericCase{"int2", Value(2), true, 2, 2u, 2.0, true},
        NumericCase{"unsigned2", Value(2u), true, 2, 2u, 2.0, true},
        NumericCase{"double2_7", Value(2.7), true, 2, 2u, 2.7, true},
        NumericCase{"doubleMinus2_7", Value(-2.7), true, -2, 0u, -2.7, true},
        NumericCase{"intMinus3", Value(-3), true, -3, 0u, -3.0, true},
        NumericCase{"unsignedAboveIntRange", Value(3000000000u), true,
                    std::numeric_limits<int32_t>::max(), 3000000000u, 3e9, true},
        NumericCase{"doubleHuge", Value(1e20), true, std::numeric_limits<int32_t>::max(),
                    std::numeric_limits<uint32_t>::max(), 1e20, true},
        NumericCase{"boolTrue", Value(true), true, 1, 1u, 1.0, true},
        NumericCase{"boolFalse", Value(false), false, 0, 0u, 0.0, true},
        NumericCase{"zeroDouble", Value(0.0), false, 0, 0u, 0.0, true},
        NumericCase{"text", Value("12"), false, 0, 0u, 0.0, false},
        NumericCase{"invalid", Value(), false, 0, 0u, 0.0, false},
        NumericCase{"dictionary", Value(Qel::Dictionary{{"a", Value(1)}}), false, 0, 0u, 0.0,
                    false},
        NumericCase{"array", Value(Qel::ValueArray{Value(1)}), false, 0, 0u, 0.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A string literal converts to bool by a built-in conversion, which C++ prefers over building a
// std::string, so without a constructor for const char* "on" would be stored as true.
TEST(Value, TextConstructorsHoldTextNotBool) {
    const Value fromLiteral("on");
    EXPECT_EQ(fromLiteral.GetKind(), Value::Kind::String);
    EXPECT_EQ(fromLiteral.AsString(), "on");
    EXPECT_STREQ(fromLiteral.AsCStr(), "on");
    const Value fromString(std::string("off"));
    EXPECT_EQ(fromString.GetKind(), Value::Kind::String);
    bool ok = false;
    EXPECT_EQ(fromString.AsString(&ok), "off");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Value(static_cast<const char*>(nullptr)).AsString(), "");
}

// The flag is set back to true before each read, so each refusal has to be reported anew. AsCStr
// answers null here, which tells a number from empty text, whereas AsString gives an empty string
// for both.
TEST(Value, NonTextReadsAsNoText) {
    bool ok = true;
    EXPECT_EQ(Value(3).AsString(&ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(Value(3).AsCStr(), nullptr);
    ok = true;
    EXPECT_EQ(Value("x").AsDictionary(&ok).Count(), 0u);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_TRUE(Value("x").AsValueArray(&ok).Empty());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(Value(1).AsByteArray(&ok).Count(), 0u);
    EXPECT_FALSE(ok);
}

// Equality compares the kind too: 2 and 2.0 differ as values even though both read as the integer
// 2.
TEST(Value, KindTellsStoredDoubleApart) {
    EXPECT_TRUE(Value(2.0).IsDouble());
    EXPECT_FALSE(Value(2).IsDouble());
    EXPECT_FALSE(Value(2u).IsDouble());
    EXPECT_FALSE(Value(2) == Value(2.0));
    EXPECT_TRUE(Value() == Value::InvalidValue());
    EXPECT_FALSE(Value::InvalidValue().IsValid());
    EXPECT_TRUE(Value(false).IsValid());
}

// Records which overload each value reaches.
class RecordingVisitor : public Value::Visitor {
public:
    std::vector<std::string> seen;
    bool Visit() override { return note("invalid"); }
    bool Visit(bool) override { return note("bool"); }
    bool Visit(int32_t) override { return note("int"); }
    bool Visit(uint32_t) override { return note("unsigned"); }
    bool Visit(double) override { return note("double"); }
    bool Visit(const void*) override { return note("pointer"); }
    bool Visit(const Qel::ValueArray&) override { return note("array"); }
    bool Visit(const Qel::ByteArray&) override { return note("bytes"); }
    bool Visit(const Qel::Dictionary&) override { return note("dictionary"); }
    bool Visit(const char* text) override { return note(std::string("text:") + text); }
    bool Visit(const Qel::Object&) override { return note("object"); }
    bool VisitSharedPointer(const void*) override { return note("shared"); }

private:
    bool note(const std::string& what) {
        seen.push_back(what);
        return true;
    }
};

TEST(Value, AcceptCallsTheOverloadOfItsKind) {
    int target = 0;
    // The expected strings below follow this order, so a new value needs its string at the same
    // position.
    const std::vector<Value> values = {Value(),
                                       Value(true),
                                       Value(int32_t{-1}),
                                       Value(uint32_t{1}),
                                       Value(1.5),
                                       Value::FromPointer(&target),
                                       Value(Qel::ValueArray{}),
                                       Value(Qel::ByteArray("ab", 2)),
                                       Value(Qel::Dictionary{}),
                                       Value("hi"),
                                       Value::FromSharedPointer(std::make_shared<int>(3))};
    RecordingVisitor visitor;
    for (const Value& v : values) EXPECT_TRUE(v.Accept(visitor));
    EXPECT_EQ(visitor.seen,
              (std::vector<std::string>{"invalid", "bool", "int", "unsigned", "double", "pointer",
                                        "array", "bytes", "dictionary", "text:hi", "shared"}));
}

TEST(Value, ObjectValuesHoldAReference) {
    Qel::ColorSpace* space = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    {
        // Creation leaves one reference with the test and FromObject adds one; copying the Value
        // adds none, so the count is 2 and not 3.
        const Value held = Value::FromObject(space);
        const Value copy = held;
        EXPECT_EQ(space->RetainCount(), 2u);
        EXPECT_EQ(copy.AsObject(), space);
        EXPECT_TRUE(held == copy);
        RecordingVisitor visitor;
        copy.Accept(visitor);
        EXPECT_EQ(visitor.seen, std::vector<std::string>{"object"});
        EXPECT_EQ(copy.ToString(), "\"<Object>\"");
    }
    // Both values are gone, and only the test's own reference is left for Release to give back.
    EXPECT_EQ(space->RetainCount(), 1u);
    space->Release();
    EXPECT_FALSE(Value::FromObject(nullptr).IsValid());
}

// Keys come out sorted although z was given first, 1.0 keeps its fraction so that it differs from
// an integer, NaN becomes null because JSON has no such number, bytes turn into an array of
// numbers, and an invalid value becomes a quoted placeholder.
TEST(Value, TextFormIsCompactJsonWithPlaceholders) {
    Qel::Dictionary inner{{"b", Value(1.0)}, {"a", Value(-3)}};
    Qel::ValueArray array{Value(true), Value("q\"uote\n"), Value(), Value(7u)};
    Qel::Dictionary tree{{"z", Value(inner)},
                         {"arr", Value(array)},
                         {"x", Value(0.1)},
                         {"nan", Value(std::nan(""))},
                         {"bytes", Value(Qel::ByteArray("\x01\xff", 2))}};
    EXPECT_EQ(tree.ToString(),
              "{\"arr\":[true,\"q\\\"uote\\n\",\"<InvalidValue>\",7],\"bytes\":[1,255],"
              "\"nan\":null,\"x\":0.1,\"z\":{\"a\":-3,\"b\":1.0}}");
}

}  // namespace
