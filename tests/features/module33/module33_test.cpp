// Module33's rules: the own side mark of a member list (the last member
// decides; an empty list keeps it), automatic paging up to page 2 and never
// past the last page, the ranking's own entry, the state reply closing both
// windows, the page request's boxed types, the summary's countdown title,
// the player menu of a tapped name, the rank cells' medals and colours, the
// member panel's columns, and the timed icon cell's short count-down from
// the table's threshold.
#include "features/module33/Module33.h"

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "features/module33/Module33Names.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0575.h"
#include "net/messages/Msg0584.h"
#include "net/messages/Msg0585.h"
#include "net/messages/Msg1098.h"
#include "net/messages/Msg1100.h"
#include "ui/UIFactory.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using namespace features;

namespace {

class Module33Test : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        test::ClearItemModuleConnection();
        Module33Data::ResetForTests();
        Module33Config::ResetForTests();
        framework::TextTable::ResetForTests();
        // The first row is a comma-separated list addressed by status: status 2 shows the second
        // text, 准备. The other two rows are the summary's title while it counts, with {1} as the
        // seconds, and after its end.
        framework::TextTable::Load("107585=待命,准备,出战,退出\n107592={0} 剩余{1}秒\n107596={0} 已结束\n");
        RegisterModule33();
        root_ = uikit::UITools::CreateUI(false);
        own_ = std::make_shared<framework::LocalPlayerData>();
        // Id 7 is what the member tests put into a list to stand for the own player.
        own_->EntityId = 7;
        framework::DataManager::Instance().LocalPlayer = own_;
        // The proxy is held by the fixture, and the tests call its handlers directly with finished
        // messages, so no server or packet decoding is involved.
        proxy_ = std::make_shared<Module33Proxy>();
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        Module33Data::ResetForTests();
        // The panel's static handle is emptied before the engine shuts down, so that the next test
        // does not start with a handle to this test's panel.
        Module33Hud::Instance = {};
        test::ClearItemModuleConnection();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // The message owns its entries through unique pointers and cannot be copied, hence the pointer
    // as return value. Callers dereference it within the call, and the message lives until that
    // call ends.
    static std::unique_ptr<net::Msg0575> Members(std::vector<std::pair<int64_t, int32_t>> idsAndStatus) {
        auto p = std::make_unique<net::Msg0575>();
        net::Msg0575& m = *p;
        for (auto [id, status] : idsAndStatus) {
            auto& e = m.entries.emplace_back(std::make_unique<net::Msg1098>());
            e->memberId = id;
            e->name = "成员" + std::to_string(id);
            e->status = status;
        }
        return p;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
    std::shared_ptr<Module33Proxy> proxy_;
};

}  // namespace

TEST_F(Module33Test, TheLastMemberDecidesTheOwnSideMark) {
    struct Case {
        std::vector<std::pair<int64_t, int32_t>> members;
        // With own id 7, the list 3,7 ends on the own player and gives 1. In 7,3 the own player is
        // present but not last, which gives 2, as does a list without it. The empty list leaves
        // the 5.
        int64_t mark;
    } cases[] = {{{{3, 1}, {7, 1}}, 1}, {{{7, 1}, {3, 1}}, 2}, {{{3, 1}, {4, 1}}, 2}, {{}, 5}};
    for (const Case& c : cases) {
        // The mark starts at 5, a value that neither outcome writes, so a kept mark can be told
        // from a written one.
        own_->SideMark = 5;
        proxy_->HandleMembers(*Members(c.members));
        EXPECT_EQ(own_->SideMark, c.mark) << c.members.size();
    }
    EXPECT_FALSE(Module33Data::HasStatusTwo);
    // The 2 stands in the second entry, so the flag has to look beyond the first member. The lists
    // before it held status 1 or nothing and left it false.
    proxy_->HandleMembers(*Members({{3, 1}, {4, 2}}));
    EXPECT_TRUE(Module33Data::HasStatusTwo);
}

// The rule is a static function of page and count, so this test runs without the fixture and its
// engine.
TEST(Module33Paging, AutomaticPagingStopsAtPageTwoAndAtTheLastPage) {
    struct Case {
        int32_t page, count;
        std::optional<int32_t> next;
    } cases[] = {{0, 3, 1}, {1, 3, 2},           {2, 5, std::nullopt}, {0, 1, std::nullopt}, {1, 2, std::nullopt},
                 {0, 2, 1}, {0, 0, std::nullopt}};
    // Page 1 of 3 goes on to 2, but page 2 of 5 stops although pages remain. Page 1 of 2 stops
    // because it is the last, and a count of 0 gives no next page either.
    for (const Case& c : cases)
        EXPECT_EQ(Module33Window::NextAutoPage(c.page, c.count), c.next) << c.page << " of " << c.count;
}

