/*
 * Holds the client's quest records: it builds them from the quest tables, keeps them in the
 * registry's two lists and changes them as replies come in. LoadFromConfig finds a quest's row
 * through QuestConfig::FindRow and fills in texts, rewards, goal and objective defaults around the
 * id, state and progress already in the record. Module94Registry takes a whole list through Load
 * or a single change through ApplyChange and reports it by named events; additions and updates
 * also go to the IQuestEventSink service if there is one. Markers sit in a separate table keyed by
 * NPC id. Records can share their texts, so changes to them have to go through EditTexts.
 */
#include "features/module94/Module94Data.h"

#include <algorithm>
#include <regex>

#include "engine/core/Service.h"
#include "features/module94/Module94Names.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace n = names;
using framework::JsonValue;
using ui::ConfigPath;

// ---------------------------------------------------------------- texts

QuestLinkText::QuestLinkText(const std::string& raw) {
    // Every link opens with a brace: a text without one is its own display
    // text (most stage texts, and every empty one, skip the pattern).
    if (raw.find('{') == std::string::npos) {
        Text = raw;
        return;
    }
    static const std::regex pattern(n::kQuestLinkPattern);
    std::string out;
    auto begin = std::sregex_iterator(raw.begin(), raw.end(), pattern);
    // Marks the end of the previous match in raw. Text between links is copied as it stands and
    // each link is replaced: for "Go to <link> now" the loop copies "Go to " and the link's
    // display form, and the append after the loop adds " now". A text with a brace but no match
    // comes out unchanged.
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out.append(raw, last, size_t(m.position(0)) - last);
        out += ReplaceMatch(m);
        last = size_t(m.position(0) + m.length(0));
    }
    out.append(raw, last, std::string::npos);
    Text = std::move(out);
}

// Returns the link's display form, the first group between the start and end marks, and as a side
// effect stores the other groups in Target. There is one Target per text, so with several links
// the last one stays.
std::string QuestLinkText::ReplaceMatch(const std::smatch& m) {
    // The pattern admits at most nine digits: every group fits an int32.
    Target.First = std::stoi(m[2].str());
    Target.X = float(std::stoi(m[3].str()));
    Target.Y = float(std::stoi(m[4].str()));
    Target.Second = std::stoi(m[5].str());
    return std::string(n::kQuestLinkStart) + m[1].str() + n::kQuestLinkEnd;
}

// ---------------------------------------------------------------- rewards

std::shared_ptr<QuestRewards> QuestRewards::Build(int32_t rewardKey, int32_t) {
    // The result is never null: a key of 0 or a missing row gives an object without items, so
    // callers can read it untested.
    auto rewards = std::make_shared<QuestRewards>();
    if (rewardKey == 0) return rewards;
    auto table = framework::ConfigTables::Instance().Get(n::kQuestRewardTable);
    const JsonValue* row = ConfigPath::GetNode(table.get(), std::to_string(rewardKey));
    if (!row) return rewards;
    // The keys count from 1 and the array from 0: Amounts[0] comes from the prefix followed by
    // "1".
    for (size_t i = 0; i < rewards->Amounts.size(); ++i)
        rewards->Amounts[i] = ConfigPath::GetInt(row, n::kQuestRewardAmountPrefix + std::to_string(i + 1));
    const JsonValue* items = ConfigPath::GetNode(row, n::kQuestRewardItemsKey);
    if (items && items->IsArray())
        for (const JsonValue& item : items->AsArray()) {
            // An item is an array of id, count and an optional third value, addressed by position
            // as text. [7, 3] gives Id 7 and Count 3 and leaves Third at its default; an entry
            // with fewer than two elements is skipped.
            if (!item.IsArray() || item.AsArray().size() < 2) continue;
            QuestRewardItem entry;
            entry.Id = ConfigPath::GetInt(&item, "0");
            entry.Count = ConfigPath::GetInt(&item, "1");
            if (item.AsArray().size() > 2) entry.Third = ConfigPath::GetInt(&item, "2");
            rewards->Items.push_back(entry);
        }
    return rewards;
}

// ---------------------------------------------------------------- record

