// Module93's proxy and new-skill popup: skill records built from their
// table rows, the newly learned kind-2 skill that opens the popup, the
// pushed bar lists (popup, landing slot and fix-up, or the list stored at
// once, short lists included), and the popup's flight, which always ends
// and always gives the scene its touches back.
#include "features/module93/Module93.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/module93/Module93NewSkillPopup.h"
#include "features/module93/Module93SlotView.h"
#include "features/module93/Module93Window.h"
#include "features/module93/TargetCycleButton.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/ClientSettings.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0153.h"
#include "scene/combat/CombatNames.h"
#include "scene/entity/EntityNames.h"
#include "scene/state/SceneState.h"
#include "ui/RegisterTypes.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;
namespace n = features::names;

namespace {

// Stands in for the main bar. It keeps a copy of each list it is asked to show, so a test can tell
// how often and when the bar was filled. The slot object is null until a test sets it, which
// stands for a bar that has nowhere to fly to.
struct Bar : IModule93Hooks {
    std::vector<std::vector<int32_t>> fills;
    engine::GameObject* slot = nullptr;
    void FillMainBar(const std::vector<int32_t>& slots) override { fills.push_back(slots); }
    engine::GameObject* MainBarSlot(int32_t) override { return slot; }
};

using features::test::Deliver;

// Runs the real proxy and popup against a small skill table and the recording bar. The popup
// instances, the skill data and the table cache are static, so teardown resets them before the
// engine shuts down.
class Module93Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        Module93NewSkillPopup::RegisterType();
        framework::MessageHub::Clear();
        framework::AppFacade::Reset();
        Module93Data::ResetForTests();
        Module93Table::ResetForTests();
        // The rows differ in what they leave out: 1001 has everything, 1002 has no level list and
        // no range, and 20000003 has a name but no description. The tests use these gaps to reach
        // the fallbacks. Id 5555 is used without any row at all.
        framework::ConfigTables::Instance().SetTableForTests(scene::combat_names::kSkillTable,
                                                             framework::Json::Deserialize(R"({
                "1001": {"levels": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "cost": {"0": 11, "2": 33}, "range": 6},
                "1002": {"cost": {"0": 5}},
                "20000001": {"name": "雷", "desc": "新技能"},
                "20000002": {"name": "火", "desc": "新技能"},
                "20000003": {"name": "无"}})"));
        root_ = uikit::UITools::CreateUI(false);
        root_->gameObject()->SetName("UI Root");
        proxy_ = std::make_shared<Module93Proxy>();
        framework::AppFacade::Instance().RegisterProxy(proxy_);
    }
    void TearDown() override {
        framework::AppFacade::Instance().RemoveProxy(Module93Proxy::NAME);
        Module93NewSkillPopup::ResetForTests();
        framework::MessageHub::Clear();
        Module93Data::ResetForTests();
        Module93Table::ResetForTests();
        engine::test::Shutdown();
    }
    // Puts records straight into the data, with nothing but the id set, so a test can choose what
    // counts as known without sending a message through the proxy.
    static void Known(std::vector<int32_t> ids) {
        for (int32_t id : ids) {
            Module93Skill s;
            s.Id = id;
            Module93Data::PutSkill(id, s);
        }
    }
    // Stores a fresh list each time instead of editing the current one. Index 0 is not a bar slot;
    // the slots are at 1 to 4.
    static void SetBar(std::vector<int32_t> slots) {
        Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(std::move(slots)));
    }
    // Delivers a skill list as the server would, from pairs of id and level. A code other than 0
    // marks the reply as failed. The five empty slots and the 9 points are the same in each call,
    // so only the skills vary.
    static void SkillList(std::vector<std::pair<int32_t, int32_t>> skills, int32_t code = 0) {
        net::Msg0153 m;
        for (auto [id, level] : skills) {
            auto& e = m.skills.emplace_back(std::make_unique<net::Msg1012>());
            e->skillId = id;
            e->level = level;
        }
        m.slots = {0, 0, 0, 0, 0};
        m.points = 9;
        Deliver(m, code);
    }
    Bar bar_;
    // Declared after bar_, so it is destroyed first and the hook is withdrawn while the object it
    // points to still exists.
    engine::ScopedService<IModule93Hooks> barSlot_{&bar_};
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<Module93Proxy> proxy_;
};

}  // namespace

