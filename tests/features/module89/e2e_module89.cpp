// Module89 end to end against the development game server: the ranking
// window asks for the first page of kind 1 when it opens; the reply fills
// the list and the own row; the first row of rank 1 selects itself and asks
// for its player's details, byte for byte; a page without rows for another
// kind empties the list and shows the notice; the list springs back once
// dragged far enough down; the details' model kinds and the player's
// title; the window's golden image.
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module89/Module89.h"
#include "features/module89/Module89Names.h"
#include "features/module89/Module89Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg0294.h"
#include "net/messages/Msg0306.h"
#include "net/messages/Msg0307.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

struct Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

const char* kScript =
    "on message 294\n"
    "  reply Msg0296 0 listKind=1 pageFlag=0 "
    "entries=[{\"1\":1,\"2\":5,\"3\":9000000001,\"4\":88,\"5\":\"云天行\"},"
    "{\"1\":2,\"3\":42,\"4\":70,\"5\":\"雪见\"},{\"1\":3,\"3\":77,\"4\":65,\"5\":\"龙葵\"}] "
    "ownRow={\"1\":0,\"4\":12}\n"
    "on message 306\n"
    "  reply Msg0307 0 playerId=9000000001 listKind=1 modelId=2\n";

class Module89OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override {
        return {ui::ItemUtil::kItemTable, n::kModule89ConfigTable, n::kModule89Kind5Table};
    }
    void Register() override {
        Module89State::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 42;
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule89();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module89Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module89Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module89Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module89State::ResetForTests();
    }
    size_t Rows(Module89Window* w) { return w->rankingList->GetList()->cells.size(); }
    Notices notices_;
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

}  // namespace

TEST_P(Module89OnTheServer, TheBoardShowsTheFirstPageAndAsksForTheFirstRowsDetails) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    features::test::SwitchableWindowsListed switchable;
    Module89Window* window = OpenWindow<Module89Window>(n::kModule89WindowName);
    ASSERT_NE(window, nullptr);
    auto request = server.WaitForFrame(294, [&] { Pump(); });
    ASSERT_TRUE(request) << "no list request";
    net::Msg0294 first;
    first.listKind = 1;
    first.pageFlag = 0;
    EXPECT_EQ(request->payloadHex, features::test::HexOf(first));

    auto details = server.WaitForFrame(306, [&] { Pump(); });
    ASSERT_TRUE(details) << "the rank-1 row asks for its details";
    net::Msg0306 asked;
    asked.entryId = 9000000001LL;
    asked.listKind = 1;
    EXPECT_EQ(details->payloadHex, features::test::HexOf(asked));
    Pump(10);
    ASSERT_EQ(Rows(window), 3u);
    EXPECT_EQ(Module89State::selectedRank, 1);
    ASSERT_TRUE(Module89State::selectedRankCell);
    EXPECT_EQ(Module89State::selectedRankCell->nameLabel->GetText(), "云天行");
    // The own player's row in the list is highlighted, the own row under it not ranked.
    auto* own = dynamic_cast<Module89RankCell*>(window->rankingList->GetList()->cells[1].get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->nameLabel->GetText(), "[00ff00]雪见[-]");
    EXPECT_EQ(window->ownRow->rankLabel->GetText(), "我的排名：未上榜");
    EXPECT_EQ(window->headerLabel->GetText(), "等级排行");
    EXPECT_EQ(window->currentKind, 1);
    // The window bears the name its shortcut bar highlights, so it stands
    // where the switchable windows stand: its bar's tabs left of the frame.
    EXPECT_EQ(window->gameObject()->name(), n::kModule89WindowName);
    EXPECT_FLOAT_EQ(window->transform()->localPosition().x, 20.0f - 974 / 2);
    support::CompareWithGolden(GoldenDir(), "module89_window", {8, 0.02}, support::GoldenWriter::SoftwareOnly);

    // A refreshed auto-selected row asks no more; a click on it neither.
    const size_t framesBefore = server.FramesOf(306).size();
    Module89State::selectedRankCell->Refresh();
    Module89State::selectedRankCell->OnClick(nullptr);
    Pump(10);
    EXPECT_EQ(server.FramesOf(306).size(), framesBefore);
    window->Close();
}

