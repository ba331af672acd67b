// The quests: the registry's lists, look-ups, changes, removals and events;
// the link markup of quest texts; the list order; the command's bodies; the
// quest list's rows and touches; the list row's texts; the tracker's digit.
#include "features/module94/Module94.h"

#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/module38/Module38State.h"
#include "features/module65/Module65Window.h"
#include "features/module71/Module71Window.h"
#include "features/module75/Module75Data.h"
#include "features/module78/Module78Data.h"
#include "features/module94/GuideTalkWindow.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Flow.h"
#include "features/module94/Module94Names.h"
#include "features/module94/QuestViews.h"
#include "features/module94/TargetListPanel.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubStageRewardPopup.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/EntryBar.h"
#include "features/windows/TouchMask.h"
#include "framework/data/ClientSettings.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0719.h"
#include "net/messages/Msg1014.h"
#include "scene/SceneNames.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/PlayerModelPreview.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/services/QueuedPrefabLoader.h"
#include "ui/GameServices.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// The quest table that the fixture loads. The first row is complete: its three texts hold links of
// the form {name|map|x|y|character}, its count of 5 fills objectives that have no required count,
// and level 1005 is a turn and level in one number. The other two rows leave out count, level and
// characters, so they show what a quest takes from a sparse row, such as its reward key.
constexpr const char* kQuests = R"({
  "100100004": {"kind": 1, "title": "初入江湖", "acceptNpc": 3001, "submitNpc": 3002,
                "textA": "去找{村长|10400|120|85|3001}谈谈", "textB": "击败{野狼|10400|300|200|5001}{progress}",
                "textC": "回去见{铁匠|10400|50|60|3002}", "count": 5, "targetKind": "3", "level": 1005},
  "100100005": {"kind": 3, "title": "支线", "reward": 7, "textA": "a"},
  "100100006": {"kind": 5, "title": "日常", "reward": 2, "textA": "b"}
})";

// Event names and operations as the registry emits them.
struct EventLog {
    // Entries read "event id operation", for example the added event's name followed by "
    // 100100004 2". Tests compare the whole vector, so an extra, missing or reordered event fails
    // as well as a wrong one.
    std::vector<std::string> entries;
    // A body that is not a Module96Node is still logged, as "name 0 0", so an event with the wrong
    // payload type shows up in the comparison instead of vanishing from it.
    void On(const NamedPayload& p) {
        const auto* node = p.body.TryAs<Module96Node>();
        entries.push_back(p.name + " " + std::to_string(node ? node->Id : 0) + " " +
                          std::to_string(node ? node->Operation : 0));
    }
};

// The engine, the facade, the tables, the registry and the own player are reached through statics
// or singletons, so state would leak from one test to the next. The fixture resets them before a
// test and clears most of them again after it; a test that touches further statics puts those back
// itself.
class Module94Test : public ::testing::Test {
protected:
    // The order goes from clearing to filling. The facade's table and the facade are reset before
    // RegisterModule94, so that what the module registers there is still in place when the test
    // body runs, and the widget types are registered before any test builds a view.
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        RegisterModule94();
        framework::ConfigTables::Instance().SetTableForTests(n::kQuestTableA, framework::Json::Deserialize(kQuests));
        framework::TextTable::ResetForTests();
        // These are the patterns from which row titles are built. For level 1005, 110516 gives
        // "1转5", 110402 puts the quest's title and that text together as "初入江湖（1转5级）", and 110406
        // supplies the kind name that follows in brackets.
        framework::TextTable::Load("110402={0}（{1}级）\n110403={0}（完成）\n110516={0}转{1}\n110406=主线\n");
        Module94Registry::ResetForTests();
        // Level 20 lies below the level gates that the tests probe, the lowest being 30, so a test
        // that needs one raises the level itself. Field5 selects the goal variant: 1 reads the
        // keys ending in 0, 2 those ending in 1.
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 20;
        own->MapId = 10400;
        own->Field5 = 1;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    // The registry goes first and the engine last, so that whatever the registry lets go of is
    // released while the engine still runs.
    void TearDown() override {
        Module94Registry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Makes a bare record: an id and a state, with no objectives and no table values. Title, kind,
    // texts and rewards arrive when the registry loads it or LoadFromConfig is called on it.
    static QuestRecordPtr Record(int32_t id, int32_t state) { return std::make_shared<QuestRecord>(id, state); }
    EventLog log_;
    // Subscribing is a separate step so that a test can first add its records or build its views
    // and then log just what follows. The handler keeps the address of log_, a member of the
    // fixture, so the registry has to let go of it before the fixture is destroyed; the reset in
    // TearDown comes in time for that.
    void Listen() {
        for (const char* e : {n::kQuestAddedEvent, n::kQuestUpdatedEvent, n::kQuestRemovedEvent})
            Module94Registry::Instance().AddListener(e, NamedPayloadHandler(&log_, &EventLog::On));
    }
};

}  // namespace

// A record in state 2 goes to the first list, one in state 1 or 3 to the second. FindEntry looks
// in the second list before the first and takes the newest match within a list. So 7 in state 3
// hides 7 in state 2, and 7 in state 1, added last, then hides both.
TEST_F(Module94Test, LookUpsPreferTheSecondListAndLaterRecords) {
    auto& r = Module94Registry::Instance();
    auto first = Record(7, 2), second = Record(7, 3), later = Record(7, 1);
    r.AddRecord(first);
    r.AddRecord(second);
    EXPECT_EQ(r.FindEntry(7), second);
    r.AddRecord(later);
    EXPECT_EQ(r.FindEntry(7), later);
    // A look-up of an unknown id gives null and does not create a record, so callers have to test
    // the result.
    EXPECT_EQ(r.FindEntry(8), nullptr);
}

TEST_F(Module94Test, ChangesKeepTheRecordInItsListAndAppendUnknownObjectives) {
    Listen();
    auto& r = Module94Registry::Instance();
    // An objective is given as index, progress and required count. The first has a required count
    // of 0 and takes the row's 5; the second keeps its own 2. The quest's state of 2 places it in
    // the first list.
    r.Load({std::make_shared<QuestRecord>(100100004, 2, std::vector<QuestObjective>{{0, 0, 0}, {1, 0, 2}})});
    ASSERT_EQ(r.First.size(), 1u);
    EXPECT_EQ(r.First[0]->Title(), "初入江湖") << "completed from the quest table";
    EXPECT_EQ(r.First[0]->Objectives[0].Required, 5) << "a required count of 0 comes from the table";
    // The arguments are id, operation and state. Operation 1 adds, 2 removes and 3 updates, so
    // this node moves the quest from state 2 to state 3.
    Module96Node change(100100004, 3, 3);
    // A child holds index, progress and required count, and is matched to an objective by index,
    // not by position. Index 0 exists, so its progress becomes 4. Index 5 matches neither 0 nor 1,
    // so it is appended, which makes three objectives with indices 0, 1 and 5.
    change.AddChild(0, 4, 0);
    change.AddChild(5, 1, 9);
    r.ApplyChange(change);
    ASSERT_EQ(r.First.size(), 1u) << "an update from 2 to 3 leaves the record in the first list";
    auto q = r.FindEntry(100100004);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->State, 3);
    EXPECT_TRUE(r.HasKind(1));
    ASSERT_EQ(q->Objectives.size(), 3u);
    EXPECT_EQ(q->Objectives[0].Progress, 4);
    EXPECT_EQ(q->Objectives[2].Index, 5) << "the appended child keeps its index";
    // The key 3002 is the row's submitNpc, so the marker depends on the record having been
    // completed from the table before the change arrived.
    EXPECT_EQ(QuestMarkerTable::Instance().Markers.at(3002), 3) << "state 3 marks the submit NPC";
    // An update for an unknown quest changes nothing.
    r.ApplyChange(Module96Node(1, 3, 4));
    // Load announces its quests just as single adds do, which gives the first entry. Its number is
    // 2 because the quest was in state 2. The second entry is the update with its operation 3, and
    // the update for the unknown quest 1 left no entry.
    EXPECT_EQ(log_.entries, (std::vector<std::string>{n::kQuestAddedEvent + std::string(" 100100004 2"),
                                                      n::kQuestUpdatedEvent + std::string(" 100100004 3")}));
    // The added event carries 3 for quests not in state 2.
    r.ApplyChange(Module96Node(100100005, 1, 3));
    EXPECT_EQ(log_.entries.back(), n::kQuestAddedEvent + std::string(" 100100005 3"));
    // An add that arrives as a change is completed from the table too: the node carried no reward,
    // and 7 is the row's value.
    EXPECT_EQ(r.FindEntry(100100005)->RewardKey, 7);
}

// Load can read the table once for neighbouring records of one id. The test makes sure that this
// saving does not leak: state, progress and required counts stay with the record, while title,
// kind and texts come from the shared read.
TEST_F(Module94Test, QuestsOfOneIdInARowEachTakeTheTableValuesAndKeepTheirOwn) {
    auto& r = Module94Registry::Instance();
    auto a = std::make_shared<QuestRecord>(100100004, 2, std::vector<QuestObjective>{{0, 1, 0}});
    auto b = std::make_shared<QuestRecord>(100100004, 3, std::vector<QuestObjective>{{0, 2, 8}, {1, 0, 0}});
    auto c = std::make_shared<QuestRecord>(100100005, 3);
    r.Load({a, b, c});
    for (const QuestRecordPtr& q : {a, b}) {
        EXPECT_EQ(q->Title(), "初入江湖");
        EXPECT_EQ(q->Kind, 1);
    }
    EXPECT_EQ(b->State, 3);
    ASSERT_EQ(b->Objectives.size(), 2u);
    EXPECT_EQ(b->Objectives[0].Required, 8) << "a required count the server gives stays";
    EXPECT_EQ(b->Objectives[1].Required, 5) << "a count of 0 comes from the table";
    EXPECT_EQ(a->Objectives[0].Progress, 1);
    ASSERT_TRUE(a->Rewards && b->Rewards && a->GoalRecord && b->GoalRecord);
    // The run reads the table texts once; a quest that changes its own
    // leaves the others' as they were.
    EXPECT_EQ(&a->Texts(), &b->Texts());
    // Texts() can be one object shared by several records, so a change has to go through
    // EditTexts, which first gives the record a copy of its own. Written straight into the shared
    // texts, the new words would also appear in a.
    b->EditTexts().Stages[0].Text = "另一个";
    // The row's textA became stage 0 with its link parsed: "{村长|10400|120|85|3001}" is shown as
    // the name between the colour marks, and the numbers are left out of the visible text.
    EXPECT_EQ(a->Stages()[0].Text, "去找[00ff00]村长[-]谈谈");
    EXPECT_EQ(b->Stages()[0].Text, "另一个");
    EXPECT_EQ(b->Title(), "初入江湖") << "the copy keeps the other texts";
    // A different id ends the run, so c is completed from its own row, whose reward is 7, and not
    // from what was read for a and b.
    EXPECT_EQ(c->RewardKey, 7);
}

