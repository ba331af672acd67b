// Shared helpers of the UI kit's tests: a fixture with a fresh engine on the
// deterministic driver and a small screen, a generated atlas texture, and
// builders for a UI root with a camera and a panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Raster.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "uikit/RegisterTypes.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIDebugOverlay.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIElement.h"
#include "uikit/UIKitServices.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace kittest {

using engine::Handle;

// A fresh engine per test, the given screen size and no pictures drawn
// unless a test turns the rasteriser on.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::RegisterTypes();
        engine::test::Reset();
        engine::Screen::SetResolution(ScreenWidth(), ScreenHeight(), false);
        engine::Display::SetRasterEnabled(false);
        uikit::UITools::ResetSoundState();
    }
    void TearDown() override {
        engine::test::Shutdown();
        uikit::UIDebugOverlay::Reset();
        engine::Screen::SetResolution(1136, 640, true);
        engine::Display::SetRasterEnabled(true);
    }
    virtual int ScreenWidth() const { return 1136; }
    virtual int ScreenHeight() const { return 640; }
};

// Stand-ins for the kit's upper layers; a test installs the one it needs
// with engine::ScopedService. An empty function answers as nothing would.
struct FakeEventCameras : uikit::IUIEventCameras {
    std::function<std::vector<engine::Camera*>()> cameras;
    std::function<void(engine::GameObject&)> addEventCamera;
    std::function<engine::GameObject*()> hoveredObject;
    std::vector<engine::Camera*> Cameras() override { return cameras ? cameras() : std::vector<engine::Camera*>{}; }
    void AddEventCamera(engine::GameObject& o) override {
        if (addEventCamera) addEventCamera(o);
    }
    engine::GameObject* HoveredObject() override { return hoveredObject ? hoveredObject() : nullptr; }
};

struct FakeText : uikit::IUIText {
    std::function<void(uikit::UIElement&, const std::string&)> setLabelText;
    std::function<engine::Vector2(uikit::UIElement&)> labelPrintedSize;
    void RefreshFontsAndLabels(uikit::UISpriteAtlas&) override {}
    void SetLabelText(uikit::UIElement& label, const std::string& text) override {
        if (setLabelText) setLabelText(label, text);
    }
    engine::Vector2 LabelPrintedSize(uikit::UIElement& label) override {
        return labelPrintedSize ? labelPrintedSize(label) : engine::Vector2(0, 0);
    }
    engine::Color ParseColor(const std::string&, int) override { return engine::Color::white; }
    std::string StripSymbols(const std::string& text) override { return text; }
};

// Records what the interaction layer is told.
struct FakeInteraction : uikit::IUIInteraction {
    std::vector<std::string> calls;
    void ScrollAreaPanelMoved(engine::GameObject& o) override { calls.push_back("moved:" + o.name()); }
    void ScrollAreaClipRegionChanged(engine::GameObject& o) override { calls.push_back("clip:" + o.name()); }
    void BeginPositionSpring(engine::Transform&, const engine::Vector3& to, float strength) override {
        calls.push_back("spring:" + to.ToString() + "@" + std::to_string(int(strength)));
    }
    void StopPositionSpring(engine::Transform&) override { calls.push_back("stop"); }
};

// One sprite of a generated atlas: its rectangle (pixels from the top-left
// of the texture), borders (left, bottom, right, top), paddings and colours.
struct SpriteSpec {
    std::string name;
    int x, y, w, h;
    int borderL = 0, borderB = 0, borderR = 0, borderT = 0;
    engine::Color edge = engine::Color::white;    // colour of the border band
    engine::Color centre = engine::Color::white;  // colour inside the borders
    int padL = 0, padR = 0, padT = 0, padB = 0;
};

// An atlas on its own object, drawing from a texture of texW x texH in which
// every sprite's pixels are painted with its colours (point sampled, so
// pictures are crisp).
inline Handle<uikit::UISpriteAtlas> MakeAtlas(int texW, int texH, const std::vector<SpriteSpec>& specs,
                                              const char* shader = "UI/Colored") {
    Handle<engine::Texture2D> tex = engine::Texture2D::Create(texW, texH);
    tex->SetFilterMode(engine::FilterMode::Point);
    tex->SetWrapMode(engine::TextureWrapMode::Clamp);
    for (const SpriteSpec& s : specs) {
        for (int py = 0; py < s.h; ++py)
            for (int px = 0; px < s.w; ++px) {
                // py counts from the sprite's top row; texture rows from the bottom.
                bool inner = px >= s.borderL && px < s.w - s.borderR && py >= s.borderT && py < s.h - s.borderB;
                tex->SetPixel(s.x + px, texH - 1 - (s.y + py), inner ? s.centre : s.edge);
            }
    }
    tex->Apply();
    Handle<engine::Material> mat = engine::Material::Create(engine::Shader::Find(shader));
    mat->SetName("atlas material");
    mat->SetMainTexture(tex);
    Handle<engine::GameObject> go = engine::GameObject::Create("Atlas");
    Handle<uikit::UISpriteAtlas> atlas = go->AddComponent<uikit::UISpriteAtlas>();
    atlas->SetMaterial(mat);
    for (const SpriteSpec& s : specs) {
        auto r = std::make_shared<uikit::UISpriteRecord>();
        r->name = s.name;
        r->SetRect(s.x, s.y, s.w, s.h);
        r->SetBorder(s.borderL, s.borderB, s.borderR, s.borderT);
        r->paddingLeft = s.padL;
        r->paddingRight = s.padR;
        r->paddingTop = s.padT;
        r->paddingBottom = s.padB;
        atlas->sprites.push_back(r);
    }
    return atlas;
}

// A UI root with its camera and panel (UITools::CreateUI).
inline Handle<uikit::UIRenderPanel> MakeRoot() { return uikit::UITools::CreateUI(false); }

// The pixel at screen coordinates (origin bottom-left) of the last frame.
inline engine::Color32 Pixel(int x, int y) { return engine::Display::frame().GetPixel(x, y); }

}  // namespace kittest
