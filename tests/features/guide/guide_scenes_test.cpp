// The guide's staged scenes on the fixed clock with the development
// bundles: the two model dialogues, the map tile swap, the feature panel
// highlight, the guide overlay, the rival card, the drop reward show and the
// character showcase.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "GuideTestSupport.h"
#include "engine/core/Application.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideScenes.h"
#include "features/settings/FrameRateMonitor.h"
#include "framework/text/Texts.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/SceneLookups.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIAssets.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"

namespace {

using namespace features;
using features::test::TestGuideWindow;
namespace n = features::names;
using support::NotificationRecorder;

// These tests run whole staged scenes, with models loaded from the development bundles while the
// fixed clock advances. Loading takes a varying number of ticks, so waits for a model use
// TickUntil with a generous limit, whereas the scenes' own delays are checked to the tick with
// Ticks. A scene usually takes the player's control, puts up a blocker, loads and shows its model
// or passage, and then gives control back and calls OnDone. The tests watch the order of these
// steps and what a cancel or a late load leaves behind. Shared flags and static instances are
// cleared after each test.
class GuideScenes : public features::test::GuideScene {
protected:
    void SetUp() override {
        GuideScene::SetUp();
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        // The scenes attach to these two objects: the feature panel's blocker goes under layer_,
        // while panel_ takes an effect, a render panel and the overlay's anchor.
        layer_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[6]);
        panel_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[11]);
    }
    void TearDown() override {
        // The static holders are emptied while the scene still stands. A tile swap stays current
        // even after its End, so it would otherwise reach the next test.
        GuideLive::Clear();
        MapTileSwap::Current.reset();
        GuideOverlay::Instance.reset();
        scene::SceneLookups::GuidedMove = false;
        scene::SceneLookups::StoryLock = false;
        framework::SceneContext::PeriodicActionRunning = false;
        // One test puts an atlas of its own into a slot here; the slot must not keep it once the
        // test's objects are gone.
        ui::UIAssets::Clear();
        GuideScene::TearDown();
    }
    engine::Handle<engine::GameObject> layer_, panel_;
};

// Nobody taps in this test: the passage is closed by the step's own timeout, and the story's
// continuation follows in a separate, later stage.
TEST_F(GuideScenes, TheSceneModelPassageClosesItselfAfter150TicksAndTheStoryGoesOnTenLater) {
    NotificationRecorder notes({n::kGuideModelSceneEndedNote});
    int done = 0;
    auto step = std::make_shared<SceneModelDialogStep>();
    step->Run();
    // The callback may be set after Run, because nothing calls it before the passage has closed.
    step->OnDone = [&](engine::GameObject*) { ++done; };
    EXPECT_TRUE(scene::SceneLookups::GuidedMove && framework::SceneContext::PeriodicActionRunning);
    EXPECT_EQ(fake_.calls, (std::vector<std::string>{"hudOff"}));
    ASSERT_TRUE(step->Blocker);
    // The blocker starts almost transparent and is gone by the time the model stands.
    EXPECT_FLOAT_EQ(step->Blocker->GetAlpha(), 0.01f);
    ASSERT_TRUE(TickUntil([&] { return bool(step->Model); }, 200)) << "the fade, then the bundle";
    EXPECT_FALSE(step->Blocker);
    EXPECT_EQ(step->Model->GetComponent<engine::Animator>()->GetInteger(n::kGuideActionParameter), 2);
    ASSERT_TRUE(TestGuideWindow::IsShowing(n::kGuideIntroTapPrompt));
    // The window is still open after 149 ticks and closed on the 150th, counted from the tick that
    // showed it.
    Ticks(149);
    EXPECT_TRUE(TestGuideWindow::IsShowing(n::kGuideIntroTapPrompt));
    Ticks(1);
    EXPECT_FALSE(TestGuideWindow::current->IsOpen()) << "closed by the step 150 ticks after it opened";
    // Control comes back with the close and does not wait for the ten ticks before the
    // continuation.
    EXPECT_FALSE(scene::SceneLookups::GuidedMove || framework::SceneContext::PeriodicActionRunning);
    Ticks(9);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(step->Model);
    ASSERT_TRUE(TickUntil([&] { return done > 0; }, 3)) << "10 ticks after the close";
    EXPECT_EQ(notes.entries.size(), 1u);
    // The periodic actions are switched once at the start and once at the end; a missing second
    // entry would mean that they were never given back.
    EXPECT_EQ(fake_.periodicEnabled, (std::vector<bool>{true, false}));
}