// The panel listens to the registry alongside the log, so the test covers both sides of a full
// load: the events in list order and the row that is left when several records share one id.
TEST_F(Module94Test, EveryQuestOfAFullListIsAnnouncedARunOfOneIdToo) {
    auto root = uikit::UITools::CreateUI(false);
    auto panel = ui::UIFactory::AddChildComponent<QuestListPanel>(root->gameObject(), 0, 0, 0);
    engine::test::Step(1);  // the scroll box builds the row container
    Listen();
    std::vector<QuestRecordPtr> list;
    // The single 2 in the middle of the run checks that sharing the table read does not also share
    // the state. That record is announced with 2 and goes to the first list. The other five of
    // this id and the one of 100100005 make the six records in the second list.
    for (int32_t state : {3, 3, 3, 3, 2, 3}) list.push_back(Record(100100004, state));
    list.push_back(Record(100100005, 3));
    Module94Registry::Instance().Load(list);
    const std::string added = n::kQuestAddedEvent;
    EXPECT_EQ(log_.entries,
              (std::vector<std::string>{added + " 100100004 3", added + " 100100004 3", added + " 100100004 3",
                                        added + " 100100004 3", added + " 100100004 2", added + " 100100004 3",
                                        added + " 100100005 3"}));
    EXPECT_EQ(Module94Registry::Instance().Second.size(), 6u) << "every quest is kept";
    ASSERT_TRUE(panel->rows.count(100100004));
    // Rows are keyed by quest id, so six records end in one row. It holds list[5], the last one of
    // that id to be announced, which is also what FindEntry prefers.
    EXPECT_EQ(panel->rows[100100004]->quest, list[5]) << "the row shows the newest, as one by one";
    // The panel is destroyed while the registry is still filled and the engine still runs; its
    // handlers leave the registry with it.
    engine::Object::DestroyImmediate(panel->gameObject());
}

TEST_F(Module94Test, AnEmptyFullListKeepsTheQuestsAndRemovalsReturnTheMarkerKey) {
    auto& r = Module94Registry::Instance();
    r.Load({Record(100100004, 3)});
    r.Load({});
    ASSERT_TRUE(r.FindEntry(100100004)) << "an empty list leaves the old quests";
    // The marker is set by hand, so there is one to take away whatever the load did about markers.
    QuestMarkerTable::Instance().Set(3002, 3);
    // Remove returns the marker key that belonged to the quest, here the row's submitNpc 3002, and
    // clears that marker itself.
    EXPECT_EQ(r.Remove(100100004), 3002) << "the submit NPC's marker goes";
    EXPECT_FALSE(QuestMarkerTable::Instance().Markers.count(3002));
    EXPECT_EQ(r.Remove(100100004), 0) << "an unknown quest";
    // Twice in the first list: both go, 0, the markers untouched.
    r.AddRecord(Record(100100004, 2));
    r.AddRecord(Record(100100004, 2));
    // Key 0 is the value that Remove returns when it has no marker to report. A marker placed
    // under 0 shows that this 0 is a result and is not itself used to clear a marker.
    QuestMarkerTable::Instance().Set(0, 2);
    EXPECT_EQ(r.Remove(100100004), 0);
    EXPECT_TRUE(r.First.empty());
    EXPECT_TRUE(QuestMarkerTable::Instance().Markers.count(0));
}

TEST_F(Module94Test, LinkMarkupShowsTheNameAndKeepsTheLastTarget) {
    // Text without a link passes through unchanged, and -1 in both ids says that there is no place
    // to travel to. Zero would not do as a test for a missing target.
    const QuestLinkText plain("没有链接");
    EXPECT_EQ(plain.Text, "没有链接");
    EXPECT_EQ(plain.Target.First, -1);
    EXPECT_EQ(plain.Target.Second, -1);
    // Both links are rewritten in the text, but a text has a single Target, so the second link's
    // numbers replace those of the first. Coordinates may be negative: -50 is parsed with its
    // sign.
    const QuestLinkText two("先找{村长|10400|120|85|3001}，再找{铁匠|10500|-50|60|3002}。");
    EXPECT_EQ(two.Text, "先找[00ff00]村长[-]，再找[00ff00]铁匠[-]。");
    EXPECT_EQ(two.Target.First, 10500);
    EXPECT_EQ(two.Target.X, -50.0f);
    EXPECT_EQ(two.Target.Y, 60.0f);
    EXPECT_EQ(two.Target.Second, 3002);
    // Markup with more digits than an int holds stays as it is.
    EXPECT_EQ(QuestLinkText("{x|99999999999|1|1|1}").Text, "{x|99999999999|1|1|1}");
}

// Two rules in order: a higher reward key comes first, and among equal reward keys a lower kind
// comes first. The sort below leaves the reward keys alone, so kinds 5, 1, 3 of records 1, 2, 3
// give the order 2, 3, 1. A key of 7 then goes before a key of 2.
TEST_F(Module94Test, TheListOrdersByRewardKeyThenKind) {
    auto a = Record(1, 2), b = Record(2, 2), c = Record(3, 2);
    a->Kind = 5, b->Kind = 1, c->Kind = 3;
    std::vector<QuestRecordPtr> list{a, b, c};
    std::stable_sort(list.begin(), list.end(), QuestRecordComparer());
    EXPECT_EQ((std::vector<int32_t>{list[0]->Id, list[1]->Id, list[2]->Id}), (std::vector<int32_t>{2, 3, 1}));
    auto d = Record(4, 2), e = Record(5, 2);
    d->RewardKey = 2, e->RewardKey = 7;
    EXPECT_TRUE(QuestRecordComparer()(e, d));
    EXPECT_FALSE(QuestRecordComparer()(d, e));
}

// IntOf accepts an int32 or a text that is a number from end to end. Anything else gives nullopt,
// not 0, so a malformed body cannot be mistaken for the id 0. "4x" is refused even though it
// starts with a digit.
TEST_F(Module94Test, RequestBodiesAreIntsOrTheirTexts) {
    using C = Module94Command;
    EXPECT_EQ(C::IntOf(engine::Value(int32_t{100100004})), 100100004);
    EXPECT_EQ(C::IntOf(engine::Value(std::string("42"))), 42);
    EXPECT_EQ(C::IntOf(engine::Value(std::string("4x"))), std::nullopt);
    EXPECT_EQ(C::IntOf(engine::Value(std::string(""))), std::nullopt);
    // 2 to the power of 40 has 32 zero bits at its low end, so cutting it down to an int32 would
    // give a harmless-looking 0. The range has to be checked before the conversion.
    EXPECT_EQ(C::IntOf(engine::Value(int64_t{1} << 40)), std::nullopt) << "out of the int32 range";
    EXPECT_EQ(C::IntOf(engine::Value(1.5)), std::nullopt);
}

TEST_F(Module94Test, RowTextsFollowTheStateLevelAndProgress) {
    QuestRecord q(100100004, 1);
    // The record was made by hand and not through the registry, so its title, level, kind and
    // texts have to be fetched here before the row texts can be built.
    QuestRecord::LoadFromConfig(q);
    EXPECT_EQ(QuestListEntry::TitleOf(q), "初入江湖（1转5级）【主线】") << "level 1005: 1005 / 1000 and 1005 % 100";
    // A level below 1000 has no turn part and goes into the title as it is.
    q.RequiredLevel = 80;
    EXPECT_EQ(QuestListEntry::TitleOf(q), "初入江湖（80级）【主线】");
    // State 4 uses the finished pattern, 110403, which has no place for a level, so the 80 set
    // above no longer shows.
    q.State = 4;
    EXPECT_EQ(QuestListEntry::TitleOf(q), "初入江湖（完成）【主线】");
    q.State = 3;
    q.Objectives = {QuestObjective(0, 2, 5)};
    q.Objectives[0].TargetKind = n::kQuestKindCollect;
    // The stage shown depends on the state: state 2 reads stage 0, state 3 stage 1 and state 4
    // stage 2. The record is in state 3, so stage 1 is the one to edit. The objective's 2 of 5
    // becomes "(2/5)" wherever the placeholder stands.
    q.EditTexts().Stages[1].Text = "击败野狼{progress}，再击败{progress}";
    EXPECT_EQ(QuestListEntry::DescriptionOf(q), "击败野狼(2/5)，再击败(2/5)") << "every placeholder";
    q.Objectives[0].TargetKind = n::kQuestKindById;
    // This text has no placeholder. For the by-id kind the progress is put at the end, so the
    // count is still visible when the table's text does not ask for it.
    q.EditTexts().Stages[1].Text = "采集";
    EXPECT_EQ(QuestListEntry::DescriptionOf(q), "采集(2/5)") << "the by-id kind appends the progress";
}

TEST_F(Module94Test, TheListSortsItsRowsAndMapsTouchesToRows) {
    auto root = uikit::UITools::CreateUI(false);
    auto panel = ui::UIFactory::AddChildComponent<QuestListPanel>(root->gameObject(), 0, 0, 0);
    engine::test::Step(1);  // the scroll box builds the row container
    auto& r = Module94Registry::Instance();
    // The first three kinds are out of order on purpose, since rows that arrive as 5, 1, 3 have to
    // end as 1, 3, 5. The fourth is used further down, where one more row switches the dragging
    // on.
    const int32_t kinds[4] = {5, 1, 3, 4};
    for (int32_t i = 0; i < 3; ++i) {
        Module96Node add(900 + i, 1, 2);
        r.ApplyChange(add);
        // Ids from 900 on have no row in the quest table, so the kind has to be set on the record
        // itself. The panel's row holds the same record and sees the change.
        r.FindEntry(900 + i)->Kind = kinds[i];
        // The row took the record at its add; the kind set above sorts it.
    }
    // The sorted list was built as the rows came: re-sort with the kinds set.
    panel->sorted.clear();
    for (int32_t i = 0; i < 3; ++i) panel->UpdateSortedList(900 + i, 1);
    panel->Relayout();
    auto rows = panel->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->quest->Kind, 1);
    EXPECT_EQ(rows[1]->quest->Kind, 3);
    EXPECT_EQ(rows[2]->quest->Kind, 5);
    // Dragging is switched by Relayout according to the number of rows: three rows leave it off,
    // the fourth turns it on.
    EXPECT_FALSE(panel->containerDrag->enabled()) << "three rows do not drag";
    r.ApplyChange(Module96Node(903, 1, 2));
    r.FindEntry(903)->Kind = kinds[3];
    panel->Relayout();
    EXPECT_TRUE(panel->containerDrag->enabled()) << "four rows drag";
    // Rows are 65 units apart, running downwards, so the child at index 3 stands at -3 x 65 =
    // -195.
    EXPECT_EQ(panel->container->transform()->GetChild(3)->localPosition().y, -195.0f);
    // RowAt turns a height into a row index: it moves the value down by 40, divides by the row
    // pitch of 65 and drops the fraction. 0 gives -40 / 65, so row 0. -400 gives -440 / 65, so row
    // 6, which is past the four rows and is reported as -1.
    EXPECT_EQ(panel->RowAt(0), 0);
    EXPECT_EQ(panel->RowAt(-60), 1) << "-100 / 65 truncates to -1";
    EXPECT_EQ(panel->RowAt(-400), -1) << "below the rows";
    // A removal takes the row; the panel's handlers go with the panel.
    r.ApplyChange(Module96Node(901, 2, 0));
    EXPECT_FALSE(panel->rows.count(901));
    engine::Object::DestroyImmediate(panel->gameObject());
    // The panel takes its handlers out of the registry when it is destroyed. If one stayed behind,
    // the add below would call into a panel that no longer exists.
    EXPECT_FALSE(r.HasListeners(n::kQuestAddedEvent));
    EXPECT_NO_THROW(r.ApplyChange(Module96Node(904, 1, 2)));
}

