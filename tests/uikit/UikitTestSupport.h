// Shared helpers of the UI kit's tests: a fixture with a fresh engine on the
// deterministic driver and a small screen, a generated atlas texture, and
// builders for a UI root with a camera and a panel.
// Shared helpers of the event camera's tests: a fixture with the input layer
// installed, a recorder of every notification, buttons (a textured quad with
// a fitted collider) and pointer input pushed through the input seam.
// Shared helpers of the text layer's tests: a fixture that puts the text
// layer in place on a fresh engine, and a bitmap font made in code whose
// glyph numbers are easy to reason about.
//
// The made font (default size 16, a 256 x 256 texture):
//   'a'..'z', 'A'..'Z', '0'..'9' and the punctuation below: advance 10,
//       quad 8 x 12 at offset (1, 2);
//   ' ': advance 10, no pixels;
//   '_' (underline) and '-' (strike-through): advance 10, 10 x 2 at
//       offsetY 13 and 8;
//   '中' '文' '字' '汉': advance 16, quad 16 x 16 at offset (0, 0);
//   'W': advance 60 (a wide glyph), quad 58 x 12.
// Glyph n lies at texture pixel (16 (n % 16), 16 (n / 16)).
// Shared helpers of the interaction components' tests: the input layer and
// the text layer in place, a made bitmap font, an atlas with a bordered
// background and a highlight sprite, and a popup list built from them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/io/Assets.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Raster.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "uikit/RegisterTypes.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIDebugOverlay.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIElement.h"
#include "uikit/UIKitServices.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/interaction/UIPopupList.h"
#include "uikit/interaction/UIToggleSwitch.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/text/Localization.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextInputHost.h"
#include "uikit/text/UITextKit.h"
#include "uikit/text/UITextLayout.h"

