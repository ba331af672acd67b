// The config path reader over a small table: values by path through objects
// and arrays, missing data as none or 0, wrong data as errors.
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "framework/resources/Json.h"
#include "ui/util/ConfigPath.h"

using framework::Json;
using framework::JsonValue;
using ui::ConfigFormatError;
using ui::ConfigPath;
using ui::ConfigRangeError;

namespace {

// The table is parsed once, on first use, and shared by the tests as a constant. The readers take
// a pointer to it and GetNode returns a pointer to a node, so it has to outlive the calls.
const JsonValue& Table() {
    static const JsonValue t = Json::Deserialize(R"({
        "10100": {"level": 5, "name": "村口", "none": null, "three": 3.0, "thirty": 30.0, "half": 2.5, "quarter": 0.25,
                  "padded": " 12 ", "bad": "12a", "empty": "", "flag": true, "big": 3000000000,
                  "neg": -7, "sep": "1,234.5", "exp": "1e3", "huge": "1e300", "infinite": "-1e400",
                  "seps": "-12,345,678", "fracsep": "1.2,5", "expsep": "1e1,0", "leadsep": ",5",
                  "steps": [10, {"x": 4}, [7, 8]], "": {"deep": 9}},
        "7": {"kind": 262}
    })");
    return t;
}

// Format stands for data that cannot be read as the wanted number or index, Range for a number or
// index that can be read but lies outside its limits.
enum class Want { Value, Format, Range };

// The value is compared only for Want::Value; the 0 in the rows that expect an error has no
// meaning.
struct IntCase {
    const char* path;
    int64_t value;
    Want want;
};

TEST(ConfigPath, IntReadsAsATable) {
    // A missing key, a null and a step below a plain number ("level.past") all read as 0. Arrays
    // are stricter: the index x is a format error, and 3 or -1 is a range error with three
    // elements. An empty path part looks up the empty key, so "10100..deep" finds 9. 3.0 is
    // accepted as 3 but 2.5 is refused, and 3000000000 is above the 32-bit maximum of 2147483647.
    const IntCase cases[] = {
        {"10100.level", 5, Want::Value},      {"10100.missing", 0, Want::Value},   {"10100.none", 0, Want::Value},
        {"nothere.level", 0, Want::Value},    {"10100.padded", 12, Want::Value},   {"10100.three", 3, Want::Value},
        {"10100.neg", -7, Want::Value},       {"10100.thirty", 30, Want::Value},   {"10100.steps.0", 10, Want::Value},
        {"10100.steps.1.x", 4, Want::Value},  {"10100.steps.2.1", 8, Want::Value}, {"10100..deep", 9, Want::Value},
        {"10100.level.past", 0, Want::Value}, {"10100.half", 0, Want::Format},     {"10100.bad", 0, Want::Format},
        {"10100.empty", 0, Want::Format},     {"10100.flag", 0, Want::Format},     {"10100.steps.x", 0, Want::Format},
        {"10100.steps.3", 0, Want::Range},    {"10100.steps.-1", 0, Want::Range},  {"10100.big", 0, Want::Range},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.path);
        switch (c.want) {
            case Want::Value:
                EXPECT_EQ(ConfigPath::GetInt(&Table(), c.path), c.value);
                break;
            case Want::Format:
                EXPECT_THROW(ConfigPath::GetInt(&Table(), c.path), ConfigFormatError);
                break;
            case Want::Range:
                EXPECT_THROW(ConfigPath::GetInt(&Table(), c.path), ConfigRangeError);
                break;
        }
    }
    // The 64-bit reader takes what the 32-bit one refuses.
    EXPECT_EQ(ConfigPath::GetLong(&Table(), "10100.big"), 3000000000LL);
}

// A decimal number reads back as the table wrote it: plain decimals up to
// 15 digits, the exponent form only beyond them or below 1E-5.
TEST(ConfigPath, DecimalsReadAsTextInTheGeneralForm) {
    const JsonValue numbers = Json::Deserialize(R"({"a": {"v": [30.0, 1500.0, 250.0, 0.25, -12.5, 0.0001,
        0.000001, 1.5e20, 123456789012345678.0, 0.1, 100000000000000.0]}})");
    // Matched to the numbers above by position, so both lists must keep the same order.
    // 100000000000000 has 15 digits and stays plain; 123456789012345678 has 18, so it is rounded
    // to 15 significant digits and gets an exponent, which has at least two digits, as in 1E-06.
    const char* want[] = {
        "30",  "1500",           "250", "0.25", "-12.5", "0.0001", "1E-06", "1.5E+20", "1.23456789012346E+17",
        "0.1", "100000000000000"};
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i]);
        EXPECT_EQ(ConfigPath::GetString(&numbers, "a.v." + std::to_string(i)), want[i]);
    }
    EXPECT_EQ(ConfigPath::GetLong(&numbers, "a.v.1"), 1500);
}

