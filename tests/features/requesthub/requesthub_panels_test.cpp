// The request hub's event cards: the stage card's stage step (bar width,
// stage models placed and removed, the stages running out), the
// countdown texts (the stage card's immediate tick, the score card's
// unpadded first draw), the cards' art (asked for at start, a record before
// it drawn on its arrival, given back and its shared texture unloaded when a
// card goes), the timer card ending the start overlay, the item
// card's counters, its counter requests, its help, its slot greyed while the
// player is locked, its walk to the meeting point and its art watch and
// borrowing of the ring's atlas (the stage, score and waypoint cards' watch
// and borrowing too), the stage card's first-second effects, the waypoint
// bounds and the waypoint card ending the automatic play, the zone points,
// the zone card's named texts and its kind icons from its own bundle, and
// the timed progress bar; the countdown ring's two stages, its fill after
// them and its map band, and the start overlay's 3-2-1.
#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/HubTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "features/RegisterTypes.h"
#include "features/module01/Module01StageHud.h"
#include "features/module93/Module93SlotView.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubSignal.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/TextPopup.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0892.h"
#include "net/messages/Msg1050.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/ModelAnimator.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// Plays the hub's scene views for cards that ask about the start overlay. Destroying clears the
// flag, so a later question finds no overlay, and the counter tells one destruction from several.
struct Views : IHubSceneViews {
    bool overlay = false;
    int32_t overlaysDestroyed = 0;
    bool StartOverlayExists() override { return overlay; }
    void DestroyStartOverlay() override {
        overlay = false;
        ++overlaysDestroyed;
    }
};

// The placed models the stage card asks for, without scene objects.
struct RequesthubPanelsPlacedModel : scene::ActorEntity {
    // Loading does nothing, so a placed model stays a bare entity whose data the stage test can
    // read back from the registry.
    void Load() override {}
};
// Answers the entity registry's calls without a scene: whatever class is asked for, Create gives
// the same plain entity, and the other hooks do nothing or answer no.
struct RequesthubPanelsModels : ui::IEntityRegistryHooks {
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass) override {
        return std::make_shared<RequesthubPanelsPlacedModel>();
    }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

// The cards' bundle and the zone card's icon bundle as the development
// sample builds them, there at the loader's first check (no engine
// download); any other address fails.
struct CardArtDownload final : framework::LoadDownload {
    // A null file means an address the test does not serve: the bundle stays empty, and error()
    // then reports the failure.
    explicit CardArtDownload(const char* file) {
        if (file) bundle = engine::AssetBundle::LoadFromFile(file);
    }
    engine::Handle<engine::AssetBundle> bundle;
    // Finished from the start, so the loader never has to wait for it; success and failure differ
    // in error() alone, which is empty exactly when a bundle was opened.
    bool isDone() const override { return true; }
    std::string error() const override { return bundle ? "" : "not in the test"; }
    float progress() const override { return 1; }
    int64_t bytesDownloaded() const override { return 0; }
    std::shared_ptr<const std::vector<uint8_t>> bytes() const override { return {}; }
    std::string text() const override { return {}; }
    engine::Handle<engine::AssetBundle> assetBundle() override { return bundle; }
    void Abort() override {}
};

struct SkinAtlasDecoder : framework::IAtlasDecoder {
    // Takes the atlas out of the bundle that has just come, by its address. The cards then draw
    // from a real atlas whose sprites and texture the tests can look at.
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class HubPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        features::test::ResetHubViews();
        // The loader outlives a single test, so requests and bundles kept from before are dropped
        // before the new download factory goes in.
        framework::ResourceLoader::Instance().Reset();
        // The factory captures this fixture to record addresses, so TearDown has to take it out
        // again before the fixture is destroyed.
        framework::ResourceLoader::Instance().SetDownloadFactory([this](const std::string& address, int32_t, int64_t) {
            const char* file = nullptr;
            // The cards' bundle is recognised by its name inside the address, the zone icons' by
            // the whole address. Other addresses leave file null and so fail to load.
            if (address.find(names::kHubCardBundle) != std::string::npos)
                file = DEVDATA_DIR "/res/ui/hubcards.iphone.assetbundle";
            else if (address == HubZonePanel::IconBundlePath())
                file = DEVDATA_DIR "/res/icon/hubzone.iphone.assetbundle";
            // Recording just the two served bundles keeps unrelated requests out of the download
            // counts the tests compare.
            if (file) downloads_.push_back(address);
            return std::make_shared<CardArtDownload>(file);
        });
        // Short templates make the expected texts readable: 124 seconds come out as "2:04", and
        // the counter line shows its four arguments in their order.
        framework::TextTable::Load("hub.card.countdown={0}:{1}\nhub.card.counter={0} {1} {2} {3}\n");
        ui::EntityRegistry::Clear();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->MapId = 20210;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        // The stage card registers its models under fixed ids from 100 up, so these are taken out
        // one by one before the registry is cleared.
        for (const int64_t id : {100, 101, 102, 103, 104}) ui::EntityRegistry::Remove(id);
        ui::EntityRegistry::Clear();
        ui::NamedPopupEntry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        // The stage and zone tests load their own rows into this shared table; an empty one keeps
        // them from reaching the next test.
        framework::ConfigTables::Instance().SetTableForTests("entity", framework::Json::Deserialize("{}"));
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
        // The loader is a singleton and would otherwise keep a factory pointing at this fixture.
        // Taking it out before the reset means that nothing can be requested through it any more.
        framework::ResourceLoader::Instance().SetDownloadFactory(nullptr);
        framework::ResourceLoader::Instance().Reset();
    }
    // Another card comes and goes: its release unloads the texture the
    // cards share.
    void AnotherCardGoes() {
        // Destroying at once unloads the texture before this returns. The caller's card keeps its
        // atlas object, now without a texture, which is the state the borrowing tests start from.
        HubTimerPanel* other = Card<HubTimerPanel>();
        engine::Object::DestroyImmediate(other->gameObject());
    }
    // A started card whose art has not come yet.
    template <class T>
    T* StartedCard() {
        // Adding the component does not start it yet; the one step does, and that is when the card
        // asks for its art.
        auto card = ui::UIFactory::AddChildComponent<T>(root_->gameObject(), 0, 0, 0);
        engine::test::Step(1);
        return card.get();
    }
    // The loader's steps until the cards' bundle has come (a few at most).
    static void DeliverArt() {
        for (int i = 0; i < 4; ++i) framework::ResourceLoader::Instance().Tick();
    }
    // A started card with its art (the zone card builds at once).
    template <class T>
    T* Card() {
        T* card = StartedCard<T>();
        // Cards derived from HubEventPanel wait for the shared bundle and are checked with
        // Built(); for other types this branch is not even compiled, so they need no such method.
        if constexpr (std::is_base_of_v<HubEventPanel, T>) {
            DeliverArt();
            EXPECT_TRUE(card->Built()) << "the card's art did not come";
        }
        return card;
    }
    // Puts four stage rows under the given map, s1 to s4 with x from 10 to 13, so a placed model's
    // name and x tell which row it came from. The numbers are written as strings, and s3 alone has
    // a rotation.
    static void FourStages(int32_t map) {
        framework::ConfigTables::Instance().SetTableForTests(
            "entity", framework::Json::Deserialize("{\"" + std::to_string(map) +
                                                   "\":[{\"model\":\"s1\",\"x\":\"10\",\"y\":\"20\"},"
                                                   "{\"model\":\"s2\",\"x\":\"11\",\"y\":\"21\"},"
                                                   "{\"model\":\"s3\",\"x\":\"12\",\"y\":\"22\",\"rotation\":\"90\"},"
                                                   "{\"model\":\"s4\",\"x\":\"13\",\"y\":\"23\"}]}"));
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
    RequesthubPanelsModels models_;
    // Declared after models_ because members are destroyed in reverse order: the slot lets go of
    // the hooks before the hooks themselves are gone. The decoder and its slot below follow the
    // same order.
    engine::ScopedService<ui::IEntityRegistryHooks> modelSlot_{&models_};
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    // The addresses of the cards' bundles asked for.
    std::vector<std::string> downloads_;
};

// A started card of the kind, its art not there yet.
using StartCard = HubEventPanel* (*)(engine::GameObject*);
// A free function template, so that its instances fit one function pointer type. Tables can then
// list cards of different classes and start them in a loop, with the base pointer as the common
// result.
template <class T>
HubEventPanel* Start(engine::GameObject* parent) {
    auto card = ui::UIFactory::AddChildComponent<T>(parent, 0, 0, 0);
    engine::test::Step(1);
    return card.get();
}

}  // namespace

