// Module03's window: the guide's region over tab three.
#include "Module03TestFixture.h"
#include "features/module03/Module03Window.h"

// While a guide runs, the window's guide step makes tab 3's button the only
// place a tap reaches: a rectangle of the unselected tab's size, in screen
// pixels at the UI's scale.
TEST(Module03Guide, TheGuideRegionCoversTabThreeAtTheScreenScale) {
    struct Case {
        float scale;
        int32_t width, height, x, y;
    };
    for (const Case& c : {Case{1.0f, 130, 50, 15, 253}, Case{1.5f, 195, 75, 22, 379}}) {
        ui::RegisteredView::ResetStatics();
        framework::SceneContext::ContentScale = c.scale;
        const std::shared_ptr<TouchRegion> region = Module03Window::GuideRegion(3);
        ASSERT_TRUE(region);
        EXPECT_EQ(region->Kind, 1);
        EXPECT_EQ(std::vector<int32_t>({region->Width, region->Height, region->X, region->Y}),
                  std::vector<int32_t>({c.width, c.height, c.x, c.y}))
            << c.scale;
    }
    ui::RegisteredView::ResetStatics();
    framework::SceneContext::ContentScale = 1.0f;
}