namespace {

const JsonValue* Child(const JsonValue* node, const char* key) { return ConfigPath::GetNode(node, key); }

// A missing node becomes a default value, so the texts can hold nodes by value without a pointer
// into the table.
JsonValue CopyOf(const JsonValue* node) { return node ? *node : JsonValue(); }

// What a quest's row gives its objectives.
struct ObjectiveValues {
    int32_t Required = 0;
    std::optional<std::string> TargetKind, Portrait;
    static ObjectiveValues Of(const JsonValue* row) {
        return {ConfigPath::GetInt(row, n::kQuestRequiredKey), ConfigPath::GetString(row, n::kQuestObjectiveKindKey),
                ConfigPath::GetString(row, n::kQuestObjectivePortraitKey)};
    }
};

void FillObjectives(std::vector<QuestObjective>& objectives, const ObjectiveValues& values) {
    for (QuestObjective& o : objectives) {
        // A count that is already set wins over the table, and 0 means not set: with 5 in the
        // table, 0 becomes 5 while 3 stays 3. Kind and portrait come from the table alone and are
        // overwritten each time.
        if (o.Required == 0) o.Required = values.Required;
        o.TargetKind = values.TargetKind;
        o.Portrait = values.Portrait;
    }
}

// A quest's table values taken from `loaded`, a quest of the same id as it
// stood once loaded: its own id, state, objectives and link stay; the texts,
// rewards and goal are shared with it.
void LoadLike(QuestRecord& r, const QuestRecord& loaded, const ObjectiveValues& values) {
    // The record's own values are set aside and it takes the loaded one's
    // in place (no whole record made and moved in).
    const int32_t id = r.Id;
    const int32_t state = r.State;
    std::vector<QuestObjective> objectives = std::move(r.Objectives);
    std::shared_ptr<const QuestLinkText> link = std::move(r.Link);
    // This copies every field, so the record's own values must have been taken out above and are
    // put back below. The copied shared pointers are what lets both records use one set of texts,
    // rewards and goal.
    r = loaded;
    r.Id = id;
    r.State = state;
    r.Objectives = std::move(objectives);
    r.Link = std::move(link);
    // The objectives are the record's own, so their missing counts have to be filled here again;
    // the loaded record's filled ones were not taken over.
    FillObjectives(r.Objectives, values);
}

}  // namespace

std::shared_ptr<Module94QuestGoal> Module94QuestConfig::ReadGoal(int32_t questId) {
    return ReadGoal(QuestConfig::FindRow(std::to_string(questId)));
}

std::shared_ptr<Module94QuestGoal> Module94QuestConfig::ReadGoal(const JsonValue* row) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Variant keys end in the local player's Field5 less one: a Field5 of 3 reads the keys ending
    // in "2". Without a local player the ending is "-1".
    const std::string index = std::to_string((own ? own->Field5 : 0) - 1);
    auto goal = std::make_shared<Module94QuestGoal>();
    const JsonValue* list = Child(row, n::kQuestGoalListKey);
    // Points are read only if the row's goal list is a non-empty array. This holds for the variant
    // branch as well, whose points are under a key of their own with the index.
    const bool hasPoints = list && list->IsArray() && !list->AsArray().empty();
    const JsonValue* points = nullptr;
    // The marker's presence alone chooses the variant keys; its text is not looked at.
    if (ConfigPath::GetString(row, n::kQuestGoalVariantMarker)) {
        goal->valueA = ConfigPath::GetInt(row, n::kQuestGoalVariantKeyA + index);
        goal->valueB = ConfigPath::GetInt(row, n::kQuestGoalVariantKeyB + index);
        const std::string targets = n::kQuestGoalTargetPrefix + index;
        goal->targetA = ConfigPath::GetInt(row, targets + n::kQuestGoalSuffix1);
        goal->targetB = ConfigPath::GetInt(row, targets + n::kQuestGoalSuffix2);
        goal->targetC = ConfigPath::GetInt(row, targets + n::kQuestGoalSuffix3);
        goal->targetD = ConfigPath::GetInt(row, targets + n::kQuestGoalSuffix4);
        if (hasPoints) points = ConfigPath::GetNode(row, n::kQuestGoalVariantPointsKey + index);
    } else {
        goal->valueA = ConfigPath::GetInt(row, n::kQuestGoalPlainKeyA);
        goal->valueB = ConfigPath::GetInt(row, n::kQuestGoalPlainKeyB);
        goal->targetA = ConfigPath::GetInt(row, n::kQuestGoalPlainKeyC);
        goal->targetB = ConfigPath::GetInt(row, n::kQuestGoalPlainKeyD);
        goal->targetC = ConfigPath::GetInt(row, n::kQuestGoalPlainKeyE);
        goal->targetD = ConfigPath::GetInt(row, n::kQuestGoalPlainKeyF);
        if (hasPoints) points = Child(row, n::kQuestGoalPointsKey);
    }
    // The array's length gives the number of points, and each value is addressed by element number
    // and suffix: the second point reads "1" followed by each of the three suffixes.
    if (points && points->IsArray())
        for (size_t i = 0; i < points->AsArray().size(); ++i) {
            const std::string at = std::to_string(i);
            goal->points.emplace_back(ConfigPath::GetInt(points, at + n::kQuestGoalSuffix1),
                                      ConfigPath::GetInt(points, at + n::kQuestGoalSuffix2),
                                      ConfigPath::GetInt(points, at + n::kQuestGoalSuffix3));
        }
    return goal;
}

