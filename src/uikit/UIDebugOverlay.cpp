/*
 * Keeps the log lines, the raycast flag and the overlay handle in one function-local static, which
 * the static functions change and OnGUI reads. Logging in play stores a line and creates the
 * overlay object on demand; turning raycast debugging on creates it too. OnGUI then draws either
 * the stored lines or the hovered object's path. Reset destroys the object and restores the
 * defaults.
 */
#include "uikit/UIDebugOverlay.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Gui.h"
#include "uikit/UIKitServices.h"
#include "uikit/UITools.h"

namespace uikit {

namespace {

struct OverlayState {
    bool debugRaycast = false;
    std::vector<std::string> lines;
    engine::Handle<UIDebugOverlay> instance;
};
OverlayState& S() {
    static OverlayState s;
    return s;
}

// The search resumes after the inserted text, so a replacement is not scanned again. `from` must
// not be empty, since it would match at each position and the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

}  // namespace

bool UIDebugOverlay::GetDebugRaycast() { return S().debugRaycast; }

// Ignored outside play, for off as well as on. Turning it off leaves the overlay object in place.
void UIDebugOverlay::SetDebugRaycast(bool value) {
    if (!engine::Application::isPlaying()) return;
    S().debugRaycast = value;
    if (value) CreateInstance();
}

void UIDebugOverlay::CreateInstance() {
    if (S().instance) return;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
    S().instance = go->AddComponent<UIDebugOverlay>();
    engine::Object::DontDestroyOnLoad(go);
}

UIDebugOverlay* UIDebugOverlay::instance() { return S().instance.get(); }

void UIDebugOverlay::LogString(std::string_view text) {
    if (!engine::Application::isPlaying()) {
        engine::Debug::Log(text);
        return;
    }
    auto& lines = S().lines;
    // With 21 lines stored the oldest goes, and the new one becomes the 21st again.
    if (lines.size() > 20) lines.erase(lines.begin());
    lines.emplace_back(text);
    CreateInstance();
}

void UIDebugOverlay::Log(std::initializer_list<std::string_view> values) {
    std::string text = kLogPrefix;
    bool first = true;
    for (std::string_view v : values) {
        if (!first) text += kLogSeparator;
        text += v;
        first = false;
    }
    LogString(text);
}

const std::vector<std::string>& UIDebugOverlay::lines() { return S().lines; }

void UIDebugOverlay::DrawBounds(const engine::Bounds& b) {
    engine::Vector3 lo = b.center - b.extents, hi = b.center + b.extents;
    const float z = b.center.z;
    const engine::Color red(1, 0, 0, 1);
    engine::Gizmos::DrawLine(engine::Vector3(lo.x, lo.y, z), engine::Vector3(hi.x, lo.y, z), red);
    engine::Gizmos::DrawLine(engine::Vector3(lo.x, lo.y, z), engine::Vector3(lo.x, hi.y, z), red);
    engine::Gizmos::DrawLine(engine::Vector3(hi.x, lo.y, z), engine::Vector3(hi.x, hi.y, z), red);
    engine::Gizmos::DrawLine(engine::Vector3(lo.x, hi.y, z), engine::Vector3(hi.x, hi.y, z), red);
}

// The object is destroyed first, because the assignment drops the handle to it.
void UIDebugOverlay::Reset() {
    if (S().instance) engine::Object::DestroyImmediate(S().instance->gameObject());
    S() = OverlayState{};
}

void UIDebugOverlay::OnGUI() {
    const auto& lines = S().lines;
    // Stored lines win over the hover path, which stays hidden until Reset empties them.
    if (!lines.empty()) {
        for (const std::string& l : lines) engine::GUILayout::Label(l);
        return;
    }
    if (!S().debugRaycast || !engine::Application::isPlaying()) return;
    IUIEventCameras* cameras = engine::Service<IUIEventCameras>::Get();
    if (cameras == nullptr) return;
    engine::GameObject* hovered = cameras->HoveredObject();
    if (hovered == nullptr) return;
    std::string path = UITools::GetHierarchy(hovered);
    ReplaceAll(path, "\"", "");
    engine::GUILayout::Label(kHoverPrefix + path);
}

}  // namespace uikit
