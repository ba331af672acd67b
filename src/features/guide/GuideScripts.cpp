// The guide session's quest hooks: the story's quest events as they reach
// the guide (the session's scripted sequences and its configuration are
// features/guidance/GuideSessionScripts.cpp).
#include <string>

#include "engine/core/Service.h"
#include "features/guidance/GuidanceNames.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideActionPopup.h"
#include "features/guide/GuideNames.h"
#include "features/module94/Module94.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/player/PlayerLook.h"
#include "ui/globals/GameGlobals.h"
#include "ui/travel/AutoTravel.h"

namespace features {

namespace {

// The main screen's HUD; none outside the main scene.
IGuideHost* Host() { return engine::Service<IGuideHost>::Get(); }

// Asks the shared tables on each call. ShowQuestHint is the caller and stores the result in
// questHints, so a table that has been found once is not looked up again.
std::shared_ptr<const framework::JsonValue> ConfigTable() {
    return framework::ConfigTables::Instance().Get(names::kGuideConfigTable);
}

// The own character's stage value: its attachment value (0 while it has
// none; 1001 is the attachment without stages).
int32_t StageValue() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? scene::LookOf(*own).attachmentValue : 0;
}

// Reads a number that the table may hold as an integer, a double or text. Doubles lose their
// fraction and text is read up to its first non-digit, so 7.9 gives 7 and "12a" gives 12. A
// missing node, other kinds of value and text that is no number or is too large give 0, so a
// caller cannot tell these from a stored 0.
int32_t IntOf(const framework::JsonValue* node) {
    if (!node) return 0;
    if (node->IsInt()) return int32_t(node->AsInt());
    if (node->IsDouble()) return int32_t(node->AsDouble());
    if (const std::string* text = node->TryString()) {
        try {
            return std::stoi(*text);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- quest hooks

void GuideSession::OnQuestEvent(int32_t quest, int32_t type) {
    // Until the step table is there, quest events leave entryId as it was.
    if (!questSteps) return;
    for (const framework::JsonValue& entry : questSteps->AsArray()) {
        // Quest and event type must both match, and the first matching entry ends the search.
        if (IntOf(entry.Find(names::kGuideQuestIdKey)) == quest &&
            IntOf(entry.Find(names::kGuideEventTypeKey)) == type) {
            entryId = names::kGuideActionText;
            return;
        }
    }
}

void GuideSession::OnQuestEvent2(int32_t quest) {
    if (quest != introQuest) return;
    const int32_t stage = StageValue();
    // Only a character with no attachment, or with the one that has no stages, goes on to the
    // popup.
    if (stage != 0 && stage != 1001) return;
    if (ui::GameGlobals::IsFeatureOpen(names::kGuideModelViewerWindow, false)) GuideActionPopup::Show(1);
}

void GuideSession::OnQuestEvent3(int32_t quest) {
    if (quest != travelQuestB && quest != travelQuestA) return;
    if (!scene::LocalPlayer::Instance()) return;
    TravelToQuestTarget(quest);
    // Each of the two travel quests takes its target id from another source. The id is kept as
    // text, and guideName repeats it.
    const int32_t id = quest == travelQuestB ? GetClassTargetId() : framework::DataManager::Instance().GetClassEntry();
    targetItem = std::to_string(id);
    guideName = targetItem;
    if (IGuideHost* host = Host()) host->SchedulePanelStep();
}

void GuideSession::TravelToQuestTarget(int32_t quest) {
    const QuestRecordPtr entry = Module94Registry::Instance().FindEntry(quest);
    // The stage text is a plain pointer obtained from the record, so entry stays in scope until
    // the target has been read.
    const QuestLinkText* stage = entry ? entry->GetStageText() : nullptr;
    if (!stage) return;
    // The walk becomes auto travel's current target.
    ui::AutoTravel::GoTo(stage->Target);
}

void GuideSession::OnQuestEvent4(int32_t quest) {
    if (quest == noticeQuest) {
        QueueNoticeGuide();
        return;
    }
    // The travel quests that OnQuestEvent3 started end here: the session is ended before the host
    // updates its panel guide, and a touch mask still showing is closed.
    if (quest == travelQuestB || quest == travelQuestA) {
        End();
        if (IGuideHost* host = Host()) host->UpdatePanelGuide();
        if (framework::services::TouchMaskShown()) TouchMask::Close();
        return;
    }
    if (quest == blockerQuest && StageValue() == 0) {
        GuideActionPopup::Show(1001);
        ui::GameGlobals::SetFeatureOpen(names::kGuideBlockerFeature, true);
    }
}

void GuideSession::ShowQuestHint(int32_t quest, int32_t type) {
    if (!questHints) questHints = ConfigTable();
    const framework::JsonValue* entry = questHints ? questHints->Find(std::to_string(quest)) : nullptr;
    if (!entry || !entry->IsObject()) return;
    if (hintedQuests.count(quest) > 0) return;
    // The type is compared before the quest is marked as hinted, so an event of another type does
    // not use up the quest's one hint.
    if (IntOf(entry->Find(names::kGuideEventTypeKey)) != type) return;
    hintedQuests.insert(quest);
    QuestHint hint;
    hint.a = IntOf(entry->Find(names::kGuideHintAKey));
    hint.b = IntOf(entry->Find(names::kGuideHintBKey));
    hint.c = IntOf(entry->Find(names::kGuideHintCKey));
    hint.placeText = ui::AutoTravel::GetMapName(hint.c);
    TravelPromptPopup::Instance()->Show(TravelDestination{hint.a, hint.b, hint.c, hint.placeText});
}

}  // namespace features