namespace uikit::test {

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
    void BeginWorldPositionSpring(engine::Transform&, const engine::Vector3& to, float strength) override {
        calls.push_back("world spring:" + to.ToString() + "@" + std::to_string(int(strength)));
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

inline std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

// Takes the notifications recorded so far.
inline std::vector<std::string> TakeNotes() {
    std::vector<std::string> out;
    out.swap(Notes());
    return out;
}

// Records "object:Notification(argument)" for every notification it gets.
class NoteTaker : public engine::MonoBehaviour {
public:
    void Note(const std::string& what) { Notes().push_back(gameObject()->name() + ":" + what); }
    static std::string Name(engine::GameObject* go) { return go != nullptr ? go->name() : "null"; }
    static std::string Vec(engine::Vector2 v) {
        std::ostringstream o;
        o << "(" << v.x << "," << v.y << ")";
        return o.str();
    }

    void OnHover(bool b) { Note(std::string("OnHover(") + (b ? "true" : "false") + ")"); }
    void OnPress(bool b) { Note(std::string("OnPress(") + (b ? "true" : "false") + ")"); }
    void OnSelect(bool b) { Note(std::string("OnSelect(") + (b ? "true" : "false") + ")"); }
    void OnTooltip(bool b) { Note(std::string("OnTooltip(") + (b ? "true" : "false") + ")"); }
    void OnClick() { Note("OnClick"); }
    void OnDoubleClick() { Note("OnDoubleClick"); }
    void OnDragStart() { Note("OnDragStart"); }
    void OnDragEnd() { Note("OnDragEnd"); }
    void OnDrag(engine::Vector2 d) { Note("OnDrag" + Vec(d)); }
    void OnDragOver(engine::GameObject* go) { Note("OnDragOver(" + Name(go) + ")"); }
    void OnDragOut(engine::GameObject* go) { Note("OnDragOut(" + Name(go) + ")"); }
    void OnDrop(engine::GameObject* go) { Note("OnDrop(" + Name(go) + ")"); }
    void OnScroll(float f) {
        std::ostringstream o;
        o << "OnScroll(" << f << ")";
        Note(o.str());
    }
    void OnKey(int key) { Note("OnKey(" + std::to_string(key) + ")"); }
};

inline const engine::ClassRegistrar kNoteTakerClass = engine::Class<NoteTaker>("KitTestNoteTaker")
                                                          .Base<engine::MonoBehaviour>()
                                                          .Method("OnHover", &NoteTaker::OnHover)
                                                          .Method("OnPress", &NoteTaker::OnPress)
                                                          .Method("OnSelect", &NoteTaker::OnSelect)
                                                          .Method("OnTooltip", &NoteTaker::OnTooltip)
                                                          .Method("OnClick", &NoteTaker::OnClick)
                                                          .Method("OnDoubleClick", &NoteTaker::OnDoubleClick)
                                                          .Method("OnDragStart", &NoteTaker::OnDragStart)
                                                          .Method("OnDragEnd", &NoteTaker::OnDragEnd)
                                                          .Method("OnDrag", &NoteTaker::OnDrag)
                                                          .Method("OnDragOver", &NoteTaker::OnDragOver)
                                                          .Method("OnDragOut", &NoteTaker::OnDragOut)
                                                          .Method("OnDrop", &NoteTaker::OnDrop)
                                                          .Method("OnScroll", &NoteTaker::OnScroll)
                                                          .Method("OnKey", &NoteTaker::OnKey);

// A fresh kit with the input layer, on the given platform (the phone's by
// default: touches, no mouse, keys or controller).
class EventTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        uikit::UICamera::ResetStatics();
        uikit::InstallInputServices();
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        Notes().clear();
        material = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    }
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        Notes().clear();
        KitTest::TearDown();
        uikit::UICamera::ResetStatics();
    }

    // A fresh engine and kit within a test (frames of `delta` seconds).
    void Fresh(double delta = 1.0 / 30.0) {
        engine::test::Reset(delta);
        uikit::UICamera::ResetStatics();
        uikit::InstallInputServices();
        Notes().clear();
        material = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    }

    // A UI root (its camera carries the event camera) on a platform.
    Handle<uikit::UIRenderPanel> Root(engine::RuntimePlatform platform = engine::RuntimePlatform::IPhonePlayer) {
        engine::Application::SetPlatform(platform);
        Handle<uikit::UIRenderPanel> root = MakeRoot();
        camera = uikit::UICamera::GetMainEventCamera();
        return root;
    }

    // A w x h quad with a fitted collider and a note taker, at (x, y) in its
    // parent's space.
    Handle<engine::GameObject> Button(engine::GameObject* parent, const char* name, float x, float y, int w = 100,
                                      int h = 100, int depth = 0) {
        Handle<uikit::UITextureQuad> q = uikit::UITools::CreateWidget<uikit::UITextureQuad>(parent);
        q->gameObject()->SetName(name);
        q->SetMaterial(material.get());
        q->SetDimensions(w, h);
        q->SetDepth(depth);
        q->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        uikit::UITools::AddBoxCollider(q->gameObject());
        q->gameObject()->AddComponent<NoteTaker>();
        return q->gameObject();
    }

    // Where an object's centre is on the screen.
    engine::Vector2 At(engine::GameObject* go, engine::Vector2 offset = {0, 0}) {
        engine::Vector3 s = uikit::UICamera::GetMainCamera()->WorldToScreenPoint(go->transform()->position());
        return engine::Vector2(s.x + offset.x, s.y + offset.y);
    }

    static void Finger(engine::InputEvent::Type type, int finger, engine::Vector2 at) {
        engine::InputEvent e;
        e.type = type;
        e.finger = finger;
        e.position = at;
        engine::InputEvents::Push(e);
    }
    static void Mouse(engine::InputEvent::Type type, engine::Vector2 at, int button = 0) {
        engine::InputEvent e;
        e.type = type;
        e.button = button;
        e.position = at;
        engine::InputEvents::Push(e);
    }
    static void Key(engine::InputEvent::Type type, int code) {
        engine::InputEvent e;
        e.type = type;
        e.keyCode = code;
        engine::InputEvents::Push(e);
    }
    static void Stick(const char* axis, float value) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Axis;
        e.text = axis;
        e.value = value;
        engine::InputEvents::Push(e);
    }
    // Press and release in two frames (the mouse, or finger 0 on a phone).
    static void Tap(engine::Vector2 at) {
        Mouse(engine::InputEvent::Type::MouseMove, at);
        Mouse(engine::InputEvent::Type::MouseDown, at);
        engine::test::Step();
        Mouse(engine::InputEvent::Type::MouseUp, at);
        engine::test::Step();
    }

    uikit::UICamera* camera = nullptr;
    Handle<engine::Material> material;
};

