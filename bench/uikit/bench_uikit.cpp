// bench_uikit: the UI kit's frame at the phone's 1136 x 640.
//
//   ui_frame/steady          one engine frame of a screen of 30 panels (every
//                            third soft-clipped) holding 2,000 atlas sprites
//                            (simple, sliced and filled, 24 to 96 units),
//                            nothing changed: the anchors' driver, the
//                            movement tests, culling and the draw calls'
//                            placement; the rasteriser off;
//   ui_frame/changed         the same with every sprite changed in the frame
//                            (a new colour or fill amount): every geometry
//                            rebuilt and all 30 meshes uploaded;
//   ui_frame_raster/steady   the steady frame drawn by the software backend
//                            (the rasteriser);
//   ui_frame_raster/changed  the changed frame drawn by it;
//   ui_frame_gl/steady       the steady frame drawn by the OpenGL backend
//                            (headless EGL; Mesa's llvmpipe where there is no
//                            GPU), read back into memory as a screenshot is;
//   ui_frame_gl/changed      the changed frame drawn by it and read back;
//   plain_gl/frame           reference for the GL frames: the same quads
//                            (the 30 panels' vertices, placed on the CPU
//                            once) drawn by a plain OpenGL program on its
//                            own headless context of the same set-up: a
//                            clear, the vertices streamed into one buffer,
//                            one alpha-blended draw with a plain textured
//                            shader for the one atlas texture, the frame
//                            read back with glReadPixels;
//   scroll_list/drag         a soft-clipped scroll list of 500 cells (an
//                            icon and two labels each) dragged a step every
//                            frame: the scroll area's drag and the kit's
//                            update and mesh rebuild, the rasteriser off;
//   bag_window/open          the bag window (40 items in 120 slots, on the
//                            development skin and tables) made, opened and
//                            its page filled, with its first three frames;
//   bag_window/frame         a frame with the bag window open, the
//                            rasteriser off; bag_window_raster/frame drawn
//                            by the software backend, bag_window_gl/frame
//                            by the OpenGL backend and read back;
// Each case shows only its own screen (the 30 panels, the list or the
// bag), in every round.
//   raster_fill/ours         one full-screen alpha-blended textured quad;
//   raster_fill/reference    a memset of the same frame buffer.
// The frames are compared with the 33 ms budget of a 30 frames-a-second
// game (the GL frames also with the software backend's and with the plain
// GL draw's), the fill with the memset, and the renderer the client picks by
// default (its ratios again, as "default"); the last lines are "ratio WHAT VALUE".
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include "../common/Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/GlContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Raster.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module88/Module88.h"
#include "features/module88/Module88Window.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/RegisterTypes.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextKit.h"

using namespace engine;
using uikit::UIAtlasSprite;

namespace {

constexpr int kW = 1136, kH = 640;
constexpr double kBudgetNs = 1e9 / 30.0;

struct UiScene {
    std::vector<Handle<UIAtlasSprite>> sprites;
    std::vector<Handle<uikit::UIRenderPanel>> panels;
    int drawCalls = 0;
    int vertices = 0;
    bool flip = false;

