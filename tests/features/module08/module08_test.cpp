// Module08's rules: the score rows' colours by the own group and the own
// row, the list reply's rows and paging, the list window's next page, a
// reused list row's colours, the score bar's sides, its guarded maximum and
// its announcements, the status poll and the records' keys.
#include "features/module08/Module08.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module08/Module08Data.h"
#include "features/module08/Module08Names.h"
#include "features/module08/Module08Views.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0330.h"
#include "net/messages/Msg0331.h"
#include "net/messages/Msg0345.h"
#include "net/messages/Msg0446.h"
#include "net/messages/Msg0490.h"
#include "net/messages/Msg1065.h"
#include "net/messages/Msg1082.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;
using framework::AppFacade;

namespace {

// The colour checks compare whole engine::Color values for equality, so a shade that is merely
// close to pure green or red fails them.
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

// Builds one row as an owned message. The arguments are positional and four of them are int32_t,
// so swapping two of them still compiles; the order is rank, score, group, third number.
std::unique_ptr<net::Msg1065> Row(int64_t id, const std::string& name, int32_t rank, int32_t score, int32_t group,
                                  int32_t third) {
    auto r = std::make_unique<net::Msg1065>();
    r->id = id;
    r->name = name;
    r->rank = rank;
    r->score = score;
    r->groupValue = group;
    r->thirdNumber = third;
    return r;
}

// Refills a message's row list. Rows are unique_ptr values, which cannot be copied, so each one is
// moved in, and a row passed by name is left empty in the caller. The comma fold pushes them in
// argument order, which the tests rely on when they index rows. Clearing first lets one message be
// filled twice.
template <class L, class... R>
void SetRows(L& list, R&&... rows) {
    list.clear();
    (list.push_back(std::move(rows)), ...);
}

// The managers, registries and tables used here are process-wide, so SetUp empties them before
// building its own root, anchor, player and proxy, and TearDown empties them again. The tests call
// the proxy's handlers directly, as if a reply had arrived, or send notes through the facade to go
// by the registered route.
class Module08Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        framework::EventChannels::ClearAll();
        framework::MessageHub::Clear();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        // The two group names have to be in the table for the score bar's left label, which is
        // expected to read, for example, the first name followed by 300.
        framework::TextTable::Load("module08.group_a=红方\nmodule08.group_b=蓝方\n");
        Module08Data::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
        // One root object serves both as the UI root and as slot 18. The slot is filled after
        // ResetCache, so that the reset cannot drop it again.
        ui::UIRoots::SetUIRoot(root_->gameObject());
        ui::GameObjectUtil::ResetCache();
        ui::GameObjectUtil::SetSlot18(root_->gameObject());
        anchor_ = ui::UIFactory::AddChildAt(root_->gameObject(), -480, 320, 0);
        // The board is made only while this anchor is set; one test resets the anchors to see
        // Instance return null.
        ui::HudScreenAnchors::TopLeftAnchor = anchor_;
        player_ = std::make_shared<framework::LocalPlayerData>();
        // This is the own name. The list row test uses the same text to get a green row, and any
        // other name leaves the row white.
        player_->ExtraText = "云天行";
        framework::DataManager::Instance().LocalPlayer = player_;
        RegisterModule08();
        // The fixture and the facade share this one proxy, so a handler called through proxy_
        // changes the same polling state that a note sent through the facade changes.
        proxy_ = std::make_shared<Module08Proxy>();
        AppFacade::Instance().RegisterProxy(proxy_);
    }
    // Views are closed first, while the proxy, the player and the root they may use still exist;
    // the engine shuts down last. The board is looked up with Existing, because Instance would
    // make one just to close it.
    void TearDown() override {
        Module08ScoreHud::CloseExisting();
        if (Module08InfoPanel* panel = Module08InfoPanel::Existing()) panel->Close();
        // The facade drops the proxy by name, and the fixture then gives up its own reference, so
        // no proxy of this test reaches the next one.
        AppFacade::Instance().RemoveProxy(Module08Proxy::NAME);
        proxy_.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::HudScreenAnchors::Reset();
        ui::GameObjectUtil::ResetCache();
        Module08Data::ResetForTests();
        framework::MessageHub::Clear();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // Sets the score bar's full-scale value. The value is placed between quotes, as the table
    // holds the maximum as text, so MaxScore("1000") gives {"module08":{"max_score":"1000"}}. The
    // table is replaced before Module08Data is reset, so anything read after the reset comes from
    // the new table.
    void MaxScore(const std::string& value) {
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule08ConfigTable, framework::Json::Deserialize("{\"module08\":{\"max_score\":\"" + value + "\"}}"));
        Module08Data::ResetForTests();
    }
    // The board, built.
    Module08InfoPanel* Board() {
        // Instance makes the board if there is none and returns null without an anchor, so callers
        // check the result. The two steps give the new board its frames to build before a test
        // reads its parts.
        Module08InfoPanel* panel = Module08InfoPanel::Instance();
        engine::test::Step(2);
        return panel;
    }
    // Collects the list's filled cells in the order the search returns them, which the tests
    // compare with the order of the rows. Cells without an entry are skipped, so the size is the
    // number of shown rows. The pointers are borrowed from the list and last only as long as its
    // cells do.
    std::vector<Module08ScoreCell*> ScoreCells(Module08InfoPanel* panel) {
        std::vector<Module08ScoreCell*> out;
        for (const auto& cell : panel->list->GetList()->GetComponentsInChildren<Module08ScoreCell>())
            if (cell->entry) out.push_back(cell.get());
        return out;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    engine::Handle<engine::GameObject> anchor_;
    // DataManager holds the same object, so setting Camp through this pointer in a test changes
    // the local player that the views see.
    std::shared_ptr<framework::LocalPlayerData> player_;
    std::shared_ptr<Module08Proxy> proxy_;
};

}  // namespace