// The digit is what is still to do, the required count less the progress: 5 - 2 gives 3, and 5 - 3
// gives 2. It has a sprite for one figure, so a remainder outside 1 to 9 is stored as -1 and shows
// no digit.
TEST_F(Module94Test, TheTrackerCountsDownWithADigitBetweenOneAndNine) {
    auto root = uikit::UITools::CreateUI(false);
    EXPECT_EQ(QuestTracker::Instance(), nullptr) << "no bare tracker is made";
    auto tracker = ui::UIFactory::AddChildComponent<QuestTracker>(root->gameObject(), 0, 0, 0);
    // The step lets the new component start and build its parts; labels and sprites are read after
    // it. A step also follows each SetData below, so that the refresh has run before the checks.
    engine::test::Step();
    ASSERT_EQ(QuestTracker::Instance(), tracker.get());
    auto q = std::make_shared<QuestRecord>(100100004, 3, std::vector<QuestObjective>{QuestObjective(0, 2, 5)});
    q->Objectives[0].TargetKind = n::kQuestKindCollect;
    // A quest in state 3 shows stage 1, so the link goes there. Its visible text is
    // "击败[00ff00]野狼[-]", from which the tracker takes the name between the colour marks, and its
    // last number, 5001, becomes the target id.
    q->EditTexts().Stages[1] = QuestLinkText("击败{野狼|10400|300|200|5001}");
    tracker->SetData(engine::Value(q));
    engine::test::Step();
    EXPECT_EQ(tracker->shownCount, 3);
    EXPECT_EQ(tracker->countDigit->GetSpriteName(), std::string(n::kQuestDigitPrefixB) + "3");
    EXPECT_EQ(tracker->descriptionLabel->GetText(), "野狼") << "between the first ] and the last [";
    EXPECT_EQ(tracker->GetTargetId(), 5001);
    q->Objectives[0].Progress = 3;
    tracker->SetData(engine::Value(q));
    engine::test::Step();
    EXPECT_EQ(tracker->shownCount, 2);
    q->Objectives[0].Progress = 5;
    tracker->SetData(engine::Value(q));
    engine::test::Step();
    // The sprite still carries the digit 2 at this point, so shownCount, and not the sprite name,
    // tells whether a digit is on show.
    EXPECT_EQ(tracker->shownCount, -1) << "0 left: no digit";
    EXPECT_EQ(tracker->countDigit->GetSpriteName(), std::string(n::kQuestDigitPrefixB) + "2") << "keeps its sprite";
    engine::Object::DestroyImmediate(tracker->gameObject());
    // Instance does not outlive the component: after the destruction it gives null again, so later
    // callers do not reach a dead tracker.
    EXPECT_EQ(QuestTracker::Instance(), nullptr);
}

TEST_F(Module94Test, TheEffectViewsCountAndPlaceTheirItems) {
    auto root = uikit::UITools::CreateUI(false);
    auto effect = ui::UIFactory::AddChildComponent<CountdownEffectView>(root->gameObject(), 0, 0, 0);
    // The total depends on the count: 50 for three items and 30 for one. The step is the total
    // shared out and rounded: 50 / 3 = 16.67 becomes 17, where an integer division would give 16.
    const struct {
        int32_t count;
        float total;
        int32_t step;
    } cases[] = {{3, 50, 17}, {1, 30, 30}};
    for (const auto& c : cases) {
        effect->StartCount(c.count);
        EXPECT_EQ(effect->total, c.total) << c.count;
        EXPECT_EQ(effect->step, c.step) << c.count;
        EXPECT_EQ(effect->count, c.count);
    }
    auto bar = ui::UIFactory::AddChildComponent<ItemSlotBar>(root->gameObject(), 0, 0, 0);
    // Two empty objects take the part of icons that are already shown. TargetX counts them, so it
    // gives 157 - 80 x 2 = -3 even while the bar has no slots.
    bar->shownIcons.push_back(ui::UIFactory::AddChildAt(bar->gameObject(), 0, 0, 0));
    bar->shownIcons.push_back(ui::UIFactory::AddChildAt(bar->gameObject(), 0, 0, 0));
    net::Msg1014 item;
    item.itemId = 200001;
    item.amount = 2;
    EXPECT_EQ(bar->SlotIndexOf(item), 0) << "no matching slot";
    EXPECT_EQ(bar->TargetX(bar->SlotIndexOf(item)), -3.0f) << "157 - 80 x 2";
    // Slots keep the item id as text, so the message's number 200001 is matched against "200001".
    // The first and the third slot fit, and the search goes on to the last match, index 2.
    bar->slots = {{"200001", 2}, {"200002", 1}, {"200001", 2}};
    EXPECT_EQ(bar->SlotIndexOf(item), 2) << "the last matching slot";
    // A played item's icon is a cell of the item that moves to its place.
    bar->slots.clear();
    bar->Play(item);
    // The new icon joins shownIcons as the third entry, but its place was worked out from the two
    // before it. Counting itself as well would put it at 157 - 80 x 3 = -83.
    ASSERT_EQ(bar->shownIcons.size(), 3u);
    engine::GameObject* icon = bar->shownIcons.back().get();
    EXPECT_TRUE(icon->GetComponent<ui::ItemIconCell>());
    // The icon moves over kMoveTime seconds. The half second on top makes sure that the move has
    // ended before the position is read, and the check allows a small float tolerance.
    engine::test::StepFor(ItemSlotBar::kMoveTime + 0.5);
    EXPECT_NEAR(icon->transform()->localPosition().x, -3.0f, 0.01f) << "157 - 80 x 2, the icons shown before it";
}

// These views share one habit: the part that has nothing to show is switched off, and content
// switches it on again. A view that hid itself has to accept data while its object is inactive, or
// it could not come back.
TEST_F(Module94Test, TheSmallViewsHideWithoutContent) {
    auto root = uikit::UITools::CreateUI(false);
    auto cell = ui::UIFactory::AddChildComponent<KindCountCell>(root->gameObject(), 0, 0, 0);
    engine::test::Step();
    EXPECT_FALSE(cell->countLabel->gameObject()->activeSelf()) << "a count of 0 shows no badge";
    cell->SetCount(3);
    EXPECT_TRUE(cell->countLabel->gameObject()->activeSelf());
    EXPECT_EQ(cell->countLabel->GetText(), "3");
    cell->SetCount(0);
    EXPECT_FALSE(cell->countLabel->gameObject()->activeSelf());
    cell->SetKind("gem");
    EXPECT_EQ(cell->GetName(), framework::AssetPaths::SimplePath("quest_kind_gem"));
    // An unknown kind has no picture, so the name set for "gem" stays. A caller cannot use SetKind
    // to clear the cell.
    cell->SetKind("unknown");
    EXPECT_EQ(cell->GetName(), framework::AssetPaths::SimplePath("quest_kind_gem")) << "another kind keeps the picture";
    // Show brings a hidden cell back even with an empty value, so showing it does not depend on
    // data being given.
    cell->gameObject()->SetActive(false);
    cell->Show(engine::Value());
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    auto item = ui::UIFactory::AddChildComponent<FixedIconItem>(root->gameObject(), 0, 0, 0);
    engine::test::Step();
    ASSERT_TRUE(item->image);
    EXPECT_EQ(item->image->GetName(), framework::AssetPaths::SimplePath(n::kQuestFixedIconImage));
    EXPECT_EQ(item->image->GetWidth(), 50);
    auto view = ui::UIFactory::AddChildComponent<TitledTextView>(root->gameObject(), 0, 0, 0);
    engine::test::Step();
    // The view switched itself off in the step above. SetData then turns the object on again, and
    // a plain text goes into the first label.
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "no data: hidden";
    view->SetData(std::string("采集药草"));
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->first->GetText(), "采集药草");
}

TEST_F(Module94Test, TalkPortraitsStayForTheSameSpeakerAndDimTheSilentSide) {
    auto root = uikit::UITools::CreateUI(false);
    // The component is added directly and no frame is stepped, so the window's own start-up does
    // not run. The test sets lines and index by hand and calls ShowLine, which makes the portraits
    // as they are needed.
    auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    auto window = go->AddComponent<GuideTalkWindow>();
    using test::TalkLine;
    window->lines = std::vector<Module96Data>{TalkLine("3001"), TalkLine("3001"), TalkLine(n::kQuestTalkOwnMarker),
                                              TalkLine("3001"), TalkLine("3002")};
    window->index = 0;
    window->ShowLine();
    // The plain pointer is kept to compare identity: the same address later means that the
    // portrait was kept and not rebuilt with the same content.
    TalkPortrait* first = window->speakerPortrait.get();
    ASSERT_TRUE(first);
    window->index = 1;
    window->ShowLine();
    EXPECT_EQ(window->speakerPortrait.get(), first) << "the same NPC keeps its portrait";
    window->index = 2;
    window->ShowLine();
    ASSERT_TRUE(window->ownPortrait);
    EXPECT_TRUE(first->dimmed) << "the NPC is dimmed while the own character speaks";
    EXPECT_FALSE(window->ownPortrait->dimmed);
    // The own line in between does not count as a change of speaker on the other side. The
    // portrait of 3001 is still there, so it is brightened again, and it is now the own portrait's
    // turn to be dimmed.
    window->index = 3;
    window->ShowLine();
    EXPECT_EQ(window->speakerPortrait.get(), first);
    EXPECT_FALSE(first->dimmed);
    EXPECT_TRUE(window->ownPortrait->dimmed);
    window->index = 4;
    window->ShowLine();
    // The old portrait is gone by now, so first is no longer used from here on; the check goes
    // through the window's own handle.
    ASSERT_TRUE(window->speakerPortrait);
    EXPECT_EQ(window->speakerPortrait->speaker, "3002") << "a new speaker replaces the old portrait";
    EXPECT_EQ(window->lastSpeaker, "3002");
    // The window's object is destroyed in the test itself, while the engine that owns it still
    // runs.
    engine::Object::DestroyImmediate(go.get());
}

