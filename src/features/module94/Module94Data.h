// The player's quests as the client keeps them: one QuestRecord per quest,
// completed from the quest tables, held by Module94Registry in two lists
// (state 2 in the first, all others in the second), and the state of the
// quest each quest-giving NPC gives (QuestMarkerTable). The registry
// announces each addition, change and removal as a named event whose body
// is a Module96Node, and hands additions and changes to the quest guide.
//
//   auto& registry = Module94Registry::Instance();
//   registry.AddListener(names::kQuestAddedEvent, NamedPayloadHandler(this, &View::OnAdded));
//   registry.ApplyChange(Module96Node(100100004, 3, 4));
//   if (auto quest = registry.FindEntry(100100004)) quest->GetStageText();
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "features/module94/Module94Names.h"
#include "features/module94/NamedEventDispatcher.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/Json.h"

namespace engine {
class GameObject;
}

namespace features {

// One objective of a quest.
struct QuestObjective {
    int32_t Index = 0;
    int32_t Required = 0;  // 0: the quest table gives it
    int32_t Progress = 0;
    std::optional<std::string> TargetKind;  // the first text
    std::optional<std::string> Portrait;    // the second text: an image name
    QuestObjective() = default;
    QuestObjective(int32_t index, int32_t progress, int32_t required)
        : Index(index), Required(required), Progress(progress) {}
};

// The text of one quest stage: the raw text with each link {name|map|x|y|id}
// shown as the coloured name; the numbers of the last link are the target.
class QuestLinkText {
public:
    std::optional<std::string> Window;  // a window to open, then further comma-separated parts
    std::string Text;
    framework::IndexPair Target;  // First = map id, X/Y = position, Second = target id

    QuestLinkText() = default;
    // Every link of the markup becomes its name; the target is the last one's.
    explicit QuestLinkText(const std::string& raw);
    // The display text of one link; its numbers go to the target.
    std::string ReplaceMatch(const std::smatch& match);
};

// The rewards of a quest: six amounts and the items (id, count, third value).
struct QuestRewardItem {
    int32_t Id = 0;
    int32_t Count = 0;
    int32_t Third = 0;
};
struct QuestRewards {
    std::array<int32_t, 6> Amounts{};
    std::vector<QuestRewardItem> Items;
    // From the rewards table's row of the key; none for key 0.
    static std::shared_ptr<QuestRewards> Build(int32_t rewardKey, int32_t questId);
};

// The goal a quest row gives: six values and a list of three-value points.
struct Module94GoalPoint {
    int32_t a = 0, b = 0, c = 0;
    Module94GoalPoint(int32_t first, int32_t second, int32_t third) : a(first), b(second), c(third) {}
};
struct Module94QuestGoal {
    int32_t valueA = 0, valueB = 0;
    int32_t targetA = 0, targetB = 0, targetC = 0, targetD = 0;
    std::vector<Module94GoalPoint> points;
};

class Module94QuestConfig {
public:
    // The goal of the quest's row: one set for everybody, or, in a row with
    // the per-variant marker, the set of the own character's variant
    // (numbered from 1). Points only where the list key holds a non-empty list.
    static std::shared_ptr<Module94QuestGoal> ReadGoal(int32_t questId);
    // The same from the quest's row (none: every value zero, no points).
    static std::shared_ptr<Module94QuestGoal> ReadGoal(const framework::JsonValue* row);
};

// What the quest tables give a quest id: its texts, its dialogue and its
// conditions. A run of quests of one id in a list reads them once and its
// records share them; a record that changes its own works on a copy
// (QuestRecord::EditTexts).
struct QuestTexts {
    std::optional<std::string> Title;
    std::array<QuestLinkText, 3> Stages;  // states 1-2, 3, 4
    std::optional<std::string> LinkText;
    std::array<framework::JsonValue, 3> Nodes;  // dialogue: states 1-3, a second, state 4
    std::optional<std::string> Goal;
    framework::JsonValue Conditions;
};

class QuestRecord {
public:
    // The numbers and flags first, together, so that no padding sits
    // between them: a long quest list holds many records.
    int32_t Kind = 0;
    int32_t Id = 0;
    int32_t State = 0;
    int32_t AcceptNpc = 0;
    int32_t SubmitNpc = 0;
    int32_t RequiredLevel = 1;
    int32_t RewardKey = 0;
    int32_t AutoNote = 0;
    int32_t Further = 0;
    // Read by the quest guide and Module94's windows.
    int32_t KeepActing = 0;
    int32_t CatchCount = 0;
    int32_t TargetId1 = 0;
    int32_t TargetId2 = 0;
    bool FlagA = false;
    bool FlagB = false;
    bool AutoFlag = false;
    // The rewards and the goal of the quest's row, shared like the texts by
    // the records of one id; never changed in place: a quest given other
    // rewards gets a block of its own.
    std::shared_ptr<const QuestRewards> Rewards;
    std::shared_ptr<const Module94QuestGoal> GoalRecord;
    std::vector<QuestObjective> Objectives;
    // The travel link the story flow places for a quest event (few quests
    // have one: held apart, not in every record).
    std::shared_ptr<const QuestLinkText> Link;

    QuestRecord() = default;
    QuestRecord(int32_t id, int32_t state, std::vector<QuestObjective> objectives = {})
        : Id(id), State(state), Objectives(std::move(objectives)) {}