// The join reply's group value is the own character's camp, which the name
// colours and badges of the event's map read; kind 5 stores it and nothing
// else.
TEST_F(Module08Test, TheJoinReplyMakesItsGroupValueTheOwnCamp) {
    net::Msg0490 join;
    // One reply must reach two places: the player's Camp and the module's own GroupValue both have
    // to read 2 afterwards.
    join.groupValue = 2;
    join.resultKind = 5;
    proxy_->OnJoinResult(join);
    EXPECT_EQ(player_->Camp, 2);
    EXPECT_EQ(Module08Data::GroupValue(), 2);
}

TEST_F(Module08Test, ScoreRowsAreGreenForTheOwnGroupAndTheOwnRowFollowsItsEntry) {
    // With the own camp 2, the rows of groups 2, 1 and 2 must come out green, red and green.
    // Setting Camp directly spares this test the join reply.
    player_->Camp = 2;
    Module08InfoPanel* panel = Board();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->position[0], -510);
    EXPECT_EQ(panel->position[1], 205);
    net::Msg0330 m;
    SetRows(m.entries, Row(1, "甲", 1, 90, 2, 4), Row(2, "乙", 2, 80, 1, 3), Row(3, "丙", 3, 70, 2, 0));
    proxy_->OnScoreRows(m);
    // The list builds its cells over several frames; the helper gives the number of frames needed
    // for three rows. Reading the cells earlier could find fewer than three.
    features::test::Frames(features::test::ListBuildFrames(3));
    auto cells = ScoreCells(panel);
    ASSERT_EQ(cells.size(), 3u);
    const engine::Color expected[3] = {kGreen, kRed, kGreen};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->nameLabel->color, expected[i]) << i;
        EXPECT_EQ(cells[i]->fourthLabel->color, expected[i]) << i;
        // A row stands for the listed player: a tap on the event map targets it.
        ASSERT_TRUE(cells[i]->entry) << i;
        EXPECT_EQ(cells[i]->entry->entityId, int64_t(i + 1)) << i;
    }
    // The first row's third number, 4, is what fourthLabel shows.
    EXPECT_EQ(cells[0]->fourthLabel->GetText(), "4");
    EXPECT_EQ(panel->ownLabels[0]->GetText(), "") << "no own entry: the own row stays empty";

    // The own entry has group 1 while the own camp is 2, so the rule for the listed rows would
    // paint it red. That makes the green check below prove that the own row ignores its group.
    m.ownEntry = Row(9, "云天行", 0, 55, 1, 6);
    proxy_->OnScoreRows(m);
    EXPECT_EQ(panel->ownLabels[0]->GetText(), "") << "rank 0 shows no rank";
    EXPECT_EQ(panel->ownLabels[1]->GetText(), "云天行");
    EXPECT_EQ(panel->ownLabels[2]->GetText(), "55");
    EXPECT_EQ(panel->ownFourthLabel->GetText(), "6");
    EXPECT_EQ(panel->ownLabels[1]->color, kGreen) << "the own row is green whatever its group";
}