// The own portrait is the model alone: the title the own character wears
// over its head stays in the scene and is not copied to the portrait.
TEST_F(Module94Test, TheOwnPortraitCarriesNoTitlePlate) {
    auto root = uikit::UITools::CreateUI(false);
    auto portrait = ui::UIFactory::AddChildComponent<TalkPortrait>(root->gameObject(), 0, 0, 0);
    // A separate PlayerData is used instead of the own player. The title goes into its look, which
    // is kept beside the data and reached through LookOf and FindLook.
    framework::PlayerData own;
    own.ExtraText = "云天行";
    scene::LookOf(own).titles[scene::PlayerLook::kTitleKey] = 1000061;
    portrait->ShowPlayer(own);
    ASSERT_TRUE(portrait->preview && portrait->preview->data);
    const scene::PlayerLook* shown = scene::FindLook(*portrait->preview->data);
    // Either outcome is fine: the preview's data may have no look at all, or a look without the
    // title key. Testing for the look first keeps a missing one from being dereferenced.
    EXPECT_TRUE(!shown || !shown->titles.contains(scene::PlayerLook::kTitleKey));
    // The preview works on data of its own. The text is emptied there, while the look of own is
    // checked below to still hold its title, so the two must not share one look.
    EXPECT_EQ(portrait->preview->data->ExtraText, "");
    EXPECT_EQ(scene::FindLook(own)->titles.at(scene::PlayerLook::kTitleKey), 1000061) << "the scene's look keeps it";
    engine::Object::DestroyImmediate(portrait->gameObject());
}

// An NPC portrait dims its body, the model's first part, alone; undimmed
// the body is white again.
TEST_F(Module94Test, AnNpcPortraitDimsItsBodyAlone) {
    auto root = uikit::UITools::CreateUI(false);
    auto portrait = ui::UIFactory::AddChildComponent<TalkPortrait>(root->gameObject(), 0, 0, 0);
    // The model is put in place by hand, and npcModel tells SetDimmed to treat it as an NPC's
    // model. No loading is needed for the test.
    portrait->model = engine::GameObject::Create("npc");
    portrait->npcModel = true;
    std::vector<engine::Handle<engine::Renderer>> parts;
    // The order matters: the body is the part created first, so it becomes the model's first
    // child, and that position, not the name, is what marks it. Each part gets a material of its
    // own, since a shared one would carry the body's tint over to the weapon.
    for (const char* name : {"body", "weapon"}) {
        auto part = engine::GameObject::Create(name);
        part->transform()->SetParent(portrait->model->transform(), false);
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Create(name));
        auto renderer = part->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Unlit/Texture")));
        parts.push_back(renderer);
    }
    portrait->SetDimmed(true);
    // Dimming halves red, green and blue and leaves alpha at 1, so the body turns darker but not
    // transparent.
    EXPECT_EQ(parts[0]->material()->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(parts[1]->material()->color(), engine::Color(1, 1, 1, 1)) << "only the body";
    portrait->SetDimmed(false);
    EXPECT_EQ(parts[0]->material()->color(), engine::Color(1, 1, 1, 1));
    // The model was created at the top of the scene and not hung under the portrait, so destroying
    // root would not take it along.
    engine::Object::DestroyImmediate(portrait->model.get());
    engine::Object::DestroyImmediate(root->gameObject());
}

// The bar's first frames: its holder's panel goes under the layer parent and
// draws from queue 3100 on, the scene camera clips from -5, the bar, the
// name and the text stand at their depths and the dim shader is found.
TEST_F(Module94Test, TheTalkBarTakesItsPanelTheSceneCameraAndItsDepths) {
    auto root = uikit::UITools::CreateUI(false);
    // GameObjectUtil remembers the objects it has found by name. Without the reset, before and
    // after the test, the window could be handed an object of another test instead of the layer
    // and camera created here.
    ui::GameObjectUtil::ResetCache();
    auto layer = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    // The window finds its layer parent and the scene camera's object by fixed names: entry 6
    // names the layer, entry 7 the object that carries the camera. Both have to exist under these
    // names before the window starts.
    layer->SetName(ui::GameObjectUtil::kFixedNames[6]);
    auto anchors = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    anchors->SetName(ui::GameObjectUtil::kFixedNames[7]);
    auto camera = anchors->AddComponent<engine::Camera>();
    auto holderPanel = ui::UIFactory::AddChildComponent<uikit::UIRenderPanel>(root->gameObject(), 0, 0, 0);
    auto go = ui::UIFactory::AddChildAt(holderPanel->gameObject(), 0, 0, 0);
    auto window = go->AddComponent<GuideTalkWindow>();
    // One step is enough for the panel's new parent, its render queue and the camera's near clip.
    // The bar's own parts are not checked until the further steps below have run.
    engine::test::Step();
    EXPECT_EQ(holderPanel->transform()->parent(), layer->transform());
    EXPECT_EQ(holderPanel->renderQueueAssignment, uikit::RenderQueueAssignment::FromStart);
    EXPECT_EQ(holderPanel->startingRenderQueue, GuideTalkWindow::kRenderQueue);
    EXPECT_EQ(camera->nearClipPlane(), GuideTalkWindow::kSceneNearClip);
    // The bar is built over several frames, so the background, the name and the text player are
    // looked for after four more steps.
    for (int i = 0; i < 4; ++i) engine::test::Step();
    ASSERT_TRUE(window->background && window->nameLabel && window->textPlayer);
    // The background stands at depth 200 while both texts stand at -450, so the texts are kept
    // well apart from the picture that they are drawn over.
    EXPECT_EQ(window->background->transform()->localPosition().z, 200);
    EXPECT_EQ(window->nameLabel->transform()->localPosition(), engine::Vector3(GuideTalkWindow::kNameX, 45, -450));
    EXPECT_EQ(window->textPlayer->transform()->localPosition(), engine::Vector3(-160, 10, -450));
    // A three-character name ends left of the main screen's status row,
    // whose first 40-unit cell is centred 100 left of the centre.
    window->nameLabel->SetText("云天行");
    // The limit comes from the cell described above: its centre at -100 less half of its 40 units
    // gives -120, and the name's right edge, kNameX plus the label's width, must not go past that.
    EXPECT_LE(GuideTalkWindow::kNameX + float(window->nameLabel->GetWidth()), -120.0f);
    EXPECT_TRUE(window->dimShader);
    EXPECT_EQ(window->dimShader, engine::Shader::Find(engine::Shader::kGreyModel));
    EXPECT_EQ(GuideTalkWindow::instance.get(), window.get());
    window->Close();
    // Both handles are static and are emptied by hand, so that the next test does not start with
    // this test's window and camera.
    GuideTalkWindow::instance = {};
    GuideTalkWindow::sceneCamera = {};
    ui::GameObjectUtil::ResetCache();
}

// The main screen reaches the quest views through the IMainScreenQuests service, without naming
// their classes. The test covers the order it depends on: quest list first, then the tracker, then
// the level quests, which need the list to be there.
TEST_F(Module94Test, TheMainScreensQuestViewsStandWhereAskedAndTheLevelQuestsComeOnce) {
    IMainScreenQuests* views = engine::Service<IMainScreenQuests>::Find();
    ASSERT_NE(views, nullptr) << "the quest module installs them";
    auto root = uikit::UITools::CreateUI(false);
    auto& r = Module94Registry::Instance();
    // Asked before any quest list exists, the call is dropped and not kept for later, which is why
    // it has to be made again once the list stands.
    views->AddLevelQuests();
    EXPECT_EQ(r.FindEntry(101), nullptr) << "no live list: nothing";
    // Without a parent there is nowhere to put the list, so null comes back and no panel is made.
    EXPECT_EQ(views->AddQuestList(nullptr, {}), nullptr);
    engine::GameObject* list = views->AddQuestList(root->gameObject(), engine::Vector3(0, -18, 0));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetComponent<QuestListPanel>(), QuestListPanel::instance.get());
    EXPECT_EQ(list->transform()->localPosition(), engine::Vector3(0, -18, 0));
    engine::GameObject* host = views->AddTracker(root->gameObject(), engine::Vector3(95, -265, 0));
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->GetComponent<QuestTrackerHost>(), nullptr);
    // AddTracker returns the host, not the tracker. The tracker itself is there after the next
    // step.
    engine::test::Step();
    EXPECT_NE(QuestTracker::Instance(), nullptr);
    // Every full menu refresh at the level asks again: each quest stays one.
    views->AddLevelQuests();
    views->AddLevelQuests();
    // Two calls leave two records, 101 and 102, not four. AddRecord would take a second record of
    // the same id, so the check for quests that are already held has to come before the add.
    EXPECT_EQ(r.First.size(), 2u);
    EXPECT_NE(r.FindEntry(101), nullptr);
    EXPECT_NE(r.FindEntry(102), nullptr);
    EXPECT_EQ(QuestListPanel::instance->rows.size(), 2u);
}

// The list's hint marker: its one-second tick runs from level 30 in the
// review mode only, the prompt check two seconds after the start from
// level 33 outside it; a tick hides the marker while the touch mask is up.
TEST_F(Module94Test, TheListsTickFollowsTheModeAndTheTouchMaskHidesTheMarker) {
    auto root = uikit::UITools::CreateUI(false);
    auto own = framework::DataManager::Instance().LocalPlayer;
    const struct {
        int32_t level;
        const char* mode;
        bool tick, prompt;
    } starts[] = {{30, framework::ClientSettings::kReviewMode, true, false},
                  {30, framework::ClientSettings::kPlayMode, false, false},
                  {33, framework::ClientSettings::kPlayMode, false, true},
                  {33, framework::ClientSettings::kReviewMode, true, false}};
    // A panel chooses its timers as it is created, from the level and the mode at that moment, so
    // both are set first and a new panel is made for each case. The level and mode of one that
    // already exists are not changed here.
    for (const auto& c : starts) {
        own->Level = c.level;
        framework::ClientSettings::ModeText = c.mode;
        auto panel = ui::UIFactory::AddChildComponent<QuestListPanel>(root->gameObject(), 0, 0, 0);
        EXPECT_EQ(panel->IsInvoking("Tick"), c.tick) << c.level << " " << c.mode;
        EXPECT_EQ(panel->IsInvoking("CheckPrompt"), c.prompt) << c.level << " " << c.mode;
        engine::Object::DestroyImmediate(panel->gameObject());
    }
    // ModeText is static and is put back to the play mode. At level 20 in that mode neither timer
    // runs, so the ticks below are just those that the test makes itself.
    framework::ClientSettings::ModeText = framework::ClientSettings::kPlayMode;
    own->Level = 20;
    auto panel = ui::UIFactory::AddChildComponent<QuestListPanel>(root->gameObject(), 0, 0, 0);
    ASSERT_TRUE(panel->marker);
    // The panel counts its ticks and shows the marker on the tenth, so ten calls bring it up
    // without waiting ten seconds.
    for (int i = 0; i < 10; ++i) panel->Tick();
    EXPECT_TRUE(panel->marker->gameObject()->activeSelf()) << "every tenth tick shows it";
    // IsShowing is static, so it is put back right after the tick and before the check, which
    // leaves nothing behind for the calls that follow.
    TouchMask::IsShowing = true;
    panel->Tick();
    TouchMask::IsShowing = false;
    EXPECT_FALSE(panel->marker->gameObject()->activeSelf());
    EXPECT_EQ(panel->marker->GetAssetPath(),
              framework::AssetPaths::BundlePath(n::kQuestListMarkerBundle, n::kQuestListMarkerFolder));
    engine::Object::DestroyImmediate(panel->gameObject());
}

