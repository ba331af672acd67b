// The score board's row click: it always stops the automatic play; on the
// two targeting maps the row's entity (when it has one) is targeted, on the
// hunt map the row's player is located and walked to, elsewhere nothing
// more. A rebuilt row keeps its labels. The board itself: early replies,
// the countdown, the page layouts, the event maps' badge, the dragging and
// the one shared board with its switch.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/instance/InfoPanel.h"
#include "features/module65/Module65Names.h"
#include "features/module66/Module66Data.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// Stands in for the scene's targeting: keeps each asked id in call order and answers true every
// time, so a test can compare the whole list and catch a repeated request as well as a wrong id.
struct TargetsFake final : IInfoRowTargets {
    std::vector<int64_t> asked;
    bool TargetEntity(int64_t id) override {
        asked.push_back(id);
        return true;
    }
};

struct LocatorFake final : IInfoRowLocator {
    std::vector<std::string> located;
    void Locate(const std::string& name) override { located.push_back(name); }
};

// Each test gets an empty engine, a cleared facade, fresh Module66Data and one built row under its
// own UI root. The order matters: the reset comes first, the types are registered before widgets
// are made, and the local player is in place before the row is built.
class InfoRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        Module66Data::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The DataManager shares this very object, so a test changes the map the row sees simply
        // by writing own_->MapId.
        framework::DataManager::Instance().LocalPlayer = own_;
        root_ = uikit::UITools::CreateUI(false);
        cell_ = ui::UIFactory::AddChildComponent<InfoRowCell>(root_->gameObject(), 0, 0, 0);
        cell_->Build();
    }
    // Undoes the process-wide state first and shuts the engine down last. The auto play flag is
    // static and would otherwise carry over into the next test.
    void TearDown() override {
        framework::SceneContext::PeriodicActionRunning = false;
        Module66Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Fires the handler held by the row's event relay instead of calling a method of the row, so
    // the tests also cover that Build hooked the click up.
    void Click() { uikit::UIEventRelay::Get(cell_->gameObject())->onClick(cell_->gameObject()); }

    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<uikit::UIRenderPanel> root_;
    engine::Handle<InfoRowCell> cell_;
};

}  // namespace

TEST_F(InfoRowTest, AClickStopsAutoPlayAndActsByMapAndEntity) {
    // The cases pair maps with entity ids to separate the two conditions. Map 30401 locates by
    // name with id 0 and with 55 alike and never targets; 40003 targets 55 but asks nothing for id
    // 0; 10400 ignores 55, so having an entity is not enough by itself.
    const struct {
        int32_t map;
        int64_t entityId;
        bool locates;
        int64_t targeted;  // 0: no target asked for
    } cases[] = {
        {30401, 0, true, 0},    {30401, 55, true, 0},   {40003, 0, false, 0},
        {40003, 55, false, 55}, {30201, 77, false, 77}, {10400, 55, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map) + ", entity " + std::to_string(c.entityId));
        // The fakes are made anew for each case, so their lists hold only this click's calls. Each
        // is declared before its ScopedService, which is therefore destroyed first and does not
        // outlive the fake it points to.
        TargetsFake targets;
        engine::ScopedService<IInfoRowTargets> installed(&targets);
        LocatorFake locator;
        engine::ScopedService<IInfoRowLocator> locating(&locator);
        own_->MapId = c.map;
        InfoEntry row;
        row.name = "云天行";
        row.entityId = c.entityId;
        cell_->SetEntry(engine::Value(row));
        // Set again in every pass because the previous click cleared it; without this the check
        // below would hold even if the click did nothing.
        framework::SceneContext::PeriodicActionRunning = true;

        Click();

        EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning) << "auto play stops on every map";
        EXPECT_EQ(locator.located, c.locates ? std::vector<std::string>{"云天行"} : std::vector<std::string>{});
        EXPECT_EQ(targets.asked, c.targeted ? std::vector<int64_t>{c.targeted} : std::vector<int64_t>{});
    }
}