TEST(ConfigPath, FloatsStringsAndNodes) {
    EXPECT_FLOAT_EQ(ConfigPath::GetFloat(&Table(), "10100.level"), 5.0f);
    EXPECT_FLOAT_EQ(ConfigPath::GetFloat(&Table(), "10100.quarter"), 0.25f);
    EXPECT_FLOAT_EQ(ConfigPath::GetFloat(&Table(), "10100.sep"), 1234.5f);
    EXPECT_FLOAT_EQ(ConfigPath::GetFloat(&Table(), "10100.exp"), 1000.0f);
    EXPECT_FLOAT_EQ(ConfigPath::GetFloat(&Table(), "10100.missing"), 0.0f);
    // The two overflows differ. 1e300 fits a double but not a float and is an error, while -1e400
    // is already too large for a double and reads as minus infinity without one.
    EXPECT_THROW(ConfigPath::GetFloat(&Table(), "10100.huge"), ConfigRangeError);
    EXPECT_EQ(ConfigPath::GetFloat(&Table(), "10100.infinite"), -std::numeric_limits<float>::infinity());
    EXPECT_THROW(ConfigPath::GetFloat(&Table(), "10100.bad"), ConfigFormatError);
    EXPECT_THROW(ConfigPath::GetFloat(&Table(), "10100.empty"), ConfigFormatError);
    // Thousands separators belong to the integer part only.
    EXPECT_FLOAT_EQ(ConfigPath::GetFloat(&Table(), "10100.seps"), -12345678.0f);
    // The comma is refused after the decimal point ("1.2,5"), inside the exponent ("1e1,0") and
    // before the first digit (",5").
    for (const char* path : {"10100.fracsep", "10100.expsep", "10100.leadsep"})
        EXPECT_THROW(ConfigPath::GetFloat(&Table(), path), ConfigFormatError) << path;

    EXPECT_EQ(ConfigPath::GetString(&Table(), "10100.name"), "村口");
    // Text is made from any kind of value: 3.0 loses its empty fraction, true becomes "True" with
    // a capital, and an array comes back as JSON without spaces. A null gives no string at all,
    // which a caller can tell from an empty one.
    EXPECT_EQ(ConfigPath::GetString(&Table(), "10100.three"), "3");
    EXPECT_EQ(ConfigPath::GetString(&Table(), "10100.quarter"), "0.25");
    EXPECT_EQ(ConfigPath::GetString(&Table(), "10100.flag"), "True");
    EXPECT_EQ(ConfigPath::GetString(&Table(), "10100.none"), std::nullopt);
    EXPECT_EQ(ConfigPath::GetString(&Table(), "10100.steps.2"), "[7,8]");

    EXPECT_EQ(ConfigPath::GetNode(nullptr, "10100"), nullptr);
    // A node can itself be the start of a path, so "level" is read relative to the row. Without a
    // table GetNode returns null and does not throw.
    const JsonValue* row = ConfigPath::GetNode(&Table(), "10100");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ConfigPath::GetInt(row, "level"), 5);
    EXPECT_EQ(ConfigPath::GetInt(ConfigPath::GetNode(&Table(), "7"), "kind"), 262);
}

TEST(ConfigPath, IntegerParserEdges) {
    // The limits are passed in, so the same parser serves 32-bit and 64-bit values. Both ends are
    // inclusive, and one above the maximum is a range error.
    const int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(ConfigPath::ParseInteger("-2147483648", lo, hi), lo);
    EXPECT_EQ(ConfigPath::ParseInteger("+2147483647", lo, hi), hi);
    EXPECT_THROW(ConfigPath::ParseInteger("2147483648", lo, hi), ConfigRangeError);
    // Twenty nines exceed even 64 bits, yet the result must still be a range error and not a
    // wrapped value that happens to fit the limits.
    EXPECT_THROW(ConfigPath::ParseInteger("99999999999999999999", lo, hi), ConfigRangeError);
    // The lowest 64-bit value has a magnitude one larger than the highest, so it cannot be read as
    // a positive int64_t and then negated.
    EXPECT_EQ(ConfigPath::ParseInteger("-9223372036854775808", std::numeric_limits<int64_t>::min(),
                                       std::numeric_limits<int64_t>::max()),
              std::numeric_limits<int64_t>::min());
    // A sign needs at least one digit after it, and a blank between digits is an error, unlike the
    // blanks around " 12 " that GetInt accepts above.
    EXPECT_THROW(ConfigPath::ParseInteger("-", lo, hi), ConfigFormatError);
    EXPECT_THROW(ConfigPath::ParseInteger("1 2", lo, hi), ConfigFormatError);
}

}  // namespace