TEST_F(HubPanelsTest, EveryCardAsksForTheSharedArtAtStartAndBuildsWhenItComes) {
    // This address is also the key for asking the loader whether the bundle is held, so the test
    // compares it with the recorded download and passes it to Loaded.
    const std::string path = HubEventPanel::LoadPath();
    EXPECT_EQ(path.find('?'), std::string::npos) << path;
    EXPECT_NE(path.find(names::kHubCardBundle), std::string::npos) << path;
    const std::pair<const char*, StartCard> kinds[] = {{"stage", &Start<HubStagePanel>},
                                                       {"timer", &Start<HubTimerPanel>},
                                                       {"score", &Start<HubScorePanel>},
                                                       {"item", &Start<HubItemPanel>},
                                                       {"waypoint", &Start<HubWaypointPanel>}};
    // The five cards are all started before the loader is ticked, so they wait for the same bundle
    // at the same time.
    std::vector<HubEventPanel*> cards;
    for (const auto& [kind, start] : kinds) {
        SCOPED_TRACE(kind);
        HubEventPanel* card = start(root_->gameObject());
        EXPECT_FALSE(card->background) << "nothing is built before the art";
        EXPECT_FALSE(card->Built());
        cards.push_back(card);
    }
    // The later cards join the request the first one made: five starts leave one recorded address.
    EXPECT_EQ(downloads_, std::vector<std::string>{path}) << "one bundle for every card";
    DeliverArt();
    EXPECT_TRUE(framework::ResourceLoader::Instance().Loaded(path));
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(kinds[i].first);
        HubEventPanel* card = cards[i];
        ASSERT_TRUE(card->Built());
        ASSERT_TRUE(card->atlas);
        // Comparing pointers matters: the cards share the very same atlas object, not equal
        // copies, so what happens to its texture happens to them all.
        EXPECT_EQ(card->atlas.get(), cards[0]->atlas.get()) << "the cards share one atlas";
        EXPECT_TRUE(card->atlas->GetTexture());
        EXPECT_EQ(card->background->GetAtlas(), card->atlas.get());
        EXPECT_TRUE(card->atlas->GetSprite(card->background->GetSpriteName()));
        // The title bar does not draw from the cards' atlas, so its picture does not depend on the
        // cards' bundle.
        EXPECT_NE(card->titleBar->GetAtlas(), card->atlas.get()) << "the title bar is of the shared atlases";
    }
    auto* stage = static_cast<HubStagePanel*>(cards[0]);
    EXPECT_EQ(stage->barFill->GetAtlas(), stage->atlas.get());
    auto* waypoint = static_cast<HubWaypointPanel*>(cards[4]);
    // A sprite name the atlas does not hold would leave a button without a picture, so each name
    // is looked up in the atlas that came with the bundle.
    for (const auto& button : waypoint->waypointButtons) {
        ASSERT_TRUE(button);
        EXPECT_TRUE(waypoint->atlas->GetSprite(button->GetSpriteName())) << button->GetSpriteName();
    }
}

TEST_F(HubPanelsTest, ARecordBeforeTheArtIsDrawnWhenTheArtComes) {
    // The values are chosen to be told apart on the card: 125 seconds are 2:05, stage 2 gives a
    // bar of 2 * 36 = 72, and waves 3 of 10 and number 7 appear in labels of their own.
    net::Msg0228 r;
    r.remainingSeconds = 125;
    r.totalSeconds = 600;
    r.stage = 2;
    r.wave = 3;
    r.waves = 10;
    r.number = 7;
    auto* stage = static_cast<HubStagePanel*>(Start<HubStagePanel>(root_->gameObject()));
    auto* waypoint = static_cast<HubWaypointPanel*>(Start<HubWaypointPanel>(root_->gameObject()));
    // Both records arrive while no label or bar exists, so the cards have to keep them and draw
    // them later; drawing now would reach for parts that are not built.
    stage->Refresh(r);
    waypoint->Refresh(r);
    EXPECT_FALSE(stage->countdownLabel);
    EXPECT_EQ(stage->remaining, 125) << "no tick before the art";
    EXPECT_EQ(stage->highestStage, 2) << "the stage step does not wait for the art";
    DeliverArt();
    ASSERT_TRUE(stage->Built());
    // With the art there, the stage card draws the kept record and takes its immediate tick, so
    // 125 becomes 124 and the label reads 2:04, not 2:05.
    EXPECT_EQ(stage->countdownLabel->GetText(), "2:04");
    EXPECT_EQ(stage->barFill->GetWidth(), 2 * 36);
    EXPECT_EQ(stage->waveLabel->GetText(), HubEventPanel::WaveText(3, 10));
    ASSERT_TRUE(waypoint->Built());
    EXPECT_EQ(waypoint->waveLabel->GetText(), HubEventPanel::WaveText(3, 10));
    // The number's widget has not started yet, so the 7 is checked as its pending value instead of
    // as drawn digits.
    EXPECT_EQ(waypoint->number->GetPendingValue(), 7) << "shown when the number starts";
}

TEST_F(HubPanelsTest, AGoneCardGivesItsArtBackAndUnloadsTheSharedTexture) {
    const std::string path = HubEventPanel::LoadPath();
    auto& loader = framework::ResourceLoader::Instance();
    // Gone before its art came: the waiting request is cancelled.
    HubEventPanel* early = Start<HubScorePanel>(root_->gameObject());
    engine::Object::DestroyImmediate(early->gameObject());
    // The request must be in neither list: a request left behind would load the bundle for a card
    // that no longer exists and leave it held.
    EXPECT_TRUE(loader.queued().empty());
    EXPECT_TRUE(loader.loading().empty());
    DeliverArt();
    EXPECT_FALSE(loader.Loaded(path)) << "nothing kept for a card that went";
    // Forgets the early card's request, so the count below covers just the two cards that follow.
    downloads_.clear();

    HubStagePanel* stage = Card<HubStagePanel>();
    HubTimerPanel* timer = Card<HubTimerPanel>();
    EXPECT_EQ(downloads_.size(), 1u);
    ASSERT_TRUE(loader.Loaded(path));
    // The timer card goes while the stage card still uses the same atlas. The stage card keeps the
    // atlas but loses the picture, which is the case the cards' art watch and borrowing deal with.
    engine::Object::DestroyImmediate(timer->gameObject());
    EXPECT_FALSE(stage->background->GetAtlas()->GetTexture()) << "the shared texture went with the timer card";
    // With the second of the two cards gone no card holds the bundle, so the loader drops it. The
    // next card then gets a newly loaded atlas instead of the one without a texture.
    engine::Object::DestroyImmediate(stage->gameObject());
    EXPECT_FALSE(loader.Loaded(path)) << "given back, nothing is kept";
    // A card that comes afterwards loads the art anew, with its texture.
    HubTimerPanel* next = Card<HubTimerPanel>();
    EXPECT_TRUE(next->atlas->GetTexture());
    engine::Object::DestroyImmediate(next->gameObject());

    // While the stage result window is open the item card leaves the texture.
    ui::ComponentRegistry::Instance().ReplaceEntry(names::kHubControllerWindowName, "HubWaypointWindow");
    // The same steps run twice: a score card shares the art, an item card goes, and the score
    // card's texture is looked at. It must survive in the first round and be gone in the second.
    for (const bool resultOpen : {true, false}) {
        SCOPED_TRACE(resultOpen ? "result window open" : "no result window");
        // Asking the registry with true makes the window, so it counts as open for the item card
        // that goes below.
        if (resultOpen) ASSERT_TRUE(ui::ComponentRegistry::Instance().Get(names::kHubControllerWindowName, true));
        HubScorePanel* other = Card<HubScorePanel>();
        HubItemPanel* item = Card<HubItemPanel>();
        engine::Object::DestroyImmediate(item->gameObject());
        EXPECT_EQ(other->background->GetAtlas()->GetTexture() != nullptr, resultOpen);
        engine::Object::DestroyImmediate(other->gameObject());
        // Drops the window together with the replaced entry, so the second round runs without a
        // result window.
        ui::ComponentRegistry::ResetInstance();
    }
}

TEST_F(HubPanelsTest, StageStepsPlaceTheStageModelAndEndWhenTheStagesRunOut) {
    FourStages(20210);
    HubStagePanel* card = Card<HubStagePanel>();
    ASSERT_TRUE(card->barFill);
    net::Msg0241 step;
    // Stage 0 must not count as a step: highestStage stays at its starting value of -1, so the
    // next real stage is still seen as new.
    step.stage = 0;
    card->OnStage(step);
    EXPECT_EQ(card->highestStage, -1) << "stage 0 changes nothing";

    step.stage = 2;
    // Stage n uses the n-th row, and its model is registered under 99 + n: stage 2 gives id 101,
    // and stage 3 gives id 102 with model s3 at x 12.
    card->OnStage(step);
    ASSERT_TRUE(ui::EntityRegistry::Get(101));
    step.stage = 3;
    card->OnStage(step);
    // The bar grows by 36 for each stage, so stage 3 gives 3 * 36 = 108.
    EXPECT_EQ(card->barFill->GetWidth(), 108);
    auto model = ui::EntityRegistry::Get(102);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetData()->ModelName, "s3");
    EXPECT_EQ(model->GetData()->MapX, 12);
    EXPECT_FALSE(ui::EntityRegistry::Get(101)) << "the previous stage's model goes";
    EXPECT_EQ(card->stageIndex, 1);

    step.stage = 5;
    // Four rows are loaded, so stage 5 has no model to place; the bar still moves on to 5 * 36 =
    // 180, its full width.
    card->OnStage(step);
    EXPECT_EQ(card->barFill->GetWidth(), 180);
    EXPECT_FALSE(ui::EntityRegistry::Get(103)) << "the last stage's model goes";
    EXPECT_FALSE(ui::EntityRegistry::Get(104)) << "nothing placed past the stages";

    // A stage number far past the bar neither widens it nor indexes anything.
    step.stage = 4000;
    // Without a limit this would ask for a width of 4000 * 36 = 144000 and for a row far outside
    // the table. The width stays at 180.
    card->OnStage(step);
    EXPECT_EQ(card->barFill->GetWidth(), 180);
}

