#include "engine/render/Display.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Gui.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct State {
    // The backend and what it was made for (a GL request that fell back
    // to software stays answered until the request changes).
    std::unique_ptr<RenderBackend> backend;
    RendererKind requested = RendererKind::GL;
    RendererKind madeFor = RendererKind::GL;
    bool glBlocked = false;
    std::string windowGlError;  // why the window has no OpenGL context
    std::string windowTitle;
    FrameBuffer retained;  // the last frame of a backend that was replaced
    bool raster = true;
    int rendered = 0;
    bool hooks = false;
    bool rendering = false;
};
// Never destroyed: the OpenGL driver's own clean-up at exit must not find a
// context of ours half torn down.
State& S() {
    static auto* s = new State;
    return *s;
}

[[maybe_unused]] const bool kHooksInstalled = (detail::EnsureRenderHooks(), true);

bool UsableCamera(const Camera* c) { return c && !c->IsDestroyed() && c->gameObject() && c->isActiveAndEnabled(); }

PixelRect ToPixels(const Rect& r) {
    int x0 = int(std::lround(r.xMin())), y0 = int(std::lround(r.yMin()));
    int x1 = int(std::lround(r.xMax())), y1 = int(std::lround(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Keeps the current backend's last frame and lets it go.
void DropBackend() {
    State& s = S();
    if (!s.backend) return;
    s.retained = s.backend->Frame();
    s.backend.reset();
}

// The window's OpenGL context, or a headless one; null with `error` set.
std::unique_ptr<GlContext> GetGlContext(State& s, std::string& error) {
    std::unique_ptr<GlContext> context;
    if (s.glBlocked) {
        error = "OpenGL is blocked for this test";
    } else if (window::IsOpen()) {
        context = window::TakeGlContext();
        if (!context) error = s.windowGlError.empty() ? "the window has no OpenGL context" : s.windowGlError;
    } else {
        context = CreateHeadlessGlContext(&error);
    }
    return context;
}

RenderBackend* Backend() {
    State& s = S();
    if (s.backend && s.madeFor == s.requested) return s.backend.get();
    DropBackend();
    s.madeFor = s.requested;
    if (s.requested == RendererKind::GL) {
        std::string error;
        std::unique_ptr<GlContext> context = GetGlContext(s, error);
        if (context) s.backend = MakeGLBackend(std::move(context), &error);
        if (!s.backend)
            Debug::LogWarning("Display: no OpenGL renderer (" + error + "); drawing with the software renderer");
    }
    if (!s.backend) s.backend = MakeSoftwareBackend();
    return s.backend.get();
}

// The last render queue of opaque geometry (the "geometry" range of the queues).
constexpr int kLastOpaqueQueue = 2500;

// Plain pointers: while no listener has run in a pass nothing can take a
// renderer or its materials away; once one runs, the pass holds handles
// to what it has listed and checks them (PassScratch::guarded).
struct DrawItem {
    Renderer* renderer;
    Material* material;
    int queue;
    int sortingOrder;
    size_t order;  // the place in the list as made, the last key of the order
};

bool IsRenderListener(const Object* o) {
    return dynamic_cast<const RenderObjectListener*>(o) != nullptr && dynamic_cast<const MonoBehaviour*>(o) != nullptr;
}

// Whether the renderer's game object holds a render listener: most
// renderers' objects hold none, and their mark says so without a look
// through their components.
bool HasListeners(const Renderer* r) {
    static const int kListenerMark = detail::RegisterComponentMark(&IsRenderListener);
    return r->gameObject()->HasComponentMark(kListenerMark);
}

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

// A colour's luminance in all three channels, alpha kept.
Color32 Luminance(Color32 c) {
    const auto y = uint8_t((77 * c.r + 150 * c.g + 29 * c.b + 128) >> 8);
    return Color32(y, y, y, c.a);
}

// Grey copies of the textures that greyscale shaders draw, made once per
// texture and made again after its pixels change; a copy goes with its
// texture.
struct GreyCopy {
    std::weak_ptr<const Object> source;
    uint32_t version = 0;
    std::shared_ptr<Texture2D> grey;
};
std::unordered_map<int, GreyCopy>& GreyCopies() {
    static auto* copies = new std::unordered_map<int, GreyCopy>;
    return *copies;
}

void DropGreyCopiesOfGoneTextures() {
    auto& copies = GreyCopies();
    for (auto it = copies.begin(); it != copies.end();) {
        if (it->second.source.expired())
            it = copies.erase(it);
        else
            ++it;
    }
}

const Texture2D* GreyTextureOf(const Texture2D* t) {
    // An alpha-only texture reads as white, which stays white in grey.
    if (t == nullptr || t->appliedPixels() == nullptr) return t;
    GreyCopy& c = GreyCopies()[t->GetInstanceID()];
    const bool stale = !c.grey || c.source.expired() || c.version != t->version() || c.grey->width() != t->width() ||
                       c.grey->height() != t->height();
    if (stale) {
        auto grey = std::make_shared<Texture2D>(t->width(), t->height());
        grey->SetName(t->name());
        grey->SetFilterMode(t->filterMode());
        grey->SetWrapMode(t->wrapMode());
        std::vector<Color32> pixels(t->appliedPixels(), t->appliedPixels() + size_t(t->width()) * t->height());
        for (Color32& p : pixels) p = Luminance(p);
        grey->SetPixels32(pixels);
        grey->Apply();
        c.source = t->weak_from_this();
        c.version = t->version();
        c.grey = std::move(grey);
    }
    return c.grey.get();
}

// One renderer's material as a draw command; false when there is nothing
// to draw. A greyscale shader's vertex colours go into `greyColours`,
// which must outlive the command.
bool BuildCommand(const Matrix4x4& viewProj, Renderer& r, const Material& m, DrawCommand& out,
                  std::deque<std::vector<Color32>>& greyColours) {
    Shader* sh = m.shader().get();
    if (sh == nullptr) return false;
    RenderGeometry g;
    if (!r.GetGeometryInView(viewProj, g)) return false;  // a skinned pose wholly out of sight is not made
    const ShaderDesc& d = sh->desc();
    RasterState& st = out.state;
    st.blend = d.blend;
    const Material::DrawValues& mv = m.drawValues();
    st.cull = d.cull;
    if (mv.hasCull) st.cull = CullMode(Mathf::Clamp(mv.cull, 0, 2));  // per material
    st.depthTest = d.depthTest;
    st.depthWrite = d.depthWrite;
    st.tint = mv.color;
    const bool mainTexture = mv.mainTexture.alive();
    st.texture = g.texture ? g.texture : mainTexture ? mv.mainTexture2D : nullptr;
    if (mainTexture && mv.mainRenderTexture) st.texture = mv.mainRenderTexture->colorTexture();
    const Vector2 off = mv.mainTextureOffset, scale = mv.mainTextureScale;
    if (d.legacyClip) {
        const Vector4& sharp = mv.clipSharpness;
        st.clipCount = 1;
        st.clip[0] = SoftClip{Vector4(off.x, off.y, scale.x, scale.y), Vector4(sharp.x, sharp.y, 0, 1)};
    } else {
        st.textureST = Vector4(scale.x, scale.y, off.x, off.y);
        st.clipCount = std::clamp(d.clipLevels, 0, Shader::kMaxClipLevels);
        for (int i = 0; i < st.clipCount; ++i) st.clip[i] = SoftClip{mv.clipRange[i], mv.clipArgs[i]};
    }
    out.vertices = g.vertices;
    out.uv = g.uv;
    out.colors = g.colors;
    out.indices = g.indices;
    out.mesh = g.mesh;
    out.dynamicOwner = g.dynamicOwner;
    out.dynamicVersion = g.dynamicVersion;
    out.localToClip = viewProj * g.localToWorld;
    if (!d.colorWrite) {
        // Premultiplied transparent black: every pixel keeps its colour (in
        // both backends), the depth is written.
        st.blend = BlendMode::Premultiplied;
        st.tint = Color(0, 0, 0, 0);
        st.texture = nullptr;
        st.clipCount = 0;
        return true;
    }
    if (d.greyscale) {
        st.texture = GreyTextureOf(st.texture);
        const float y = st.tint.grayscale();
        st.tint = Color(y, y, y, st.tint.a);
        if (!g.colors.empty()) {
            std::vector<Color32>& colours = greyColours.emplace_back(g.colors.begin(), g.colors.end());
            for (Color32& c : colours) c = Luminance(c);
            out.colors = colours;
            out.mesh = nullptr;  // the kept buffers hold the mesh's own colours
            out.dynamicOwner = nullptr;
        }
    }
    return true;
}

// Whether the command's geometry lies wholly beyond one side of the view:
// the eight corners of its box all outside the same clip plane. Meshes
// keep their box; geometry made for the frame (skinned poses, sprite
// quads) is measured here.
bool OutsideView(const DrawCommand& d) {
    Vector3 mn, mx;
    if (d.mesh != nullptr) {
        mn = d.mesh->bounds().min();
        mx = d.mesh->bounds().max();
    } else {
        if (d.vertices.empty()) return false;
        mn = mx = d.vertices[0];
        for (const Vector3& v : d.vertices) {
            mn = Vector3(std::min(mn.x, v.x), std::min(mn.y, v.y), std::min(mn.z, v.z));
            mx = Vector3(std::max(mx.x, v.x), std::max(mx.y, v.y), std::max(mx.z, v.z));
        }
    }
    return BoxOutsideClip(d.localToClip, mn, mx);
}

// Opaque geometry that writes and tests depth: its order only decides
// pixels of exactly equal depth, so it can go nearest first (the depth test
// then turns away what lies behind before it is shaded).
bool FrontToBack(const DrawCommand& d, int queue) {
    return queue <= kLastOpaqueQueue && d.state.blend == BlendMode::Opaque && d.state.depthTest && d.state.depthWrite;
}

// The depth of the command's origin in the view (NDC z), for the order above.
float ViewDepth(const DrawCommand& d) {
    const Vector4 p = d.localToClip * Vector4(0, 0, 0, 1);
    return p.w > 1e-6f ? p.z / p.w : std::numeric_limits<float>::max();
}

// Each run of draws that FrontToBack takes, of one queue and sorting
// order, nearest first (equal depths in their order).
void SortFrontToBack(std::vector<DrawCommand>& draws, const std::vector<const DrawItem*>& from,
                     std::vector<std::pair<float, size_t>>& keys, std::vector<DrawCommand>& run) {
    uint32_t runNumber = 0;
    for (size_t i = 0; i < draws.size();) {
        size_t end = i;
        while (end < draws.size() && FrontToBack(draws[end], from[end]->queue) && from[end]->queue == from[i]->queue &&
               from[end]->sortingOrder == from[i]->sortingOrder)
            ++end;
        if (end - i > 1) {
            ++runNumber;
            keys.clear();
            for (size_t k = i; k < end; ++k) keys.emplace_back(ViewDepth(draws[k]), k);
            // Equal depths keep their order (the indices differ).
            std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first < b.first : a.second < b.second;
            });
            run.clear();
            for (const auto& key : keys) run.push_back(std::move(draws[key.second]));
            std::move(run.begin(), run.end(), draws.begin() + std::ptrdiff_t(i));
            for (size_t k = i; k < end; ++k) draws[k].depthRun = runNumber;
        }
        i = std::max(end, i + 1);
    }
}

// The camera's listeners hear OnWillRenderObject, then its draw list goes
// to the backend (none: nothing is drawn). What lies wholly outside the
// view is left out, and each run of opaque draws of one queue and sorting
// order goes nearest first.
// What a camera's pass works in, kept from pass to pass so that a frame
// takes no new memory for it (the passes never nest: see Render).
struct PassScratch {
    std::vector<Renderer*> renderers;  // the renderers as the pass began
    // Once a listener is about to run (guarded): the renderers freed while
    // the listeners run (a listed renderer among them is skipped), and
    // handles to the renderer and material of each item (by its order).
    bool guarded = false;
    std::vector<const Renderer*> freed;
    std::vector<std::pair<Handle<Renderer>, Handle<Material>>> itemsHeld;
    std::vector<DrawItem> items;
    std::vector<const DrawItem*> from;  // the item of each draw
    std::vector<std::pair<float, size_t>> keys;
    std::vector<DrawCommand> run;
    CameraPass pass;
    std::deque<std::vector<Color32>> greyColours;
    // Empties the lists, keeping their room.
    void Clear() {
        renderers.clear();
        guarded = false;
        freed.clear();
        itemsHeld.clear();
        items.clear();
        from.clear();
        run.clear();
        pass.draws.clear();
        greyColours.clear();
    }
};
PassScratch& Scratch() {
    static auto* scratch = new PassScratch;
    return *scratch;
}

void RenderCamera(RenderBackend* backend, Camera& cam, int width, int height) {
    PassScratch& scratch = Scratch();
    std::deque<std::vector<Color32>>& greyColours = scratch.greyColours;  // kept until the pass is drawn
    CameraPass& pass = scratch.pass;
    {
        std::vector<DrawCommand> draws = std::move(pass.draws);
        pass = CameraPass();
        pass.draws = std::move(draws);
    }
    pass.viewport = cam.pixelRect();
    pass.scissor = ToPixels(pass.viewport).Intersect(PixelRect{0, 0, width, height});
    switch (cam.clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            pass.clearColor = pass.clearDepth = true;
            pass.background = Color32(cam.backgroundColor());
            break;
        case CameraClearFlags::Depth:
            pass.clearDepth = true;
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    Camera::SetCurrent(&cam);
    const int mask = cam.cullingMask();
    std::vector<Renderer*>& renderers = scratch.renderers;
    renderers.assign(Renderer::All().begin(), Renderer::All().end());
    std::vector<DrawItem>& items = scratch.items;
    items.clear();
    // A listener may destroy renderers and materials, or make new ones:
    // from before the first one runs, the renderers freed are noted, and
    // the items' renderers and materials are kept by handles.
    auto guard = [&scratch, &items]() {
        scratch.guarded = true;
        detail::State().renderersFreed = &scratch.freed;
        for (const DrawItem& it : items) scratch.itemsHeld.emplace_back(it.renderer, it.material);
    };
    // The listed renderer, or nullptr once a listener freed it.
    auto held = [&scratch, &renderers](size_t i) -> Renderer* {
        Renderer* r = renderers[i];
        if (!scratch.freed.empty() && std::find(scratch.freed.begin(), scratch.freed.end(), r) != scratch.freed.end())
            return nullptr;
        return r;
    };
    // The renderers and their objects lie all over the heap: each is asked
    // for a few steps ahead of its turn, so that the waits for memory
    // overlap. Until a listener has freed one, every renderer in the list lives.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (i + 2 * kAhead < renderers.size()) __builtin_prefetch(renderers[i + 2 * kAhead]);
        if (scratch.freed.empty() && i + kAhead < renderers.size())
            __builtin_prefetch(renderers[i + kAhead]->gameObject());
        Renderer* r = held(i);
        if (r == nullptr || r->IsDestroyed() || !r->enabled()) continue;
        const GameObject* go = r->gameObject();
        if (go == nullptr || !go->activeInHierarchy() || (mask & (1 << go->layer())) == 0) continue;
        if (HasListeners(r)) {
            if (!scratch.guarded) guard();
            TellListeners(r);
            // A listener may have switched it off or destroyed it.
            if (held(i) == nullptr || r->IsDestroyed() || !r->isActiveAndEnabled()) continue;
        }
        r->MarkRendered(Time::frameCount());
        for (const std::shared_ptr<Material>& m : r->sharedMaterials())
            if (m && !m->IsDestroyed()) {
                items.push_back(DrawItem{r, m.get(), m->renderQueue(), r->sortingOrder(), items.size()});
                if (scratch.guarded) scratch.itemsHeld.emplace_back(r, m);
            }
    }
    if (scratch.guarded) detail::State().renderersFreed = nullptr;  // the listeners are done
    // As a stable sort on queue and sorting order, without its buffer.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });
    if (backend && !pass.scissor.empty()) {
        Matrix4x4 viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
        pass.draws.reserve(items.size());
        std::vector<const DrawItem*>& from = scratch.from;
        from.clear();
        for (const DrawItem& it : items) {
            Renderer* r = it.renderer;
            Material* m = it.material;
            if (scratch.guarded && !(scratch.itemsHeld[it.order].first && scratch.itemsHeld[it.order].second))
                continue;  // taken away by a listener
            if (!BuildCommand(viewProj, *r, *m, pass.draws.emplace_back(), greyColours) ||
                OutsideView(pass.draws.back()))
                pass.draws.pop_back();
            else
                from.push_back(&it);
        }
        SortFrontToBack(pass.draws, from, scratch.keys, scratch.run);
    }
    Camera::SetCurrent(nullptr);
    if (RenderTexture* target = cam.targetTexture().get(); target && target->depth() == 0) {
        for (DrawCommand& d : pass.draws) d.state.depthTest = d.state.depthWrite = false;  // no depth buffer
    }
    if (backend) backend->DrawCamera(pass);
    scratch.Clear();  // nothing of the pass outlives it
}

// Cameras with a target draw into it: a frame of its size, cleared to
// transparent black, the cameras draw there, and the frame goes into the
// target's colour texture (rows from the bottom).
void RenderTargets(RenderBackend& backend, const std::vector<Handle<Camera>>& cams) {
    std::vector<RenderTexture*> targets;
    for (const Handle<Camera>& c : cams)
        if (c && c->targetTexture() &&
            std::find(targets.begin(), targets.end(), c->targetTexture().get()) == targets.end())
            targets.push_back(c->targetTexture().get());
    for (RenderTexture* t : targets) {
        Handle<Texture2D> color = t->color();
        if (!color) continue;
        const int w = t->width(), h = t->height();
        backend.BeginFrame(w, h);
        CameraPass clear;
        clear.viewport = Rect(0, 0, float(w), float(h));
        clear.scissor = PixelRect{0, 0, w, h};
        clear.clearColor = clear.clearDepth = true;
        clear.background = Color32(0, 0, 0, 0);
        backend.DrawCamera(clear);
        for (const Handle<Camera>& c : cams)
            if (c && c->isActiveAndEnabled() && c->targetTexture().get() == t) RenderCamera(&backend, *c.get(), w, h);
        backend.EndFrame(false);
        // The frame's rows run from the top, the texture's from the bottom:
        // whole rows copied in the other order (a frame of no pixels gives
        // none).
        const FrameBuffer& f = backend.Frame();
        std::vector<Color32> rows(size_t(w) * size_t(h));
        const Color32* from = f.pixels().data();
        for (int y = 0; f.width() == w && f.height() == h && y < h; ++y)
            std::memcpy(rows.data() + size_t(y) * size_t(w), from + size_t(h - 1 - y) * size_t(w),
                        size_t(w) * sizeof(Color32));
        color->SetPixels32(rows);
        color->Apply(false);
    }
}

}  // namespace

