#include "platform/ViewOverlay.h"

#include <algorithm>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "platform/Controls.h"
#include "platform/MainThread.h"

namespace platform {

namespace {

constexpr float kFarAway = 1.0e6f;

// Where a pointer's touch went when it began.
struct Target {
    std::weak_ptr<UIView> view;
    std::shared_ptr<UITapGestureRecognizer> tap;
    std::weak_ptr<UIAlertView> alert;
    std::shared_ptr<UIPanGestureRecognizer> pan;
    std::weak_ptr<UIView> panView;
    bool panning = false;
};

std::map<int, Target>& Targets() {
    static auto* m = new std::map<int, Target>();
    return *m;
}

UIView* Root() { return UnityGetGLView(); }

CGRect ScreenRect() { return UIScreen::bounds(); }

// The tap recogniser of the view or of a view above it; controls (buttons,
// fields, tables) handle their own touches first.
std::shared_ptr<UITapGestureRecognizer> TapOf(UIView* v) {
    if (dynamic_cast<UIButton*>(v) || dynamic_cast<UITextField*>(v) || dynamic_cast<UITableView*>(v)) return nullptr;
    for (UIView* at = v; at && at != Root(); at = at->superview())
        for (auto& r : at->gestureRecognizers())
            if (auto tap = std::dynamic_pointer_cast<UITapGestureRecognizer>(r); tap && tap->enabled) return tap;
    return nullptr;
}

// The pan recogniser of the view or of a view above it, and its view.
std::pair<std::shared_ptr<UIPanGestureRecognizer>, UIView*> PanOf(UIView* v) {
    for (UIView* at = v; at && at != Root(); at = at->superview())
        for (auto& r : at->gestureRecognizers())
            if (auto pan = std::dynamic_pointer_cast<UIPanGestureRecognizer>(r); pan && pan->enabled) return {pan, at};
    return {nullptr, nullptr};
}

void RunPan(Target& t, UIPanGestureRecognizer::State state) {
    auto v = t.panView.lock();
    t.pan->view = v.get();
    t.pan->state = state;
    if (v && t.pan->action) t.pan->action(*t.pan);
}

}  // namespace

bool ViewOverlay::Active() {
    if (!UIAlertView::VisibleAlerts().empty()) return true;
    for (auto& v : Root()->subviews())
        if (!v->hidden) return true;
    return false;
}

void ViewOverlay::Paint(Painter& painter) {
    painter.Clear();
    UIView* root = Root();
    root->frame = ScreenRect();
    painter.PaintTree(*root);
    for (auto& alert : UIAlertView::VisibleAlerts()) alert->Draw(painter, ScreenRect());
}

bool ViewOverlay::TouchBegan(int pointer, CGPoint p) {
    auto alerts = UIAlertView::VisibleAlerts();
    if (!alerts.empty()) {
        Targets()[pointer] = Target{{}, nullptr, alerts.back(), nullptr, {}, false};
        return true;
    }
    UIView* root = Root();
    root->frame = ScreenRect();
    UIView* hit = root->hitTest({p.x - root->frame.x, p.y - root->frame.y});
    if (!hit || hit == root) return false;
    Target t;
    t.view = hit->weak_from_this();
    t.tap = TapOf(hit);
    if (auto [pan, at] = PanOf(hit); pan) {
        t.pan = pan;
        t.panView = at->weak_from_this();
        pan->start = pan->current = p;
        pan->state = UIPanGestureRecognizer::State::Possible;
    }
    Targets()[pointer] = t;
    if (!t.tap) hit->touchesBegan({hit->convertPointFromView(p, nullptr), 1});
    return true;
}

void ViewOverlay::TouchMoved(int pointer, CGPoint p) {
    auto it = Targets().find(pointer);
    if (it == Targets().end()) return;
    Target& t = it->second;
    if (t.pan) {
        t.pan->current = p;
        const CGPoint d = t.pan->translation();
        if (!t.panning &&
            d.x * d.x + d.y * d.y >= UIPanGestureRecognizer::kThreshold * UIPanGestureRecognizer::kThreshold) {
            t.panning = true;
            if (auto v = t.view.lock(); v && !t.tap) v->touchesCancelled();
            RunPan(t, UIPanGestureRecognizer::State::Began);
            return;
        }
        if (t.panning) return RunPan(t, UIPanGestureRecognizer::State::Changed);
    }
    if (t.tap) return;
    if (auto v = t.view.lock()) v->touchesMoved({v->convertPointFromView(p, nullptr), 1});
}

void ViewOverlay::TouchEnded(int pointer, CGPoint p) {
    auto it = Targets().find(pointer);
    if (it == Targets().end()) return;
    Target t = it->second;
    Targets().erase(it);
    if (t.panning) {
        t.pan->current = p;
        return RunPan(t, UIPanGestureRecognizer::State::Ended);
    }
    if (auto alert = t.alert.lock()) {
        auto rects = alert->ButtonRectsIn(ScreenRect());
        for (size_t i = 0; i < rects.size(); ++i)
            if (rects[i].contains(p)) {
                alert->clickButton(int(i));
                break;
            }
        return;
    }
    auto v = t.view.lock();
    if (!v) return;
    CGPoint local = v->convertPointFromView(p, nullptr);
    const bool inside = v->bounds().contains(local) && v->isShownIn(Root());
    if (t.tap) {
        if (inside && t.tap->action) t.tap->action();
        return;
    }
    v->touchesEnded({local, 1}, inside);
}

namespace {

// A touch that will not end: a pan it drives is cancelled, else its view is told.
void Cancel(Target& t) {
    if (t.panning) {
        RunPan(t, UIPanGestureRecognizer::State::Cancelled);
        return;
    }
    if (auto v = t.view.lock(); v && !t.tap) v->touchesCancelled();
}

}  // namespace

void ViewOverlay::CancelTouches() {
    auto all = std::move(Targets());
    Targets().clear();
    for (auto& [id, t] : all) Cancel(t);
}

void ViewOverlay::CancelTouch(int pointer) {
    auto it = Targets().find(pointer);
    if (it == Targets().end()) return;
    Target t = std::move(it->second);
    Targets().erase(it);
    Cancel(t);
}

bool ViewOverlay::Tap(CGPoint p) {
    constexpr int kTestPointer = 1000;
    if (!TouchBegan(kTestPointer, p)) return false;
    TouchEnded(kTestPointer, p);
    return true;
}

bool ViewOverlay::Drag(CGPoint from, CGPoint to, int steps) {
    constexpr int kTestPointer = 1001;
    if (!TouchBegan(kTestPointer, from)) return false;
    for (int i = 1; i <= steps; ++i) {
        const double f = double(i) / steps;
        TouchMoved(kTestPointer, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    TouchEnded(kTestPointer, to);
    return true;
}

// ---------------------------------------------------------------- the engine side

namespace {

CGPoint ToPoints(engine::Vector2 pixels) {
    const double s = UIScreen::scale();
    return {pixels.x / s, (engine::Screen::height() - pixels.y) / s};
}

// Takes the pointer events that belong to the toolkit out of the queue.
void FilterEvents() {
    using T = engine::InputEvent::Type;
    std::vector<engine::InputEvent> events = engine::InputEvents::Take();
    std::vector<engine::InputEvent> rest;
    rest.reserve(events.size());
    for (auto& e : events) {
        const bool mouse = (e.type == T::MouseDown || e.type == T::MouseUp) ? e.button == 0 : e.type == T::MouseMove;
        const bool touch =
            e.type == T::TouchDown || e.type == T::TouchMove || e.type == T::TouchUp || e.type == T::TouchCancel;
        if (!mouse && !touch) {
            if (e.type == T::FocusLost) ViewOverlay::CancelTouches();
            rest.push_back(std::move(e));
            continue;
        }
        const int pointer = mouse ? -1 : e.finger;
        const bool ours = Targets().count(pointer) != 0;
        const CGPoint p = ToPoints(e.position);
        bool taken = false;
        switch (e.type) {
            case T::MouseDown:
            case T::TouchDown:
                taken = ViewOverlay::TouchBegan(pointer, p);
                break;
            case T::MouseMove:
            case T::TouchMove:
                if (ours) ViewOverlay::TouchMoved(pointer, p);
                taken = ours;
                break;
            case T::MouseUp:
            case T::TouchUp:
                if (ours) ViewOverlay::TouchEnded(pointer, p);
                taken = ours;
                break;
            case T::TouchCancel:
                if (ours) ViewOverlay::CancelTouch(pointer);
                taken = ours;
                break;
            default:
                break;
        }
        if (!taken) rest.push_back(std::move(e));
    }
    engine::InputEvents::PutBack(std::move(rest));
}

class OverlayBehaviour final : public engine::MonoBehaviour {
public:
    void Setup() {
        // The last input source, after the window's and a script's.
        if (!source_) source_ = engine::InputEvents::AddSource(FilterEvents, kFilterOrder);
        engine::GameObject* go = gameObject();
        go->SetLayer(ViewOverlay::kLayer);
        go->transform()->SetPosition(engine::Vector3(kFarAway, kFarAway, 0));
        camera_ = go->AddComponent<engine::Camera>();
        camera_->SetOrthographic(true);
        camera_->SetNearClipPlane(-10.0f);
        camera_->SetFarClipPlane(10.0f);
        camera_->SetClearFlags(engine::CameraClearFlags::Depth);
        camera_->SetCullingMask(int(1u << unsigned(ViewOverlay::kLayer)));
        camera_->SetDepth(ViewOverlay::kCameraDepth);
        filter_ = go->AddComponent<engine::MeshFilter>();
        renderer_ = go->AddComponent<engine::MeshRenderer>();
        material_ = engine::Material::Create(engine::Shader::Find("Unlit/Transparent"));
        renderer_->SetSharedMaterial(material_);
        mesh_ = engine::Mesh::Create("Platform Views");
        filter_->SetSharedMesh(mesh_);
        Show(false);
    }

protected:
    static constexpr int kFilterOrder = 100;

    void Update() override {
        MainThread::Pump();
        UITextField::SyncKeyboard();
        const bool active = ViewOverlay::Active();
        Show(active);
        if (!active) {
            // The views' picture is a whole screen of pixels: it goes while
            // no view shows, and the next view shown is painted anew.
            DropTexture();
            return;
        }
        KeepOnTop();
        const int w = engine::Screen::width(), h = engine::Screen::height();
        if (w != screenW_ || h != screenH_) {
            screenW_ = w;
            screenH_ = h;
            painted_ = 0;
        }
        const uint64_t generation = UIView::DisplayGeneration();
        if (painted_ == generation) return;
        if (!texture_) {
            texture_ = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false, "Platform Views");
            texture_->SetFilterMode(engine::FilterMode::Point);
            texture_->SetWrapMode(engine::TextureWrapMode::Clamp);
            material_->SetMainTexture(texture_);
        } else {
            // The picture shown so far is replaced before the frame draws:
            // its pixels go before the new ones are painted.
            texture_->Resize(1, 1);
        }
        int x0 = 0, y0 = 0, x1 = 1, y1 = 1;
        std::vector<engine::Color32> rows = PaintedRectangle(w, h, x0, y0, x1, y1);
        Place(x0, y0, x1, y1);
        texture_->ApplyPixels32(x1 - x0, y1 - y0, std::move(rows));
        painted_ = generation;
    }
    void OnDestroy() override {
        if (source_) engine::InputEvents::RemoveSource(source_);
        source_ = 0;
    }

private:
    // A UI root made while the views are shown puts its camera above every
    // camera it finds, this one included: the views go back above it, since
    // on the phone they lie over the game's whole frame.
    void KeepOnTop() {
        float top = ViewOverlay::kCameraDepth;
        for (engine::Camera* c : engine::Camera::All())
            if (c != camera_.get() && c->depth() >= top) top = c->depth() + 1.0f;
        if (camera_->depth() != top) camera_->SetDepth(top);
    }
    void Show(bool on) {
        if (camera_) camera_->SetEnabled(on);
        if (renderer_) renderer_->SetEnabled(on);
    }
    // The views are painted on a whole screen, but only the rectangle of
    // their visible pixels is kept: the texture holds that part (bottom row
    // first) and the quad lies over it, so that a small view does not keep
    // a whole screen of pixels. Outside it the picture is fully transparent
    // and shows nothing. Sets the rectangle [x0, x1) x [y0, y1) (top-left
    // origin); the whole screen's pixels go before the rectangle's are used.
    static std::vector<engine::Color32> PaintedRectangle(int w, int h, int& x0, int& y0, int& x1, int& y1) {
        Painter painter(w, h, double(w) / UIScreen::bounds().width);
        ViewOverlay::Paint(painter);
        const auto& px = painter.pixels();
        x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int y = 0; y < h; ++y) {
            const Rgba8* row = px.data() + size_t(y) * size_t(w);
            int first = 0;
            while (first < w && row[first].a == 0) ++first;
            if (first == w) continue;
            int last = w;
            while (row[last - 1].a == 0) --last;
            x0 = std::min(x0, first);
            x1 = std::max(x1, last);
            y0 = std::min(y0, y);
            y1 = y + 1;
        }
        if (x0 >= x1) x0 = y0 = 0, x1 = y1 = 1;  // nothing visible: one transparent pixel
        const int cw = x1 - x0, ch = y1 - y0;
        std::vector<engine::Color32> rows(size_t(cw) * size_t(ch));
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                const Rgba8& c = px[size_t(y1 - 1 - y) * size_t(w) + size_t(x0 + x)];
                rows[size_t(y) * size_t(cw) + size_t(x)] = engine::Color32(c.r, c.g, c.b, c.a);
            }
        return rows;
    }
    void DropTexture() {
        if (!texture_) return;
        material_->SetMainTexture(engine::Handle<engine::Texture>());
        engine::Object::Destroy(texture_);
        texture_ = {};
        painted_ = 0;
    }
    // The quad for the kept rectangle [x0, x1) x [y0, y1) of the screen's
    // pixels (top-left origin).
    void Place(int x0, int y0, int x1, int y1) {
        camera_->SetOrthographicSize(float(screenH_) / 2);
        const float hw = float(screenW_) / 2, hh = float(screenH_) / 2;
        const float left = float(x0) - hw, right = float(x1) - hw;
        const float bottom = float(screenH_ - y1) - hh, top = float(screenH_ - y0) - hh;
        engine::Vector3 v[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
        engine::Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        int tris[6] = {0, 2, 1, 0, 3, 2};
        mesh_->Clear();
        mesh_->SetVertices(v);
        mesh_->SetUV(uv);
        mesh_->SetTriangles(tris);
    }

    engine::Handle<engine::Camera> camera_;
    engine::Handle<engine::MeshFilter> filter_;
    engine::Handle<engine::MeshRenderer> renderer_;
    engine::Handle<engine::Material> material_;
    engine::Handle<engine::Mesh> mesh_;
    engine::Handle<engine::Texture2D> texture_;
    uint64_t painted_ = 0;
    int screenW_ = 0, screenH_ = 0;  // the screen the views were last painted for
    int source_ = 0;
};

engine::Handle<OverlayBehaviour>& Overlay() {
    static auto* h = new engine::Handle<OverlayBehaviour>();
    return *h;
}

}  // namespace

void ViewOverlay::Install() {
    if (Overlay()) return;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("Platform Views");
    engine::Object::DontDestroyOnLoad(go);
    Overlay() = go->AddComponent<OverlayBehaviour>();
    Overlay()->Setup();
}

bool ViewOverlay::Installed() { return bool(Overlay()); }

}  // namespace platform
