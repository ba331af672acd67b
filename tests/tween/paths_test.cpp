// Paths: control points, the spline, lengths, points on paths, drawing, the
// adjustments of a running move, and moves along paths.
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Gui.h"
#include "tween/Errors.h"
#include "tween/paths/SplinePath.h"

namespace {

using namespace tween::test;
using engine::LogType;
using tween::PointArray;

// Fixture on quarter-second frames. A move's first frame applies progress 0, so a 1 s move applies
// 0.25 in frame 2, 0.5 in frame 3 and 1 in frame 5; the step counts below follow from this.
class Paths : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        engine::test::Reset(0.25, 1);
    }
};

// One guide point is added at each end, so n points become n + 2. On an open path the neighbour is
// mirrored across the end: 2 * 0 - 10 = -10 and 2 * 10 - 0 = 20. When the last point equals the
// first, the guides are the points on either side of the seam, (4, 4, 0) and (4, 0, 0), which
// keeps the curve smooth there.
TEST_F(Paths, ControlPointsMirrorTheEndsOrCloseTheLoop) {
    struct Case {
        const char* what;
        PointArray path;
        PointArray expected;
    };
    const Case cases[] = {
        {"open, two points", {{0, 0, 0}, {10, 0, 0}}, {{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}}},
        {"open, three points",
         {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}},
         {{-1, -1, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, -1, 0}}},
        {"closed",
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}},
         {{4, 4, 0}, {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}, {4, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PointArray cp = TweenEngine::BuildControlPoints(c.path);
        // This has to be an assert, as the loop indexes the expected points by the size of cp.
        ASSERT_EQ(c.expected.size(), cp.size());
        for (std::size_t i = 0; i < cp.size(); ++i) ExpectExact(c.expected[i], cp[i]);
    }
}

// With n points there are n - 1 sections of equal share. For three points 0.5 * 2 = 1, which falls
// exactly on the joint between the two sections.
TEST_F(Paths, TheSplinePassesEveryPointAndSharesTheFractionBySection) {
    const PointArray straight = {{0, 0, 0}, {10, 0, 0}};
    // The guides -10 and 20 are evenly spaced with 0 and 10, so the cubic becomes a straight line
    // and halfway is exactly 5.
    ExpectExact(Vector3(5, 0, 0), TweenEngine::PathPointAt(straight, 0.5f));
    ExpectExact(Vector3(0, 0, 0), TweenEngine::PathPointAt(straight, 0.0f));
    ExpectExact(Vector3(10, 0, 0), TweenEngine::PathPointAt(straight, 1.0f));
    // Past the end the last section's cubic goes on.
    EXPECT_GT(TweenEngine::PathPointAt(straight, 1.5f).x, 10.0f);

    // One short and one long section: the middle of the fraction is the
    // middle point, whatever the lengths.
    const PointArray uneven = {{0, 0, 0}, {1, 0, 0}, {9, 3, 0}};
    ExpectExact(Vector3(1, 0, 0), TweenEngine::PathPointAt(uneven, 0.5f));
    ExpectExact(Vector3(9, 3, 0), TweenEngine::PathPointAt(uneven, 1.0f));

    // The spline keeps its own copy of the control points.
    PointArray cp = TweenEngine::BuildControlPoints(straight);
    tween::SplinePath spline(cp);
    // Index 2 is the last real point, between the guides at 0 and 3. A spline that referred to cp
    // would now end at (99, 99, 99).
    cp[2] = Vector3(99, 99, 99);
    ExpectExact(Vector3(10, 0, 0), spline.Sample(1.0f));
}

// A fraction below 0 throws although one above 1 does not, so the low side must be held at 0
// before sampling. A single point gets through BuildControlPoints, but sampling needs two.
TEST_F(Paths, PathsNeedPointsAndFractionsFromZero) {
    const PointArray empty, one = {{1, 2, 3}}, two = {{0, 0, 0}, {1, 0, 0}};
    EXPECT_THROW(TweenEngine::BuildControlPoints(empty), tween::IndexOutOfRangeError);
    EXPECT_THROW(TweenEngine::MeasurePath(empty), tween::IndexOutOfRangeError);
    EXPECT_NO_THROW(TweenEngine::BuildControlPoints(one));
    EXPECT_THROW(TweenEngine::PathPointAt(one, 0.5f), tween::IndexOutOfRangeError);
    EXPECT_THROW(TweenEngine::PathPointAt(two, -0.01f), tween::IndexOutOfRangeError);
}

