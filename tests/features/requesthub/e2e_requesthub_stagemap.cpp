// The hub's stage map against the development game server: opening the
// window asks for it (a command request), the chapter reply fills the eight
// nodes and asks for the chapter's reward state byte for byte, the reward
// reply lights the claimable chests, the arrow asks for the next chapter and
// a node opens the detail popup with a row that leaves the stage table as
// it was; an untouched chapter after the first asks for the one before.
#include <string>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageDetailPopup.h"
#include "features/requesthub/StageMapNode.h"
#include "features/requesthub/StageMapWindow.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0395.h"
#include "net/messages/Msg0550.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Eight records: nodes 1-5 open with 3, 2, 1, 0 and 5 stars (node 2 marked),
// node 6 open and unplayed, nodes 7 and 8 locked.
const char* const kChapter =
    "entries=[{\"2\":0,\"3\":3,\"6\":1,\"7\":65},{\"2\":1,\"3\":2,\"6\":1},{\"3\":1,\"6\":1},{\"3\":0,\"6\":1},"
    "{\"3\":5,\"6\":1},{\"3\":0,\"6\":1},{\"3\":0,\"6\":0},{\"3\":0,\"6\":0}]";

// The atlases of the window's own bundles.
struct RequesthubStagemapSkinAtlasDecoder : framework::IAtlasDecoder {
    // Installed through decoderSlot_, this turns a loaded bundle into a skin atlas. The first
    // test's waits for GetAtlas depend on it.
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

// Runs the stage map with real atlas bundles, which takes more global state than the other hub
// fixtures: data path, platform, resource loader and the window's cached stage table. Register
// sets all of it before a window opens, and Unregister undoes it so that later tests do not
// inherit it.
class StageMapOnTheServer : public features::test::ModuleWindowTest {
protected:
    RequesthubStagemapSkinAtlasDecoder decoder_;
    // Must stay below decoder_: members are destroyed in reverse order, so the slot goes before
    // the decoder it points to.
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    std::vector<std::string> Tables() const override { return {n::kHubStageConfigTable}; }
    void Register() override {
        // The window's atlas bundles are files of the development data.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        // Read before the next line overwrites it, because Unregister puts this value back.
        platform_ = engine::Application::platform();
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        // Reset comes after the path and platform are set, so the loader starts afresh under these
        // settings.
        framework::ResourceLoader::Instance().Reset();
        HubViewState::ResetForTests();
        // The window keeps its own copy of the stage table and node clicks write into it. Without
        // this reset, the page, node and time of one test would still be in the rows of the next.
        StageMapWindow::ResetConfigForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
        RegisterStageMap();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        AppFacade::Instance().RemoveMediator(StageMapMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        // The highlight is a static shared by all nodes, so it would otherwise keep referring to
        // an object of a closed window.
        StageMapNode::highlight = {};
        StageMapWindow::ResetConfigForTests();
        HubViewState::ResetForTests();
        engine::Application::SetPlatform(platform_);
        engine::Application::SetPersistentDataPath("");
    }
    // Frames with the resource loader's step.
    void PumpLoads(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The loader steps before the frame, so whatever it finishes is there for the
            // components in that same frame.
            framework::ResourceLoader::Instance().Tick();
            Pump();
        }
    }
    engine::RuntimePlatform platform_ = engine::RuntimePlatform::IPhonePlayer;
};

}  // namespace

