// The map's rectangles: the padded view and the view with half-open edges,
// the camera range from the map and view sizes.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "framework/data/SceneMath.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapData.h"

using scene::MapBounds;

namespace {

class MapBoundsTest : public ::testing::Test {
protected:
    void SetUp() override { scene::test::ResetSceneState(); }
};

TEST_F(MapBoundsTest, NothingIsNearBeforeTheFirstView) {
    EXPECT_FALSE(MapBounds::Contains(0, 0));
    EXPECT_FALSE(MapBounds::ContainsInView(0, 0));
}

TEST_F(MapBoundsTest, ViewAndPaddedViewAreHalfOpen) {
    // The view is 960 wide and 640 high here and padded by 250 on each side: x runs from 100 - 250
    // = -150 up to 1310, y from -50 up to 200 + 640 + 250 = 1090. The lower edges belong to the
    // rectangle, the upper ones do not.
    MapBounds::SetView(100, 200);
    EXPECT_TRUE(MapBounds::Contains(-150, -50));
    EXPECT_FALSE(MapBounds::Contains(1310, 200));  // 100 + 960 + 250: the exclusive edge
    EXPECT_TRUE(MapBounds::Contains(1309.9f, 1089.9f));
    EXPECT_FALSE(MapBounds::Contains(200, 1090));
    EXPECT_FALSE(MapBounds::ContainsInView(99, 200));
    EXPECT_TRUE(MapBounds::ContainsInView(100, 200));
    EXPECT_FALSE(MapBounds::ContainsInView(1060, 200));
}

TEST_F(MapBoundsTest, CameraRangeFromMapAndView) {
    framework::SceneMath::ViewHeight = 997;
    scene::SceneSetupHelper map;
    map.mapWidth = 3000;
    map.mapHeight = 2000;
    MapBounds::SetFromMap(&map);
    EXPECT_EQ(MapBounds::cameraRect.xMin(), 480);
    EXPECT_EQ(MapBounds::cameraRect.xMax(), 2520);
    // The vertical margins differ: the camera keeps 598 from y = 0 but 2000 - 1602 = 398 from the
    // far edge, while x keeps half of 960 on both sides.
    EXPECT_EQ(MapBounds::cameraRect.yMin(), 598);
    EXPECT_EQ(MapBounds::cameraRect.yMax(), 1602);
    EXPECT_EQ(MapBounds::mapRect.width, 3000);

    framework::SceneMath::ViewWidth = 961;
    MapBounds::SetFromMap(&map);
    // Half of 961 is 480.5 and the limit comes out as 481, not cut to 480.
    EXPECT_EQ(MapBounds::cameraRect.xMin(), 481);

    const engine::Rect before = MapBounds::cameraRect;
    // A null map is ignored, so both rectangles keep the last map's values.
    MapBounds::SetFromMap(nullptr);
    EXPECT_EQ(MapBounds::cameraRect.xMin(), before.xMin());
    EXPECT_EQ(MapBounds::mapRect.width, 3000);
}

}  // namespace
