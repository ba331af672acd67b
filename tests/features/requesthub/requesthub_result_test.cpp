// The hub result window's rules and views: the count-ups (by the integer
// thirtieth, then the exact total), the leave button's decision by map and flags,
// the next-stage request list and the guide row's next open step, the
// experience percent, the star reveal (positions, the special maps, no
// more than three stars, a page also without stars), the leave countdown,
// the random card pick when the card countdown runs out, the cards' turn
// and doubling, the raised count cap while cards live, the stage flags and
// the leave poll after the next-stage request.
#include <set>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/HubTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubController.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageRewardCard.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0280.h"
#include "net/messages/Msg0399.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1086.h"
#include "scene/state/SceneState.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/ValueText.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using Controller = RequestHubController;
namespace n = features::names;

namespace {

// Builds the stage record the window reads. The default counterB of 40 is above 30, so it has a
// non-zero count step, while counterA at 0 has none; a test that checks the count-ups passes both
// itself.
std::shared_ptr<const net::Msg0280> Record(int32_t stars, int32_t counterA = 0, int32_t counterB = 40) {
    auto m = std::make_shared<net::Msg0280>();
    m->seconds = 75;
    m->stars = stars;
    m->counterA = counterA;
    m->counterB = counterB;
    return m;
}

// View state, scene state, the local player, texts, tables and event channels are static or
// singletons and outlive a test. They are therefore reset both before and after each one; new
// shared state that the window comes to read needs its reset added here as well.
class HubResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        features::test::ResetHubViews();
        RegisterHubResultWindow();
        framework::TextTable::Load("hub.result.leave=离开\nhub.result.card_leave=走\n");
        HubViewState::ResetForTests();
        scene::SceneState::ResetAllForTests();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        // 20120 is an ordinary map where stars are revealed, and level 30 is the key the
        // experience test looks up. A test that needs another map sets MapId before it builds the
        // window or runs the reveal.
        own_->MapId = 20120;
        own_->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    // The UI root and the channels are let go before the engine shuts down, because UIRoots was
    // handed an object that belongs to that engine.
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewState::ResetForTests();
        scene::SceneState::ResetAllForTests();
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // Calls BuildFrame by hand so that the window is ready on return, with no wait for its frame.
    // The raw pointer is good while root_ lives, since the window is its child. Calling this again
    // adds a further window beside the earlier ones.
    Controller* Window() {
        auto w = ui::UIFactory::AddChildComponent<Controller>(root_->gameObject(), 0, 0, 0);
        w->BuildFrame(nullptr);
        return w.get();
    }
    // The reveal run without its waits; the waits it asked for.
    static std::vector<float> Reveal(Controller* w) {
        // Steps the routine by hand: each MoveNext that returns true leaves the wait it asks for,
        // in seconds, in Current. No engine time passes, so the stars and the page are there when
        // the loop ends. The window's result has to be set first.
        StarRevealRoutine routine;
        routine.window = w;
        std::vector<float> waits;
        while (routine.MoveNext()) waits.push_back(routine.Current());
        return waits;
    }
    // Sets result directly instead of calling SetResult, which starts the timed reveal itself.
    // That way the reveal runs once, here, and the page is complete on return.
    static Controller* Built(Controller* w, int32_t stars) {
        w->result = Record(stars);
        Reveal(w);
        return w;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST(HubResultRules, CountUpsStepByTheIntegerThirtieth) {
    const struct {
        int32_t total;
        // The division is done on integers before the result becomes a float: 100 / 30 gives 3,
        // not 3.33, and 29 gives 0, so a total below 30 does not move during the count.
        float step;
    } steps[] = {{100, 3}, {29, 0}, {30, 1}, {4500, 150}, {0, 0}};
    for (const auto& c : steps) EXPECT_EQ(Controller::CountStep(c.total), c.step) << c.total;
    EXPECT_EQ(Controller::CounterText(180), "180");
    EXPECT_EQ(Controller::CounterText(0), "0");
}

TEST(HubResultRules, LeaveButtonByMapAndFlags) {
    // The first four columns are the inputs and the last three the expected decision. With reenter
    // false the flag gets set and no card page opens, whether or not the leave is sent. With
    // reenter true the flag is left alone and exactly one of sendLeave and cardPage holds. Map
    // 28120 shows the open flag switching between the two, while 22050 and 21103 send the leave
    // even with open set.
    struct Case {
        bool reenter;
        int32_t map;
        bool open, listed;
        bool send, cardPage, setReenter;
    } cases[] = {
        {false, 24010, false, false, true, false, true}, {false, 20100, false, false, false, false, true},
        {true, 28120, false, false, true, false, false}, {true, 28120, true, false, false, true, false},
        {true, 20100, false, false, false, true, false}, {true, 22050, true, false, true, false, false},
        {true, 21103, true, false, true, false, false},  {true, 29110, true, true, true, false, false},
        {true, 28741, false, false, false, true, false},
    };
    // A failure prints just the map, and 28120 and 20100 each stand in two rows, so look at the
    // reenter and open columns too when one of those is named.
    for (const Case& c : cases) {
        const auto step = Controller::DecideLeave(c.reenter, c.map, c.open, c.listed);
        EXPECT_EQ(step.sendLeave, c.send) << c.map;
        EXPECT_EQ(step.cardPage, c.cardPage) << c.map;
        EXPECT_EQ(step.setReenter, c.setReenter) << c.map;
    }
}

TEST(HubResultRules, NextStageListsPercentsAndCardKinds) {
    // The first element is the map's band: 20350 goes down to its hundred, 20300, but 20117 to its
    // ten, 20110, and then carries two zeros. With 9 and 8 the list moves on to 3 and starts again
    // at 1; with 3 and 6 it stays at 2 and takes the 6.
    EXPECT_EQ(Controller::NextStageList(20350, 2, 9, 8), (std::vector<int32_t>{20300, 3, 1}));
    EXPECT_EQ(Controller::NextStageList(20350, 2, 3, 6), (std::vector<int32_t>{20300, 2, 6}));
    EXPECT_EQ(Controller::NextStageList(20117, 2, 3, 6), (std::vector<int32_t>{20110, 0, 0}));
    // A maximum of 0 counts as full, which also avoids dividing by it. Otherwise the share is held
    // to 0 through 100: 50 of 200 gives 25, 300 of 200 stops at 100 and -5 becomes 0.
    EXPECT_EQ(Controller::ExperiencePercent(50, 0), 100);
    EXPECT_EQ(Controller::ExperiencePercent(300, 200), 100);
    EXPECT_EQ(Controller::ExperiencePercent(50, 200), 25);
    EXPECT_EQ(Controller::ExperiencePercent(-5, 200), 0);
    EXPECT_EQ(Controller::ResultItemId(102), 207000003);
    // A few small kinds stand for fixed item ids, other small or negative ones give -1, and a
    // large value such as 200001 is already an item id and comes back unchanged. Kind 5, one of
    // those giving -1, is what the card tests below use for a reward without an item.
    const std::pair<int32_t, int32_t> kinds[] = {{0, 207000001}, {2, 207000004}, {101, 207000006}, {102, 207000003},
                                                 {1, -1},        {5, -1},        {-3, -1},         {200001, 200001}};
    for (auto [kind, id] : kinds) EXPECT_EQ(StageRewardCard::ItemIdOfKind(kind), id) << kind;
}

TEST_F(HubResultTest, NextOpenStepReadsTheGuideRow) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kHubResultStageTable,
        framework::Json::Deserialize(R"({"2": [{"open": 1}, {"open": 1}, {"open": 1}, {"open": 1}, {"open": 1},
                                              {"open": 0}, {"open": 1}, {"open": 0}],
                                         "3": [{"open": 1}, {"open": 1}, {"open": 1}, {"open": 1}, {"open": 1},
                                              {"open": 1}, {"open": 1}, {"open": 1}]})"));
    // HubValue1 picks the row. In row 2 the first entry with open at 0 is the sixth, and steps
    // count from 1, so the answer is 6. Row 3 has no such entry and falls back to its last step,
    // 8; a HubValue2 of 9, past the end of the row, gives 8 as well.
    scene::SceneState::HubValue1 = 2;
    scene::SceneState::HubValue2 = 3;
    EXPECT_EQ(Controller::NextOpenStep(), 6);
    scene::SceneState::HubValue1 = 3;
    EXPECT_EQ(Controller::NextOpenStep(), 8);
    scene::SceneState::HubValue2 = 9;
    EXPECT_EQ(Controller::NextOpenStep(), 8);
}

