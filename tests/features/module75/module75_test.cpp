// Module75's rules without a server: the shared list operations (takes,
// pending removals, additions by kind, the one shared marker), the replies'
// effect on the own lists (list replies by kind, moves between lists,
// remove acknowledgements, record details), the add-to-list filter, the
// command's decimal bodies, and the list cell's and window's pure rules
// (level text, name colour, distance, popup place).
#include "features/module75/Module75.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Pages.h"
#include "features/module75/Module75Window.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0066.h"
#include "net/messages/Msg0067.h"
#include "net/messages/Msg0078.h"
#include "net/messages/Msg1020.h"
#include "ui/RegisterTypes.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Sets only the id and the name; the other fields keep their defaults. Two calls with the same id
// give two objects, which the tests use to tell a match by id from a match by object.
Module75Record Rec(int64_t id, const std::string& name = "p") {
    auto r = std::make_shared<framework::Module75Data>();
    r->Id = id;
    r->Name = name;
    return r;
}

// An empty entry shows as -1, so a hole left in a list turns up in the comparison instead of
// crashing the test.
std::vector<int64_t> IdsOf(const Module75List& list) {
    std::vector<int64_t> ids;
    for (const auto& r : list) ids.push_back(r ? r->Id : -1);
    return ids;
}

// A record as it comes in a server message. Id and name are the two fields a list reply is
// filtered by, so a test can make a row that is kept or one that is dropped.
std::unique_ptr<net::Msg1020> Wire(int64_t id, const std::string& name) {
    auto r = std::make_unique<net::Msg1020>();
    r->id = id;
    r->name = name;
    return r;
}

// The recorder hears only the names in this table. A check that nothing was sent means nothing of
// these, so a new list notification has to be added here before such checks cover it.
const std::vector<std::string> kListNotes = {
    n::kModule75List1ChangedNote,    n::kModule75List3ChangedNote,  n::kModule75List5ChangedNote,
    n::kModule75List6ChangedNote,    n::kModule75List1ShrunkNote,   n::kModule75List3ShrunkNote,
    n::kModule75ListSpareShrunkNote, n::kModule75SearchRefreshNote, n::kModule75QueryList1Note,
    n::kModule75RecordDetailNote,    n::kPlayerListArrivedNote,     n::kPlayerRecordArrivedNote,
    n::kModule75AddToListNote};

class Module75Test : public ::testing::Test {
protected:
    // The facade is reset before the recorder is made, since the recorder listens through it, and
    // the recorder comes last so that nothing from the setup is in its log. The own id 500 and the
    // two numbered texts are what the add-to-list test checks against.
    void SetUp() override {
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("107499=已在列表中\n107500=不能添加自己\nmodule75.moved=已移入\n");
        Module75Helper::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 500;
        framework::DataManager::Instance().LocalPlayer = own_;
        recorder_ = std::make_unique<support::NotificationRecorder>(kListNotes);
    }
    // The reverse of the setup: the recorder goes while the facade it listens on still stands, and
    // the player and the statics are cleared so the next test starts without lists or pending ids.
    void TearDown() override {
        recorder_.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        Module75Helper::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::AppFacade::Reset();
    }
    Module75State& State() { return Module75StateOf(*own_); }
    std::vector<std::string> Notes() const { return recorder_->Names(); }

    std::shared_ptr<framework::LocalPlayerData> own_;
    std::unique_ptr<support::NotificationRecorder> recorder_;
    support::NoticeLog notices_;
};

}  // namespace

// ---------------------------------------------------------------- shared list operations

TEST_F(Module75Test, RemovingPendingIdsTakesTheListedOnesAndLeavesGapsForTheOthers) {
    // No pending ids: an empty result, nothing sent.
    EXPECT_TRUE(Module75Helper::RemovePendingFromList1().empty());
    EXPECT_TRUE(Notes().empty());

    auto nine = Rec(9);
    State().list1 = {Rec(3), nine};
    // The result has one slot for each pending id, in the order of this list: 7 isn't in list 1
    // and gives null, 9 gives its record. Callers have to expect null entries.
    Module75Helper::pendingList1 = {7, 9};
    const Module75List taken = Module75Helper::RemovePendingFromList1();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], nullptr) << "id 7 is not listed";
    EXPECT_EQ(taken[1], nine) << "the record itself comes out";
    EXPECT_EQ(IdsOf(State().list1), (std::vector<int64_t>{3}));
    // The pending ids are used up, even the one that wasn't found, so a second acknowledgement
    // can't remove anything again. One notification covers the whole batch.
    EXPECT_TRUE(Module75Helper::pendingList1.empty());
    EXPECT_EQ(Notes(), (std::vector<std::string>{n::kModule75List1ShrunkNote}));
}

