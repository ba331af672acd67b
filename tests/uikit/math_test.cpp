// The kit's numbers: wrapping, packing, rectangles, springs, distances and
// the small colour and random helpers of the tools.
#include <climits>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/input/Screen.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"

using engine::Color;
using engine::Rect;
using engine::Vector2;
using uikit::UIMathUtil;
using uikit::UITools;

TEST(KitMath, IndexAndAngleWrapping) {
    struct Repeat {
        int value, max, expect;
    };
    // The first row must keep its type name, since the loop deduces the list's element type from
    // it and the bare rows convert to that. A value equal to max wraps to 0, 9 in 4 leaves 1, and
    // -9 climbs by 12 to 3. A max of 0 must yield 0.
    for (auto c : {Repeat{-1, 4, 3}, {4, 4, 0}, {9, 4, 1}, {5, 0, 0}, {-9, 4, 3}, {0, 1, 0}})
        EXPECT_EQ(UIMathUtil::RepeatIndex(c.value, c.max), c.expect) << c.value << " in " << c.max;
    EXPECT_EQ(UIMathUtil::ClampIndex(7, 4), 3);
    EXPECT_EQ(UIMathUtil::ClampIndex(-2, 4), 0);
    struct Wrap {
        float in, out;
    };
    // Whole turns are added or taken off: 190 - 360 = -170 and -540 + 360 = -180. Both 180 and
    // -180 stay as they are, so the range is closed at either end.
    for (auto c : {Wrap{190, -170}, {-540, -180}, {180, 180}, {-180, -180}, {720, 0}, {181, -179}})
        EXPECT_FLOAT_EQ(UIMathUtil::WrapAngle(c.in), c.out) << c.in;
    // The short way from 350 to 10 leads up through 360, so a step of 5 gives 355 and not 345.
    EXPECT_FLOAT_EQ(UIMathUtil::RotateTowards(350, 10, 5), 355);
    // The gap of 2 is less than the step, so the result lands on the target and does not overshoot
    // to 15.
    EXPECT_FLOAT_EQ(UIMathUtil::RotateTowards(10, 12, 5), 12);
    EXPECT_FLOAT_EQ(UIMathUtil::Wrap01(-0.25f), 0.75f);
}

TEST(KitMath, HexAndColourPacking) {
    // Characters and numbers beyond the hex digits end at the highest digit: 'G' counts as 15, and
    // 16 below is written 'F'.
    EXPECT_EQ(UIMathUtil::HexToDecimal('G'), 15);
    EXPECT_EQ(UIMathUtil::HexToDecimal('a'), 10);
    EXPECT_EQ(UIMathUtil::HexToDecimal('7'), 7);
    EXPECT_EQ(UIMathUtil::DecimalToHexChar(16), 'F');
    EXPECT_EQ(UIMathUtil::DecimalToHexChar(11), 'B');
    // Only the low 24 bits are written, so the leading 12 is dropped. Smaller values are padded to
    // six digits.
    EXPECT_EQ(UIMathUtil::DecimalToHex24(0x12345678), "345678");
    EXPECT_EQ(UIMathUtil::DecimalToHex24(0xAB), "0000AB");
    // Four bytes of 255 make 0xFFFFFFFF, which is -1 as a signed 32-bit value.
    EXPECT_EQ(UIMathUtil::ColorToInt(Color(1, 1, 1, 1)), -1);
    EXPECT_EQ(UIMathUtil::IntToColor(-1), Color(1, 1, 1, 1));
    // Red fills the top byte and alpha the lowest.
    EXPECT_EQ(UIMathUtil::ColorToInt(Color(1, 0, 0, 1)), int32_t(0xFF0000FFu));
    // 0.5 * 255 = 127.5 rounds to the even 128.
    EXPECT_EQ(UIMathUtil::ColorToInt(Color(0, 0, 0.5f, 0)), 128 << 8);
    // Red's arithmetic shift of the negative packed value stays out of the digits.
    EXPECT_EQ(UITools::EncodeColor(Color(1, 0, 0, 1)), "FF0000");
    // Alpha leaves no trace in the digits, and green's 127.5 rounds to 128, which is 80 in hex.
    EXPECT_EQ(UITools::EncodeColor(Color(0, 0.5f, 1, 0.2f)), "0080FF");
    EXPECT_EQ(UIMathUtil::IntToBinary(5, 4), "0101");
    // A space parts each group of eight digits, counted from the right.
    EXPECT_EQ(UIMathUtil::IntToBinary(0x1FF, 9), "1 11111111");
    EXPECT_EQ(UIMathUtil::IntToBinary(5, 0), "");
}