TEST_F(Module08Test, TheBoardIsMadeOnlyToBeShownAndItsTwoListsDiffer) {
    // Hiding comes before the board is first made, and the check uses Existing, since asking
    // Instance would itself create the board and spoil the result.
    Module08InfoPanel::SetPanelShown(false);
    EXPECT_EQ(Module08InfoPanel::Existing(), nullptr) << "hiding makes no board";
    Module08InfoPanel* panel = Board();
    EXPECT_FLOAT_EQ(panel->list->ClipRect().z, 250);
    const std::string line = framework::AssetPaths::BundlePathMapped(n::kModule08BundleFolder, n::kModule08LinePicture,
                                                                     n::kModule08UiFolder);
    for (auto* bar : {&panel->upperBar, &panel->lowerBar}) {
        ASSERT_TRUE(*bar);
        EXPECT_EQ((*bar)->GetSpritePath(), line) << "both bars are the module's bar picture";
    }
    // Called a second time by hand, after the board's own build, CreateGrid leaves a list with a
    // different clip rectangle: z goes from 250 to 300.
    panel->CreateGrid();
    EXPECT_FLOAT_EQ(panel->list->ClipRect().z, 300);
    // Hiding closes the board rather than just deactivating it, so panel must not be used from
    // here on.
    Module08InfoPanel::SetPanelShown(false);
    EXPECT_EQ(Module08InfoPanel::Existing(), nullptr);
    ui::HudScreenAnchors::Reset();
    EXPECT_EQ(Module08InfoPanel::Instance(), nullptr) << "no anchor, no board";
}

// The leave button's two requests of the request hub and the state each
// leaves behind.
TEST_F(Module08Test, TheLeaveButtonsHubRequestsSetItsState) {
    // The request is held as a member pointer, so one loop body can run both requests and compare
    // the note sent and the state left.
    struct Case {
        void (Module08PanelToggle::*send)();
        std::string note;
        int32_t state;
    };
    const Case cases[] = {{&Module08PanelToggle::SendHubRequestA, HubNote::Msg0281.Name(), 2},
                          {&Module08PanelToggle::SendHubRequestB, HubNote::Command10400904.Name(), 1}};
    for (const Case& c : cases) {
        // Each pass listens for both notes with a fresh recorder. Exactly one entry therefore
        // proves that the right note went out and that the other one did not.
        support::NotificationRecorder recorder({HubNote::Msg0281.Name(), HubNote::Command10400904.Name()});
        auto toggle = ui::UIFactory::AddChildComponent<Module08PanelToggle>(root_->gameObject(), 0, 0, 0);
        // The toggle of the first pass is not closed, so in the second pass Current has to have
        // moved on to the newest toggle.
        EXPECT_EQ(Module08PanelToggle::Current.get(), toggle.get());
        // 5 is neither of the expected states 2 and 1, so the check after the request cannot pass
        // on a state that was already there.
        toggle->SetState(5);
        (toggle.get()->*c.send)();
        ASSERT_EQ(recorder.entries.size(), 1u) << c.note;
        EXPECT_EQ(recorder.entries[0].name, c.note);
        EXPECT_EQ(toggle->state, c.state) << c.note;
    }
}