TEST_F(Module75Test, TakesRemoveTheFirstRecordOfTheIdAndMembershipSeesTheRest) {
    auto first = Rec(4, "a"), second = Rec(4, "b");
    // The empty entry in front shows that the search steps over holes. Two records share id 4: one
    // take removes the first, and the second still makes the id a member.
    State().list1 = {nullptr, first, second};
    EXPECT_EQ(Module75Helper::TakeFromList1(4), first);
    EXPECT_TRUE(Module75Helper::IsInList1(4));
    EXPECT_EQ(Module75Helper::TakeFromList1(8), nullptr);
    EXPECT_FALSE(Module75Helper::IsInList3(4));
    // Without an own character there are no lists.
    framework::DataManager::Instance().LocalPlayer.reset();
    EXPECT_FALSE(Module75Helper::IsInList1(4));
    // The second record of id 4 is still in own_'s list; only the DataManager has lost the player.
    // The helper looks the player up there on each call and answers null when there is none.
    EXPECT_EQ(Module75Helper::TakeFromList1(4), nullptr);
}

TEST_F(Module75Test, AddingByKindFillsListsOneThreeAndFiveOnly) {
    struct Case {
        int32_t kind;
        Module75List Module75State::*list;
        const char* note;
    };
    // A pointer to member names the list to look at. List 6 exists but isn't filled this way, and
    // kind 2 leaves list 3 empty: an unknown kind is ignored here, while a list reply with an
    // unknown kind goes to list 3.
    for (const Case& c : {Case{1, &Module75State::list1, n::kModule75List1ChangedNote},
                          Case{3, &Module75State::list3, n::kModule75List3ChangedNote},
                          Case{5, &Module75State::list5, n::kModule75List5ChangedNote},
                          Case{6, &Module75State::list6, nullptr}, Case{2, &Module75State::list3, nullptr}}) {
        SCOPED_TRACE(c.kind);
        State() = {};
        recorder_->entries.clear();
        // Four entries go in: the empty one is dropped and the repeated id 1 is kept, which gives
        // 1, 2, 1. A notification goes out per added record, so three and not one.
        Module75Helper::AddToKindList({Rec(1), nullptr, Rec(2), Rec(1)}, c.kind);
        if (c.note) {
            EXPECT_EQ(IdsOf(State().*c.list), (std::vector<int64_t>{1, 2, 1})) << "no duplicate test";
            EXPECT_EQ(Notes(), std::vector<std::string>(3, c.note));
        } else {
            EXPECT_TRUE((State().*c.list).empty());
            EXPECT_TRUE(Notes().empty());
        }
    }
}

TEST_F(Module75Test, AddingOneRecordToListOneSkipsListedIdsAndAlwaysClearsTheFlag) {
    State().list1 = {Rec(5)};
    // The two ways of adding nothing: an id already in the list and an empty record. The flag is
    // set again in each round, as it has to be cleared on both paths; left on, it would let a
    // later detail slip into list 1.
    for (const Module75Record& r : {Rec(5), Module75Record()}) {
        Module75Helper::addDetailsToList1 = true;
        Module75Helper::AddToList1(r);
        EXPECT_FALSE(Module75Helper::addDetailsToList1);
    }
    EXPECT_EQ(IdsOf(State().list1), (std::vector<int64_t>{5}));
    EXPECT_TRUE(Notes().empty());
    Module75Helper::AddToList1(Rec(6));
    EXPECT_EQ(IdsOf(State().list1), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(Notes(), (std::vector<std::string>{n::kModule75List1ChangedNote}));
}

TEST_F(Module75Test, TheAddToListBodyNamesOneIdAndItsKind) {
    // Wraps the single id in a list, the form the management page uses for many. The kind must go
    // in as an int32: the proxy ignores a body whose kind has another type, as a test further down
    // shows.
    Module75Helper::PostListNotification(77, 3);
    const auto* body = recorder_->Last<Module75BodyTable>(n::kModule75AddToListNote);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->at(n::kModule75IdsKey).As<std::vector<int64_t>>(), (std::vector<int64_t>{77}));
    EXPECT_EQ(body->at(n::kModule75KindKey).As<int32_t>(), 3);
}

