// The player effect sequence holds the entity filter to the local player
// and the guide back while it runs, tells the game of the mode switch, puts
// back what it changed (also when the opening effect's bundle never arrives
// or the view goes away early) and hands its entry to the feature
// dispatcher at the end; it closes Module82's notice window, picks its
// opening effect by the character's variant and takes the swap part's worn
// item off (noting the item the entry replaces); its spawn points follow the
// player; and the model swap reveal's cross-fade steps.
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/guidance/GuideSession.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/models/ModelSwapReveal.h"
#include "features/names/FeatureNames.h"
#include "features/world/PlayerEffectSequence.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/RegisterTypes.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"

using namespace features;
using engine::Vector3;

namespace {

using Filter = std::optional<std::vector<int64_t>>;

// The fixture puts the player's data into DataManager but leaves the character out of the scene
// until a test calls SpawnPlayer, so a test can also run the sequence with data and no character.
// StartSequence then adds the component and steps the engine, and ExpectRestored is the shared
// check for every way the sequence can end.
class PlayerEffectSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::RegisterTypes();
        GuideFlags::ClearInstance();
        ui::EntityRegistry::ResetForTests();
        // The ids 5 and 6 differ from the player's 42, so a filter that was put back can be told
        // from one that was merely cleared or left narrowed to the player.
        ui::EntityRegistry::updateFilter = std::vector<int64_t>{5, 6};
        FeatureJumpDispatcher::Instance().entry.reset();
        sceneRoot_ = engine::GameObject::Create("SceneRoot");
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 42;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        GuideSession::ReplacedItemId.clear();
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::JsonValue());
        scene::LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        FeatureJumpDispatcher::Instance().entry.reset();
        GuideFlags::ClearInstance();
        engine::test::Shutdown();
    }
    // Has to run before StartSequence, since the sequence looks for the character as it starts.
    void SpawnPlayer() { scene::LocalPlayer::Spawn(own_); }
    PlayerEffectSequence* StartSequence() {
        auto go = engine::GameObject::Create("Sequence");
        auto* s = go->AddComponent<PlayerEffectSequence>().get();
        // The tests read running, finished and the recorded notes right after this call, so the
        // start must be through within these two steps.
        engine::test::Step(2);
        return s;
    }
    // Keeps only the notes whose body is an int32_t. The recorder also hears window requests,
    // which carry a WindowOpenRequest and so drop out here.
    std::vector<int32_t> Modes() const {
        std::vector<int32_t> out;
        for (const auto& e : notes_.entries)
            if (const auto* mode = e.body.TryAs<int32_t>()) out.push_back(*mode);
        return out;
    }
    // The mode list is compared whole: 2 from the start, then a single 1 from the restore. A
    // restore that ran twice and sent its note again would give 2, 1, 1 and fail.
    void ExpectRestored() {
        EXPECT_EQ(ui::EntityRegistry::updateFilter, (Filter{std::vector<int64_t>{5, 6}}));
        EXPECT_TRUE(GuideFlags::Instance().GuideReady);
        EXPECT_EQ(Modes(), (std::vector<int32_t>{2, 1}));
    }
    engine::Handle<engine::GameObject> sceneRoot_;
    std::shared_ptr<framework::LocalPlayerData> own_;
    // Both names go to one recorder so that their entries share one order; the notice window test
    // relies on that to check that the request comes second.
    support::NotificationRecorder notes_{{PlayerEffectSequence::kModeSwitchNote, framework::kWindowOpen.Name()}};
};

}  // namespace

TEST_F(PlayerEffectSequenceTest, WhileRunningOnlyThePlayerIsPlacedAndTheEndJumpsAndPutsEverythingBack) {
    SpawnPlayer();
    PlayerEffectSequence* s = StartSequence();
    ASSERT_TRUE(s->running);
    // The filter is replaced, not extended: 5 and 6 are gone and only the own EntityId is left
    // while the sequence runs.
    EXPECT_EQ(ui::EntityRegistry::updateFilter, (Filter{std::vector<int64_t>{42}}));
    EXPECT_FALSE(GuideFlags::Instance().GuideReady);
    EXPECT_EQ(Modes(), (std::vector<int32_t>{2}));
    ASSERT_TRUE(s->overlay);
    EXPECT_EQ(s->overlay->transform()->parent(), sceneRoot_->transform()) << "the overlay dims the scene";
    // The entry is set after the start, so the sequence has to read it when it finishes rather
    // than keep what it saw at the beginning.
    s->jumpEntry = std::make_shared<framework::ItemData>();
    s->jumpEntry->IdText = "300001";
    // Called directly, so the test need not wait for the effects to load and play.
    s->FinishSequence();
    ExpectRestored();
    EXPECT_EQ(FeatureJumpDispatcher::Instance().entry, s->jumpEntry) << "the dispatcher received the entry";
    EXPECT_FALSE(s->overlay);
}