using engine::Handle;

inline std::u16string U(const std::string& s) { return engine::Utf8ToUtf16(s); }
inline std::string U8(const std::u16string& s) { return engine::Utf16ToUtf8(s); }

// The input side as a text test sets it up: each part a replaceable call,
// none set meaning "not there".
struct FakeInputHost final : uikit::IUITextInputHost {
    std::function<engine::GameObject*()> selectedObject;
    std::function<void(engine::GameObject* go)> setSelectedObject;
    std::function<engine::Camera*()> currentCamera;
    std::function<std::shared_ptr<uikit::UIOnScreenKeyboard>(const uikit::UIKeyboardRequest& request)> openKeyboard;
    std::function<std::string()> compositionString;
    std::function<void(bool on, const engine::Vector2& cursor)> setComposition;

    engine::GameObject* SelectedObject() override { return selectedObject ? selectedObject() : nullptr; }
    void SetSelectedObject(engine::GameObject* go) override {
        if (setSelectedObject) setSelectedObject(go);
    }
    engine::Camera* CurrentCamera() override { return currentCamera ? currentCamera() : nullptr; }
    std::shared_ptr<uikit::UIOnScreenKeyboard> OpenKeyboard(const uikit::UIKeyboardRequest& request) override {
        return openKeyboard ? openKeyboard(request) : nullptr;
    }
    std::string CompositionString() override { return compositionString ? compositionString() : std::string(); }
    void SetComposition(bool on, const engine::Vector2& cursor) override {
        if (setComposition) setComposition(on, cursor);
    }
};

inline FakeInputHost& TestInputHost() {
    static FakeInputHost host;
    return host;
}

class TextTest : public uikit::test::KitTest {
protected:
    std::optional<engine::ScopedService<uikit::IUITextInputHost>> inputHost_;

    void SetUp() override {
        uikit::test::KitTest::SetUp();
        uikit::RegisterTypes();
        uikit::InstallTextServices();
        inputHost_.emplace(&TestInputHost());
        uikit::UITextLayout::ResetForTests();
        uikit::UIInput::ResetForTests();
        uikit::Localization::ResetForTests();
        TestInputHost() = FakeInputHost{};
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        TestInputHost() = FakeInputHost{};
        inputHost_.reset();
        uikit::UIInput::ResetForTests();
        uikit::Localization::ResetForTests();
        uikit::UITextLayout::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        uikit::test::KitTest::TearDown();
    }
};

inline void AddGlyph(uikit::BitmapFontData& data, int code, int index, int w, int h, int ox, int oy, int adv) {
    uikit::BitmapGlyph* g = data.GetGlyph(code, true);
    g->x = 16 * (index % 16);
    g->y = 16 * (index / 16);
    g->width = w;
    g->height = h;
    g->offsetX = ox;
    g->offsetY = oy;
    g->advance = adv;
}