TEST(Module75Marker, OneMarkerMovesToTheLastParent) {
    // Runs without the fixture, so it brings up the engine, the widget types and the UI roots
    // itself and takes them down at the end in turn.
    engine::test::Reset();
    ui::RegisterTypes();
    ui::UIRoots::Reset();
    auto root = uikit::UITools::CreateUI(false);
    auto a = engine::GameObject::Create("A"), b = engine::GameObject::Create("B");
    a->transform()->SetParent(root->transform(), false);
    b->transform()->SetParent(root->transform(), false);
    // Drops a marker left by an earlier test, so the first call below has to make one.
    Module75Helper::marker = {};
    Module75Helper::CreateWidget(a.get(), true, -1, 40, 10, 30, 20, 7);
    auto* first = Module75Helper::marker.get();
    ASSERT_TRUE(first);
    // The arguments differ from the first call throughout, so the checks can tell which goes
    // where: shown, z = -2, width 50, x = 11, height 60, y = 21. The last one isn't read back
    // here.
    Module75Helper::CreateWidget(b.get(), false, -2, 50, 11, 60, 21, 8);
    EXPECT_EQ(Module75Helper::marker.get(), first) << "one marker for the run";
    EXPECT_EQ(first->transform()->parent(), b->transform());
    EXPECT_EQ(a->transform()->childCount(), 0);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(11, 21, -2));
    EXPECT_EQ(first->GetWidth(), 50);
    EXPECT_EQ(first->GetHeight(), 60);
    // Its object destroyed with the cell it sat on, the next call makes a new one.
    engine::Object::DestroyImmediate(b.get());
    Module75Helper::CreateWidget(a.get(), true, 0, 10, 0, 10, 0, 1);
    ASSERT_TRUE(Module75Helper::marker);
    EXPECT_EQ(Module75Helper::marker->transform()->parent(), a->transform());
    // The handle is static, so it is let go before the UI and the engine are shut down.
    Module75Helper::marker = {};
    ui::UIRoots::Reset();
    engine::test::Shutdown();
}

TEST(Module75Pages, ARebuildAfterTheCloseReplacesTheFrameAndHint) {
    engine::test::Reset();
    ui::RegisterTypes();
    ui::UIRoots::Reset();
    framework::AppFacade::Reset();
    auto root = uikit::UITools::CreateUI(false);
    auto go = engine::GameObject::Create("Page");
    go->SetLayer(root->gameObject()->layer());
    go->transform()->SetParent(root->transform(), false);
    auto page = go->AddComponent<Module75Page2>();
    // Counts the living children of that name. An object already destroyed may still hang on its
    // parent until the frame ends, so it is left out of the count.
    auto named = [&](const char* name) {
        int count = 0;
        for (int i = 0; i < go->transform()->childCount(); ++i) {
            engine::GameObject* child = go->transform()->GetChild(i)->gameObject();
            if (child->name() == name && !child->IsDestroyed()) ++count;
        }
        return count;
    };
    // The list may be set before the page has built anything; the page only builds its grid, frame
    // and hint when shown.
    page->SetList({});
    page->OnPageShow();
    ASSERT_TRUE(page->grid && page->frame && page->emptyHint);
    // Twice, because a leftover would pile up: an old frame kept by the page would show in the
    // count as two after the first round and three after the second.
    for (int round = 0; round < 2; ++round) {
        page->OnPageHide();
        // The frame carries out the destruction begun by the hide; only then is the grid handle
        // expected to be empty.
        engine::test::Step();
        EXPECT_FALSE(page->grid);
        // Called while the grid is gone: the page must take the list without one and show it at
        // the next build.
        page->SetList({Rec(1)});
        page->OnPageShow();
        engine::test::Step();
        EXPECT_EQ(named(n::kModule75FrameName), 1) << "round " << round;
        EXPECT_EQ(named(n::kModule75HintName), 1) << "round " << round;
    }
    page->SetList({Rec(1)});
    EXPECT_FALSE(page->emptyHint->gameObject()->activeSelf()) << "a listed record hides the hint";
    engine::Object::DestroyImmediate(go.get());
    ui::UIRoots::Reset();
    engine::test::Shutdown();
}