TEST_P(Module89OnTheServer, AnEmptyPageOfAnotherKindEmptiesTheBoard) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    Module89Window* window = OpenWindow<Module89Window>(n::kModule89WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(306, [&] { Pump(); }));
    Pump(10);
    ASSERT_EQ(Rows(window), 3u);
    // The same kind without rows keeps the list; another kind empties it.
    Module89Body same{{n::kModule89KindKey, engine::Value(int32_t{1})},
                      {n::kModule89RowsKey, engine::Value(std::vector<engine::Value>{})}};
    window->OnListData(same);
    Pump(5);
    EXPECT_EQ(Rows(window), 3u);
    Module89Body other{{n::kModule89KindKey, engine::Value(int32_t{3})},
                       {n::kModule89RowsKey, engine::Value(std::vector<engine::Value>{})}};
    window->OnListData(other);
    Pump(5);
    EXPECT_EQ(Rows(window), 0u);
    EXPECT_EQ(window->currentKind, 1);
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"暂无排行数据", "暂无排行数据"}));
    window->Close();
}

TEST_P(Module89OnTheServer, TheListSpringsBackAndTheDetailsShowModelsOrTheTitledPlayer) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    Module89Window* window = OpenWindow<Module89Window>(n::kModule89WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(306, [&] { Pump(); }));
    Pump(10);
    // Dragged to -249 the list stays; to -250 it springs back.
    engine::GameObject* panel = window->rankingList->PanelObject();
    ASSERT_NE(panel, nullptr);
    for (float y : {-249.0f, -250.0f}) {
        if (auto spring = panel->GetComponent<uikit::UIPanelSpring>()) spring->SetEnabled(false);
        panel->transform()->SetLocalPosition(engine::Vector3(1, y, 0));
        window->OnListDragFinished();
        auto spring = panel->GetComponent<uikit::UIPanelSpring>();
        const bool springs = spring && spring->enabled();
        EXPECT_EQ(springs, y <= -250) << y;
        if (springs) {
            EXPECT_EQ(spring->target, engine::Vector3(1, 1, 1));
            EXPECT_FLOAT_EQ(spring->strength, 15);
        }
    }

    // The model kinds load their model by the value of their field: kind 4
    // field 3, kind 7 field 5.
    struct ModelCase {
        int32_t kind, valueA, valueB;
        const char* model;
    };
    for (const ModelCase& c :
         {ModelCase{4, 890004, 1, n::kModule89Model4}, ModelCase{7, 1, 890002, n::kModule89Model2}}) {
        net::Msg0307 m;
        m.listKind = c.kind;
        m.modelValueA = c.valueA;
        m.modelValueB = c.valueB;
        window->OnDetails(m);
        EXPECT_EQ(window->stage->loadedPath, framework::AssetPaths::BundlePath(c.model, n::kModule89DisplayModel))
            << c.kind;
        EXPECT_FALSE(window->viewButton->gameObject()->activeSelf()) << "the buttons are for players";
    }
    // A player with title 5 wears it; title 0 none.
    net::Msg0307 player;
    player.playerId = 9000000001LL;
    player.listKind = 1;
    player.modelId = 2;
    player.titleValue = 5;
    window->OnDetails(player);
    ASSERT_TRUE(window->stage->title);
    EXPECT_EQ(window->stage->title->GetAssetPath(),
              framework::AssetPaths::BundlePath(std::string(n::kModule89TitlePrefix) + "5", n::kModule89TitleFolder));
    EXPECT_EQ(window->stage->title->transform()->localPosition(), engine::Vector3(255, -440, -200));
    window->stage->SetVisible(false);
    EXPECT_FALSE(window->stage->title->gameObject()->activeSelf());
    window->stage->SetVisible(true);
    EXPECT_TRUE(window->viewButton->gameObject()->activeSelf());
    player.titleValue = 0;
    window->OnDetails(player);
    EXPECT_FALSE(window->stage->title);
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module89OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
