/*
 * Pins down how JSON text becomes values and how values become text again. The reader is
 * deliberately lenient: much malformed text yields null, zero or a partial value, and JsonError is
 * kept for certain early ends, bad escapes, bad keys, and limits on depth and memory. Tables of
 * text and expected value fix the exact results, while seeded random texts and cut-off samples
 * check that nothing but JsonError escapes. The object tests hold the reader to the same rule as
 * setting keys by hand, and the writer tests check that its output reads back equal.
 */
#include "framework/resources/Json.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using framework::Json;
using framework::JsonArray;
using framework::JsonError;
using framework::JsonObject;
using framework::JsonValue;

namespace {

// The text is a std::string so that a case can be put together from repeated pieces; the name
// labels a failure through SCOPED_TRACE.
struct ReadCase {
    const char* name;
    std::string text;
    JsonValue expected;
};

// The kind is printed beside the text so that a mismatch of type shows in the failure message.
std::string Show(const JsonValue& v) { return Json::Serialize(v) + " (kind " + std::to_string(int(v.kind())) + ")"; }

TEST(JsonReader, ReadsValuesTolerantly) {
    // A number is converted as one whole token: "12abc" gives 0, not 12. Only a point makes it a
    // double, so "1.5e3" is 1500.0 while "1e5" fails as an integer and gives 0. A failed
    // conversion gives zero of its kind, as "1.2.3 " gives 0.0. Some literals are split in two
    // because a hex escape takes every hex digit after it: \xA0 followed directly by 6 would be
    // read as one escape.
    const std::vector<ReadCase> cases = {
        {"three spaces", "   ", JsonValue()},
        {"the word null", "null", JsonValue()},
        {"true between spaces", " true ", JsonValue(true)},
        {"false", "false", JsonValue(false)},
        {"misspelt word", "ture", JsonValue()},
        {"top-level closer", "]", JsonValue()},
        {"top-level comma", ",", JsonValue()},
        {"top-level colon", ":", JsonValue()},
        {"repeated key keeps the last", R"({"a":1,"a":2})", JsonValue(JsonObject{{"a", JsonValue(2)}})},
        {"empty elements and trailing comma", "[1,,2,]", JsonValue(JsonArray{JsonValue(1), JsonValue(2)})},
        {"elements without commas", "[1 2]", JsonValue(JsonArray{JsonValue(1), JsonValue(2)})},
        {"array cut after comma then a space", "[1, ", JsonValue()},
        {"negative double", "-0.5", JsonValue(-0.5)},
        {"leading zeros", "007", JsonValue(7)},
        {"exponent without point is integer 0", "1e5", JsonValue(0)},
        {"exponent with point is a double", "1.5e3", JsonValue(1500.0)},
        {"letters after digits", "12abc", JsonValue(0)},
        {"integer overflow gives 0", "99999999999999999999", JsonValue(0)},
        {"two points give 0.0", "1.2.3 ", JsonValue(0.0)},
        {"64-bit integer", "-9223372036854775808", JsonValue(INT64_MIN)},
        {"largest integer", "[9223372036854775807]", JsonValue(JsonArray{JsonValue(INT64_MAX)})},
        {"eighteen and nineteen digits", "[999999999999999999,-1000000000000000000]",
         JsonValue(JsonArray{JsonValue(int64_t(999999999999999999)), JsonValue(int64_t(-1000000000000000000))})},
        {"nineteen nines overflow to 0", "[9999999999999999999,-9999999999999999999]",
         JsonValue(JsonArray{JsonValue(0), JsonValue(0)})},
        {"a minus alone is integer 0", "[-,-]", JsonValue(JsonArray{JsonValue(0), JsonValue(0)})},
        {"minus zero", "-0", JsonValue(0)},
        {"digits before a letter in a list", "[12x,3]", JsonValue(JsonArray{JsonValue(0), JsonValue(3)})},
        {"numbers end at every separator", "{\"a\":1,\"b\":[2]\t,\"c\":3\r\n}",
         JsonValue(JsonObject{{"a", JsonValue(1)}, {"b", JsonValue(JsonArray{JsonValue(2)})}, {"c", JsonValue(3)}})},
        {"number before no-break space",
         "[5\xC2\xA0"
         "6]",
         JsonValue(JsonArray{JsonValue(5), JsonValue(6)})},
        {"unknown escape dropped", R"("a\qb")", JsonValue("ab")},
        {"unicode escape", R"("\u0041")", JsonValue("A")},
        {"0x form of a unicode escape", R"("\u0x41")", JsonValue("A")},
        {"surrogate pair", R"("\ud83d\ude00")", JsonValue("\xF0\x9F\x98\x80")},
        {"lone surrogate", R"("\ud83dx")", JsonValue("\xEF\xBF\xBDx")},
        {"simple escapes", R"("\"\\\/\b\f\n\r\t")", JsonValue("\"\\/\b\f\n\r\t")},
        {"unterminated string", R"("abc)", JsonValue("abc")},
        {"backslash at the end", "\"abc\\", JsonValue("abc")},
        {"UTF-8 text kept", "\"\xE5\x8F\x96\xE6\xB6\x88\"", JsonValue("\xE5\x8F\x96\xE6\xB6\x88")},
        {"escape after eight plain bytes", R"("abcdefgh\nij")", JsonValue("abcdefgh\nij")},
        {"quote as the ninth byte", R"(["abcdefgh","x"])", JsonValue(JsonArray{JsonValue("abcdefgh"), JsonValue("x")})},
        {"long text with an escape at its end", "\"" + std::string(40, 'z') + "\\t\"",
         JsonValue(std::string(40, 'z') + "\t")},
        {"unterminated long text", "\"" + std::string(20, 'q'), JsonValue(std::string(20, 'q'))},
        {"unquoted key", "{a:1}", JsonValue()},
        {"missing colon", R"({"a" 1})", JsonValue()},
        {"colon inside an array", "[1:2]", JsonValue()},
        {"closer inside an array is a null element", "[}]", JsonValue(JsonArray{JsonValue()})},
        {"unicode white space separates",
         "[1\xE3\x80\x80"
         "2]",
         JsonValue(JsonArray{JsonValue(1), JsonValue(2)})},
        {"no-break space is white space", "\xC2\xA0true", JsonValue(true)},
        {"trailing text ignored", "[1] xyz", JsonValue(JsonArray{JsonValue(1)})},
        {"nested", R"({"t":{"k":[true,null,"v"]},"n":-3})",
         JsonValue(JsonObject{
             {"t", JsonValue(JsonObject{{"k", JsonValue(JsonArray{JsonValue(true), JsonValue(), JsonValue("v")})}})},
             {"n", JsonValue(-3)}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonValue got;
        // A throw here ends the whole test, since there is no value to compare; a wrong value only
        // fails its own case and the loop goes on.
        ASSERT_NO_THROW(got = Json::Deserialize(c.text));
        EXPECT_EQ(got, c.expected) << "got " << Show(got) << ", want " << Show(c.expected);
    }
}

TEST(JsonReader, ThrowsWhereTheTextEndsTooEarly) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty text", ""},
        {"array cut after comma", "[1,"},
        {"object cut after a value", R"({"a":1)"},
        {"short unicode escape", R"("\u00)"},
        {"non-hex unicode escape", R"("\u00zz")"},
        {"key read from a number token", "{1:2}"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Json::Deserialize(text), JsonError);
    }
}