// ---------------------------------------------------------------- replies on the own lists

TEST_F(Module75Test, AListReplyReplacesTheListOfItsKindWithTheNamedRecords) {
    Module75Proxy proxy;
    struct Case {
        int32_t kind;
        Module75List Module75State::*list;
        const char* note;
    };
    // Kind 9 stands for the unknown kinds: a reply falls back to list 3 for it.
    for (const Case& c : {Case{1, &Module75State::list1, n::kModule75List1ChangedNote},
                          Case{6, &Module75State::list6, n::kModule75List6ChangedNote},
                          Case{5, &Module75State::list5, n::kModule75List5ChangedNote},
                          Case{3, &Module75State::list3, n::kModule75List3ChangedNote},
                          Case{9, &Module75State::list3, n::kModule75List3ChangedNote}}) {
        SCOPED_TRACE(c.kind);
        State() = {};
        // The old record 99 must be gone afterwards, which shows that a reply replaces the list
        // and doesn't add to it.
        State().*c.list = {Rec(99)};
        recorder_->entries.clear();
        net::Msg0066 m;
        m.kind = c.kind;
        m.records.push_back(Wire(11, "雪见"));
        // Two of the four records are dropped, one for its id 0 and one for its empty name, which
        // leaves 11 and 13 in their order. The reply sends one notification, however many records
        // it has.
        m.records.push_back(Wire(0, "无号"));
        m.records.push_back(Wire(12, ""));
        m.records.push_back(Wire(13, "云天河"));
        proxy.OnList(m);
        EXPECT_EQ(IdsOf(State().*c.list), (std::vector<int64_t>{11, 13}));
        EXPECT_EQ(Notes(), (std::vector<std::string>{c.note}));
    }
}