// Guide points shape the curve but add nothing to MeasurePath: 0 to 10 measures 10, not the 30
// from guide to guide.
TEST_F(Paths, LengthsSampleTwentySegmentsPerPoint) {
    EXPECT_NEAR(10.0f, TweenEngine::MeasurePath(PointArray{{0, 0, 0}, {10, 0, 0}}), 1e-4f);
    EXPECT_NEAR(8.0f, TweenEngine::MeasurePath(PointArray{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}), 1e-4f);
    // A bent path is longer than its chord and shorter than the detour.
    const float bent = TweenEngine::MeasurePath(PointArray{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    // The lower bound is two straight legs of sqrt(50) = 7.0711 each.
    EXPECT_GT(bent, 14.1421f);
    EXPECT_LT(bent, 16.0f);

    // Transform paths are read where the transforms are now.
    auto a = Make("a", Vector3(0, 0, 0)), b = Make("b", Vector3(0, 6, 0));
    const tween::TransformArray transforms = {a->transform(), b->transform()};
    EXPECT_NEAR(6.0f, TweenEngine::MeasurePath(transforms), 1e-4f);
    auto mover = Make("mover");
    // Places the object within the call, with no tween or frame: half of y 0 to 6 is 3.
    TweenEngine::PlaceOnPath(mover, transforms, 0.5f);
    ExpectExact(Vector3(0, 3, 0), mover->transform()->position());
}

TEST_F(Paths, DrawingPolylinesAndCurves) {
    engine::GuiPass::Run();  // starts from no lines
    const PointArray corner = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    TweenEngine::DrawPolyline(corner);
    // Drawn lines can be read after a pass, and each pass replaces the lines of the one before:
    // the curve below yields 40, not 42.
    engine::GuiPass::Run();
    const auto& lines = engine::Gizmos::lines();
    ASSERT_EQ(2u, lines.size());
    ExpectExact(Vector3(0, 0, 0), lines[0].from);
    ExpectExact(Vector3(1, 0, 0), lines[0].to);
    ExpectExact(Vector3(1, 1, 0), lines[1].to);
    EXPECT_EQ(engine::Color::white, lines[1].color);

    TweenEngine::DrawCurve(PointArray{{0, 0, 0}, {10, 0, 0}}, engine::Color::red);
    engine::GuiPass::Run();
    const auto& segments = engine::Gizmos::lines();
    // Two points at twenty segments each give 40, and 10 units over 40 segments is 0.25 apiece.
    ASSERT_EQ(40u, segments.size());
    for (const auto& p : segments) {
        EXPECT_NEAR(0.25f, p.from.x - p.to.x, 1e-4f) << "each segment runs from the later sample back";
        EXPECT_EQ(engine::Color::red, p.color);
    }

    engine::test::LogCapture log;
    // The Alt forms draw nothing and log one error per segment: 3 points make 2 polyline segments
    // and 3 * 20 = 60 curve segments.
    TweenEngine::DrawPolylineAlt(corner);
    TweenEngine::DrawCurveAlt(corner);
    engine::GuiPass::Run();
    EXPECT_EQ(2, log.Count(LogType::Error, "Path drawing"));
    EXPECT_EQ(60, log.Count(LogType::Error, "Curve drawing"));
    EXPECT_TRUE(engine::Gizmos::lines().empty());

    // An empty path leaves even the colour alone; one point still sets it.
    engine::Gizmos::SetColor(engine::Color::green);
    TweenEngine::DrawPolyline(PointArray{}, engine::Color::blue);
    EXPECT_EQ(engine::Color::green, engine::Gizmos::color());
    TweenEngine::DrawPolyline(PointArray{{1, 1, 1}}, engine::Color::blue);
    EXPECT_EQ(engine::Color::blue, engine::Gizmos::color());
}

TEST_F(Paths, ARunningMoveCanBeRetargetedAndHurried) {
    auto go = Make("g");
    // 4 units at 2 per second give 2 s, worked out by the first frame. That frame applies progress
    // 0, so the object is still at the origin when it is retargeted.
    TweenEngine::StartMove(go,
                           TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "easing", "linear", "speed", 2.0f}));
    Step(1);
    TweenEngine& t = *Tweens(go)[0];
    EXPECT_EQ(2.0f, t.durationSeconds);
    t.RetargetMove(Vector3(4, 0, 0));  // its own end: nothing changes
    EXPECT_EQ(2.0f, t.durationSeconds);
    // 8 units instead of 4 at the same pace, so 2 s becomes 4 s. Element 1 of workVector3 is the
    // end of the move.
    t.RetargetMove(Vector3(0, 8, 0));
    ExpectExact(Vector3(0, 8, 0), t.workVector3[1]);
    EXPECT_EQ(4.0f, t.durationSeconds);

    t.durationSeconds = 3.0f;
    t.elapsedSeconds = 1.0f;
    // The factor divides the time left and keeps the elapsed second: 1 + (3 - 1) / 2 = 2. A factor
    // of 1 therefore changes nothing.
    t.ScaleRemainingTime(2.0f);
    EXPECT_EQ(2.0f, t.durationSeconds);
    t.ScaleRemainingTime(1.0f);
    EXPECT_EQ(2.0f, t.durationSeconds);
}