TEST_F(HubResultTest, StarRevealShowsUpToThreeStarsThenThePage) {
    Controller* w = Window();
    w->result = Record(3);
    // One second before the first star, then half a second for each star, so three stars ask for
    // four waits.
    EXPECT_EQ(Reveal(w), (std::vector<float>{1.0f, 0.5f, 0.5f, 0.5f}));
    ASSERT_EQ(w->stars.size(), 3u);
    // The gaps are 119 and 115, so the places are a fixed list and cannot be worked out from one
    // spacing.
    const float xs[] = {-112, 7, 122};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(w->stars[i]);
        EXPECT_EQ(w->stars[i]->transform()->localPosition(), engine::Vector3(xs[i], -50, 0));
        EXPECT_EQ(w->stars[i]->GetWidth(), 95);
    }
    EXPECT_TRUE(w->resultPageBuilt);
    ASSERT_TRUE(w->timerButton);
    EXPECT_EQ(w->timerButton->gameObject()->name(), n::kHubResultLeaveButtonName);

    // A record with more stars than the three places shows three.
    Controller* more = Window();
    more->result = Record(5);
    EXPECT_EQ(Reveal(more).size(), 4u);
    EXPECT_EQ(more->stars.size(), 3u);
}

TEST_F(HubResultTest, SpecialMapsAndZeroStarsStillGetThePage) {
    // On these maps the reveal asks for its first wait alone and goes straight to the page. Not
    // even the holder for the stars is made, so code that uses starHolder must allow for it being
    // empty.
    for (int32_t map : {21103, 22050, 40101, 40104}) {
        own_->MapId = map;
        Controller* w = Window();
        w->result = Record(3);
        EXPECT_EQ(Reveal(w), (std::vector<float>{1.0f})) << map;
        EXPECT_TRUE(w->stars.empty()) << map;
        EXPECT_FALSE(w->starHolder) << map;
        EXPECT_TRUE(w->timerButton) << map;
    }
    // Near neighbours of the special maps behave normally, which pins the exact ids: 40102 lies
    // between 40101 and 40104 and still gets its stars. Two stars take 1 + 2 waits.
    for (int32_t map : {21100, 21108, 22100, 40102}) {
        own_->MapId = map;
        Controller* w = Window();
        w->result = Record(2);
        EXPECT_EQ(Reveal(w).size(), 3u) << map;
        EXPECT_EQ(w->stars.size(), 2u) << map;
    }
    // No stars: the page and its leave button all the same, a second after the record.
    own_->MapId = 20120;
    Controller* w = Window();
    // This time SetResult runs the reveal on engine time. The checks at 0.9 and 1.2 seconds stand
    // on either side of the one-second wait, with room for the length of a frame.
    w->SetResult(Record(0));
    engine::test::StepFor(0.9);
    EXPECT_FALSE(w->resultPageBuilt);
    engine::test::StepFor(0.3);
    EXPECT_TRUE(w->resultPageBuilt);
    EXPECT_TRUE(w->timerButton);
}