TEST_F(HubPanelsTest, CountdownsOfTheStageAndScoreCards) {
    net::Msg0228 r;
    r.remainingSeconds = 125;
    r.totalSeconds = 600;
    HubStagePanel* stage = Card<HubStagePanel>();
    // 125 seconds are 2 minutes and 5 seconds. The stage card ticks at once on a record, so the
    // first text to be seen is already that of 124 seconds.
    stage->Refresh(r);
    EXPECT_EQ(stage->countdownLabel->GetText(), "2:04") << "the immediate tick has taken a second";

    HubScorePanel* score = Card<HubScorePanel>();
    score->Refresh(r);
    // The score card draws the record before its first tick, and that draw writes the seconds as a
    // plain number; the tick after it pads them to two digits.
    EXPECT_EQ(score->countdownLabel->GetText(), "2:5") << "the first draw is not padded";
    score->Tick();
    EXPECT_EQ(score->countdownLabel->GetText(), "2:04");

    // Held still under the start overlay.
    Views views;
    // The scoped slot puts these views in place for the rest of the test and takes them out at its
    // end, before the views object itself goes.
    engine::ScopedService<IHubSceneViews> slot{&views};
    views.overlay = true;
    // The card asks the views on each tick, so setting the flag is enough: remaining stays at the
    // 124 left by the tick above.
    score->Tick();
    EXPECT_EQ(score->remaining, 124);
}

// The stage card's first countdown second shows its two screen effects,
// once: later seconds show them no more.
TEST_F(HubPanelsTest, TheStageCardsFirstSecondShowsItsTwoEffectsOnce) {
    // The popups are kept in static storage, so earlier ones are cleared first; otherwise the
    // check for none before the first second could fail on them.
    ui::NamedPopupEntry::ResetForTests();
    HubStagePanel* card = Card<HubStagePanel>();
    // A reference to the live container, not a copy: it shows the popups made by the tick and is
    // empty again after the reset below.
    const auto& popups = ui::NamedPopupEntry::Popups();
    EXPECT_TRUE(popups.empty()) << "none before the first second";
    card->remaining = 100;
    card->Tick();
    ASSERT_EQ(popups.count(names::kHubStageFirstEffect), 1u);
    ASSERT_EQ(popups.count(names::kHubStageSecondEffect), 1u);
    EXPECT_EQ(popups.at(names::kHubStageFirstEffect)->y, 150);
    EXPECT_EQ(popups.at(names::kHubStageSecondEffect)->y, 230);
    EXPECT_TRUE(card->effectsShown);
    // Clearing the popups but not the card's effectsShown flag separates the two: if the next tick
    // showed the effects again, they would reappear in the empty container.
    ui::NamedPopupEntry::ResetForTests();
    card->Tick();
    EXPECT_TRUE(popups.empty()) << "shown on the first second only";
    // The effects cost no countdown time: two ticks take 100 to 98.
    EXPECT_EQ(card->remaining, 98);
}

// A received goal list makes its elements only while it is read: the
// goal lines of a decoded reply are those of the list it was sent from.
TEST_F(HubPanelsTest, TheStageCardsGoalLinesFromAReceivedReply) {
    // The list goes through a real encode and decode, because a list built by hand already has its
    // elements and would not show whether the card can read a received one.
    net::Msg0229 sent;
    for (auto [target, done, required] : std::vector<std::array<int32_t, 3>>{{4001, 2, 5}, {4002, 0, 1}}) {
        auto goal = std::make_unique<net::Msg1050>();
        goal->itemId = target;
        goal->count = done;
        goal->total = required;
        sent.entries.push_back(std::move(goal));
    }
    auto received = framework::MessageHub::Deserialize<net::Msg0229>(framework::MessageEncoder::Serialize(sent));
    ASSERT_TRUE(received);
    HubStagePanel* stage = Card<HubStagePanel>();
    stage->ShowGoals(*received);
    const std::string lines = stage->goalLabel->GetText();
    // The expected text is made by the same GoalText from the sent entries, so this compares what
    // survived the trip. The count below adds that two goals give two line ends, one after each
    // line.
    EXPECT_EQ(lines, HubEventPanel::GoalText(sent.entries));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
}

TEST_F(HubPanelsTest, TheTimerCardEndsTheStartOverlayAfterFourSeconds) {
    Views views;
    engine::ScopedService<IHubSceneViews> slot{&views};
    HubTimerPanel* card = Card<HubTimerPanel>();
    net::Msg0228 r;
    r.totalSeconds = 600;
    // 600 - 598 is 2 seconds since the start, still within the four, so the overlay stays.
    r.remainingSeconds = 598;
    views.overlay = true;
    card->Refresh(r);
    EXPECT_EQ(views.overlaysDestroyed, 0);
    // 600 - 590 is 10 seconds since the start, past the four, so the card has the overlay
    // destroyed, and once only.
    r.remainingSeconds = 590;
    card->Refresh(r);
    EXPECT_EQ(views.overlaysDestroyed, 1);
}

TEST_F(HubPanelsTest, TheItemCardsCountersAndItsRequestForThem) {
    support::NotificationRecorder recorder({HubNote::Command10400915.Name()});
    // Group 21003 has an item of its own, but without a side panel there is nowhere to put its
    // slot, so the card also leaves itemId at 0.
    own_->GroupId = 21003;
    HubItemPanel* card = Card<HubItemPanel>();
    EXPECT_FALSE(card->itemSlot) << "no side panel to hold the group's item";
    EXPECT_EQ(card->itemId, 0);

    // The request depends on the count after the tick: 31 becomes 30, where the note has gone out,
    // and the following 29 adds none.
    card->remaining = 31;
    card->Tick();
    EXPECT_EQ(recorder.entries.size(), 1u) << "30 left, no counters yet";
    card->Tick();
    EXPECT_EQ(recorder.entries.size(), 1u) << "29 left";
    net::Msg0892 counts;
    counts.countA = 1;
    counts.countB = 2;
    counts.totalA = 3;
    counts.totalB = 4;
    // The label pairs a count with its total, not the two counts with each other: countA 1 of 3,
    // then countB 2 of 4, give "1 3 2 4".
    card->ShowCounts(counts);
    EXPECT_EQ(card->counterLabel->GetText(), "1 3 2 4");
    // 21 ticks down to 20. The counters have been shown by now, so no second request goes out.
    card->remaining = 21;
    card->Tick();
    EXPECT_EQ(recorder.entries.size(), 1u) << "the counters are there";
    // Group 21000 starts without an item, which is why the slot tests below use it and hand the
    // item over themselves.
    EXPECT_EQ(HubItemPanel::StartItemOf(21000), 0);

    // The help button opens the help text in the text popup, 390 wide.
    ASSERT_TRUE(card->helpButton);
    EXPECT_EQ(card->helpButton->transform()->localPosition(), engine::Vector3(-25, -56, 0));
    EXPECT_EQ(card->helpButton->GetWidth(), 100);
    card->ShowHelp(card->helpButton->gameObject());
    engine::test::Step(1);
    ASSERT_TRUE(TextPopup::instance);
    EXPECT_EQ(TextPopup::instance->text, framework::TextTable::GetText(names::kHubItemHelpText));
    EXPECT_EQ(TextPopup::instance->labelWidth, 390);
    ASSERT_TRUE(TextPopup::instance->label);
    EXPECT_EQ(TextPopup::instance->label->GetWidth(), 390);
}

// The side panel's object, which the carried item's slot sits on.
struct SlotParent : IHubItemSlotParent {
    engine::Handle<engine::GameObject> parent;
    engine::GameObject* ItemSlotParent() override { return parent.get(); }
};

