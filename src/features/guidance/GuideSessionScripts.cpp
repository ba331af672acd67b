// The guide session's scripted sequences (each call runs the next step and
// passes itself as the marker's tap callback), the guide configuration it
// reads and the features the server opens; the story's quest hooks are the
// guide's (features/guide/GuideScripts.cpp).
#include <string>

#include "engine/core/Service.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuidanceNames.h"
#include "features/guidance/GuideSession.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/FeatureEntryList.h"
#include "scene/state/SceneState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/notice/NamedPopup.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

// The main screen's HUD; none outside the main scene.
IGuideHost* Host() { return engine::Service<IGuideHost>::Get(); }

// The step the script runs now; the next call runs the one after.
int32_t TakeStep() { return GuideSession::step++; }

// Before a script's first marker: the darker mask and the main interface's
// mode 1 (the HUD slid in).
void PrepareMarker() {
    TouchMask::MaskColor.a = GuideSession::kMaskAlpha;
    framework::AppFacade::Instance().SendNotification(ui::globals_names::kHudExpanded, engine::Value(int32_t{1}));
}

// The delay before a script marker shows: the one the game's globals keep.
float MarkerDelay() { return ui::GameGlobals::ViewMoveTime; }

void MarkMainPart(GuideSession::Callback next) {
    IGuideHost* host = Host();
    GuideSession::Start(host ? host->MainEntryPart() : nullptr, std::move(next), 0, MarkerDelay());
}

void MarkEntry(const std::string& id, GuideSession::Callback next) {
    IGuideHost* host = Host();
    GuideSession::Start(host ? host->FindEntry(id) : nullptr, std::move(next), 0, MarkerDelay());
}

// The guide's picture and tip over the screen.
void ShowGuideTip() { FeatureIntroOverlay::Instance()->Show(); }

bool InMapBand100() {
    int32_t map = 0;
    return scene::SceneState::TryCurrentMapId(map) && map >= 10000 && map <= 19999;
}

std::shared_ptr<const framework::JsonValue> ConfigTable() {
    return framework::ConfigTables::Instance().Get(names::kGuideConfigTable);
}

// The own character's class number (from 1) less one: the index of its
// class's values in the configuration.
int32_t ClassIndex() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Field6 - 1 : -1;
}

}  // namespace

// ---------------------------------------------------------------- scripts

void GuideSession::RunModule53Guide() {
    switch (TakeStep()) {
        case 0:
            PrepareMarker();
            MarkMainPart(&GuideSession::RunModule53Guide);
            return;
        case 1:
            savedCallback = &GuideSession::RunModule53Guide;
            targetItem = stepItemId;
            MarkEntry(names::kGuideEntryModule53, nullptr);
            return;
        case 2:
            savedCallback = &GuideSession::End;
            ShowGuideTip();
            return;
        default:
            return;
    }
}

void GuideSession::RunItemGuide() {
    switch (TakeStep()) {
        case 0: {
            // An item the bag has no row for counts as a row of 0.
            auto* panels = engine::Service<IGuideItemPanels>::Find();
            if (panels && panels->IsHeld(guideItemId)) {
                panels->ShowGuided(guideItemId, framework::TextTable::GetTextById(100218), &GuideSession::RunItemGuide,
                                   false, true, true);
                return;
            }
            framework::services::GameLog(names::kGuideNoRowLog + guideItemId);
            ShowGuideTip();
            return;
        }
        case 1:
            ShowGuideTip();
            return;
        default:
            return;
    }
}

void GuideSession::RunModule63Guide() {
    switch (TakeStep()) {
        case 0:
            PrepareMarker();
            MarkMainPart(&GuideSession::RunModule63Guide);
            return;
        case 1:
            guideName = names::kGuideModule63Window;
            MarkEntry(names::kGuideEntryModule63, nullptr);
            return;
        default:
            return;
    }
}