// The three skills cover a full row, a partial row and no row. The range is stored in scene units
// at 30 to a grid unit, so 6 becomes 180. The highest cost is taken over all records: 11 for 1001,
// 5 for 1002 and 0 for 5555 give 11.
TEST_F(Module93Test, SkillRecordsComeFromTheirRows) {
    SkillList({{1001, 1}, {1002, 1}, {5555, 3}});
    const Module93Skill& a = Module93Data::Skills.at(1001);
    EXPECT_EQ(a.MaxLevel, 10) << "the level list's length";
    EXPECT_EQ(a.Cost, 11) << "level 1 costs the entry of suffix 0";
    EXPECT_EQ(a.Range, 180) << "six grid units";
    EXPECT_EQ(Module93Data::Skills.at(1002).MaxLevel, 41) << "no level list";
    EXPECT_EQ(Module93Data::Skills.at(5555).Cost, 0) << "no row";
    EXPECT_EQ(Module93Data::MaxCost, 11);
    EXPECT_EQ(Module93Data::Points, 9);

    // A failed list leaves everything as it was.
    SkillList({{1002, 4}}, -5);
    // Had the failed reply been applied, skill 1002 would now stand at level 4 instead of 1.
    EXPECT_EQ(Module93Data::Skills.size(), 3u);
    EXPECT_EQ(Module93Data::Skills.at(1002).Level, 1);
}

// The answer is the first id in the reply's order that is not known yet and is of kind 2, and 0
// when there is none. At least five skills must be known already, so a player who is still
// receiving the first ones sees no popup.
TEST_F(Module93Test, OnlyANewKind2SkillAmongFiveKnownOpensThePopup) {
    struct Case {
        const char* what;
        std::vector<int32_t> known;
        std::vector<int32_t> reply;
        int32_t learned;
    };
    // In the second case six skills are known and 1 is among them, so the search passes it and
    // stops at 20000001 without looking at 20000002. In the third, 20000001 is new as well, but
    // four known skills are one too few. In the last, 7 is new but of another kind, so the search
    // goes on.
    const std::vector<Case> cases = {
        {"all known", {1, 2, 3, 4, 20000001}, {1, 2, 3, 4, 20000001}, 0},
        {"two new kind 2, six known", {1, 2, 3, 4, 5, 6}, {1, 20000001, 20000002}, 20000001},
        {"four known", {1, 2, 3, 4}, {20000001}, 0},
        {"a new one of another kind is passed over", {1, 2, 3, 4, 5}, {7, 20000002}, 20000002},
    };
    for (const Case& c : cases) {
        // Known only adds records, so without this the ids of earlier cases would still count as
        // known.
        Module93Data::ClearSkills();
        Known(c.known);
        EXPECT_EQ(Module93Proxy::NewlyLearnedKind2(c.reply), c.learned) << c.what;
    }
    // The same rule through the whole path, from the message to the popup. The check has to look
    // at the old records: once the reply's own skills are stored, 20000001 would count as known
    // and nothing would open.
    Known({1, 2, 3, 4, 5});
    SkillList({{20000001, 1}});
    ASSERT_TRUE(Module93NewSkillPopup::LearnedInstance);
    EXPECT_EQ(Module93NewSkillPopup::LearnedInstance->SkillId, 20000001);
}

TEST_F(Module93Test, ALearnedSkillWithoutDescriptionShowsNoPopup) {
    // This row exists and has a name, so the missing description alone keeps the popup closed. The
    // second id shows that nothing else in the setup prevents it.
    Module93NewSkillPopup::ShowLearned(20000003);
    EXPECT_FALSE(Module93NewSkillPopup::LearnedInstance);
    Module93NewSkillPopup::ShowLearned(20000001);
    EXPECT_TRUE(Module93NewSkillPopup::LearnedInstance);
}