TEST_F(Module33Test, TheRankingKeepsTheOwnEntryWhenNoRowCarriesTheOwnRank) {
    auto ranking = [](int32_t own) {
        auto p = std::make_unique<net::Msg0584>();
        net::Msg0584& m = *p;
        for (int32_t r = 1; r <= 3; ++r) {
            auto& e = m.entries.emplace_back(std::make_unique<net::Msg1100>());
            e->rank = r;
            e->name = "第" + std::to_string(r);
        }
        m.ownRank = own;
        return p;
    };
    proxy_->HandleRanking(*ranking(2));
    ASSERT_TRUE(Module33Data::OwnRank);
    EXPECT_EQ(Module33Data::OwnRank->Name, "第2");
    // Rank 9 matches none of the rows 1 to 3, so the entry found by the earlier reply stays.
    // OwnRank may therefore be older than the ranking stored beside it.
    proxy_->HandleRanking(*ranking(9));
    ASSERT_TRUE(Module33Data::OwnRank);
    EXPECT_EQ(Module33Data::OwnRank->Rank, 2);
    EXPECT_EQ(Module33Data::Ranking->size(), 3u);
}

TEST_F(Module33Test, StateTwoClosesBothWindowsBeforeTheStateNote) {
    test::NotificationRecorder recorder({framework::kWindowOpen.Name(), Module33Note::StateChanged.Name()});
    net::Msg0585 m;
    m.state = 2;
    proxy_->HandleState(m);
    // State 2 gives three notifications in a fixed order: the two window requests with mode 2,
    // then the state note. Listeners of the state note can count on the close requests having gone
    // out.
    ASSERT_EQ(recorder.entries.size(), 3u);
    const auto* first = recorder.entries[0].body.TryAs<framework::WindowOpenRequest>();
    const auto* second = recorder.entries[1].body.TryAs<framework::WindowOpenRequest>();
    // TryAs gives null when a body has another type, so both pointers are checked before they are
    // read.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->windowName, names::kModule33WindowName);
    EXPECT_EQ(second->windowName, names::kModule33SecondWindowName);
    EXPECT_EQ(first->mode, 2);
    EXPECT_EQ(recorder.entries[2].body.TryAs<scene::TextItem>()->kind, 6);
    // Clearing lets the next count stand for state 1 alone, which sends its note with kind 5 and
    // no window request.
    recorder.entries.clear();
    m.state = 1;
    proxy_->HandleState(m);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].body.TryAs<scene::TextItem>()->kind, 5);
    EXPECT_EQ(Module33Data::State, 1);
}

TEST_F(Module33Test, APageRequestNeedsItsExactBoxedTypes) {
    // The helper boxes the id and the mode in the types the proxy looks for. The tables below
    // differ from it by one detail each: int32_t for the id, no mode at all, and, for the join, an
    // int64_t flag. None is converted; the request is refused and returns false.
    EXPECT_TRUE(proxy_->RequestPage(Module33PageRequest(0, 1)));
    EXPECT_FALSE(
        proxy_->RequestPage(BodyTable{{names::kModule33KeyId, int32_t(0)}, {names::kModule33KeyMode, int32_t(1)}}));
    EXPECT_FALSE(proxy_->RequestPage(BodyTable{{names::kModule33KeyId, int64_t(3)}}));
    EXPECT_FALSE(
        proxy_->SendJoin(BodyTable{{names::kModule33KeyId, int64_t(3)}, {names::kModule33KeyJoin, int64_t(1)}}));
}