TEST_F(GuideScenes, AClosedSceneModelPassageLeavesNoTimeoutAndACancelContinuesNothing) {
    int done = 0;
    auto step = std::make_shared<SceneModelDialogStep>();
    step->Run();
    step->OnDone = [&](engine::GameObject*) { ++done; };
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideIntroTapPrompt); }, 200));
    TestGuideWindow::Tap();
    Ticks(11);
    EXPECT_EQ(done, 1);
    // This is longer than the timeout of 150 ticks, so a timeout left over from the tapped passage
    // would show as a second continuation.
    Ticks(200);
    EXPECT_EQ(done, 1) << "the timeout was removed";
    auto cancelled = std::make_shared<SceneModelDialogStep>();
    cancelled->Run();
    cancelled->OnDone = [&](engine::GameObject*) { ++done; };
    // Five ticks in, the step is still at its beginning and no passage is open, so the cancel has
    // to take the blocker away and release the player by itself.
    Ticks(5);
    // The running step is reached through the shared current steps and not through the object, and
    // the cancel still arrives at it.
    GuideCurrentSteps::controller->Cancel();
    Ticks(300);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(cancelled->Blocker);
    EXPECT_FALSE(scene::SceneLookups::GuidedMove);
}

TEST_F(GuideScenes, ThePanelModelContinuesBeforeReleasingThePlayerAndACancelWhileLoadingOpensNothing) {
    auto cancelled = std::make_shared<PanelModelDialogStep>();
    cancelled->Run();
    cancelled->OnDone.Add([] { ADD_FAILURE() << "a cancelled step continues nothing"; });
    // The cancel comes while the model is still loading. The load may finish afterwards, but it
    // must not open the passage.
    Ticks(25);
    cancelled->Cancel();
    Ticks(200);
    EXPECT_TRUE(TestGuideWindow::opened.empty()) << "the late load finds no panel";
    // The same position is expected at the end: the scene must leave the player where it was.
    PutPlayerAt(300, 400);
    std::vector<std::string> order;
    auto step = std::make_shared<PanelModelDialogStep>();
    step->Run();
    // The callback notes the state of the lock at the moment it runs. "locked" proves that the
    // continuation comes before the release, so the story can follow on without a gap in which the
    // player is free.
    step->OnDone.Add([&] { order.push_back(scene::SceneLookups::StoryLock ? "locked" : "free"); });
    step->OnDone.Add([&] { order.push_back("second"); });
    scene::SceneLookups::StoryLock = true;
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideModelScenePassage); }, 300));
    ASSERT_TRUE(step->Panel);
    // The model is recognised among the panel's children by its Animator.
    engine::Transform* model = nullptr;
    for (int i = 0; i < step->Panel->transform()->childCount(); ++i)
        if (step->Panel->transform()->GetChild(i)->gameObject()->GetComponent<engine::Animator>())
            model = step->Panel->transform()->GetChild(i);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->localPosition(), engine::Vector3(74, -833, -500));
    EXPECT_FLOAT_EQ(model->localScale().x, 3.3f);
    TestGuideWindow::Tap();
    EXPECT_FALSE(step->Panel);
    // The panel goes at once with the tap, but the continuation waits: nothing for 50 ticks, then
    // the whole chain on the next.
    Ticks(50);
    EXPECT_TRUE(order.empty());
    Ticks(1);
    EXPECT_EQ(order, (std::vector<std::string>{"locked", "second"})) << "the chain in order, before the release";
    EXPECT_FALSE(scene::SceneLookups::StoryLock);
    EXPECT_EQ(player_->position, engine::Vector2(300, 400));
}