TEST_F(HubResultTest, RecordBeforeTheFrameWaitsForIt) {
    // The component is added without Window(), which would build the frame at once and leave
    // nothing to wait for.
    auto w = ui::UIFactory::AddChildComponent<Controller>(root_->gameObject(), 0, 0, 0);
    w->SetResult(Record(1));
    engine::test::StepFor(2.0);
    EXPECT_FALSE(w->resultPageBuilt) << "no frame yet";
    w->BuildFrame(nullptr);
    // One star needs 1.0 + 0.5 seconds after the frame is there, so 1.7 is enough. The two seconds
    // spent before the frame did not build the page.
    engine::test::StepFor(1.7);
    EXPECT_TRUE(w->resultPageBuilt);
    EXPECT_EQ(w->stars.size(), 1u);
}

TEST_F(HubResultTest, CountersRunSixtyStepsThenShowTheirValues) {
    Controller* w = Window();
    // The counters are chosen for their steps: 100 moves by 3 a tick, and 20 is below 30 and has
    // step 0.
    w->result = Record(1, 100, 20);
    Reveal(w);
    ASSERT_TRUE(w->counterLabel3);
    EXPECT_EQ(w->counterLabel3->GetText(), n::kHubResultCounterInitial);
    EXPECT_EQ(w->counterLabel4->GetText(), "20");
    // The first tick that changes the label may come a little after the page is built, so up to
    // three ticks are allowed. Stopping at the change makes this exactly step one.
    for (int i = 0; i < 3 && w->counterLabel3->GetText() == n::kHubResultCounterInitial; ++i)
        framework::EventChannels::TickAll();
    EXPECT_EQ(w->counterLabel3->GetText(), "3");
    EXPECT_EQ(w->counterLabel4->GetText(), "0") << "below 30 stays at 0";
    // One step is already done and this loop adds 58 more, which makes 59 steps of 3, or 177. A
    // step is a thirtieth of the total but the run lasts sixty, hence a number above 100 until the
    // end.
    for (int i = 1; i < Controller::kCountFrames - 1; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(w->counterLabel3->GetText(), "177") << "the count runs past its total";
    // The end of the run replaces the running number with the exact total. That is also what
    // brings the second counter from 0 back to 20.
    for (int i = 0; i < 3; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(w->counterLabel3->GetText(), "100");
    EXPECT_EQ(w->counterLabel4->GetText(), "20");
}

TEST_F(HubResultTest, ExperienceShowsOnAValueBarBesideAPlainLevelLabel) {
    // The row key is the player's level and its first element the experience needed, held as a
    // string. With Field18 at 50 the bar shows 50 of 200, which is 25%. Both must be set before
    // the window is built.
    framework::ConfigTables::Instance().SetTableForTests(n::kHubResultLevelTable,
                                                         framework::Json::Deserialize(R"({"30": ["200"]})"));
    own_->Field18 = 50;
    Controller* w = Built(Window(), 1);
    const auto bars = w->root->GetComponentsInChildren<ui::ValueBar>(true);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->transform()->localPosition(), engine::Vector3(-170, -157, 0));
    EXPECT_EQ(ui::TextForm(bars[0]->properties[ui::ValueBar::kTextKey]), "25%");
    EXPECT_EQ(ui::TextForm(bars[0]->properties[ui::ValueBar::kMaximumKey]), "200");
    EXPECT_EQ(ui::TextForm(bars[0]->properties[ui::ValueBar::kValueKey]), "50");
    EXPECT_EQ(ui::TextForm(bars[0]->properties[ui::ValueBar::kWidthKey]), "350");
    // The level label is picked out by its text, so a change to the "Lv." form fails at the ASSERT
    // and not at the style checks.
    uikit::UILabel* level = nullptr;
    for (const auto& l : w->root->GetComponentsInChildren<uikit::UILabel>(true))
        if (l->GetText() == "Lv.30") level = l.get();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetFontSize(), 25);
    EXPECT_EQ(level->GetEffectDistance(), engine::Vector2(1, 1)) << "not the result style";
    EXPECT_EQ(level->GetEffectColor(), engine::Color::black);
}

