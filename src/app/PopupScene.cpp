/*
 * Builds a window in code, without any asset file: a white texture is cut into three sprites, and
 * each widget gets its look from size and tint alone. BuildPopupListScene makes the atlas, a root
 * panel and a window panel, then hangs the popup list and the toggles on the window. User input
 * comes back through the onChange delegates, which find the sender through the class's current()
 * pointer and write to the log.
 */
#include "PopupScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/interaction/UIPopupList.h"
#include "uikit/interaction/UIToggleSwitch.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace app {
namespace {

using engine::Color;
using engine::Handle;
using engine::Vector3;

// "plain" (white), "frame" (a white 12 x 12 sprite with borders of 4) and
// "tick", tinted per use.
Handle<uikit::UISpriteAtlas> SceneAtlas() {
    // Every pixel is white, so the sprites differ just in their rectangle and border, and the tint
    // alone gives the colour.
    Handle<engine::Texture2D> tex = engine::Texture2D::Create(32, 16, engine::TextureFormat::RGBA32, false, "popup");
    tex->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) tex->SetPixel(x, y, Color(1, 1, 1, 1));
    tex->Apply();
    Handle<engine::Material> mat = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    mat->SetMainTexture(tex);
    Handle<uikit::UISpriteAtlas> atlas =
        engine::GameObject::Create("Popup Atlas")->AddComponent<uikit::UISpriteAtlas>();
    atlas->SetMaterial(mat);
    // Sprites are squares along the texture's top or bottom row of coordinates (y 0): w serves as
    // both width and height, and one border value is used for all four sides.
    auto add = [&](const char* name, int x, int w, int border) {
        auto r = std::make_shared<uikit::UISpriteRecord>();
        r->name = name;
        r->SetRect(x, 0, w, w);
        r->SetBorder(border, border, border, border);
        atlas->sprites.push_back(std::move(r));
    };
    // The rectangles cover x 0-3, 4-15 and 16-23, so they do not overlap, and the tallest (12)
    // fits the 16 rows.
    add("plain", 0, 4, 0);
    // Borders of 4 on a 12-pixel sprite leave a 4 x 4 middle.
    add("frame", 4, 12, 4);
    add("tick", 16, 8, 0);
    return atlas;
}

// Makes a label that grows with its text, so callers pass no size; x and y are relative to the
// parent object.
Handle<uikit::UILabel> Label(engine::GameObject* parent, engine::Font* font, const std::string& text, int size, float x,
                             float y) {
    Handle<uikit::UILabel> l = uikit::UITools::CreateWidget<uikit::UILabel>(parent);
    l->SetTrueTypeFont(font);
    l->SetFontSize(size);
    l->SetOverflowMethod(uikit::UILabel::Overflow::ResizeFreely);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    l->SetText(text);
    return l;
}

}  // namespace

