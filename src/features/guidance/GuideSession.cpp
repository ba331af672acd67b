/*
 * Decides which guided sequence runs next and marks the spot the player is to touch. Names arrive
 * in a server reply, RunNextQueued takes them from the front, and StartGuide checks each against
 * feature switches and the tip table before starting a scripted sequence or the intro overlay; End
 * clears the running state and moves on to the next name. Start and PlaceMarker turn a target
 * object into a touch region for the mask service. These steps share static state, and
 * RegisterQueueHandler must run before the server's replies can reach them.
 */
#include "features/guidance/GuideSession.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/WindowRequests.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0422.h"
#include "net/messages/Msg0727.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/FeatureEntryList.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PopupNames.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "ui/window/GuideWindowHold.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIElement.h"

namespace features {

namespace {

using ui::GameGlobals;

// The sixteen feature switches of the game globals, in field order.
bool FeatureSwitch(int32_t n) {
    // The Gate tables refer to this order by index, so a switch added or moved here shifts their
    // meaning: 6 is Module41Enabled and 11 is AllowFeatureF. The array holds pointers, so the
    // current value is read at each call, and an index outside 0 to 15 counts as off.
    bool* switches[16] = {
        &GameGlobals::WritingEnabled,  &GameGlobals::Switch03,          &GameGlobals::Switch04,
        &GameGlobals::Switch06,        &GameGlobals::Switch09,          &GameGlobals::ShowModule36Entry,
        &GameGlobals::Module41Enabled, &GameGlobals::Switch08,          &GameGlobals::ShowPreviewEntry,
        &GameGlobals::ShowPairedEntry, &GameGlobals::ListedEntrySwitch, &GameGlobals::AllowFeatureF,
        &GameGlobals::Switch20,        &GameGlobals::ShowSwitchEntryA,  &GameGlobals::ShowSwitchEntryC,
        &GameGlobals::Switch28};
    return n >= 0 && n < 16 && *switches[n];
}

struct Gate {
    const char* name;
    int32_t feature;
};
// The guides that may run only while their switch is set.
constexpr Gate kStartGate[] = {{"Module85Window", 11},
                               {"Module28Window", 6},
                               {"Module20Window", 12},
                               {"Module13Window", 13},
                               {"Module12Window", 15}};
// StartGuide tests these through IsHeldBack after the table lookup; kStartGate names are turned
// away earlier, before an unknown name would be logged.
constexpr Gate kHeldBack[] = {{GuideSession::kHeldBackNameA, 3},
                              {"Module19Window", 1},
                              {"Module14Window", 0},
                              {GuideSession::kHeldBackNameB, 14},
                              {GuideSession::kHeldBackNameC, 4}};

// The server's guide queue: its names run one after the other.
struct GuideQueueHandler {
    void OnGuideQueue(const net::Msg0727& m) {
        // The names are copied into a new list because RunNextQueued removes entries as it goes;
        // the new list replaces whatever was still queued.
        GuideSession::RunNextQueued(std::make_shared<std::vector<std::string>>(m.guideNames));
    }
    void OnOpenFeatures(const net::Msg0422& m) {
        const std::vector<std::string> names(m.openFeatures.begin(), m.openFeatures.end());
        GuideSession::OpenFeatures(&names);
    }
};
// Has to live for the whole program, since RegisterQueueHandler hands out its address.
GuideQueueHandler queueHandler;

}  // namespace

void GuideSession::StartGuide(const std::optional<std::string>& name) {
    if (name) {
        for (const Gate& gate : kStartGate)
            if (*name == gate.name && !FeatureSwitch(gate.feature)) return;
    }
    const std::string key = name.value_or("");
    const framework::JsonValue* entry = ui::ConfigPath::GetNode(GameGlobals::GetTipTable(), key);
    if (entry == nullptr || !entry->IsArray()) {
        framework::services::GameLog(kUnknownGuideLog + key);
        return;
    }
    if (IsHeldBack(key)) return;
    // The feature is marked open before the checks below, so it stays open even when no guide
    // follows, because the entry has no third value or the player's map id is above kMaxGuideMap.
    GameGlobals::SetFeatureOpen(key, true);
    const auto& items = entry->AsArray();
    // A third element that is not null means the feature has a guided sequence; otherwise the next
    // queued name is tried at the end.
    if (items.size() >= 3 && !items[2].IsNull()) {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (own && own->MapId > kMaxGuideMap) return;
        BeforeOpen();
        // A guide never starts under a walking own character.
        if (scene::LocalPlayer* player = scene::LocalPlayer::Instance(); player && player->IsMoving()) {
            player->ClearTarget();
            player->Stop();
        }
        guideName = name;
        // The scripted sequences mark their first target themselves.
        if (key == kModule53GuideName) {
            RunModule53Guide();
            return;
        }
        if (key == kItemGuideName) {
            RunItemGuide();
            return;
        }
        FeatureIntroOverlay::Instance()->Show();
        return;
    }
    RunNextQueued(queue);
}

// Names missing from the table are never held back. Module19Window has index 1, so it is held back
// exactly while Switch03 is off.
bool GuideSession::IsHeldBack(const std::string& name) {
    for (const Gate& gate : kHeldBack)
        if (name == gate.name) return !FeatureSwitch(gate.feature);
    return false;
}

void GuideSession::RunNextQueued(std::shared_ptr<std::vector<std::string>> list) {
    queue = std::move(list);
    if (queue && !queue->empty()) {
        // Copied before the erase destroys the original, and removed before StartGuide, which can
        // call back here: with A and B queued and A lacking a sequence, A only opens its feature
        // and B is tried next.
        std::string first = queue->front();
        queue->erase(queue->begin());
        StartGuide(first);
        return;
    }
    engine::Debug::Log(kEmptyQueueLog);
}

void GuideSession::Continue() {
    // Runs a copy, so the callback can replace or clear routeDone while it is running.
    if (auto done = routeDone) done();
}

void GuideSession::End() {
    // The guided sequence is over: window close buttons close again.
    ui::GuideWindowHold::closeAllowed = true;
    step = 0;
    guideName.reset();
    targetItem.reset();
    inputEnabled = true;
    savedCallback = nullptr;
    entryId.reset();
    // Comes last because it may start the next guide, whose state the resets above would otherwise
    // wipe.
    RunNextQueued(queue);
}

void GuideSession::Reset() {
    End();
    TouchMask::IsShowing = false;
    FeatureIntroOverlay::shown = false;
}

std::string GuideSession::GetCurrentTip() {
    return ui::ConfigPath::GetString(GameGlobals::GetTipTable(),
                                     guideName.value_or("") + ui::globals_names::kFeatureTipSuffix)
        .value_or("");
}

std::optional<std::string> GuideSession::GetGuidePicture(const std::string& name) {
    const auto table = framework::ConfigTables::Instance().Get(kPictureTable);
    const framework::JsonValue* entry = ui::ConfigPath::GetNode(table.get(), name);
    // The size is checked before index 2 is read; a missing entry, a short list or a third value
    // that is not text gives no picture and a log line.
    if (entry == nullptr || !entry->IsArray() || entry->AsArray().size() < 3 || !entry->AsArray()[2].IsString()) {
        engine::Debug::Log(kNoPictureLog + name);
        return std::nullopt;
    }
    return entry->AsArray()[2].AsString();
}

namespace {

void CloseWindow(const char* name) { SendWindowRequest(name, -1, 2); }

// The expanded chat panel shows collapsed (its mediator's mode 0).
void CollapseChat() {
    if (ChatPanelShared::expanded)
        framework::AppFacade::Instance().SendNotification(names::kChatSetModeNote, engine::Value(int32_t{0}));
}

}  // namespace

// Clears the screen for something new, so whatever is to be shown must be opened after this call,
// as StartGuide and the feature prompt do.
void GuideSession::BeforeOpen() {
    if (auto* countView = engine::Service<IGuideCountView>::Get()) countView->CloseCountView();
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->ClearTarget();
    CollapseChat();
    CloseWindow(names::kGuideWindowName);
    CloseWindow(names::kModule46WindowName);
    if (Module43Shared::windowOpen) CloseWindow(names::kModule43WindowName);
    ui::WindowManager::Close();
    if (ui::ConfirmDialog::isShowing) ui::ConfirmDialog::Instance()->Close();
}

// A lighter clearing than BeforeOpen: it does not touch the player's target, the count view or the
// confirm dialog.
void GuideSession::CloseOverlays() {
    CollapseChat();
    CloseWindow(names::kGuideWindowName);
    CloseWindow(ui::popup::kPositionedObjectName);
    CloseWindow(names::kHubMapResultWindowName);
}

std::shared_ptr<TouchRegion> GuideSession::Start(engine::GameObject* target, Callback callback, int32_t kind,
                                                 float delay) {
    if (target == nullptr) {
        framework::services::GameLog(kNoTargetLog);
        return nullptr;
    }
    int32_t width = 0, height = 0;
    // The size of a UIBehaviourBase wins over that of a UIElement; with neither on the target both
    // values stay 0.
    if (auto* part = target->GetComponent<ui::UIBehaviourBase>().get()) {
        width = part->GetWidth();
        height = part->GetHeight();
    } else if (auto element = target->GetComponent<uikit::UIElement>()) {
        width = element->GetWidth();
        height = element->GetHeight();
    }
    return PlaceMarker(target, width, height, std::move(callback), kind, delay);
}

std::shared_ptr<TouchRegion> GuideSession::PlaceMarker(engine::GameObject* target, int32_t width, int32_t height,
                                                       Callback callback, int32_t kind, float delay) {
    auto region = std::make_shared<TouchRegion>();
    if (callback) region->Callback = callback;
    const float scale = ui::RegisteredView::ScreenScale();
    // The region is two units smaller than the target each way, then scaled and cut to whole
    // numbers: 125 by 60 at scale 1.5 gives 184 by 87.
    region->Width = int32_t(float(width - 2) * scale);
    region->Height = int32_t(float(height - 2) * scale);
    region->Kind = kind;
    // The target is remembered, so that closing the last window can mark it again.
    savedTarget = target;
    // Moved only after the region took its copy above. Without a callback the earlier saved one
    // stays.
    if (callback) savedCallback = std::move(callback);
    lastRegion = region;
    lastTarget = target;
    if (ITouchMask* mask = engine::Service<ITouchMask>::Find()) mask->Place(region, target, delay);
    return region;
}

void GuideSession::PlaceRegion(const std::shared_ptr<TouchRegion>& region, float delay) {
    if (!region) {
        framework::services::GameLog(kNoRegionLog);
        return;
    }
    lastRegion = region;
    // A free region has no target object; savedTarget is left alone, so RemarkSaved still returns
    // to the last marked object.
    lastTarget = nullptr;
    if (ITouchMask* mask = engine::Service<ITouchMask>::Find()) mask->Place(region, nullptr, delay);
}

void GuideSession::RemarkSaved() {
    // Start saves the target and the callback again, so this can be repeated.
    if (savedTarget) Start(savedTarget.get(), savedCallback, 0, 0.01f);
}

void GuideSession::RegisterQueueHandler() {
    framework::OnReply(&queueHandler, &GuideQueueHandler::OnGuideQueue);
    framework::OnReply(&queueHandler, &GuideQueueHandler::OnOpenFeatures);
}

std::optional<std::string> GuideSession::GetFeatureIcon(const std::string& name) {
    const auto table = framework::ConfigTables::Instance().Get(kFeatureTable);
    const framework::JsonValue* node = ui::ConfigPath::GetNode(table.get(), name);
    const framework::JsonArray* list = node ? node->TryArray() : nullptr;
    if (!list || list->size() < 3) {
        engine::Debug::Log(kNoFeatureIconLog + name);
        return std::nullopt;
    }
    const framework::JsonValue& icon = (*list)[2];
    // Unlike the guide picture, a value that is not a string is accepted and converted to text.
    if (const std::string* text = icon.TryString()) return *text;
    return icon.ToText();
}

// Clears the fields directly and not through End, which would start the next queued guide.
void GuideSession::ResetForTests() {
    scene::FeatureEntryList::ready = false;
    guideName.reset();
    targetItem.reset();
    step = 0;
    stepKey.clear();
    routeDone = nullptr;
    entryId.reset();
    inputEnabled = true;
    savedTarget = nullptr;
    savedCallback = nullptr;
    deferredAction = nullptr;
    queue = nullptr;
    jumpItem.clear();
    lastRegion = nullptr;
    lastTarget = nullptr;
    firstEquipId = 0;
    usableItemIds.clear();
    newItemIds.clear();
    pendingItems.clear();
    currentItem.reset();
    travelQuestA = travelQuestB = noticeQuest = blockerQuest = introQuest = 0;
    questSteps.reset();
    stepItemId.clear();
    guideItemId.clear();
    questHints.reset();
    hintedQuests.clear();
}

}  // namespace features