// Compares a pushed list with the current bar, slot by slot. An id the bar does not hold yet opens
// the popup; a target of 0 means there is no empty slot to land on. The first entry of a pushed
// list is not a slot, and it is stored as 0.
TEST_F(Module93Test, APushedListOpensThePopupOrIsStoredAtOnce) {
    struct Case {
        const char* what;
        std::vector<int32_t> current;
        std::vector<int32_t> pushed;
        bool popup;
        int32_t skill, previous, target, source;
        bool fixUp;
        std::vector<int32_t> slotsAfter;
    };
    // In the second case 9 is pushed at slot 1, where the bar holds 3. The first empty slot is 2,
    // so 9 lands there and the order has to be fixed up afterwards. In the fourth case slots 1 to
    // 4 are full, so 9 replaces 1 without a target. In the last, 8 is pushed at slot 2, past the
    // end of a bar that stops at 1, so its previous id reads 0.
    const std::vector<Case> cases = {
        {"new at an empty slot", {0, 0, 5, 0, 0}, {100, 7, 5, 0, 0}, true, 7, 0, 1, 1, false, {0, 0, 5, 0, 0}},
        {"new where the bar holds another",
         {0, 3, 0, 0, 0},
         {100, 9, 3, 0, 0},
         true,
         9,
         3,
         2,
         1,
         true,
         {0, 3, 0, 0, 0}},
        {"only reordered", {0, 3, 5, 0, 0}, {100, 5, 3, 0, 0}, false, 0, 0, 0, 0, false, {0, 5, 3, 0, 0}},
        {"no empty slot", {0, 1, 2, 3, 4}, {100, 9, 2, 3, 4}, true, 9, 1, 0, 0, false, {0, 9, 2, 3, 4}},
        {"short lists read as empty", {0, 3}, {100}, false, 0, 0, 0, 0, false, {0}},
        {"a short bar has no slot to land on", {0, 3}, {100, 3, 8}, true, 8, 0, 0, 0, false, {0, 3, 8}},
    };
    for (const Case& c : cases) {
        // The popup is static; one left open by the previous case would make this case look as if
        // it had opened one.
        Module93NewSkillPopup::ResetForTests();
        bar_.fills.clear();
        SetBar(c.current);
        Module93NewSkillPopup::OnSlotsPushed(c.pushed);
        ASSERT_EQ(bool(Module93NewSkillPopup::BarInstance), c.popup) << c.what;
        if (c.popup) {
            const Module93NewSkillPopup& p = *Module93NewSkillPopup::BarInstance;
            EXPECT_EQ(p.SkillId, c.skill) << c.what;
            EXPECT_EQ(p.PreviousId, c.previous) << c.what;
            EXPECT_EQ(p.TargetSlot, c.target) << c.what;
            if (c.target != 0) {
                EXPECT_EQ(p.SourceSlot, c.source) << c.what;
                EXPECT_EQ(p.NeedsFixUp, c.fixUp) << c.what;
            }
        }
        EXPECT_EQ(*Module93Data::Slots, c.slotsAfter) << c.what;
        // A popup with a landing slot holds the new list back until its flight is over, so the
        // stored slots stay as they were and the bar is not filled. In the other cases the list is
        // stored and the bar filled once, right away.
        const bool storedAtOnce = !c.popup || c.target == 0;
        EXPECT_EQ(bar_.fills.size(), storedAtOnce ? 1u : 0u) << c.what;
    }
}

TEST_F(Module93Test, TheFlightLandsFixesTheSlotUpAndFreesTheScene) {
    auto slot = engine::GameObject::Create("bar slot 2");
    slot->transform()->SetParent(root_->transform());
    slot->transform()->SetLocalPosition(engine::Vector3(300, -250, 0));
    // The bar keeps a plain pointer, and the flight uses it as its goal, so the slot object must
    // live until the popup has landed.
    bar_.slot = slot.get();
    SetBar({0, 3, 0, 0, 0});
    Module93NewSkillPopup::OnSlotsPushed({100, 9, 3, 0, 0});
    ASSERT_TRUE(Module93NewSkillPopup::BarInstance);
    engine::test::Step(2);
    EXPECT_TRUE(scene::SceneState::InputBlocked);
    // Started before the tap, so that both notes are caught and their order can be checked: the
    // slot is set first, then the two slots are swapped.
    support::NotificationRecorder recorder({n::kModule93SetSlotNote, n::kModule93SwapSlotsNote});
    // The popup is gone once the flight ends, so this pointer must not be used after the steps
    // below; the later checks go through the static handle.
    Module93NewSkillPopup* popup = Module93NewSkillPopup::BarInstance.get();
    popup->OnIconClick(nullptr);
    engine::test::StepFor(3.0);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{n::kModule93SetSlotNote, n::kModule93SwapSlotsNote}));
    // The push wanted 9 at slot 1 and 3 at slot 2. Skill 3 never left slot 1 and 9 landed in the
    // empty slot 2, so locally the list is 0, 3, 9, 0, 0, and the swap note carries the rest of
    // the change.
    EXPECT_EQ(*Module93Data::Slots, (std::vector<int32_t>{0, 3, 9, 0, 0})) << "skill 9 where it landed";
    EXPECT_FALSE(Module93NewSkillPopup::BarInstance);
    EXPECT_FALSE(scene::SceneState::InputBlocked);
    // The recorded fills were never cleared in this test, so the count of one shows that the push
    // itself filled nothing and only the landing did.
    ASSERT_EQ(bar_.fills.size(), 1u);
}

