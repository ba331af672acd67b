// A hub map's start against the development game server, in the game's
// order: Module82's map tab attaches the map's stage card and the action
// bar, the start overlay counts 3-2-1 over them (the card holds still), its
// end adds the countdown ring and sends the ready request, and the server's
// state answers it: the card counts down with its stage bar, wave and goals,
// and the ring runs its stage. Both moments are compared with golden images.
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/RegisterTypes.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82MapPanels.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageEntryItem.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/CountdownNoticeWindow.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kScript =
    "on message 10400915\n"
    "  reply Msg0228 0 remainingSeconds=125 totalSeconds=150 stage=2 wave=3 waves=10 elapsed=12 "
    "entries=[{\"1\":4001,\"2\":2,\"3\":5},{\"1\":4002,\"2\":0,\"3\":1}]\n";

// The client's reading of an atlas bundle: the card's art arrives as in the game.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class HubMapStartOnTheServer : public features::test::ModuleWindowTest {
protected:
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    std::vector<std::string> Tables() const override {
        return {n::kHubCountdownTable, n::kHubMapTable, n::kHubTargetTable};
    }
    void Register() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        framework::ResourceLoader::Instance().Reset();
        HubViewState::ResetForTests();
        features::RegisterTypes();
        InstallRequestHubServices();
        InstallModule82Services();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 20210;
        framework::DataManager::Instance().LocalPlayer = own;
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>{ui::CountdownNoticeWindow::kConfirmNotification});
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        panels_.reset();
        HubActionBar::Instance = {};
        ui::HudScreenAnchors::TopRightAnchor = {};
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewState::ResetForTests();
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
    }
    // A frame with the loader's step (the ring's atlas loads).
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            framework::ResourceLoader::Instance().Tick();
        }
    }
    template <class P>
    bool FramesUntil(P done) {
        return support::RunUntil(done, [&] { Frame(); });
    }
    std::unique_ptr<Module82MapPanels> panels_;
};

}  // namespace

