// Values, XML property lists, JSON texts and Base64.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/PropertyList.h"

using platform::Value;

TEST(PropertyList, EveryKindRoundTripsThroughXml) {
    Value inner = Value::Dictionary();
    inner.set("channel", "appstore");
    inner.set("market", 7);
    Value list = Value::Array();
    list.push_back(Value(1.5));
    list.push_back(Value(true));
    // The text holds characters that XML reserves, so it survives only if writing escapes them and
    // parsing undoes it.
    list.push_back(Value("a <b> & \"c\""));
    // The zero byte and the 250 would be damaged if the data were handled as plain text.
    list.push_back(Value::Bytes({0, 1, 2, 250}));
    list.push_back(Value::Date(978307200.0));
    list.push_back(Value::Array());
    Value root = Value::Dictionary();
    root.set("sdkInfo", inner);
    root.set("list", list);
    root.set("中文", "提示");
    // This is -(2^53 + 1), which a double cannot hold: a detour through floating point would
    // return -9007199254740992 and fail the comparison.
    root.set("negative", Value(static_cast<long long>(-9007199254740993LL)));
    root.set("empty", Value::Dictionary());

    auto back = platform::PropertyList::Parse(platform::PropertyList::Write(root));
    // A refused parse gives a false result, so this must stop the test before the value is
    // dereferenced.
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, root);
    // Order of a dictionary's entries is kept.
    EXPECT_EQ(back->keys(), root.keys());
}

// The sample has what the writer's own output need not contain: a comment, a character reference,
// and white space both between elements and inside the integer.
TEST(PropertyList, ReadsTheUsualFileForm) {
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- a comment -->
<dict>
	<key>name</key>
	<string>x &amp; y &#x4E2D;</string>
	<key>count</key> <integer> 42 </integer>
	<key>on</key><true/>
	<key>when</key><date>2026-01-02T03:04:05Z</date>
</dict>
</plist>)";
    auto v = platform::PropertyList::Parse(xml);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->get("name").stringValue(), "x & y 中");
    EXPECT_EQ(v->get("count").integerValue(), 42);
    EXPECT_TRUE(v->get("on").boolValue());
    // Dates are seconds since 1970 in UTC: 20455 days give 1767312000, and 03:04:05 adds 11045,
    // which makes 1767323045.
    EXPECT_EQ(v->get("when").dateValue(), 1767323045.0);
}

TEST(PropertyList, RefusesBrokenLists) {
    // The last entry is a complete list followed by stray text, so the parser has to check that
    // nothing remains after the closing tag.
    const char* cases[] = {
        "",
        "<plist><dict><key>a</key></dict></plist>",        // key without value
        "<plist><dict><string>a</string></dict></plist>",  // value without key
        "<plist><integer>12x</integer></plist>",
        "<plist><string>a</plist>",
        "<plist><unknown/></plist>",
        "<plist><string>a &bogus; b</string></plist>",
        "<notplist><string>a</string></notplist>",
        "<plist><data>@@@</data></plist>",
        "<plist><string>a</string></plist>trailing",
    };
    for (const char* c : cases) EXPECT_FALSE(platform::PropertyList::Parse(c)) << c;
}

TEST(PropertyList, FileWritesAreAtomicAndReadable) {
    platform::test::Sandbox sandbox;
    // The test does not create the folder "sub", so WriteFile has to make missing parent folders
    // itself.
    auto path = sandbox.dir() / "sub" / "x.plist";
    Value v = Value::Dictionary();
    v.set("k", "v");
    ASSERT_TRUE(platform::PropertyList::WriteFile(path, v));
    auto back = platform::PropertyList::ReadFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get("k").stringValue(), "v");
    // No temporary file is left beside it.
    int files = 0;
    // Each entry adds 1 if it is a regular file and 0 otherwise, so a leftover temporary file in
    // this folder would make the count 2.
    for (auto& e : std::filesystem::directory_iterator(path.parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(Json, ParsesNumbersTextsAndContainers) {
    auto v = platform::JSONSerialization::Parse(R"({"id": 10001, "big": 18446744073709551615, "r": 0.5,
        "t": "1", "ok": true, "n": null, "a": [1, "x"], "u": "\u63d0\u793a"})");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->get("id").isInteger());
    EXPECT_EQ(v->get("id").Description(), "10001");
    EXPECT_TRUE(v->get("big").isReal());
    EXPECT_EQ(v->get("r").Description(), "0.5");
    EXPECT_EQ(v->get("t").Description(), "1");
    // A null member stays in the dictionary; checking contains as well as isNull tells it apart
    // from a missing key.
    EXPECT_TRUE(v->contains("n"));
    EXPECT_TRUE(v->get("n").isNull());
    EXPECT_EQ(v->get("a").size(), 2u);
    EXPECT_EQ(v->get("u").stringValue(), "提示");
    EXPECT_EQ(v->keys().front(), "id");  // text order kept
}

// Some of these texts are broken, but "[1,2]", "12" and "null" are valid JSON and are refused only
// because their top level is not an object.
TEST(Json, ObjectReaderRefusesEverythingElse) {
    for (const char* text : {"", "<html>", "[1,2]", "\"text\"", "12", "{\"a\":", "null"})
        EXPECT_FALSE(platform::JSONSerialization::ParseObject(text)) << text;
    // An empty object is still a successful result, so callers can tell it from a refusal.
    EXPECT_TRUE(platform::JSONSerialization::ParseObject("{}"));
}

TEST(Json, WritesCompactJsonThatReadsBack) {
    Value v = Value::Dictionary();
    v.set("accesstoken", "a\"b");
    v.set("userid", 42);
    v.set("username", "游客");
    std::string text = platform::JSONSerialization::Write(v);
    EXPECT_EQ(text, R"({"accesstoken":"a\"b","userid":42,"username":"游客"})");
    EXPECT_EQ(*platform::JSONSerialization::Parse(text), v);
}

TEST(Value, ConvertsLikeThePlatformsNumberAndTextClasses) {
    struct Case {
        Value v;
        int64_t integer;
        bool boolean;
        const char* description;
    };
    // A text's integer is its leading number, so "12ab" gives 12 and " -7" skips the space. "YES"
    // is 0 as an integer yet true as a boolean. Reals are cut and not rounded, 3.9 to 3, and the
    // 2^40 row catches any narrowing to 32 bits.
    const Case cases[] = {
        {Value("12ab"), 12, true, "12ab"}, {Value(" -7"), -7, true, " -7"},
        {Value("x"), 0, false, "x"},       {Value("YES"), 0, true, "YES"},
        {Value(3.9), 3, true, "3.9"},      {Value(true), 1, true, "1"},
        {Value(), 0, false, "(null)"},     {Value(static_cast<long long>(1) << 40), 1LL << 40, true, "1099511627776"},
        {Value("0"), 0, false, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.integerValue(), c.integer) << c.description;
        EXPECT_EQ(c.v.boolValue(), c.boolean) << c.description;
        EXPECT_EQ(c.v.Description(), c.description);
    }
}

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
    // One byte over a multiple of three needs "==", two need "=", none needs no padding. The last
    // row passes its length because it contains a zero byte; its bits split into 63, 63, 56 and 0,
    // which gives "//4A".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(platform::Base64Encode(plain), coded);
        EXPECT_EQ(platform::Base64Decode(coded), plain);
    }
    EXPECT_FALSE(platform::Base64Decode("Zm9v!"));
    // Padding ends the text, so further characters after it make the whole input invalid.
    EXPECT_FALSE(platform::Base64Decode("Zg==Zg"));
}