void QuestRecord::LoadFromConfig(QuestRecord& r) {
    const JsonValue* row = QuestConfig::FindRow(std::to_string(r.Id));
    // The texts are gathered in a new object that replaces the old one only when it is complete.
    // Records that share the old texts are not touched by a reload.
    auto texts = std::make_shared<QuestTexts>();
    // The table's kind replaces whatever kind the record held before.
    r.Kind = ConfigPath::GetInt(row, n::kQuestKindKey);
    texts->Title = ConfigPath::GetString(row, n::kQuestTitleKey);
    r.AcceptNpc = ConfigPath::GetInt(row, n::kQuestAcceptNpcKey);
    r.SubmitNpc = ConfigPath::GetInt(row, n::kQuestSubmitNpcKey);
    const char* textKeys[3] = {n::kQuestStageTextKeyA, n::kQuestStageTextKeyB, n::kQuestStageTextKeyC};
    const char* windowKeys[3] = {n::kQuestStageWindowKeyA, n::kQuestStageWindowKeyB, n::kQuestStageWindowKeyC};
    for (size_t i = 0; i < 3; ++i)
        texts->Stages[i] = QuestLinkText(ConfigPath::GetString(row, textKeys[i]).value_or(""));
    // The window must be set after the stage's text: the assignment above replaces the whole
    // entry, its Window included.
    for (size_t i = 0; i < 3; ++i) texts->Stages[i].Window = ConfigPath::GetString(row, windowKeys[i]);
    const JsonValue* talk = Child(row, n::kQuestDialogueKey);
    // A dialogue that differs by variant lives in another node of the same row, named by the
    // prefix and Field5. Field5 is used as it is here, while ReadGoal takes one off: a Field5 of 2
    // reads dialogue "2" but goal keys ending in "1".
    if (talk && Child(talk, n::kQuestDialogueByVariantKey)) {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        const int32_t variant = own ? own->Field5 : 0;
        talk = Child(row, (std::string(n::kQuestDialogueVariantPrefix) + std::to_string(variant)).c_str());
    }
    texts->LinkText = ConfigPath::GetString(talk, n::kQuestLinkKey);
    texts->Nodes[0] = CopyOf(Child(talk, n::kQuestNodeKeyA));
    texts->Nodes[1] = CopyOf(Child(talk, n::kQuestNodeKeyB));
    texts->Nodes[2] = CopyOf(Child(talk, n::kQuestNodeKeyC));
    r.RequiredLevel = ConfigPath::GetInt(row, n::kQuestLevelKey);
    // Only the value 1 turns a flag on; other numbers leave it false.
    r.FlagA = ConfigPath::GetInt(row, n::kQuestFlagKeyA) == 1;
    r.FlagB = ConfigPath::GetInt(row, n::kQuestFlagKeyB) == 1;
    r.AutoFlag = ConfigPath::GetInt(row, n::kQuestAutoKey) == 1;
    r.AutoNote = ConfigPath::GetInt(row, n::kQuestAutoNoteKey);
    r.Further = ConfigPath::GetInt(row, n::kQuestFurtherKey);
    r.RewardKey = ConfigPath::GetInt(row, n::kQuestRewardKey);
    r.Rewards = QuestRewards::Build(r.RewardKey, r.Id);
    r.KeepActing = ConfigPath::GetInt(row, n::kQuestKeepActingKey);
    r.CatchCount = ConfigPath::GetInt(row, n::kQuestCatchCountKey);
    r.TargetId1 = ConfigPath::GetInt(row, n::kQuestTargetId1Key);
    r.TargetId2 = ConfigPath::GetInt(row, n::kQuestTargetId2Key);
    texts->Goal = ConfigPath::GetString(row, n::kQuestGoalKey);
    texts->Conditions = CopyOf(Child(row, n::kQuestConditionsKey));
    r.texts_ = std::move(texts);
    r.GoalRecord = Module94QuestConfig::ReadGoal(row);
    // Runs on objectives that are already in the record, so they must be set before loading to get
    // their counts, kind and portrait.
    FillObjectives(r.Objectives, ObjectiveValues::Of(row));
}