void BuildPopupListScene() {
    Handle<engine::Font> font = engine::Font::GetDefault();
    // Checked before anything is created, so without a font the scene stays empty apart from the
    // logged error.
    if (!font) {
        engine::Debug::LogError("popup scene: no font to draw with");
        return;
    }
    Handle<uikit::UISpriteAtlas> atlas = SceneAtlas();
    Handle<uikit::UIRenderPanel> root = uikit::UITools::CreateUI(false);
    Handle<engine::GameObject> window = uikit::UITools::AddChild(root->gameObject());
    window->SetName("Popup Window");
    window->AddComponent<uikit::UIRenderPanel>()->SetDepth(1);

    Handle<uikit::UIAtlasSprite> back = uikit::UITools::AddSprite(window.get(), atlas.get(), "plain");
    back->SetDimensions(640, 420);
    back->SetColor(Color(0.13f, 0.16f, 0.24f, 1));
    Label(window.get(), font.get(), "语言 Language", 26, 0, 160);

    // The popup: a 200 x 40 box at (0, 100), the list opening below it.
    Handle<uikit::UIAtlasSprite> box = uikit::UITools::AddSprite(window.get(), atlas.get(), "frame");
    box->gameObject()->SetName("Language Box");
    box->SetDimensions(200, 40);
    box->SetColor(Color(0.3f, 0.35f, 0.5f, 1));
    box->transform()->SetLocalPosition(Vector3(0, 100, 0));
    uikit::UITools::AddBoxCollider(box->gameObject());
    // Starts empty and is filled by the onChange handler below; as a child of the box, its (0, 0)
    // is the box's own origin.
    Handle<uikit::UILabel> shown = Label(box->gameObject(), font.get(), "", 24, 0, 0);
    Handle<uikit::UIPopupList> popup = box->gameObject()->AddComponent<uikit::UIPopupList>();
    popup->atlas = atlas;
    popup->trueTypeFont = font;
    popup->fontSize = 24;
    popup->backgroundSprite = "frame";
    popup->highlightSprite = "frame";
    popup->backgroundColor = Color(0.2f, 0.22f, 0.3f, 1);
    popup->highlightColor = Color(0.85f, 0.65f, 0.3f, 1);
    popup->position = uikit::UIPopupList::Position::Below;
    popup->items = {"English", "中文", "日本語"};
    // The lambda holds its own copy of the label handle, since the local variable is gone by the
    // time a pick arrives.
    uikit::EventDelegate::Add(&popup->onChange, engine::Callback<void()>([shown] {
        uikit::UIPopupList* p = uikit::UIPopupList::current();
        // current() can be null and the list can have no value; both must be ruled out before the
        // dereferences below.
        if (p == nullptr || !p->GetValue()) return;
        // A label that no longer exists is skipped, but the pick is still logged.
        if (shown) shown->SetText(*p->GetValue());
        engine::Debug::Log("popup list: picked '" + *p->GetValue() + "'");
    }));

    // Three toggles of one group, the middle one on.
    const char* names[] = {"Slow", "Normal", "Fast"};
    for (int i = 0; i < 3; ++i) {
        Handle<uikit::UIAtlasSprite> frame = uikit::UITools::AddSprite(window.get(), atlas.get(), "frame");
        frame->gameObject()->SetName(names[i]);
        frame->SetDimensions(40, 40);
        frame->SetColor(Color(0.5f, 0.55f, 0.65f, 1));
        // Gives x -160, 0 and 160 for i = 0, 1 and 2.
        frame->transform()->SetLocalPosition(Vector3(-160.0f + 160.0f * float(i), -120, 0));
        uikit::UITools::AddBoxCollider(frame->gameObject());
        Handle<uikit::UIAtlasSprite> tick = uikit::UITools::AddSprite(frame->gameObject(), atlas.get(), "tick");
        tick->SetDimensions(24, 24);
        tick->SetColor(Color(0.4f, 0.9f, 0.5f, 1));
        // 40 below the frame's origin puts the caption under the 40-high frame instead of over the
        // tick.
        Label(frame->gameObject(), font.get(), names[i], 20, 0, -40);
        Handle<uikit::UIToggleSwitch> toggle = frame->gameObject()->AddComponent<uikit::UIToggleSwitch>();
        // The same number on all three ties them into one group; a different number would take a
        // toggle out of it.
        toggle->group = 1;
        toggle->activeSprite = tick;
        // True for i = 1 alone, so "Normal" starts on.
        toggle->startsActive = i == 1;
        uikit::EventDelegate::Add(&toggle->onChange, engine::Callback<void()>([] {
            uikit::UIToggleSwitch* t = uikit::UIToggleSwitch::current();
            // A toggle that has just gone off also has a false value here and logs nothing, so the
            // log names the toggle that went on.
            if (t != nullptr && t->GetValue()) engine::Debug::Log("toggle group: '" + t->gameObject()->name() + "' on");
        }));
    }
}

}  // namespace app