    // The table texts (all empty before the record is loaded).
    const QuestTexts& Texts() const;
    const std::optional<std::string>& Title() const { return Texts().Title; }
    const std::array<QuestLinkText, 3>& Stages() const { return Texts().Stages; }
    const framework::JsonValue& Conditions() const { return Texts().Conditions; }
    // The texts to change: the record's own, copied first when other
    // records share them.
    QuestTexts& EditTexts();

    // Completes the record from its quest table row; an id no table holds
    // leaves every value at the reader's default.
    static void LoadFromConfig(QuestRecord& record);
    // The stage text of the state (4 third, 3 second, 1-2 first); none otherwise.
    const QuestLinkText* GetStageText() const;
    std::string GetStageTextString() const;
    // The dialogue's link text: the third node for state 4, else the first.
    std::string GetLinkText() const;

private:
    std::shared_ptr<QuestTexts> texts_;
};
using QuestRecordPtr = std::shared_ptr<QuestRecord>;

// A change of one quest, and the body of the registry's events.
struct Module96Node {
    int32_t Operation = 0;
    int32_t Id = 0;
    int32_t State = 0;
    std::vector<QuestObjective> Children;
    Module96Node() = default;
    Module96Node(int32_t id, int32_t operation, int32_t state) : Operation(operation), Id(id), State(state) {}
    void AddChild(int32_t index, int32_t progress, int32_t required) {
        Children.emplace_back(index, progress, required);
    }
};

class QuestMarkerTable {
public:
    std::map<int32_t, int32_t> Markers;  // NPC id -> quest state
    static QuestMarkerTable& Instance();
    static void ResetForTests();
    void Set(int32_t key, int32_t value) { Markers[key] = value; }
    void Add(int32_t key, int32_t value) { Markers.emplace(key, value); }
    void Remove(int32_t key) { Markers.erase(key); }
};

// Higher reward key first when both have one; else lower kind first.
struct QuestRecordComparer {
    bool operator()(const QuestRecordPtr& a, const QuestRecordPtr& b) const;
};

class QuestConfig {
public:
    // The row of the key in the first of the four quest tables that holds it.
    static const framework::JsonValue* FindRow(const std::string& key);
    // Kinds 1, 3, 5: texts 110406-110408; others empty.
    static std::string KindLabel(int32_t kind);
};

// Where the registry hands additions and changes: the quest guide. Without
// one installed, nothing.
class IQuestEventSink {
public:
    static constexpr const char* kServiceName = "features::IQuestEventSink";
    virtual ~IQuestEventSink() = default;
    virtual void OnQuestEvent(int32_t questId, int32_t state) = 0;
};

// The quest views the main screen places: the quest list in its tab
// panel's first page and the tracker of the followed quest. The quest
// module installs it; without it the main screen goes without them.
class IMainScreenQuests {
public:
    static constexpr const char* kServiceName = "features::IMainScreenQuests";
    virtual ~IMainScreenQuests() = default;
    // The quest list under the parent at the position (its object).
    virtual engine::GameObject* AddQuestList(engine::GameObject* parent, const engine::Vector3& position) = 0;
    // The tracker with its host under the parent at the position (the
    // host's object).
    virtual engine::GameObject* AddTracker(engine::GameObject* parent, const engine::Vector3& position) = 0;
    // The two quests of level 33 that only the client has (through the live
    // quest list; nothing without one).
    virtual void AddLevelQuests() = 0;
};

class Module94Registry : public NamedEventDispatcher {
public:
    QuestRecordPtr Current;
    std::vector<QuestRecordPtr> First;   // state 2
    std::vector<QuestRecordPtr> Second;  // every other state
    QuestMarkerTable* Markers = nullptr;

    Module94Registry();
    static Module94Registry& Instance();
    static void ResetForTests();

    // Newest first, the second list before the first.
    QuestRecordPtr FindEntry(int32_t id) const;
    // A non-empty list replaces both lists; an empty one changes nothing.
    // Each quest is announced (the added event) and reaches the quest guide.
    void Load(const std::vector<QuestRecordPtr>& list);
    void Fill(const std::vector<QuestRecordPtr>& list);
    void AddRecord(const QuestRecordPtr& record);
    void ApplyChange(const Module96Node& node);
    // The marker key taken out (0 when nothing was, or when the first list held it).
    int32_t Remove(int32_t id);
    void AddFromNode(const Module96Node& node);
    QuestRecordPtr CreateRecord(int32_t id, int32_t state, std::vector<QuestObjective> objectives);
    bool HasKind(int32_t kind) const;
    // The first list holds a quest of this kind.
    bool HasEntry(int32_t kind) const;
    bool HasRewardKey() const;
    // The lists as lines (a header, then id and state per quest, for each
    // list), for a diagnostic look; nothing is written anywhere.
    std::vector<std::string> Dump() const;
    // Empties both lists and the listener table (the session reset).
    void Clear();

    static void ForwardQuestEvent(int32_t id, int32_t state, const std::vector<QuestObjective>& objectives);

private:
    void Emit(const char* event, int32_t id, int32_t operation);
    static inline std::unique_ptr<Module94Registry> instance_;
};

}  // namespace features