TEST_F(HubResultTest, LeaveCountdownCountsDownAndActsOnce) {
    support::NotificationRecorder recorder({HubNote::Command10400902.Name()});
    // Map 24010 with the flag off is the case where the leave decision both sends the command and
    // sets ReenterOnAck, so the end of the countdown can be seen in two places.
    own_->MapId = 24010;
    HubViewState::ReenterOnAck = false;
    Controller* w = Built(Window(), 3);
    ASSERT_TRUE(w->timerLabel);
    EXPECT_EQ(w->timerLabel->GetText(), "离开(10)");
    // The label starts at 10. Nine ticks bring it to 1 without sending anything; the tenth reaches
    // zero, drops the number from the text and does what the button would do.
    for (int32_t left = 9; left >= 1; --left) {
        w->TickCountdown();
        EXPECT_EQ(w->timerLabel->GetText(), "离开(" + std::to_string(left) + ")");
    }
    EXPECT_TRUE(recorder.entries.empty());
    w->TickCountdown();
    EXPECT_EQ(w->timerLabel->GetText(), "离开");
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_TRUE(HubViewState::ReenterOnAck);
}

TEST_F(HubResultTest, CardCountdownPicksAnyCardAtRandomThenLeaves) {
    support::NotificationRecorder recorder({HubNote::Msg0398.Name(), HubNote::Command10400902.Name()});
    HubViewState::ReenterOnAck = true;
    std::set<int32_t> picked;
    // Tries seeds until each of the four cards has been picked, with 60 as a limit so that a pick
    // that leaves out a card fails instead of looping. Each round needs a new window, because a
    // picked one leaves at its next timer.
    for (int seed = 0; seed < 60 && picked.size() < 4; ++seed) {
        Controller* w = Built(Window(), 3);
        w->OnButton(w->timerButton->gameObject());
        ASSERT_EQ(w->cards.size(), 4u) << "the leave button opens the card page";
        // Each face is built by hand, since no frame passes here between opening the page and the
        // pick.
        for (auto& card : w->cards) card->BuildFace(nullptr);
        // Seeding directly before the timer keeps random numbers drawn while the page was built
        // from shifting the pick.
        engine::Random::InitState(seed);
        recorder.entries.clear();
        w->OnCardTimer();
        // The index sent counts from 1 while cards counts from 0, hence the minus one when the
        // picked card is checked below.
        const int32_t* index = recorder.Last<int32_t>(HubNote::Msg0398.Name());
        ASSERT_TRUE(index);
        EXPECT_GE(*index, 1);
        EXPECT_LE(*index, 4);
        picked.insert(*index);
        EXPECT_TRUE(w->cardPicked);
        EXPECT_EQ(w->countdown, Controller::kAfterRandomPickCountdown);
        EXPECT_TRUE(w->cards[size_t(*index - 1)]->Picked());
        // The timer's action after a pick: leave at once.
        w->OnCardTimer();
        EXPECT_EQ(recorder.Names().back(), HubNote::Command10400902.Name());
    }
    EXPECT_EQ(picked, (std::set<int32_t>{1, 2, 3, 4}));
}