TEST_F(HubPanelsTest, TheItemCardsSlotIsMadeOnceOnTheSidePanelAndTakesTheMapOutOfTheAutomaticPlay) {
    framework::SceneMath::MapIdText = "20210";
    ui::PeriodicActionService::ResetForTests();
    // The card's map stands in this list next to an unrelated map 7, so the test can see that the
    // card takes out its own entry and leaves the other one alone.
    ui::PeriodicActionService::Instance().excludedMaps = std::vector<std::string>{"7", "20210"};
    SlotParent side;
    engine::ScopedService<IHubItemSlotParent> sideSlot{&side};
    support::NoticeLog notices;
    own_->GroupId = 21000;
    HubItemPanel* card = Card<HubItemPanel>();
    EXPECT_EQ(*ui::PeriodicActionService::Instance().excludedMaps, std::vector<std::string>{"7"})
        << "the card allows its map";
    EXPECT_FALSE(card->itemSlot) << "no item at start for group 21000";
    // An item before the side panel makes no slot and keeps none from a
    // later item.
    card->ShowItem(410000002);
    EXPECT_FALSE(card->itemSlot);
    // From here on the side panel exists, so the next item can get a slot; the refused one above
    // must not count as already carried.
    side.parent = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);

    card->ShowItem(HubItemPanel::kTargetedItem);
    ASSERT_TRUE(card->itemSlot);
    Module93SlotView* slot = card->itemSlot.get();
    EXPECT_EQ(slot->transform()->parent(), side.parent->transform());
    EXPECT_EQ(slot->transform()->localPosition(), engine::Vector3(-250, 60, 0));
    // Making the slot puts the card's map back on the excluded list, undoing what the card's start
    // did.
    EXPECT_EQ((*ui::PeriodicActionService::Instance().excludedMaps), (std::vector<std::string>{"7", "20210"}));
    // The slot is made once: the second item neither replaces the object nor changes its item, as
    // the SkillId read after the next step confirms.
    card->ShowItem(410000002);
    EXPECT_EQ(card->itemSlot.get(), slot) << "a later item changes nothing";
    engine::test::Step(1);
    EXPECT_EQ(slot->SkillId, HubItemPanel::kTargetedItem);
    ASSERT_TRUE(slot->IsReady());

    // The countdown step greys the slot while the player is animation-locked,
    // and a tap then does nothing.
    scene::LocalPlayer& player = scene::LocalPlayer::Create();
    player.modelObject = engine::GameObject::Create("model");
    // The lock is read from the model's animation holder, which a loaded
    // model makes: this one holds the bare model object.
    struct HolderAccess : scene::LocalPlayer {
        using scene::LocalPlayer::modelHolder_;
    };
    // The member is not accessible from here. The using declaration in HolderAccess makes its name
    // reachable, and the member pointer formed from it still has type pointer to member of
    // LocalPlayer, so it can be applied to the player directly.
    player.*(&HolderAccess::modelHolder_) = std::make_unique<ui::ModelAnimator>(player.modelObject.get());
    // The lock needs the animation state as well: with actionLock left at 1, state 2 locks the
    // player, and going back to state 0 below frees it.
    player.Values().actionLock = 1;
    player.SetAnimState(2, 1, true);
    card->remaining = 100;
    // The slot changes its look in the countdown step, not when the player's state changes, so a
    // tick is needed after each change of state.
    card->Tick();
    EXPECT_TRUE(slot->IsGreyed());
    card->OnItemClicked(slot->gameObject());
    EXPECT_TRUE(notices.shown.empty()) << "locked: not even the notice";
    player.SetAnimState(0, 1, true);
    card->Tick();
    EXPECT_FALSE(slot->IsGreyed());

    // The targeted item without a target: the notice, and the slot stays ready.
    card->OnItemClicked(slot->gameObject());
    EXPECT_EQ(notices.shown.size(), 1u);
    EXPECT_TRUE(slot->IsReady());
    // Another item goes at once and cools the slot down.
    slot->SetData(410000002);
    // The item was changed on the slot itself, since ShowItem would ignore a second one. The
    // notice count staying at 1 and the slot no longer being ready show that this use went
    // through.
    card->OnItemClicked(slot->gameObject());
    EXPECT_EQ(notices.shown.size(), 1u);
    EXPECT_FALSE(slot->IsReady());

    engine::Object::Destroy(card->gameObject());
    // The slot hangs under the side panel, not under the card, so destroying the card's object
    // does not take it along by itself; the card has to remove it, and the steps give that time to
    // happen.
    engine::test::Step(2);
    EXPECT_FALSE(HubItemPanel::Instance);
    EXPECT_EQ(side.parent->transform()->childCount(), 0) << "the slot goes with the card";
    scene::LocalPlayer::ResetInstance();
    ui::PeriodicActionService::ResetForTests();
    // The map text is a static of SceneMath that TearDown does not touch, so the test puts the
    // default back.
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
}

// The walks the own character's host is asked for.
struct WalkLog : scene::ILocalPlayerHost {
    // Kept in order and with positions, so a test can check both where the player was sent and how
    // many times.
    std::vector<engine::Vector2> walks;
    void WalkTo(float x, float y) override { walks.emplace_back(x, y); }
};

TEST_F(HubPanelsTest, TheItemCardWalksARunningAutomaticPlayToTheMeetingPointEveryFiveSeconds) {
    WalkLog host;
    engine::ScopedService<scene::ILocalPlayerHost> hostSlot{&host};
    scene::LocalPlayer& player = scene::LocalPlayer::Create();
    // A static flag read by the card: the walk is made for a running automatic play, and the test
    // turns the flag off again at its end.
    framework::SceneContext::PeriodicActionRunning = true;
    own_->GroupId = 21000;
    Card<HubItemPanel>();
    const engine::Vector2 point(2074, 2582);
    const int32_t second = 30;  // frames of 1/30 s

    // The frames add up to 4, 6, 9 and 11 seconds, plus the one frame in which the card started.
    // The looks thus fall well clear of the walks at 5 and 10 seconds, and a frame more or less
    // changes nothing.
    engine::test::Step(4 * second);
    EXPECT_TRUE(host.walks.empty()) << "not before 5 seconds";
    engine::test::Step(2 * second);
    EXPECT_EQ(host.walks, std::vector<engine::Vector2>{point}) << "at 5 seconds";
    engine::test::Step(3 * second);
    EXPECT_EQ(host.walks.size(), 1u) << "not yet at 9 seconds";
    engine::test::Step(2 * second);
    EXPECT_EQ(host.walks.size(), 2u) << "again at 10 seconds";

    // Any of the three holds the player where it is.
    struct Case {
        const char* what;
        bool autoplay, moving, progressBar;
    };
    // A window of 5 seconds holds one due walk, so an empty list means the walk was held back and
    // not merely not due yet. In the second and third case the automatic play stays on, so that
    // the one other condition has to do it.
    for (const Case& c : {Case{"automatic play off", false, false, false}, Case{"walking", true, true, false},
                          Case{"action progress bar", true, false, true}}) {
        host.walks.clear();
        framework::SceneContext::PeriodicActionRunning = c.autoplay;
        player.moving = c.moving;
        scene::ActionProgressBar::Instance().running = c.progressBar;
        engine::test::Step(5 * second);
        EXPECT_TRUE(host.walks.empty()) << c.what;
        // The progress bar is a singleton, so it is released here and cannot hold up anything
        // after this case.
        scene::ActionProgressBar::Instance().running = false;
    }
    framework::SceneContext::PeriodicActionRunning = false;
    scene::LocalPlayer::ResetInstance();
}

TEST_F(HubPanelsTest, WaypointsOutsideTheFourAreIgnored) {
    HubWaypointPanel* card = Card<HubWaypointPanel>();
    // -1 and 4 lie just outside the indices 0 to 3; either of them would write beyond the array of
    // four.
    card->UnlockWaypoint(-1);
    card->UnlockWaypoint(4);
    EXPECT_EQ(card->unlocked, (std::array<bool, 4>{false, false, false, false}));
    card->UnlockWaypoint(0);
    EXPECT_TRUE(card->unlocked[0]);
    // The buttons are built hidden and grey, each with the card's click
    // handler; an unlock whitens its button and leaves the others grey.
    for (const auto& button : card->waypointButtons) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->gameObject()->activeSelf());
        EXPECT_TRUE(button->gameObject()->GetComponent<engine::BoxCollider>());
    }
    // White has a red value of 1 and the locked grey lies below 0.6, so one colour channel is
    // enough to tell the two states apart.
    EXPECT_FLOAT_EQ(card->waypointButtons[0]->GetColor().r, 1.0f);
    EXPECT_LT(card->waypointButtons[1]->GetColor().r, 0.6f);
}

TEST_F(HubPanelsTest, TheWaypointWindowTintsItsIconsAsTheCardsButtons) {
    // The three texts cover the ways a line is split: two parts, one part without a comma, and
    // three parts. The keys count from 1 while the window's arrays count from 0, so waypoints.2 is
    // index 1.
    framework::TextTable::Load("hub.waypoints.1=甲,乙\nhub.waypoints.2=丙\nhub.waypoints.3=戊,己,庚\n");
    HubWaypointPanel* card = Card<HubWaypointPanel>();
    // Waypoints 0 and 2 are unlocked before the window opens, so the colours it shows come from
    // the card's state and not from a later change.
    card->UnlockWaypoint(0);
    card->UnlockWaypoint(2);
    card->OnWaypointClicked(nullptr);
    engine::test::Step(2);
    auto windows = root_->gameObject()->GetComponentsInChildren<HubWaypointWindow>();
    ASSERT_EQ(windows.size(), 1u);
    HubWaypointWindow* window = windows[0].get();
    // The window takes its icons from the cards' bundle through the loader, so the loader has to
    // be ticked before the icons are looked at.
    DeliverArt();
    ASSERT_TRUE(window->icons[3]);
    for (const auto& icon : window->icons) {
        EXPECT_EQ(icon->GetAtlas(), card->atlas.get()) << "drawn from the cards' bundle";
        EXPECT_TRUE(card->atlas->GetSprite(icon->GetSpriteName())) << icon->GetSpriteName();
    }
    EXPECT_EQ(window->secondTexts[2]->GetText(), "己") << "the second part ends at the next comma";
    EXPECT_FLOAT_EQ(window->icons[0]->GetColor().r, 1.0f);
    EXPECT_LT(window->icons[1]->GetColor().r, 0.6f) << "grey while locked";
    EXPECT_FLOAT_EQ(window->icons[2]->GetColor().r, 1.0f);
    EXPECT_LT(window->icons[3]->GetColor().r, 0.6f);
    EXPECT_EQ(window->firstTexts[0]->GetText(), "甲");
    ASSERT_TRUE(window->secondTexts[0]);
    EXPECT_EQ(window->secondTexts[0]->GetText(), "乙");
    EXPECT_EQ(window->secondTexts[0]->transform()->localPosition().x, 355);
    EXPECT_FALSE(window->secondTexts[1]) << "no comma, no second text";
}

