/*
 * Builds the bar's buttons and mask once, then rearranges them by mode. SetMode stores the mode at
 * any time but applies it only when the buttons exist and no start overlay is up; mode 1 raises
 * the mask and suspends the neighbouring panels, and the default branch undoes both. The effect
 * loads separately and takes its visibility from the mode-one button when it arrives. A leave tap
 * opens a dialog whose OK runs ConfirmLeave, where the current map decides who is told.
 */
#include "features/requesthub/HubActionBar.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/module01/Module01Data.h"
#include "features/module33/Module33State.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubSceneController.h"
#include "features/requesthub/HubSlotPanel.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneState.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

using engine::Vector3;
using framework::TextTable;
using scene::SceneState;

namespace {

// Gives 0 when there is no current map, a value that matches none of the map ids compared directly
// in this class.
int32_t CurrentMapOrZero() {
    int32_t map = 0;
    return SceneState::TryCurrentMapId(map) ? map : 0;
}

// Accepts an empty handle, so a button the factory could not make is skipped instead of needing a
// check at each call.
void Show(const engine::Handle<uikit::UIAtlasSprite>& control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

void Place(const engine::Handle<uikit::UIAtlasSprite>& control, float x, float y) {
    if (control) control->transform()->SetLocalPosition(Vector3(x, y, 0));
}

Vector3 LocalOf(const engine::Handle<engine::GameObject>& anchor) {
    return anchor ? anchor->transform()->localPosition() : Vector3();
}

}  // namespace

// Looks the service up on each call, so neighbours installed later are picked up; callers should
// not keep the reference for long.
IHubBarNeighbours& HubBarNeighbours() {
    static IHubBarNeighbours none;
    IHubBarNeighbours* installed = engine::Service<IHubBarNeighbours>::Find();
    return installed ? *installed : none;
}

// Instance is set before Start has built anything, so code reaching the bar through it can meet
// empty button handles; SetMode copes by just storing the mode.
HubActionBar::HubActionBar() { Instance = engine::Handle<HubActionBar>(this); }

std::string HubActionBar::EffectBundlePath() {
    return framework::AssetPaths::BundlePath(names::kHubBarEffectAsset, names::kHubBarEffectFolder);
}

void HubActionBar::Build() {
    engine::GameObject* go = gameObject();
    using Click = void (HubActionBar::*)(engine::GameObject*);
    auto button = [&](const char* sprite, float x, float y, Click click, const char* name) {
        auto b = ui::UIFactory::CreateButton(go, sprite, x, y, uikit::UIObjectEventHandler::Callback(this, click));
        if (b) b->gameObject()->SetName(name);
        return b;
    };

    // The mask covers the span of the screen anchors with a margin and
    // swallows every touch under it; it shows the factory's default sprite.
    mask = ui::UIFactory::CreateButton(go, ui::UIFactory::kMissingSpriteName, 0, 0);
    if (mask) {
        mask->SetAlpha(kMaskAlpha);
        mask->SetDepth(kMaskDepth);
        mask->gameObject()->SetName(names::kHubBarMaskName);
        const Vector3 a1 = LocalOf(ui::HudScreenAnchors::TopLeftAnchor);
        const Vector3 a2 = LocalOf(ui::HudScreenAnchors::TopRightAnchor);
        const Vector3 a4 = LocalOf(ui::HudScreenAnchors::BottomLeftAnchor);
        // With anchors at (-640, 360), (640, 360) and (-640, -360) this gives 1280 + 1500 = 2780
        // wide and 720 + 1000 = 1720 high.
        mask->SetSize(a2.x - a1.x + 1500, a1.y - a4.y + 1000);
        auto collider = mask->gameObject()->AddComponent<engine::BoxCollider>();
        // Reads the widget's size back, so it has to follow SetSize; otherwise touches would be
        // caught over a different area than the mask shows.
        collider->SetSize(Vector3(float(mask->GetWidth()), float(mask->GetHeight()), 0));
        mask->gameObject()->SetActive(false);
    }
    leaveButton =
        button(names::kHubBarLeaveSprite, 0, kButtonY, &HubActionBar::OnLeaveClicked, names::kHubBarLeaveName);
    // Both mode buttons sit in the same place, one step left of the leave button, so SetMode shows
    // at most one of them at a time.
    modeOneButton = button(names::kHubBarModeOneSprite, -kStep, kButtonY, &HubActionBar::OnModeOneClicked,
                           names::kHubBarModeOneName);
    Show(modeOneButton, false);
    modeTwoButton = button(names::kHubBarModeTwoSprite, -kStep, kButtonY, &HubActionBar::OnModeTwoClicked,
                           names::kHubBarModeTwoName);
    requestTwoButton = button(names::kHubBarLeaveSprite, 0, 65, &HubActionBar::OnModule33RequestTwoClicked,
                              names::kHubBarRequestTwoName);
    if (requestTwoButton) requestTwoButton->SetDimensions(56, 35);
    Show(requestTwoButton, false);
    windowButton =
        button(names::kHubBarWindowSprite, 0, 0, &HubActionBar::OnModule33WindowClicked, names::kHubBarWindowName);
    Show(windowButton, false);
    requestButton =
        button(names::kHubBarRequestSprite, 0, -70, &HubActionBar::OnModule33RequestClicked, names::kHubBarRequestName);
    Show(requestButton, false);

    // Applies a mode that was set before the build. It must come after the buttons are made, since
    // SetMode takes an existing modeOneButton as the sign that the bar is built.
    SetMode(mode);
    framework::ResourceLoader::Instance().LoadBundle(
        EffectBundlePath(), framework::LoadCallback(this, &HubActionBar::OnEffectLoaded), {}, {}, {}, 2);
}

void HubActionBar::SetMode(int32_t m) {
    mode = m;
    // Before the build (it applies the stored mode) and under the start
    // overlay (everything holds still) only the mode is kept.
    if (!modeOneButton || StartCountdownOverlay::Instance()) return;
    Show(modeOneButton, m == 1);
    Show(modeTwoButton, m == 2);
    const int32_t map = CurrentMapOrZero();
    // These maps have no mode-two button, whatever the mode; this has to follow the line that
    // shows it for mode 2.
    if (Module01IdList::Contains(map) || SceneState::IsMap28100to28740(map) || map == 40007 ||
        SceneState::IsMap22000to22099(map))
        Show(modeTwoButton, false);
    // With this flag set, just the leave button can show, and only on map ids ending in 1. The
    // return leaves the effect, the mask and the panels as they were.
    if (SceneState::SeventyBandFlag) {
        Show(modeTwoButton, false);
        Show(modeOneButton, false);
        Show(leaveButton, map % 10 == 1);
        return;
    }
    // The effect may not have loaded yet; OnEffectLoaded then catches up with the mode.
    if (effect) effect->SetActive(m == 1);
    Show(requestButton, m == 5);
    Show(windowButton, false);
    // Puts the leave button back in its normal place first, so a mode that does not move it is not
    // left with the position of the mode before.
    Place(leaveButton, 0, kButtonY);
    switch (m) {
        case 1: {
            if (mask) {
                // The mask is a child of the bar, so the offsets of the bar and its parent are
                // subtracted to centre it on the origin of the level above. A bar at (300, 100) in
                // a parent at (0, -50) puts the mask at (-300, -50). This assumes neither is
                // scaled or rotated.
                const Vector3 bar = transform()->localPosition();
                engine::Transform* parent = transform()->parent();
                const Vector3 up = parent ? parent->localPosition() : Vector3();
                mask->transform()->SetLocalPosition(Vector3(-bar.x - up.x, -bar.y - up.y, 0));
            }
            Show(mask, true);
            // Depth 101 lifts this button over the mask's 100, which leaves it in front while the
            // rest of the bar is covered.
            if (modeOneButton) modeOneButton->SetDepth(kModeOneAboveMask);
            SuspendPanels();
            break;
        }
        case 4:
            Show(windowButton, true);
            Show(leaveButton, false);
            Show(requestTwoButton, true);
            break;
        case 5:
            Show(windowButton, true);
            Show(leaveButton, true);
            // This is the spot of requestTwoButton, which is hidden in this mode so that the two
            // do not overlap.
            Place(leaveButton, 0, 65);
            Show(requestTwoButton, false);
            break;
        case 6:
            Show(leaveButton, false);
            Place(leaveButton, 0, 65);
            Show(requestTwoButton, false);
            break;
        case 7:
            Place(leaveButton, 67, 36);
            break;
        // Reached by any mode other than 1 and 4 to 7, including the initial 2. This is the one
        // branch that lowers the mask and lets the panels run again.
        default:
            Show(mask, false);
            if (modeOneButton) modeOneButton->SetDepth(0);
            // The skill input the planner holds while the mask is up is
            // taken again (automatic play and the skill buttons).
            scene::SkillTargetState::skillInputEnabled = true;
            ResumePanels();
            break;
    }
}

// Each panel is optional and looked up at the moment of the call; one created afterwards is not
// held by this pass.
void HubActionBar::SuspendPanels() {
    IHubBarNeighbours& others = HubBarNeighbours();
    if (auto* tick = engine::Service<IInstanceTickPanel>::Find()) tick->SuspendInstanceTickPanel();
    if (HubSlotPanel::Instance()) HubSlotPanel::Instance()->Suspend();
    if (HubStagePanel::Instance) HubStagePanel::Instance->Suspend();
    if (HubScorePanel::Instance) HubScorePanel::Instance->Suspend();
    if (auto* ring = CountdownWidget::Instance()) ring->StopTick();
    others.SuspendModule01GoalPanel();
    if (HubWaypointPanel::Instance) HubWaypointPanel::Instance->Suspend();
    if (HubTimerPanel::Instance) HubTimerPanel::Instance->Suspend();
    if (HubSceneController::Instance()) HubSceneController::Instance()->Suspend();
    if (HubItemPanel::Instance) HubItemPanel::Instance->Suspend();
}

// Runs each time SetMode reaches its default branch, even if nothing was suspended before, as with
// the initial mode 2. A panel's Resume therefore has to accept a call without a matching Suspend.
void HubActionBar::ResumePanels() {
    IHubBarNeighbours& others = HubBarNeighbours();
    if (auto* tick = engine::Service<IInstanceTickPanel>::Find()) tick->ResumeInstanceTickPanel();
    if (HubSlotPanel::Instance()) HubSlotPanel::Instance()->Resume();
    if (HubStagePanel::Instance) HubStagePanel::Instance->Resume();
    if (HubScorePanel::Instance) HubScorePanel::Instance->Resume();
    if (auto* ring = CountdownWidget::Instance()) ring->RestartTick();
    others.ResumeModule01GoalPanel();
    if (HubSceneController::Instance()) HubSceneController::Instance()->Resume();
}

void HubActionBar::SetPosition(float x, float y, float z) {
    if (IsDestroyed()) return;
    transform()->SetLocalPosition(Vector3(x, y, z));
}

void HubActionBar::OnEffectLoaded(framework::LoadParam& loaded) {
    // The load can finish after the bar is gone, so nothing of the bar may be touched before this
    // check.
    if (IsDestroyed() || !loaded.bundle) return;
    engine::Handle<engine::GameObject> made = scene::InstantiateAsset(loaded.bundle, names::kHubBarEffectAsset);
    if (!made) return;
    effect = made;
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalPosition(Vector3(kEffectX, kButtonY, 0));
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    effect->SetActive(true);
    // The button's own state stands in for the mode here, so an effect arriving after mode 1 was
    // applied shows at once, and one arriving in mode 2 stays hidden. It also respects the maps
    // where SetMode hid the button.
    effect->SetActive(modeOneButton && modeOneButton->gameObject()->activeSelf());
    scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
    framework::ResourceLoader::Instance().Release(loaded.path);
    // Sets the start size on direct children only; a particle system on the effect's root or
    // deeper down keeps the size from the prefab.
    engine::Transform* t = effect->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (auto particles = t->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>())
            particles->SetStartSize(kParticleStartSize);
}

// ---------------------------------------------------------------- taps

void HubActionBar::OnModeOneClicked(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // The tap only posts the note and does not touch the mode; a change of mode has to come back
    // through SetMode.
    framework::Send(HubNote::Msg0281);
}

void HubActionBar::OnModeTwoClicked(engine::GameObject*) {
    // The same maps on which SetMode hides this button, so a tap that still gets through sends
    // nothing.
    if (SceneState::IsMap22000to22099()) return;
    framework::Send(HubNote::Command10400904);
}

void HubActionBar::OnModule33RequestClicked(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // Kind 1 needs the status flag, and without it the player gets a notice; the second request
    // button sends kind 2 with no such check.
    if (Module33Data::HasStatusTwo)
        HubBarNeighbours().Module33Join(1);
    else
        ShowNotice(TextTable::GetText(names::kHubBarModule33Notice));
}

void HubActionBar::OnModule33RequestTwoClicked(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    HubBarNeighbours().Module33Join(2);
}

void HubActionBar::OnModule33WindowClicked(engine::GameObject*) {
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{names::kHubBarModule33SecondWindow, 0, 1, {}});
}

