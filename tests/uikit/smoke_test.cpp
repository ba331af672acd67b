/*
 * Runs the kit from atlas to screen image once: a frame sprite and a partly filled bar under one
 * panel are drawn for two frames, then the panel's counts are printed and a screenshot is saved.
 */
#include "KitTestSupport.h"
using namespace kittest;
using namespace uikit;
TEST_F(KitTest, Smoke) {
    engine::Display::SetRasterEnabled(true);
    auto atlas = MakeAtlas(32, 32, {{"frame", 0, 0, 16, 16, 4, 4, 4, 4, engine::Color(0.9f,0.8f,0.2f,1), engine::Color(0.2f,0.3f,0.6f,1)},
                                    {"bar", 16, 0, 8, 8, 0,0,0,0, engine::Color(0.1f,0.9f,0.2f,1), engine::Color(0.1f,0.9f,0.2f,1)}});
    auto panel = MakeRoot();
    auto s = UITools::AddSprite(panel->gameObject(), atlas.get(), "frame");
    s->SetDimensions(300, 200);
    auto b = UITools::AddSprite(panel->gameObject(), atlas.get(), "bar");
    // At 0.6 the bar covers 120 of its 200 units.
    b->SetSpriteType(UISpriteType::Filled); b->SetFillDirection(UIFillDirection::Horizontal); b->SetFillAmount(0.6f);
    b->SetDimensions(200, 20); b->transform()->SetLocalPosition(engine::Vector3(0, -150, 0));
    engine::test::Step(2);
    std::printf("drawcalls %d elements %d verts %d\n", panel->drawCalls.size, panel->elements.size, s->geometry.verts.size);
    engine::Display::SaveScreenshot("/tmp/smoke.png");
}
