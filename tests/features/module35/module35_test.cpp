// Module35's rules: the state shows panel A without an open draw and the
// ten tiles with one (lists shorter than ten leave the rest at 0); tiles at
// the maximum disable the reroll buttons; the busy time and the affordable
// check of the draw buttons; the count-up of a collect; the tiers of the
// tiles; the exchange dialog's stepper, cost and confirm.
#include "features/module35/Module35.h"

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module35/Module35Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0692.h"
#include "net/messages/Msg0693.h"
#include "net/messages/Msg0695.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// The tests run without a server: messages are built in memory and handed to the window's own
// methods, and requests are caught as notifications by a recorder. The window is read through its
// public members, right after a call or after a counted number of engine steps. The text table and
// the local player are shared by the process, so TearDown gives both back.
class Module35Test : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        test::ClearItemModuleConnection();
        framework::TextTable::ResetForTests();
        // These are the texts the assertions read: 108010 and 108011 label the two counters,
        // 108012 the remaining count, and 108017 is the notice for a confirm with no units. They
        // are loaded before the window is shown, so its labels find them.
        framework::TextTable::Load("108010=甲{0}\n108011=乙{0}\n108012=剩余{0}\n108017=请选择次数\n");
        RegisterModule35();
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        window_ = engine::GameObject::Create(names::kModule35WindowName)->AddComponent<Module35Window>().get();
        window_->Show();
        engine::test::Step(3);
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        test::ClearItemModuleConnection();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // The two lists vary; the counters and costs are fixed and differ from one another, so a label
    // that reads the wrong field fails its check. The message belongs to the returned pointer, so
    // in a call such as *State({}, {}) it ends with that statement.
    static std::unique_ptr<net::Msg0695> State(std::vector<int32_t> values, std::vector<int32_t> counters) {
        auto p = std::make_unique<net::Msg0695>();
        net::Msg0695& m = *p;
        m.tileValues = std::move(values);
        m.tileCounters = std::move(counters);
        m.counterA = 100;
        m.counterB = 7;
        m.firstCost = 50;
        m.drawsUsed = 3;
        m.secondCost = 20;
        m.thirdCost = 30;
        m.fourthCost = 40;
        return p;
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    Module35Window* window_ = nullptr;
};

}  // namespace

TEST_F(Module35Test, TheStateShowsPanelAWithoutADrawAndTheTilesWithOne) {
    // Empty lists mean no open draw. The labels then show counterA 100, counterB 7 and thirdCost
    // 30 from State.
    window_->ShowState(*State({}, {}));
    EXPECT_TRUE(window_->panelA->activeSelf());
    EXPECT_FALSE(window_->panelB->activeSelf());
    EXPECT_EQ(window_->labelA->GetText(), "甲100");
    EXPECT_EQ(window_->remainingLabel->GetText(), "剩余7");
    EXPECT_EQ(window_->costLabel3->GetText(), "30");

    // The server sends ten entries; three give tiles 3-9 the value 0.
    window_->ShowState(*State({12, 5, 21}, {1, 0, 1}));
    EXPECT_TRUE(window_->panelB->activeSelf());
    ASSERT_EQ(window_->tiles.size(), 10u);
    EXPECT_EQ(window_->tiles[0]->value, 12);
    EXPECT_EQ(window_->tiles[0]->counter, 1);
    EXPECT_EQ(window_->tiles[2]->value, 21);
    for (int i = 3; i < 10; ++i) EXPECT_EQ(window_->tiles[i]->value, 0) << i;
}

TEST_F(Module35Test, TilesAtTheMaximumDisableTheRerollButtons) {
    // Tiles at 0 do not keep the buttons enabled: the first row holds nothing but 21 and 0 and
    // ends disabled, while the single 5 in the second row keeps both buttons enabled.
    struct Case {
        std::vector<int32_t> values;
        bool enabledAfter;
    } cases[] = {{{21, 0, 21, 0, 0, 0, 0, 0, 0, 0}, false}, {{21, 5, 0, 0, 0, 0, 0, 0, 0, 0}, true}};
    for (const Case& c : cases) {
        // Enabled again before each row, since the first row leaves the buttons disabled and the
        // second must show that ShowTiles does not disable them.
        window_->SetRerollEnabled(true);
        net::Msg0692 m;
        m.tileValues = c.values;
        m.tileCounters = std::vector<int32_t>(10, 0);
        window_->ShowTiles(m);
        EXPECT_EQ(window_->rerollButton0->IsEnabled(), c.enabledAfter) << c.values[1];
        EXPECT_EQ(window_->rerollButton1->IsEnabled(), c.enabledAfter) << c.values[1];
    }
    // All ten at 0: disabled at once.
    window_->SetRerollEnabled(true);
    net::Msg0692 zeros;
    zeros.tileValues = std::vector<int32_t>(10, 0);
    zeros.tileCounters = std::vector<int32_t>(10, 0);
    window_->ShowTiles(zeros);
    EXPECT_FALSE(window_->rerollButton0->IsEnabled());
}