TEST_F(Module75Test, MovesTakeRecordsOutOfTheSourceAndIntoTheTarget) {
    struct Case {
        const char* name;
        int32_t source, target;
        std::vector<int64_t> list1, list3, list5;
        std::vector<std::string> notes;
        bool detailsToList1;
    };
    const std::string changed1 = n::kModule75List1ChangedNote, changed3 = n::kModule75List3ChangedNote,
                      changed5 = n::kModule75List5ChangedNote, shrunk1 = n::kModule75List1ShrunkNote,
                      shrunk3 = n::kModule75List3ShrunkNote, query1 = n::kModule75QueryList1Note;
    // Take the first row: 1 and 3 leave list 1 with one shrink notification, then join list 3
    // behind 30 with one change each. List 6 is no target for records, so in that row they only
    // leave. A move into list 1 also asks for that list and sets the flag, even with no source, so
    // that details arriving later can join.
    const Case cases[] = {
        {"1 to 3", 1, 3, {2}, {30, 1, 3}, {}, {shrunk1, changed3, changed3}, false},
        {"1 to 5", 1, 5, {2}, {30}, {1, 3}, {shrunk1, changed5, changed5}, false},
        {"3 to 1", 3, 1, {1, 2, 3, 30}, {}, {}, {shrunk3, changed1, query1}, true},
        {"1 to 6", 1, 6, {2}, {30}, {}, {shrunk1}, false},
        {"none to 1", 0, 1, {1, 2, 3}, {30}, {}, {query1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module75Proxy proxy;
        State() = {};
        Module75Helper::addDetailsToList1 = false;
        auto one = Rec(1), three = Rec(3);
        State().list1 = {one, Rec(2), three};
        State().list3 = {Rec(30)};
        recorder_->entries.clear();
        net::Msg0067 m;
        // List 3 holds only 30, so a move out of it has to name that id; the other rows name two
        // of the three in list 1.
        m.ids = c.source == 3 ? std::vector<int64_t>{30} : std::vector<int64_t>{1, 3};
        m.sourceKind = c.source;
        m.targetKind = c.target;
        proxy.OnMoved(m);
        EXPECT_EQ(IdsOf(State().list1), c.list1);
        EXPECT_EQ(IdsOf(State().list3), c.list3);
        EXPECT_EQ(IdsOf(State().list5), c.list5);
        EXPECT_EQ(Notes(), c.notes);
        EXPECT_EQ(Module75Helper::addDetailsToList1, c.detailsToList1);
        // Index 1 is the first place behind 30. Comparing the pointers shows that the record keeps
        // its fields on the way and isn't made anew from its id.
        if (c.target == 3) EXPECT_EQ(State().list3[1], one) << "the same record object moves";
        EXPECT_EQ(notices_.shown.size(), c.target == 1 ? 1u : 0u) << "the move notice is for list 1 only";
        notices_.shown.clear();
    }
}

TEST_F(Module75Test, ARecordDetailJoinsListOneOnlyAfterAMoveIntoIt) {
    Module75Proxy proxy;
    net::Msg0078 m;
    m.record = Wire(41, "景天");
    proxy.OnRecordDetail(m);
    // The flag is still off, so the detail is passed on but the list stays empty.
    EXPECT_TRUE(State().list1.empty());
    Module75Helper::addDetailsToList1 = true;
    // The first detail with the flag set joins the list and clears the flag; the second finds it
    // off. Three details therefore give three detail notifications but only one change of the
    // list.
    proxy.OnRecordDetail(m);
    proxy.OnRecordDetail(m);
    EXPECT_EQ(IdsOf(State().list1), (std::vector<int64_t>{41}));
    EXPECT_FALSE(Module75Helper::addDetailsToList1);
    // The detail goes out before the list changes.
    EXPECT_EQ(Notes(), (std::vector<std::string>{n::kModule75RecordDetailNote, n::kModule75RecordDetailNote,
                                                 n::kModule75List1ChangedNote, n::kModule75RecordDetailNote}));
}

TEST_F(Module75Test, ARemoveAcknowledgementShrinksOnlyListsOneAndThree) {
    Module75Proxy proxy;
    for (int32_t kind : {5, 6, 3, 1}) {
        SCOPED_TRACE(kind);
        State().list1 = {Rec(1), Rec(2)};
        State().list3 = {Rec(1), Rec(2)};
        const std::vector<int64_t> ids{1};
        // Even a request that is dropped leaves its ids and kind noted. The acknowledgement below
        // is an empty packet, so what is removed can come only from this note.
        proxy.RemoveFromList(&ids, kind);  // no connection: the request is dropped
        proxy.OnRemoved(framework::NetPacket{});
        // Both lists hold id 1, so taking it from the wrong one would show. Kinds 5 and 6 leave
        // the two lists as they are.
        EXPECT_EQ(State().list1.size(), kind == 1 ? 1u : 2u);
        EXPECT_EQ(State().list3.size(), kind == 3 ? 1u : 2u);
    }
}

TEST_F(Module75Test, AddingToListOneLeavesOutListedIdsAndTheOwnId) {
    Module75Proxy proxy;
    State().list1 = {Rec(8)};
    Module75BodyTable body;
    // 500 is the own id and 8 is already listed, so both are left out with their own notice. The
    // notices follow the order of the ids, the own one first.
    body[n::kModule75IdsKey] = engine::Value(std::vector<int64_t>{500, 8});
    body[n::kModule75KindKey] = engine::Value(int32_t(1));
    proxy.AddToList(body);
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"不能添加自己", "已在列表中"}));
    // A kind that is no int32 sends nothing and shows nothing.
    notices_.shown.clear();
    body[n::kModule75KindKey] = engine::Value(int64_t(1));
    proxy.AddToList(body);
    EXPECT_TRUE(notices_.shown.empty());
}