const QuestTexts& QuestRecord::Texts() const {
    // A record that was never loaded has no texts; the shared empty object spares readers a null
    // test.
    static const QuestTexts none;
    return texts_ ? *texts_ : none;
}

// Copies on write: records of one id may share their texts, and a change in place would show in
// all of them. Use the returned reference at once and don't keep it, since a copy of the record
// made later shares the object it refers to.
QuestTexts& QuestRecord::EditTexts() {
    // Main thread only: the count is exact.
    if (!texts_)
        texts_ = std::make_shared<QuestTexts>();
    else if (texts_.use_count() > 1)
        texts_ = std::make_shared<QuestTexts>(*texts_);
    return *texts_;
}

const QuestLinkText* QuestRecord::GetStageText() const {
    // States 1 and 2 share the first text, 3 takes the second and 4 the third. Any other state
    // gives null, so callers have to test the result, as GetStageTextString does.
    switch (State) {
        case 1:
        case 2:
            return &Stages()[0];
        case 3:
            return &Stages()[1];
        case 4:
            return &Stages()[2];
        default:
            return nullptr;
    }
}

std::string QuestRecord::GetStageTextString() const {
    const QuestLinkText* t = GetStageText();
    return t ? t->Text : std::string();
}

std::string QuestRecord::GetLinkText() const {
    const QuestTexts& texts = Texts();
    // State 4 reads the third node and every other state the first. An object gives its text
    // member, an absent node falls back to the quest's general link text, and a plain value is
    // turned into text itself.
    const JsonValue& node = State == 4 ? texts.Nodes[2] : texts.Nodes[0];
    if (node.IsObject()) return ConfigPath::GetString(&node, n::kQuestNodeTextKey).value_or("");
    if (node.IsNull()) return texts.LinkText.value_or("");
    return ConfigPath::TextOf(node);
}

// ---------------------------------------------------------------- helpers

QuestMarkerTable& QuestMarkerTable::Instance() {
    static QuestMarkerTable table;
    return table;
}

void QuestMarkerTable::ResetForTests() { Instance().Markers.clear(); }

bool QuestRecordComparer::operator()(const QuestRecordPtr& a, const QuestRecordPtr& b) const {
    // Handles null before either record is read: a null sorts ahead of a record, and two nulls
    // count as equal.
    if (!a || !b) return bool(b) && !a;
    if (a->RewardKey != 0 && b->RewardKey != 0) return a->RewardKey > b->RewardKey;
    return a->Kind < b->Kind;
}

const JsonValue* QuestConfig::FindRow(const std::string& key) {
    // The order of the tables decides: if two hold the same key, the row of the earlier one is
    // used. A table that is absent or no object is passed over, and null means that none has the
    // key.
    for (const char* name : {n::kQuestTableA, n::kQuestTableB, n::kQuestTableC, n::kQuestTableD}) {
        auto table = framework::ConfigTables::Instance().Get(name);
        if (!table || !table->IsObject()) continue;
        // The tables live as long as the run: the row stays valid.
        if (const JsonValue* row = ConfigPath::GetChild(table.get(), key)) return row;
    }
    return nullptr;
}

// Kinds without a label give an empty string.
std::string QuestConfig::KindLabel(int32_t kind) {
    switch (kind) {
        case 1:
            return framework::TextTable::GetTextById(110406);
        case 3:
            return framework::TextTable::GetTextById(110407);
        case 5:
            return framework::TextTable::GetTextById(110408);
        default:
            return "";
    }
}

// ---------------------------------------------------------------- registry