bool HubActionBar::IsOwnModule33EntryInState4() {
    const auto& members = Module33Data::Members;
    if (!members) return false;
    // Without a local player the id compared is 0.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int64_t ownId = own ? own->EntityId : 0;
    bool inState4 = false;
    // The loop does not stop at the first match, so the last entry decides: own entries with
    // status 4 and then 2 give false.
    for (const Module33Member& m : *members)
        if (m.Id == ownId) inState4 = m.Status == 4;
    return inState4;
}

std::string HubActionBar::LeaveText() {
    // On map 40005 a player whose entry is in state 4 falls through to the general text.
    if (SceneState::IsMap40005() && !IsOwnModule33EntryInState4())
        return TextTable::GetText(names::kHubBarLeave40005Text);
    // This constant is returned as the text itself, while the other two are keys looked up in the
    // text table.
    if (SceneState::IsMap40008()) return names::kHubBarLeave40008Text;
    return TextTable::GetText(names::kHubBarLeaveText);
}

void HubActionBar::OnLeaveClicked(engine::GameObject*) {
    // Checked before the overlay, so a blocked player gets a notice, while a tap under the start
    // overlay is dropped silently.
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance(); player && player->blocked) {
        ShowNotice(TextTable::GetText(names::kHubBarLockedNotice));
        return;
    }
    if (StartCountdownOverlay::Instance()) return;
    ui::DialogCallback ok;
    // Nothing is left yet at this point: the leave itself happens in ConfirmLeave, and the cancel
    // side has no handler.
    ok += engine::Callback<void()>(this, &HubActionBar::ConfirmLeave);
    if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance())
        dialog->Show(LeaveText(), ok, TextTable::GetText(names::kHubBarLeaveSecondText), {}, 0, false,
                     kDialogOptionValue, kDialogWidth, kDialogHeight);
}

