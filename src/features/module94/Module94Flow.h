// The coordinator of the chapter quests' story scenes: which quests belong
// to the chapter, the guide window's dialogue key for the current quest (one
// variant chosen per pass), the scenes' steps reported to the quest registry
// as updates, and a quest's travel target placed from configuration. The
// current quest is the one the quest tracker shows. Class-wide state only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "features/module94/Module94Data.h"

namespace features {

class Module94Flow {
public:
    // Shown by the choice panel; they only ever return to 0.
    static inline int32_t pendingAmountA = 0;
    static inline int32_t pendingAmountB = 0;
    // The dialogue variant of the current pass (0: none chosen yet).
    static inline int32_t dialogueVariant = 0;
    static constexpr int32_t introQuestId = 100300013;
    static constexpr int32_t followUpQuestId = 100300009;

    static Module94Flow& Instance();
    // Ids from 100001 on whose first four digits are the chapter's prefix.
    static bool IsChapterQuest(int32_t questId);
    // The scene of the tracker's quest, when it is a chapter quest.
    void ShowForCurrentQuest();
    // The quest's scene under the UI root: the intro view for the intro
    // quest, else the quest panel (in completed mode for a quest in state 4).
    engine::Handle<engine::MonoBehaviour> ShowScene(const QuestRecord& entry);
    // The story notification when the tracker shows a chapter quest.
    void NotifyIfChapterQuest();
    // Kinds 1 and 9: the quest's travel target from the place of the value,
    // written into the registry's record, and the quest-update event.
    void OnQuestEvent(int32_t questId, int32_t kind, int32_t value);
    // A scene's step as quest updates; step 2 also reports the step done
    // and lets the scenes' atlas go.
    static void SubmitStep(int32_t step);
    // The guide window's key for the current quest: its id, or, when the
    // dialogue table has variants of it, the one of this pass.
    static std::string PickDialogueKey();

    static void ResetForTests();
};

}  // namespace features