Module94Registry::Module94Registry() : Markers(&QuestMarkerTable::Instance()) {}

Module94Registry& Module94Registry::Instance() {
    // Made on first use and again after ResetForTests, so a reference obtained before a reset must
    // not be used after it.
    if (!instance_) instance_ = std::make_unique<Module94Registry>();
    return *instance_;
}

void Module94Registry::ResetForTests() {
    instance_.reset();
    // The marker table is a singleton of its own that the registry only points to, so dropping the
    // registry would leave old markers behind.
    QuestMarkerTable::ResetForTests();
}

QuestRecordPtr Module94Registry::FindEntry(int32_t id) const {
    // Second is searched before First, and each list from its end: among several quests of one id
    // the latest added wins, and one in Second hides one in First. Updates and removals act on the
    // record this order finds.
    for (const auto* list : {&Second, &First})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (*it && (*it)->Id == id) return *it;
    return nullptr;
}

void Module94Registry::Load(const std::vector<QuestRecordPtr>& list) { Fill(list); }

void Module94Registry::Fill(const std::vector<QuestRecordPtr>& list) {
    // An empty list keeps the present quests; emptying the registry is the job of Clear.
    if (list.empty()) return;
    First.clear();
    Second.clear();
    // A run of quests of one id reads the id's row once: the first is loaded
    // and kept as it stands then (before anyone hears of it), the rest of the
    // run take its table values.
    std::optional<QuestRecord> loaded;
    ObjectiveValues values;
    for (size_t i = 0; i < list.size(); ++i) {
        const QuestRecordPtr& record = list[i];
        if (!record) continue;
        // With ids 7, 7, 9 the first 7 reads its row and is kept, the second takes its values from
        // that copy, and 9 drops the copy and reads its own row. Only neighbours gain from this;
        // an id that returns later is read again.
        if (loaded && loaded->Id == record->Id) {
            LoadLike(*record, *loaded, values);
        } else {
            loaded.reset();
            QuestRecord::LoadFromConfig(*record);
            // The copy is made only when the next quest has the same id, so a list of distinct ids
            // makes none.
            if (i + 1 < list.size() && list[i + 1] && list[i + 1]->Id == record->Id) {
                loaded = *record;
                values = ObjectiveValues::Of(QuestConfig::FindRow(std::to_string(record->Id)));
            }
        }
        AddRecord(record);
    }
}

void Module94Registry::Emit(const char* event, int32_t id, int32_t operation) {
    // Events before any view listens (start-up replies) reach nobody.
    if (!HasListeners(event)) return;
    // The state in the payload is 0 for every event: a listener learns the id and the operation
    // and has to ask the registry for the state.
    Dispatch(NamedPayload{event, engine::Value(Module96Node(id, operation, 0))});
}

void Module94Registry::AddRecord(const QuestRecordPtr& record) {
    if (!record) return;
    // A quest in state 2 goes to First and any other to Second. In added and removed events the
    // operation names the list, 2 for First and 3 for Second; in ApplyChange the same numbers mean
    // remove and update.
    const int32_t operation = record->State == 2 ? 2 : 3;
    (operation == 2 ? First : Second).push_back(record);
    // Sent after the record is in its list, so a listener can already find it by id.
    Emit(n::kQuestAddedEvent, record->Id, operation);
    ForwardQuestEvent(record->Id, record->State, record->Objectives);
}

void Module94Registry::ApplyChange(const Module96Node& node) {
    switch (node.Operation) {
        case 1:
            AddRecord(CreateRecord(node.Id, node.State, node.Children));
            break;
        case 2:
            Remove(node.Id);
            break;
        case 3: {
            QuestRecordPtr record = FindEntry(node.Id);
            // Current follows the change even if the id is unknown; it is then null and nothing
            // else happens.
            Current = record;
            if (!record || !Markers) return;
            // Markers are kept by NPC: states 1 and 2 mark the NPC that gives the quest, and the
            // others the one that takes it back. A quest moving from 2 to 3 thus sets a marker at
            // its SubmitNpc.
            Markers->Set(node.State == 1 || node.State == 2 ? record->AcceptNpc : record->SubmitNpc, node.State);
            // Only the record changes, not its list: a quest that was added in state 2 stays in
            // First whatever state follows.
            record->State = node.State;
            for (const QuestObjective& child : node.Children) {
                // The index is used as a position. With two objectives, index 1 updates the second
                // one's progress and keeps its required count, while index 5 or a negative one is
                // appended as a new objective. The range test has to come before the access.
                if (child.Index >= 0 && size_t(child.Index) < record->Objectives.size()) {
                    QuestObjective& o = record->Objectives[size_t(child.Index)];
                    o.Index = child.Index;
                    o.Progress = child.Progress;
                } else {
                    record->Objectives.push_back(child);
                }
            }
            Emit(n::kQuestUpdatedEvent, node.Id, 3);
            ForwardQuestEvent(node.Id, node.State, node.Children);
            break;
        }
        default:
            break;
    }
}