// Skill 9 has a landing slot in the list but no slot object, because the fixture's bar returns
// null. The kind-2 skill takes the other popup, which has no bar slot to reach.
TEST_F(Module93Test, WithoutABarOrForAKind2SkillATapOnlyCloses) {
    for (int32_t skill : {9, 20000001}) {
        SetBar({0, 0, 0, 0, 0});
        support::NotificationRecorder recorder({n::kModule93SetSlotNote, n::kModule93SwapSlotsNote});
        // A reference to the static handle and not a copy, so it sees the popup that is opened
        // next and later its removal.
        auto& instance = skill == 9 ? Module93NewSkillPopup::BarInstance : Module93NewSkillPopup::LearnedInstance;
        if (skill == 9)
            Module93NewSkillPopup::OnSlotsPushed({100, 9, 0, 0, 0});
        else
            Module93NewSkillPopup::ShowLearned(skill);
        ASSERT_TRUE(instance) << skill;
        engine::test::Step(2);
        EXPECT_TRUE(scene::SceneState::InputBlocked);
        instance->OnIconClick(nullptr);
        engine::test::Step(2);
        EXPECT_FALSE(instance) << skill;
        EXPECT_FALSE(scene::SceneState::InputBlocked) << skill;
        EXPECT_TRUE(recorder.entries.empty()) << skill << ": no fix-up without a flight";
    }
}

// ---------------------------------------------------------------- the target cycle button

namespace {

// A scene the test fills by hand. Each key that is not empty exists and each target is hostile, so
// only distance, kind, map and status decide. Scans are counted, and the marks are logged in call
// order, with + for on and - for off.
struct TargetScene : ITargetCycleScene {
    std::vector<TargetCycleCandidate> list;
    int32_t map = 30001;
    std::string selected;
    std::vector<std::string> marks;
    int scans = 0;
    void Scan() override { ++scans; }
    std::vector<TargetCycleCandidate> Candidates() override { return list; }
    int32_t CurrentMapId() override { return map; }
    // The three special kinds have different numbers, and the default kind 2 of the tests'
    // candidates matches none of them.
    int32_t KindA() override { return 1; }
    int32_t KindD() override { return 4; }
    int32_t KindF() override { return 6; }
    bool Exists(const std::string& key) override { return !key.empty(); }
    bool IsHostile(const std::string&) override { return true; }
    std::map<std::string, std::shared_ptr<framework::EntityData>> records;
    std::shared_ptr<framework::EntityData> DataOf(const std::string& key) override {
        // The record is made on first use and kept, so later calls return the same pointer. The
        // test of the selection note relies on this when it compares the pointers themselves.
        auto& record = records[key];
        if (!record) record = std::make_shared<framework::EntityData>();
        return record;
    }
    std::string SelectedId() override { return selected; }
    void SetSelectedId(const std::string& key) override { selected = key; }
    void SetTargeted(const std::string& key, bool on) override { marks.push_back((on ? "+" : "-") + key); }
};

class Module93TargetCycle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        button_ = engine::GameObject::Create("target button")->AddComponent<TargetCycleButton>();
    }
    void TearDown() override {
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    static TargetCycleCandidate C(const std::string& key, int32_t distance, int32_t kind = 2, bool player = false,
                                  int32_t status = 0) {
        return {key, distance, kind, player, status};
    }
    // The button's rest is counted by the event channels, so each engine step is paired with a
    // channel tick.
    static void Ticks(int k) {
        for (int i = 0; i < k; ++i) {
            engine::test::Step();
            framework::EventChannels::TickAll();
        }
    }
    TargetScene scene_;
    engine::ScopedService<ITargetCycleScene> slot_{&scene_};
    engine::Handle<TargetCycleButton> button_;
};

}  // namespace