void GuideSession::RunModule93Guide() {
    switch (TakeStep()) {
        case 0:
            guideName = names::kGuideModule93Window;
            PrepareMarker();
            MarkMainPart(&GuideSession::RunModule93Guide);
            return;
        case 1:
            MarkEntry(names::kGuideEntryModule93, &GuideSession::RunModule93Guide);
            return;
        default:
            return;
    }
}

void GuideSession::StartEntryGuide(const std::string& item, const std::string& entry,
                                   const std::optional<std::string>& name, bool fromFirstStep) {
    targetItem = item;
    guideName = name;
    entryId = entry;
    if (!fromFirstStep) step = 1;
    RunEntryGuide();
}

void GuideSession::RunEntryGuide() {
    switch (TakeStep()) {
        case 0:
            PrepareMarker();
            MarkMainPart(&GuideSession::RunEntryGuide);
            return;
        case 1:
            MarkEntry(entryId.value_or(""), nullptr);
            return;
        default:
            return;
    }
}

void GuideSession::RunNoticeGuide() {
    guideName = names::kNoticeGuideName;
    ui::TimedClosePopup::Instance()->Show();
}

void GuideSession::QueueNoticeGuide() {
    if (InMapBand100()) {
        RunNoticeGuide();
        return;
    }
    deferredAction = &GuideSession::RunNoticeGuide;
}

void GuideSession::RunDeferred() {
    if (!InMapBand100() || !deferredAction) return;
    Callback action = std::move(deferredAction);
    deferredAction = nullptr;
    action();
}

// ---------------------------------------------------------------- configuration

void GuideSession::LoadConfig() {
    const auto table = ConfigTable();
    const framework::JsonValue* t = table.get();
    newItemIds.clear();
    auto get = [t](const char* key) { return ui::ConfigPath::GetInt(t, key); };
    firstEquipId = ui::ConfigPath::GetInt(t, names::kGuideFirstEquipPrefix + std::to_string(ClassIndex()));
    travelQuestB = get(names::kGuideTravelQuestBKey);
    travelQuestA = get(names::kGuideTravelQuestAKey);
    noticeQuest = get(names::kGuideNoticeQuestKey);
    const framework::JsonValue* steps = t ? ui::ConfigPath::GetNode(t, names::kGuideQuestStepsKey) : nullptr;
    questSteps = steps && steps->IsArray() ? std::optional<framework::JsonValue>(*steps) : std::nullopt;
    blockerQuest = get(names::kGuideBlockerQuestKey);
    introQuest = get(names::kGuideIntroQuestKey);
    stepItemId = std::to_string(get(names::kGuideStepItemKey));
    guideItemId = std::to_string(get(names::kGuideItemKey));
    usableItemIds.clear();
    const framework::JsonValue* usable = t ? ui::ConfigPath::GetNode(t, names::kGuideUsableItemsKey) : nullptr;
    if (const framework::JsonArray* list = usable ? usable->TryArray() : nullptr)
        for (const framework::JsonValue& id : *list) usableItemIds.push_back(id.ToText());
}

int32_t GuideSession::GetClassTargetId() {
    return ui::ConfigPath::GetInt(ConfigTable().get(), names::kGuideClassTargetPrefix + std::to_string(ClassIndex()));
}

void GuideSession::OpenFeatures(const std::vector<std::string>* featureNames) {
    if (!featureNames) return;
    for (const std::string& name : *featureNames) ui::GameGlobals::SetFeatureOpen(name, true);
    if (IGuideHost* host = Host()) host->RefreshEntryBar();
    scene::FeatureEntryList::ready = true;
    // With an attachment the hint looks at the attachment's own entry.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const bool attached = own && scene::LookOf(*own).attachmentValue != 0;
    scene::FeatureEntryList::Instance().OnFeatureOpened(attached ? scene::FeatureEntryList::kSpecialNames[0] : "");
}

}  // namespace features