// The card page's effect starts the hop when it arrives before a pick; one
// that arrives after the pick leaves the picked cards still.
TEST_F(HubResultTest, TheCardEffectStartsTheHopOnlyBeforeAPick) {
    for (bool pickedFirst : {false, true}) {
        SCOPED_TRACE(pickedFirst ? "effect after the pick" : "effect before the pick");
        Controller* w = Built(Window(), 3);
        w->OnButton(w->timerButton->gameObject());
        ASSERT_EQ(w->cards.size(), 4u);
        for (auto& card : w->cards) card->BuildFace(nullptr);
        if (pickedFirst) w->OnCardPicked(w->cards[1]->gameObject());
        // Hands the effect over as its loader would, with the name by which the window tells what
        // has arrived. Since it may come before or after the pick, the window has to look at the
        // pick at that moment.
        w->PlaceEffect(engine::GameObject::Create(n::kHubResultCardEffect), n::kHubResultCardEffect);
        EXPECT_EQ(w->hopArmed, !pickedFirst);
    }
}

TEST_F(HubResultTest, PickedDoubledCardTurnsShowsItsFaceAndDoublesTheCount) {
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize("{}"));
    auto card = ui::UIFactory::AddChildComponent<StageRewardCard>(root_->gameObject(), 0, 0, 0);
    card->BuildFace(nullptr);
    net::Msg1014 reward;
    reward.itemId = 5;  // an icon kind: the cell's text, no item
    reward.amount = 5;
    // Both cards in this test get the same reward and the same second argument, 1. What differs is
    // the call that starts the turn: OnPicked here, Flip for the other card.
    card->SetReward(reward, 1);
    EXPECT_FALSE(card->iconText.empty());
    EXPECT_EQ(card->itemCell->GetCount(), 5) << "the icon shows the amount";
    card->OnPicked();
    std::vector<int32_t> angles;
    // The limit of 40 is well above the 24 steps expected, so a turn that does not end fails the
    // count below instead of hanging the test.
    for (int i = 0; i < 40 && card->Turning(); ++i) {
        card->FlipStep();
        angles.push_back(card->angle);
    }
    EXPECT_EQ(angles.size(), 24u) << "12 + 11 turning steps and the end";
    EXPECT_EQ(card->cardSprite->GetSpriteName(), n::kHubCardPickedFaceSprite);
    EXPECT_TRUE(card->itemCell->gameObject()->activeSelf());
    EXPECT_TRUE(card->doublingEffect);

    // The other cards turn to the plain face and never double.
    auto other = ui::UIFactory::AddChildComponent<StageRewardCard>(root_->gameObject(), 0, 0, 0);
    other->BuildFace(nullptr);
    other->SetReward(reward, 1);
    other->Flip();
    for (int i = 0; i < 40 && other->Turning(); ++i) other->FlipStep();
    EXPECT_EQ(other->cardSprite->GetSpriteName(), n::kHubCardFaceSprite);
    EXPECT_FALSE(other->doublingEffect);
}