// Two lists are worked off one entry per tick, and each finished tile is filed as shown or hidden
// by the letter in its name. Swap then removes the shown set and turns the hidden one on.
TEST_F(GuideScenes, TheTileSwapRequestsItsTilesTickByTickAndFilesThemByTheirMarker) {
    // Column and row come first, then a for a shown tile or b for a hidden one.
    EXPECT_EQ(MapTileSwap::TileName({4, 2}, true), "tile4_2a.jpg");
    EXPECT_EQ(MapTileSwap::TileName({3, 0}, false), "tile3_0b.jpg");
    // Requests that find no tile: the tiles below are filed by hand.
    engine::Application::SetPersistentDataPath(CLIENT_TEST_SOURCE_DIR);
    auto swap = std::make_shared<MapTileSwap>();
    swap->Begin();
    EXPECT_EQ(MapTileSwap::Current, swap);
    Ticks(1);
    EXPECT_EQ(swap->TileListA.size(), 11u) << "the listener's first tick only sees it";
    // The 11 entries of the first list take 11 ticks. The second list keeps all its 9 until the
    // first is empty and then takes 9 ticks more.
    Ticks(11);
    EXPECT_TRUE(swap->TileListA.empty());
    EXPECT_EQ(swap->TileListB.size(), 9u);
    Ticks(9);
    EXPECT_TRUE(swap->TileListB.empty());
    auto texture = engine::Texture2D::Create(4, 4);
    swap->BuildTile({"/data/res/maptile/tile4_2a.jpg", texture});
    swap->BuildTile({"/data/res/maptile/tile3_1b.jpg", texture});
    // The shown marker at index 0 only: hidden.
    swap->BuildTile({"a.jpg/maptile/tile5_0b.jpg", texture});
    ASSERT_EQ(swap->ShownTiles.size(), 1u);
    ASSERT_EQ(swap->HiddenTiles.size(), 2u);
    const auto& shown = swap->ShownTiles[0];
    // The name turns the order round, so tile4_2a becomes 2_4. The position is the middle of a
    // cell of 512 units: 4 * 512 + 256 = 2304 and 2 * 512 + 256 = 1280.
    EXPECT_EQ(shown->name(), "2_4");
    EXPECT_EQ(shown->transform()->position(), engine::Vector3(2304, 1280, 1));
    EXPECT_EQ(shown->layer(), 2);
    EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_FALSE(swap->HiddenTiles[0]->activeSelf());
    int done = 0;
    swap->OnDone = [&](engine::GameObject*) { ++done; };
    swap->Swap();
    EXPECT_TRUE(swap->ShownTiles.empty());
    EXPECT_TRUE(swap->HiddenTiles[0]->activeSelf());
    // The first tick after the swap is still too early; the continuation comes on the second.
    Ticks(1);
    EXPECT_EQ(done, 0);
    Ticks(1);
    EXPECT_EQ(done, 1) << "one tick after the swap";
    swap->BuildTile({"/data/res/maptile/tile5_2a.jpg", texture});
    EXPECT_TRUE(swap->ShownTiles.back()->activeSelf()) << "a later shown tile is visible at once";
    // A second swap has only the later shown tile to remove. It leaves the two hidden tiles in
    // place and still runs the continuation again.
    swap->Swap();
    EXPECT_EQ(swap->HiddenTiles.size(), 2u) << "the hidden set stays";
    Ticks(2);
    EXPECT_EQ(done, 2);
    // End clears the hidden tiles by the next tick but leaves Current set.
    swap->End();
    Ticks(1);
    EXPECT_TRUE(swap->HiddenTiles.empty());
    EXPECT_EQ(MapTileSwap::Current, swap) << "the ended swap stays current";
}