    void Build() {
        Screen::SetResolution(kW, kH, true);
        Engine::UseDeterministic(1.0 / 30);
        // A 256 x 256 atlas of sixteen 64 x 64 sprites: even ones plain,
        // odd ones with 12-pixel borders for slicing.
        auto tex = Texture2D::Create(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                tex->SetPixel(x, y, Color(x / 255.0f, y / 255.0f, ((x ^ y) & 255) / 255.0f, 0.85f));
        tex->Apply();
        auto mat = Material::Create(Shader::Find("UI/Colored"));
        mat->SetMainTexture(tex);
        auto atlas = GameObject::Create("atlas")->AddComponent<uikit::UISpriteAtlas>();
        atlas->SetMaterial(mat);
        for (int i = 0; i < 16; ++i) {
            auto r = std::make_shared<uikit::UISpriteRecord>();
            r->name = "s" + std::to_string(i);
            r->SetRect((i % 4) * 64, (i / 4) * 64, 64, 64);
            if (i % 2) r->SetBorder(12, 12, 12, 12);
            atlas->sprites.push_back(r);
        }
        auto root = uikit::UITools::CreateUI(false);
        uint32_t seed = 12345;
        auto rnd = [&](int lo, int hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + int((seed >> 8) % uint32_t(hi - lo + 1));
        };
        for (int p = 0; p < 30; ++p) {
            auto go = uikit::UITools::AddChild(root->gameObject());
            go->transform()->SetLocalPosition(Vector3(float(rnd(-420, 420)), float(rnd(-220, 220)), 0));
            auto panel = go->AddComponent<uikit::UIRenderPanel>();
            panel->SetDepth(p + 1);
            if (p % 3 == 0) {
                panel->SetClipping(uikit::PanelClipping::SoftEdge);
                panel->SetBaseClipRegion(Vector4(0, 0, 300, 200));
                panel->SetClipSoftness(10, 10);
            }
            panels.push_back(panel);
            const int count = p < 20 ? 67 : 66;  // 2,000 in all
            for (int i = 0; i < count; ++i) {
                const int k = rnd(0, 15);
                auto s = uikit::UITools::AddSprite(go.get(), atlas.get(), "s" + std::to_string(k));
                s->SetDimensions(rnd(24, 96), rnd(24, 96));
                s->transform()->SetLocalPosition(Vector3(float(rnd(-150, 150)), float(rnd(-100, 100)), 0));
                s->SetColor(Color(rnd(70, 100) / 100.0f, rnd(70, 100) / 100.0f, rnd(70, 100) / 100.0f, 1));
                if (k % 5 == 4) {
                    s->SetSpriteType(uikit::UISpriteType::Filled);
                    s->SetFillDirection(k % 2 ? uikit::UIFillDirection::Radial360 : uikit::UIFillDirection::Horizontal);
                    s->SetFillAmount(0.7f);
                }
                sprites.push_back(s);
            }
        }
        Display::SetRasterEnabled(false);
        Engine::Step(3);
        for (const auto& p : panels) {
            drawCalls += p->drawCalls.size;
            for (const auto& dc : p->drawCalls) vertices += dc->GetTriangleCount() * 2;
        }
    }

    // Every sprite changes: a new tint, and the filled ones a new amount.
    void ChangeAll() {
        flip = !flip;
        const float f = flip ? 0.95f : 1.0f;
        for (const auto& s : sprites) {
            Color c = s->color;
            c.r = f * (flip ? c.r : c.r / 0.95f);
            s->SetColor(c);
            if (s->GetSpriteType() == uikit::UISpriteType::Filled) s->SetFillAmount(flip ? 0.6f : 0.7f);
        }
    }
};

// The CPU time of every thread of the process (the GL driver's workers
// too), in seconds.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// "all_cpu": the CPU time of all the process's threads a frame, in
// milliseconds; unlike the real time it hardly moves with the machine's load.
void CountProcessCpu(benchmark::State& state, double since) {
    if (state.iterations() > 0)
        state.counters["all_cpu_ms"] = (ProcessCpuSeconds() - since) * 1e3 / double(state.iterations());
}

UiScene& Ui() {
    static UiScene s;
    return s;
}

// Shows the one screen a case measures (the UI scene, the scroll list or
// the bag window) and hides the others, with a frame to settle; each
// round runs every case again.
enum class Shown { Panels, List, Bag };
void ShowOnly(Shown shown);

void Frame(benchmark::State& state, bool raster, bool change, RendererKind kind = RendererKind::Software) {
    UiScene& ui = Ui();
    ShowOnly(Shown::Panels);
    Display::SetRenderer(kind);
    Display::SetRasterEnabled(raster);
    if (raster && Display::renderer() != kind) {
        state.SkipWithError("the backend is not available");
        return;
    }
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        if (change) ui.ChangeAll();
        Engine::Step();
        if (raster) benchmark::DoNotOptimize(Display::frame().pixels().data());  // a GL frame is read back here
    }
    CountProcessCpu(state, cpu);
    Display::SetRasterEnabled(false);
}

void FrameSteady(benchmark::State& s) { Frame(s, false, false); }
void FrameChanged(benchmark::State& s) { Frame(s, false, true); }
void RasterSteady(benchmark::State& s) { Frame(s, true, false); }
void RasterChanged(benchmark::State& s) { Frame(s, true, true); }
void GLSteady(benchmark::State& s) { Frame(s, true, false, RendererKind::GL); }
void GLChanged(benchmark::State& s) { Frame(s, true, true, RendererKind::GL); }

// The plain GL reference: the UI scene's quads as one batch for its one
// texture, on a context of its own (made current for each frame, as the
// backend makes its own current).
struct PlainGL {
    struct Vertex {
        float x, y, u, v;
        uint8_t rgba[4];
    };
    std::unique_ptr<GlContext> context;
    std::string error;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Color32> pixels;
    GLuint program = 0, texture = 0, vao = 0, vbo = 0, ibo = 0, fbo = 0, color = 0, depth = 0;

