#include "ui/window/WindowManager.h"

#include <algorithm>

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/sound/SoundSettings.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

using engine::GameObject;
using engine::Handle;

int32_t WindowManager::depth = 5;
int32_t WindowManager::openCount = 0;
bool WindowManager::backdropShown = false;

namespace {

struct State {
    std::vector<Handle<uikit::UIRenderPanel>> panels;
    Handle<uikit::UIAtlasSprite> backdrop;
    Handle<uikit::UIRenderPanel> backdropPanel;
    std::vector<Handle<GameObject>> backdropStack;
    std::vector<Handle<GameObject>> shown;
    float backdropWidth = 0, backdropHeight = 0;
    Handle<uikit::UIRenderPanel> currentPanel;
};
State& S() {
    static State s;
    return s;
}

// Takes the window, and any destroyed entry, off the shown list.
void ForgetShown(GameObject* window) {
    std::erase_if(S().shown, [window](const Handle<GameObject>& g) { return !g || g.get() == window; });
}

}  // namespace

const std::vector<Handle<GameObject>>& WindowManager::BackdropStack() { return S().backdropStack; }
const std::vector<Handle<uikit::UIRenderPanel>>& WindowManager::Panels() { return S().panels; }
const std::vector<Handle<GameObject>>& WindowManager::ShownWindows() { return S().shown; }
uikit::UIAtlasSprite* WindowManager::Backdrop() { return S().backdrop.get(); }
uikit::UIRenderPanel* WindowManager::BackdropPanel() { return S().backdropPanel.get(); }

int32_t WindowManager::NextDepth() {
    int32_t d = depth;
    depth += kDepthStep;
    return d;
}

namespace {

// The parent of the window panels and the backdrop: the main screen's
// second UI root; in a scene without one, the UI root itself (a panel with
// no parent would sit outside every UI root and never draw).
engine::GameObject* WindowParent() {
    if (engine::GameObject* second = GameObjectUtil::FindCached5()) return second;
    return UIRoots::UIRoot();
}

}  // namespace

uikit::UIRenderPanel* WindowManager::GetFreePanel() {
    State& s = S();
    s.currentPanel = nullptr;
    for (auto& p : s.panels) {
        if (p && !p->gameObject()->activeSelf()) {
            s.currentPanel = p;
            p->gameObject()->SetActive(true);
            break;
        }
    }
    if (!s.currentPanel) {
        s.currentPanel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(WindowParent());
        s.currentPanel->gameObject()->SetName(kPanelName);
        s.panels.push_back(s.currentPanel);
    }
    return s.currentPanel.get();
}

void WindowManager::Open(GameObject* window) {
    ComponentRegistry::Instance();
    uikit::UIRenderPanel* panel = GetFreePanel();
    window->SetActive(true);
    window->transform()->SetParent(panel->transform());
    // A view made by the registry starts on the default layer; it draws on
    // its panel's.
    uikit::UITools::SetLayer(window, panel->gameObject()->layer());
    window->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    panel->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    panel->SetDepth(depth);
    panel->SetAlpha(1);

    Handle<engine::BoxCollider> blocker = panel->gameObject()->GetComponent<engine::BoxCollider>();
    if (!blocker) blocker = panel->gameObject()->AddComponent<engine::BoxCollider>();
    blocker->SetCenter(engine::Vector3(0, 0, 0));
    blocker->SetSize(engine::Vector3(kBlockerWidth, kBlockerHeight, 0));
    blocker->SetEnabled(true);
    if (Handle<RegisteredView> view = window->GetComponent<RegisteredView>(); view && !view->blocksTouches)
        blocker->SetEnabled(false);

    openCount += 1;
    ForgetShown(window);
    S().shown.push_back(Handle<GameObject>(window));
    UpdateBackdrop(window, true, float(depth - 1));
    depth += kDepthStep;
}

void WindowManager::OnClosed(GameObject* window, bool destroy) {
    ForgetShown(window);
    if (engine::Transform* holder = window->transform()->parent()) holder->gameObject()->SetActive(false);
    if (destroy) {
        ComponentRegistry::Instance().Release(window->name());
        engine::Object::Destroy(window);
    } else {
        window->SetActive(false);
    }
    UpdateBackdrop(window, false, 0);
    openCount -= 1;
    if (openCount <= 0) {
        depth = kDepthAfterLastClose;
        openCount = 0;
    }
}