void HubActionBar::ConfirmLeave() {
    // The dialog can outlast the bar, so the bar's state is checked again when OK is pressed; a
    // destroyed or hidden bar sends nothing.
    if (IsDestroyed() || !gameObject()->activeSelf()) return;
    IHubBarNeighbours& others = HubBarNeighbours();
    framework::Send(SharedNote::Module82StateFlag, true);
    const int32_t map = CurrentMapOrZero();
    if (map == 30101 || map == 30001 || map == 30201 || map == 40003 || map == 30301) others.Module82SetHidden(false);
    others.Module82SetExpanded(true);
    // Needs both a callback and a matching map. On 21103 with a callback set, the callback
    // replaces all the leave requests below; without one, the leave goes on to Command10400902.
    if (leaveCallback && ((map >= 21101 && map <= 21107) || SceneState::IsMap23000to23041(map))) {
        // Moved out and cleared before the call, so it runs once and may itself set a new
        // leaveCallback without having it wiped afterwards.
        HubLeaveCallback callback = std::move(leaveCallback);
        leaveCallback = {};
        callback();
        return;
    }
    if (SceneState::Map40001Flag) others.RemoveLocalPlayerListener();
    // Exactly one leave request goes out: 40003 and 40006 have their own modules, and other maps
    // use the hub's command.
    if (map == 40003) {
        framework::Send(SharedNote::Module08Leave);
    } else if (map == 40006) {
        others.Module32Leave();
    } else {
        if (SceneState::Band20500Flag || map == 30102 || map == 30101)
            framework::Send(SharedNote::Module82StateFlag, true);
        framework::Send(HubNote::Command10400902);
    }
    // An addition to the hub's command, not a replacement: map 40005 has already gone through the
    // last branch above.
    if (map == 40005) framework::Send(Module82LeaveNote);
}

void HubActionBar::Close() {
    ui::WindowManager::Close();
    // Set before the button check, so the guide name changes even when there is no leave button to
    // mark.
    GuideSession::guideName = std::string(names::kHubBarCloseGuideName);
    if (!leaveButton) return;
    engine::Transform* t = leaveButton->transform();
    const Vector3 at = t->localPosition();
    // Keeps x and y, since the mode may have moved the button, and changes only the depth
    // position. A later SetMode that places the button sets z back to 0.
    t->SetLocalPosition(Vector3(at.x, at.y, -10));
    GuideSession::Start(leaveButton->gameObject(), {}, names::kHubBarGuideMarkKind, names::kHubBarGuideMarkDelay);
}

}  // namespace features
