/*
 * Checks the value containers through their public calls: keyed storage, ordered arrays and raw
 * bytes. The cases build small literals, change them or their sources, and compare what is read
 * back, so they pin down value semantics, key order and the results for absent or out-of-range
 * lookups. Each case makes its own objects, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "qelframework/Dictionary.h"

namespace {

using Qel::Dictionary;
using Qel::Value;

TEST(Dictionary, CopiesAreIndependentAtEveryLevel) {
    Dictionary inner{{"depth", Value(1)}};
    Dictionary original{{"inner", Value(inner)}, {"flat", Value(2.0)}};
    Dictionary copy = original;

    copy.SetValueForKey("flat", Value(9.0));
    // AsDictionary fills a separate object here, so setting depth to 5 reaches copy only once the
    // changed dictionary is stored again under "inner".
    Dictionary changedInner = copy.GetValueForKey("inner").AsDictionary();
    changedInner.SetValueForKey("depth", Value(5));
    copy.SetValueForKey("inner", Value(changedInner));
    inner.SetValueForKey("depth", Value(7));  // the source of the nested value changes too

    EXPECT_DOUBLE_EQ(original.GetValueForKey("flat").AsDouble(), 2.0);
    EXPECT_EQ(original.GetValueForKey("inner").AsDictionary().GetValueForKey("depth").AsInt(), 1);
    EXPECT_EQ(copy.GetValueForKey("inner").AsDictionary().GetValueForKey("depth").AsInt(), 5);
}

TEST(Dictionary, LookupGivesDefaultWhenAbsent) {
    const Dictionary d{{"a", Value(1)}};
    EXPECT_FALSE(d.GetValueForKey("missing").IsValid());
    EXPECT_EQ(d.GetValueForKey("missing", Value(42)).AsInt(), 42);
    EXPECT_EQ(d.GetValueForKey("a", Value(42)).AsInt(), 1);
}

TEST(Dictionary, KeysSortedSetReplacesRemoveReports) {
    // "b" is given twice and the later value wins, so it reads 3. A std::map built from the same
    // list would keep the first.
    Dictionary d{{"b", Value(1)}, {"a", Value(2)}, {"b", Value(3)}};
    EXPECT_EQ(d.GetKeys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.GetValueForKey("b").AsInt(), 3);
    d.SetValueForKey("a", Value("x"));
    // Replacing 2 with "x" changes the kind of value under "a" but adds no entry.
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.GetValueForKey("a").AsString(), "x");
    EXPECT_TRUE(d.RemoveValueForKey("a"));
    EXPECT_FALSE(d.RemoveValueForKey("a"));
    EXPECT_EQ(d.Count(), 1u);
}

TEST(Dictionary, AddEntriesReplacesEqualKeysAndKeepsOthers) {
    Dictionary d{{"keep", Value(1)}, {"replace", Value(2)}};
    const Dictionary other{{"replace", Value(20)}, {"new", Value(30)}};
    d.AddEntriesFromDictionary(other);
    EXPECT_EQ(d.GetKeys(), (std::vector<std::string>{"keep", "new", "replace"}));
    EXPECT_EQ(d.GetValueForKey("replace").AsInt(), 20);
    // Source and target are the same object here, so a merge must cope with reading entries from
    // the dictionary it is writing to.
    d.AddEntriesFromDictionary(d);
    EXPECT_EQ(d.Count(), 3u);
}

TEST(Dictionary, ApplyVisitsInOrderAndStopsOnFalse) {
    const Dictionary d{{"c", Value(3)}, {"a", Value(1)}, {"b", Value(2)}};
    std::vector<std::string> ascending, descending, stopped;
    EXPECT_TRUE(d.Apply([&](const std::string& k, const Value&) {
        ascending.push_back(k);
        return true;
    }));
    EXPECT_TRUE(d.Apply(
        [&](const std::string& k, const Value&) {
            descending.push_back(k);
            return true;
        },
        1));
    // The callback records the key before returning false, so "b" is in the list while "c" is
    // never visited, and Apply passes the false back.
    EXPECT_FALSE(d.Apply([&](const std::string& k, const Value&) {
        stopped.push_back(k);
        return k != "b";
    }));
    EXPECT_EQ(ascending, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(descending, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(stopped, (std::vector<std::string>{"a", "b"}));
}

TEST(Dictionary, DeepEqualityAndStreamForm) {
    const Dictionary a{{"n", Value(Dictionary{{"v", Value(Qel::ValueArray{Value(1), Value(2)})}})}};
    Dictionary b = a;
    EXPECT_TRUE(a == b);
    b.SetValueForKey("n", Value(Dictionary{{"v", Value(Qel::ValueArray{Value(1), Value(3)})}}));
    EXPECT_FALSE(a == b);
    std::ostringstream out;
    out << a;
    EXPECT_EQ(out.str(), "{\"n\":{\"v\":[1,2]}}");
}

TEST(ValueArray, KeepsOrderAndGivesInvalidOutOfRange) {
    Qel::ValueArray array;
    EXPECT_TRUE(array.Empty());
    array.Append(Value(1));
    array.Append(Value("two"));
    array.Append(Value(3.0));
    EXPECT_EQ(array.Count(), 3u);
    EXPECT_EQ(array.GetValueAtIndex(1).AsString(), "two");
    // With three elements the last index is 2, so 3 is the first one outside and gives an invalid
    // value.
    EXPECT_FALSE(array.GetValueAtIndex(3).IsValid());
    std::vector<Value::Kind> kinds;
    for (const Value& v : array) kinds.push_back(v.GetKind());
    EXPECT_EQ(kinds, (std::vector<Value::Kind>{Value::Kind::Int, Value::Kind::String,
                                               Value::Kind::Double}));
}

TEST(ByteArray, CopiesTheBytes) {
    char source[] = {'a', 'b', 'c'};
    const Qel::ByteArray bytes(source, 3);
    // Overwriting the source after construction shows whether the array kept its own bytes or just
    // the pointer.
    source[0] = 'z';
    ASSERT_EQ(bytes.Count(), 3u);
    EXPECT_EQ(bytes.Bytes()[0], 'a');
    EXPECT_EQ(Qel::ByteArray().Bytes(), nullptr);
    // A null source with a non-zero length counts as empty, and its five bytes are not read.
    EXPECT_EQ(Qel::ByteArray(nullptr, 5).Count(), 0u);
}

}  // namespace