// Follows one window from its opening request to its closing. The steps build on each other: the
// reward request needs the drawn chapter, the chests need the reward reply, and the clicks at the
// end need the records that the first reply left in the window.
TEST_P(StageMapOnTheServer, TheChapterReplyFillsTheNodesAndTheChestsFollowTheRewardState) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 10400911\n  reply Msg0396 0 page=2 ") +
                                                     kChapter +
                                                     "\non message 550\n  reply Msg0551 0 starTotal=20 claimed=[16]\n");
    Connect(server);
    auto* window = OpenWindow<StageMapWindow>(n::kHubStageMapWindowName);
    ASSERT_NE(window, nullptr);
    auto open = server.WaitForFrame(10400911, [&] { Pump(); });
    ASSERT_TRUE(open) << "no open request";
    EXPECT_EQ(open->payloadHex, "");
    // Page 2 is never set by the test. It comes from the chapter reply, so this request also
    // proves that the reply was read first.
    auto rewards = server.WaitForFrame(550, [&] { Pump(); });
    ASSERT_TRUE(rewards) << "the drawn chapter asks for its reward state";
    net::Msg0550 state;
    state.page = 2;
    EXPECT_EQ(rewards->payloadHex, features::test::HexOf(state));
    // Claimable stays zero until the reward reply is handled. The wait works only because the
    // scripted reply leaves at least one chest to claim.
    ASSERT_TRUE(RunUntil([&] { return window->claimable != 0; })) << "no reward state";
    ASSERT_TRUE(RunUntil([&] {
        // The loader is stepped inside the condition so that the bundles keep loading while the
        // wait runs.
        framework::ResourceLoader::Instance().Tick();
        return window->backPicture && window->backPicture->GetAtlas() && window->nodes[0]->icon &&
               window->nodes[0]->icon->GetAtlas();
    })) << "the window's atlas: "
        << window->backPicture->GetSpritePath();
    PumpLoads(10);

    EXPECT_EQ(window->page, 2);
    ASSERT_EQ(window->nodes.size(), 8u);
    // Expected stars per node, with -1 for a locked one. Record 5 has five stars but shows 3.
    // Nodes 4, 6, 7 and 8 all show none, and only the hit box tells the open ones (0) from the
    // locked ones (-1).
    const int32_t states[8] = {3, 2, 1, 0, 3, 0, -1, -1};
    for (size_t i = 0; i < 8; ++i) {
        const StageMapNode& node = *window->nodes[i];
        EXPECT_EQ(node.ShownStars(), states[i] < 0 ? 0 : states[i]) << "node " << i;
        EXPECT_EQ(node.hitBox->enabled(), states[i] >= 0) << "node " << i;
        // The name joins the page and the node's number counted from 1, so index 0 on page 2 is
        // node2_1.
        EXPECT_EQ(node.gameObject()->name(), "node2_" + std::to_string(i + 1));
    }
    EXPECT_EQ(window->nodes[4]->stars.size(), 3u) << "five stars show three";
    ASSERT_TRUE(window->nodes[1]->marker);
    EXPECT_TRUE(window->nodes[1]->marker->gameObject()->activeSelf());
    ASSERT_TRUE(StageMapNode::highlight);
    EXPECT_EQ(StageMapNode::highlight->transform()->parent(), window->nodes[6]->transform())
        << "the first locked node after an open one";
    // One bit per chest, lowest first: 12, 16 and 20 stars. A total of 20 reaches all three, but
    // 16 is already claimed, so bits 0 and 2 remain, and each gets one effect.
    EXPECT_EQ(window->claimable, 0b101) << "20 stars with 16 claimed: chests 12 and 20";
    EXPECT_EQ(window->chestEffects.size(), 2u);
    EXPECT_TRUE(window->prevArrow->gameObject()->activeSelf());
    // The next arrow shows even though the eighth node has no stars yet. The refusal happens on
    // the click, not by hiding the arrow.
    EXPECT_TRUE(window->nextArrow->gameObject()->activeSelf());
    // The art comes from the window's own atlas bundles.
    ASSERT_TRUE(window->backPicture && window->backPicture->GetAtlas());
    EXPECT_EQ(window->backPicture->GetSpriteName(), n::kHubStageBackSprite);
    ASSERT_TRUE(window->nodes[0]->icon && window->nodes[0]->icon->GetAtlas());
    EXPECT_EQ(window->nodes[0]->icon->GetAtlas(), window->backPicture->GetAtlas()) << "one stage map atlas";
    EXPECT_EQ(window->chapterPicture->transform()->localPosition().z, 0);
    support::CompareWithGolden(GoldenDir(), "requesthub_stagemap", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The eighth node has no stars: the next chapter is refused, nothing sent.
    window->OnNextPage(nullptr);
    // Changes the record directly without redrawing. The next click must therefore read the
    // records at that moment, and it now asks for page 2 + 1 = 3.
    window->records[7].stars = 2;
    window->OnNextPage(nullptr);
    auto next = server.WaitForFrame(395, [&] { Pump(); });
    ASSERT_TRUE(next);
    net::Msg0395 ask;
    ask.page = 3;
    EXPECT_EQ(next->payloadHex, features::test::HexOf(ask));
    // Exactly one frame after two clicks shows that the first click really sent nothing, which a
    // wait alone could not prove.
    EXPECT_EQ(server.FramesOf(395).size(), 1u);

    // A node's row carries the record and leaves the stage table untouched.
    window->OnNodeClicked(window->nodes[0]->gameObject());
    ASSERT_TRUE(StageDetailPopup::Alive());
    StageDetailPopup* popup = StageDetailPopup::Instance();
    // Page 2 and node 1 come from the window and the clicked node, while 65 is the value under key
    // 7 of the first record.
    EXPECT_EQ(popup->nodeRow.Find(n::kHubStagePageKey)->AsInt(), 2);
    EXPECT_EQ(popup->nodeRow.Find(n::kHubStageNodeKey)->AsInt(), 1);
    EXPECT_EQ(popup->nodeRow.Find(n::kHubStageTimeKey)->AsInt(), 65);
    EXPECT_EQ(popup->nodeRow.Find(n::kHubStageTitleKey)->AsString(), "第2章 第1关");
    EXPECT_EQ(popup->rewardCells.size(), 2u);
    for (const auto& cell : popup->rewardCells) EXPECT_EQ(cell->GetContextKind(), 12) << "the hub's item detail";
    // The reward cells exist straight after the click, but the close button is made only when the
    // popup starts, so it needs frames first.
    Pump(2);
    ASSERT_TRUE(popup->closeButton) << "built on its start";
    EXPECT_EQ(popup->closeButton->spriteName, ui::LiteralTable::kCloseSkin);
    for (const auto* label : {popup->titleLabel.get(), popup->detailLabel.get(), popup->thirdLabel.get()})
        EXPECT_EQ(label->GetEffectStyle(), uikit::UILabel::Effect::None) << "no shadow";
    // Rows are stored under the page number as a string and indexed from 0, so node 1 of page 2 is
    // element 0 of "2".
    const framework::JsonValue& cached = (*StageMapWindow::GetConfig()->Find("2")).AsArray()[0];
    ASSERT_NE(cached.Find(n::kHubStagePageKey), nullptr) << "the click writes into the window's cached row";
    EXPECT_EQ(cached.Find(n::kHubStageNodeKey)->AsInt(), 1);
    EXPECT_EQ(cached.Find(n::kHubStageTimeKey)->AsInt(), 65);
    // A second click overwrites the same keys of that page's row.
    window->OnNodeClicked(window->nodes[1]->gameObject());
    const framework::JsonValue& second = (*StageMapWindow::GetConfig()->Find("2")).AsArray()[1];
    EXPECT_EQ(second.Find(n::kHubStageNodeKey)->AsInt(), 2);
    // The same row in the shared table must lack the keys just found in the cached one. This holds
    // only if the window copied the rows instead of referring to them.
    auto shared = framework::ConfigTables::Instance().Get(n::kHubStageConfigTable);
    EXPECT_EQ((*shared->Find("2")).AsArray()[0].Find(n::kHubStagePageKey), nullptr)
        << "the shared table stays as loaded";
    window->Close();
    // The popup is gone only after some frames, so the check cannot follow Close directly.
    Pump(2);
    EXPECT_FALSE(StageDetailPopup::Alive()) << "closing the map closes its popup";
}