// The event's start shows the board (the scene-instance views' switch
// hears the visibility flag) with the event's layout and column titles;
// the flag's end closes it.
TEST_F(Module08Test, TheEventsStartShowsTheBoardAndItsEndClosesIt) {
    // The title text is loaded before the start message, because the board made by that message
    // must already show it.
    framework::TextTable::Load("module08.title_rank=排名\n");
    ASSERT_EQ(Module08InfoPanel::Existing(), nullptr);
    net::Msg0345 started;
    started.sharedValue = 7;
    proxy_->OnStarted(started);
    // No frame is stepped between the message and these checks: the board, its layout key and its
    // titles all have to be there when OnStarted returns.
    Module08InfoPanel* panel = Module08InfoPanel::Existing();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->layoutKey, n::kModule08LayoutKey);
    EXPECT_EQ(panel->titleTexts[0], "排名");
    framework::Send(AppFacade::Instance(), SharedNote::VisibilityFlag, false);
    EXPECT_EQ(Module08InfoPanel::Existing(), nullptr);
}

TEST_F(Module08Test, TheListReplyDropsScorelessRowsAndKeepsItsPages) {
    support::NotificationRecorder recorder({Module08Note::ListData.Name()});
    net::Msg0331 m;
    // The scores are 90, 0 and 70. The middle row is dropped and the others keep their order, so
    // the third player ends up at index 1.
    SetRows(m.entries, Row(1, "甲", 1, 90, 1, 4), Row(2, "乙", 2, 0, 1, 3), Row(3, "丙", 3, 70, 2, 0));
    m.page = 2;
    m.pageCount = 5;
    proxy_->OnListData(m);
    const auto* body = recorder.Last<Module08ListTable>(Module08Note::ListData.Name());
    ASSERT_TRUE(body);
    const auto& list = body->at(n::kModule08ListKey);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].name, "丙");
    EXPECT_EQ(Module08Data::Page, 2);
    EXPECT_EQ(Module08Data::PageCount, 5);
    // A default message has no rows and page 0, so Page falls from 2 to 0. The note still goes out
    // and still carries the list key with an empty list; at() would throw if the key were left
    // out.
    proxy_->OnListData(net::Msg0331{});
    EXPECT_EQ(Module08Data::Page, 0) << "an empty list still sets the pages";
    EXPECT_TRUE(recorder.Last<Module08ListTable>(Module08Note::ListData.Name())->at(n::kModule08ListKey).empty());
}

TEST_F(Module08Test, TheListWindowAsksForPageOneAndNextPageStopsAfterTheLast) {
    support::NotificationRecorder recorder({Module08Note::Choose.Name()});
    // A leftover page from an earlier opening: the window has to start again at 1 instead of
    // continuing from 4.
    Module08Data::Page = 4;
    // The registry hands out the general view type, so the window is cast down before NextPage can
    // be called on it.
    ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(n::kModule08ListWindowName, true);
    ASSERT_TRUE(view);
    view->Open(0);
    engine::test::Step(2);
    auto* window = dynamic_cast<Module08ListWindow*>(view);
    ASSERT_TRUE(window);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(*recorder.entries[0].body.TryAs<int32_t>(), 1);
    EXPECT_EQ(Module08Data::Page, 1);
    // With two pages, the first NextPage moves from 1 to 2 and asks for 2. The second moves to 3,
    // which is past the count, so no request follows.
    Module08Data::PageCount = 2;
    window->NextPage();
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(*recorder.entries[1].body.TryAs<int32_t>(), 2);
    window->NextPage();
    EXPECT_EQ(recorder.entries.size(), 2u) << "past the last page nothing is sent";
    EXPECT_EQ(Module08Data::Page, 3) << "but the page still moves";
    window->Close();
}

TEST_F(Module08Test, AReusedListRowIsGreenOnlyForTheOwnName) {
    auto cell = ui::UIFactory::AddChildComponent<Module08ListCell>(root_->gameObject(), 0, 0, 0);
    cell->Build();
    // The entry's fields fill the labels in order: the name goes to labels[1] and the last number
    // to labels[3]. HookB only takes the entry in; text and colour are applied a frame later,
    // which is why each call is followed by a step.
    cell->HookB(engine::Value(CountdownListEntry{1, "云天行", 90, 3}));
    EXPECT_EQ(cell->labels[1]->GetText(), "") << "the labels follow on the next frame";
    engine::test::Step(1);
    EXPECT_EQ(cell->labels[0]->color, kGreen);
    // The same cell now gets another player's entry. Every label must return to white, or the
    // green of the row before would stay on a stranger's row.
    cell->HookB(engine::Value(CountdownListEntry{2, "雪见", 80, 1}));
    engine::test::Step(1);
    for (auto& label : cell->labels) EXPECT_EQ(label->color, engine::Color::white) << "the green goes";
    EXPECT_EQ(cell->labels[1]->GetText(), "雪见");
    EXPECT_EQ(cell->labels[3]->GetText(), "1");
}