// Where a quest row sends the own character: a quest to take (state 2) or to
// hand in (state 4) walks to its character in the talk mode, so arriving
// there starts the talk; a quest in progress only walks to its target. The
// arrival's conversation opens the talk window for that character, but not
// while the guide's own talk is up or the touch mask is shown.
TEST_F(Module94Test, AQuestToTakeOrHandInTalksOnArrivalAndTheTalkOpensTheWindow) {
    // Stands in for the travel service and writes down where a walk would go instead of walking.
    // Returning true reports the walk as started, so the panel carries on as it would in the game.
    struct Mover : ui::ITravelMover {
        std::vector<std::pair<int32_t, int32_t>> moves;  // (target id, move kind)
        bool MoveTo(const framework::IndexPair& r, int32_t kind) override {
            moves.emplace_back(r.Second, kind);
            return true;
        }
        bool MoveToPoint(engine::Vector2, int32_t) override { return true; }
        bool MovePlayerTo(float, float) override { return true; }
    } mover;
    engine::ScopedService<ui::ITravelMover> installed(&mover);
    // The entry drawer slides down when a walk starts while it is up.
    struct Drawer : IEntryButtonDrawer {
        bool expanded = false;
        int collapses = 0;
        bool IsExpanded() const override { return expanded; }
        // Behaves like the real drawer in the one point that matters: after a collapse it is no
        // longer expanded. The count tells a needless second call from a single one.
        void Collapse() override {
            ++collapses;
            expanded = false;
        }
    } drawer;
    engine::ScopedService<IEntryButtonDrawer> drawerInstalled(&drawer);
    auto root = uikit::UITools::CreateUI(false);
    auto panel = ui::UIFactory::AddChildComponent<QuestListPanel>(root->gameObject(), 0, 0, 0);
    engine::test::Step(1);  // the scroll box builds the row container
    auto& r = Module94Registry::Instance();
    const struct {
        int32_t state;
        int32_t npc;
        int32_t kind;
        // The expected characters come from the links of the quest's three texts: 3001 from textA
        // in state 2, 5001 from textB in state 3 and 3002 from textC in state 4. In state 3 the
        // drawer starts closed, which checks that Collapse is not called then.
        bool drawerUp;
    } cases[] = {{2, 3001, scene::LocalPlayer::kModeTalk, true},
                 {3, 5001, 0, false},
                 {4, 3002, scene::LocalPlayer::kModeTalk, true}};
    r.ApplyChange(Module96Node(100100004, 1, 2));
    for (const auto& c : cases) {
        // The state is written straight into the record, without an event. The row holds the same
        // record, so RunQuest works with the new state at once and one row serves for the three
        // cases.
        r.FindEntry(100100004)->State = c.state;
        drawer.expanded = c.drawerUp;
        const int before = drawer.collapses;
        panel->RunQuest(panel->rows.at(100100004)->gameObject());
        // The check stops the test here if no walk was asked for, because reading back() of an
        // empty vector is undefined.
        ASSERT_FALSE(mover.moves.empty());
        EXPECT_EQ(mover.moves.back(), std::make_pair(c.npc, c.kind)) << "state " << c.state;
        EXPECT_EQ(drawer.collapses - before, c.drawerUp ? 1 : 0) << "state " << c.state;
        EXPECT_FALSE(drawer.expanded);
    }

    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    // The request is what counts here, not the window it builds.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    NpcConversation conversation;
    TalkNpc::id = 0;
    // Arguments that are set mean that a guide talk is up. Their presence alone is enough for the
    // conversation to hold back, so an empty object will do.
    GuideWindowArgs::Instance = std::make_shared<GuideWindowArgs>();
    conversation.Talk(3001);
    GuideWindowArgs::Clear();
    TouchMask::IsShowing = true;
    conversation.Talk(3001);
    TouchMask::IsShowing = false;
    EXPECT_TRUE(opened.entries.empty()) << "the guide holds the screen";
    // A talk that was held back must not leave its character behind, since the id is what a later
    // arrival is compared with.
    EXPECT_EQ(TalkNpc::id, 0);
    conversation.Talk(3001);
    EXPECT_EQ(TalkNpc::id, 3001);
    const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, n::kGuideWindowName);

    // A second arrival while that talk is up leaves it as it is; another
    // character's talk replaces it.
    GuideTalkWindow::showing = true;
    opened.entries.clear();
    conversation.Talk(3001);
    EXPECT_TRUE(opened.entries.empty()) << "the talk goes on";
    conversation.Talk(3002);
    EXPECT_EQ(opened.entries.size(), 1u);
    EXPECT_EQ(TalkNpc::id, 3002);
    // The flag and the character's id are static, so they are put back for the tests that follow.
    GuideTalkWindow::showing = false;
    TalkNpc::id = 0;
}

// Reaching the request hub's target on one of its reward stages opens the
// stage reward's guide (the reward popup waits for it to close); on another
// stage nothing opens, the talk window neither.
TEST_F(Module94Test, TheHubsTargetOpensTheRewardGuideOnlyOnARewardStage) {
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    auto root = uikit::UITools::CreateUI(false);
    NpcConversation conversation;
    // Two stages of the same hub, one without and one with a reward. The unrewarded one comes
    // first, so a popup found there could not be a leftover of the other case.
    for (const auto& [stage, rewarded] : std::vector<std::pair<int32_t, bool>>{{20300, false}, {20303, true}}) {
        opened.entries.clear();
        GuideWindowArgs::Clear();
        // The stage is read from HubViewState when the talk begins, so it has to be set before
        // Talk is called.
        HubViewState::RewardPopupValue = stage;
        conversation.Talk(n::kTalkHubCharacter);
        EXPECT_EQ(HubStageRewardPopup::Instance() != nullptr, rewarded) << stage;
        ASSERT_EQ(opened.entries.size(), rewarded ? 1u : 0u) << stage;
        if (!rewarded) continue;
        const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->windowName, n::kGuideWindowName);
        ASSERT_TRUE(GuideWindowArgs::Instance);
        EXPECT_EQ(GuideWindowArgs::Instance->Key, n::kHubStageRewardGuideKey);
        // The popup object already exists at this point, but it waits: the guide's arguments carry
        // a callback that runs when the guide is closed.
        EXPECT_TRUE(GuideWindowArgs::Instance->OnClose) << "the popup builds when the guide closes";
        engine::Object::DestroyImmediate(HubStageRewardPopup::Instance()->gameObject());
    }
    HubViewState::RewardPopupValue = 0;
    GuideWindowArgs::Clear();
}

// The characters whose talk does something of its own: by level, by the
// own party, by the quests held, each opens its window, shows its notice or
// leaves the own character talked to; any other character opens the talk.
TEST_F(Module94Test, TheCharactersWithTheirOwnTalkOpenTheirWindowsOrNotices) {
    // The recorder listens to the window request and to the two notes that some characters send
    // instead. The notice log catches the third kind of answer, a line of text shown to the
    // player.
    support::NotificationRecorder log({framework::kWindowOpen.Name(), n::kTalkFirstNote, n::kTalkSecondNote});
    support::NoticeLog notices;
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    framework::TextTable::Load("110729=队伍未就绪\n");
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kTipTableName, framework::Json::Deserialize(R"({"Module38Window": ["等级不足"]})"));
    // The tip table is kept once it has been read. Emptying it makes the next use read the table
    // set above, and emptying it again at the end keeps this test's tips from the tests that
    // follow.
    ui::GameGlobals::TipTable.reset();
    auto own = framework::DataManager::Instance().LocalPlayer;
    scene::LocalPlayer& player = scene::LocalPlayer::Create();
    NpcConversation conversation;
    struct Case {
        const char* what;
        int32_t character, level;
        size_t team;
        bool teamReady;
        const char* shown;  // window, notification or notice
        bool talked;        // the action mode becomes the talked mode
    } cases[] = {
        {"801040012 at 36", 801040012, 36, 0, false, n::kTalkFirstNote, true},
        {"801040012 at 35: the talk", 801040012, 35, 0, false, n::kGuideWindowName, false},
        {"801040006 below the guide's level", 801040006, 20, 0, false, "等级不足", false},
        {"801040006 from it", 801040006, 30, 0, false, n::kModule38WindowName, false},
        {"801040022 at 33: the task window", 801040022, 33, 0, false, n::kModule94TaskWindowName, false},
        {"801040022 at 32: the talk", 801040022, 32, 0, false, n::kGuideWindowName, false},
        {"801030012", 801030012, 20, 0, false, n::kTalkSecondNote, true},
        {"803040105 with a party not ready", 803040105, 20, 2, false, "队伍未就绪", false},
        {"803040105 with a ready party", 803040105, 20, 2, true, n::kGuideWindowName, true},
        {"803040105 alone: the talk", 803040105, 20, 1, true, n::kGuideWindowName, false},
        {"any other character", 3001, 20, 0, false, n::kGuideWindowName, false},
    };
    // The levels lie on both sides of each gate: 36 and 35, 33 and 32, and 30 and 20 for the
    // character whose window opens from the guide's level on. One step below the gate, the first
    // two characters fall back to the ordinary talk.
    for (const Case& c : cases) {
        log.entries.clear();
        notices.shown.clear();
        GuideWindowArgs::Clear();
        TalkNpc::id = 0;
        own->Level = c.level;
        // The party is given by its size and its ready flag. A single member counts as being alone
        // even with the flag set, so 803040105 then opens the ordinary talk and leaves the action
        // mode as it is.
        own->TeamMembers.assign(c.team, 1);
        own->TeamActive = c.teamReady;
        // The mode is put back to the talk mode before each call, so a talked mode seen afterwards
        // comes from this character and not from an earlier case.
        player.actionMode = scene::LocalPlayer::kModeTalk;
        conversation.Talk(c.character);
        // Whatever the talk caused is reduced to one text: a window request gives the window's
        // name, another notification its own name, and a notice counts when neither came.
        std::string shown = notices.shown.empty() ? "" : notices.shown.back();
        for (const auto& e : log.entries) {
            if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>())
                shown = r->windowName;
            else
                shown = e.name;
        }
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(player.actionMode == scene::LocalPlayer::kModeTalked, c.talked) << c.what;
    }
    // Set by the case in which 801040006 opened its window. It is static, so it is cleared once it
    // has been checked.
    EXPECT_TRUE(Module38State::OpenedFromScene);
    Module38State::OpenedFromScene = false;
    // The invitation's characters open Module71's invitation panel.
    log.entries.clear();
    // The invitation panel shows a pending invitation, so an empty message is put there before the
    // talk. It is dropped again below, as it is static.
    Module71InvitePanel::pendingInvitation = std::make_shared<net::Msg0719>();
    conversation.Talk(506040004);
    EXPECT_NE(Module71InvitePanel::Instance(), nullptr) << "506040004 opens the invitation panel";
    EXPECT_TRUE(log.entries.empty()) << "and no window of its own";
    if (Module71InvitePanel* panel = Module71InvitePanel::Instance())
        engine::Object::DestroyImmediate(panel->gameObject());
    Module71InvitePanel::pendingInvitation.reset();
    GuideWindowArgs::Clear();
    TalkNpc::id = 0;
    // The player made for this test is a singleton and has to go, or later tests would find a
    // scene player where they expect none.
    scene::LocalPlayer::ResetInstance();
    ui::GameGlobals::TipTable.reset();
}