TEST_F(GuideScenes, TheFeaturePanelHighlightEndsAfter60TicksAndItsEffectsGo120Later) {
    int done = 0;
    auto step = std::make_shared<FeaturePanelStep>();
    step->Record = std::make_shared<Module96Params>();
    step->Record->Value = 4;
    step->OnDone = [&](engine::GameObject*) { ++done; };
    step->Start();
    ASSERT_TRUE(step->Blocker);
    EXPECT_EQ(step->Blocker->name(), n::kGuideOpenFeaturePanel);
    EXPECT_EQ(step->Blocker->transform()->parent(), layer_->transform());
    auto blocker = step->Blocker;
    // A repeated start keeps the blocker that is already there; a second one would be left
    // standing when the step removes its own.
    step->Start();
    EXPECT_EQ(step->Blocker, blocker) << "no second blocker";
    // The object was created bare, so the render panel comes from the step. The clean-up has to
    // take it off again, which the last check confirms.
    EXPECT_EQ(panel_->GetComponent<uikit::UIRenderPanel>()->GetDepth(), 20);
    ASSERT_TRUE(TickUntil([&] { return step->EffectA && step->EffectB; }, 59));
    EXPECT_EQ(step->EffectA->transform()->localPosition(), engine::Vector3(-75, 102, 0));
    EXPECT_EQ(step->EffectB->transform()->parent(), panel_->transform());
    // The continuation and the blocker's removal come first; the effects outlive them by a delay
    // of their own.
    ASSERT_TRUE(TickUntil([&] { return done > 0; }, 61));
    EXPECT_FALSE(step->Blocker);
    Ticks(119);
    EXPECT_TRUE(step->EffectA) << "the clean-up comes 120 ticks after the end";
    ASSERT_TRUE(TickUntil([&] { return !step->EffectA; }, 4));
    EXPECT_FALSE(step->EffectB);
    EXPECT_FALSE(panel_->GetComponent<uikit::UIRenderPanel>());
}

// The overlay has two ways to close, by call and by its own timer, and a load that may finish
// after either. Three overlays are used to separate these cases.
TEST_F(GuideScenes, TheGuideOverlayAttachesItsPointerAndClosesTwice) {
    // The anchor and the host are found by name, so they must exist before the overlay's load
    // ends.
    auto anchor = engine::GameObject::Create(n::kGuideOverlayAnchor);
    anchor->transform()->SetParent(panel_->transform(), false);
    auto host = engine::GameObject::Create(n::kGuideOverlayHost);
    auto first = std::make_shared<GuideOverlay>();
    first->Start();
    ASSERT_TRUE(first->BlockerRoot);
    // Nothing is loaded yet, so only the blocker and the instance can go. The load runs on and
    // still attaches its image.
    first->Close();
    EXPECT_FALSE(first->BlockerRoot) << "a close before the load: the blocker goes";
    EXPECT_FALSE(GuideOverlay::Instance);
    ASSERT_TRUE(TickUntil([&] { return bool(first->Image); }, 200)) << "the late load still attaches";
    EXPECT_EQ(first->Prefab->transform()->parent(), anchor->transform());
    EXPECT_EQ(first->Prefab->transform()->localPosition(), engine::Vector3(40, -84, 0));
    auto sparks = first->Prefab->transform()->Find("Sparks");
    ASSERT_TRUE(sparks);
    EXPECT_FLOAT_EQ(sparks->gameObject()->GetComponent<engine::ParticleSystem>()->startSize(), 0.4f);
    EXPECT_EQ(first->Image->transform()->parent(), host->transform());
    // The gap sets the two overlays apart in time, so the first one's timed close falls while the
    // second still stands.
    Ticks(100);
    auto second = std::make_shared<GuideOverlay>();
    second->Start();
    EXPECT_EQ(GuideOverlay::Instance, second);
    ASSERT_TRUE(TickUntil([&] { return !first->Prefab; }, 220)) << "the first's timed close";
    EXPECT_FALSE(GuideOverlay::Instance) << "any close clears the instance";
    EXPECT_TRUE(second->BlockerRoot) << "the newer overlay stays";
    // Without the anchor the overlay closes right after the load.
    engine::Object::DestroyImmediate(anchor.get());
    // Gives the second overlay time to run out before the third one starts.
    Ticks(300);
    auto third = std::make_shared<GuideOverlay>();
    third->Start();
    ASSERT_TRUE(TickUntil([&] { return !third->BlockerRoot; }, 200));
    EXPECT_FALSE(third->Image);
}

// The registry makes the card's player as a plain character.
class CardHooks : public ui::IEntityRegistryHooks {
public:
    // The requested class makes no difference: the result is always an ActorEntity, which the test
    // later casts to in order to build its root and model by hand.
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass) override {
        return std::make_shared<scene::ActorEntity>();
    }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