// A card suspended by the action bar and not resumed by it (timer, item,
// waypoint) counts down again from its next state record, as do the others.
TEST_F(HubPanelsTest, ASuspendedCardCountsDownAgainFromItsNextRecord) {
    const std::pair<const char*, StartCard> kinds[] = {{"stage", &Start<HubStagePanel>},
                                                       {"timer", &Start<HubTimerPanel>},
                                                       {"score", &Start<HubScorePanel>},
                                                       {"item", &Start<HubItemPanel>},
                                                       {"waypoint", &Start<HubWaypointPanel>}};
    net::Msg0228 r;
    r.remainingSeconds = 100;
    r.totalSeconds = 600;
    for (const auto& [kind, start] : kinds) {
        SCOPED_TRACE(kind);
        HubEventPanel* card = start(root_->gameObject());
        DeliverArt();
        ASSERT_TRUE(card->Built());
        // Dropping whatever ticks the earlier steps left makes the count of 1 below belong to this
        // card's record alone.
        framework::SecondTicker::Reset();
        card->Suspend();
        EXPECT_EQ(framework::SecondTicker::ActiveCount(), 0u);
        // The cards are held by their base pointer, and the record goes through each class's own
        // Refresh; one of the five casts succeeds and the others give null.
        if (auto* c = dynamic_cast<HubStagePanel*>(card)) c->Refresh(r);
        if (auto* c = dynamic_cast<HubTimerPanel*>(card)) c->Refresh(r);
        if (auto* c = dynamic_cast<HubScorePanel*>(card)) c->Refresh(r);
        if (auto* c = dynamic_cast<HubItemPanel*>(card)) c->Refresh(r);
        if (auto* c = dynamic_cast<HubWaypointPanel*>(card)) c->Refresh(r);
        EXPECT_EQ(framework::SecondTicker::ActiveCount(), 1u) << "the record put the tick back";
        // A removal still waiting from the suspension would take the new tick out again at the
        // ticker's next check, so the queue has to be empty too.
        EXPECT_EQ(framework::SecondTicker::RemovalQueueSize(), 0u);
        // The card goes before the next kind starts, so two cards cannot both have a tick in the
        // count.
        engine::Object::DestroyImmediate(card->gameObject());
        framework::SecondTicker::Reset();
    }
}

// The waypoint card's title bar is narrower and lower than the family's.
TEST_F(HubPanelsTest, TheWaypointCardsTitleBarIsItsOwn) {
    HubWaypointPanel* waypoint = Card<HubWaypointPanel>();
    EXPECT_EQ(waypoint->titleBar->transform()->localPosition(), engine::Vector3(0, 153, 0));
    EXPECT_EQ(waypoint->titleBar->GetWidth(), 200);
    EXPECT_EQ(waypoint->titleBar->GetHeight(), 30);
    EXPECT_EQ(waypoint->titleLabel->transform()->localPosition(), engine::Vector3(0, 153, 0));
    // The timer card shows the family's common title bar: 16 wider than the waypoint card's and 5
    // higher up.
    HubTimerPanel* timer = Card<HubTimerPanel>();
    EXPECT_EQ(timer->titleBar->transform()->localPosition(), engine::Vector3(-1, 158, 0));
    EXPECT_EQ(timer->titleBar->GetWidth(), 216);
}

TEST_F(HubPanelsTest, ZonesAndTheZoneMarkers) {
    // The own character is on map 20210 in this test, so the points under key 24001 show that the
    // card reads that map's row whatever the own map is.
    framework::ConfigTables::Instance().SetTableForTests(
        "entity", framework::Json::Deserialize("{\"24001\":[{\"x\":1000,\"y\":1000},{\"x\":2000,\"y\":1000}]}"));
    HubZonePanel* card = Card<HubZonePanel>();
    // Two rows give three points, since the card holds one of its own before them; the rows are
    // therefore zones 1 and 2.
    ASSERT_EQ(card->zonePoints.size(), 3u);
    EXPECT_EQ(card->ZoneAt({100, 100}), 0);
    // Zone 1 has its point at (1000, 1000). A distance of 217 still counts as inside, and 218
    // belongs to no zone, which ZoneAt reports as -1.
    EXPECT_EQ(card->ZoneAt({1217, 1000}), 1);
    EXPECT_EQ(card->ZoneAt({1218, 1000}), -1);
    EXPECT_EQ(card->ZoneAt({2000, 1100}), 2);
    card->BuildMarkers(0);
    EXPECT_EQ(card->markers.size(), 1u) << "a count of 0 still shows one";
    // Building replaces the old markers: after one and then three the card holds 3, not 4.
    card->BuildMarkers(3);
    EXPECT_EQ(card->markers.size(), 3u);
    // The first marker stands at x 62 and each further one 22 to the right, so after three the
    // next place is 62 + 66 = 128.
    EXPECT_EQ(card->nextMarkerX, 62 + 3 * 22);
    card->BuildMarkers(12);
    ASSERT_EQ(card->markers.size(), 12u) << "every marker of the count, past the card's edge too";
    EXPECT_EQ(card->markers.back()->transform()->localPosition().x, 62 + 11 * 22);
    // The count comes from a record, so a huge one must end at the limit instead of making a
    // sprite for each.
    card->BuildMarkers(100000);
    EXPECT_EQ(card->markers.size(), size_t(names::kHubZoneMarkerLimit)) << "no sprite for each of a huge count";
}

// The zone card's fixed text and kind text: named, top-left, clamped to
// their boxes.
TEST_F(HubPanelsTest, TheZoneCardsTwoTextsAreNamedAndKeepToTheirBoxes) {
    HubZonePanel* card = Card<HubZonePanel>();
    struct Case {
        const uikit::UILabel* label;
        const char* name;
        engine::Vector3 at;
        int32_t w, h, font;
    };
    const Case cases[] = {
        {card->textLabel.get(), names::kHubZoneTextLabelName, {15, -40, 0}, 252, 65, 18},
        {card->kindLabel.get(), names::kHubZoneKindLabelName, {85, -130, 0}, 183, 100, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.label);
        EXPECT_EQ(c.label->gameObject()->name(), c.name);
        // Clamping keeps a long text inside the width and height checked below instead of letting
        // the label grow over the rest of the card.
        EXPECT_EQ(c.label->GetOverflowMethod(), uikit::UILabel::Overflow::ClampContent);
        EXPECT_EQ(c.label->GetPivot(), 0);
        EXPECT_EQ(c.label->transform()->localPosition(), c.at);
        EXPECT_EQ(c.label->GetWidth(), c.w);
        EXPECT_EQ(c.label->GetHeight(), c.h);
        EXPECT_EQ(c.label->GetFontSize(), c.font);
    }
}

TEST_F(HubPanelsTest, TheZoneCardsKindIconComesFromItsOwnBundleAndGoesWithTheCard) {
    auto& loader = framework::ResourceLoader::Instance();
    const std::string path = HubZonePanel::IconBundlePath();
    net::Msg0228 r;
    r.remainingSeconds = 20;
    r.totalSeconds = 600;
    r.markerCount = 2;
    // Gone before its icons came, after a kind asked for its icon too: the
    // waiting request is cancelled.
    HubZonePanel* early = StartedCard<HubZonePanel>();
    r.zoneKind = 2;
    // The record's kind makes the card ask for its icon on top of the request made at start, so
    // the card's going has to cancel both.
    early->Refresh(r);
    engine::Object::DestroyImmediate(early->gameObject());
    EXPECT_TRUE(loader.queued().empty());
    EXPECT_TRUE(loader.loading().empty());
    DeliverArt();
    EXPECT_FALSE(loader.Loaded(path)) << "nothing kept for a card that went";
    downloads_.clear();

    HubZonePanel* card = StartedCard<HubZonePanel>();
    ASSERT_TRUE(card->kindIcon);
    EXPECT_EQ(card->kindIcon->gameObject()->name(), names::kHubZoneIconName);
    EXPECT_FALSE(card->kindIcon->gameObject()->activeSelf()) << "hidden until a kind arrives";
    // The zone card waits for nothing from the cards' bundle: the icon bundle is the only recorded
    // request after its start.
    EXPECT_EQ(downloads_, std::vector<std::string>{path}) << "the icon bundle, not the cards' bundle";
    DeliverArt();
    ASSERT_TRUE(loader.Loaded(path));
    uikit::UISpriteAtlas* icons = card->kindIcon->GetAtlas();
    ASSERT_TRUE(icons);
    EXPECT_TRUE(icons->GetTexture());
    // The frame draws from another atlas, so the card can be built before its icons arrive and
    // unloading the icons does not touch its background.
    EXPECT_NE(card->background->GetAtlas(), icons) << "the frame is of the shared atlases";

    r.zoneKind = 3;
    // The sprite's name is the common prefix followed by the kind's number, so kind 3 asks for the
    // prefix with a 3 behind it, and the hidden icon becomes visible.
    card->Refresh(r);
    const std::string kind3 = std::string(names::kHubZoneIconPrefix) + "3";
    EXPECT_TRUE(card->kindIcon->gameObject()->activeSelf());
    engine::test::Step(2);  // the icon's first showing reloads it
    EXPECT_EQ(card->kindIcon->GetSpriteName(), kind3);
    EXPECT_EQ(card->kindIcon->GetAtlas(), icons);
    EXPECT_TRUE(icons->GetSprite(kind3));
    r.zoneKind = 0;
    card->Refresh(r);
    EXPECT_EQ(card->kindIcon->GetSpriteName(), kind3) << "kind 0 leaves the icon";

    // A handle notices when the engine object it refers to is destroyed, which a plain pointer
    // could not show after the card is gone.
    engine::Handle<engine::Texture> texture(icons->GetTexture());
    engine::Object::DestroyImmediate(card->gameObject());
    EXPECT_FALSE(loader.Loaded(path)) << "given back, nothing is kept";
    EXPECT_FALSE(texture) << "the icons' texture is unloaded";
    EXPECT_EQ(downloads_.size(), 1u) << "one request for the card's icons";
}