// Both reaches include their limit: kind A passes at 100 and fails at 101, other kinds pass at 500
// and fail at 501. The map can rule a candidate out at any distance: kind D at 40 fails on map
// 20500, and on map 28650 even a distance of 10 does not help.
TEST_F(Module93TargetCycle, ACandidatePassesWithinItsKindsReach) {
    struct Case {
        const char* what;
        TargetCycleCandidate candidate;
        int32_t map;
        bool picked;
    };
    const std::vector<Case> cases = {
        {"kind A at 100", C("a", 100, 1), 30001, true},       {"kind A at 101", C("a", 101, 1), 30001, false},
        {"other kind at 500", C("b", 500), 30001, true},      {"other kind at 501", C("b", 501), 30001, false},
        {"kind D on map 20500", C("d", 40, 4), 20500, false}, {"kind D on map 30001", C("d", 40, 4), 30001, true},
        {"any on map 28650", C("b", 10), 28650, false},
    };
    for (const Case& c : cases) {
        scene_.list = {c.candidate};
        scene_.map = c.map;
        scene_.selected.clear();
        // A case that picks its candidate rests the button, so the rest is cleared here. Otherwise
        // the next case would select nothing for the wrong reason.
        button_->Cooldown = 0;
        button_->Scanned = false;
        button_->Cycle(nullptr);
        EXPECT_EQ(scene_.selected == c.candidate.EntityKey, c.picked) << c.what;
    }
}

TEST_F(Module93TargetCycle, ASelectionMovesTheMarksAndRestsTheButtonForFifteenTicks) {
    support::NotificationRecorder recorder({scene::entity_names::kTargetSelected});
    scene_.list = {C("a", 50), C("b", 60)};
    scene_.selected = "x";
    button_->Cycle(nullptr);
    EXPECT_EQ(scene_.selected, "a");
    // The new target is marked before the old mark is taken away.
    EXPECT_EQ(scene_.marks, (std::vector<std::string>{"+a", "-x"}));
    using Record = std::shared_ptr<framework::EntityData>;
    ASSERT_TRUE(recorder.Last<Record>(scene::entity_names::kTargetSelected)) << "the new target's data record";
    EXPECT_EQ(*recorder.Last<Record>(scene::entity_names::kTargetSelected), scene_.records["a"]);

    // After 15 ticks the button still rests; the 16th brings the count down to zero and the next
    // use goes on to b.
    Ticks(15);
    button_->Cycle(nullptr);
    EXPECT_EQ(scene_.selected, "a") << "resting: the channel's first tick only starts the count";
    Ticks(1);
    EXPECT_LE(button_->Cooldown, 0);
    button_->Cycle(nullptr);
    EXPECT_EQ(scene_.selected, "b");
    EXPECT_EQ(scene_.marks, (std::vector<std::string>{"+a", "-x", "+b", "-a"}));
    EXPECT_EQ(scene_.scans, 1) << "the list is kept between uses within five seconds";
}

// A use reads the scene's list as it stands: a list rebuilt by other code
// in between is the one searched, without a scan of the button's own.
TEST_F(Module93TargetCycle, AUseReadsTheScenesCurrentList) {
    scene_.list = {C("a", 50)};
    button_->Cycle(nullptr);
    EXPECT_EQ(scene_.selected, "a");
    // Ends the rest by hand, with no ticks. The note that the list was scanned is left alone, so
    // the count of one scan below has a meaning.
    button_->Cooldown = 0;
    scene_.list = {C("c", 40)};
    button_->Cycle(nullptr);
    EXPECT_EQ(scene_.selected, "c");
    EXPECT_EQ(scene_.scans, 1);
}