// The card waits in stages: first for the character's root, then for a model under it, then for
// the animation and the named part. The test supplies them one at a time and checks that the card
// does not go on early.
TEST_F(GuideScenes, TheActorCardMakesTheOtherTypeAndHoldsItsPartUntilTheDefaultClip) {
    CardHooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> installed(&hooks);
    int done = 0;
    auto card = std::make_shared<ActorCardStep>();
    card->Record = std::make_shared<Module96Params>();
    card->Record->EntityId = 60001;
    card->OnDone = [&](engine::GameObject*) { ++done; };
    card->Run();
    ASSERT_TRUE(card->Character);
    auto* data = card->Character->GetData();
    EXPECT_EQ(data->Field5, 2) << "own type 1 gives type 2";
    EXPECT_EQ(data->ExtraText, framework::TextTable::GetText(n::kGuideCardTextKey2));
    EXPECT_EQ(data->MapX, 3435);
    EXPECT_EQ(data->Direction, -135);
    EXPECT_EQ(data->ModelName, "1");
    auto* player = dynamic_cast<framework::PlayerData*>(data);
    ASSERT_TRUE(player);
    ASSERT_EQ(player->ItemsA.size(), 2u);
    // The outfit (2) carries the model the player's look reads; the held slot (11) the second item.
    auto* outfit = dynamic_cast<framework::GeneralItemData*>(player->ItemsA.at(scene::PlayerLook::kOutfitSlot).get());
    ASSERT_TRUE(outfit);
    EXPECT_EQ(outfit->GetText(), n::kGuideCardItemModelA2);
    EXPECT_EQ(outfit->textB, n::kGuideCardItemTextA2);
    ASSERT_TRUE(player->ItemsA.count(scene::PlayerLook::kHeldSlot));
    Ticks(5);
    EXPECT_EQ(done, 0) << "waits for the root";
    auto* actor = dynamic_cast<scene::ActorEntity*>(card->Character.get());
    // The root is made by hand, which takes the card from its first wait to its second.
    actor->EnsureRoot();
    auto root = actor->GetRootObject();
    Ticks(3);
    EXPECT_EQ(done, 0) << "waits for the model under the root";
    // As the loader builds it: the model under the root carries the legacy
    // animation and the named part.
    auto model = engine::GameObject::Create("model");
    model->transform()->SetParent(root->transform(), false);
    actor->modelObject = model;
    // The failure leaves the poll in place, so each later tick tries again and the card goes on as
    // soon as the missing piece is there.
    EXPECT_THROW(Ticks(1), std::invalid_argument) << "a model without an animation fails";
    auto animation = model->AddComponent<engine::Animation>();
    EXPECT_THROW(Ticks(1), std::invalid_argument) << "a model without the part fails and keeps waiting";
    EXPECT_EQ(done, 0);
    auto part = engine::GameObject::Create(n::kGuideCardPart);
    part->transform()->SetParent(model->transform(), false);
    Ticks(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(part->transform()->localPosition(), engine::Vector3(-2.02f, 1.15f, 0));
    // The position has to survive further ticks, not just the one that set it, because the clip is
    // still playing.
    Ticks(20);
    EXPECT_EQ(part->transform()->localPosition(), engine::Vector3(-2.02f, 1.15f, 0)) << "held while the clip plays";
    own_->Field5 = 3;
    auto other = std::make_shared<ActorCardStep>();
    other->Record = std::make_shared<Module96Params>();
    other->Record->EntityId = 60002;
    other->Run();
    EXPECT_EQ(other->Character->GetData()->Field5, 1) << "any other own type gives type 1";
    // This card never got a root and would still be waiting; both cards are cancelled before the
    // fixture takes the scene down.
    other->Cancel();
    card->Cancel();
}

TEST_F(GuideScenes, TheDropRewardsRiseOneByOneWhileTheEffectEndsAtTick60) {
    auto overhead = engine::GameObject::Create(n::kGuideOverheadAnchor);
    overhead->transform()->SetParent(player_->modelObject->transform(), false);
    auto atlasObject = engine::GameObject::Create("Slot8");
    auto atlas = atlasObject->AddComponent<uikit::UISpriteAtlas>();
    // The numbers shown need just the digit 0 and the sign, so the atlas holds no more than these
    // two sprites.
    for (const std::string& name : {std::string(n::kGuideDigitPrefix) + "0", std::string(n::kGuideCountSignSprite)}) {
        auto record = std::make_shared<uikit::UISpriteRecord>();
        record->name = name;
        // The width of 14 is what gives the spacing of 19 checked below: 14 + 5.
        record->SetRect(0, 0, 14, 20);
        atlas->sprites.push_back(record);
    }
    ui::UIAssets::SetSlot8(atlas.get());
    auto reward = std::make_shared<DropRewardEffect>();
    EXPECT_EQ(reward->Pending.size(), 7u);
    reward->Start();
    ASSERT_TRUE(reward->Effect);
    // The rewards leave the list ten ticks apart: one is up after 11 ticks, six after 61 and all
    // seven after 71.
    Ticks(11);
    ASSERT_EQ(overhead->transform()->childCount(), 1);
    auto number = overhead->transform()->GetChild(0)->gameObject()->GetComponentInChildren<ui::SpriteNumber>();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->spacing, 19) << "the digit's width and 5";
    EXPECT_EQ(number->prefix, n::kGuideDigitPrefix);
    // These make 61 ticks since the start, so the effect is gone while one reward is still to
    // come.
    Ticks(50);
    EXPECT_FALSE(reward->Effect) << "60 ticks after the start";
    EXPECT_EQ(overhead->transform()->childCount(), 6);
    Ticks(10);
    EXPECT_EQ(overhead->transform()->childCount(), 7);
    EXPECT_TRUE(reward->Pending.empty());
    // The list is empty, so further ticks add no eighth number.
    Ticks(30);
    EXPECT_EQ(overhead->transform()->childCount(), 7);
}

