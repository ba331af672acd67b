#include "features/guidance/GuidanceServices.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuideSession.h"
#include "features/names/FeatureNames.h"
#include "features/windows/TouchBlocker.h"
#include "features/windows/TouchMask.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/FeatureEntryList.h"
#include "ui/GameServices.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PopupServices.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

namespace features {

namespace {

// The next-feature hint on the main screen: its view under the UI root
// (Module82's host, installed over this one, puts it under the main
// screen's tab panel and formats its amount), the guide's feature icons,
// two of the switch message's switches, the window manager's dimming mask
// and the own character's attachment value.
class FeatureEntryHost : public scene::IFeatureEntryHost {
public:
    engine::GameObject* ViewParent() override { return ui::UIRoots::UIRoot(); }
    std::optional<std::string> FeatureIcon(const std::string& name) const override {
        return GuideSession::GetFeatureIcon(name);
    }
    bool FeatureSwitch(int32_t which) const override {
        return which == 0 ? ui::GameGlobals::ShowSwitchEntryA : ui::GameGlobals::ShowSwitchEntryB;
    }
    void SetMask(bool show) override { ui::WindowManager::ShowBackdrop(0, show); }
    int32_t AttachmentValue() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own ? scene::LookOf(*own).attachmentValue : 0;
    }
};

// The game globals' and the start-up's view of the guide session: the
// openings they report go to the next-feature hint once the server's list
// of open features has arrived.
class GuideHooks : public ui::IGuideHooks {
public:
    void LoadSettings() override { GuideSession::LoadConfig(); }
    void RunDeferredStep() override { GuideSession::RunDeferred(); }
    bool FeatureEntryListActive() const override { return scene::FeatureEntryList::ready; }
    void OnFeatureOpened(const std::string& name) override {
        scene::FeatureEntryList::Instance().OnFeatureOpened(name);
    }
};

}  // namespace

void GuideSessionView::Start(engine::GameObject* target, int32_t mode, float delay) {
    // No guide step of this client sets a parent object for the dialogs'
    // buttons, so the marked button carries no callback of its own.
    GuideSession::Start(target, nullptr, mode, delay);
}

bool GuideSessionView::IsCurrent(const std::string& key) const { return GuideSession::IsCurrent(key); }

void GuideSessionView::End() { GuideSession::End(); }

// The quest hooks' action text in the entry id is the step the action
// indicator's travel button carries on.
bool GuideSessionView::AtTravelStep() const { return GuideSession::entryId == names::kGuideActionText; }

void GuideSessionView::ClearStepKey() { GuideSession::entryId.reset(); }

bool GuideSessionView::TouchMaskClosed() const { return TouchMask::IsClosed; }

bool GuideSessionView::TouchMaskShown() const { return TouchMask::IsShowing; }

void GuideSessionView::CloseTouchMask() { TouchMask::Close(); }

void GuideSessionView::MarkContinuing(engine::GameObject* target, int32_t kind, float delay) {
    GuideSession::Start(
        target, [] { GuideSession::Continue(); }, kind, delay);
}

void GuideSessionView::StartEntryGuide(const std::string& item, const std::string& entry,
                                       const std::optional<std::string>& name, bool fromFirstStep) {
    GuideSession::StartEntryGuide(item, entry, name, fromFirstStep);
}

void GuideMaskHooks::CloseTouchBlocker() {
    if (TouchBlocker::shown) TouchBlocker::Close();
}

void GuideMaskHooks::ClearScreenForGuide() { GuideSession::CloseOverlays(); }

bool GuideSwitches::DialogWindowEnabled() const { return ui::GameGlobals::Switch06; }
// The request flag and the two modules' holders are the
// game globals' answers too: the modules that own them answer in their links.
void GuideSwitches::ClearRequestPending() {}
bool GuideSwitches::TouchMaskShown() const { return TouchMask::IsShowing; }
// The dim overlay over the guide's window is the feature introduction: while
// it shows, the guide window stays as it is.
bool GuideSwitches::DimOverlayShown() const { return FeatureIntroOverlay::shown; }
int32_t GuideSwitches::GuideLevelThreshold() const { return GuideSession::levelGate; }
void GuideSwitches::SetFeatureOpen(const std::string& name, bool open) { ui::GameGlobals::SetFeatureOpen(name, open); }
void GuideSwitches::SetFeatureFlag(bool) {}
void GuideSwitches::SetFeatureIndex(int32_t) {}

void GuideTouchMask::Place(const std::shared_ptr<TouchRegion>& region, engine::GameObject* target, float delay) {
    if (region) TouchMask::Instance()->Show(*region, target, delay);
}

void InstallGuidanceServices() {
    // Before the modules: Module82's own host of the hint is installed only
    // where none is.
    static FeatureEntryHost featureEntryHost;
    engine::Service<scene::IFeatureEntryHost>::Install(&featureEntryHost);
    static GuideHooks guideHooks;
    engine::Service<ui::IGuideHooks>::Install(&guideHooks);
    static GuideSessionView session;
    engine::Service<ui::IGuideSession>::Install(&session);
    static GuideTouchMask mask;
    engine::Service<ITouchMask>::Install(&mask);
    // Over the shared windows' hooks, which know nothing of the guide.
    static GuideMaskHooks maskHooks;
    engine::Service<ITouchMaskHooks>::Install(&maskHooks);
    // In the game globals' place, before the modules put their links over it.
    static GuideSwitches switches;
    engine::Service<framework::IFeatureSwitches>::Install(&switches);
}

}  // namespace features
