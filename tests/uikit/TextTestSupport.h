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
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "KitTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Font.h"
#include "uikit/RegisterTypes.h"
#include "uikit/text/Localization.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextInputHost.h"
#include "uikit/text/UITextKit.h"
#include "uikit/text/UITextLayout.h"

namespace texttest {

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

class TextTest : public kittest::KitTest {
protected:
    std::optional<engine::ScopedService<uikit::IUITextInputHost>> inputHost_;

    void SetUp() override {
        kittest::KitTest::SetUp();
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
        kittest::KitTest::TearDown();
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

}  // namespace texttest