    static GLuint Shader(GLenum type, const char* source) {
        GLuint s = glCreateShader(type);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        return s;
    }

    bool Build(const UiScene& ui) {
        Camera* cam = ui.panels.front()->transform()->root()->gameObject()->GetComponentInChildren<Camera>().get();
        const Texture2D* tex = nullptr;
        const Matrix4x4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
        for (const auto& p : ui.panels)
            for (const auto& dc : p->drawCalls) {
                const Mesh* mesh = dc->GetMesh();
                if (!tex) tex = dynamic_cast<const Texture2D*>(dc->GetMainTexture());
                const Matrix4x4 toClip = viewProj * dc->transform()->localToWorldMatrix();
                const auto base = uint16_t(vertices.size());
                for (size_t i = 0; i < mesh->vertices().size(); ++i) {
                    const Vector4 c = toClip * Vector4(mesh->vertices()[i].x, mesh->vertices()[i].y, 0, 1);
                    const Color32 k = mesh->colors32()[i];
                    vertices.push_back(
                        Vertex{c.x / c.w, c.y / c.w, mesh->uv()[i].x, mesh->uv()[i].y, {k.r, k.g, k.b, k.a}});
                }
                for (uint16_t i : mesh->indices16()) indices.push_back(uint16_t(base + i));
            }
        if (!tex) return false;
        context = CreateHeadlessGlContext(&error);
        if (!context) return false;
        const char* vs = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() { gl_Position = vec4(a_position, 0.0, 1.0); v_uv = a_uv; v_color = a_color; }
)";
        const char* fs = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";
        program = glCreateProgram();
        glAttachShader(program, Shader(GL_VERTEX_SHADER, vs));
        glAttachShader(program, Shader(GL_FRAGMENT_SHADER, fs));
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            error = "the plain shader does not link";
            return false;
        }
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // RGBA texels whatever the texture keeps (an alpha-only one reads as white).
        const std::vector<Color32> texels = tex->GetPixels32();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.data());
        const GLint filter = tex->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
        // The backend's frame: RGBA8 colour and 32-bit float depth.
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kW, kH);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, kW, kH);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        glViewport(0, 0, kW, kH);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        pixels.resize(size_t(kW) * kH);
        if (glGetError() != GL_NO_ERROR) {
            error = "OpenGL error while setting up";
            return false;
        }
        return true;
    }

    void Frame() {
        context->MakeCurrent();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
};

PlainGL& Plain() {
    static PlainGL p;
    return p;
}

void PlainFrame(benchmark::State& state) {
    PlainGL& p = Plain();
    if (!p.context) {
        state.SkipWithError(("no plain OpenGL context: " + p.error).c_str());
        return;
    }
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        p.Frame();
        benchmark::DoNotOptimize(p.pixels.data());
    }
    CountProcessCpu(state, cpu);
}

// A vertical list of 500 cells in a 300 x 560 soft-clipped window, dragged
// up and down by a pointer that moves 6 pixels a frame.
struct ScrollList {
    static constexpr int kCells = 500;
    Handle<uikit::UIScrollArea> area;
    Handle<GameObject> rootGo;  // the UI root, shared with the 30 panels
    Handle<GameObject> listGo;  // the list's own panel: what hides it
    uikit::UIPointerState pointer;
    int cells = 0;
    int labels = 0;
    int frame = 0;

