// The action indicator's states: precedence, forcing, the travel button's
// maps, automatic play, and the destination marker arriving late.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "scene/services/ActionIndicator.h"
#include "ui/RegisterTypes.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"

using scene::ActionIndicator;
using State = scene::ActionIndicatorState;

namespace {

class ActionIndicators : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::GameObjectUtil::ResetCache();
        hud = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[5]);
        saved_ = framework::DataManager::Instance().LocalPlayer;
        framework::DataManager::Instance().LocalPlayer = own_;
        own_->MapId = 10010;
        framework::SceneContext::PeriodicActionRunning = false;
        ActionIndicator::Reset();
    }
    void TearDown() override {
        ActionIndicator::Reset();
        framework::SceneContext::PeriodicActionRunning = false;
        framework::DataManager::Instance().LocalPlayer = saved_;
        ui::GameObjectUtil::ResetCache();
        engine::test::Shutdown();
    }
    static ActionIndicator& ind() { return ActionIndicator::Instance(); }
    static bool IconShown() { return ind().icon->gameObject()->activeSelf(); }
    static bool TravelShown() { return ind().travelButton->gameObject()->activeSelf(); }
    static std::string Sprite() { return ind().icon->GetSpriteName(); }

    engine::Handle<engine::GameObject> hud;
    std::shared_ptr<framework::LocalPlayerData> own_ = std::make_shared<framework::LocalPlayerData>();

private:
    std::shared_ptr<framework::LocalPlayerData> saved_;
};

TEST_F(ActionIndicators, WalkingShowsTheIconAndTheTravelButtonOnOrdinaryMaps) {
    ASSERT_TRUE(ind().icon);
    EXPECT_EQ(ind().GetState(), State::None);
    EXPECT_FALSE(IconShown());
    ind().SetState(State::Walking, false);
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(Sprite(), State::kNames[State::Walking]);
    EXPECT_TRUE(TravelShown());
    ind().SetState(State::Walking, false);
    EXPECT_EQ(ind().GetState(), State::Walking) << "again: nothing changes";
    ind().SetState(State::None, false);
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(TravelShown());
    own_->MapId = 20000;
    ind().SetState(State::Walking, false);
    EXPECT_TRUE(IconShown());
    EXPECT_FALSE(TravelShown()) << "maps of 20000 and above have no travel button";
}

TEST_F(ActionIndicators, ALowerStateTakesPrecedenceUnlessForced) {
    ind().SetState(State::AutoPlay, false);
    EXPECT_EQ(Sprite(), State::kNames[State::AutoPlay]);
    ind().SetState(State::Walking, false);
    EXPECT_EQ(Sprite(), State::kNames[State::AutoPlay]) << "the automatic play's icon stays";
    EXPECT_EQ(ind().GetState(), State::AutoPlay);
    ind().SetState(State::AutoPlaySecond, true);
    EXPECT_EQ(Sprite(), State::kNames[State::AutoPlaySecond]);
    EXPECT_EQ(ind().GetState(), State::AutoPlaySecond);
}

TEST_F(ActionIndicators, WhileAutomaticPlayRunsNoneKeepsTheIconButHidesTravel) {
    ind().SetState(State::Walking, false);
    framework::SceneContext::PeriodicActionRunning = true;
    ind().SetState(State::None, false);
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(ind().GetState(), State::Walking);
    EXPECT_FALSE(TravelShown());
}

TEST_F(ActionIndicators, ShowAtBeforeTheMarkerExistsIsKeptForIt) {
    ind().ShowAt(true, 300, 450);
    EXPECT_FALSE(ind().marker);
    EXPECT_TRUE(ind().markerVisible);
    EXPECT_EQ(ind().markerPosition, engine::Vector3(300, 0, 450));
    ind().ShowAt(false, 10, 20);
    EXPECT_FALSE(ind().markerVisible);
}

}  // namespace