TEST_F(Module33Test, TheSummaryCountsDownToTheEndTitle) {
    auto cell = ui::UIFactory::AddChildComponent<Module33SummaryCell>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    auto summary = std::make_shared<Module33Summary>();
    summary->Countdown = 3;
    cell->SetData(engine::Value(std::shared_ptr<const Module33Summary>(summary)));
    // The summary has neither a title text nor a title id, so the {0} part is just （0）.
    EXPECT_EQ(cell->title->GetText(), "（0） 剩余3秒");
    cell->Tick();
    cell->Tick();
    cell->Tick();
    // The display trails the ticks by one: after three ticks from 3 it reads 1, not 0. The fourth
    // tick writes the end text and stops the repeating call.
    EXPECT_EQ(cell->title->GetText(), "（0） 剩余1秒");
    cell->Tick();
    EXPECT_EQ(cell->title->GetText(), "（0） 已结束");
    EXPECT_FALSE(cell->IsInvoking(names::kModule33TickMethod));

    summary->Countdown = 0;
    summary->Phase = 1;
    // The same summary object is changed and passed in again, so the cell has to read its values
    // anew although the pointer is the one it already had.
    cell->SetData(engine::Value(std::shared_ptr<const Module33Summary>(summary)));
    EXPECT_EQ(cell->title->GetText(), "（0） 已结束");
    // A countdown of 0 goes straight to the end text and starts no ticks, and with phase 1 both
    // parts of the cover are shown.
    EXPECT_FALSE(cell->IsInvoking(names::kModule33TickMethod));
    EXPECT_TRUE(cell->cover->gameObject()->activeSelf());
    EXPECT_TRUE(cell->coverSprite->gameObject()->activeSelf());
}

TEST_F(Module33Test, TappingANameOpensThePlayerMenuForThatPlayer) {
    auto cell = ui::UIFactory::AddChildComponent<Module33SummaryCell>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    auto summary = std::make_shared<Module33Summary>();
    summary->Player = std::make_shared<framework::PlayerData>();
    summary->Player->EntityId = 40;
    // The main player's popup name is taken from ExtraText, and its number from the module's own
    // state kept for that player, unlike the listed players, who carry both in their entry.
    summary->Player->ExtraText = "擂主";
    Module33StateOf(*summary->Player).PopupNumber = 9;
    // The fourth value, here 3 and 4, is what the popup receives as its level; the third, 20 and
    // 21, is not.
    summary->Players = {{41, "甲", 20, 3}, {42, "乙", 21, 4}};
    cell->SetData(engine::Value(std::shared_ptr<const Module33Summary>(summary)));
    ASSERT_EQ(cell->nameLabels.size(), 2u);
    struct Case {
        engine::GameObject* tapped;
        int64_t id;
        std::string name;
        int32_t number;
        engine::Vector3 at;
    } cases[] = {{cell->nameLabel->gameObject(), 40, "擂主", 9, {-320, 65, 0}},
                 {cell->nameLabels[1]->gameObject(), 42, "乙", 4, {-30, 30, 0}},
                 {cell->nameLabels[0]->gameObject(), 41, "甲", 3, {-30, 60, 0}}};
    // The second listed name comes before the first, so the popup has to take over a new target
    // and position with each tap. The listed rows lie 30 apart, at 60 and 30.
    for (const Case& c : cases) {
        auto relay = c.tapped->GetComponent<uikit::UIEventRelay>();
        // The click is called directly below and would pass without a collider, but a real tap
        // needs one to hit the label, so its presence is checked here.
        ASSERT_TRUE(relay && c.tapped->GetComponent<engine::BoxCollider>()) << c.name;
        relay->onClick(c.tapped);
        ui::ObjectPairPopup* popup = ui::ObjectPairPopup::instance.get();
        ASSERT_TRUE(popup && popup->target) << c.name;
        EXPECT_EQ(popup->target->id, c.id);
        EXPECT_EQ(popup->target->name, c.name);
        EXPECT_EQ(popup->target->level, c.number);
        EXPECT_EQ(popup->transform()->localPosition(), c.at) << c.name;
    }
}