TEST_F(Module08Test, TheOwnGroupIsOnTheLeftOfTheScoreBar) {
    // A maximum of 1000 turns the scores 300 and 600 into fills of 0.3 and 0.6. It is set before
    // the bar is made.
    MaxScore("1000");
    Module08ScoreHud* hud = Module08ScoreHud::Instance();
    engine::test::Step(2);
    ASSERT_TRUE(hud->built);
    // The bar's pictures are the module's own, at the sizes the bar gives them.
    auto picture = [](const char* name) {
        return framework::AssetPaths::BundlePathMapped(n::kModule08BundleFolder, name, n::kModule08UiFolder);
    };
    EXPECT_EQ(hud->frame->GetSpritePath(), picture(n::kModule08BarPicture));
    EXPECT_EQ(hud->secondIcon->GetSpritePath(), picture(n::kModule08GroupIconB));
    EXPECT_EQ(hud->rightBarFrame->GetSpritePath(), picture(n::kModule08RightBarFramePicture));
    EXPECT_EQ(hud->rightBarFrame->requestedHeight, 28);
    struct Case {
        int32_t group;
        float left, right;
        const char* leftText;
        float firstIconX;
    };
    // Camp 1 puts the first group's 300 on the left. Camp 2 swaps the sides, and the first icon
    // moves from -60 to 225. Camp 0, no group yet, gets the same layout as camp 2.
    const Case cases[] = {{1, 0.3f, 0.6f, "[60c0ff]红方300[-]", -60},
                          {2, 0.6f, 0.3f, "[60c0ff]蓝方600[-]", 225},
                          {0, 0.6f, 0.3f, "[60c0ff]蓝方600[-]", 225}};
    for (const Case& c : cases) {
        player_->Camp = c.group;
        // The scores are passed in group order, not by side. The bar picks the sides from Camp on
        // every call, so the same two numbers give a different left side after Camp changes.
        hud->SetScores(300, 600);
        EXPECT_FLOAT_EQ(hud->leftBar->fillAmount, c.left) << c.group;
        EXPECT_FLOAT_EQ(hud->rightBar->fillAmount, c.right) << c.group;
        EXPECT_EQ(hud->leftLabel->GetText(), c.leftText) << c.group;
        EXPECT_FLOAT_EQ(hud->firstIcon->transform()->localPosition().x, c.firstIconX) << c.group;
    }
}

TEST_F(Module08Test, AMissingOrZeroMaximumLeavesTheBarsEmpty) {
    // The two cases are a maximum of 0 and a table without the module's entry. Neither gives a
    // number to divide by, so both fills must stay at 0 instead of becoming infinite or undefined.
    for (const char* table : {"{\"module08\":{\"max_score\":\"0\"}}", "{}"}) {
        framework::ConfigTables::Instance().SetTableForTests(n::kModule08ConfigTable,
                                                             framework::Json::Deserialize(table));
        Module08Data::ResetForTests();
        Module08ScoreHud* hud = Module08ScoreHud::Instance();
        engine::test::Step(2);
        hud->SetScores(300, 600);
        EXPECT_FLOAT_EQ(hud->leftBar->fillAmount, 0) << table;
        EXPECT_FLOAT_EQ(hud->rightBar->fillAmount, 0) << table;
    }
}

