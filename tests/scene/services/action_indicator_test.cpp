// The action indicator's states: precedence, forcing, the travel button's
// maps, automatic play, and the destination marker arriving late.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "scene/services/ActionIndicator.h"
#include "ui/RegisterTypes.h"
#include "ui/popup/PopupServices.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"

using scene::ActionIndicator;
using State = scene::ActionIndicatorState;

namespace {

// Drives the indicator through SetState and ShowAt and reads the result back from its own widgets,
// from its stored marker fields and from a recording guide. What SetState does depends on state
// outside the call: the state already held, the own character's MapId, the flag
// PeriodicActionRunning and the installed guide session. The fixture therefore gives each test a
// fresh player on map 10010, a cleared flag and a reset indicator, and puts the shared values back
// afterwards. ShowAt works apart from the states and is checked before a marker exists.
class ActionIndicators : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::GameObjectUtil::ResetCache();
        hud = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[5]);
        // The data manager is shared by all tests in the process, so the previous player is kept
        // here and put back in TearDown.
        saved_ = framework::DataManager::Instance().LocalPlayer;
        framework::DataManager::Instance().LocalPlayer = own_;
        // 10010 lies below the bound of 20000, so walking may show the travel button unless a test
        // changes the map.
        own_->MapId = 10010;
        // A static flag outlives the fixture, and one test leaves it set; it is cleared at both
        // ends.
        framework::SceneContext::PeriodicActionRunning = false;
        ActionIndicator::Reset();
    }
    void TearDown() override {
        // The indicator is reset while the engine still runs; the engine's shutdown comes last.
        ActionIndicator::Reset();
        framework::SceneContext::PeriodicActionRunning = false;
        framework::DataManager::Instance().LocalPlayer = saved_;
        ui::GameObjectUtil::ResetCache();
        engine::test::Shutdown();
    }
    // Fetched on each use rather than kept, as the guide test resets the indicator inside its
    // loop.
    static ActionIndicator& ind() { return ActionIndicator::Instance(); }
    // The helpers dereference the widgets unchecked, so they need an indicator that has found
    // them; the first test asserts the icon before using them.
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
    // Going back to None first matters: setting Walking again would change nothing, and the new
    // map would not be looked at.
    ind().SetState(State::None, false);
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(TravelShown());
    // The map is read when the state is set. 20000 is the bound itself and already counts as a map
    // without the button.
    own_->MapId = 20000;
    ind().SetState(State::Walking, false);
    EXPECT_TRUE(IconShown());
    EXPECT_FALSE(TravelShown()) << "maps of 20000 and above have no travel button";
}

TEST_F(ActionIndicators, ALowerStateTakesPrecedenceUnlessForced) {
    ind().SetState(State::AutoPlay, false);
    EXPECT_EQ(Sprite(), State::kNames[State::AutoPlay]);
    // An unforced request that loses is dropped whole: neither the sprite nor the stored state
    // moves to Walking.
    ind().SetState(State::Walking, false);
    EXPECT_EQ(Sprite(), State::kNames[State::AutoPlay]) << "the automatic play's icon stays";
    EXPECT_EQ(ind().GetState(), State::AutoPlay);
    // The second argument forces the change, so the sprite and the stored state both follow
    // although a state is already showing.
    ind().SetState(State::AutoPlaySecond, true);
    EXPECT_EQ(Sprite(), State::kNames[State::AutoPlaySecond]);
    EXPECT_EQ(ind().GetState(), State::AutoPlaySecond);
}

TEST_F(ActionIndicators, WhileAutomaticPlayRunsNoneKeepsTheIconButHidesTravel) {
    ind().SetState(State::Walking, false);
    framework::SceneContext::PeriodicActionRunning = true;
    // None is only half carried out while the flag is set: the button goes, but the icon and the
    // stored state remain those of walking.
    ind().SetState(State::None, false);
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(ind().GetState(), State::Walking);
    EXPECT_FALSE(TravelShown());
}

