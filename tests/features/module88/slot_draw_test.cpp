// The twelve-slot draw's rules: where a run lands and how long it goes, the
// window's draw states (no list, a target off the wheel, a full bag, a run
// under way, a claim waiting for its answer or refused), the step pace of
// the fast toggle, and the guide action popup's two kinds.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideActionPopup.h"
#include "features/guide/GuideNames.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module88/Module88Names.h"
#include "features/module88/SlotDrawWindow.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "scene/entity/SceneLookups.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;

namespace {

// The loop works on the bare SlotDrawRun without a window. Start adds two laps of twelve to the
// target and counts from the slot the run stands on, so the expected steps are 24 + target -
// standing: 0 to 4 gives 28, 3 to 11 gives 32, and 11 to 0 gives only 13.
TEST(Module88SlotDrawRun, EachRunGoesTwiceRoundAndLandsOnTheTarget) {
    struct Case {
        int32_t standing, target, steps;
    };
    // The run starts on the slot it stands on and stops on the target two
    // laps later, whichever side of the start the target lies.
    for (const Case c : {Case{0, 4, 28}, Case{4, 4, 24}, Case{11, 0, 13}, Case{3, 11, 32}, Case{0, 0, 24}}) {
        SlotDrawRun run;
        run.landingSlot = c.standing;
        run.targetStep = c.target;
        run.Start();
        // Advance yields one slot per call and an empty optional at the end, so the length of this
        // list is the number of steps. Its first entry is the standing slot itself, not the one
        // after it.
        std::vector<int32_t> visited;
        while (auto slot = run.Advance()) visited.push_back(*slot);
        SCOPED_TRACE(testing::Message() << "from " << c.standing << " to " << c.target);
        EXPECT_EQ(int32_t(visited.size()), c.steps);
        EXPECT_EQ(run.landingSlot, c.target);
        ASSERT_FALSE(visited.empty());
        EXPECT_EQ(visited.front(), c.standing);
        for (int32_t slot : visited) EXPECT_TRUE(SlotDrawRun::IsSlot(slot));
    }
}

// The target step is not reduced to a slot between runs. 5 grows to 29 for the first run and to 53
// for the second, and 53 - 5 makes the 48 steps expected below, twice what a freshly set target of
// 5 would take.
TEST(Module88SlotDrawRun, ARunWithoutANewTargetLandsOnTheSameSlotAgain) {
    SlotDrawRun run;
    run.targetStep = 5;
    run.Start();
    while (run.Advance()) {}
    // A leftover step value must not matter: Start counts again from the landing slot. Were the 1
    // kept, the second run would take 52 steps instead of 48.
    run.step = 1;
    run.Start();
    int32_t steps = 0;
    while (run.Advance()) ++steps;
    EXPECT_EQ(run.landingSlot, 5);
    EXPECT_EQ(steps, 48) << "the target step keeps growing by two laps";
}

// Stands in for the notice service and keeps the texts in the order shown, so a test can check
// both how many notices came up and what they said.
struct Notices : framework::INoticeService {
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class SlotDrawWindowTest : public features::test::ModuleWindowTest {
protected:
    static constexpr int32_t kTicketKey = 7;
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    // The catalogue is a singleton that outlives a test, so it is emptied here before the draw
    // registers and again in Unregister; otherwise one test's bag would show up in the next.
    void Register() override {
        ItemCatalog::ResetForTests();
        RegisterSlotDraw();
    }
    // With no proxies registered, a request the window sends goes no further than the facade,
    // where a recorder can see it. The tests play the server by sending the reply notes
    // themselves.
    void RegisterProxies() override {}
    void Unregister() override {
        AppFacade::Instance().RemoveMediator(SlotDrawMediator::NAME);
        ItemCatalog::ResetForTests();
    }
    // A bag of the capacity holding the draw's ticket, of the count, at kTicketKey.
    static void FillBag(int32_t capacity, int32_t tickets) {
        // The bag holds exactly one entry whatever the ticket count, so a capacity of 1 makes it
        // full and 40 leaves room for a prize. The entry's index is kTicketKey, the same key that
        // List puts into the body and that a claim carries.
        ItemGroupList bag{
            std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, kTicketKey, "100301", tickets, 0)};
        ItemCatalog::Instance().Init(capacity, bag);
        ItemCatalog::Instance().ProcessQueue();
    }
    // Builds the body of the list reply. Prize ids cycle through four items, so i = 4 is 100301
    // again, while the amounts run on as i + 1. The target goes in unchecked, which lets tests
    // pass negative values and values past the wheel.
    static BodyTable List(int32_t targetLess1, int32_t prizeCount) {
        ItemGroupList prizes;
        for (int32_t i = 0; i < prizeCount; ++i)
            prizes.push_back(std::make_shared<ItemGroupEntry>(0, i, "10030" + std::to_string(1 + i % 4), i + 1, 0));
        return {{keys::First, kTicketKey}, {keys::SecondLess1, targetLess1}, {keys::Entries, engine::Value(prizes)}};
    }
    SlotDrawWindow* Open() {
        auto* w = OpenWindow<SlotDrawWindow>(names::kSlotDrawWindowName);
        Pump(2);
        return w;
    }
    void SendList(int32_t targetLess1, int32_t prizeCount) {
        framework::Send(AppFacade::Instance(), item_names::Msg0429Reply, List(targetLess1, prizeCount));
    }
    // Frames until the run lands (bounded).
    int32_t RunOut(SlotDrawWindow& w) {
        int32_t frames = 0;
        // The bound keeps a run that does not land from hanging the suite. At the normal pace of
        // four frames a step, 400 frames cover 100 steps; a longer run needs the fast toggle.
        while (w.running && frames < 400) {
            Pump();
            ++frames;
        }
        return frames;
    }
    static bool DrawEnabled(SlotDrawWindow& w) { return w.drawButton && w.drawButton->isEnabled; }
    // Declaration order matters: members are destroyed in reverse, so the slot that holds the
    // pointer goes before the recorder it points to.
    Notices notices_;
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

// The module's name on the shared fixture's tests.
using Module88SlotDrawWindow = SlotDrawWindowTest;

TEST_P(Module88SlotDrawWindow, TheListFillsTheTwelveSlotsAndTheCount) {
    FillBag(40, 3);
    SlotDrawWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(DrawEnabled(*w)) << "nothing to draw before the list";
    // The handler is called directly, past the disabled button, so this checks that OnDrawClick
    // itself refuses a draw without a list. Other tests here use the same direct call for their
    // blocked states.
    w->OnDrawClick(nullptr);
    EXPECT_FALSE(w->running);

    // A short list leaves the last slots empty; a long one shows twelve.
    for (int32_t count : {5, 14}) {
        SendList(3, count);
        ASSERT_EQ(w->slotCells.size(), 12u);
        EXPECT_EQ(w->prizes.size(), size_t(count));
        EXPECT_TRUE(w->hasTarget);
        EXPECT_TRUE(DrawEnabled(*w));
    }
    // The expected label takes the item's name from the catalogue, so a changed name in the item
    // table does not break the test; only the count and the suffix are fixed here.
    auto item = ItemCatalog::Instance().GetById(kTicketKey);
    ASSERT_TRUE(item);
    EXPECT_EQ(w->countLabel->GetText(), item->itemName + " x3剩余");
    EXPECT_EQ(w->slotCells[4]->transform()->localPosition(),
              engine::Vector3(w->slotPositions[4].x, w->slotPositions[4].y, -1.5f));
}

// A negative target cannot simply be wrapped like a large one: in C++ -30 % 12 is -6, which is no
// slot. The window therefore treats it as having no target and blocks the draw until a usable one
// arrives.
TEST_P(Module88SlotDrawWindow, ANegativeTargetAllowsNoDrawAndOnePastTheWheelLandsModuloTwelve) {
    FillBag(40, 3);
    SlotDrawWindow* w = Open();
    ASSERT_NE(w, nullptr);
    for (int32_t bad : {-1, -30}) {
        SendList(bad, 12);
        EXPECT_FALSE(w->hasTarget) << bad;
        EXPECT_FALSE(DrawEnabled(*w)) << bad;
        w->OnDrawClick(nullptr);
        EXPECT_FALSE(w->running) << bad;
    }
    // The next target of the server puts the wheel back in order, or not.
    framework::Send(AppFacade::Instance(), item_names::Msg0430Reply, BodyTable{{keys::C, 6}});
    EXPECT_TRUE(DrawEnabled(*w));
    // The next-target reply is taken as it stands, with no shift by one: 6 in the body is target
    // step 6. The reply after it shows that a negative value also takes away a target already
    // held.
    EXPECT_EQ(w->run.targetStep, 6);
    framework::Send(AppFacade::Instance(), item_names::Msg0430Reply, BodyTable{{keys::C, -2}});
    EXPECT_FALSE(DrawEnabled(*w));
    // A target step past the wheel is run to, and lands on it modulo twelve.
    w->fastToggle->SetState(true);
    // 100 is 8 * 12 + 4, so it lands on 4. Standing on 0 after the first round, that run takes 100
    // + 24 = 124 steps, which at four frames each would be 496 frames and beyond RunOut's bound;
    // hence the fast toggle.
    for (const auto& [target, landing] : {std::pair{12, 0}, std::pair{100, 4}}) {
        SendList(target, 12);
        // In the second round the claim of the first landing is still unanswered. The draw must be
        // enabled all the same, so a new list ends that wait just as a next-target reply does.
        ASSERT_TRUE(DrawEnabled(*w)) << target;
        w->OnDrawClick(nullptr);
        RunOut(*w);
        EXPECT_EQ(w->run.landingSlot, landing) << target;
    }
}

TEST_P(Module88SlotDrawWindow, ItsFrameCloseButtonClosesItAndEachPrizeDrawsInItsFrame) {
    FillBag(40, 3);
    SlotDrawWindow* w = Open();
    ASSERT_NE(w, nullptr);
    SendList(3, 12);
    Pump(2);
    // Each prize's icon cell stands above its slot's frame, not under it.
    for (const auto& [slot, cell] : w->slotCells) {
        ASSERT_TRUE(cell && cell->background) << slot;
        // Icon cell and slot frame are siblings under one holder, so the frame is found by walking
        // the holder's direct children; those without an atlas sprite are skipped. A frame of
        // equal or higher depth could cover the icon, hence the strict comparison.
        engine::Transform* holder = cell->transform()->parent();
        for (int32_t k = 0; k < holder->childCount(); ++k)
            if (auto frame = holder->GetChild(k)->gameObject()->GetComponent<uikit::UIAtlasSprite>())
                EXPECT_LT(frame->GetDepth(), cell->background->GetDepth()) << slot;
    }
    ASSERT_TRUE(w->closeButton);
    EXPECT_TRUE(w->closeButton->gameObject()->activeInHierarchy()) << "the player can close the draw";
    // The frames pumped after the close may destroy the window and leave w dangling. The handle
    // can still be asked then, and the check accepts either outcome: the object is gone, or it
    // exists but is no longer open.
    engine::Handle<SlotDrawWindow> window(w);
    w->OnCloseClicked(w->closeButton->gameObject());
    Pump(2);
    EXPECT_TRUE(!window || !window->IsOpen());
}

TEST_P(Module88SlotDrawWindow, AFullBagShowsTheNoticeAndLeavesTheRunAlone) {
    // Capacity 1 is used up by the ticket entry itself, so there is no place left for a prize.
    FillBag(1, 3);
    SlotDrawWindow* w = Open();
    ASSERT_NE(w, nullptr);
    SendList(4, 12);
    // A copy, not a reference, since it has to keep the values from before the click. Had the run
    // started, its target step would have grown from 4 to 28; the unchanged 4 shows that the
    // fullness check comes before Start.
    const SlotDrawRun before = w->run;
    w->OnDrawClick(nullptr);
    EXPECT_FALSE(w->running);
    EXPECT_EQ(w->run.step, before.step);
    EXPECT_EQ(w->run.targetStep, before.targetStep);
    ASSERT_EQ(notices_.shown.size(), 1u);
    EXPECT_EQ(notices_.shown[0], framework::TextTable::GetTextById(SlotDrawWindow::kFullText));
}

TEST_P(Module88SlotDrawWindow, TheFastToggleStepsEveryFrameAndTheNormalPaceEveryFourth) {
    FillBag(40, 5);
    SlotDrawWindow* w = Open();
    ASSERT_NE(w, nullptr);
    SendList(0, 12);
    struct Case {
        bool fast;
        int32_t framesPerStep;
    };
    for (const Case c : {Case{true, 1}, Case{false, 4}}) {
        w->fastToggle->SetState(c.fast);
        w->OnDrawClick(nullptr);
        ASSERT_TRUE(w->running);
        // From the first step on, the pace is even.
        const int32_t first = w->run.step;
        // Pumps up to the next step change, so that counting begins right on a step and a delay
        // before the first one does not distort it. From there 8 steps need 8 frames when fast and
        // 32 at the normal pace.
        for (int32_t i = 0; i < 8 && w->run.step == first; ++i) Pump();
        const int32_t start = w->run.step;
        Pump(8 * c.framesPerStep);
        EXPECT_EQ(w->run.step - start, 8) << (c.fast ? "fast" : "normal");
        EXPECT_FALSE(DrawEnabled(*w)) << "no second run while one goes";
        RunOut(*w);
        EXPECT_FALSE(w->running);
        EXPECT_EQ(w->run.landingSlot, 0);
        // The next run waits for the server's next target.
        framework::Send(AppFacade::Instance(), item_names::Msg0430Reply, BodyTable{{keys::C, 0}});
    }
}

TEST_P(Module88SlotDrawWindow, ALandingClaimsThePrizeAndWaitsForTheAnswer) {
    FillBag(40, 3);
    SlotDrawWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // The recorder is in place before the run, so the exact comparison below also proves that
    // neither note goes out early, on the list or on the click. The claim has to come before the
    // done note.
    support::NotificationRecorder notes({item_names::RequestMsg0431.Name(), SlotDrawDoneNote.Name()});
    SendList(7, 12);
    w->fastToggle->SetState(true);
    w->OnDrawClick(nullptr);
    RunOut(*w);
    EXPECT_EQ(w->run.landingSlot, 7);
    ASSERT_EQ(notes.Names(), (std::vector<std::string>{item_names::RequestMsg0431.Name(), SlotDrawDoneNote.Name()}));
    EXPECT_EQ(*notes.Last<int32_t>(item_names::RequestMsg0431.Name()), kTicketKey);
    EXPECT_EQ(*notes.Last<int32_t>(SlotDrawDoneNote.Name()), 2);
    ASSERT_TRUE(w->prizeMarker);
    EXPECT_EQ(w->prizeMarker->transform()->localPosition(), w->prizeMarkerPosition);
    auto item = ItemCatalog::Instance().GetById(kTicketKey);
    // The count shown drops from 3 to 2 on landing, while the claim is still unanswered; the label
    // does not wait for the server.
    EXPECT_EQ(w->countLabel->GetText(), item->itemName + " x2剩余");

    struct Case {
        const char* answer;
        bool refused;
    };
    // Each round starts in the waiting state left by the previous landing: the run to 7 for the
    // first, the draw after the refusal for the second. That is why the loop body ends with a full
    // run, and why the order of the two cases decides the final landing on 2.
    for (const Case c : {Case{"refused", true}, Case{"next target", false}}) {
        SCOPED_TRACE(c.answer);
        EXPECT_TRUE(w->awaitingClaim);
        EXPECT_FALSE(DrawEnabled(*w));
        w->OnDrawClick(nullptr);
        EXPECT_FALSE(w->running) << "a claim waits for its answer";
        if (c.refused)
            framework::Send(AppFacade::Instance(), item_names::SlotDrawRefused, 5);
        else
            framework::Send(AppFacade::Instance(), item_names::Msg0430Reply, BodyTable{{keys::C, 2}});
        EXPECT_FALSE(w->awaitingClaim);
        EXPECT_TRUE(DrawEnabled(*w));
        w->OnDrawClick(nullptr);
        RunOut(*w);
    }
    EXPECT_EQ(w->run.landingSlot, 2);
}

TEST_P(Module88SlotDrawWindow, TheLastTicketEndsTheDrawsAndCloseRestoresTheItemWindow) {
    // A single ticket, so the first landing uses up the supply.
    FillBag(40, 1);
    SlotDrawWindow* w = Open();
    ASSERT_NE(w, nullptr);
    SendList(1, 12);
    w->fastToggle->SetState(true);
    w->OnDrawClick(nullptr);
    RunOut(*w);
    framework::Send(AppFacade::Instance(), item_names::Msg0430Reply, BodyTable{{keys::C, 3}});
    // The reply brings a valid target, 3, yet the draw stays blocked: having a target is not
    // enough without a ticket left.
    EXPECT_TRUE(w->exhausted);
    EXPECT_FALSE(DrawEnabled(*w));
    // The fields are read straight after Close with no Pump in between, because a pumped frame
    // could destroy the window and leave w dangling.
    w->Close();
    EXPECT_FALSE(w->prizeMarker);
    EXPECT_FALSE(w->running);
    EXPECT_FALSE(AppFacade::Instance().HasMediator(SlotDrawMediator::NAME));
}

// TEST_P bodies run only for the values given here. Another renderer kind in the list would run
// the whole suite once more on that backend.
INSTANTIATE_TEST_SUITE_P(Software, Module88SlotDrawWindow, testing::Values(engine::RendererKind::Software),
                         backendtest::BackendName);

// ---------------------------------------------------------------- guide action popup

// The window kind 1 opens, as the skill module registers it.
struct OpenedWindow : ui::WindowBase {};

class GuideActionPopupTest : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        GuideActionPopup::RegisterType();
        // Binds the empty window type to the name that the popup's action asks for, so the open
        // request meets a registered type.
        engine::Class<OpenedWindow>(names::kGuideActionWindowName).Base<ui::WindowBase>();
        scene::SceneLookups::StoryLock = false;
    }
    void RegisterProxies() override {}
    // Instance and StoryLock are static and outlast the test. A popup left behind would make the
    // next Show keep it with its old kind, so it is destroyed at once, the handle cleared and the
    // lock released.
    void Unregister() override {
        if (GuideActionPopup::Instance) engine::Object::DestroyImmediate(GuideActionPopup::Instance->gameObject());
        GuideActionPopup::Instance = {};
        scene::SceneLookups::StoryLock = false;
    }
};