TEST(JsonReader, NumbersKeepTheirKind) {
    JsonValue v = Json::Deserialize("[3, 3.0, -0.25]");
    const JsonArray& a = v.AsArray();
    // Asserted, not expected, because the lines below index the array.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_TRUE(a[0].IsInt());
    EXPECT_TRUE(a[1].IsDouble());
    EXPECT_EQ(a[2].AsDouble(), -0.25);
}

TEST(JsonReader, DeepNestingIsRefusedNotOverflowed) {
    // The limit is inclusive: exactly kMaxDepth nested arrays still read.
    std::string ok(Json::kMaxDepth, '[');
    ok += std::string(Json::kMaxDepth, ']');
    EXPECT_NO_THROW(Json::Deserialize(ok));

    // Nesting this deep must end in a JsonError that the caller can catch; a reader that simply
    // recursed could exhaust the stack and end the process.
    std::string deep(100000, '[');
    EXPECT_THROW(Json::Deserialize(deep), JsonError);
    std::string deepObjects;
    // Objects nest through their values, so they are checked separately from arrays.
    for (int i = 0; i < 100000; ++i) deepObjects += "{\"a\":";
    EXPECT_THROW(Json::Deserialize(deepObjects), JsonError);
}

// Bytes from outside: every prefix of a real text, and random bytes drawn
// from JSON's own characters, end in a value or in JsonError.
TEST(JsonReader, ArbitraryTextEndsInAValueOrJsonError) {
    const std::string sample =
        R"({"item":{"1001":{"name":"\u5251","lv":12,"rate":0.75,"tags":[1,2,3],"on":true}},"x":[{"k":null}]})";
    for (std::size_t n = 0; n <= sample.size(); ++n) {
        try {
            (void)Json::Deserialize(sample.substr(0, n));
        } catch (const JsonError&) {}
    }
    // A fixed seed, with the raw generator and a remainder in place of a library distribution,
    // gives the same texts on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // The last four characters are single bytes of multi-byte white space. Drawn one at a time
    // they mostly give broken UTF-8, and now and then a whole no-break space.
    const std::string alphabet = "{}[],:\"\\u0123456789abcdefnrtl.-eE \t\n\xC2\xA0\xE3\x80";
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        int len = int(rng() % 40);
        for (int i = 0; i < len; ++i) text.push_back(alphabet[rng() % alphabet.size()]);
        try {
            (void)Json::Deserialize(text);
        } catch (const JsonError&) {}
    }
}