TEST(Module75Command, DecimalBodiesAreNumbersOrTextsOfDigits) {
    struct Case {
        engine::Value body;
        std::optional<int64_t> expected;
    };
    // The first number doesn't fit an int32, so the value must be carried in 64 bits. A text has
    // to be digits to its end, after a minus sign at most: 12a gives nothing, not 12. A fraction
    // isn't rounded but refused.
    const Case cases[] = {
        {engine::Value(int64_t(9000000000)), 9000000000},
        {engine::Value(int32_t(7)), 7},
        {engine::Value(std::string("123")), 123},
        {engine::Value(std::string("-4")), -4},
        {engine::Value(std::string("12a")), std::nullopt},
        {engine::Value(std::string()), std::nullopt},
        {engine::Value(), std::nullopt},
        {engine::Value(1.5), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Module75Command::DecimalOf(c.body), c.expected) << c.body.TypeName();
}

// ---------------------------------------------------------------- cell and window rules

TEST(Module75Cell, LevelsAboveAThousandShowThousandsAndTheRest) {
    // The test brings its own texts: the plain suffix, and a pattern with {0} for the thousands
    // and {1} for the rest.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("100363=级\n100362={0}转{1}级\n");
    // Exactly 1000 still takes the plain form; the split begins at 1001, with 1 and 1. 2999 gives
    // 2 and 999, the largest rest.
    EXPECT_EQ(Module75ListCell::LevelText(1000), "1000级");
    EXPECT_EQ(Module75ListCell::LevelText(1001), "1转1级");
    EXPECT_EQ(Module75ListCell::LevelText(2999), "2转999级");
    framework::TextTable::ResetForTests();
}

TEST(Module75Cell, NameColoursFollowTheRankValueAndStayWhiteOutsideTheTable) {
    struct Case {
        int32_t value;
        engine::Color colour;
    };
    // The table covers 98 to 102, with 97 and 103 as the first values outside. The last case is
    // the smallest int32, written as a difference because its digits alone don't fit an int; code
    // that subtracts the table's start before checking the range would overflow on it.
    for (const Case& c : {Case{98, {1, 0, 0, 1}}, Case{100, {1, 1, 1, 1}}, Case{102, {1, 0.09019608f, 0.9019608f, 1}},
                          Case{97, {1, 1, 1, 1}}, Case{103, {1, 1, 1, 1}}, Case{-2147483647 - 1, {1, 1, 1, 1}}}) {
        // The colour parts are compared exactly, so the table must hold these very floats. Alpha
        // isn't compared.
        const engine::Color got = Module75ListCell::NameColour(c.value);
        EXPECT_EQ(got.r, c.colour.r) << c.value;
        EXPECT_EQ(got.g, c.colour.g) << c.value;
        EXPECT_EQ(got.b, c.colour.b) << c.value;
    }
}

TEST(Module75Cell, DistancesAreWholeMapUnits) {
    // The unit comes from this static, so the test sets it first. 90 across and 120 down make a
    // straight distance of 150, which is 5 units of 30.
    framework::SceneMath::CellWidth = 30;
    EXPECT_EQ(Module75ListCell::GridDistance({0, 0, 0}, {90, 120, 0}), 5);
    EXPECT_EQ(Module75ListCell::GridDistance({0, 0, 0}, {29, 0, 0}), 0);
    // 59 apart is nearly two units and still gives 1: the result is cut off, not rounded.
    EXPECT_EQ(Module75ListCell::GridDistance({10, 10, 0}, {10, 69, 0}), 1);
}

TEST(Module75Window, ThePopupOpensBesideTheTap) {
    struct Case {
        float x, y, popupX, popupY;
    };
    // The two axes are decided apart, and the four rows give the four pairings of 290 or 420 with
    // -100 or -225. In y the switch lies between 297 and 298. In x a tap on the right opens the
    // popup to the left and the other way round, with the switch somewhere between 100 and 570.
    for (const Case& c :
         {Case{600, 250, 290, -100}, Case{100, 400, 420, -225}, Case{-50, 297, 420, -100}, Case{570, 298, 290, -225}}) {
        const engine::Vector2 p = Module75Window::PopupPlace(c.x, c.y);
        EXPECT_EQ(p.x, c.popupX) << c.x;
        EXPECT_EQ(p.y, c.popupY) << c.y;
    }
}
