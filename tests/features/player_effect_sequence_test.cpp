// The player effect sequence puts back what it changed (entity filter, guide
// flag, main panel, the worn item of its part), also when the opening
// effect's bundle never arrives or the view goes away early; its spawn
// points follow the player; and the model swap reveal's cross-fade steps.
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/models/ModelSwapReveal.h"
#include "features/world/PlayerEffectSequence.h"
#include "ui/RegisterTypes.h"

using namespace features;
using engine::Vector3;

namespace {

// Keeps in plain fields everything the sequence may change, so a test can set the starting state
// and afterwards read what was put back.
struct FakeScene : IPlayerEffectScene {
    engine::Handle<engine::GameObject> sceneRoot, player;
    // Starts with a real filter, so putting it back can be told apart from merely clearing it.
    std::optional<std::vector<int64_t>> showOnly = std::vector<int64_t>{5, 6};
    std::map<int32_t, ItemDataPtr> worn;
    bool panelOpen = true;
    std::vector<int32_t> modes;
    int jumps = 0;
    ItemDataPtr jumped;

    engine::GameObject* SceneRoot() override { return sceneRoot.get(); }
    engine::GameObject* PlayerObject() override { return player.get(); }
    // Not among the ids 5 and 6 of the starting filter, so a filter of just 42 can only come from
    // the sequence.
    int64_t PlayerEntityId() override { return 42; }
    std::optional<std::vector<int64_t>> ShowOnly() override { return showOnly; }
    void SetShowOnly(const std::optional<std::vector<int64_t>>& ids) override { showOnly = ids; }
    ItemDataPtr WornItem(int32_t part) override {
        auto it = worn.find(part);
        return it == worn.end() ? nullptr : it->second;
    }
    void SetWornItem(int32_t part, const ItemDataPtr& item) override {
        // A null item empties the part, and WornItem then answers null, the same as for a part
        // that never had one.
        if (item)
            worn[part] = item;
        else
            worn.erase(part);
    }
    // Must match the part SetUp dresses and the tests look at, or the item taken off would not be
    // the hat.
    int32_t SwapPart() override { return 9; }
    void ModeSwitch(int32_t mode) override { modes.push_back(mode); }
    bool MainPanelOpen() override { return panelOpen; }
    void SetMainPanelOpen(bool open) override { panelOpen = open; }
    void Jump(const ItemDataPtr& entry) override {
        ++jumps;
        jumped = entry;
    }
};

class PlayerEffectSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::RegisterTypes();
        GuideFlags::ClearInstance();
        scene_.sceneRoot = engine::GameObject::Create("SceneRoot");
        scene_.player = engine::GameObject::Create("Player");
        scene_.player->transform()->SetLocalPosition(Vector3(10, 20, 30));
        hat_ = std::make_shared<framework::ItemData>();
        hat_->IdText = "200009";
        scene_.worn[9] = hat_;
    }
    void TearDown() override {
        GuideFlags::ClearInstance();
        engine::test::Shutdown();
    }
    // Two frames let the component start before a test looks at it. The pointer is borrowed from
    // the game object and must not be used once that object is destroyed.
    PlayerEffectSequence* StartSequence() {
        auto go = engine::GameObject::Create("Sequence");
        auto* s = go->AddComponent<PlayerEffectSequence>().get();
        engine::test::Step(2);
        return s;
    }
    void ExpectRestored() {
        EXPECT_EQ(scene_.showOnly, (std::optional<std::vector<int64_t>>{std::vector<int64_t>{5, 6}}));
        EXPECT_TRUE(GuideFlags::Instance().GuideReady);
        EXPECT_TRUE(scene_.panelOpen);
        EXPECT_EQ(scene_.WornItem(9), hat_) << "the worn item is back on its part";
        // The exact list matters: mode 2 once, then mode 1 once. Restoring twice would append
        // another entry and fail here.
        EXPECT_EQ(scene_.modes, (std::vector<int32_t>{2, 1}));
    }
    FakeScene scene_;
    // Declared after scene_, so it is destroyed first and the service never points at a dead
    // scene. Both outlive TearDown, where the engine shutdown may still end a sequence.
    engine::ScopedService<IPlayerEffectScene> slot_{&scene_};
    ItemDataPtr hat_;
};

}  // namespace

TEST_F(PlayerEffectSequenceTest, WhileRunningOnlyThePlayerShowsAndTheEndPutsEverythingBack) {
    PlayerEffectSequence* s = StartSequence();
    ASSERT_TRUE(s->running);
    EXPECT_EQ(scene_.showOnly, (std::optional<std::vector<int64_t>>{std::vector<int64_t>{42}}));
    EXPECT_FALSE(GuideFlags::Instance().GuideReady);
    EXPECT_FALSE(scene_.panelOpen);
    // A new item, different from the hat, so the pointer comparison below proves that the jump
    // received this entry and not the worn item.
    s->jumpEntry = std::make_shared<framework::ItemData>();
    s->SpawnTick();  // the first tick takes the worn item off
    EXPECT_EQ(scene_.WornItem(9), nullptr);
    s->FinishSequence();
    ExpectRestored();
    EXPECT_EQ(scene_.jumps, 1);
    EXPECT_EQ(scene_.jumped, s->jumpEntry);
    EXPECT_FALSE(s->overlay);
}