TEST(JsonReader, MemoryStaysWithinAMultipleOfTheText) {
    // About a megabyte of each shape: what fits the reader's allowance
    // parses in full, what would take more is refused, never half-read.
    auto repeat = [](std::string_view open, std::string_view item, std::string_view close) {
        std::string text(open);
        // Stops once the text has reached 1048576 bytes, so it overshoots by less than one item
        // and its comma. With "0" as the item that makes 524288 elements.
        while (text.size() < (std::size_t(1) << 20)) {
            text += item;
            text += ',';
        }
        // The last comma becomes the closer, so the text has no trailing comma. Only the first
        // character of close is used.
        text.back() = close[0];
        return text;
    };
    struct Case {
        std::string name, text;
        bool fits;
    };
    // The keyed rows all use the key k, so the object read ends up with one member however many
    // rows the text has.
    const std::vector<Case> cases = {
        {"small numbers", repeat("[", "0", "]"), true},
        {"table rows", repeat("[", R"({"id":1001,"name":"x","lv":3})", "]"), true},
        {"long strings", repeat("[", "\"" + std::string(200, 'a') + "\"", "]"), true},
        {"keyed rows", repeat("{", R"("k":{"a":1})", "}"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fits) {
            JsonValue v;
            ASSERT_NO_THROW(v = Json::Deserialize(c.text));
            EXPECT_FALSE(v.IsNull());
        } else {
            try {
                Json::Deserialize(c.text);
                ADD_FAILURE() << "read in full";
            } catch (const JsonError& e) {
                EXPECT_NE(std::string(e.what()).find("bytes of memory"), std::string::npos) << e.what();
            }
        }
    }
    // Empty objects cost a whole object for three bytes of text; a list of
    // them that has just grown (by half, as the reader grows lists) holds
    // more than the allowance and is refused.
    std::size_t capacity = 4;
    while (capacity * 3 < (std::size_t(1) << 20)) capacity += capacity / 2;
    std::string objects = "[";
    // Growing from 4 by half each time, the capacity stops at 466609, the first step where three
    // bytes per object reach a megabyte. The loop's inclusive bound writes 466610 objects, one
    // more than fits, which forces the list to grow again just before the text ends.
    for (std::size_t i = 0; i <= capacity; ++i) objects += "{},";
    objects.back() = ']';
    // Caught by hand rather than with EXPECT_THROW, because the message has to show that the
    // memory limit refused the text and not some other error.
    try {
        Json::Deserialize(objects);
        ADD_FAILURE() << "read in full";
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("bytes of memory"), std::string::npos) << e.what();
    }
}

// Keys that repeat, at random, in objects small and large: a repeated key
// keeps its first place and takes the last value, as setting them in turn
// does.
TEST(JsonReader, RepeatedKeysKeepTheirPlaceAndTheLastValue) {
    std::mt19937 rng(11);
    // Short keys, many of one length and first and last letter.
    const std::vector<std::string> pool = {"a",    "b", "ab", "ba", "aa",   "bb",  "aba", "abba",
                                           "acba", "x", "xy", "yx", "k1",   "k2",  "k11", "k21",
                                           "k12",  "",  "id", "di", "name", "nome"};
    for (int round = 0; round < 300; ++round) {
        // Gives 0 to 59 members from a pool of 22 keys: the empty object occurs, and with more
        // than 22 members a repeat is certain. The pool includes the empty key.
        const int members = int(rng() % 60);
        JsonObject expected;
        std::string text = "{";
        for (int i = 0; i < members; ++i) {
            const std::string& key = pool[rng() % pool.size()];
            if (i > 0) text += ',';
            text += "\"" + key + "\":" + std::to_string(i);
            // Set is the model the reader is measured against. For a:0, b:1, a:2 both must give
            // a:2 and then b:1. The pool's keys need no escaping, so they can go into the text as
            // they are.
            expected.Set(key, JsonValue(i));
        }
        text += '}';
        SCOPED_TRACE(text);
        const JsonValue got = Json::Deserialize(text);
        ASSERT_TRUE(got.IsObject());
        const JsonObject& object = got.AsObject();
        // Must hold before the loop, which uses one index for both objects.
        ASSERT_EQ(object.size(), expected.size());
        for (std::size_t i = 0; i < object.size(); ++i) {
            EXPECT_EQ(object.at(i).first, expected.at(i).first);
            EXPECT_EQ(object.at(i).second, expected.at(i).second);
        }
        // Runs over the whole pool, so keys that were not drawn are checked to be absent too.
        for (const auto& key : pool) EXPECT_EQ(object.Contains(key), expected.Contains(key)) << key;
    }
}