// A row with goalByVariant "1" is read through keys that end in the variant less one: Field5 = 2
// reads goalA1, goalB1, goalTargets1 and points1. Other rows use the plain keys. Points are taken
// when goalList has entries and the points themselves are a list.
TEST_F(Module94Test, TheGoalComesFromThePlainKeysOrTheOwnVariantsAndPointsOnlyWithAList) {
    framework::ConfigTables::Instance().SetTableForTests(n::kQuestTableA, framework::Json::Deserialize(R"({
      "1001": {"valueA": 3, "valueB": 4, "targetA": 5, "targetB": 6, "targetC": 7, "targetD": 8,
               "goalList": [1], "points": [[1, 2, 3], [4, 5, 6]]},
      "1002": {"valueA": 3, "goalList": [], "points": [[1, 2, 3]]},
      "1003": {"valueA": 3, "points": [[1, 2, 3]]},
      "1004": {"goalByVariant": "1", "goalA0": 10, "goalB0": 11, "goalA1": 20, "goalB1": 21,
               "goalTargets0": [1, 2, 3, 4], "goalTargets1": [5, 6, 7, 8],
               "goalList": [1], "points0": [[7, 8, 9]], "points1": [[1, 1, 1], [2, 2, 2]]},
      "1005": {"valueA": 3, "goalList": [1], "points": {"0": [1, 2, 3]}}
    })"));
    struct Case {
        int32_t quest, variant;
        std::vector<int32_t> values;  // valueA, valueB, targetA-D
        std::vector<int32_t> points;  // a, b, c of each point
    } cases[] = {
        {1001, 1, {3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6}},
        {1002, 1, {3, 0, 0, 0, 0, 0}, {}},  // an empty list: no points
        {1003, 1, {3, 0, 0, 0, 0, 0}, {}},  // no list: no points
        {1004, 1, {10, 11, 1, 2, 3, 4}, {7, 8, 9}},
        {1004, 2, {20, 21, 5, 6, 7, 8}, {1, 1, 1, 2, 2, 2}},
        {1005, 1, {3, 0, 0, 0, 0, 0}, {}},  // points that are no list
        {4040, 1, {0, 0, 0, 0, 0, 0}, {}},  // no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.quest) + " variant " + std::to_string(c.variant));
        // The variant is read from the own player during ReadGoal, so it is set before the call;
        // the quest id alone does not decide the result.
        framework::DataManager::Instance().LocalPlayer->Field5 = c.variant;
        // A goal comes back even for quest 4040, which has no row. It holds zeros and no points,
        // so callers look at the values and not for null.
        auto goal = Module94QuestConfig::ReadGoal(c.quest);
        ASSERT_TRUE(goal);
        EXPECT_EQ((std::vector<int32_t>{goal->valueA, goal->valueB, goal->targetA, goal->targetB, goal->targetC,
                                        goal->targetD}),
                  c.values);
        std::vector<int32_t> points;
        // The points are laid out in one row of numbers, three to a point, so one comparison
        // checks their count, order and values together.
        for (const auto& p : goal->points) points.insert(points.end(), {p.a, p.b, p.c});
        EXPECT_EQ(points, c.points);
    }
}

TEST_F(Module94Test, ChapterQuestsStartWithThePrefixFrom100001On) {
    // Two conditions: the id must not be below 100001, and its decimal digits must start with
    // 1003. So 1003 fails on size, 100001 and 100400001 fail on the digits, and 100300, 100399 and
    // 100300013 pass whatever their length.
    const struct {
        int32_t id;
        bool chapter;
    } cases[] = {{100000, false}, {1003, false},  {-100300, false},  {100001, false},
                 {100300, true},  {100399, true}, {100300013, true}, {100400001, false}};
    for (const auto& c : cases) EXPECT_EQ(Module94Flow::IsChapterQuest(c.id), c.chapter) << c.id;
}

TEST_F(Module94Test, TheFlowKeepsOneDialogueVariantAPassAndReportsItsSteps) {
    // The chosen dialogue variant is kept in static state, so the flow is reset before the test
    // and again at its end.
    Module94Flow::ResetForTests();
    support::NotificationRecorder notes({n::kModule94StoryNote, n::kModule94StepDoneNote});
    Module94Flow::Instance().NotifyIfChapterQuest();
    EXPECT_TRUE(notes.entries.empty()) << "no tracker, no current quest";
    auto root = uikit::UITools::CreateUI(false);
    auto tracker = ui::UIFactory::AddChildComponent<QuestTracker>(root->gameObject(), 0, 0, 0);
    engine::test::Step();
    // The flow takes the current quest from the tracker. 100300009 starts with 1003 and so counts
    // as a chapter quest, which is what makes the note go out below.
    tracker->SetData(engine::Value(std::make_shared<QuestRecord>(100300009, 2)));
    Module94Flow::Instance().NotifyIfChapterQuest();
    EXPECT_EQ(notes.Names(), std::vector<std::string>{n::kModule94StoryNote});

    auto& tables = framework::ConfigTables::Instance();
    tables.SetTableForTests(n::kGuideDialogTable, framework::Json::Deserialize("{}"));
    // Without variant rows in the dialogue table the key is the plain quest id, and the variant
    // stays 0, which stands for none chosen. A later call may therefore still choose one.
    EXPECT_EQ(Module94Flow::PickDialogueKey(), "100300009");
    EXPECT_EQ(Module94Flow::dialogueVariant, 0);
    // With three variants present any of them may be chosen, so the test accepts each. What it
    // holds fixed is that the choice is remembered: the number in dialogueVariant decides the
    // following calls.
    tables.SetTableForTests(
        n::kGuideDialogTable,
        framework::Json::Deserialize(R"({"100300009_v1": [], "100300009_v2": [], "100300009_v3": []})"));
    const std::string key = Module94Flow::PickDialogueKey();
    EXPECT_TRUE(key == "100300009_v1" || key == "100300009_v2" || key == "100300009_v3") << key;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Module94Flow::PickDialogueKey(), key) << "the same variant until the reset";

    // SubmitStep works on the intro quest's record, so the record has to be in the registry first.
    // It is added here without any objectives.
    Module94Registry::Instance().AddRecord(std::make_shared<QuestRecord>(Module94Flow::introQuestId, 2));
    Module94Flow::SubmitStep(1);
    EXPECT_EQ(notes.entries.size(), 1u) << "step 1 reports nothing";
    // The step's objective: the first, one required, none done yet.
    QuestRecordPtr intro = Module94Registry::Instance().FindEntry(Module94Flow::introQuestId);
    ASSERT_TRUE(intro && !intro->Objectives.empty());
    EXPECT_EQ(intro->Objectives[0].Index, 0);
    EXPECT_EQ(intro->Objectives[0].Required, 1);
    EXPECT_EQ(intro->Objectives[0].Progress, 0);
    Module94Flow::SubmitStep(2);
    ASSERT_EQ(notes.entries.size(), 2u);
    // The recorder's first entry is the story note from above, so the step's note is entry 1. Its
    // body is the quest id as an int32.
    EXPECT_EQ(*notes.entries[1].body.TryAs<int32_t>(), Module94Flow::introQuestId);
    Module94Flow::ResetForTests();
}

TEST_F(Module94Test, QuestEventsOfKinds1And9PlaceTheQuestsTravelLink) {
    // The key joins quest and character as "100300009_3001", and the row holds map, x and y. The
    // character's name comes from a second table, so both are needed to build the link.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule94TaskTable, framework::Json::Deserialize(R"({"100300009_3001": [10400, 120, 85]})"));
    framework::ConfigTables::Instance().SetTableForTests(n::kQuestNpcTable,
                                                         framework::Json::Deserialize(R"({"3001": {"name": "村长"}})"));
    auto& r = Module94Registry::Instance();
    auto quest = std::make_shared<QuestRecord>(100300009, 2);
    // The record is added before Listen, so its added event stays out of the log and the log can
    // be compared with the updates alone.
    r.AddRecord(quest);
    Listen();
    // Kinds 2 and 8 lie next to the two that count. They leave the record without a link and send
    // no event.
    for (int32_t kind : {2, 8}) {
        Module94Flow::Instance().OnQuestEvent(100300009, kind, 3001);
        EXPECT_FALSE(quest->Link) << kind;
    }
    EXPECT_TRUE(log_.entries.empty());
    for (int32_t kind : {1, 9}) {
        // The link left by kind 1 is cleared before kind 9 is tried, so the link found afterwards
        // is known to be a new one.
        quest->Link.reset();
        Module94Flow::Instance().OnQuestEvent(100300009, kind, 3001);
        ASSERT_TRUE(quest->Link) << kind;
        EXPECT_EQ(quest->Link->Text, std::string(n::kQuestLinkStart) + "村长" + n::kQuestLinkEnd);
        EXPECT_EQ(quest->Link->Target.First, 10400);
        EXPECT_EQ(quest->Link->Target.Second, 3001);
        EXPECT_EQ(int(quest->Link->Target.X), 120);
        EXPECT_EQ(int(quest->Link->Target.Y), 85);
        EXPECT_EQ(quest->TargetId1, 3001);
        EXPECT_EQ(quest->TargetId2, 3001);
    }
    // One update for each of the two kinds. They carry operation 3, so views that listen to the
    // registry refresh the quest's row and do not add one.
    EXPECT_EQ(log_.entries, (std::vector<std::string>{std::string(n::kQuestUpdatedEvent) + " 100300009 3",
                                                      std::string(n::kQuestUpdatedEvent) + " 100300009 3"}));
    // An unknown quest is passed over quietly; no record is made for it.
    Module94Flow::Instance().OnQuestEvent(4040, 1, 3001);  // no record: nothing
}