inline Handle<uikit::UIFont> MakeBitmapFont(const char* name = "test font") {
    auto tex = engine::Texture2D::Create(256, 256);
    tex->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) tex->SetPixel(x, y, engine::Color(1, 1, 1, 1));
    tex->Apply();
    auto mat = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    mat->SetMainTexture(tex);
    Handle<engine::GameObject> go = engine::GameObject::Create(name);
    Handle<uikit::UIFont> font = go->AddComponent<uikit::UIFont>();
    font->material = engine::Assets::Keep(mat);
    uikit::BitmapFontData& d = *font->bitmapData;
    d.SetSize(16);
    d.SetTexWidth(256);
    d.SetTexHeight(256);
    int n = 0;
    const std::string plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVXYZ0123456789.,!?'\"[]()/=:;+*#&%<>@";
    for (char c : plain) AddGlyph(d, c, n++, 8, 12, 1, 2, 10);
    AddGlyph(d, ' ', n++, 0, 0, 0, 0, 10);
    AddGlyph(d, '_', n++, 10, 2, 0, 13, 10);
    AddGlyph(d, '-', n++, 10, 2, 0, 8, 10);
    for (char16_t c : std::u16string(u"中文字汉")) AddGlyph(d, c, n++, 16, 16, 0, 0, 16);
    AddGlyph(d, 'W', n++, 58, 12, 1, 2, 60);
    return font;
}

// Sets the text engine up for the made font at scale 1 and calls Refresh.
inline void UseBitmapFont(uikit::UIFont* font, int regionWidth = 1000000) {
    uikit::UITextLayout::bitmapFont = font;
    uikit::UITextLayout::dynamicFont = nullptr;
    uikit::UITextLayout::fontSize = 16;
    uikit::UITextLayout::fontScale = 1.0f;
    uikit::UITextLayout::regionWidth = regionWidth;
    uikit::UITextLayout::Refresh();
}

using engine::Handle;

class InteractionTest : public uikit::test::EventTest {
protected:
    void SetUp() override {
        uikit::test::EventTest::SetUp();
        uikit::InstallTextServices();
        uikit::UITextLayout::ResetForTests();
        uikit::Localization::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        uikit::Localization::ResetForTests();
        uikit::UITextLayout::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        uikit::test::EventTest::TearDown();
    }

    // The atlas: "bg" 16 x 16 with borders of 4 (grey edge, dark centre),
    // "hl" 8 x 8 with borders of 2, "box" and "tick" plain.
    Handle<uikit::UISpriteAtlas> Atlas() {
        return uikit::test::MakeAtlas(
            64, 64,
            {{"bg", 0, 0, 16, 16, 4, 4, 4, 4, engine::Color(0.5f, 0.5f, 0.55f, 1),
              engine::Color(0.15f, 0.16f, 0.2f, 1)},
             {"hl", 16, 0, 8, 8, 2, 2, 2, 2, engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)},
             {"box", 32, 0, 8, 8},
             {"tick", 40, 0, 8, 8}});
    }

    // A 120 x 24 clickable box with a popup list of `items` on it.
    Handle<uikit::UIPopupList> Popup(engine::GameObject* parent, const std::vector<std::string>& items, float x,
                                     float y) {
        if (!atlas) atlas = Atlas();
        if (!font) font = uikit::test::MakeBitmapFont();
        Handle<uikit::UIAtlasSprite> box = uikit::UITools::AddSprite(parent, atlas.get(), "box");
        box->gameObject()->SetName("Popup");
        box->SetDimensions(120, 24);
        box->SetColor(engine::Color(0.3f, 0.35f, 0.5f, 1));
        box->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        uikit::UITools::AddBoxCollider(box->gameObject());
        Handle<uikit::UIPopupList> popup = box->gameObject()->AddComponent<uikit::UIPopupList>();
        popup->atlas = atlas;
        popup->bitmapFont = font;
        popup->backgroundSprite = "bg";
        popup->highlightSprite = "hl";
        popup->items = items;
        popup->position = uikit::UIPopupList::Position::Below;
        return popup;
    }

    Handle<uikit::UISpriteAtlas> atlas;
    Handle<uikit::UIFont> font;
};

}  // namespace uikit::test