// The first popup wins: Show(1001) neither replaces it nor changes its kind from 1. A caller that
// wants another kind has to get rid of the standing popup first.
TEST_P(GuideActionPopupTest, ASecondShowKeepsTheOnePopupAndItsKind) {
    GuideActionPopup::Show(1);
    auto first = GuideActionPopup::Instance;
    ASSERT_TRUE(first);
    GuideActionPopup::Show(1001);
    EXPECT_EQ(GuideActionPopup::Instance.get(), first.get());
    EXPECT_EQ(first->kind, 1);
    EXPECT_TRUE(scene::SceneLookups::StoryLock);
    EXPECT_TRUE(scene::SceneLookups::SceneHolds()) << "the own character is held while it waits";
}

TEST_P(GuideActionPopupTest, EachKindShowsItsOwnPartsAndAction) {
    struct Case {
        int32_t kind;
        bool closeAndItem;
        bool secondPicture;
        int32_t caption;
        const char* sentName;
    };
    // The cases keep raw pointers into these two strings, so both must outlive the loop; a c_str()
    // taken from a temporary would dangle.
    const std::string windowOpen = framework::kWindowOpen.Name();
    const std::string choice = GuideActionChoiceNote.Name();
    for (const Case c : {Case{1, true, false, GuideActionPopup::kOpenCaption, windowOpen.c_str()},
                         Case{1001, false, true, GuideActionPopup::kChoiceCaption, choice.c_str()},
                         Case{7, false, false, 0, nullptr}}) {
        SCOPED_TRACE(c.kind);
        support::NotificationRecorder notes({windowOpen, choice});
        GuideActionPopup::Show(c.kind);
        auto popup = GuideActionPopup::Instance;
        ASSERT_TRUE(popup);
        Pump(2);
        // Parts that a kind does not use are absent, not merely hidden, so their handles test
        // false. Kind 7 belongs to neither known kind and gets just the action button, with an
        // empty caption.
        EXPECT_EQ(bool(popup->closeButton), c.closeAndItem);
        EXPECT_EQ(bool(popup->icon), c.closeAndItem);
        EXPECT_EQ(bool(popup->infoLabel), c.closeAndItem);
        EXPECT_EQ(bool(popup->picture1001), c.secondPicture);
        ASSERT_TRUE(popup->actionButton);
        EXPECT_EQ(popup->actionButton->GetText(), c.caption ? framework::TextTable::GetTextById(c.caption) : "");
        popup->OnActionClick(nullptr);
        Pump(2);
        // The action has to remove the popup and release the lock for every kind, even one that
        // sends nothing. The loop depends on it, since the next Show would otherwise keep this
        // popup.
        EXPECT_FALSE(GuideActionPopup::Instance);
        EXPECT_FALSE(scene::SceneLookups::StoryLock);
        if (!c.sentName) {
            EXPECT_TRUE(notes.entries.empty());
            continue;
        }
        ASSERT_EQ(notes.Names(), std::vector<std::string>{c.sentName});
        if (c.kind == 1) {
            const auto* request = notes.Last<framework::WindowOpenRequest>(windowOpen);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->windowName, names::kGuideActionWindowName);
            EXPECT_EQ(request->mode, 0);
        } else {
            EXPECT_EQ(*notes.Last<int32_t>(choice), 1001);
        }
    }
}