// The completion talk's rewards: one cell a reward item (its state given,
// a tap opening the item window) and one a non-zero amount, once.
TEST_F(Module94Test, TheRewardRowShowsEachItemAndEachAmountOnce) {
    auto root = uikit::UITools::CreateUI(false);
    auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    auto window = go->AddComponent<GuideTalkWindow>();
    // The disabled component does not run its frames, so the reward row is built by the direct
    // calls below and by nothing else.
    window->SetEnabled(false);
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"100301": {"name": "药草"}})"));
    window->quest = std::make_shared<QuestRecord>(100300009, 4);
    auto rewards = std::make_shared<QuestRewards>();
    // The reward is given as item id, count and state. The second argument, 3, is shown as the
    // cell's count, and the third, 2, is handed on in the cell's data.
    rewards->Items = {QuestRewardItem{100301, 3, 2}};
    // One of the six amounts is not zero, so one cell is added for it. With the item's cell that
    // makes two, the item first and the amount after it.
    rewards->Amounts = {0, 0, 50, 0, 0, 0};
    window->quest->Rewards = rewards;
    window->ShowRewards();
    ASSERT_TRUE(window->rewardRow);
    engine::GameObject* row = window->rewardRow.get();
    window->ShowRewards();
    EXPECT_EQ(window->rewardRow.get(), row) << "built once";
    // The argument true also counts cells on inactive objects, so a hidden extra cell would be
    // noticed.
    auto cells = row->GetComponentsInChildren<ui::ItemIconCell>(true);
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_TRUE(cells[0]->GetData());
    EXPECT_EQ(cells[0]->GetData()->State, 2);
    EXPECT_EQ(cells[0]->GetCount(), 3);
    EXPECT_EQ(cells[0]->GetContextKind(), GuideTalkWindow::kRewardTapMode);
    EXPECT_EQ(cells[1]->GetCount(), 50);
    engine::Object::DestroyImmediate(go.get());
}

// The counted effect plays its clip when it starts a count.
TEST_F(Module94Test, TheCountedEffectPlaysItsClip) {
    auto go = engine::GameObject::Create("Effect");
    auto view = go->AddComponent<CountdownEffectView>();
    auto animated = engine::GameObject::Create("Animated");
    auto animation = animated->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>(n::kQuestCountdownClip);
    // The animation gets a handle to the clip, while the shared pointer here owns it. The pointer
    // has to live until the effect and the animated object are destroyed at the end.
    animation->AddClip(engine::Handle<engine::AnimationClip>(clip.get()), n::kQuestCountdownClip);
    // The object to animate is assigned by hand in place of the one the view would otherwise have,
    // so the test needs no effect to be loaded.
    view->animatedObject = animated;
    view->StartCount(3);
    EXPECT_TRUE(animation->IsPlaying(n::kQuestCountdownClip));
    engine::Object::DestroyImmediate(go.get());
    engine::Object::DestroyImmediate(animated.get());
}

// A quest's progress ends the action bar that was running.
TEST_F(Module94Test, ATrackerRefreshEndsARunningActionBar) {
    auto root = uikit::UITools::CreateUI(false);
    auto tracker = ui::UIFactory::AddChildComponent<QuestTracker>(root->gameObject(), 0, 0, 0);
    engine::test::Step();
    auto q = std::make_shared<QuestRecord>(100100004, 3, std::vector<QuestObjective>{QuestObjective(0, 2, 5)});
    q->Objectives[0].TargetKind = n::kQuestKindCollect;
    auto& bar = scene::ActionProgressBar::Instance();
    // The bar is marked as running by hand. Showing the quest's progress has to clear the flag,
    // otherwise the bar of the action just finished would stay up.
    bar.running = true;
    tracker->SetData(engine::Value(q));
    engine::test::Step();
    EXPECT_FALSE(bar.running);
    bar.running = false;
    engine::Object::DestroyImmediate(tracker->gameObject());
}

// The target list of the own character's entries: grade colours, the drag
// switch by list length, the single selection and the travel of a tap, and
// the refresh of one entry's row after its value changed.
TEST_F(Module94Test, TheTargetListShowsSelectsAndRefreshesTheOwnEntries) {
    // A grade is turned into a colour by taking 98 off and using the rest as an index: 98 gives
    // entry 0 and 99 entry 1. The grades just outside, 97 and 98 plus the table's size, must not
    // index the table and give white.
    const auto& table = ui::ItemUtil::ColorTable();
    const struct {
        int32_t grade;
        engine::Color colour;
    } grades[] = {{98, table[0]},
                  {99, table[1]},
                  {int32_t(98 + table.size() - 1), table.back()},
                  {97, engine::Color(1, 1, 1, 1)},
                  {int32_t(98 + table.size()), engine::Color(1, 1, 1, 1)}};
    for (const auto& g : grades) EXPECT_EQ(TargetListCell::GradeColour(g.grade), g.colour) << g.grade;

    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    // The numbers differ from field to field and from entry to entry, so a swapped field or a
    // neighbouring row shows up at once. Entry 1, for instance, has id 701, map 10401 and place
    // 101, 201.
    for (int32_t i = 0; i < 4; ++i) {
        framework::Module75Data entry;
        entry.Id = 700 + i;
        entry.Name = "玩家" + std::to_string(i);
        entry.Value = 10 * i;
        entry.SecondValue = 98 + i;
        entry.MapId = 10400 + i;
        entry.PosX = 100 + i;
        entry.PosY = 200 + i;
        own->PlayerEntries.push_back(entry);
    }
    auto root = uikit::UITools::CreateUI(false);
    auto panel = ui::UIFactory::AddChildComponent<TargetListPanel>(root->gameObject(), 0, 0, 0);
    ASSERT_EQ(TargetListPanel::Instance(), panel.get());
    // The panel loads its entries a short while after it was made. Half a second passes before the
    // grid is used, and the frames after that let the list build its four cells.
    engine::test::StepFor(0.5);
    ASSERT_TRUE(panel->grid);
    test::Frames(test::ListBuildFrames(4));
    const auto& cells = panel->grid->GetList()->cells;
    ASSERT_EQ(cells.size(), 4u) << "the delayed reload lists the entries";
    EXPECT_FALSE(panel->grid->DragPanel()->enabled()) << "four entries do not scroll";
    auto* first = dynamic_cast<TargetListCell*>(cells[0].get());
    auto* second = dynamic_cast<TargetListCell*>(cells[1].get());
    ASSERT_TRUE(first && second && first->nameLabel && first->valueLabel);
    EXPECT_EQ(first->nameLabel->GetText(), "玩家0");
    EXPECT_EQ(first->nameLabel->GetColor(), table[0]) << "grade 98";
    EXPECT_EQ(second->valueLabel->GetColor(), table[1]);

    // Two taps in a row check that the selection is single: the second has to switch off the mark
    // of the first and replace its travel request as well.
    first->OnClick(nullptr);
    second->OnClick(nullptr);
    EXPECT_EQ(TargetListPanel::SelectedCell(), second);
    ASSERT_TRUE(first->selectionButton && second->selectionButton);
    EXPECT_FALSE(first->selectionButton->gameObject()->activeSelf()) << "the first tap's cell is deselected";
    EXPECT_TRUE(second->selectionButton->gameObject()->activeSelf());
    // The tap asks for a travel to the entry's map and place and also makes the entry the target,
    // both for the helper and for skills. The numbers below are those of entry 1.
    ASSERT_TRUE(ui::AutoTravel::pendingRequest);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->First, 10401);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->X, 101.0f);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Y, 201.0f);
    EXPECT_EQ(Module75Helper::targetEntityId, 701);
    EXPECT_EQ(scene::SkillTargetState::selectedTargetId, 701);

    const std::string before = second->valueLabel->GetText();
    // The value is changed in the player's own data and the panel is told the id alone, so
    // RefreshEntry has to find the entry and the row that shows it.
    own->PlayerEntries[1].Value = 4321;
    panel->RefreshEntry(701);
    engine::test::Step();
    EXPECT_NE(second->valueLabel->GetText(), before) << "the row shows the entry's new value";
    EXPECT_EQ(second->valueLabel->GetText(), Module78Helper::FormatThousands(4321));

    framework::Module75Data fifth;
    fifth.Id = 799;
    own->PlayerEntries.push_back(fifth);
    // Dragging is decided anew when the list is loaded: four entries fit without it, and the fifth
    // turns it on.
    panel->Reload();
    test::Frames(test::ListBuildFrames(5));
    EXPECT_EQ(panel->grid->GetList()->cells.size(), 5u);
    EXPECT_TRUE(panel->grid->DragPanel()->enabled()) << "five entries scroll";

    // The request and both target ids are static and would otherwise be taken for a running travel
    // or a chosen target by later tests.
    ui::AutoTravel::pendingRequest.reset();
    Module75Helper::targetEntityId = 0;
    scene::SkillTargetState::selectedTargetId = 0;
    engine::Object::DestroyImmediate(panel->gameObject());
    EXPECT_EQ(TargetListPanel::Instance(), nullptr);
}

namespace {
// A player the registry holds without loading a model.
struct QuietTalkPlayer : scene::PlayerEntity {
    // The model load is left out, so the player can be registered and found by name without model
    // data on disk.
    void Load() override {}
};
}  // namespace