TEST_F(Module08Test, AnAnnouncementShowsOnceUntilAnotherOrItsTimerHidesIt) {
    Module08ScoreHud* hud = Module08ScoreHud::Instance();
    engine::test::Step(2);
    hud->ShowAnnouncement("9");
    EXPECT_FALSE(hud->announcement) << "an unknown key shows nothing";
    hud->ShowAnnouncement("2");
    ASSERT_TRUE(hud->announcement);
    EXPECT_EQ(hud->currentAnnouncement, n::kModule08Announcement2);
    // The timer is fetched by its channel name and its entries are counted, so a second
    // announcement that added an entry instead of replacing the first would show as 2.
    auto timer = framework::EventChannels::GetTimer(n::kModule08AnnouncementTimer);
    EXPECT_EQ(timer->EntryCount(), 1);
    hud->ShowAnnouncement("2");
    EXPECT_EQ(timer->EntryCount(), 1) << "the same key again changes nothing";
    hud->ShowAnnouncement("3");
    EXPECT_EQ(hud->currentAnnouncement, n::kModule08Announcement3);
    EXPECT_EQ(timer->EntryCount(), 1) << "a new key restarts the one timer";
    // Hiding clears the current key and deactivates the announcement's object but keeps it, so the
    // handle can still be read.
    hud->HideAnnouncement();
    EXPECT_EQ(hud->currentAnnouncement, "");
    EXPECT_FALSE(hud->announcement->gameObject()->activeSelf());
    Module08ScoreHud::CloseExisting();
    EXPECT_EQ(Module08ScoreHud::Existing(), nullptr);
    // A second close with no bar left must do nothing.
    Module08ScoreHud::CloseExisting();
    EXPECT_NE(Module08ScoreHud::Instance(), hud) << "a new bar after the close";
}

TEST_F(Module08Test, AnArrivalOnAnotherMapClosesTheScoreBar) {
    // The event's own map keeps the bar, and 1001 is a map other than the event's.
    const struct {
        int32_t mapId;
        bool kept;
    } cases[] = {{n::kModule08EventMapId, true}, {1001, false}};
    for (const auto& c : cases) {
        Module08ScoreHud* hud = Module08ScoreHud::Instance();
        engine::test::Step(2);
        // The arrival note belongs to another module, so it is built here from its name, with the
        // map id as an int32_t body.
        framework::Send(AppFacade::Instance(), framework::NotificationDef<int32_t>{n::kModule83PositionUpdatedNote},
                        c.mapId);
        EXPECT_EQ(Module08ScoreHud::Existing() == hud, c.kept) << c.mapId;
        // In the first case the bar is still open; closing it gives the second case a new one.
        Module08ScoreHud::CloseExisting();
    }
}

TEST_F(Module08Test, ThePollRunsFromTheStartUntilTheLeaveRequest) {
    EXPECT_FALSE(proxy_->IsPolling());
    proxy_->OnStarted(net::Msg0345{});
    EXPECT_TRUE(proxy_->IsPolling());
    EXPECT_TRUE(Module08ScoreHud::Existing()) << "the start makes the score bar";
    // The leave request goes through the facade, not to the proxy, so this also covers the route
    // from the note to the polling stop.
    framework::Send(AppFacade::Instance(), SharedNote::Module08Leave);
    EXPECT_FALSE(proxy_->IsPolling()) << "stopped before any answer";
}

TEST_F(Module08Test, RecordsAreKeyedAndADuplicateKeyStopsAfterTheFirst) {
    auto record = [](int64_t key) {
        auto r = std::make_unique<net::Msg1082>();
        r->recordKey = key;
        return r;
    };
    // Keys 7 and 8 are stored first. The second message brings 7, 7 and 8: the first 7 is stored,
    // the second throws, and 8 is never reached. A count of 1 also shows that each reply starts
    // from an empty set, since a kept 8 would make it 2.
    net::Msg0446 m;
    m.records.push_back(record(7));
    m.records.push_back(record(8));
    proxy_->OnRecords(m);
    EXPECT_EQ(Module08Data::Records.size(), 2u);
    m.records.clear();
    m.records.push_back(record(7));
    m.records.push_back(record(7));
    m.records.push_back(record(8));
    EXPECT_THROW(proxy_->OnRecords(m), std::runtime_error);
    EXPECT_EQ(Module08Data::Records.size(), 1u) << "the records before the duplicate stay";
}
