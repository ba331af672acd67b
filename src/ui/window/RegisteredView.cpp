#include "ui/window/RegisteredView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/util/ConfigPath.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace ui {

namespace {

// The last scale a layout computed; 0 until the first one.
float& CachedScale() {
    static float scale = 0;
    return scale;
}

bool IsZero(const engine::Vector3& v) { return (v - engine::Vector3(0, 0, 0)).sqrMagnitude() < 1e-10f; }

uikit::UIRenderPanel* HolderPanel(engine::Transform* holder) {
    return holder == nullptr ? nullptr : holder->gameObject()->GetComponent<uikit::UIRenderPanel>().get();
}

}  // namespace

float RegisteredView::ScreenScale() {
    return CachedScale() != 0 ? CachedScale() : framework::SceneContext::ContentScale;
}

void RegisteredView::ResetStatics() { CachedScale() = 0; }

void RegisteredView::SetObjectName(const std::string& name) { gameObject()->SetName(name); }
const std::string& RegisteredView::WindowName() const { return gameObject()->name(); }

void RegisteredView::SetWidth(int32_t value) {
    width = value;
    sizeChanged = true;
}

void RegisteredView::SetHeight(int32_t value) {
    height = value;
    sizeChanged = true;
}

engine::Transform* RegisteredView::GetParentTransform() const { return transform()->parent(); }

void RegisteredView::SetParentPosition(float x, float y, float z) {
    if (engine::Transform* holder = GetParentTransform()) holder->SetLocalPosition(engine::Vector3(x, y, z));
}

void RegisteredView::SetRenderQueue(int32_t queue) {
    engine::Transform* holder = GetParentTransform();
    if (holder == nullptr) return;
    if (uikit::UIRenderPanel* panel = HolderPanel(holder)) {
        panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
        panel->startingRenderQueue = queue;
    }
    holder->SetLocalPosition(engine::Vector3(0, 0, -100));
}

void RegisteredView::ClearRenderQueue() {
    engine::Transform* holder = GetParentTransform();
    if (holder == nullptr) return;
    if (uikit::UIRenderPanel* panel = HolderPanel(holder))
        panel->renderQueueAssignment = uikit::RenderQueueAssignment::Sequential;
    holder->SetLocalPosition(engine::Vector3(0, 0, 0));
}

int32_t RegisteredView::GetPanelDepth() const {
    uikit::UIRenderPanel* panel = HolderPanel(GetParentTransform());
    return panel == nullptr ? 0 : panel->GetDepth();
}

void RegisteredView::ApplyPanelDepth(int32_t depth) {
    if (uikit::UIRenderPanel* panel = HolderPanel(GetParentTransform())) panel->SetDepth(depth);
}

bool RegisteredView::RaiseAboveShown() {
    int32_t top = 0;
    for (const auto& shown : WindowManager::ShownWindows()) {
        if (!shown || shown.get() == gameObject()) continue;
        if (uikit::UIRenderPanel* panel = HolderPanel(shown->transform()->parent()))
            top = std::max(top, panel->GetDepth());
    }
    if (top < GetPanelDepth()) return false;
    ApplyPanelDepth(top + WindowManager::kDepthStep);
    // The backdrop lies directly under the newest window that holds it: a
    // raised one takes it along, over the windows it was raised above.
    const auto& holders = WindowManager::BackdropStack();
    if (!holders.empty() && holders.back().get() == gameObject() && WindowManager::backdropShown) {
        // Only its drawing order moves: it keeps its place before the
        // camera (a depth this high would put it past the camera's range).
        const float z = WindowManager::Backdrop() ? WindowManager::Backdrop()->transform()->localPosition().z : 0;
        WindowManager::ShowBackdrop(float(GetPanelDepth() - 1), true);
        WindowManager::SetBackdropZ(int32_t(z));
    }
    return true;
}

