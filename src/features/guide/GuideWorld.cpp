/*
 * Supplies the guide's default answers for the game systems around it. Guide code calls Get(),
 * which returns the installed service when there is one and otherwise a shared fallback object
 * whose methods are defined here. Some of these do nothing or only write a log line, while others
 * pass the call on as a notification, a registry lookup or a request. The fallback has no fields
 * of its own; what it stores goes into GuideSession and QuestGuideFlags.
 */
#include "features/guide/GuideWorld.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideNotes.h"
#include "features/module94/Module94Data.h"
#include "framework/connection/SceneRequests.h"
#include "framework/mvc/AppFacade.h"
#include "scene/combat/PkModePanel.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// A call HighlightSlot(3, ...) on the fallback logs "guide: slot highlight 3 (not available
// here)".
void Note(const std::string& what) { engine::Debug::Log("guide: " + what + " (not available here)"); }

}  // namespace

void IGuideWorld::ReportGuideStage(int32_t stage) {
    framework::Send(framework::AppFacade::Instance(), HubNote::Msg0325, stage);
}
void IGuideWorld::HighlightSlot(int32_t slot, Callback) { Note("slot highlight " + std::to_string(slot)); }
void IGuideWorld::ClearPanelGuide() {}
void IGuideWorld::SetModule82Hidden(bool) {}
// No value means that no anchor is set up, and SkipButtonStep::Start throws on it.
std::optional<engine::Vector3> IGuideWorld::SkipAnchor() { return std::nullopt; }
void IGuideWorld::SetMainHudActive(bool) {}
void IGuideWorld::SetHudOverlayActive(bool) {}
void IGuideWorld::SetIndicatorState(int32_t, bool) {}
void IGuideWorld::ShowDetailPanel(const std::string&, const std::string& key, const std::string&, Callback) {
    Note("detail panel " + key);
}
void IGuideWorld::AdvanceRoute(Callback onEnd) {
    // The callback is stored before the route moves, because the route may end during GuideStep
    // and the callback must be in place by then. It replaces one still stored from an earlier
    // call. With no route it stays stored and is not run here.
    GuideSession::routeDone = std::move(onEnd);
    auto* route = scene::PkModePanel::GetShared();
    if (!route) {
        engine::Debug::LogWarning("guide: no route state to advance; the guide waits");
        return;
    }
    route->GuideStep();
}
void IGuideWorld::ContinueFromMenu() { framework::Send(framework::AppFacade::Instance(), ui::kHudExpandedNote, 1); }
std::optional<engine::Vector2> IGuideWorld::Module82RestPosition() { return std::nullopt; }
void IGuideWorld::PlaceModule82Panel(int32_t, int32_t x, int32_t y) {
    Note("Module82 panel at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
}
void IGuideWorld::SetPeriodicEnabled(bool) {}
void IGuideWorld::ShowHint() {}
void IGuideWorld::HideHint() {}
void IGuideWorld::PlaceCameraRig(const engine::Vector3&) {}
void IGuideWorld::ShakeCamera(int32_t, float) {}
// An empty result means the quest is not listed, which callers can tell apart from a listed quest
// whose State is 0.
std::optional<int32_t> IGuideWorld::QuestState(int32_t questId) {
    if (QuestRecordPtr entry = Module94Registry::Instance().FindEntry(questId)) return entry->State;
    return std::nullopt;
}
void IGuideWorld::LoadMapAssets(int32_t, int32_t) {}
void IGuideWorld::StopPeriodicActions() {}
void IGuideWorld::EndActionBar() { scene::ActionProgressBar::Instance().End(false, false); }
void IGuideWorld::HoldPeriodicActions() {}
void IGuideWorld::SetMainScenePeriodic(bool) {}
void IGuideWorld::PickUp(int64_t dropId) { framework::SceneRequests::SendPickUp(dropId); }
void IGuideWorld::SetModule25Enabled(bool enabled) { QuestGuideFlags::Module25Enabled = enabled; }
void IGuideWorld::MarkMenuButton(float, Callback) { Note("menu marker"); }
engine::GameObject* IGuideWorld::HintParent() { return ui::GameObjectUtil::FindCached1(); }
bool IGuideWorld::SharedOverlayOpen() { return false; }
void IGuideWorld::CloseSharedOverlay() {}

IGuideWorld& IGuideWorld::Get() {
    static IGuideWorld fallback;
    // The service is looked up on each call, so one installed later takes over from the next
    // Get(). Call Get() afresh instead of keeping the reference.
    if (auto* world = engine::Service<IGuideWorld>::Find()) return *world;
    return fallback;
}

}  // namespace features