// The talk window's speakers beyond NPCs: a line of another player shows
// that player's look when the scene holds the player (else the own one); a
// line without a speaker id shows its portrait prefab; the portrait table
// moves and scales a model. Closing the window takes Module65's overlay
// down, and a talk that accepts its quest plays the acceptance effect.
TEST_F(Module94Test, TalkSpeakersOtherPlayersPortraitPrefabsAndTheirPlaces) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->ExtraText = "自己";
    auto data = std::make_shared<framework::PlayerData>();
    data->EntityId = 61;
    data->ExtraText = "路人";
    auto player = std::make_shared<QuietTalkPlayer>();
    player->Init(data);
    // PortraitLook searches this registry by the speaker's name, so the player has to be
    // initialised with its data before it is added. The name to match is the data's ExtraText.
    ui::EntityRegistry::Add(player);
    Module96Data named = test::TalkLine(n::kQuestTalkPlayerMarker);
    named.SpeakerName = "路人";
    // The addresses are compared, not the contents: the data of the player in the scene is handed
    // out as it is, so a caller that changes the result changes the player.
    EXPECT_EQ(GuideTalkWindow::PortraitLook(named).get(), data.get()) << "the scene's player of that name";
    named.SpeakerName = "无人";
    EXPECT_EQ(GuideTalkWindow::PortraitLook(named).get(), own.get()) << "no such player: the own look";

    auto root = uikit::UITools::CreateUI(false);
    auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    auto window = go->AddComponent<GuideTalkWindow>();
    // The portrait path is folder and name in one text. "uiprefab/portrait_guide" is split at the
    // slash and becomes the bundle path of that name in that folder. The line has no speaker,
    // which is what leads to the prefab.
    Module96Data prefab;
    prefab.Portrait = std::string("uiprefab/portrait_guide");
    prefab.LineText = std::string("……");
    Module96Data bare;
    bare.Portrait = std::string("portrait_guide");
    bare.LineText = std::string("……");
    window->lines = std::vector<Module96Data>{prefab, bare};
    window->index = 0;
    window->ShowLine();
    ASSERT_TRUE(window->speakerPortrait);
    EXPECT_EQ(window->speakerPortrait->modelPath, framework::AssetPaths::BundlePath("portrait_guide", "uiprefab"));
    window->index = 1;
    window->ShowLine();
    // A portrait is still made for the second path, but with an empty model path, so the window
    // keeps a valid object to dim or replace later.
    ASSERT_TRUE(window->speakerPortrait);
    EXPECT_TRUE(window->speakerPortrait->modelPath.empty()) << "a path without the folder shows nothing";

    framework::ConfigTables::Instance().SetTableForTests(
        n::kQuestPortraitTable,
        framework::Json::Deserialize(R"({"m1": {"x": -300, "y": -150, "z": -90, "scale": 3}, "m2": {"x": 1}})"));
    // m0 has no row and gets the standard place and scale. m2 has a row with x alone: its missing
    // y and z become 0 and not the standard values, while its missing scale still becomes 2.
    const struct {
        const char* name;
        engine::Vector3 at;
        float scale;
    } places[] = {{"m0", {-388, -200, -100}, 2}, {"m1", {-300, -150, -90}, 3}, {"m2", {1, 0, 0}, 2}};
    for (const auto& p : places) {
        EXPECT_EQ(GuideTalkWindow::GetPortraitPosition(p.name), p.at) << p.name;
        EXPECT_EQ(GuideTalkWindow::GetPortraitScale(p.name), p.scale) << p.name;
    }

    auto overlayObject = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    Module65Overlay::Instance = overlayObject->AddComponent<Module65Overlay>();
    // The queue is static, so it is emptied first; the effect found below was then put there by
    // this talk.
    scene::QueuedPrefabLoader::ResetForTests();
    // State 2 is a quest still to be taken, so ending its talk accepts it, and that is the case in
    // which the acceptance effect is queued.
    window->quest = Record(100100004, 2);
    window->lines = std::vector<Module96Data>{test::TalkLine("3001")};
    window->index = 0;
    window->EndDialogue();
    const auto& queued = scene::QueuedPrefabLoader::Queue();
    EXPECT_NE(std::find(queued.begin(), queued.end(), n::kQuestAcceptEffect), queued.end());
    EXPECT_FALSE(Module65Overlay::Instance) << "the talk's end closed the window and the overlay with it";
    scene::QueuedPrefabLoader::ResetForTests();
    ui::EntityRegistry::RemoveEntity(player);
    // Ending the talk closed the window and may have destroyed its object already, so the handle
    // is tested first.
    if (go) engine::Object::DestroyImmediate(go.get());
}

// The tracker's target model: its scale and place under the camera by its
// name and the portrait table; its camera lent to another view and back.
TEST_F(Module94Test, TheTrackerPlacesTargetModelsByNameAndTableAndLendsItsCamera) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kQuestPortraitTable,
        framework::Json::Deserialize(R"({"5003": {"trackerScale": 0, "trackerX": 12, "trackerY": -40},
                                         "6001": {"trackerScale": 140}})"));
    // Without a row the scale goes by the name: 80 for 5001 and 100 for 6000. A scale of 0 in the
    // table counts as not given, so 5003 keeps 80 but takes its x and y from the row. 6001 takes
    // the 140 and keeps the standard place.
    const struct {
        const char* name;
        float scale, x, y;
    } cases[] = {{"5001", 80, 0, -75}, {"6000", 100, 0, -75}, {"5003", 80, 12, -40}, {"6001", 140, 0, -75}};
    for (const auto& c : cases) {
        const QuestTracker::ModelPlacement p = QuestTracker::PlacementOf(c.name);
        EXPECT_EQ(p.scale, c.scale) << c.name;
        EXPECT_EQ(p.x, c.x) << c.name;
        EXPECT_EQ(p.y, c.y) << c.name;
    }
    // Lending the camera to another view and taking it back.
    auto root = uikit::UITools::CreateUI(false);
    auto tracker = ui::UIFactory::AddChildComponent<QuestTracker>(root->gameObject(), 0, 0, 0);
    engine::test::Step();
    ASSERT_TRUE(tracker->camera);
    auto other = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    // The empty name has no row in the portrait table, so the camera is placed at the standard
    // spot. The camera's object itself moves under the other view; no second camera is made.
    tracker->ShowModelIn(other.get(), "");
    engine::Transform* rig = tracker->camera->transform();
    EXPECT_EQ(rig->parent(), other->transform());
    EXPECT_EQ(rig->localPosition(), engine::Vector3(-300, 120, -100)) << "no table entry: the standard place";
    EXPECT_EQ(rig->localScale(), engine::Vector3(2, 2, 2));
    tracker->RestoreModel();
    // This test creates no entity container, so the camera returns to the top of the scene. Its
    // place far from the origin and its scale of 1 are set again, since the other view had changed
    // both.
    EXPECT_EQ(rig->parent(), nullptr);
    EXPECT_EQ(rig->position(), engine::Vector3(1000, 1000, 1000));
    EXPECT_EQ(rig->localScale(), engine::Vector3(1, 1, 1));
    engine::Object::DestroyImmediate(tracker->gameObject());
}

// The tracker's pictures come from its target icon bundle; its camera rests
// under the scene's entity container and comes back there; a target's model
// takes the NPC table's texture and carries its extra model.
TEST_F(Module94Test, TheTrackerShowsBundledPicturesAndHangsItsModelsAndCameraInTheScene) {
    // The container has to exist under its fixed name before the tracker is made, because the
    // tracker hangs its camera there.
    auto container = engine::GameObject::Create(scene::names::kEntityParent);
    auto root = uikit::UITools::CreateUI(false);
    auto tracker = ui::UIFactory::AddChildComponent<QuestTracker>(root->gameObject(), 0, 0, 0);
    engine::test::Step();
    ASSERT_TRUE(tracker->targetIcon);
    EXPECT_EQ(tracker->targetIcon->GetSpritePath(), QuestTracker::IconPath(n::kQuestTrackerDefaultImage));
    EXPECT_EQ(
        QuestTracker::IconPath("target_3"),
        framework::AssetPaths::BundlePathMapped(n::kQuestTrackerIconBundle, "target_3", n::kQuestTrackerIconFolder));
    auto q = std::make_shared<QuestRecord>(100100004, 3, std::vector<QuestObjective>{QuestObjective(0, 2, 5)});
    q->Objectives[0].TargetKind = n::kQuestKindCollect;
    tracker->SetData(engine::Value(q));
    engine::test::Step();
    // The picture is chosen by the objective's target kind: prefix and kind are joined to one name
    // and looked up in the tracker's icon bundle.
    EXPECT_EQ(tracker->targetIcon->GetSpritePath(),
              QuestTracker::IconPath(std::string(n::kQuestTargetImagePrefix) + n::kQuestKindCollect));

    ASSERT_TRUE(tracker->camera);
    engine::Transform* rig = tracker->camera->transform();
    EXPECT_EQ(rig->parent(), container->transform());
    EXPECT_EQ(rig->position(), engine::Vector3(1000, 1000, 1000));
    auto other = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    tracker->ShowModelIn(other.get(), "");
    EXPECT_EQ(rig->parent(), other->transform());
    tracker->RestoreModel();
    EXPECT_EQ(rig->parent(), container->transform()) << "back under the camera parent";
    EXPECT_EQ(rig->position(), engine::Vector3(1000, 1000, 1000));

    // Two rows work together. 9001 is the NPC and names its model and texture; the row under the
    // model's own name, npc_smith, names the extra model that is attached to it.
    framework::ConfigTables::Instance().SetTableForTests(
        framework::entity_data_names::kModelTable,
        framework::Json::Deserialize(R"({"9001": {"model": "npc_smith", "texture": "npc_smith_robe"},
                                         "npc_smith": {"attach": "herb"}})"));
    tracker->LoadTargetModel("9001");
    // The load is asked for but not finished. Until the callback comes, the pending fields hold
    // what has been asked for, so the model that arrives can be given the right texture and extra
    // model.
    ASSERT_TRUE(tracker->pendingTarget);
    EXPECT_EQ(tracker->pendingModel, "npc_smith");
    EXPECT_EQ(tracker->pendingTexture, "npc_smith_robe");
    EXPECT_EQ(tracker->pendingTarget->AttachmentBundle.value_or(""), "herb");
    // Loads a model bundle from the test data and packs it as the loader would hand it over, with
    // the name in userData. A failed load is reported with the engine's own error text.
    auto bundleOf = [](const char* name) {
        framework::LoadParam loaded;
        std::string error;
        loaded.bundle = engine::AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res" / "model" / (std::string(name) + ".iphone.assetbundle"), &error);
        EXPECT_TRUE(loaded.bundle) << error;
        loaded.userData = engine::Value(std::string(name));
        return loaded;
    };
    framework::LoadParam model = bundleOf("npc_smith");
    // The callback is called by hand, which fixes the order: target model first, extra model
    // second. The extra model needs a target model to hang from.
    tracker->OnTargetModelLoaded(model);
    ASSERT_TRUE(tracker->targetModel);
    EXPECT_EQ(tracker->targetModel->transform()->parent(), rig);
    ASSERT_GT(tracker->targetModel->transform()->childCount(), 0);
    auto renderer = tracker->targetModel->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>();
    ASSERT_TRUE(renderer && renderer->material() && renderer->material()->mainTexture());
    // The texture's name differs from the model's, so finding it on the first part shows that it
    // came from the NPC's row.
    EXPECT_EQ(renderer->material()->mainTexture()->name(), "npc_smith_robe") << "the NPC's own texture";
    framework::LoadParam extra = bundleOf("herb");
    tracker->OnSecondModelLoaded(extra);
    // The extra model is found by its scale, as its position among the children is not fixed. The
    // search leaves hung null if no child has that scale.
    engine::Transform* hung = nullptr;
    for (int i = 0; i < tracker->targetModel->transform()->childCount(); ++i)
        if (tracker->targetModel->transform()->GetChild(i)->localScale() == engine::Vector3(0.005f, 0.005f, 0.005f))
            hung = tracker->targetModel->transform()->GetChild(i);
    EXPECT_NE(hung, nullptr) << "the extra model hangs under the target model at scale 0.005";

    // A second handle to the object is taken first, because ReleaseIcon empties the tracker's own.
    // The tracker's handle is empty at once, while the object is checked after a step, when its
    // destruction has been carried out.
    engine::Handle<engine::GameObject> icon(tracker->targetIcon->gameObject());
    tracker->ReleaseIcon();
    EXPECT_FALSE(tracker->targetIcon);
    engine::test::Step();
    EXPECT_FALSE(icon) << "the icon's object goes with it";
    engine::Object::DestroyImmediate(tracker->gameObject());
    engine::Object::DestroyImmediate(container.get());
    // Unload(true) also destroys what was loaded from the bundle, so it comes after the tracker
    // and its models are gone; earlier, they would lose their meshes and textures while still in
    // the scene.
    if (model.bundle) model.bundle->Unload(true);
    if (extra.bundle) extra.bundle->Unload(true);
}