TEST_F(HubResultTest, DoublingShowsTwiceTheCount) {
    auto card = ui::UIFactory::AddChildComponent<StageRewardCard>(root_->gameObject(), 0, 0, 0);
    card->BuildFace(nullptr);
    auto item = std::make_shared<framework::ItemData>();
    item->count = 5;
    card->itemCell->SetOrClearData(item);
    // Calls the end of the doubling directly, without the turn or the effect. The cell doubles its
    // own shown number, 5 to 10, and does not write to the item, which is shared through a pointer
    // and would carry the change to its other holders.
    card->EndDoubling();
    EXPECT_EQ(card->itemCell->GetCount(), 10);
    EXPECT_EQ(item->count, 5) << "the reward itself stays as the server gave it";

    // An icon reward (no item record) doubles its shown amount as well.
    auto icon = ui::UIFactory::AddChildComponent<StageRewardCard>(root_->gameObject(), 0, 0, 0);
    icon->BuildFace(nullptr);
    net::Msg1014 reward;
    reward.itemId = 5;
    reward.amount = 7;
    icon->SetReward(reward, 1);
    icon->EndDoubling();
    EXPECT_EQ(icon->itemCell->GetCount(), 14);
}

TEST_F(HubResultTest, CountCapRaisedWhileAnyCardLives) {
    // The cap is static, so this also checks that earlier tests in the same run have put it back.
    ASSERT_EQ(ui::ItemIconCell::shownCountCap, 999);
    std::vector<engine::Handle<StageRewardCard>> cards;
    for (int i = 0; i < 3; ++i)
        cards.push_back(ui::UIFactory::AddChildComponent<StageRewardCard>(root_->gameObject(), 0, 0, 0));
    // The live count is read after a frame has passed, and a destroyed card likewise leaves it by
    // the next step, so each change is followed by Step(1).
    engine::test::Step(1);
    EXPECT_EQ(StageRewardCard::LiveCards(), 3);
    EXPECT_EQ(ui::ItemIconCell::shownCountCap, StageRewardCard::kRaisedCountCap);
    // Two cards go, and not in the order they were made; the cap stays raised for the third. It
    // returns to 999 with the last card, whichever that is.
    for (size_t i : {size_t(1), size_t(0)}) engine::Object::Destroy(cards[i]->gameObject());
    engine::test::Step(1);
    EXPECT_EQ(ui::ItemIconCell::shownCountCap, StageRewardCard::kRaisedCountCap);
    engine::Object::Destroy(cards[2]->gameObject());
    engine::test::Step(1);
    EXPECT_EQ(ui::ItemIconCell::shownCountCap, 999);
}

