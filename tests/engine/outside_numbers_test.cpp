// Numbers from outside made narrower integers: truncated floats, clamped
// or refused values out of range, NaN, and one log line for each source
// and field.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/OutsideNumbers.h"
#include "engine/core/Testing.h"

namespace {

using engine::CheckedInt;
using engine::FittingInt;

// Each row goes through both functions, so one table checks the clamped value and the refusal.
// Where fits is false, CheckedInt still has to return clamped, while FittingInt has to return
// nullopt.
TEST(OutsideNumbers, FloatsAreTruncatedAndClampedToTheRange) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        // A double holds the fractions and neighbours of the int32 limits exactly enough to tell
        // them apart, which a float could not; nan and inf stay what they are when widened.
        double value;
        int32_t clamped;
        bool fits;
    } cases[] = {
        {1.9, 1, true},
        {-1.9, -1, true},
        {-0.5, 0, true},
        {2147483647.0, INT32_MAX, true},
        {2147483647.9, INT32_MAX, true},  // truncated first: fits
        {2147483648.0, INT32_MAX, false},
        {-2147483648.0, INT32_MIN, true},
        {-2147483649.0, INT32_MIN, false},
        {3.0e9, INT32_MAX, false},
        {-1.0e300, INT32_MIN, false},
        {inf, INT32_MAX, false},
        {-inf, INT32_MIN, false},
        {nan, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CheckedInt<int32_t>(c.value, "test", "double"), c.clamped);
        EXPECT_EQ(FittingInt<int32_t>(c.value, "test", "double"),
                  c.fits ? std::optional<int32_t>(c.clamped) : std::nullopt);
    }
    // The float a server's INT32_MAX becomes is 2^31: one past the range.
    EXPECT_EQ(CheckedInt<int32_t>(float(INT32_MAX), "test", "float"), INT32_MAX);
    EXPECT_EQ(FittingInt<int32_t>(float(INT32_MAX), "test", "float"), std::nullopt);
    // 64-bit limits: 2^63 is past int64, -2^63 is its lowest.
    EXPECT_EQ(CheckedInt<int64_t>(9.3e18, "test", "int64"), INT64_MAX);
    EXPECT_EQ(CheckedInt<int64_t>(-9223372036854775808.0, "test", "int64"), INT64_MIN);
    EXPECT_EQ(CheckedInt<uint8_t>(-1.0f, "test", "uint8"), 0);
    // 255.5 becomes 255 by truncation and so needs no clamp, whereas -1 above is really out of
    // range and goes to the nearer end, 0.
    EXPECT_EQ(CheckedInt<uint8_t>(255.5f, "test", "uint8"), 255);
}

TEST(OutsideNumbers, WideIntegersAreClampedToTheRange) {
    EXPECT_EQ(CheckedInt<int32_t>(int64_t(5000000000), "test", "wide"), INT32_MAX);
    EXPECT_EQ(CheckedInt<int32_t>(int64_t(-5000000000), "test", "wide"), INT32_MIN);
    EXPECT_EQ(CheckedInt<int32_t>(int64_t(-7), "test", "wide"), -7);
    // Read as a signed number, UINT64_MAX would be -1 and seem to fit, so the comparison has to
    // respect the sign of the source type.
    EXPECT_EQ(CheckedInt<int64_t>(UINT64_MAX, "test", "wide"), INT64_MAX);
    // A plain conversion would wrap -1 to 4294967295; the clamp gives the lower end instead.
    EXPECT_EQ(CheckedInt<uint32_t>(int64_t(-1), "test", "wide"), 0u);
    EXPECT_EQ(FittingInt<int16_t>(int32_t(40000), "test", "wide"), std::nullopt);
    EXPECT_EQ(FittingInt<int16_t>(int32_t(-32768), "test", "wide"), int16_t(-32768));
}

TEST(OutsideNumbers, OneLogLineForEachSourceAndField) {
    // Empties the record of pairs already logged, so the counts below don't depend on what ran
    // earlier in the process.
    engine::ForgetLoggedOutsideNumbers();
    engine::test::LogCapture log;
    for (int i = 0; i < 5; ++i) {
        // The value differs on each pass while source and field stay the same: a record keyed by
        // value would log more than one line.
        CheckedInt<int32_t>(1.0e10 + i, "Msg0142", "mapX");
        CheckedInt<int32_t>(-1.0e10, "Msg0142", "mapY");
        FittingInt<int32_t>(int64_t(1) << 40, "server list", "id");
        CheckedInt<int32_t>(12.0, "Msg0142", "speed");  // fits: nothing logged
    }
    // Fifteen misfits in five passes, but three pairs: mapX, mapY and id.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "number from outside: Msg0142.mapX 1e+10 does not fit int32; clamped to 2147483647"),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "number from outside: Msg0142.mapY -1e+10 does not fit int32; clamped to -2147483648"),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "number from outside: server list.id 1099511627776 does not fit int32; refused"),
              1);
    // A hostile stream of ever new fields ends in one last line.
    log.Clear();
    for (int i = 0; i < 1000; ++i) CheckedInt<int32_t>(1.0e10, "flood", std::to_string(i));
    EXPECT_LE(log.Count(engine::LogType::Warning), 260);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no longer logged"), 1);
    // The flood used up the allowance, so the record is emptied again for whatever runs next.
    engine::ForgetLoggedOutsideNumbers();
}

}  // namespace