int32_t Module94Registry::Remove(int32_t id) {
    // This pointer keeps the record alive after it is erased from its list, so its fields can
    // still be read further down.
    QuestRecordPtr record = FindEntry(id);
    // The list is found by looking for the record itself and not by its state, since an update may
    // have changed the state without moving it.
    auto inFirst = [&](const QuestRecordPtr& r) { return std::find(First.begin(), First.end(), r) != First.end(); };
    if (record && inFirst(record)) {
        First.erase(std::find(First.begin(), First.end(), record));
        // Sent after the erase, so a listener no longer finds the erased record in First.
        Emit(n::kQuestRemovedEvent, id, 2);
        while (true) {
            record = FindEntry(id);
            if (!record) return 0;
            if (!inFirst(record)) break;
            First.erase(std::find(First.begin(), First.end(), record));
        }
    } else if (record && std::find(Second.begin(), Second.end(), record) != Second.end()) {
        Second.erase(std::find(Second.begin(), Second.end(), record));
        Emit(n::kQuestRemovedEvent, id, 3);
    } else {
        return 0;
    }
    const int32_t key = record->State == 2 ? record->AcceptNpc : record->SubmitNpc;
    if (Markers) Markers->Remove(key);
    return key;
}

// Does the same as operation 1 in ApplyChange, but without looking at the node's operation.
void Module94Registry::AddFromNode(const Module96Node& node) {
    AddRecord(CreateRecord(node.Id, node.State, node.Children));
}

QuestRecordPtr Module94Registry::CreateRecord(int32_t id, int32_t state, std::vector<QuestObjective> objectives) {
    // The new record becomes Current but is in no list yet; the callers pass it to AddRecord. The
    // objectives go in before the load, which completes them from the table.
    Current = std::make_shared<QuestRecord>(id, state, std::move(objectives));
    QuestRecord::LoadFromConfig(*Current);
    return Current;
}

bool Module94Registry::HasKind(int32_t kind) const {
    for (const auto* list : {&First, &Second})
        for (const auto& r : *list)
            if (r && r->Kind == kind) return true;
    return false;
}

bool Module94Registry::HasEntry(int32_t kind) const {
    // Unlike HasKind, this looks in First alone, so a quest that was added in a state other than 2
    // does not count.
    for (const auto& r : First)
        if (r && r->Kind == kind) return true;
    return false;
}

bool Module94Registry::HasRewardKey() const {
    for (const auto* list : {&First, &Second})
        for (const auto& r : *list)
            if (r && r->RewardKey != 0) return true;
    return false;
}

std::vector<std::string> Module94Registry::Dump() const {
    std::vector<std::string> out{n::kQuestDumpHeaderA};
    // Entries are read without a null test, since AddRecord lets no null into the lists.
    for (const auto& r : First)
        out.push_back(std::to_string(r->Id) + n::kQuestDumpSeparator + std::to_string(r->State));
    out.push_back(n::kQuestDumpHeaderB);
    for (const auto& r : Second)
        out.push_back(std::to_string(r->Id) + n::kQuestDumpSeparator + std::to_string(r->State));
    return out;
}

void Module94Registry::Clear() {
    // The base class must be named here, or the method would call itself. The lists are emptied
    // without any removed event, and the marker table keeps its entries.
    NamedEventDispatcher::Clear();
    First.clear();
    Second.clear();
    Current.reset();
}

void Module94Registry::ForwardQuestEvent(int32_t id, int32_t state, const std::vector<QuestObjective>&) {
    // The sink is told the id and the state only; without a registered sink the event is dropped.
    if (auto* sink = engine::Service<IQuestEventSink>::Find()) sink->OnQuestEvent(id, state);
}

}  // namespace features
