// The main screen's alternative target frame and the target's statuses.
#include "Module82HudFixture.h"
#include "features/module82/Module82AltTargetFrame.h"

TEST_F(Module82Hud, TheAlternativeFrameShowsTheTargetsStatusesInTheOrderTheyCame) {
    EntityStatusRegistry::Instance().statuses.clear();
    Module82AltTargetFrame* frame = hud_->altTargetFrame.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    auto target = std::make_shared<scene::ActorData>();
    target->EntityId = 77;
    hud_->ShowAltTarget(target);
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    auto& registry = EntityStatusRegistry::Instance();
    registry.Add(77, 11, 1, 100);
    registry.Add(77, 12, 2, 200);
    registry.Add(77, 11, 9, 900);  // known: kept as it was
    registry.Add(78, 13, 3, 300);  // another entity: the icons stay
    ASSERT_EQ(registry.Find(77)->size(), 2u);
    EXPECT_EQ((*registry.Find(77))[0].extra, 100);
    auto xOf = [&](int32_t id) {
        auto it = frame->cells.find(id);
        return it != frame->cells.end() && it->second && it->second->gameObject()->activeSelf()
                   ? int32_t(it->second->transform()->localPosition().x)
                   : 9999;
    };
    EXPECT_EQ(xOf(11), -97);
    EXPECT_EQ(xOf(12), -47);
    EXPECT_EQ(xOf(13), 9999);
    registry.Remove(77, 11);
    EXPECT_EQ(xOf(11), 9999);
    EXPECT_EQ(xOf(12), -97);
    EXPECT_EQ(frame->cells[12]->gameObject()->name(), "Module82AltStatus_0");
    // A tap past the list tells nothing; hit points of 0 hide the frame.
    engine::test::LogCapture log;
    auto stray = engine::GameObject::Create("Module82AltStatus_5");
    frame->OnStatusClick(stray.get());
    EXPECT_TRUE(log.Contains("no status at"));
    // A tap on a shown status puts its text into the text popup and shows it.
    TextPopup::instance = {};
    frame->OnStatusClick(frame->cells[12]->gameObject());
    ASSERT_TRUE(TextPopup::instance);
    EXPECT_TRUE(TextPopup::instance->isOpen);
    EXPECT_EQ(TextPopup::instance->endTime, 200);
    TextPopup::instance->Close();
    frame->SetHp(0);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    registry.statuses.clear();
}