void RegisteredView::ResetHolder() {
    engine::Transform* holder = GetParentTransform();
    if (holder == nullptr) return;
    holder->SetLocalScale(engine::Vector3(1, 1, 1));
    holder->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void RegisteredView::Layout() {
    engine::Transform* holder = GetParentTransform();
    if (holder == nullptr) return;
    ResetHolder();
    if (!fitToScreen) return;
    // The scales the main scene measured from its screen anchors.
    const float scale = width == kFullScreenWidth && height == kFullScreenHeight
                            ? framework::SceneContext::DesignScale
                            : framework::SceneContext::ContentScale;
    CachedScale() = scale;
    // Windows that replace each other open from where the last one did.
    if (GameGlobals::InSecondSet(WindowName()) && IsZero(openPosition)) openPosition = GameGlobals::LastViewPosition;
    if (!IsZero(openPosition)) GameGlobals::LastViewPosition = openPosition;
    holder->SetLocalPosition(engine::Vector3(0, 0, 0));
    holder->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void RegisteredView::Show() {
    if (isOpen) return;
    isOpen = true;
    shownName_ = WindowName();
    framework::Facade::InstanceBase().SendNotification(kViewShownNotification, engine::Value(false));
    WindowManager::Open(gameObject());
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(2, 1, framework::ChannelListener(this, &RegisteredView::ApplyZOffset));
    // The title is the window's entry in the feature-tip table, read on
    // every show; without one it is the title its class gave it (none for
    // most windows), never the entry of an earlier show.
    if (!classTipText_) classTipText_ = tipText;
    auto tip = ConfigPath::GetString(GameGlobals::GetTipTable(), WindowName() + globals_names::kFeatureTipSuffix);
    tipText = tip ? *tip : *classTipText_;
    GameGlobals::OnCoveringWindowOpened(WindowName());
    GameGlobals::OnExclusiveWindowOpened(WindowName());
    // A switchable window replaces the one shown before it; between two
    // windows of the shortcut bar a moment later, so that the bar's press
    // is over first.
    if (!GameGlobals::InSecondSet(WindowName())) return;
    const std::string previous = GameGlobals::PreviousExclusiveWindow;
    if (previous.empty() || previous == WindowName()) return;
    previousWindow_ = previous;
    if (WindowShortcutBar::HasWindow(WindowName()) && WindowShortcutBar::HasWindow(previous))
        Invoke(kClosePreviousMethod, kClosePreviousDelay);
    else
        ClosePrevious();
}

void RegisteredView::ClosePrevious() {
    GameGlobals::ViewNameThree = previousWindow_;
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{previousWindow_, -1, 2, {}});
}

void RegisteredView::Open(int32_t) { Show(); }

void RegisteredView::Close() {
    isOpen = false;
    ClearRenderQueue();
    if (!IsZero(openPosition) && WindowName() != GameGlobals::ViewNameThree) {
        PlayCloseTween();
        return;
    }
    ResetHolder();
    FinishClose();
}

void RegisteredView::PlayCloseTween() {
    if (IsZero(openPosition)) return;
    if (GetParentTransform() == nullptr) {
        openPosition = engine::Vector3(0, 0, 0);
        return;
    }
    // The holder flies back to where the window was opened from while it
    // shrinks; the close finishes when the shrinking ends.
    engine::GameObject* holder = GetParentTransform()->gameObject();
    engine::Handle<RegisteredView> self(this);
    if (uikit::UIScaleTween* shrink =
            uikit::UIScaleTween::Begin(holder, kCloseDuration, engine::Vector3(0.1f, 0.1f, 0.1f)))
        shrink->AddOnFinished(uikit::EventCallback(engine::Callback<void()>([self] {
                                                       if (self) self->OnCloseTweenFinished();
                                                   }),
                                                   "OnCloseTweenFinished"));
    uikit::UIPositionTween::Begin(holder, kCloseDuration, openPosition);
    openPosition = engine::Vector3(0, 0, 0);
}

void RegisteredView::OnCloseTweenFinished() {
    if (engine::Transform* holder = GetParentTransform()) {
        if (engine::Handle<uikit::UIScaleTween> t = holder->gameObject()->GetComponent<uikit::UIScaleTween>())
            engine::Object::Destroy(t.get());
        if (engine::Handle<uikit::UIPositionTween> t = holder->gameObject()->GetComponent<uikit::UIPositionTween>())
            engine::Object::Destroy(t.get());
    }
    ResetHolder();
    FinishClose();
}

void RegisteredView::FinishClose() {
    GameGlobals::OnCoveringWindowClosed(ShownName());
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &RegisteredView::ApplyZOffset));
    WindowManager::OnClosed(gameObject(), destroyOnClose);
}

void RegisteredView::ApplyZOffset() {
    if (engine::Transform* holder = GetParentTransform())
        holder->SetLocalPosition(engine::Vector3(0, 0, float(zOffset)));
}

void RegisteredView::OnDestroy() {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &RegisteredView::ApplyZOffset));
}

}  // namespace ui
