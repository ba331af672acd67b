// The motion and pivot maths of the interaction layer: spring steps in whole
// milliseconds, velocity damping, the one-second cap of long frames, pivots
// from offsets, and resizing an element about a pivot within its limits.
#include <cmath>

#include "UikitTestSupport.h"
#include "uikit/UIMathUtil.h"
#include "uikit/panel/UITextureQuad.h"

using namespace uikit::test;
using engine::Vector2;
using engine::Vector3;
using uikit::UIMathUtil;

TEST(InteractMath, SpringLerpCountsWholeMilliseconds) {
    struct Case {
        float dt;
        float expected;
    } cases[] = {
        {0.0004f, 0.0f},                         // rounds to 0 ms: no step
        {0.0015f, 10.0f * (1 - 0.98f * 0.98f)},  // 1.5 ms rounds to 2 (halves to even)
        {0.0025f, 10.0f * (1 - 0.98f * 0.98f)},  // 2.5 ms rounds to 2 as well
        {0.001f, 0.2f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UIMathUtil::SpringLerp(0.0f, 10.0f, 20.0f, c.dt), c.expected, 1e-4f) << "dt " << c.dt;
    // A frame longer than a second counts as one second.
    EXPECT_FLOAT_EQ(UIMathUtil::SpringLerp(0.0f, 10.0f, 2.0f, 5.0f), UIMathUtil::SpringLerp(0.0f, 10.0f, 2.0f, 1.0f));
    // The cap must not set in early: 900 steps at strength 2 reach about 8.35, and 1000 steps
    // about 8.65.
    EXPECT_LT(UIMathUtil::SpringLerp(0.0f, 10.0f, 2.0f, 0.9f), UIMathUtil::SpringLerp(0.0f, 10.0f, 2.0f, 1.0f));
}

// Strength 9 keeps 0.991 of the velocity per millisecond, so 10 becomes 9.91 after one. The
// distance is the integral of that decay, (0.991^n - 1) / ln(0.991), times the velocity and 0.06.
// For 0.0333 s, n is 33: the velocity falls to about 7.42 and the distance is about 17.12.
TEST(InteractMath, SpringDampenDecaysTheVelocityAndReturnsTheDistanceCovered) {
    struct Case {
        float dt;
        float velocityAfter;
        float covered;
    } cases[] = {
        {0.001f, 9.91f, 0.5973f},
        {0.0f, 10.0f, 0.0f},
        {0.0333f, 10.0f * std::pow(0.991f, 33.0f), 10.0f * (std::pow(0.991f, 33.0f) - 1) / std::log(0.991f) * 0.06f},
    };
    for (const Case& c : cases) {
        // The call changes the velocity it is given and returns the distance, so each case needs a
        // fresh vector.
        Vector2 v(10, 0);
        Vector2 covered = UIMathUtil::SpringDampen(v, 9.0f, c.dt);
        EXPECT_NEAR(v.x, c.velocityAfter, 1e-3f) << "dt " << c.dt;
        EXPECT_NEAR(covered.x, c.covered, 1e-3f) << "dt " << c.dt;
        EXPECT_EQ(v.y, 0.0f);
        // Opposite signs on two axes show that each component decays towards zero on its own.
        Vector3 v3(0, 10, -10);
        Vector3 covered3 = UIMathUtil::SpringDampen(v3, 9.0f, c.dt);
        EXPECT_NEAR(v3.y, c.velocityAfter, 1e-3f);
        EXPECT_NEAR(v3.z, -c.velocityAfter, 1e-3f);
        EXPECT_NEAR(covered3.y, c.covered, 1e-3f);
    }
    // The long-frame cap: five seconds damp as one.
    Vector3 a(100, 0, 0), b(100, 0, 0);
    Vector3 da = UIMathUtil::SpringDampen(a, 9.0f, 5.0f);
    Vector3 db = UIMathUtil::SpringDampen(b, 9.0f, 1.0f);
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(da.x, db.x);
    // After 1000 steps only about 0.012 of the 100 is left, while the distance covered is about
    // 664.
    EXPECT_NEAR(a.x, 100.0f * std::pow(0.991f, 1000.0f), 1e-3f);
}

// Pivots count row by row from the top left, with y = 1 at the top: (1, 0.5) is the last of the
// middle row, 3 + 2 = 5.
TEST(InteractMath, PivotFromOffsetAndBack) {
    struct Case {
        float x, y;
        int pivot;
    } cases[] = {{0, 1, 0},    {0.5f, 1, 1}, {1, 1, 2},    {0, 0.5f, 3}, {0.5f, 0.5f, 4},
                 {1, 0.5f, 5}, {0, 0, 6},    {0.5f, 0, 7}, {1, 0, 8},    {0.3f, 0.7f, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIMathUtil::PivotFromOffset(c.x, c.y), c.pivot) << c.x << "," << c.y;
        // Only offsets on the 0, 0.5, 1 grid survive the round trip. (0.3, 0.7) maps to pivot 4,
        // which would come back as (0.5, 0.5).
        if (c.x == 0 || c.x == 0.5f || c.x == 1) {
            Vector2 back = UIMathUtil::PivotOffset(c.pivot);
            if (c.y == 0 || c.y == 0.5f || c.y == 1) {
                EXPECT_EQ(back.x, c.x);
                EXPECT_EQ(back.y, c.y);
            }
        }
    }
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F under one suite name and
// these tests need a UI root.
class InteractResize : public KitTest {};

TEST_F(InteractResize, PivotsMoveTheirEdgesWithinTheLimits) {
    auto root = MakeRoot();
    struct Case {
        int pivot;
        float x, y;
        int minW, minH, maxW, maxH;
        int width, height;
        const char* why;
    } cases[] = {
        {8, 30, -20, 2, 2, 100000, 100000, 130, 120, "bottom right grows right and down"},
        {8, -95, 0, 20, 2, 100000, 100000, 20, 100, "stops at the minimum width"},
        {4, 101, 100, 2, 2, 100000, 100000, 100, 100, "centre: a change of one unit is ignored"},
        {4, 104, 100, 2, 2, 100000, 100000, 104, 100, "centre: grows two units on each side"},
        {4, 300, 260, 2, 2, 150, 140, 300, 260, "centre: the given maximum does not bound it"},
        {4, 10, 10, 40, 50, 150, 140, 40, 50, "centre honours the minimum size"},
        {9, 50, 50, 2, 2, 100000, 100000, 100, 100, "no such pivot"},
    };
    for (const Case& c : cases) {
        auto quad = uikit::UITools::CreateWidget<uikit::UITextureQuad>(root->gameObject());
        quad->SetDimensions(100, 100);
        // For pivot 8 the two numbers are movements: 30 and -20 turn 100 x 100 into 130 x 120, as
        // a negative y pulls the bottom edge down. For pivot 4 they are the wanted size itself, so
        // 104 and 100 give 104 x 100.
        UIMathUtil::ResizeWidget(*quad, c.pivot, c.x, c.y, c.minW, c.minH, c.maxW, c.maxH);
        EXPECT_EQ(quad->width, c.width) << c.why;
        EXPECT_EQ(quad->height, c.height) << c.why;
    }
}

TEST_F(InteractResize, BottomRightKeepsTheTopLeftCorner) {
    auto root = MakeRoot();
    auto quad = uikit::UITools::CreateWidget<uikit::UITextureQuad>(root->gameObject());
    quad->SetDimensions(100, 100);
    // Corner 1 is the top left, relative to the quad's own position. Growing a centred quad by 30
    // x 20 moves that corner to (-65, 60), so the position has to shift by (15, -10) to keep it at
    // (-50, 50).
    Vector3 before = quad->GetLocalCorners()[1] + quad->transform()->localPosition();
    UIMathUtil::ResizeWidget(*quad, 8, 30, -20);
    Vector3 after = quad->GetLocalCorners()[1] + quad->transform()->localPosition();
    EXPECT_NEAR(before.x, after.x, 0.5f);
    EXPECT_NEAR(before.y, after.y, 0.5f);
}