TEST_F(Module35Test, DrawButtonsSendAlwaysButPlayTheEffectOnlyWhenAffordableAndNotBusy) {
    test::NotificationRecorder recorder({Module35Note::RequestRoll.Name()});
    test::ServerSendsBalances(0, 0, 30, 30);
    window_->ShowState(*State({}, {}));

    // Ten draws used stop the effect although the balances cover the cost; the request still goes
    // out. With 9 below, the same press plays it, so the limit lies between the two.
    window_->drawsUsed = 10;
    window_->OnButton(window_->rollButton0->gameObject());
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(window_->effectsStarted, 0) << "ten draws used";
    // A second press within 0.2 s does nothing.
    window_->OnButton(window_->rollButton0->gameObject());
    EXPECT_EQ(recorder.entries.size(), 1u);

    window_->busy = false;
    window_->drawsUsed = 9;
    window_->OnButton(window_->rollButton0->gameObject());
    EXPECT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(window_->effectsStarted, 1) << "60 pays the cost of 50";

    window_->busy = false;
    // The last two balances still add up to 60, yet no effect plays: they do not count for
    // rollButton1, and the first balance of 19 is below the secondCost of 20.
    test::ServerSendsBalances(19, 0, 30, 30);
    window_->OnButton(window_->rollButton1->gameObject());
    EXPECT_EQ(recorder.entries.size(), 3u);
    EXPECT_EQ(*recorder.entries.back().body.TryAs<int32_t>(), 1);
    EXPECT_EQ(window_->effectsStarted, 1) << "19 does not pay 20";
}

TEST_F(Module35Test, TheCountUpRunsThirtyTicksFromTheOldCounters) {
    window_->ShowState(*State({}, {}));
    net::Msg0693 collect;
    collect.counterA = 160;
    collect.counterB = 7;
    collect.secondCost = 20;
    collect.drawsUsed = 4;
    window_->ShowCollect(collect);
    EXPECT_EQ(window_->oldCounterA, 100);
    // The engine is not stepped after ShowCollect, so the ticks counted are the ones made by hand.
    // The first keeps the old total and puts the gain beside it: 160 - 100 = 60.
    window_->CountUpTick();
    EXPECT_EQ(window_->labelA->GetText(), "甲100 +60");
    for (int i = 1; i < 30; ++i) window_->CountUpTick();
    EXPECT_EQ(window_->countUpTicks, 30);
    window_->CountUpTick();
    EXPECT_EQ(window_->labelA->GetText(), "甲160");
}

TEST_F(Module35Test, TilesDropTheirLabelOnATierChange) {
    // The four results fit steps of five starting at 1, (value - 1) / 5 + 1 in whole numbers: 5
    // gives 1, 6 gives 2 and 21 gives 5.
    EXPECT_EQ(Module35TileView::TierOf(1), 1);
    EXPECT_EQ(Module35TileView::TierOf(5), 1);
    EXPECT_EQ(Module35TileView::TierOf(6), 2);
    EXPECT_EQ(Module35TileView::TierOf(21), 5);
    EXPECT_EQ(Module35TileView::SymbolName(0, 2), std::string(names::kModule35SymbolPrefixA) + "2");
    EXPECT_EQ(Module35TileView::SymbolName(1, 0),
              std::string(names::kModule35SymbolPrefixB) + names::kModule35SymbolZero);
    Module35TileView& tile = *window_->tiles[0];
    tile.Show(3, 0);
    engine::test::Step(1);
    // A marker outside the expected result, so the check can tell a step written by the next Show
    // from one left by an earlier Show.
    tile.lastDropStep = -1;
    tile.Show(7, 0);
    EXPECT_EQ(tile.lastDropStep, 1) << "tier 2 against tier 1";
    EXPECT_EQ(tile.symbolName, std::string(names::kModule35SymbolPrefixA) + "2");
    tile.lastDropStep = -1;
    tile.Show(9, 1);
    EXPECT_EQ(tile.lastDropStep, -1) << "the same tier";
    EXPECT_EQ(tile.symbolName, std::string(names::kModule35SymbolPrefixB) + "2");
    // A collect on a tile without a symbol changes its values only.
    tile.Collect();
    EXPECT_EQ(tile.value, 0);
    EXPECT_EQ(tile.oldValue, 9);
    EXPECT_EQ(tile.counter, 0);
}