TEST_F(Module33Test, RankRowsShowMedalsForTheTopThreeAndTheOwnRowIsGreen) {
    auto row = ui::UIFactory::AddChildComponent<Module33RankCell>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    row->SetData(engine::Value(Module33RankEntry{4, 1, "丁", 0, 0}));
    EXPECT_EQ(row->medal->GetSpritePath(), "") << "rank 4 has no medal";
    EXPECT_EQ(row->scoreLabel->GetText(), "") << "a score of 0 leaves the label";
    // Each of the top three has its own medal of the module's art.
    const char* const medals[] = {names::kModule33MedalAsset1, names::kModule33MedalAsset2,
                                  names::kModule33MedalAsset3};
    for (int32_t rank = 1; rank <= 3; ++rank) {
        // One row is reused for the three ranks, as a scrolling list would do, so each call has to
        // replace the medal of the one before.
        row->SetData(engine::Value(Module33RankEntry{rank, 1, "丙", 30, 75}));
        EXPECT_EQ(row->medal->GetSpritePath(),
                  framework::AssetPaths::BundlePathMapped(names::kModule33ArtBundle, medals[rank - 1],
                                                          names::kModule33ArtFolder))
            << rank;
    }
    row->SetData(engine::Value(Module33RankEntry{2, 1, "[ff0000]乙", 30, 75}));
    // A name from the server shows its brackets as typed, not as a colour code.
    EXPECT_EQ(row->nameLabel->GetText(), uikit::UITextLayout::EscapeSymbols("[ff0000]乙"));
    // Without this line the check above would also pass if escaping left the text unchanged.
    EXPECT_NE(row->nameLabel->GetText(), "[ff0000]乙");
    EXPECT_EQ(row->timeLabel->GetText(), framework::DateTimeText::Instance().FormatMinSec(75));
    // The own entry goes through its own method, which colours the name and hides the separator;
    // rows filled by SetData do not get this.
    row->SetOwnEntry(Module33RankEntry{5, 7, "我", 1, 1});
    EXPECT_EQ(row->nameLabel->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(row->separator->gameObject()->activeSelf());
}

TEST_F(Module33Test, TheMemberPanelFillsOneColumnAMemberAndKeepsUnknownStatuses) {
    auto hud = ui::UIFactory::AddChildComponent<Module33Hud>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    EXPECT_FALSE(hud->gameObject()->activeSelf()) << "hidden without members";
    // The panel is inactive when the list arrives, and no frame is stepped afterwards, so the
    // handler itself has to reach it and show it.
    proxy_->HandleMembers(*Members({{3, 2}}));
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    EXPECT_EQ(hud->nameLabels[0]->GetText(), "成员3");
    EXPECT_EQ(hud->statusLabels[0]->GetText(), "准备");
    EXPECT_EQ(hud->nameLabels[1]->GetText(), "");
    proxy_->HandleMembers(*Members({{3, 5}}));
    // Status 5 lies beyond the four texts of the row loaded in SetUp. The column then keeps what
    // it showed, here the text of the status 2 before it.
    EXPECT_EQ(hud->statusLabels[0]->GetText(), "准备") << "status 5 keeps the text";
}

TEST_F(Module33Test, TheTimedIconCellShortensItsCountAtTheTablesThreshold) {
    framework::ConfigTables::Instance().SetTableForTests(names::kModule33ConfigTable,
                                                         framework::Json::Deserialize(R"({"countdown_seconds": 60})"));
    Module33CountdownThreshold threshold;
    // The cell finds the threshold through this service slot. It is declared after the threshold
    // and so is released first, which keeps the slot from pointing to a destroyed object.
    engine::ScopedService<ui::IIconCountdownThreshold> slot(&threshold);
    EXPECT_EQ(threshold.Threshold(), 60);
    auto cell = ui::UIFactory::AddChildComponent<ui::IconCell>(root_->gameObject(), 0, 0, 0);
    // The object's name is what makes the icon cell a candidate for the short form, so it has to
    // be set before the tick.
    cell->gameObject()->SetName(ui::IconCell::kCountdownCellName);
    cell->decorateText = false;
    cell->EnsureLabel();
    const auto& f = framework::DateTimeText::Instance();
    const std::string shortForm = framework::TextTable::GetTextById(ui::IconCell::kCountdownTextId);
    struct Case {
        int32_t before;
        std::string shown;
    };
    for (const Case& c : {Case{62, f.FormatHourMinSec(61)}, Case{61, shortForm + f.FormatMinSec(60)},
                          Case{10, shortForm + f.FormatMinSec(9)}}) {
        // A tick first takes one off and then chooses the form. From 62 it shows 61, above the
        // threshold of 60, in the long form; from 61 it shows 60, which already counts as short;
        // from 10 it shows 9.
        cell->countdownSeconds = c.before;
        cell->CountdownTick();
        EXPECT_EQ(cell->textLabel->GetText(), c.shown) << c.before;
    }
    cell->StopCountdown();
    // The config tables are shared by the whole process and TearDown does not reset them, so the
    // test removes its own table.
    framework::ConfigTables::Instance().Reset();
    EXPECT_EQ(ui::IconCell::kCountdownCellName, std::to_string(Module33Data::kKeyIdStart))
        << "the short form is the feature menu's entry of the contest, named by its activity id";
}