TEST(KitMath, PixelAndTextureRectangles) {
    // Texture coordinates grow upward, pixels downward from the top.
    Rect px = UIMathUtil::ConvertToPixels(Rect(0.5f, 0.5f, 0.25f, 0.25f), 256, 128, true);
    // The top edge lies at 0.5 + 0.25 = 0.75, so the pixel y is (1 - 0.75) * 128 = 32.
    EXPECT_EQ(px, Rect(128, 32, 64, 32));
    Rect tc = UIMathUtil::ConvertToTexCoords(Rect(64, 0, 64, 32), 256, 128);
    EXPECT_FLOAT_EQ(tc.xMin(), 0.25f);
    EXPECT_FLOAT_EQ(tc.xMax(), 0.5f);
    EXPECT_FLOAT_EQ(tc.yMin(), 0.75f);
    EXPECT_FLOAT_EQ(tc.yMax(), 1.0f);
    // A texture without width cannot be divided by, so the rectangle comes back unchanged.
    EXPECT_EQ(UIMathUtil::ConvertToTexCoords(Rect(1, 2, 3, 4), 0, 10), Rect(1, 2, 3, 4));
    // Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_EQ(UIMathUtil::MakePixelPerfect(Rect(0.5f, 1.5f, 2.0f, 2.0f)), Rect(0, 2, 2, 2));
}

TEST(KitMath, SpringStepsPerMillisecond) {
    EXPECT_EQ(UIMathUtil::SpringLerp(8, 0), 0.0f);
    EXPECT_EQ(UIMathUtil::SpringLerp(8, 2), UIMathUtil::SpringLerp(8, 1)) << "capped at one second";
    EXPECT_EQ(UIMathUtil::SpringLerp(1000, 0.01f), 1.0f) << "a step factor of 1 jumps at once";
    // Two 10 ms steps move as far as one 20 ms step.
    float two = UIMathUtil::SpringLerp(UIMathUtil::SpringLerp(0, 100, 10, 0.01f), 100, 10, 0.01f);
    // This keeps springs independent of the frame rate. The tolerance only absorbs float rounding
    // over the repeated steps.
    EXPECT_NEAR(two, UIMathUtil::SpringLerp(0, 100, 10, 0.02f), 1e-3f);
    EXPECT_NEAR(UIMathUtil::SpringLerp(10, 0.001f), 0.01f, 1e-6f);
}

