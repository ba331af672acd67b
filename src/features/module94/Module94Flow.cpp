/*
 * Ties the quest shown by the tracker to its story scene, its dialogue key and its travel target.
 * Scene, notification and key requests all start from the tracker's current quest, while travel
 * events and scene steps go to the registry by quest id. Travel events change the registry's
 * shared record in place and then announce it. The chosen dialogue variant is class-wide state,
 * kept between calls until it is set back to 0.
 */
#include "features/module94/Module94Flow.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "features/module94/Module94StoryViews.h"
#include "features/module94/QuestViews.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"

namespace features {

namespace {

namespace n = names;

// Null when no tracker exists, so callers check the result before using it.
QuestRecordPtr CurrentEntry() {
    QuestTracker* tracker = QuestTracker::Instance();
    return tracker ? tracker->GetQuest() : nullptr;
}

}  // namespace

Module94Flow& Module94Flow::Instance() {
    static Module94Flow instance;
    return instance;
}

bool Module94Flow::IsChapterQuest(int32_t questId) {
    // Also turns away zero and negative ids; what passes has at least six digits, so four can be
    // compared.
    if (questId < 100001) return false;
    return std::to_string(questId).compare(0, 4, n::kModule94ChapterPrefix) == 0;
}

void Module94Flow::ShowForCurrentQuest() {
    QuestRecordPtr entry = CurrentEntry();
    if (entry && IsChapterQuest(entry->Id)) ShowScene(*entry);
}

engine::Handle<engine::MonoBehaviour> Module94Flow::ShowScene(const QuestRecord& entry) {
    engine::GameObject* root = ui::GameObjectUtil::FindCached1();
    // Tested before the state, so the intro quest gets its own view even in state 4.
    if (entry.Id == introQuestId) return ui::UIFactory::AddChildComponent<Module94IntroView>(root, 0, 0, 0);
    auto panel = ui::UIFactory::AddChildComponent<Module94QuestPanel>(root, 0, 0, 0);
    if (entry.State == 4) panel->completedMode = true;
    return panel;
}

void Module94Flow::NotifyIfChapterQuest() {
    QuestRecordPtr entry = CurrentEntry();
    if (entry && IsChapterQuest(entry->Id)) framework::AppFacade::Instance().SendNotification(n::kModule94StoryNote);
}

void Module94Flow::OnQuestEvent(int32_t questId, int32_t kind, int32_t value) {
    if (kind != 1 && kind != 9) return;
    auto& registry = Module94Registry::Instance();
    QuestRecordPtr entry = registry.FindEntry(questId);
    if (!entry) return;
    auto table = framework::ConfigTables::Instance().Get(n::kModule94TaskTable);
    const framework::JsonValue* place = ui::ConfigPath::GetNode(
        table.get(), std::to_string(questId) + n::kModule94PlaceSeparator + std::to_string(value));
    framework::IndexPair target;
    target.First = ui::ConfigPath::GetInt(place, "0");
    target.Second = value;
    target.X = float(ui::ConfigPath::GetInt(place, "1"));
    target.Y = float(ui::ConfigPath::GetInt(place, "2"));
    // The record is shared with the registry, so these writes stay visible there even when no
    // event is sent below.
    entry->TargetId1 = value;
    entry->TargetId2 = value;
    auto names = framework::ConfigTables::Instance().Get(n::kQuestNpcTable);
    QuestLinkText link;
    link.Target = target;
    // A target without a name row still gets a link, with nothing between the two markers.
    link.Text = std::string(n::kQuestLinkStart) +
                ui::ConfigPath::GetString(names.get(), std::to_string(value) + n::kQuestNpcNameKey).value_or("") +
                n::kQuestLinkEnd;
    entry->Link = std::make_shared<const QuestLinkText>(std::move(link));
    // The registry's update event reaches its listeners; without one nobody waits for it.
    if (!registry.HasListeners(n::kQuestUpdatedEvent)) return;
    // The body carries only the id, operation 3 and state 0; listeners find the new target on the
    // record, which is why it is filled first.
    registry.Dispatch(NamedPayload{n::kQuestUpdatedEvent, engine::Value(Module96Node(questId, 3, 0))});
}

void Module94Flow::SubmitStep(int32_t step) {
    auto& registry = Module94Registry::Instance();
    Module96Node update(0, 0, 0);
    if (CurrentEntry()) {
        update.Operation = 2;
        registry.ApplyChange(update);
    }
    update.State = 3;
    // The step number serves directly as the operation: step 2 sends operation 2 in state 3 for
    // quest 100300013, whichever quest the tracker shows.
    update.Operation = step;
    update.Id = introQuestId;
    update.AddChild(0, 0, 1);
    registry.ApplyChange(update);
    if (step != 2) return;
    framework::AppFacade::Instance().SendNotification(n::kModule94StepDoneNote, engine::Value(introQuestId));
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule94SceneAtlas, n::kModule94BundleFolder));
}

std::string Module94Flow::PickDialogueKey() {
    QuestRecordPtr entry = CurrentEntry();
    // A missing current quest is an error here, unlike in the scene methods, which then do
    // nothing.
    if (!entry) throw std::logic_error("Module94Flow: no current quest for the dialogue key");
    const std::string id = std::to_string(entry->Id);
    const std::string base = id + n::kModule94VariantSuffix;
    auto table = framework::ConfigTables::Instance().Get(n::kGuideDialogTable);
    // Stops at the first number without a row: with variants 1 and 2 present it ends at 3, and a
    // variant after a gap is not counted.
    int32_t missing = 1;
    while (table && table->IsObject() && table->Find(base + std::to_string(missing))) ++missing;
    if (missing == 1) return id;
    // Draws only while no variant is chosen, so repeated calls in one pass give the same dialogue.
    if (dialogueVariant == 0) dialogueVariant = engine::Random::Range(1, missing);
    return base + std::to_string(dialogueVariant);
}

void Module94Flow::ResetForTests() {
    pendingAmountA = 0;
    pendingAmountB = 0;
    dialogueVariant = 0;
}

}  // namespace features