const FrameBuffer& Display::frame() {
    State& s = S();
    return s.backend ? s.backend->Frame() : s.retained;
}

bool Display::SaveScreenshot(const std::string& path) {
    const FrameBuffer& fb = frame();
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

void Display::SetRenderer(RendererKind kind) {
    State& s = S();
    if (kind == s.requested) return;
    s.requested = kind;
    if (window::IsOpen()) {
        // A window is made for one kind of presenting: open it anew.
        DropBackend();
        int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
        window::Close();
        std::string error;
        s.windowGlError.clear();
        if (!window::Open(w, h, s.windowTitle, kind == RendererKind::GL && !s.glBlocked, &error, &s.windowGlError))
            Debug::LogError("Display: cannot open the window again: " + error);
    }
}

RendererKind Display::requestedRenderer() { return S().requested; }
RendererKind Display::renderer() { return Backend()->kind(); }

bool Display::IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

std::string Display::ChooseDefaultRenderer() {
    State& s = S();
    if (s.requested != RendererKind::GL) SetRenderer(RendererKind::GL);
    DropBackend();
    s.madeFor = RendererKind::GL;
    std::string error;
    std::unique_ptr<GlContext> context = GetGlContext(s, error);
    std::string driver = context ? GlRendererName(*context) : std::string();
    if (context && IsSoftwareRasteriser(driver)) {
        // Our own rasteriser draws the same frames several times faster
        // than a driver that rasterises on the CPU too.
        context.reset();
        SetRenderer(RendererKind::Software);
        return "the OpenGL driver, " + driver + ", is a software rasteriser";
    }
    if (context) s.backend = MakeGLBackend(std::move(context), &error);
    if (s.backend) return "the OpenGL driver, " + driver + ", is a hardware one";
    Debug::LogWarning("Display: no OpenGL renderer (" + error + "); drawing with the software renderer");
    s.backend = MakeSoftwareBackend();
    return "there is no OpenGL renderer";
}

const char* Display::RendererName(RendererKind kind) { return kind == RendererKind::GL ? "gl" : "software"; }

bool Display::ParseRenderer(std::string_view name, RendererKind& out) {
    if (name == "gl") {
        out = RendererKind::GL;
        return true;
    }
    if (name == "software") {
        out = RendererKind::Software;
        return true;
    }
    return false;
}

const BackendStats& Display::backendStats() { return Backend()->stats(); }

void Display::Render() {
    State& s = S();
    if (s.rendering) return;  // a listener asking for a render inside one
    s.rendering = true;
    DropGreyCopiesOfGoneTextures();
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    std::vector<Camera*> cams;
    for (Camera* c : Camera::All())
        if (UsableCamera(c)) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    std::vector<Handle<Camera>> all(cams.begin(), cams.end()), handles;
    for (const Handle<Camera>& c : all)
        if (!c->targetTexture()) handles.push_back(c);
    const bool windowOpen = window::IsOpen();
    RenderBackend* backend = s.raster || windowOpen ? Backend() : nullptr;
    if (backend) backend->FinishLastFrame();
    if (backend && handles.size() != all.size()) RenderTargets(*backend, all);
    if (backend) {
        backend->BeginFrame(w, h);
        if (handles.empty()) backend->ClearBlack();
    }
    for (const Handle<Camera>& c : handles)
        if (c && c->isActiveAndEnabled()) RenderCamera(backend, *c.get(), w, h);
    GuiPass::Run();
    if (backend) {
        if (windowOpen) GuiPass::DrawOverlay(*backend);
        backend->EndFrame(true);  // a window's GL backend presents it as the next frame begins
        if (windowOpen && backend->kind() == RendererKind::Software) window::Present(backend->Frame());
    }
    InputEvents::EndFrame();
    ++s.rendered;
    s.rendering = false;
}

bool Display::OpenWindow(const std::string& title, std::string* error) {
    detail::EnsureRenderHooks();
    if (window::IsOpen()) return true;
    State& s = S();
    const bool gl = s.requested == RendererKind::GL && !s.glBlocked;
    s.windowGlError.clear();
    s.windowTitle = title;
    // The next frame's backend is made for the window (its context, or
    // frames from memory); the old one goes first, while its context can
    // still be made current.
    DropBackend();
    if (!window::Open(std::max(1, Screen::width()), std::max(1, Screen::height()), title, gl, error, &s.windowGlError))
        return false;
    GuiPass::SetEnabled(true);
    Gizmos::SetEnabled(true);
    return true;
}

void Display::CloseWindow() {
    if (!window::IsOpen()) return;
    DropBackend();  // before the window's context goes
    window::Close();
}

bool Display::windowOpen() { return window::IsOpen(); }

void detail::EnsureRenderHooks() {
    auto& s = S();
    if (s.hooks) return;
    s.hooks = true;
    Engine::AddHook(FrameHook::Input, [] {
        if (window::IsOpen()) window::Poll();
    });
    Engine::AddHook(FrameHook::Render, [] { Display::Render(); });
}

void detail::SetGLBlockedForTesting(bool blocked) {
    auto& s = S();
    s.glBlocked = blocked;
    DropBackend();
}

}  // namespace engine