    void Build() {
        if (area) return;
        uikit::InstallTextServices();
        uikit::InstallInteractionServices();
        auto tex = Texture2D::Create(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color(1, 1, 1, 1));
        tex->Apply();
        auto mat = Material::Create(Shader::Find("UI/Colored"));
        mat->SetMainTexture(tex);
        auto atlas = GameObject::Create("list atlas")->AddComponent<uikit::UISpriteAtlas>();
        atlas->SetMaterial(mat);
        auto r = std::make_shared<uikit::UISpriteRecord>();
        r->name = "plain";
        r->SetRect(0, 0, 4, 4);
        atlas->sprites.push_back(r);
        Handle<Font> font = Font::GetDefault();
        auto root = uikit::UITools::CreateUI(false);
        rootGo = root->gameObject();
        listGo = uikit::UITools::AddChild(rootGo.get());
        auto panel = listGo->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(1);
        panel->SetClipping(uikit::PanelClipping::SoftEdge);
        panel->SetBaseClipRegion(Vector4(0, 0, 300, 560));
        panel->SetClipSoftness(8, 8);
        area = listGo->AddComponent<uikit::UIScrollArea>();
        area->moveKind = uikit::ScrollMoveKind::Vertical;
        auto label = [&](GameObject* parent, const std::string& text, int size, float x, float y) {
            if (!font) return;
            auto l = uikit::UITools::CreateWidget<uikit::UILabel>(parent);
            l->SetTrueTypeFont(font.get());
            l->SetFontSize(size);
            l->SetDimensions(200, size + 4);
            l->transform()->SetLocalPosition(Vector3(x, y, 0));
            l->SetDepth(4);
            l->SetText(text);
            ++labels;
        };
        for (int i = 0; i < kCells; ++i) {
            auto cell = uikit::UITools::AddSprite(listGo.get(), atlas.get(), "plain");
            cell->SetDimensions(280, 64);
            cell->SetDepth(2);
            cell->transform()->SetLocalPosition(Vector3(0, 240.0f - 70.0f * float(i), 0));
            auto icon = uikit::UITools::AddSprite(cell->gameObject(), atlas.get(), "plain");
            icon->SetDimensions(48, 48);
            icon->SetDepth(3);
            icon->transform()->SetLocalPosition(Vector3(-106, 0, 0));
            label(cell->gameObject(), "Item " + std::to_string(i + 1), 20, 30, 12);
            label(cell->gameObject(), "条目说明 " + std::to_string(i * 7), 14, 30, -14);
            uikit::UITools::AddBoxCollider(cell->gameObject());
            cell->gameObject()->AddComponent<uikit::UIScrollDragForwarder>();
            ++cells;
        }
        Engine::Step(3);
        // Press at the screen's centre, on the list's plane.
        // The UI root's own camera (no event camera runs here).
        Camera* cam = rootGo->GetComponentInChildren<Camera>().get();
        uikit::UICamera::currentCamera = cam;
        pointer.position = Vector2(kW / 2.0f, kH / 2.0f);
        Ray ray = cam->ScreenPointToRay(Vector3(pointer.position.x, pointer.position.y, 0));
        float d = 0;
        Plane(Vector3(0, 0, -1), listGo->transform()->position()).Raycast(ray, d);
        uikit::UICamera::lastHit.point = ray.GetPoint(d);
        uikit::UICamera::currentPointer = &pointer;
        uikit::UICamera::currentPointerId = 0;
        area->HandlePress(true);
        uikit::UICamera::currentPointer = nullptr;
    }

    // One drag step: up for 100 frames, then down for 100.
    void Drag() {
        ++frame;
        const float dir = (frame / 100) % 2 == 0 ? 1.0f : -1.0f;
        pointer.position.y += 6.0f * dir;
        pointer.totalDelta.y += 6.0f * dir;
        uikit::UICamera::currentPointer = &pointer;
        uikit::UICamera::currentPointerId = 0;
        area->HandleDrag();
        uikit::UICamera::currentPointer = nullptr;
    }
};