// Two conditions must hold together for event 2: the quest equals introQuest and the viewer
// window's feature is open. The first two calls each miss one of them. Event 4 compares with
// blockerQuest instead and also opens the blocker feature.
TEST_P(GuideActionPopupTest, TheGuidesQuestStepsRaiseItWithoutAHost) {
    GuideSession::introQuest = 303;
    GuideSession::blockerQuest = 302;
    GuideSession::OnQuestEvent2(303);
    EXPECT_FALSE(GuideActionPopup::Instance) << "the window's feature is not open yet";
    ui::GameGlobals::SetFeatureOpen(names::kGuideModelViewerWindow, true);
    GuideSession::OnQuestEvent2(302);
    EXPECT_FALSE(GuideActionPopup::Instance) << "another quest";
    GuideSession::OnQuestEvent2(303);
    ASSERT_TRUE(GuideActionPopup::Instance);
    EXPECT_EQ(GuideActionPopup::Instance->kind, GuideActionPopup::kKindWindow);
    // Without this, the popup raised by event 2 would still stand and event 4 would leave its kind
    // at kKindWindow. The popup raised next is left to Unregister.
    engine::Object::DestroyImmediate(GuideActionPopup::Instance->gameObject());

    GuideSession::OnQuestEvent4(302);
    ASSERT_TRUE(GuideActionPopup::Instance);
    EXPECT_EQ(GuideActionPopup::Instance->kind, GuideActionPopup::kKindChoice);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(names::kGuideBlockerFeature, false));
    GuideSession::ResetForTests();
    ui::GameGlobals::ResetOpenFeatures();
}

// Closing shares the action's clean-up but not its note: the popup goes and the lock is released,
// while neither the window request nor the choice is sent. Kind 1 is used because it has a close
// button.
TEST_P(GuideActionPopupTest, TheCloseButtonSendsNothingAndFreesTheScene) {
    support::NotificationRecorder notes({framework::kWindowOpen.Name(), GuideActionChoiceNote.Name()});
    GuideActionPopup::Show(1);
    auto popup = GuideActionPopup::Instance;
    Pump(2);
    ASSERT_TRUE(popup && popup->closeButton);
    popup->OnCloseClick(nullptr);
    Pump(2);
    EXPECT_TRUE(notes.entries.empty());
    EXPECT_FALSE(scene::SceneLookups::StoryLock);
    EXPECT_FALSE(GuideActionPopup::Instance);
}

INSTANTIATE_TEST_SUITE_P(Software, GuideActionPopupTest, testing::Values(engine::RendererKind::Software),
                         backendtest::BackendName);

}  // namespace