TEST_F(GuideScenes, TheShowcaseGrowsTheOwnTypesModelAndContinuesWhenItsPassageCloses) {
    struct Growth {
        int32_t type;
        float factor;
    };
    // Types 1 to 3 have factors of their own; 4 and 0 stand for the rest, which keep their size.
    for (const Growth& g : {Growth{1, 2.3f}, Growth{2, 1.8f}, Growth{3, 4.0f}, Growth{4, 1.0f}, Growth{0, 1.0f}})
        EXPECT_FLOAT_EQ(CharacterShowcaseStep::GrowthOf(g.type), g.factor) << "type " << g.type;
    // The own type chooses both the model and its growth, so the second model and a scale of 1.8
    // are expected below.
    own_->Field5 = 2;
    int done = 0;
    auto step = std::make_shared<CharacterShowcaseStep>();
    step->Start();
    step->OnDone = [&](engine::GameObject*) { ++done; };
    EXPECT_TRUE(scene::SceneLookups::GuidedMove);
    ASSERT_TRUE(step->BlockerRoot);
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideShowcasePassage); }, 300));
    auto model = step->BlockerRoot->transform()->Find(n::kGuideShowcaseModel2);
    ASSERT_TRUE(model) << "the second type's model";
    EXPECT_EQ(model->localPosition(), engine::Vector3(0, 170, -200));
    Ticks(40);
    EXPECT_NEAR(model->localScale().x, 1.8f, 0.01f) << "grown in one second";
    // The handle belongs to the test and is not touched by the step, so it turns false only when
    // the model object itself is destroyed.
    engine::Handle<engine::GameObject> keep(model->gameObject());
    TestGuideWindow::Tap();
    // The continuation runs within the tap, but the model's object is checked a tick later.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(step->BlockerRoot);
    EXPECT_FALSE(scene::SceneLookups::GuidedMove);
    Ticks(1);
    EXPECT_FALSE(keep) << "the model went with the blocker";
}