TEST_F(PlayerEffectSequenceTest, TheStartClosesModule82sNoticeWindowAndPicksTheOpeningByTheVariant) {
    // The variant has to be in the data before the start, because the opening effect's name is
    // chosen there.
    own_->Field6 = 1;
    SpawnPlayer();
    PlayerEffectSequence* s = StartSequence();
    EXPECT_EQ(s->prefabCName, names::kPlayerEffectOpening1);
    // An assert, not an expect: entry 1 is read next and would be out of bounds if only the mode
    // note had arrived.
    ASSERT_EQ(notes_.entries.size(), 2u);
    EXPECT_EQ(notes_.entries[1].name, framework::kWindowOpen.Name()) << "after the mode switch";
    const auto* request = notes_.entries[1].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, names::kModule82NoticeWindowName);
    EXPECT_EQ(request->openArgument, -1) << "a close-only request";
    EXPECT_EQ(request->mode, 0);
    // Of the three variants tried, only 1 picks the first opening; 0 and 2 both give the second.
    for (auto [variant, name] : {std::pair{0, names::kPlayerEffectOpening2}, std::pair{1, names::kPlayerEffectOpening1},
                                 std::pair{2, names::kPlayerEffectOpening2}})
        EXPECT_STREQ(PlayerEffectSequence::OpeningEffectName(variant), name) << variant;
}

TEST_F(PlayerEffectSequenceTest, TheSwapNotesTheReplacedItemAndTakesTheSwapPartOffUntilItRunsAgain) {
    // Type 2 in this table ties the entry 300001 to slot 2 of ItemsA. The item worn there, 300009,
    // is therefore the one the entry replaces.
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(R"({"300001": {"type": 2}})"));
    auto item = [](const char* id) {
        auto made = std::make_shared<framework::GeneralItemData>();
        made->IdText = id;
        return made;
    };
    // Each row varies whether there is an entry and whether the swap part is worn. Without an
    // entry no replaced item is noted, yet the worn swap part still comes off.
    struct Case {
        bool withEntry;
        bool wearsSwapPart;
        const char* replaced;
    } cases[] = {{true, true, "300009"}, {false, true, ""}, {true, false, "300009"}};
    for (const Case& c : cases) {
        GuideSession::ReplacedItemId.clear();
        own_->ItemsA = framework::ItemSlotTable::Map{};
        own_->ItemsA[2] = item("300009");
        std::shared_ptr<framework::ItemData> held = item("400001");
        if (c.wearsSwapPart) own_->ItemsA[ui::ItemUtil::SwapPart] = held;
        // No player is spawned and no engine step follows, so SwapWornItem is tried on its own,
        // apart from the rest of the sequence.
        auto go = engine::GameObject::Create("Sequence");
        PlayerEffectSequence* s = go->AddComponent<PlayerEffectSequence>().get();
        if (c.withEntry) s->jumpEntry = item("300001");
        s->SwapWornItem();
        // A reference to the live table, so the checks after the second run see its changes too.
        const framework::ItemSlotTable::Map& worn = own_->ItemsA;
        EXPECT_EQ(GuideSession::ReplacedItemId, c.replaced) << c.withEntry;
        EXPECT_EQ(worn.count(ui::ItemUtil::SwapPart), 0u) << "the swap part's item is off while it plays";
        EXPECT_EQ(worn.count(2), 1u) << "the other parts stay";
        EXPECT_TRUE(s->swapped);
        // The method works as a toggle: the first run takes the item off and keeps it, the second
        // puts the same object back. With nothing worn at first, the second run must not leave an
        // empty entry in the slot.
        s->SwapWornItem();
        if (c.wearsSwapPart)
            EXPECT_EQ(worn.at(ui::ItemUtil::SwapPart), held) << "a second run puts the item back";
        else
            EXPECT_EQ(worn.count(ui::ItemUtil::SwapPart), 0u);
        // Removed at once, so no component of this row is still alive when the next one resets the
        // worn items.
        engine::Object::DestroyImmediate(go.get());
    }
}

TEST_F(PlayerEffectSequenceTest, AnOpeningEffectThatNeverLoadsEndsTheSequenceAndPutsEverythingBack) {
    SpawnPlayer();
    PlayerEffectSequence* s = StartSequence();
    // With an entry present, the empty dispatcher below shows that the jump was held back and not
    // that there was nothing to hand over.
    s->jumpEntry = std::make_shared<framework::ItemData>();
    // Half a second past the wait limit, so the check does not depend on the exact frame in which
    // the limit is reached.
    engine::test::StepFor(PlayerEffectSequence::kLoadWaitSeconds + 0.5);
    EXPECT_TRUE(s->finished);
    ExpectRestored();
    EXPECT_EQ(FeatureJumpDispatcher::Instance().entry, nullptr) << "no jump for a sequence that did not play";
}