// The mode is static, so the test puts play mode back for those that follow. The second use works
// at once, which also shows that the blocked one did not rest the button.
TEST_F(Module93TargetCycle, TheReviewModeCyclesNothing) {
    scene_.list = {C("a", 50)};
    framework::ClientSettings::ModeText = framework::ClientSettings::kReviewMode;
    button_->Cycle(nullptr);
    EXPECT_TRUE(scene_.selected.empty());
    framework::ClientSettings::ModeText = framework::ClientSettings::kPlayMode;
    button_->Cycle(nullptr);
    EXPECT_EQ(scene_.selected, "a");
}

// The first in the list is the target already (the nearest wolf, picked by
// a tap), or a bystander that is not hostile: that use changes nothing and
// does not rest the button; the next one starts one candidate further on.
TEST_F(Module93TargetCycle, AUseThatMeetsTheCurrentTargetOrABystanderSelectsNothingAndTheNextMovesOn) {
    struct HostileScene : TargetScene {
        bool IsHostile(const std::string& key) override { return key != "bystander"; }
    };
    for (const char* first : {"wolf", "bystander"}) {
        HostileScene scene;
        // Takes the place of the fixture's scene for this round. It is declared after the scene,
        // so it goes first at the end of the round.
        engine::ScopedService<ITargetCycleScene> slot(&scene);
        // Each round needs its own button, because the cursor moves on with each use and would
        // otherwise start the second round further along the list.
        auto button = engine::GameObject::Create("another target button")->AddComponent<TargetCycleButton>();
        scene.list = {C(first, 30), C("other wolf", 60)};
        scene.selected = "wolf";
        button->Cycle(nullptr);
        EXPECT_EQ(scene.selected, "wolf") << first;
        EXPECT_TRUE(scene.marks.empty()) << first;
        EXPECT_EQ(button->Cooldown, 0) << first << ": nothing selected, no rest";
        button->Cycle(nullptr);
        EXPECT_EQ(scene.selected, "other wolf") << first;
    }
}

// All 25 candidates stand at 900, beyond the reach of 500. The search gives up after 20 tries, so
// the cursor goes from 10 to 30, which wraps to 5. A search of the whole list would have brought
// it back to 10.
TEST_F(Module93TargetCycle, NoPassingCandidateMovesTheCursorTwentyPlaces) {
    for (int i = 0; i < 25; ++i) scene_.list.push_back(C(std::to_string(i), 900));
    button_->Cursor = 10;
    button_->Cycle(nullptr);
    EXPECT_EQ(button_->Cursor, (10 + 20) % 25);
    EXPECT_TRUE(scene_.selected.empty());
    EXPECT_EQ(button_->Cooldown, 0) << "nothing selected, no rest";
}

// The player p wins at 499 although m is far nearer at 30, and q, a nearer player of the same
// kind, has status 0. Since p is at index 1, the cursor is left at 2, one place after it.
TEST_F(Module93TargetCycle, ANearbyPlayerWithAStatusComesFirst) {
    scene_.list = {C("m", 30), C("p", 499, 6, true, 3), C("q", 20, 6, true, 0)};
    button_->Cycle(nullptr);
    EXPECT_EQ(scene_.selected, "p") << "q is marked kind and unreachable: its route fails";
    EXPECT_EQ(button_->Cursor, 2);
}

// One scale serves both axes, so a drag keeps its direction. On the 2436 by 1125 screen 10 pixels
// become 10 / 1125 * 640, about 5.7 units; on 1024 by 768 they become 10 / 1024 * 1136, about
// 11.1.
TEST(Module93SkillCellDrag, ADragMovesByTheDesignHeightOnWideScreensAndTheWidthOtherwise) {
    struct Case {
        float width, height;
        float moved;
    };
    for (const Case& c : {Case{2436, 1125, 10.0f / 1125 * 640}, Case{1024, 768, 10.0f / 1024 * 1136},
                          Case{960, 640, 10.0f / 960 * 1136}}) {
        const engine::Vector3 step = Module93SkillCell::DragStep(engine::Vector2(10, -10), c.width, c.height);
        EXPECT_FLOAT_EQ(step.x, c.moved) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(step.y, -c.moved);
        EXPECT_EQ(step.z, 0);
    }
}