// The story's arrow: one arrow model under the UI root at its place,
// turned in its own space, and the hint with the story's own arrow; a
// second arrow record while one stands makes none; a passage takes it away
// and the next arrow record makes a new one.
TEST_F(GuideScenes, TheStoryArrowStandsUntilAPassageAndTheNextArrowMakesANewOne) {
    constexpr const char* kHold = "hold";  // a kind the story does not know: it waits
    auto story = GuideController::Create();
    // A null name or text leaves the record's own default in place.
    auto record = [&](const char* kind, const char* name, const char* text) {
        auto r = std::make_shared<Module96Params>();
        r->Kind = kind;
        if (name) r->Name = name;
        if (text) r->Text = text;
        story->Script.push_back(r);
    };
    auto hints = [&] { return std::count(fake_.calls.begin(), fake_.calls.end(), "hint"); };
    record(n::kGuideKindShowArrow, n::kGuideArrowAsset, nullptr);
    record(n::kGuideKindShowArrow, n::kGuideArrowAsset, nullptr);
    record(kHold, nullptr, nullptr);
    // One call runs through both arrow records and stops at the unknown kind, which is why two
    // hints but only one arrow are expected.
    story->RunNext();
    ASSERT_TRUE(story->Arrow);
    engine::Handle<engine::GameObject> first = story->Arrow;
    EXPECT_EQ(first->transform()->parent(), uiRoot_->transform());
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(220, 50, 0));
    const engine::Quaternion turned = engine::Quaternion::Euler(45, 90, 270);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
    // its absolute value is compared.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(first->transform()->localRotation(), turned)), 1.0f, 1e-4f);
    EXPECT_EQ(hints(), 2) << "the hint for each of the two records";
    EXPECT_EQ(uiRoot_->GetComponentsInChildren<ui::ScalableView>().size(), 1u) << "one arrow";
    auto view = first->GetComponent<ui::ScalableView>();
    ASSERT_TRUE(TickUntil([&] { return bool(view->modelInstance); }, 300)) << "the arrow's model from its bundle";
    EXPECT_EQ(view->modelInstance->name(), n::kGuideArrowAsset);

    // The passage takes the arrow away; a fresh arrow record makes a new one.
    record(n::kGuideKindOpenGuideWindow, nullptr, n::kGuideIntroPassage02);
    record(n::kGuideKindShowArrow, "another_arrow", nullptr);
    record(kHold, nullptr, nullptr);
    // This call opens the passage and stops there; the next RunNext goes on to the arrow record.
    story->RunNext();
    Ticks(1);
    EXPECT_FALSE(first);
    story->RunNext();
    ASSERT_TRUE(story->Arrow);
    EXPECT_NE(story->Arrow.get(), first.get());
    // The hint depends on the arrow's name: the new record makes an arrow but leaves the count at
    // two.
    EXPECT_EQ(hints(), 2) << "no hint for another arrow";
}

}  // namespace

namespace {

// Records the walk orders that get through, so an empty list means the player was held.
class WalkHost : public scene::ILocalPlayerHost {
public:
    std::vector<engine::Vector2> walks;
    void WalkTo(float x, float y) override { walks.emplace_back(x, y); }
};

}  // namespace

// The introductory story holds the player's own walk orders back from its
// start until the opening dialogue lets the player go; the first passage
// follows with the player free to walk to the arrows.
TEST_F(GuideScenes, TheStoryHoldsThePlayersWalksUntilTheOpeningDialogueReleasesThePlayer) {
    WalkHost host;
    engine::ScopedService<scene::ILocalPlayerHost> installed(&host);
    // The player has to be on the story's map before the story starts.
    own_->MapId = GuideController::kMapId;
    GuideController::Create()->Start();
    EXPECT_FALSE(scene::SceneLookups::CanPlayerAct());
    EXPECT_FALSE(FrameRateMonitor::Enabled) << "the display settings stay while the story runs";
    const engine::Vector2 arrow(1239, 3687);
    player_->MoveTo(arrow, scene::LocalPlayer::kModeGround);
    EXPECT_TRUE(host.walks.empty()) << "held at the story's start";
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideModelScenePassage); }, 600));
    player_->MoveTo(arrow, scene::LocalPlayer::kModeGround);
    EXPECT_TRUE(host.walks.empty()) << "held while the opening dialogue shows";
    TestGuideWindow::Tap();
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideIntroPassage01); }, 300));
    EXPECT_FALSE(scene::SceneLookups::StoryLock);
    EXPECT_TRUE(scene::SceneLookups::CanPlayerAct());
    player_->MoveTo(arrow, scene::LocalPlayer::kModeGround);
    // Exactly one walk is expected: the two orders given during the hold were dropped and not
    // saved up for later.
    EXPECT_EQ(host.walks, (std::vector<engine::Vector2>{arrow}));
    // Skipping ends the story early, and the display settings are switched on again with it.
    GuideController::Instance->Skip(nullptr);
    EXPECT_TRUE(FrameRateMonitor::Enabled);
}