TEST_F(ActionIndicators, ShowAtBeforeTheMarkerExistsIsKeptForIt) {
    // The two numbers become x and z, with y at 0: 300 and 450 give (300, 0, 450).
    ind().ShowAt(true, 300, 450);
    EXPECT_FALSE(ind().marker);
    EXPECT_TRUE(ind().markerVisible);
    EXPECT_EQ(ind().markerPosition, engine::Vector3(300, 0, 450));
    // Hiding also works without a marker; only the flag is checked here, not what becomes of the
    // position.
    ind().ShowAt(false, 10, 20);
    EXPECT_FALSE(ind().markerVisible);
}

// The guide's travel step: walking marks the travel button (while no mask
// shows), stopping closes an open mask and ends the step.
struct TravelGuide : ui::IGuideSession {
    // Closed and shown are separate answers of the session. The table below always sets them to
    // opposites, so it does not tell which of the two the indicator asks.
    bool travelStep = false, maskClosed = true, maskShown = false;
    // Compared as a whole, so an extra call, a missing one or a changed order fails the case.
    std::vector<std::string> calls;
    bool IsCurrent(const std::string&) const override { return false; }
    void Start(engine::GameObject*, int32_t, float) override { calls.push_back("start"); }
    void End() override { calls.push_back("end"); }
    bool AtTravelStep() const override { return travelStep; }
    void ClearStepKey() override { calls.push_back("clear step"); }
    bool TouchMaskClosed() const override { return maskClosed; }
    bool TouchMaskShown() const override { return maskShown; }
    void CloseTouchMask() override { calls.push_back("close mask"); }
    void StartEntryGuide(const std::string&, const std::string&, const std::optional<std::string>&, bool) override {
        calls.push_back("entry guide");
    }
    void MarkContinuing(engine::GameObject* target, int32_t kind, float delay) override {
        // Told apart by address: only the object that carries the indicator's own button counts as
        // "travel".
        const bool travelButton = target == ActionIndicator::Instance().travelButton->gameObject();
        // The delay is pinned to a range, not to a value: above 0 and below 0.02 reads "soon", so
        // 0.01 passes while 0 or 0.5 reads "late".
        calls.push_back(std::string("mark ") + (travelButton ? "travel" : "other") + " " + std::to_string(kind) +
                        (delay > 0 && delay < 0.02f ? " soon" : " late"));
    }
};

TEST_F(ActionIndicators, TheGuidesTravelStepMarksTheTravelButtonAndEndsWhenTheWalkStops) {
    struct Case {
        int32_t state;
        bool travelStep, maskClosed, maskShown;
        std::vector<std::string> calls;
    };
    // Walking marks the button only in the travel step with the mask closed; None acts only in the
    // travel step with the mask open, and then closes the mask before it clears the step.
    const std::vector<Case> cases = {
        {State::Walking, true, true, false, {"mark travel 0 soon"}},
        {State::Walking, true, false, true, {}},
        {State::Walking, false, true, false, {}},
        {State::None, true, false, true, {"close mask", "clear step"}},
        {State::None, true, true, false, {}},
        {State::None, false, false, true, {}},
    };
    for (const Case& c : cases) {
        // Without the reset the second Walking row would repeat the held state and make no call
        // for the wrong reason. It also means the None rows go from None to None, so closing the
        // mask does not need a walk before it.
        ActionIndicator::Reset();
        TravelGuide guide;
        guide.travelStep = c.travelStep;
        guide.maskClosed = c.maskClosed;
        guide.maskShown = c.maskShown;
        // Declared after the guide and so destroyed first; the service slot does not outlast the
        // object it points to.
        engine::ScopedService<ui::IGuideSession> slot(&guide);
        ind().SetState(c.state, false);
        EXPECT_EQ(guide.calls, c.calls) << c.state << " " << c.travelStep << " " << c.maskClosed;
    }
}

}  // namespace