TEST_F(InfoRowTest, ARowWithoutEntryOrTargetsOnlyStopsAutoPlayAndRebuildingKeepsTheLabels) {
    // A targeting map is chosen on purpose: the row with entity 55 set below gets as far as
    // wanting a target, and no IInfoRowTargets is installed to take the request.
    own_->MapId = 40003;
    framework::SceneContext::PeriodicActionRunning = true;
    Click();  // nothing shown yet
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning);

    InfoEntry row;
    row.entityId = 55;
    cell_->SetEntry(engine::Value(row));
    Click();  // no scene to ask: nothing happens

    // The handles are taken before the second Build and compared after it; a Build that made its
    // labels again would leave different handles in the row.
    const auto first = cell_->firstLabel, name = cell_->nameLabel, score = cell_->scoreLabel;
    cell_->Build();
    EXPECT_EQ(cell_->firstLabel, first);
    EXPECT_EQ(cell_->nameLabel, name);
    EXPECT_EQ(cell_->scoreLabel, score);
}

namespace {

InfoEntry Row(int64_t number, const std::string& name) {
    InfoEntry e;
    e.firstNumber = number;
    e.name = name;
    return e;
}

// Rows are numbered from 1 to count, so Rows(2) gives 行1 and 行2, and a count of 0 gives an empty
// page.
std::vector<InfoEntry> Rows(int64_t count) {
    std::vector<InfoEntry> rows;
    for (int64_t i = 1; i <= count; ++i) rows.push_back(Row(i, "行" + std::to_string(i)));
    return rows;
}

}  // namespace

// What a reply sets before the board's first frame shows once it is built;
// the countdown ends on the end text and can run again; the append layout
// adds a pulled-in page below the rows shown.
TEST_F(InfoRowTest, TheBoardShowsEarlyRepliesCountsDownAndAppendsPages) {
    own_->MapId = 10400;
    auto board = ui::UIFactory::AddChildComponent<InfoPanel>(root_->gameObject(), 0, 0, 0);
    board->SetColoredText("剩余时间", engine::Color(1, 0, 0, 1));
    board->SetTexts("排名", "名字", "积分");
    board->SetSubLayout(Rows(2));
    engine::test::Step(3);
    ASSERT_TRUE(board->IsBuilt());
    EXPECT_EQ(board->colouredLabel->GetText(), "剩余时间");
    EXPECT_EQ(board->colouredLabel->GetColor(), engine::Color::white) << "the build makes every label white";
    board->SetColoredText("剩余时间", engine::Color(1, 0, 0, 1));
    EXPECT_EQ(board->colouredLabel->GetColor(), engine::Color(1, 0, 0, 1)) << "a built line takes its colour";
    EXPECT_EQ(InfoPanel::Existing(), board.get()) << "a board made by its owner is the shared one";
    EXPECT_EQ(board->titles[1]->GetText(), "名字");
    ASSERT_TRUE(board->list && board->list->GetList());
    EXPECT_EQ(board->list->GetList()->items.size(), 2u);
    EXPECT_FALSE(board->mapBadge) << "no badge off maps 40001 and 40003";

    // The ticks are called by hand and no frame is stepped in between, so the numbers are exact: 1
    // ends after a single tick, and 90 shows 89 after one.
    board->StartCountdown(1);
    EXPECT_TRUE(board->countdownRunning);
    board->OnCountdownTick();
    EXPECT_FALSE(board->countdownRunning);
    EXPECT_EQ(board->countdownLabel->GetText(), framework::TextTable::GetTextById(names::kInfoCountdownEndText));
    board->StartCountdown(90);
    board->OnCountdownTick();
    EXPECT_TRUE(board->countdownRunning) << "a countdown after an ended one ticks again";
    EXPECT_EQ(board->countdownLabel->GetText(), framework::DateTimeText::Instance().FormatMinSec(89));

    // With the append layout the 3 new rows join the 2 shown, making 5. Back on the default layout
    // a page replaces the list, so the 4 rows below give 4 and not 9.
    board->SetLayout(names::kInfoLayoutAppend);
    EXPECT_TRUE(board->list->loadNextEnabled);
    board->SetSubLayout(Rows(3));
    EXPECT_EQ(board->list->GetList()->items.size(), 5u) << "the page goes below the rows shown";
    board->SetLayout(names::kInfoLayoutDefault);
    EXPECT_TRUE(board->list->loadNextEnabled) << "a later key keeps the pulls";
    board->SetSubLayout(Rows(4));
    EXPECT_EQ(board->list->GetList()->items.size(), 4u);
}