ScrollList& List() {
    static ScrollList s;
    return s;
}

void ScrollListDrag(benchmark::State& state) {
    ScrollList& list = List();
    list.Build();
    ShowOnly(Shown::List);
    for (auto _ : state) {
        list.Drag();
        Engine::Step();
    }
}

// The bag window with 40 of its 120 slots filled, on the development skin
// and tables.
struct BagWindow {
    static constexpr int kCapacity = 120, kItems = 40;
    Handle<features::Module88Window> window;
    Handle<GameObject> ticker;  // the fixture's frame ticker
    bool opened = false;
    bool ready = false;

    void Build() {
        if (ready) return;
        ready = true;
        ui::RegisterTypes();
        ui::GameGlobals::StaticInit();
        features::RegisterModule88();
        features::scenes::Prepare({"item"});
        ticker = GameObject::Find("FeatureScene");
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        features::ItemCatalog::ResetForTests();
        features::ItemGroupList entries;
        const char* ids[] = {"100301", "100302", "100303", "100304", "22001"};
        for (int32_t i = 0; i < kItems; ++i)
            entries.push_back(std::make_shared<features::ItemGroupEntry>(features::ItemCatalog::kBagContainer,
                                                                         i * 3 % kCapacity, ids[i % 5], 1 + i % 4, 0));
        features::ItemCatalog::Instance().Init(kCapacity, entries);
        features::ItemCatalog::Instance().ProcessQueue();
        Open();
        Close();
    }

    // Opens the window and fills its grid's page.
    void Open() {
        ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(features::Module88Window::kRegistryName, true);
        window = Handle<features::Module88Window>(dynamic_cast<features::Module88Window*>(view));
        if (!window) return;
        opened = true;
        window->Open(0);
        window->OnListDone();
        Engine::Step(3);
    }

    // Closes it, runs the frames of its closing and lets it go, so that
    // the next opening builds it anew.
    void Close() {
        if (!window) return;
        window->Close();
        Engine::Step(15);
        if (window) Object::DestroyImmediate(window->gameObject());
        Engine::Step();
    }
};

BagWindow& Bag() {
    static BagWindow b;
    return b;
}

void BagOpen(benchmark::State& state) {
    BagWindow& bag = Bag();
    bag.Build();
    ShowOnly(Shown::Bag);
    Display::SetRasterEnabled(false);
    for (auto _ : state) {
        bag.Open();
        state.PauseTiming();
        bag.Close();
        state.ResumeTiming();
    }
    if (!bag.opened) state.SkipWithError("the bag window does not open");
}

void BagFrame(benchmark::State& state, bool raster, RendererKind kind) {
    BagWindow& bag = Bag();
    bag.Build();
    ShowOnly(Shown::Bag);
    Display::SetRenderer(kind);
    Display::SetRasterEnabled(raster);
    bag.Open();
    Engine::Step(3);
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        Engine::Step();
        if (raster) benchmark::DoNotOptimize(Display::frame().pixels().data());
    }
    CountProcessCpu(state, cpu);
    bag.Close();
    Display::SetRasterEnabled(false);
    if (!bag.opened) state.SkipWithError("the bag window does not open");
}
void BagFrameUpdate(benchmark::State& s) { BagFrame(s, false, RendererKind::Software); }
void BagFrameRaster(benchmark::State& s) { BagFrame(s, true, RendererKind::Software); }
void BagFrameGL(benchmark::State& s) { BagFrame(s, true, RendererKind::GL); }

void ShowOnly(Shown shown) {
    // The scroll list is made under the UI root the 30 panels have (the kit
    // gives a new UI the first root there is): each screen is hidden by its
    // own objects, not by the root. The bag's fixture ticks the channels and
    // the loader every frame: it runs with the bag only.
    for (const auto& p : Ui().panels) p->gameObject()->SetActive(shown == Shown::Panels);
    if (GameObject* list = List().listGo.get()) list->SetActive(shown == Shown::List);
    if (GameObject* bag = Bag().ticker.get()) bag->SetActive(shown == Shown::Bag);
    Engine::Step();
}