// --- moving along a path ------------------------------------------------------------

TEST_F(Paths, AMoveAlongAPathPassesItsPointsAndEndsOnTheLast) {
    auto go = Make("g");
    const PointArray path = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}};
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"path", path, "duration", 1.0f, "easing", "linear"}));
    Step(3);  // applied progress 0.5 in frame 3
    ExpectNear(Vector3(2, 2, 0), go->transform()->position(), 1e-5f);
    // Use this reference only before the next steps, after which the move is over and out of the
    // registry.
    TweenEngine& t = *Tweens(go)[0];
    EXPECT_TRUE(t.followsPath);
    // 3 path points and 2 guides make 5; a lead-in would make 6.
    EXPECT_EQ(5u, t.workVector3.size()) << "no lead-in: the object stood on the first point";
    Step(3);
    ExpectNear(Vector3(4, 0, 0), go->transform()->position(), 1e-5f);
    EXPECT_TRUE(TweenEngine::Registry.empty());
}

// An object away from the first point has its own position put in front of the path: 1 + 2 points
// and 2 guides make 5, and frame 1 leaves it at (5, 5, 0). With leadin false there are 4, and it
// jumps to the first point.
TEST_F(Paths, ALeadInComesFromWhereTheObjectStands) {
    struct Case {
        const char* what;
        Value leadin;
        std::size_t controlPoints;
        Vector3 firstApplied;
    };
    const Case cases[] = {
        {"lead-in by default", Value(), 5, Vector3(5, 5, 0)},
        {"lead-in off", false, 4, Vector3(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::Reset(0.25, 1);
        auto go = Make("g", Vector3(5, 5, 0));
        auto args = TweenEngine::BuildArgs({"path", PointArray{{0, 0, 0}, {4, 0, 0}}, "easing", "linear"});
        // A null value means the key is left out, so the first case tests the default and not an
        // explicit true.
        if (!c.leadin.IsNull()) args->Add("leadin", c.leadin);
        TweenEngine::StartMove(go, args);
        Step(1);
        EXPECT_EQ(c.controlPoints, Tweens(go)[0]->workVector3.size());
        ExpectNear(c.firstApplied, go->transform()->position(), 1e-5f);
    }
}

// Progress has to be held inside the path before it is sampled, because a fraction below 0 throws.
TEST_F(Paths, OvershootingEasingsWaitAtTheEndsOfThePath) {
    auto go = Make("g");
    TweenEngine::StartMove(
        go, TweenEngine::BuildArgs({"path", PointArray{{0, 0, 0}, {4, 0, 0}}, "duration", 1.0f, "easing", "backin"}));
    Step(2);  // back-in dips below 0 at the start: the object stays on the first point
    ExpectExact(Vector3(0, 0, 0), go->transform()->position());
}

TEST_F(Paths, AligningWithThePathLooksAhead) {
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"path", PointArray{{0, 0, 0}, {10, 0, 0}}, "duration", 1.0f,
                                                       "easing", "linear", "alignwithpath", true, "aimahead", 0.25f}));
    Step(2);  // applied progress 0.25: looking at the point of 0.5
    // The steps write the look point into the tween's own table. Keeping this pointer lets the
    // second Find see the value that later steps wrote.
    const ArgTablePtr table = Tweens(go)[0]->argTable;
    ASSERT_TRUE(table->Has("facetarget"));
    ExpectNear(Vector3(5, 0, 0), table->Find("facetarget")->As<Vector3>(), 1e-5f);
    Step(2);  // applied progress 0.75: the look point stops at the end
    ExpectNear(Vector3(10, 0, 0), table->Find("facetarget")->As<Vector3>(), 1e-5f);
}