void WindowManager::UpdateBackdrop(GameObject* window, bool opening, float atDepth) {
    auto& stack = S().backdropStack;
    auto it =
        std::find_if(stack.begin(), stack.end(), [window](const Handle<GameObject>& g) { return g.get() == window; });
    if (opening) {
        if (GameGlobals::IsUntrackedWindow(window->name())) return;
        if (it != stack.end()) return;
        stack.push_back(Handle<GameObject>(window));
        ShowBackdrop(atDepth, true);
        return;
    }
    if (it == stack.end()) return;
    stack.erase(it);
    // Entries destroyed meanwhile are gone from the stack too.
    if (stack.empty()) {
        ShowBackdrop(0, false);
        return;
    }
    // The backdrop goes under the oldest remaining holder, not the newest.
    GameObject* first = stack.front().get();
    if (first == nullptr) return;
    float d = atDepth;
    if (engine::Transform* parent = first->transform()->parent()) {
        if (Handle<uikit::UIRenderPanel> p = parent->gameObject()->GetComponent<uikit::UIRenderPanel>())
            d = float(p->GetDepth());
    }
    ShowBackdrop(d - 1, true);
}

void WindowManager::ShowBackdrop(float atDepth, bool show) {
    State& s = S();
    if (!show) {
        HideBackdrop();
        backdropShown = false;
        framework::SoundSettings::OnScreenCoverHidden();
        return;
    }
    // The backdrop lies under the newest window and above everything opened
    // before it. A frame beside the window below stands at that window's
    // panel depth + 4, the new window's panel depth - 1: the backdrop's own
    // depth. Panels of one depth draw in the order they were made, so a
    // backdrop made before that frame would draw under it (the window
    // below's title bar and close button undimmed beside the new window's):
    // it is made again, after every panel of its depth.
    if (s.backdrop && s.backdropPanel) {
        const int id = s.backdropPanel->GetInstanceID();
        const auto& all = uikit::UIRenderPanel::allPanels();
        bool under = false;
        for (int i = 0; i < all.size && !under; ++i)
            if (const uikit::UIRenderPanel* p = all.buffer[size_t(i)].get())
                under = p != s.backdropPanel.get() && p->GetDepth() == int(atDepth) && p->GetInstanceID() > id;
        if (under) {
            s.backdrop->gameObject()->SetActive(false);
            engine::Object::Destroy(s.backdrop->gameObject());
            s.backdrop = {};
            s.backdropPanel = {};
        }
    }
    if (!s.backdrop) {
        s.backdrop = UIFactory::CreateButton(WindowParent(), kBackdropSprite, 480, -320);
        s.backdrop->SetSpriteType(uikit::UISpriteType::Sliced);
        s.backdrop->gameObject()->SetName(kBackdropName);
        s.backdrop->SetSpriteName(kBackdropSprite);
        s.backdrop->SetPivot(uikit::UIElementPivot::TopLeft);
        s.backdropPanel = s.backdrop->gameObject()->AddComponent<uikit::UIRenderPanel>();
        s.backdropWidth = GameGlobals::CoverWidth;
        s.backdropHeight = GameGlobals::CoverHeight;
    }
    s.backdrop->SetColor(engine::Color(0.01f, 0.01f, 0.01f, 0.5f));
    s.backdropPanel->SetDepth(int(atDepth));
    s.backdrop->SetDimensions(int(s.backdropWidth), int(s.backdropHeight));
    s.backdrop->transform()->SetLocalPosition(
        engine::Vector3(-0.5f * s.backdropWidth, 0.5f * s.backdropHeight, atDepth + 2));
    s.backdrop->gameObject()->SetActive(true);
    if (!backdropShown) framework::SoundSettings::OnScreenCoverShown();
    backdropShown = true;
}

void WindowManager::HideBackdrop() {
    if (S().backdrop) S().backdrop->gameObject()->SetActive(false);
}

void WindowManager::SetBackdropAlpha(float alpha) {
    if (S().backdrop) S().backdrop->SetAlpha(alpha);
}

void WindowManager::SetBackdropZ(int32_t z) {
    if (!S().backdrop) return;
    engine::Transform* t = S().backdrop->transform();
    engine::Vector3 p = t->localPosition();
    t->SetLocalPosition(engine::Vector3(p.x, p.y, float(z)));
}

void WindowManager::SetBackdropDepth(int32_t d) {
    if (S().backdropPanel) S().backdropPanel->SetDepth(d);
}

void WindowManager::Close() {
    // Copied: each close takes its window off the stack.
    std::vector<Handle<GameObject>> stack = S().backdropStack;
    for (auto i = stack.size(); i-- > 0;) {
        GameObject* window = stack[i].get();
        if (window == nullptr) continue;
        if (Handle<RegisteredView> view = window->GetComponent<RegisteredView>()) view->Close();
    }
    S().backdropStack.clear();
    HideBackdrop();
    backdropShown = false;
}

void WindowManager::Reset() {
    openCount = 0;
    S().panels.clear();
    S().backdropStack.clear();
    S().shown.clear();
    S().backdrop = nullptr;
    S().backdropPanel = nullptr;
}

void WindowManager::ResetForTests() {
    S() = State{};
    depth = 5;
    openCount = 0;
    backdropShown = false;
}

}  // namespace ui