TEST_F(HubPanelsTest, TheTimedBarFillsByFramesAndGoes) {
    auto bar = ui::UIFactory::AddChildComponent<TimedProgressBar>(root_->gameObject(), 0, -150, 0);
    TimedProgressBar::Instance = bar;
    // Begin comes before the bar's first step here and after it for the second bar, so the bar has
    // to accept both orders.
    bar->Begin(3, 0);
    engine::test::Step(1);
    ASSERT_TRUE(bar->started);
    // Ends as soon as the bar is gone. The limit of 100 frames turns a bar that does not fill into
    // a failed check instead of an endless loop.
    for (int i = 0; i < 100 && TimedProgressBar::Instance; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(TimedProgressBar::Instance) << "full, then gone";

    auto second = ui::UIFactory::AddChildComponent<TimedProgressBar>(root_->gameObject(), 0, -150, 0);
    TimedProgressBar::Instance = second;
    engine::test::Step(1);
    second->Begin(10, 0);
    // 100 frames at 1 for every second frame bring the bar to about 50, so it is still there,
    // while the mode 3 bar above was full within the same number of frames.
    for (int i = 0; i < 100; ++i) framework::EventChannels::TickAll();
    ASSERT_TRUE(TimedProgressBar::Instance) << "mode 10 grows by 1 every second frame";
    // Finish removes the bar at once: the check follows without a step between.
    second->Finish();
    EXPECT_FALSE(TimedProgressBar::Instance);
}

TEST_F(HubPanelsTest, EachCardIsItsLiveInstanceOnceAdded) {
    auto stage = ui::UIFactory::AddChildComponent<HubStagePanel>(root_->gameObject(), 0, 0, 0);
    auto timer = ui::UIFactory::AddChildComponent<HubTimerPanel>(root_->gameObject(), 0, 0, 0);
    auto score = ui::UIFactory::AddChildComponent<HubScorePanel>(root_->gameObject(), 0, 0, 0);
    auto item = ui::UIFactory::AddChildComponent<HubItemPanel>(root_->gameObject(), 0, 0, 0);
    auto waypoint = ui::UIFactory::AddChildComponent<HubWaypointPanel>(root_->gameObject(), 0, 0, 0);
    auto zone = ui::UIFactory::AddChildComponent<HubZonePanel>(root_->gameObject(), 0, 0, 0);
    // No step has run since the cards were added, so the instances must be set when a component is
    // added, not when it starts.
    EXPECT_EQ(HubStagePanel::Instance.get(), stage.get());
    EXPECT_EQ(HubTimerPanel::Instance.get(), timer.get());
    EXPECT_EQ(HubScorePanel::Instance.get(), score.get());
    EXPECT_EQ(HubItemPanel::Instance.get(), item.get());
    EXPECT_EQ(HubWaypointPanel::Instance.get(), waypoint.get());
    EXPECT_EQ(HubZonePanel::Instance.get(), zone.get());
    engine::Object::DestroyImmediate(item->gameObject());
    EXPECT_FALSE(HubItemPanel::Instance) << "a destroyed card is no instance";
}

TEST_F(HubPanelsTest, TheGuideSignalIsTheTimedBar) {
    InstallRequestHubServices();
    IHubSignalWidget* signal = engine::Service<IHubSignalWidget>::Find();
    ASSERT_NE(signal, nullptr);
    // The guide knows just the signal interface; starting it makes the timed bar and passes the
    // mode on, which is read after the step.
    signal->Start(10, 0);
    ASSERT_TRUE(TimedProgressBar::Instance);
    engine::test::Step(1);
    EXPECT_EQ(TimedProgressBar::Instance->mode, 10);
    signal->Close();
    EXPECT_FALSE(TimedProgressBar::Instance);
    signal->Close();  // nothing to close
    // The hub's services were installed for this test and TearDown does not take them out, so each
    // is removed from its slot here.
    engine::Service<IHubSignalWidget>::Uninstall(signal);
    engine::Service<IHubSceneViews>::Uninstall(engine::Service<IHubSceneViews>::Find());
    engine::Service<IModule01HudHooks>::Uninstall(engine::Service<IModule01HudHooks>::Find());
    engine::Service<scene::IRequestHubHooks>::Uninstall(engine::Service<scene::IRequestHubHooks>::Find());
}

// ---------------------------------------------------------------- timers

class HubCountdownTest : public HubPanelsTest {
protected:
    void SetUp() override {
        // The base goes first: it makes the UI root that the anchor is hung under and the own
        // player whose map the ring reads.
        HubPanelsTest::SetUp();
        framework::TextTable::Load("hub.countdown.stage={0} {1}\nhub.countdown.final=end\n");
        // The stage lengths stand under 20200 although the own character is on 20210, so the ring
        // looks them up by the first map of its band. The two lengths differ so that they cannot
        // be mixed up.
        framework::ConfigTables::Instance().SetTableForTests(
            "InstanceConfig",
            framework::Json::Deserialize(R"({"20200": {"countdownFirst": 30, "countdownSecond": 20}})"));
        anchor_ = engine::GameObject::Create("TopRight");
        anchor_->transform()->SetParent(root_->transform(), false);
        ui::HudScreenAnchors::TopRightAnchor = anchor_;
        auto atlasObject = engine::GameObject::Create("atlas");
        atlas_ = atlasObject->AddComponent<uikit::UISpriteAtlas>();
    }
    void TearDown() override {
        // The anchors let go of their object before the base shuts the engine down.
        ui::HudScreenAnchors::Reset();
        framework::ConfigTables::Instance().SetTableForTests("InstanceConfig", nullptr);
        HubPanelsTest::TearDown();
    }
    // A started widget with its parts, its own timer stopped: the test ticks.
    CountdownWidget* Widget() {
        // The widget's timer is stopped so that a test's own calls of Tick are the only seconds
        // that pass, and its parts are built over the test's atlas without waiting for a download.
        // The result is null if no widget was made.
        AddCountdownWidget();
        engine::test::Step(1);
        CountdownWidget* w = CountdownWidget::Instance();
        if (!w) return nullptr;
        w->StopTick();
        w->BuildParts(atlas_.get());
        return w;
    }
    // The ring's atlas holds the waypoint buttons' sprites.
    void RingHoldsTheWaypointSprites() {
        // The names run from 1 to 4, as the waypoint buttons ask for them. The records carry
        // nothing but a name, which is enough for a lookup.
        for (int i = 1; i <= 4; ++i) {
            auto sprite = std::make_shared<uikit::UISpriteRecord>();
            sprite->name = names::kHubCardArtWaypointPrefix + std::to_string(i);
            atlas_->sprites.push_back(sprite);
        }
    }
    // Gives "?" while there is no label, so a comparison fails with a readable text instead of
    // reaching through an empty handle.
    static std::string Label(CountdownWidget* w) { return w->stageLabel ? w->stageLabel->GetText() : "?"; }
    engine::Handle<engine::GameObject> anchor_;
    engine::Handle<uikit::UISpriteAtlas> atlas_;
};

TEST_F(HubCountdownTest, TheRingRunsItsTwoStagesThenFollowsThePanels) {
    CountdownWidget* w = Widget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->firstStageLength, 30);
    EXPECT_EQ(w->secondStageLength, 20);
    // The template shows the stage's length and then a number: "30 3" for stage 1, "20 2" for
    // stage 2, and the final text once both are over.
    EXPECT_EQ(Label(w), "30 3");
    AddCountdownWidget();
    EXPECT_EQ(CountdownWidget::Instance(), w) << "one widget at a time";
    // 30 ticks use up the 30 seconds but leave stage 1 open; it closes on the tick after them.
    // Stage 2 needs no such extra tick: it is open after 19 and closes on the 20th.
    for (int i = 0; i < 30; ++i) w->Tick();
    EXPECT_TRUE(w->firstStageOpen);
    w->Tick();
    EXPECT_FALSE(w->firstStageOpen) << "the 31st tick ends stage 1";
    EXPECT_EQ(w->marker1->GetSpriteName(), names::kHubCountdownDoneSprite);
    EXPECT_EQ(Label(w), "20 2");
    for (int i = 0; i < 19; ++i) w->Tick();
    EXPECT_TRUE(w->secondStageOpen);
    w->Tick();
    EXPECT_FALSE(w->secondStageOpen);
    EXPECT_EQ(w->marker2->GetSpriteName(), names::kHubCountdownDoneSprite);
    EXPECT_EQ(Label(w), "end");
    // The ring's fill belongs to its own countdown while it runs, so a value from outside is
    // ignored; after one more tick has stopped it the same call takes effect.
    w->ResetFill(0.5f);
    EXPECT_NE(w->ringFill->GetFillAmount(), 0.5f) << "still running";
    w->Tick();
    EXPECT_FALSE(w->running);
    w->ResetFill(0.5f);
    EXPECT_FLOAT_EQ(w->ringFill->GetFillAmount(), 0.5f);
}