TEST_F(PlayerEffectSequenceTest, AViewDestroyedEarlyPutsEverythingBack) {
    SpawnPlayer();
    PlayerEffectSequence* s = StartSequence();
    s->jumpEntry = std::make_shared<framework::ItemData>();
    engine::Object::Destroy(s->gameObject());
    // Destroy, unlike DestroyImmediate, needs the engine to go on before the component's cleanup
    // can be expected, hence the steps before the check.
    engine::test::Step(2);
    ExpectRestored();
    EXPECT_EQ(FeatureJumpDispatcher::Instance().entry, nullptr);
}

// SetUp has still put the player's data into DataManager, so it is the missing character that ends
// the sequence. No mode note may go out, not even a pair that cancels itself.
TEST_F(PlayerEffectSequenceTest, WithoutALocalPlayerNothingChanges) {
    PlayerEffectSequence* s = StartSequence();
    EXPECT_TRUE(s->finished);
    EXPECT_FALSE(s->running);
    EXPECT_EQ(ui::EntityRegistry::updateFilter, (Filter{std::vector<int64_t>{5, 6}}));
    EXPECT_TRUE(GuideFlags::Instance().GuideReady);
    EXPECT_TRUE(Modes().empty());
}

TEST(PlayerEffectSpawnPlaces, FollowThePlayerAndRefuseBadTexts) {
    const auto atOrigin = PlayerEffectSequence::SpawnPlace("2104,1803,200,0,0,60", PlayerEffectSequence::kSpawnOrigin);
    ASSERT_TRUE(atOrigin);
    EXPECT_EQ(atOrigin->first, Vector3(2104, 1803, 200)) << "a player at the origin gets the text's position";
    EXPECT_EQ(atOrigin->second, Vector3(0, 0, 60));
    // Compared with the place at the origin, this player shifts the result by 100 in x, 0 in y and
    // -100 in z: 2104 becomes 2204, 1803 stays and 200 becomes 100.
    const auto moved = PlayerEffectSequence::SpawnPlace("2104,1803,200,0,0,60", Vector3(2204, 1703, 100));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->first, Vector3(2204, 1803, 100));
    // Exactly six numbers are accepted. The texts have five fields, a sixth that is no number, no
    // content, and seven fields; each must give no place at all instead of a partly filled one.
    for (const char* bad : {"1,2,3,4,5", "1,2,3,4,5,x", "", "1,2,3,4,5,6,7"})
        EXPECT_FALSE(PlayerEffectSequence::SpawnPlace(bad, Vector3(0, 0, 0))) << bad;
    EXPECT_EQ(PlayerEffectSequence::SpawnTexts().size(), size_t(PlayerEffectSequence::kSpawnCount));
}

TEST(ModelSwapRevealFade, SwapsWhereAlphaFirstReachesTheThresholdThenFadesBackIn) {
    struct Case {
        ModelSwapReveal::Twin twin;
        int stepsToSwap;
    };
    // The default twin needs about 70 steps to reach its swap threshold, the second one about 40.
    const Case cases[] = {{ModelSwapReveal::Twin{}, 70}, {ModelSwapRevealB::kTwin, 40}};
    for (const Case& c : cases) {
        float alpha = 1.0f;
        int steps = 0;
        bool swapped = false;
        // The limit of 1000 turns a fade that never reaches its threshold into a failed check
        // instead of an endless loop.
        while (!swapped && steps < 1000) {
            // Direction 1 lowers alpha towards the threshold, and -1 below raises it again. The
            // caller carries alpha from step to step, since the function is static.
            auto [next, swap] = ModelSwapReveal::NextAlpha(alpha, 1, c.twin);
            alpha = next;
            swapped = swap;
            ++steps;
        }
        // One step of slack, because repeated float subtraction may cross the threshold a step
        // early or late.
        EXPECT_NEAR(steps, c.stepsToSwap, 1) << c.twin.fadeStep;
        EXPECT_LE(alpha, c.twin.swapAt + 1e-6f);
        int back = 0;
        while (alpha < 1.0f && back < 1000) {
            auto [next, swap] = ModelSwapReveal::NextAlpha(alpha, -1, c.twin);
            EXPECT_FALSE(swap) << "no second swap while fading in";
            alpha = next;
            ++back;
        }
        EXPECT_NEAR(back, steps, 1) << "back to 1.0 in as many steps";
    }
}