TEST(KitMath, DistancesAndConstraints) {
    const Vector2 quad[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_EQ(UIMathUtil::DistanceToRectangle(quad, Vector2(5, 5)), 0.0f);
    // The nearest point is the corner (10, 10), 3 and 4 away, hence 5.
    EXPECT_FLOAT_EQ(UIMathUtil::DistanceToRectangle(quad, Vector2(13, 14)), 5.0f);
    EXPECT_FLOAT_EQ(UIMathUtil::DistanceToRectangle(quad, Vector2(5, -2)), 2.0f);
    // Both ends coincide, so there is no direction to project on and the distance is the one to
    // that point.
    EXPECT_FLOAT_EQ(UIMathUtil::DistanceToLineSegment(Vector2(3, 4), Vector2(0, 0), Vector2(0, 0)), 5.0f);
    struct Constrain {
        Vector2 mn, mx, expect;
    };
    // The result is the offset that moves the content into the 0 to 10 area: 8 to 13 needs -3.
    // Content wider than the area has to cover it instead, so 0 to 20 stays and 5 to 25 moves back
    // by 5.
    for (auto c : {Constrain{{0, 0}, {5, 5}, {0, 0}},
                   {{8, 0}, {13, 5}, {-3, 0}},
                   {{0, 0}, {20, 5}, {0, 0}},
                   {{5, 0}, {25, 5}, {-5, 0}},
                   {{-2, -3}, {3, 2}, {2, 3}}})
        EXPECT_EQ(UIMathUtil::ConstrainRect(c.mn, c.mx, Vector2(0, 0), Vector2(10, 10)), c.expect);
}

TEST(KitMath, PivotOffsets) {
    // Pivots count row by row from the top left, with y at 1 on the top row and 0 on the bottom
    // one.
    const Vector2 expect[9] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                               {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    for (int p = 0; p < 9; ++p) EXPECT_EQ(UIMathUtil::PivotOffset(p), expect[p]) << p;
    EXPECT_EQ(UIMathUtil::PivotOffset(12), Vector2(0, 0));
}

TEST(KitMath, AdjustByDpiUsesThePhoneDefaultWithoutADpi) {
    const float dpi = engine::Screen::dpi();
    engine::Screen::SetDpi(0);
    EXPECT_EQ(UIMathUtil::AdjustByDPI(30), 18);  // 30 * 96 / 160
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(UIMathUtil::AdjustByDPI(31), 32);  // 31 * 96 / 96, odd raised to even
    // Platform and dpi outlive the test, so both are set back for the tests that follow.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Screen::SetDpi(dpi);
}

TEST(KitTools, PremultipliedColours) {
    // Each colour channel is multiplied by alpha, as in 0.5 * 0.5 = 0.25 for green, while alpha
    // itself stays.
    EXPECT_EQ(UITools::ApplyPMA(Color(1, 0.5f, 0.2f, 0.5f)), Color(0.5f, 0.25f, 0.1f, 0.5f));
    EXPECT_EQ(UITools::ApplyPMA(Color(1, 0.5f, 0.2f, 1)), Color(1, 0.5f, 0.2f, 1));
}

TEST(KitTools, RandomRangeIncludesMaxAndNeverOverflows) {
    // A fixed seed makes the draws below the same on every run.
    engine::Random::InitState(7);
    const engine::Random::State before = engine::Random::state();
    EXPECT_EQ(UITools::RandomRange(3, 3), 3);
    EXPECT_EQ(engine::Random::state(), before) << "one value is given without a draw";
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(UITools::RandomRange(1, 2));
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    // The top of the int range: max + 1 would wrap and always give min.
    std::set<int> top;
    for (int i = 0; i < 200; ++i) top.insert(UITools::RandomRange(INT_MAX - 1, INT_MAX));
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
    bool spread = false;
    // This range holds 2^32 values, a count that no int can carry. The loop ends at the first draw
    // other than the minimum.
    for (int i = 0; i < 20 && !spread; ++i) spread = UITools::RandomRange(INT_MIN, INT_MAX) != INT_MIN;
    EXPECT_TRUE(spread);
}

TEST(KitTools, ColourParsingWithoutTheTextEngine) {
    // No text engine, whatever an earlier test of this program installed.
    engine::ScopedService<uikit::IUIText> noText(nullptr);
    // The offset 1 skips the bracket, so parsing starts at the first hex digit.
    Color c = UITools::ParseColor("[FF8000]", 1);
    EXPECT_NEAR(c.r, 1.0f, 1e-6f);
    EXPECT_NEAR(c.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(c.b, 0.0f, 1e-6f);
    // Without a text engine the symbols stay in the text.
    EXPECT_EQ(UITools::StripSymbols("[ff0000]x"), "[ff0000]x");
}