TEST_P(HubMapStartOnTheServer, TheOverlayCountsThenTheReadyRequestsStateFillsTheCardAndTheRing) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    ui::HudScreenAnchors::TopRightAnchor = ui::UIFactory::AddChildAt(root_->gameObject(), 568, 320, 0);
    // ---- entering map 20210: the map tab's card and bar, the start overlay
    panels_ = std::make_unique<Module82MapPanels>(root_->gameObject());
    panels_->SetPosition(-330, 100, 0);
    panels_->ShowForMap(20210);
    panels_->SetVisible(true);
    AddStartCountdownOverlay();
    Frame(2);
    ASSERT_TRUE(HubStagePanel::Instance) << "no stage card";
    ASSERT_TRUE(HubActionBar::Instance) << "no action bar";
    ASSERT_TRUE(StartCountdownOverlay::Instance());

    // ---- the overlay waits out the loading, then shows its first digit
    ASSERT_TRUE(FramesUntil([] {
        return StartCountdownOverlay::Instance() && StartCountdownOverlay::Instance()->digit;
    })) << "the overlay showed no digit";
    Frame(3);
    EXPECT_FALSE(CountdownWidget::Instance()) << "the ring comes with the overlay's end";
    EXPECT_TRUE(server.FramesOf(10400915).empty()) << "ready before the countdown ended";
    EXPECT_FALSE(HubStagePanel::Instance->lastRecord);
    support::CompareWithGolden(GoldenDir(), "hub_map_start_overlay", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // ---- the countdown ends: the ring, the ready request, the run's state
    // (the digits count on the frames' clock: their end is waited for by
    // frames, however slow a frame is here, and only the request's way to
    // the server by the wall clock)
    for (int i = 0; i < 300 && StartCountdownOverlay::Instance(); ++i) Frame();
    auto ready = server.WaitForFrame(10400915, [&] { Frame(); });
    ASSERT_TRUE(ready) << "no ready request";
    EXPECT_FALSE(StartCountdownOverlay::Instance());
    ASSERT_TRUE(FramesUntil([] { return CountdownWidget::Instance() != nullptr; })) << "no countdown ring";
    ASSERT_TRUE(FramesUntil([] { return HubStagePanel::Instance && HubStagePanel::Instance->lastRecord; }))
        << "the state did not reach the card";
    // The ring's atlas is the development skin, given as its load would.
    CountdownWidget::Instance()->BuildParts(atlas_.get());
    ASSERT_TRUE(CountdownWidget::Instance()->ringFill);
    Frame(3);
    // 90 s in the first stage, 12 of them gone by the state; the card counts
    // from the state's 125 (a tick or two may have passed meanwhile).
    CountdownWidget* ring = CountdownWidget::Instance();
    EXPECT_LE(ring->remaining, 90 - 12);
    EXPECT_GE(ring->remaining, 90 - 12 - 3);
    HubStagePanel* card = HubStagePanel::Instance.get();
    EXPECT_LE(card->remaining, 124);
    EXPECT_GE(card->remaining, 124 - 3);
    EXPECT_EQ(card->countdownLabel->GetText(), HubEventPanel::CountdownText(card->remaining, true));
    EXPECT_EQ(card->barFill->GetWidth(), 2 * 36) << "stage 2 of 5";
    EXPECT_NE(card->goalLabel->GetText().find("山魈"), std::string::npos) << card->goalLabel->GetText();
    // The card's first tick shows the stage's two start effects over the
    // screen; they fade out by frames and go, and the picture shows the run.
    EXPECT_EQ(ui::NamedPopupEntry::Popups().count(n::kHubStageFirstEffect), 1u);
    EXPECT_EQ(ui::NamedPopupEntry::Popups().count(n::kHubStageSecondEffect), 1u);
    for (int i = 0; i < 400 && !ui::NamedPopupEntry::Popups().empty(); ++i) Frame();
    EXPECT_TRUE(ui::NamedPopupEntry::Popups().empty()) << "the start effects stayed";
    support::CompareWithGolden(GoldenDir(), "hub_map_start_run", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

// On the zone maps the start overlay gives way to the start notice: it
// counts 5 down about once a second and then, or at a press of its button,
// sends the ready request once and closes.
TEST_P(HubMapStartOnTheServer, OnAZoneMapTheStartNoticeCountsAndSendsTheReadyRequestOnce) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    framework::DataManager::Instance().LocalPlayer->MapId = 24001;
    const std::string prefix = framework::TextTable::GetTextById(ui::CountdownNoticeWindow::kPrefixTextId);
    for (const bool press : {false, true}) {
        SCOPED_TRACE(press ? "pressed" : "run out");
        AddStartCountdownOverlay();
        ASSERT_TRUE(FramesUntil([] { return ui::CountdownNoticeWindow::Exists(); })) << "no start notice";
        Frame(2);
        EXPECT_FALSE(StartCountdownOverlay::Instance()) << "the digits ran on a zone map";
        ui::CountdownNoticeWindow* notice = ui::CountdownNoticeWindow::Instance();
        ASSERT_TRUE(notice->messageLabel);
        EXPECT_EQ(notice->messageLabel->GetText(), prefix + "5");
        const size_t before = server.FramesOf(10400915).size();
        if (press) {
            ASSERT_TRUE(notice->confirmButton);
            notice->Confirm(notice->confirmButton->gameObject());
        } else {
            Frame(40);
            EXPECT_EQ(notice->messageLabel->GetText(), prefix + "4");
            EXPECT_TRUE(ui::CountdownNoticeWindow::Exists());
            for (int i = 0; i < 200 && ui::CountdownNoticeWindow::Exists(); ++i) Frame();
        }
        EXPECT_FALSE(ui::CountdownNoticeWindow::Exists()) << "the notice stayed";
        ASSERT_TRUE(server.WaitForFrame(
            10400915, [&] { Frame(); }, before + 1))
            << "no ready request";
        Frame(40);
        EXPECT_EQ(server.FramesOf(10400915).size(), before + 1) << "the ready request went twice";
    }
}

TEST_P(HubMapStartOnTheServer, AViewWaitingToOpenLeavesNoCountdown) {
    scene::SceneState::PendingViewName = "AnyView";
    AddStartCountdownOverlay();
    Frame(3);
    scene::SceneState::PendingViewName.clear();
    EXPECT_FALSE(StartCountdownOverlay::Instance()) << "the overlay stayed over the waiting view";
}

TEST_P(HubMapStartOnTheServer, AStageEntryItemBuildsFromItsOwnBundleAndShowsAnEarlyRow) {
    auto item = ui::UIFactory::AddChildComponent<StageEntryItem>(root_->gameObject(), 0, 0, 0);
    const framework::JsonObject row{{n::kHubStageNameKey, framework::JsonValue("Stage")},
                                    {n::kHubStageOpenKey, framework::JsonValue(1)},
                                    {n::kHubEntryItemStarsKey, framework::JsonValue(2)}};
    item->Refresh(row);
    ASSERT_TRUE(FramesUntil([&] { return bool(item->picture); })) << "the item's bundle never came";
    ASSERT_TRUE(item->openFrame && item->openFrame->GetAtlas());
    EXPECT_NE(item->openFrame->GetAtlas(), item->starSlots[0]->GetAtlas()) << "the frame came from a shared atlas";
    EXPECT_EQ(item->markerSprite->GetAtlas(), item->openFrame->GetAtlas());
    EXPECT_EQ(item->nameLabel->GetText(), "Stage") << "the row given before the build";
    EXPECT_TRUE(item->openFrame->gameObject()->activeSelf());
    EXPECT_EQ(item->starSlots[1]->GetSpriteName(), n::kHubEntryItemFullStar);
    EXPECT_EQ(item->starSlots[2]->GetSpriteName(), n::kHubEntryItemEmptyStar);
    item->SetSelected(true);
    EXPECT_EQ(item->openFrame->GetSpriteName(), n::kHubEntryItemSelectedSprite);
}

INSTANTIATE_TEST_SUITE_P(Backends, HubMapStartOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