// The object goes to the path's first point within the call, and its old position is appended as
// the last point, which is what brings it back.
TEST_F(Paths, MovingFromAPathEndsWhereTheObjectStood) {
    auto go = Make("g", Vector3(9, 0, 0));
    TweenEngine::StartMoveFrom(
        go, TweenEngine::BuildArgs({"path", PointArray{{0, 0, 0}, {3, 3, 0}}, "duration", 0.5f, "easing", "linear"}));
    ExpectExact(Vector3(0, 0, 0), go->transform()->position());  // at the first point at once
    const PointArray& written = TweenEngine::Registry[0]->Find("path")->As<PointArray>();
    ASSERT_EQ(3u, written.size());
    ExpectExact(Vector3(9, 0, 0), written[2]);
    Step(4);
    ExpectNear(Vector3(9, 0, 0), go->transform()->position(), 1e-5f);

    // A path that already ends there gets no extra point.
    auto other = Make("other", Vector3(3, 3, 0));
    TweenEngine::StartMoveFrom(other, TweenEngine::BuildArgs({"path", PointArray{{0, 0, 0}, {3, 3, 0}}}));
    // The first move has finished by now, so entry 0 belongs to the new one.
    EXPECT_EQ(2u, TweenEngine::Registry[0]->Find("path")->As<PointArray>().size());

    // An empty path has no first point to show, so the call itself throws.
    EXPECT_THROW(TweenEngine::StartMoveFrom(go, TweenEngine::BuildArgs({"path", PointArray{}})),
                 tween::IndexOutOfRangeError);
}

// The control points run from -10 to 20. MeasurePath gives 10 for the same path, so the two
// lengths are not interchangeable.
TEST_F(Paths, ASpeedMeasuresTheWholeControlArray) {
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"path", PointArray{{0, 0, 0}, {10, 0, 0}}, "speed", 10.0f}));
    Step(1);
    // The guide sections count: 30 units at 10 per second.
    EXPECT_NEAR(3.0f, Tweens(go)[0]->durationSeconds, 1e-4f);
}

// The lead-in does not count as a second point: although the object stands elsewhere, the move
// ends with one logged error, throws nothing and leaves the object in place.
TEST_F(Paths, AOnePointPathIsReportedAndDisposed) {
    engine::test::LogCapture log;
    auto go = Make("g", Vector3(1, 1, 1));
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"path", PointArray{{5, 5, 5}}}));
    Step(3);
    EXPECT_EQ(1, log.Count(LogType::Error, "two points"));
    ExpectExact(Vector3(1, 1, 1), go->transform()->position());
    EXPECT_TRUE(TweenEngine::Registry.empty());
}

// Element 2 of the four control points is the last real one. The spline holds its own copy, so a
// retarget has to reach splinePath too, or the object would still go to (4, 0, 0).
TEST_F(Paths, RetargetingAPathMoveMovesItsLastPoint) {
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"path", PointArray{{0, 0, 0}, {4, 0, 0}}, "easing", "linear"}));
    Step(1);
    TweenEngine& t = *Tweens(go)[0];
    t.RetargetMove(Vector3(0, 4, 0));
    ExpectExact(Vector3(0, 4, 0), t.workVector3[2]);
    ExpectExact(Vector3(0, 4, 0), t.splinePath->Sample(1.0f));
    Step(6);
    ExpectNear(Vector3(0, 4, 0), go->transform()->position(), 1e-5f);
}

}  // namespace
