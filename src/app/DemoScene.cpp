/*
 * Paints a small sprite atlas in code and builds from it a window that can be tapped and dragged.
 * BuildDemoScene makes the atlas first, then the UI root and a window with its own panel, and
 * hangs the sprites under the window, so that moving the window moves them all. The pointer
 * callbacks sit on the frame sprite but change the window's position.
 */
#include "DemoScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace app {
namespace {

using engine::Color;
using engine::Handle;
using engine::Vector3;

// A 32 x 32 atlas painted pixel by pixel (rows counted from the top):
//   "frame"  0,0 16x16, borders 5: dark outline, gold band, blue centre;
//   "bar"    16,0 16x8: a green gradient;
//   "slot"   16,8 16x8, borders 3: a dark inset;
//   "disc"   0,16 16x16: an orange disc.
Handle<uikit::UISpriteAtlas> MakeAtlas() {
    const int S = 32;
    Handle<engine::Texture2D> tex =
        engine::Texture2D::Create(S, S, engine::TextureFormat::RGBA32, false, "start atlas");
    tex->SetWrapMode(engine::TextureWrapMode::Clamp);
    tex->SetFilterMode(engine::FilterMode::Point);  // crisp texels, no bleeding between sprites
    // Texture rows count from the bottom and the layout's from the top, so y is flipped: row 0 is
    // written to texel row 31, and row 31 to texel row 0.
    auto put = [&](int x, int y, Color c) { tex->SetPixel(x, S - 1 - y, c); };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool outline = x == 0 || y == 0 || x == 15 || y == 15;
            // The band covers texels 0 to 4 and 11 to 15, which leaves a 6 x 6 centre and matches
            // the border of 5 given below. The outline's texels lie in the band too, so the
            // outline is tested first.
            bool band = x < 5 || y < 5 || x > 10 || y > 10;
            put(x, y,
                outline ? Color(0.12f, 0.09f, 0.05f, 1)
                : band  ? Color(0.93f, 0.76f, 0.3f, 1)
                        : Color(0.13f, 0.2f, 0.42f, 0.95f));
        }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // The green channel climbs from 0.45 at x = 0 to 0.9 at x = 15.
            put(16 + x, y, Color(0.15f, 0.45f + 0.03f * float(x), 0.2f, 1));
            // The slot is only 8 rows high, so a border of 3 leaves rows 3 and 4 and columns 3 to
            // 12 for the lighter inside.
            bool edge = x < 3 || y < 3 || x > 12 || y > 4;
            put(16 + x, 8 + y, edge ? Color(0.05f, 0.05f, 0.08f, 1) : Color(0.2f, 0.2f, 0.25f, 1));
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The middle of 16 texels lies between 7 and 8, hence 7.5. Texel (1, 7) gives 42.25 +
            // 0.25 = 42.5 and is painted, while (0, 7) gives 56.5 and stays clear, so the disc
            // keeps a transparent rim one texel wide.
            float dx = float(x) - 7.5f, dy = float(y) - 7.5f;
            float d = dx * dx + dy * dy;
            put(x, 16 + y, d <= 56.0f ? Color(1, 0.55f, 0.12f, 1) : Color(0, 0, 0, 0));
        }
    tex->Apply();
    Handle<engine::Material> mat = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    mat->SetName("start atlas");
    mat->SetMainTexture(tex);
    Handle<engine::GameObject> go = engine::GameObject::Create("Start Atlas");
    Handle<uikit::UISpriteAtlas> atlas = go->AddComponent<uikit::UISpriteAtlas>();
    atlas->SetMaterial(mat);
    // The rectangle uses the same top-down coordinates as put, and one border width serves all
    // four sides. Sprites are later asked for by the name given here.
    auto add = [&](const char* name, int x, int y, int w, int h, int border) {
        auto r = std::make_shared<uikit::UISpriteRecord>();
        r->name = name;
        r->SetRect(x, y, w, h);
        r->SetBorder(border, border, border, border);
        atlas->sprites.push_back(std::move(r));
    };
    add("frame", 0, 0, 16, 16, 5);
    add("bar", 16, 0, 16, 8, 0);
    add("slot", 16, 8, 16, 8, 3);
    add("disc", 0, 16, 16, 16, 0);
    return atlas;
}

Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, uikit::UISpriteAtlas* atlas, const char* name, int w,
                                    int h, float x, float y) {
    Handle<uikit::UIAtlasSprite> s = uikit::UITools::AddSprite(parent, atlas, name);
    s->SetDimensions(w, h);
    s->transform()->SetLocalPosition(Vector3(x, y, 0));
    return s;
}

// The window's frame answers a tap and can be dragged about; both show in
// the log (so a scripted run can be checked without a picture).
void MakeDraggable(engine::GameObject* frame, engine::GameObject* window) {
    uikit::UITools::AddBoxCollider(frame);
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(frame);
    // The callbacks hold a handle and test it before use, so a drag or release after the window is
    // gone does nothing.
    Handle<engine::GameObject> moved(window);
    relay->onClick = [](engine::GameObject*) { engine::Debug::Log("start window: clicked"); };
    relay->onDrag = [moved](engine::GameObject*, engine::Vector2 delta) {
        if (!moved) return;
        // k turns the drag distance into the units of the local position: with k = 1.5, a drag of
        // 10 moves the window by 15.
        float k = uikit::UIScreenRoot::GetPixelSizeAdjustmentFor(moved.get());
        engine::Transform* t = moved->transform();
        t->SetLocalPosition(t->localPosition() + Vector3(delta.x * k, delta.y * k, 0));
    };
    relay->onPress = [moved](engine::GameObject*, bool pressed) {
        // Presses are ignored and only the release is logged, with the position rounded to whole
        // units.
        if (pressed || !moved) return;
        Vector3 p = moved->transform()->localPosition();
        engine::Debug::Log("start window: released at " + std::to_string(int(std::lround(p.x))) + ", " +
                           std::to_string(int(std::lround(p.y))));
    };
}

}  // namespace

void BuildDemoScene() {
    Handle<uikit::UISpriteAtlas> atlas = MakeAtlas();
    Handle<uikit::UIRenderPanel> root = uikit::UITools::CreateUI(false);
    Handle<engine::GameObject> window = uikit::UITools::AddChild(root->gameObject());
    window->SetName("Start Window");
    Handle<uikit::UIRenderPanel> panel = window->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(1);

    Handle<uikit::UIAtlasSprite> frame = Sprite(window.get(), atlas.get(), "frame", 560, 300, 0, 0);
    MakeDraggable(frame->gameObject(), window.get());
    Sprite(window.get(), atlas.get(), "slot", 440, 40, 0, 60);
    // The bar shares the slot's centre and is 12 units smaller each way, which leaves a margin of
    // 6 on every side.
    Handle<uikit::UIAtlasSprite> bar = Sprite(window.get(), atlas.get(), "bar", 428, 28, 0, 60);
    bar->SetSpriteType(uikit::UISpriteType::Filled);
    bar->SetFillDirection(uikit::UIFillDirection::Horizontal);
    bar->SetFillAmount(0.65f);
    Handle<uikit::UIAtlasSprite> gauge = Sprite(window.get(), atlas.get(), "disc", 110, 110, 0, -50);
    gauge->SetSpriteType(uikit::UISpriteType::Filled);
    gauge->SetFillDirection(uikit::UIFillDirection::Radial360);
    gauge->SetFillAmount(0.75f);
}

}  // namespace app