TEST_F(HubCountdownTest, ALateElapsedTimeClosesTheFirstStageAndTheBandChangeEndsTheRing) {
    CountdownWidget* w = Widget();
    ASSERT_NE(w, nullptr);
    // Both stages together last 30 + 20 = 50 seconds, so 35 elapsed leave 15. As 35 is past the
    // first 30, stage 1 closes at once without being ticked through.
    w->SetElapsed(35);
    EXPECT_FALSE(w->firstStageOpen);
    EXPECT_FLOAT_EQ(w->remaining, 15);
    // While the start overlay stands the ring holds still.
    auto overlay = ui::UIFactory::AddChildComponent<StartCountdownOverlay>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    ASSERT_NE(StartCountdownOverlay::Instance(), nullptr);
    // The tick changes nothing under the overlay, and after the overlay has gone the same call
    // takes 15 to 14: the held second is not counted afterwards.
    w->Tick();
    EXPECT_FLOAT_EQ(w->remaining, 15);
    engine::Object::Destroy(overlay->gameObject());
    engine::test::Step(1);
    EXPECT_EQ(StartCountdownOverlay::Instance(), nullptr);
    w->Tick();
    EXPECT_FLOAT_EQ(w->remaining, 14);

    own_->MapId = 20290;
    // WatchMap is called by hand because the test does not wait for the widget's own watch. 20290
    // shares the band of 20210 and keeps the ring, while 20310 lies outside it and ends it.
    w->WatchMap();
    engine::test::Step(1);
    EXPECT_NE(CountdownWidget::Instance(), nullptr) << "the same band";
    own_->MapId = 20310;
    CountdownWidget::Instance()->WatchMap();
    engine::test::Step(1);
    EXPECT_EQ(CountdownWidget::Instance(), nullptr);
}

TEST_F(HubCountdownTest, TheSideListPanelHidesWhileTheRingRunsAndComesBackOutsideTheHubMaps) {
    struct Case {
        int32_t mapAtEnd;
        bool shownAgain;
    } cases[] = {{20210, false}, {30102, true}};
    for (const Case& c : cases) {
        auto panel = engine::GameObject::Create("SideListPanel");
        SideListPanel::Instance = panel;
        // The ring is always made on 20210; mapAtEnd is set later and decides just whether the
        // side list comes back.
        own_->MapId = 20210;
        CountdownWidget* w = Widget();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(panel->activeSelf()) << c.mapAtEnd;
        // The map has to change before the widget is destroyed, because the widget decides on its
        // way out whether the side list may show again.
        own_->MapId = c.mapAtEnd;
        engine::Object::Destroy(w->gameObject());
        engine::test::Step(1);
        EXPECT_EQ(panel->activeSelf(), c.shownAgain) << c.mapAtEnd;
        SideListPanel::Instance = {};
        engine::Object::Destroy(panel.get());
        engine::test::Step(1);
    }
}

TEST_F(HubCountdownTest, TheStartOverlayCountsDownThenAddsTheRingAndTellsTheHub) {
    struct Case {
        int32_t map;
        bool ring;
    } cases[] = {{20210, true}, {30102, false}};
    for (const Case& c : cases) {
        own_->MapId = c.map;
        // Made anew for each map, so the count at the end covers that case alone.
        support::NotificationRecorder recorder({HubNote::Command10400915.Name()});
        // With no loading screen showing, WaitForLoading goes straight on and builds the digit.
        ui::LoadingOverlay::showing = false;
        AddStartCountdownOverlay();
        engine::test::Step(1);
        StartCountdownOverlay* o = StartCountdownOverlay::Instance();
        ASSERT_NE(o, nullptr) << c.map;
        o->WaitForLoading();
        ASSERT_TRUE(o->digit) << c.map;
        // Stops the overlay's own timed calls, so the three ticks below are the whole countdown:
        // two take the digit from 3 to 1, and the third ends the overlay.
        o->CancelInvoke();
        o->Tick();
        o->Tick();
        EXPECT_EQ(o->digit->GetSpriteName(), std::string(names::kHubStartDigitPrefix) + "1");
        EXPECT_EQ(CountdownWidget::Instance(), nullptr);
        o->Tick();
        engine::test::Step(1);
        EXPECT_EQ(StartCountdownOverlay::Instance(), nullptr) << c.map;
        // The overlay adds the ring and sends the note on the hub's map 20210; on 30102 it just
        // disappears.
        EXPECT_EQ(CountdownWidget::Instance() != nullptr, c.ring) << c.map;
        EXPECT_EQ(recorder.entries.size(), c.ring ? 1u : 0u) << c.map;
        if (auto* w = CountdownWidget::Instance()) engine::Object::Destroy(w->gameObject());
        engine::test::Step(1);
    }
}

TEST_F(HubCountdownTest, ASuspendedItemCardHidesWithoutItsArtUntilItBorrowsTheRingsAtlas) {
    WalkLog host;
    engine::ScopedService<scene::ILocalPlayerHost> hostSlot{&host};
    scene::LocalPlayer::Create();
    framework::SceneContext::PeriodicActionRunning = true;
    own_->GroupId = 21000;
    HubItemPanel* card = Card<HubItemPanel>();
    AnotherCardGoes();
    ASSERT_TRUE(card->background);
    ASSERT_FALSE(card->background->GetAtlas()->GetTexture()) << "the card's texture went with the other card";
    card->Suspend();
    // 20 frames are about 0.67 seconds and the next 20 bring it to about 1.33, so the two looks
    // fall on either side of the watch's first run at 1 second.
    engine::test::Step(20);
    EXPECT_EQ(card->transform()->localScale(), engine::Vector3(1, 1, 1)) << "the watch starts after 1 second";
    engine::test::Step(20);
    EXPECT_EQ(card->transform()->localScale(), engine::Vector3(0.01f, 0.01f, 0.01f)) << "hidden without art";

    CountdownWidget* w = Widget();
    ASSERT_NE(w, nullptr);
    // The card borrows from the widget's atlas field, which is set by hand here since no atlas was
    // loaded for the ring.
    w->atlas = atlas_;
    engine::test::Step(20);
    EXPECT_EQ(card->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(card->background->GetAtlas(), atlas_.get()) << "the ring's atlas borrowed";
    // Six seconds are longer than the walk's period of five, so a walk that was still scheduled
    // would have shown up in the log.
    engine::test::Step(6 * 30);
    EXPECT_TRUE(host.walks.empty()) << "borrowing ended all of the card's invokes, the walk too";
    framework::SceneContext::PeriodicActionRunning = false;
    scene::LocalPlayer::ResetInstance();
}

// The stage, score and waypoint cards watch their art while suspended as
// the item card does; the stage card's next record runs its stage step
// again; suspending the waypoint card ends the automatic play.
TEST_F(HubCountdownTest, ASuspendedStageScoreOrWaypointCardHidesWithoutItsArtUntilItBorrowsTheRingsAtlas) {
    const std::pair<const char*, StartCard> kinds[] = {
        {"stage", &Start<HubStagePanel>}, {"score", &Start<HubScorePanel>}, {"waypoint", &Start<HubWaypointPanel>}};
    for (const auto& [kind, start] : kinds) {
        SCOPED_TRACE(kind);
        HubEventPanel* card = start(root_->gameObject());
        DeliverArt();
        ASSERT_TRUE(card->Built());
        net::Msg0228 r;
        r.remainingSeconds = 100;
        r.totalSeconds = 600;
        // The stage is set so that the stage card has a step to forget: suspending puts
        // highestStage back to -1, and the next record with stage 2 then counts as new.
        r.stage = 2;
        if (auto* stage = dynamic_cast<HubStagePanel*>(card)) stage->Refresh(r);
        AnotherCardGoes();
        ASSERT_FALSE(card->background->GetAtlas()->GetTexture());
        // Turned on for each kind just before it is suspended, so the check below shows whose
        // suspension ends it.
        framework::SceneContext::PeriodicActionRunning = true;
        card->Suspend();
        if (auto* stage = dynamic_cast<HubStagePanel*>(card)) EXPECT_EQ(stage->highestStage, -1);
        const bool waypoint = dynamic_cast<HubWaypointPanel*>(card) != nullptr;
        EXPECT_EQ(framework::SceneContext::PeriodicActionRunning, !waypoint) << "only the waypoint card ends it";
        framework::SceneContext::PeriodicActionRunning = false;
        engine::test::Step(20);
        EXPECT_EQ(card->transform()->localScale(), engine::Vector3(1, 1, 1)) << "the watch starts after 1 second";
        engine::test::Step(20);
        EXPECT_EQ(card->transform()->localScale(), engine::Vector3(0.01f, 0.01f, 0.01f)) << "hidden without art";

        CountdownWidget* w = Widget();
        ASSERT_NE(w, nullptr);
        w->atlas = atlas_;
        engine::test::Step(20);
        EXPECT_EQ(card->transform()->localScale(), engine::Vector3(1, 1, 1));
        EXPECT_EQ(card->background->GetAtlas(), atlas_.get()) << "the ring's atlas borrowed";
        // A scale that the watch would not set itself: had it gone on, it would have written full
        // or hidden scale over the 0.5 within the next second.
        card->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
        engine::test::Step(30);
        EXPECT_EQ(card->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f)) << "borrowing ended the watch";
        // The ring goes with the card, or the next kind would find an atlas to borrow before it
        // could be seen hiding.
        engine::Object::DestroyImmediate(w->gameObject());
        engine::Object::DestroyImmediate(card->gameObject());
    }
}