TEST_F(PlayerEffectSequenceTest, AnOpeningEffectThatNeverLoadsEndsTheSequenceAndPutsEverythingBack) {
    PlayerEffectSequence* s = StartSequence();
    s->SpawnTick();  // even with the item taken off
    // The half second beyond the limit makes sure the wait has run out, whatever the length of a
    // frame.
    engine::test::StepFor(PlayerEffectSequence::kLoadWaitSeconds + 0.5);
    EXPECT_TRUE(s->finished);
    ExpectRestored();
    EXPECT_EQ(scene_.jumps, 0) << "no jump for a sequence that did not play";
}

TEST_F(PlayerEffectSequenceTest, AViewDestroyedEarlyPutsEverythingBack) {
    PlayerEffectSequence* s = StartSequence();
    // Takes the hat off first, so that the early end has a worn item to give back.
    s->SpawnTick();
    // The frames stepped after this let the destruction go through before the state is checked.
    // From here on s is not touched.
    engine::Object::Destroy(s->gameObject());
    engine::test::Step(2);
    ExpectRestored();
    EXPECT_EQ(scene_.jumps, 0);
}

TEST(PlayerEffectSpawnPlaces, FollowThePlayerAndRefuseBadTexts) {
    const auto atOrigin = PlayerEffectSequence::SpawnPlace("2104,1803,200,0,0,60", PlayerEffectSequence::kSpawnOrigin);
    ASSERT_TRUE(atOrigin);
    EXPECT_EQ(atOrigin->first, Vector3(2104, 1803, 200)) << "a player at the origin gets the text's position";
    EXPECT_EQ(atOrigin->second, Vector3(0, 0, 60));
    const auto moved = PlayerEffectSequence::SpawnPlace("2104,1803,200,0,0,60", Vector3(2204, 1703, 100));
    ASSERT_TRUE(moved);
    // x and z follow the player, to 2204 and 100, while y stays at the text's 1803 although the
    // player stands at 1703.
    EXPECT_EQ(moved->first, Vector3(2204, 1803, 100));
    // A text needs exactly six numbers: five, seven, none or a sixth that is no number give an
    // empty result, not an exception.
    for (const char* bad : {"1,2,3,4,5", "1,2,3,4,5,x", "", "1,2,3,4,5,6,7"})
        EXPECT_FALSE(PlayerEffectSequence::SpawnPlace(bad, Vector3(0, 0, 0))) << bad;
    EXPECT_EQ(PlayerEffectSequence::SpawnTexts().size(), size_t(PlayerEffectSequence::kSpawnCount));
}

TEST(ModelSwapRevealFade, SwapsWhereAlphaFirstReachesTheThresholdThenFadesBackIn) {
    struct Case {
        ModelSwapReveal::Twin twin;
        int stepsToSwap;
    };
    const Case cases[] = {{ModelSwapReveal::Twin{}, 70}, {ModelSwapRevealB::kTwin, 40}};
    for (const Case& c : cases) {
        float alpha = 1.0f;
        int steps = 0;
        bool swapped = false;
        // The cap turns a fade that never reaches its threshold into a failed check instead of an
        // endless loop.
        while (!swapped && steps < 1000) {
            // Direction 1 lowers alpha and -1 raises it. The caller carries alpha from call to
            // call, starting here at 1.0.
            auto [next, swap] = ModelSwapReveal::NextAlpha(alpha, 1, c.twin);
            alpha = next;
            swapped = swap;
            ++steps;
        }
        // Repeated float steps can reach the threshold one step early or late, so 69 to 71 pass
        // for the first twin and 39 to 41 for the second.
        EXPECT_NEAR(steps, c.stepsToSwap, 1) << c.twin.fadeStep;
        EXPECT_LE(alpha, c.twin.swapAt + 1e-6f);
        int back = 0;
        while (alpha < 1.0f && back < 1000) {
            auto [next, swap] = ModelSwapReveal::NextAlpha(alpha, -1, c.twin);
            // Fading in starts at or below the threshold, so alpha alone must not trigger the
            // swap: the direction counts too.
            EXPECT_FALSE(swap) << "no second swap while fading in";
            alpha = next;
            ++back;
        }
        EXPECT_NEAR(back, steps, 1) << "back to 1.0 in as many steps";
    }
}