TEST_F(InfoRowTest, TheBoardsBadgeAndNumberShowOnTheEventMapsOnly) {
    const struct {
        int32_t map;
        const char* sprite;  // nullptr: no badge
    } cases[] = {{40003, names::kInfoBadgeSpriteA}, {40001, names::kInfoBadgeSpriteB}, {20100, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        own_->MapId = c.map;
        // Written in every pass, before the board is made, because Close sets this static back to
        // 0. Starting from 7 makes that reset visible on the map without a badge too.
        InfoPanel::MapNumberValue = 7;
        auto board = ui::UIFactory::AddChildComponent<InfoPanel>(root_->gameObject(), 0, 0, 0);
        engine::test::Step(2);
        board->SetLayout(names::kInfoLayoutDefault);
        EXPECT_EQ(bool(board->mapBadge), c.sprite != nullptr);
        EXPECT_EQ(bool(board->mapNumber), c.sprite != nullptr);
        // Both sides are booleans that have to agree: on 40001 the sprite must be B, on 40003 it
        // must not be.
        if (c.sprite) EXPECT_EQ(board->mapBadge->GetSpriteName() == names::kInfoBadgeSpriteB, c.map == 40001);
        board->Close();
        EXPECT_EQ(InfoPanel::MapNumberValue, 0) << "a close resets the number";
        engine::test::Step(1);
    }
}

TEST_F(InfoRowTest, ARowClickLetsTheBoardDragOnlyWithMoreRowsThanFit) {
    auto board = ui::UIFactory::AddChildComponent<InfoPanel>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(2);
    // The two counts sit on either side of the limit: 4 rows still fit and leave dragging off, 5
    // turn it on. The click gets a null object, so the outcome rests on the row count and not on
    // which row was clicked.
    for (const int64_t count : {4, 5}) {
        SCOPED_TRACE(std::to_string(count) + " rows");
        board->SetSubLayout(Rows(count));
        board->OnEntryClicked(nullptr);
        auto drag = board->list->PanelObject()->GetComponent<uikit::UILegacyDragPanel>();
        ASSERT_TRUE(drag);
        EXPECT_EQ(drag->enabled(), count > 4);
    }
}

// The one shared board: made once under the UI root at the top-left
// anchor plus its offset; showing it through the switch makes it when
// there is none, hiding closes it, and the next one starts afresh.
TEST_F(InfoRowTest, TheSharedBoardIsMadeOnceAtTheTopLeftAnchorAndTheSwitchClosesIt) {
    // The shared board has no owner to hand it a parent, so the root and the anchor must both be
    // set before the first call that makes one.
    ui::UIRoots::SetUIRoot(root_->gameObject());
    auto anchor = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    ui::HudScreenAnchors::Place(anchor.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
    const engine::Vector3 corner = anchor->transform()->localPosition();
    // Existing only looks the board up, while Instance makes one when there is none. The checks
    // for absence must therefore use Existing, or they would create what they look for.
    EXPECT_EQ(InfoPanel::Existing(), nullptr);
    InfoPanelSwitch::SetInfoPanelShown(false);
    EXPECT_EQ(InfoPanel::Existing(), nullptr) << "hiding no board makes none";

    InfoPanelSwitch::SetInfoPanelShown(true);
    InfoPanel* board = InfoPanel::Existing();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(InfoPanel::Instance(), board) << "one board";
    EXPECT_EQ(board->transform()->parent(), root_->transform());
    // The corner is cut to whole units before the offset is added. A corner of (-480.6, 320.4),
    // for example, becomes (-480, 320) and puts the board at (-510, 205).
    EXPECT_EQ(board->transform()->localPosition(),
              engine::Vector3(float(int32_t(corner.x)) - 30, float(int32_t(corner.y)) - 115, 0));
    EXPECT_EQ(board->homeX, int32_t(corner.x) - 30);
    EXPECT_TRUE(board->gameObject()->activeSelf());
    // Marks this board with titles of its own; if the next board took over any of its state, the
    // title check below would find 甲 instead of the default text.
    board->SetTexts("甲", "乙", "丙");

    InfoPanelSwitch::SetInfoPanelShown(false);
    EXPECT_EQ(InfoPanel::Existing(), nullptr);
    engine::test::Step(1);
    InfoPanel* next = InfoPanel::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->titleTexts[0], framework::TextTable::GetTextById(names::kInfoTitleTextA))
        << "a new board starts with its own titles";
    // Hiding the board directly must clear the shared one just as the switch does.
    next->Show(false);
    EXPECT_EQ(InfoPanel::Existing(), nullptr);
    // The anchors and the UI root are static and the fixture's TearDown does not reset them, so
    // this test clears what it set, before the objects they refer to go away.
    ui::HudScreenAnchors::Reset();
    ui::UIRoots::Reset();
}