// A card whose art went with another card draws from the ring's atlas on
// its next second: the sprites of the card's atlas take it, the card shows
// at full scale and the countdown goes on.
TEST_F(HubCountdownTest, ACardsTickBorrowsTheRingsAtlasWhenItsArtIsMissing) {
    using Sprites = std::vector<uikit::UIAtlasSprite*>;
    struct Kind {
        const char* name;
        StartCard start;
        // Lists the sprites that must switch to the ring's atlas for one kind of card. The lambdas
        // capture nothing and so convert to this plain function pointer.
        Sprites (*borrowing)(HubEventPanel*);
    };
    const Kind kinds[] = {
        {"item", &Start<HubItemPanel>,
         [](HubEventPanel* c) {
             auto* card = static_cast<HubItemPanel*>(c);
             EXPECT_FALSE(card->decorSprite->enabled()) << "the art test is not drawn";
             return Sprites{card->background.get(), card->decorSprite.get()};
         }},
        {"stage", &Start<HubStagePanel>,
         [](HubEventPanel* c) {
             auto* card = static_cast<HubStagePanel*>(c);
             return Sprites{card->background.get(), card->barTrack.get(), card->barFill.get()};
         }},
        {"score", &Start<HubScorePanel>,
         [](HubEventPanel* c) {
             auto* card = static_cast<HubScorePanel*>(c);
             EXPECT_FALSE(card->decorSprite->enabled()) << "the art test is not drawn";
             return Sprites{card->background.get(), card->decorSprite.get(), card->decorA.get(), card->decorB.get()};
         }},
    };
    own_->GroupId = 21000;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        HubEventPanel* card = kind.start(root_->gameObject());
        DeliverArt();
        ASSERT_TRUE(card->Built());
        const Sprites sprites = kind.borrowing(card);
        // Checked before the loss of the art, so the comparisons below cannot reach through a
        // sprite the card did not build.
        for (auto* sprite : sprites) ASSERT_TRUE(sprite);
        AnotherCardGoes();
        // Kept for comparison: without a ring the card stays with its own atlas, although that has
        // no texture any more.
        uikit::UISpriteAtlas* own = card->atlas.get();
        card->remaining = 50;
        card->Tick();
        EXPECT_EQ(card->background->GetAtlas(), own) << "no ring, nothing to borrow";
        CountdownWidget* w = Widget();
        ASSERT_NE(w, nullptr);
        w->atlas = atlas_;
        // Puts the card into the hidden scale the watch would give it, so the return to full scale
        // is seen to come from this tick.
        card->transform()->SetLocalScale(engine::Vector3(0.01f, 0.01f, 0.01f));
        card->Tick();
        for (size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(sprites[i]->GetAtlas(), atlas_.get()) << i;
        EXPECT_EQ(card->transform()->localScale(), engine::Vector3(1, 1, 1));
        // One tick without and one with the ring take 50 to 48, so neither the loss of the art nor
        // the borrowing costs a second.
        EXPECT_EQ(card->remaining, 48) << "and the countdown goes on";
        engine::Object::DestroyImmediate(w->gameObject());
        engine::Object::DestroyImmediate(card->gameObject());
    }
}

// Drawing from the ring's atlas, the waypoint card builds its four buttons
// anew over it, shown and grey; the old ones are left as they were.
TEST_F(HubCountdownTest, TheWaypointCardsTickRebuildsItsButtonsOverTheRingsAtlas) {
    HubWaypointPanel* card = Card<HubWaypointPanel>();
    card->UnlockWaypoint(1);
    // A copy of the four handles, not a reference, since the card's array is filled with new
    // buttons later.
    const auto old = card->waypointButtons;
    AnotherCardGoes();
    card->remaining = 50;
    card->Tick();
    EXPECT_EQ(card->waypointButtons, old) << "no ring, nothing to borrow";
    CountdownWidget* w = Widget();
    ASSERT_NE(w, nullptr);
    w->atlas = atlas_;
    RingHoldsTheWaypointSprites();
    card->transform()->SetLocalScale(engine::Vector3(0.01f, 0.01f, 0.01f));
    card->Tick();
    EXPECT_EQ(card->background->GetAtlas(), atlas_.get());
    EXPECT_EQ(card->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(card->remaining, 48);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& button = card->waypointButtons[i];
        ASSERT_TRUE(button);
        // New objects are made instead of the old buttons being given another atlas, so the old
        // handles must differ from the new ones and still be alive.
        EXPECT_NE(button, old[i]);
        EXPECT_EQ(button->GetAtlas(), atlas_.get());
        EXPECT_TRUE(button->gameObject()->activeSelf());
        EXPECT_EQ(button->gameObject()->name(), std::to_string(i));
        EXPECT_EQ(button->GetDepth(), 1);
        EXPECT_LT(button->GetColor().r, 0.6f) << "grey";
        ASSERT_TRUE(old[i]);
        EXPECT_FALSE(old[i]->gameObject()->activeSelf()) << "the old button is left as it was";
    }
    // The old button of waypoint 1 keeps the white of its unlock, while the new button in its
    // place was found grey above: the rebuild does not carry the unlocked colour over.
    EXPECT_FLOAT_EQ(old[1]->GetColor().r, 1.0f);
}

// A ring atlas without a texture leaves the art missing second after
// second: the buttons are built over it once, and again only after the art
// has come back and gone once more.
TEST_F(HubCountdownTest, TheWaypointCardRebuildsItsButtonsOncePerLossOfItsArt) {
    HubWaypointPanel* card = Card<HubWaypointPanel>();
    AnotherCardGoes();
    CountdownWidget* w = Widget();
    ASSERT_NE(w, nullptr);
    w->atlas = atlas_;
    RingHoldsTheWaypointSprites();
    // The borrowed atlas has no texture either, so the card still finds its art missing on each
    // following tick; that is what could make it build the buttons again and again.
    ASSERT_FALSE(atlas_->GetTexture());
    card->remaining = 50;
    // Counts the waypoint sprites over the ring's atlas anywhere under the card, so buttons of an
    // earlier rebuild still count and a second rebuild shows as 8 instead of 4.
    auto overRing = [&] {
        size_t count = 0;
        for (const auto& sprite : card->GetComponentsInChildren<uikit::UIAtlasSprite>())
            if (sprite->GetAtlas() == atlas_.get() &&
                sprite->GetSpriteName().starts_with(names::kHubCardArtWaypointPrefix))
                ++count;
        return count;
    };
    card->Tick();
    const auto rebuilt = card->waypointButtons;
    // Three more ticks with the art still missing add no buttons, and together with the first tick
    // they take 50 to 46.
    for (int i = 0; i < 3; ++i) card->Tick();
    EXPECT_EQ(overRing(), 4u);
    EXPECT_EQ(card->waypointButtons, rebuilt);
    EXPECT_EQ(card->remaining, 46) << "the countdown goes on";

    // Giving the atlas a material with a small texture counts as the art coming back. Taking the
    // texture out again below is then a new loss, which earns one more rebuild.
    atlas_->material = engine::Assets::Keep(engine::Material::Create());
    atlas_->material->SetMainTexture(engine::Texture2D::Create(4, 4));
    card->Tick();  // the art is back
    EXPECT_EQ(overRing(), 4u);
    atlas_->material->SetMainTexture(nullptr);
    card->Tick();  // and gone again
    EXPECT_EQ(overRing(), 8u);
    EXPECT_NE(card->waypointButtons, rebuilt);
}