TEST_F(Module35Test, ACollectFliesTheSymbolToItsCounterAtItsSpeedAndRemovesIt) {
    Module35TileView& tile = *window_->tiles[0];
    tile.value = 12;
    tile.counter = 1;
    tile.holder = ui::UIFactory::AddChildAt(tile.gameObject(), 0, 0, 0);
    tile.symbol = ui::UIFactory::AddChildAt(tile.gameObject(), 0, 0, 0);
    // A handle of the test's own: it follows the object itself, whatever the tile does with its
    // member, and turns false once the object is destroyed.
    engine::Handle<engine::GameObject> holder = tile.holder;
    tile.Collect();
    // Tile 0 sits at (30, -40) in the tile area; counter B's target is (-31, -350).
    const engine::Vector3 target(-31, -350, 0);
    // The way is (-61, -310), about 316 units long, so the flight lasts about 316 / kFlySpeed
    // seconds.
    const float seconds = (target - engine::Vector3(30, -40, 0)).magnitude() / Module35TileView::kFlySpeed;
    engine::test::StepFor(seconds / 2);
    const engine::Vector3 halfway = holder->transform()->localPosition();
    // y falls during the flight, so a greater y means less way covered; the midpoint is -40 - 155
    // = -195.
    EXPECT_GT(halfway.y, -40 - 310.0f / 2) << "ease-in: less than half the way at half the time";
    // The extra 0.1 s carries the flight past its end; with the 0.6 s below, 0.7 s have passed
    // since then, more than the 0.5 s before the removal.
    engine::test::StepFor(seconds / 2 + 0.1);
    EXPECT_EQ(holder->transform()->localPosition(), target);
    EXPECT_EQ(holder->transform()->parent(), window_->tileArea->transform());
    engine::test::StepFor(0.6);
    EXPECT_FALSE(holder) << "removed 0.5 s after the flight";
    EXPECT_EQ(tile.counter, 0);
}

TEST_F(Module35Test, TheExchangeDialogKeepsTheUnitsWithinCounterA) {
    test::NotificationRecorder recorder({Module35Note::RequestExchange.Name()});
    test::NoticeLog notices;
    Module35ExchangeDialog* dialog = Module35ExchangeDialog::Instance();
    // One unit costs 5 of counter A, so 4 pays for none and the stepper starts at 0.
    dialog->ShowWith(4, 0);
    engine::test::Step(3);
    ASSERT_TRUE(dialog->stepper);
    EXPECT_EQ(dialog->stepper->GetValue(), 0);
    EXPECT_EQ(dialog->costLabel->GetText(), "甲0");
    dialog->OnConfirm(nullptr);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"请选择次数"}));

    dialog->counterA = 23;
    // 6 units would cost 30 of the 23 there are. OnCountChanged lowers them to 23 / 5 = 4 whole
    // units, which cost 20.
    dialog->stepper->SetValue(6);
    dialog->OnCountChanged();
    EXPECT_EQ(dialog->stepper->GetValue(), 4);
    EXPECT_EQ(dialog->costLabel->GetText(), "甲20");
    dialog->stepper->SetValue(3);
    dialog->OnConfirm(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(*recorder.entries[0].body.TryAs<int32_t>(), 3);
}

TEST_F(Module35Test, TheExchangeDialogGivesUpItsIconsAtCloseAndShowsThemAgainOnASecondShowing) {
    // The same dialog object serves both showings: it is closed, not destroyed, and must build its
    // icons again after giving them up.
    Module35ExchangeDialog* dialog = Module35ExchangeDialog::Instance();
    for (int32_t showing = 0; showing < 2; ++showing) {
        dialog->ShowWith(23 + showing * 10, 2 + showing);
        engine::test::Step(3);
        ASSERT_EQ(dialog->icons.size(), 6u) << "showing " << showing;
        for (const auto& icon : dialog->icons) {
            ASSERT_TRUE(icon) << "showing " << showing;
            EXPECT_TRUE(icon->gameObject()->activeInHierarchy()) << "showing " << showing;
        }
        // The counters of this showing, not of the first.
        EXPECT_EQ(dialog->labelA->GetText(), "甲" + std::to_string(23 + showing * 10));
        EXPECT_EQ(dialog->labelB->GetText(), "乙" + std::to_string(2 + showing));
        dialog->Close();
        engine::test::Step(2);
        EXPECT_TRUE(dialog->icons.empty()) << "showing " << showing;
    }
}

TEST_F(Module35Test, TheExchangeDialogLaysItsSecondPanelOnTheOverlayAndSlicesTheFirst) {
    Module35ExchangeDialog* dialog = Module35ExchangeDialog::Instance();
    dialog->ShowWith(23, 0);
    engine::test::Step(3);
    ASSERT_TRUE(dialog->panel1 && dialog->panel2);
    EXPECT_EQ(dialog->panel1->GetSpriteType(), uikit::UISpriteType::Sliced);
    EXPECT_EQ(dialog->panel1->transform()->parent(), dialog->contentRoot->transform());
    // The two panels hang on different parents, so the position of panel2 is relative to
    // prefabChild and not to contentRoot.
    EXPECT_EQ(dialog->panel2->transform()->parent(), dialog->prefabChild->transform());
    EXPECT_EQ(dialog->panel2->transform()->localPosition(), engine::Vector3(160, -134, 0));
    dialog->Close();
}