TEST(JsonObject, KeepsInsertionOrderAndFindsManyKeys) {
    JsonObject o;
    // 7919 shares no factor with 1000, so the remainders for i from 0 to 999 are all different:
    // k0, k919, k838 and so on. This gives 1000 distinct keys in an order that is not sorted, so
    // sorted storage would not pass for insertion order.
    for (int i = 0; i < 1000; ++i) o.Set("k" + std::to_string((i * 7919) % 1000), JsonValue(i));
    ASSERT_EQ(o.size(), 1000u);
    EXPECT_EQ(o.at(0).first, "k0");
    EXPECT_EQ(o.at(1).first, "k919");
    for (int i = 0; i < 1000; ++i) {
        const JsonValue* v = o.Find("k" + std::to_string((i * 7919) % 1000));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->AsInt(), i);
    }
    // One past the largest key, k999; a key that is missing gives nullptr.
    EXPECT_EQ(o.Find("k1000"), nullptr);
    // Replacing keeps the place.
    o.Set("k0", JsonValue("again"));
    EXPECT_EQ(o.at(0).second, JsonValue("again"));
    EXPECT_EQ(o.size(), 1000u);
}

TEST(JsonWriter, WritesAndEscapes) {
    const std::vector<std::pair<JsonValue, std::string>> cases = {
        {JsonValue(), "null"},
        {JsonValue(int32_t(3)), "3"},
        {JsonValue(int64_t(-9000000000)), "-9000000000"},
        {JsonValue(true), "true"},
        {JsonValue(1.5), "1.5"},
        {JsonValue(1500.0), "1500.0"},
        {JsonValue(1e21), "1.0e+21"},
        {JsonValue("a\"b\\c/d"), R"("a\"b\\c/d")"},
        {JsonValue("\b\t\n\f\r\v\x01"), R"("\b\t\n\f\r\u000b\u0001")"},
        {JsonValue("\xE5\x8F\x96"), R"("\u53d6")"},
        {JsonValue("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")"},
        {JsonValue("\x7F"), R"("\u007f")"},
        {JsonValue("bad\xFF"), R"("bad\ufffd")"},
        {JsonValue(JsonArray{JsonValue(1), JsonValue("x")}), R"([1,"x"])"},
        {JsonValue(JsonObject{{"b", JsonValue(1)}, {"a", JsonValue()}}), R"({"b":1,"a":null})"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Json::Serialize(value), text);
    }
}

TEST(JsonWriter, WhatItWritesReadsBackTheSame) {
    // The values are picked for what could get lost on the way: an integer beyond 32 bits, a
    // fraction with no exact binary form, a double that needs an exponent, escapes next to
    // non-ASCII text, and an empty object.
    JsonValue v(JsonObject{
        {"name", JsonValue("\xE8\xBF\x94\xE5\x9B\x9E \"x\"\n")},
        {"n", JsonValue(int64_t(1) << 40)},
        {"d", JsonValue(0.1)},
        {"big", JsonValue(1e300)},
        {"l", JsonValue(JsonArray{JsonValue(false), JsonValue(), JsonValue(JsonObject{})})},
    });
    EXPECT_EQ(Json::Deserialize(Json::Serialize(v)), v);
}

TEST(JsonValue, TextForms) {
    // ToText is for display and is not JSON: strings have no quotes, null is empty text and true
    // is "True". It also drops detail the writer keeps, so 1500.0 shows as "1500", and 0.1 + 0.2,
    // which is slightly more than 0.3, shows as "0.3".
    const std::vector<std::pair<JsonValue, std::string>> cases = {
        {JsonValue(12), "12"},         {JsonValue(1.5), "1.5"},
        {JsonValue(1500.0), "1500"},   {JsonValue(1e20), "1E+20"},
        {JsonValue(0.1 + 0.2), "0.3"}, {JsonValue(true), "True"},
        {JsonValue("x"), "x"},         {JsonValue(), ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToText(), text);
}

}  // namespace