// Both replies name page 3 with no stars at all. Answering the back-step with the same chapter is
// deliberate: a window that did not remember its step would ask for page 2 again each time and
// never draw.
TEST_P(StageMapOnTheServer, AnUntouchedChapterAsksForTheOneBeforeOnce) {
    // Only the first node is open. The six empty records cover entries that lack both the star and
    // the open key.
    const std::string untouched = "entries=[{\"3\":0,\"6\":1},{\"3\":0,\"6\":0},{},{},{},{},{},{}]";
    support::ModuleServer server(DEVSERVER_PATH, "on message 10400911\n  reply Msg0396 0 page=3 " + untouched +
                                                     "\non message 395\n  reply Msg0396 0 page=3 " + untouched + "\n");
    Connect(server);
    auto* window = OpenWindow<StageMapWindow>(n::kHubStageMapWindowName);
    ASSERT_NE(window, nullptr);
    auto back = server.WaitForFrame(395, [&] { Pump(); });
    ASSERT_TRUE(back) << "no back-step";
    net::Msg0395 ask;
    // The chapter before the one received: 3 - 1 = 2.
    ask.page = 2;
    EXPECT_EQ(back->payloadHex, features::test::HexOf(ask));
    EXPECT_TRUE(server.FramesOf(550).empty()) << "nothing is drawn on a back-step";
    // The same chapter again is drawn: the back-step is made once per window.
    auto drawn = server.WaitForFrame(550, [&] { Pump(); });
    ASSERT_TRUE(drawn);
    // Still one request after the repeated reply, so the second untouched chapter was drawn rather
    // than stepped back from.
    EXPECT_EQ(server.FramesOf(395).size(), 1u);
    EXPECT_TRUE(window->stepForward);
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, StageMapOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