TEST_F(HubResultTest, StageFlagsGreyOnlyTheirBandsButton) {
    own_->MapId = 20350;
    HubViewState::ReenterOnAck = true;
    Controller* w = Built(Window(), 3);
    w->BuildCardPage();
    ASSERT_TRUE(w->nextStageButton);
    // Makes a message with a single band entry, where a remaining of 0 is what greys the button.
    // The map here is 20350, so its band is 20300 and an entry for 20400 has no effect.
    auto flags = [](int32_t band, int32_t open) {
        auto m = std::make_shared<net::Msg0478>();
        auto e = std::make_unique<net::Msg1086>();
        e->mapId = band;
        e->remaining = open;
        m->records.push_back(std::move(e));
        return m;
    };
    w->ApplyStageFlags(flags(20400, 0));
    EXPECT_EQ(w->nextStageButton->GetColor().r, 1.0f) << "another band's flags";
    w->ApplyStageFlags(flags(20300, 0));
    // Grey is written as red 0 with green left at 1, not as three equal lower channels, so both
    // are checked.
    EXPECT_EQ(w->nextStageButton->GetColor().r, 0.0f);
    EXPECT_EQ(w->nextStageButton->GetColor().g, 1.0f);

    // No next-stage button on maps 20131 and 20531.
    own_->MapId = 20131;
    Controller* plain = Built(Window(), 1);
    plain->BuildCardPage();
    EXPECT_FALSE(plain->nextStageButton);
}

TEST_F(HubResultTest, MediatorPassesBodiesOfAnotherClassAsNone) {
    Controller* w = Window();
    // The mediator is used directly, without the facade. A number as the body must leave the
    // window without a result instead of being read as a record.
    StageResultMediator mediator(w);
    framework::Notification wrong(HubReplyNote::EntryReady.Name(), engine::Value(int32_t(3)));
    mediator.HandleNotification(wrong);
    EXPECT_FALSE(w->result);
    framework::Notification right(HubReplyNote::EntryReady.Name(),
                                  engine::Value(std::shared_ptr<const net::Msg0280>(Record(2))));
    mediator.HandleNotification(right);
    ASSERT_TRUE(w->result);
    EXPECT_EQ(w->result->stars, 2);
}

TEST_F(HubResultTest, NextStageRequestThenTheLeavePollEnds) {
    support::NotificationRecorder recorder({HubNote::Msg0225.Name()});
    framework::TextTable::Load("hub.result.next_stage_mark=1\n");
    // The row key is the map's hundred, 20100 for map 20117, and its nextStage equals the mark
    // loaded just above. The request sent further down uses the ten, 20110, so the two bands must
    // not be mixed up.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kHubCountdownTable, framework::Json::Deserialize(R"({"20100": {"nextStage": "1"}})"));
    own_->MapId = 20117;
    HubViewState::ReenterOnAck = true;
    Controller* w = Built(Window(), 3);
    w->BuildCardPage();
    ASSERT_TRUE(w->nextStageButton) << "band 20100 offers the next stage";
    w->OnButton(w->nextStageButton->gameObject());
    const auto* list = recorder.Last<std::vector<int32_t>>(HubNote::Msg0225.Name());
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<int32_t>{20110, 0, 0}));
    EXPECT_TRUE(w->IsInvoking(Controller::kCloseWhenLeavingMethod));
    // Nothing here lets the player leave, so calling the poll up to its limit must cancel the
    // repeat; otherwise it would go on for as long as the window lives.
    for (int32_t i = 0; i < Controller::kLeavePollLimit; ++i) w->CloseWhenLeaving();
    EXPECT_FALSE(w->IsInvoking(Controller::kCloseWhenLeavingMethod)) << "the poll gives up";
}