struct Fill {
    FrameBuffer fb{kW, kH};
    Texture2D tex{256, 256};
    std::vector<RasterVertex> quad;
    std::vector<uint16_t> idx = {0, 1, 2, 2, 3, 0};
    Fill() {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) tex.SetPixel(x, y, Color(x / 255.0f, y / 255.0f, 0.5f, 0.75f));
        tex.Apply();
        auto v = [](float x, float y, float u, float t) {
            RasterVertex r;
            r.position = Vector4(x, y, 0, 1);
            r.local = Vector2(x * kW / 2, y * kH / 2);
            r.uv = Vector2(u, t);
            r.color = Color32(255, 230, 200, 255);
            return r;
        };
        quad = {v(-1, -1, 0, 0), v(-1, 1, 0, 1), v(1, 1, 1, 1), v(1, -1, 1, 0)};
    }
};

Fill& F() {
    static Fill f;
    return f;
}

void FillOurs(benchmark::State& state) {
    Fill& f = F();
    RasterState st;
    st.viewport = Rect(0, 0, kW, kH);
    st.scissor = f.fb.bounds();
    st.texture = &f.tex;
    for (auto _ : state) {
        raster::DrawTriangles(f.fb, st, f.quad, f.idx);
        benchmark::DoNotOptimize(f.fb.pixels().data());
        benchmark::ClobberMemory();
    }
}

