#include "engine/render/Display.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/Material.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct State {
    FrameBuffer frame;
    bool raster = true;
    int rendered = 0;
    bool hooks = false;
    bool rendering = false;
    bool black = false;  // the frame is the plain black of a frame without cameras
    std::vector<RasterVertex> vertices;
};
State& S() {
    static State s;
    return s;
}

[[maybe_unused]] const bool kHooksInstalled = (detail::EnsureRenderHooks(), true);

bool UsableCamera(const Camera* c) { return c && !c->IsDestroyed() && c->gameObject() && c->isActiveAndEnabled(); }

PixelRect ToPixels(const Rect& r) {
    int x0 = int(std::lround(r.xMin())), y0 = int(std::lround(r.yMin()));
    int x1 = int(std::lround(r.xMax())), y1 = int(std::lround(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

struct DrawItem {
    Handle<Renderer> renderer;
    Handle<Material> material;
    int queue;
    int sortingOrder;
};

void TellListeners(Renderer* r) {
    for (const Handle<MonoBehaviour>& mb : r->gameObject()->GetComponents<MonoBehaviour>()) {
        MonoBehaviour* b = mb.get();
        if (b == nullptr || !b->isActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<RenderObjectListener*>(b);
        if (listener == nullptr) continue;
        try {
            listener->OnWillRenderObject();
        } catch (const std::exception& e) {
            Debug::LogException(e, b->GetTypeName() + ".OnWillRenderObject");
        }
    }
}

// depthAtFar: every depth value in the camera's area is still the far plane
// (cleared and not written since), so a depth test cannot fail there: the
// frustum clipping keeps drawn depths within [0, 1]. The test is then dropped,
// which lets the UI's depth-tested, never-written shaders take the fast spans.
void DrawRenderer(FrameBuffer& fb, const Camera& cam, const Matrix4x4& viewProj, const PixelRect& scissor, Renderer& r,
                  const Material& m, bool& depthAtFar) {
    Shader* sh = m.shader().get();
    if (sh == nullptr) return;
    RenderGeometry g;
    if (!r.GetGeometry(g)) return;
    const ShaderDesc& d = sh->desc();
    RasterState st;
    st.blend = d.blend;
    st.cull = d.cull;
    st.depthTest = d.depthTest && !(depthAtFar && !d.depthWrite);
    st.depthWrite = d.depthWrite;
    if (d.depthWrite) depthAtFar = false;
    st.tint = m.GetColor("_Color");
    st.texture = g.texture ? g.texture : dynamic_cast<const Texture2D*>(m.mainTexture().get());
    Vector2 off = m.mainTextureOffset(), scale = m.mainTextureScale();
    if (d.legacyClip) {
        Vector4 sharp = m.GetVector(Shader::kClipSharpnessName);
        st.clipCount = 1;
        st.clip[0] = SoftClip{Vector4(off.x, off.y, scale.x, scale.y), Vector4(sharp.x, sharp.y, 0, 1)};
    } else {
        st.textureST = Vector4(scale.x, scale.y, off.x, off.y);
        st.clipCount = std::clamp(d.clipLevels, 0, Shader::kMaxClipLevels);
        for (int i = 0; i < st.clipCount; ++i)
            st.clip[i] = SoftClip{m.GetVector(Shader::ClipRangeName(i)), m.GetVector(Shader::ClipArgsName(i))};
    }
    st.viewport = cam.pixelRect();
    st.scissor = scissor;
    Matrix4x4 mvp = viewProj * g.localToWorld;
    auto& verts = S().vertices;
    verts.resize(g.vertices.size());
    const bool hasUV = g.uv.size() == g.vertices.size(), hasColor = g.colors.size() == g.vertices.size();
    for (size_t i = 0; i < g.vertices.size(); ++i) {
        const Vector3& p = g.vertices[i];
        RasterVertex& v = verts[i];
        v.position = mvp * Vector4(p.x, p.y, p.z, 1.0f);
        v.local = Vector2(p.x, p.y);
        v.uv = hasUV ? g.uv[i] : Vector2(0, 0);
        v.color = hasColor ? g.colors[i] : Color32(255, 255, 255, 255);
    }
    raster::DrawTriangles(fb, st, verts, g.indices);
}

void RenderCamera(FrameBuffer& fb, Camera& cam, bool raster) {
    PixelRect scissor = ToPixels(cam.pixelRect()).Intersect(fb.bounds());
    if (raster) {
        switch (cam.clearFlags()) {
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor:
                fb.Clear(scissor, Color32(cam.backgroundColor()), true, true);
                break;
            case CameraClearFlags::Depth:
                fb.Clear(scissor, Color32(), false, true);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
    }
    Camera::SetCurrent(&cam);
    const int mask = cam.cullingMask();
    std::vector<Handle<Renderer>> renderers(Renderer::All().begin(), Renderer::All().end());
    std::vector<DrawItem> items;
    for (const Handle<Renderer>& h : renderers) {
        Renderer* r = h.get();
        if (r == nullptr || r->gameObject() == nullptr || !r->isActiveAndEnabled()) continue;
        if ((mask & (1 << r->gameObject()->layer())) == 0) continue;
        TellListeners(r);
        if (!h || !r->isActiveAndEnabled()) continue;  // a listener may have switched it off
        r->MarkRendered(Time::frameCount());
        for (const Handle<Material>& m : r->sharedMaterials())
            if (m) items.push_back(DrawItem{h, m, m->renderQueue(), r->sortingOrder()});
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.sortingOrder < b.sortingOrder;
    });
    if (raster && !scissor.empty()) {
        Matrix4x4 viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
        bool depthAtFar = cam.clearFlags() != CameraClearFlags::Nothing;
        for (const DrawItem& it : items) {
            Renderer* r = it.renderer.get();
            Material* m = it.material.get();
            if (r && m) DrawRenderer(fb, cam, viewProj, scissor, *r, *m, depthAtFar);
        }
    }
    Camera::SetCurrent(nullptr);
}

}  // namespace

const FrameBuffer& Display::frame() { return S().frame; }

bool Display::SaveScreenshot(const std::string& path) {
    const FrameBuffer& fb = S().frame;
    if (fb.width() < 1 || fb.height() < 1) {
        Debug::LogError("SaveScreenshot: no frame has been rendered yet");
        return false;
    }
    std::string error;
    if (!fb.SavePNG(path, &error)) {
        Debug::LogError("SaveScreenshot: " + error);
        return false;
    }
    return true;
}

bool Display::rasterEnabled() { return S().raster; }
void Display::SetRasterEnabled(bool on) { S().raster = on; }
int Display::renderedFrames() { return S().rendered; }

void Display::Render() {
    State& s = S();
    if (s.rendering) return;  // a listener asking for a render inside one
    s.rendering = true;
    FrameBuffer& fb = s.frame;
    int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    if (fb.width() != w || fb.height() != h) {
        fb.Resize(w, h);
        s.black = false;
    }
    std::vector<Camera*> cams;
    for (Camera* c : Camera::All())
        if (UsableCamera(c)) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    std::vector<Handle<Camera>> handles(cams.begin(), cams.end());
    if (s.raster && handles.empty() && !s.black) {
        fb.Clear(fb.bounds(), Color32(0, 0, 0, 255));  // once: headless frames without cameras cost nothing
        s.black = true;
    }
    for (const Handle<Camera>& c : handles)
        if (c && c->isActiveAndEnabled()) {
            s.black = false;
            RenderCamera(fb, *c.get(), s.raster);
        }
    GuiPass::Run();
    if (window::IsOpen()) {
        s.black = false;
        GuiPass::DrawOverlay(fb);
        window::Present(fb);
    }
    InputEvents::EndFrame();
    ++s.rendered;
    s.rendering = false;
}

bool Display::OpenWindow(const std::string& title, std::string* error) {
    detail::EnsureRenderHooks();
    if (window::IsOpen()) return true;
    if (!window::Open(std::max(1, Screen::width()), std::max(1, Screen::height()), title, error)) return false;
    GuiPass::SetEnabled(true);
    Gizmos::SetEnabled(true);
    return true;
}

void Display::CloseWindow() { window::Close(); }
bool Display::windowOpen() { return window::IsOpen(); }

void detail::EnsureRenderHooks() {
    State& s = S();
    if (s.hooks) return;
    s.hooks = true;
    Engine::AddHook(FrameHook::Input, [] {
        if (window::IsOpen()) window::Poll();
    });
    Engine::AddHook(FrameHook::Render, [] { Display::Render(); });
}

}  // namespace engine