void FillReference(benchmark::State& state) {
    Fill& f = F();
    for (auto _ : state) {
        std::memset(f.fb.pixels().data(), 0x40, f.fb.pixels().size() * sizeof(Color32));
        benchmark::DoNotOptimize(f.fb.pixels().data());
        benchmark::ClobberMemory();
    }
}

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    benchsupport::FixLayout(argv);
    // Nine rounds: the GL frames share the machine's cores with llvmpipe's
    // threads, and their ratios to the plain reference need more pairs
    // than the single-threaded cases to settle.
    const int rounds = benchsupport::TakeRounds(argc, argv, 9);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Debug::SetEcho(false);
    uikit::RegisterTypes();
    Ui().Build();
    // The renderer the client draws with by default on this machine; its
    // ratios are the chosen renderer's, printed again under "default".
    const std::string defaultWhy = Display::ChooseDefaultRenderer();
    const bool defaultGL = Display::renderer() == RendererKind::GL;
    benchmark::RegisterBenchmark("ui_frame/steady", FrameSteady)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ui_frame/changed", FrameChanged)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ui_frame_raster/steady", RasterSteady)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ui_frame_raster/changed", RasterChanged)->Unit(benchmark::kMillisecond);
    // The plain GL reference runs between our two GL frames, so that each
    // is measured next to it.
    benchmark::RegisterBenchmark("ui_frame_gl/steady", GLSteady)->Unit(benchmark::kMillisecond);
    if (!Plain().Build(Ui())) std::fprintf(stderr, "bench_uikit: no plain GL reference (%s)\n", Plain().error.c_str());
    benchmark::RegisterBenchmark("plain_gl/frame", PlainFrame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ui_frame_gl/changed", GLChanged)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("scroll_list/drag", ScrollListDrag)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bag_window/open", BagOpen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bag_window/frame", BagFrameUpdate)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bag_window_raster/frame", BagFrameRaster)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bag_window_gl/frame", BagFrameGL)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("raster_fill/ours", FillOurs);
    benchmark::RegisterBenchmark("raster_fill/reference", FillReference);
    Recorder recorder;
    benchsupport::RunRounds(recorder, rounds);
    auto time = [&](const std::string& name) { return recorder.Time(name); };
    std::printf("scene: %zu sprites in %zu panels, %d draw calls, %d vertices\n", Ui().sprites.size(),
                Ui().panels.size(), Ui().drawCalls, Ui().vertices);
    for (const char* what : {"ui_frame/steady", "ui_frame/changed", "ui_frame_raster/steady", "ui_frame_raster/changed",
                             "ui_frame_gl/steady", "ui_frame_gl/changed", "plain_gl/frame", "bag_window/open",
                             "bag_window/frame", "bag_window_raster/frame", "bag_window_gl/frame"})
        if (double ns = time(what); ns > 0) std::printf("%s: %.2f ms of the 33.3 ms frame budget\n", what, ns / 1e6);
    if (double ns = time("scroll_list/drag"); ns > 0)
        std::printf(
            "scroll_list/drag: %d cells, %d labels, %d frames, the content at y %.0f: %.2f ms of the 33.3 "
            "ms frame budget\n",
            List().cells, List().labels, List().frame, List().area->transform()->localPosition().y, ns / 1e6);
    const double fill = time("raster_fill/ours"), ref = time("raster_fill/reference");
    if (fill > 0 && ref > 0)
        std::printf("raster_fill: %.1f Mpixel/s, memset %.1f Mpixel/s\n", double(kW) * kH * 1e3 / fill,
                    double(kW) * kH * 1e3 / ref);
    const struct {
        const char* ratio;
        const char* run;
    } frames[] = {{"ui_frame_steady_vs_budget", "ui_frame/steady"},
                  {"ui_frame_changed_vs_budget", "ui_frame/changed"},
                  {"ui_frame_raster_steady_vs_budget", "ui_frame_raster/steady"},
                  {"ui_frame_raster_changed_vs_budget", "ui_frame_raster/changed"},
                  {"ui_frame_gl_steady_vs_budget", "ui_frame_gl/steady"},
                  {"ui_frame_gl_changed_vs_budget", "ui_frame_gl/changed"},

                  {"scroll_list_drag_vs_budget", "scroll_list/drag"},
                  {"bag_window_open_vs_budget", "bag_window/open"},
                  {"bag_window_frame_vs_budget", "bag_window/frame"},
                  {"bag_window_raster_frame_vs_budget", "bag_window_raster/frame"},
                  {"bag_window_gl_frame_vs_budget", "bag_window_gl/frame"}};
    for (const auto& f : frames)
        if (double ns = time(f.run); ns > 0) std::printf("ratio %s %.3f\n", f.ratio, ns / kBudgetNs);
    for (const char* kind : {"steady", "changed"}) {
        const double r = recorder.Ratio(std::string("ui_frame_gl/") + kind, std::string("ui_frame_raster/") + kind);
        if (r > 0) std::printf("ratio ui_frame_gl_%s_vs_software %.3f\n", kind, r);
    }
    if (double r = recorder.Ratio("ui_frame_gl/steady", "plain_gl/frame"); r > 0)
        std::printf("ratio ui_frame_gl_vs_plain_gl %.3f\n", r);
    if (double r = recorder.Ratio("ui_frame_gl/changed", "plain_gl/frame"); r > 0)
        std::printf("ratio ui_frame_gl_changed_vs_plain_gl %.3f\n", r);
    if (double r = recorder.Ratio("raster_fill/ours", "raster_fill/reference"); r > 0)
        std::printf("ratio raster_fill %.3f\n", r);
    std::printf("default renderer: %s (%s)\n", defaultGL ? "gl" : "software", defaultWhy.c_str());
    const char* drawn = defaultGL ? "ui_frame_gl/" : "ui_frame_raster/";
    for (const char* kind : {"steady", "changed"})
        if (double ns = time(std::string(drawn) + kind); ns > 0)
            std::printf("ratio ui_frame_default_%s_vs_budget %.3f\n", kind, ns / kBudgetNs);
    if (double ns = time(defaultGL ? "bag_window_gl/frame" : "bag_window_raster/frame"); ns > 0)
        std::printf("ratio bag_window_default_frame_vs_budget %.3f\n", ns / kBudgetNs);
    if (double r = recorder.Ratio(std::string(drawn) + "steady", "plain_gl/frame"); r > 0)
        std::printf("ratio ui_frame_default_vs_plain_gl %.3f\n", r);
    if (double r = recorder.Ratio(std::string(drawn) + "changed", "plain_gl/frame"); r > 0)
        std::printf("ratio ui_frame_default_changed_vs_plain_gl %.3f\n", r);
    Engine::Reset();
    benchmark::Shutdown();
    return 0;
}
