#include "InputOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/debug/DebugWindow.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/SocketClient.h"
#include "platform/View.h"
#include "scene/services/ScrollingNotice.h"
#include "scene/services/ValueChangePopup.h"
#include "ui/notice/NamedPopup.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/MessageBox.h"
#include "ui/skin/LiteralTable.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UICamera.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/interaction/UITableLayout.h"
#include "uikit/interaction/UIWrapList.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/text/UILabel.h"

namespace app {

namespace {
std::unique_ptr<engine::InputScript>& Script() {
    static std::unique_ptr<engine::InputScript> script;
    return script;
}
bool& FailedScript() {
    static bool failed = false;
    return failed;
}

bool IsWithin(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// The world centre of an element: its collider's box (what a press hits),
// else its rectangle.
std::optional<engine::Vector3> WorldCentre(engine::GameObject* go) {
    if (auto collider = go->GetComponent<engine::Collider>(); collider && collider->enabled())
        return collider->bounds().center;
    if (auto rect = go->GetComponent<uikit::UIAnchoredRect>()) {
        const engine::Vector3* c = rect->GetWorldCorners();
        return (c[0] + c[2]) * 0.5f;
    }
    return std::nullopt;
}

// The first active object of that name below `t` (depth first).
engine::GameObject* ActiveBelow(const engine::Transform* t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) continue;
        if (child->name() == name) return child;
        if (engine::GameObject* found = ActiveBelow(child->transform(), name)) return found;
    }
    return nullptr;
}

// The active objects of that name; a name PARENT/CHILD/... that no object
// carries names, below each active object called PARENT, the first active
// CHILD at any depth, and so on: the cells of a grid, named only by their
// index, under the grid's name.
std::vector<engine::GameObject*> ElementsNamed(const std::string& name) {
    std::vector<engine::GameObject*> out;
    const auto all = engine::FindObjectsOfType<engine::GameObject>();
    for (const auto& go : all)
        if (go && go->name() == name && go->activeInHierarchy()) out.push_back(go.get());
    if (!out.empty() || name.find('/') == std::string::npos) return out;
    std::vector<std::string> steps;
    for (size_t at = 0;;) {
        const size_t slash = name.find('/', at);
        steps.push_back(name.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    for (const std::string& step : steps)
        if (step.empty()) return out;
    for (const auto& go : all) {
        if (!go || go->name() != steps[0] || !go->activeInHierarchy()) continue;
        engine::GameObject* at = go.get();
        for (size_t i = 1; at && i < steps.size(); ++i) at = ActiveBelow(at->transform(), steps[i]);
        if (at) out.push_back(at);
    }
    return out;
}

// The phone-OS views shown over the frame (the account service's screens):
// the screen centre (pixels, y up) of the first shown view of that name
// that a press there reaches.
std::optional<engine::Vector2> FindView(const std::string& name, std::string* why) {
    platform::UIView* root = platform::UnityGetGLView();
    if (!root) return std::nullopt;
    std::vector<platform::UIView*> named;
    auto collect = [&](auto& self, platform::UIView* v) -> void {
        if (v->name == name && v->isShownIn(root)) named.push_back(v);
        for (const auto& child : v->subviews()) self(self, child.get());
    };
    collect(collect, root);
    if (!named.empty() && !platform::UIAlertView::VisibleAlerts().empty()) {
        if (why) *why = "an alert takes every press";
        return std::nullopt;
    }
    for (platform::UIView* v : named) {
        // In screen points (top-left origin), where the overlay hit-tests a press.
        const platform::CGPoint centre = v->convertPointToView({v->frame.width / 2, v->frame.height / 2}, nullptr);
        platform::UIView* hit = root->hitTest({centre.x - root->frame.x, centre.y - root->frame.y});
        if (hit && (hit == v || hit->isDescendantOfView(v))) {
            const double scale = platform::UIScreen::scale();
            return engine::Vector2(float(centre.x * scale), float(engine::Screen::height() - centre.y * scale));
        }
        if (why) *why = "the view " + name + " is covered by " + (hit ? hit->name : std::string("nothing"));
    }
    return std::nullopt;
}

// The screen centre of the first active element of that name that a press
// there reaches (not covered by another element): a UI element of the game,
// else a phone-OS view. NAME|OTHER|... names alternatives, tried in turn:
// the first one found is pressed (one step for screens that offer the same
// action under different buttons).
std::optional<engine::Vector2> FindOne(const std::string& name, std::string* why);

std::optional<engine::Vector2> FindElement(const std::string& name, std::string* why) {
    if (name.find('|') == std::string::npos) return FindOne(name, why);
    std::string reasons;
    for (size_t at = 0;;) {
        const size_t bar = name.find('|', at);
        const std::string one = name.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        std::string reason;
        if (!one.empty())
            if (std::optional<engine::Vector2> found = FindOne(one, &reason)) return found;
        if (!one.empty()) reasons += (reasons.empty() ? "" : "; ") + one + ": " + reason;
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    if (why) *why = reasons;
    return std::nullopt;
}

std::optional<engine::Vector2> FindOne(const std::string& name, std::string* why) {
    bool seen = false;
    for (engine::GameObject* go : ElementsNamed(name)) {
        seen = true;
        std::optional<engine::Vector3> world = WorldCentre(go);
        uikit::UICamera* events = uikit::UICamera::FindCameraForLayer(go->layer());
        engine::Camera* camera = events ? events->GetCachedCamera() : nullptr;
        if (!world || !camera) {
            if (why && why->empty())
                *why = !world ? "no enabled collider or rect of its own" : "no event camera for it";
            continue;
        }
        const engine::Vector3 screen = camera->WorldToScreenPoint(*world);
        engine::RaycastHit hit;
        if (!uikit::UICamera::Raycast(engine::Vector3(screen.x, screen.y, 0), hit) || !hit.collider) {
            if (why)
                *why = "a press at its centre (" + std::to_string(int(screen.x)) + ", " +
                       std::to_string(int(screen.y)) + ") reaches no element";
            continue;
        }
        if (IsWithin(hit.collider->gameObject(), go)) return engine::Vector2(screen.x, screen.y);
        if (why) {
            // The covering element with the path above it tells where it is.
            std::string path = hit.collider->gameObject()->name();
            for (engine::Transform* up = hit.collider->transform()->parent(); up; up = up->parent())
                path = up->gameObject()->name() + "/" + path;
            *why = "covered by " + path;
        }
    }
    if (!seen) {
        std::string viewWhy;
        if (std::optional<engine::Vector2> view = FindView(name, &viewWhy)) return view;
        if (why) *why = viewWhy.empty() ? "none is active" : viewWhy;
    }
    return std::nullopt;
}

// The open window of a registry name, when there is one.
engine::GameObject* OpenWindow(const std::string& name) {
    ui::ComponentRegistry& registry = ui::ComponentRegistry::Instance();
    if (!registry.Contains(name)) return nullptr;
    ui::RegisteredView* view = registry.Get(name, false);
    if (!view || !view->IsOpen() || !view->gameObject()->activeInHierarchy()) return nullptr;
    return view->gameObject();
}

bool IsWindowOpen(const std::string& name) { return OpenWindow(name) != nullptr; }

// A row or cell is filled when something is shown inside it: a label with
// text, or any other element below the row's own (an empty slot shows only
// its frame).
bool IsFilled(const engine::GameObject* row) {
    for (const auto& e : row->GetComponentsInChildren<uikit::UIAnchoredRect>()) {
        if (!e || e->gameObject() == row) continue;
        if (const auto* label = dynamic_cast<const uikit::UILabel*>(e.get())) {
            if (!label->GetText().empty()) return true;
            continue;
        }
        return true;
    }
    return false;
}

// The rows a window shows: the filled active children of every grid, table
// and wrapping list inside it.
std::optional<int> CountRows(const std::string& window, std::string* why) {
    engine::GameObject* root = OpenWindow(window);
    if (!root) {
        if (why) *why = "it is not open";
        return std::nullopt;
    }
    int rows = 0;
    auto count = [&](const engine::Transform* t) {
        for (int i = 0; i < t->childCount(); ++i) {
            const engine::GameObject* row = t->GetChild(i)->gameObject();
            if (row->activeInHierarchy() && IsFilled(row)) ++rows;
        }
    };
    for (const auto& g : root->GetComponentsInChildren<uikit::UIGridLayout>()) count(g->transform());
    for (const auto& g : root->GetComponentsInChildren<uikit::UITableLayout>()) count(g->transform());
    for (const auto& g : root->GetComponentsInChildren<uikit::UIWrapList>()) count(g->transform());
    return rows;
}

// What a window root draws: the screen rectangle (pixels: min x, min y,
// max x, max y) its visible elements cover and the draw depth of the
// topmost of them (panel depth first); nothing when none is drawn.
struct Drawn {
    engine::Vector4 rect;
    int top = 0;
};
std::optional<Drawn> DrawnBy(engine::GameObject* root) {
    std::optional<Drawn> out;
    for (const auto& e : root->GetComponentsInChildren<uikit::UIElement>()) {
        if (!e || !e->IsVisible()) continue;
        uikit::UICamera* events = uikit::UICamera::FindCameraForLayer(e->gameObject()->layer());
        engine::Camera* camera = events ? events->GetCachedCamera() : nullptr;
        if (!camera) continue;
        const int depth = e->GetRaycastDepth();
        const engine::Vector3* corners = e->GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 p = camera->WorldToScreenPoint(corners[i]);
            if (!out) {
                out = Drawn{engine::Vector4(p.x, p.y, p.x, p.y), depth};
                continue;
            }
            out->rect = engine::Vector4(std::min(out->rect.x, p.x), std::min(out->rect.y, p.y),
                                        std::max(out->rect.z, p.x), std::max(out->rect.w, p.y));
            out->top = std::max(out->top, depth);
        }
    }
    return out;
}

// Another window on screen (shown through the window manager or made by
// its module) that draws above the window's topmost element and over the
// centre of what the window draws: the player sees that one, not the
// window.
std::optional<std::string> CoveringWindow(const std::string& name, std::string* why) {
    engine::GameObject* root = OpenWindow(name);
    if (!root) {
        if (why) *why = "it is not open";
        return std::nullopt;
    }
    const std::optional<Drawn> own = DrawnBy(root);
    if (!own) {
        if (why) *why = "it draws nothing";
        return std::nullopt;
    }
    const float x = (own->rect.x + own->rect.z) * 0.5f, y = (own->rect.y + own->rect.w) * 0.5f;
    for (const auto& other : engine::FindObjectsOfType<ui::RegisteredView>()) {
        engine::GameObject* go = other ? other->gameObject() : nullptr;
        if (!go || !go->activeInHierarchy() || IsWithin(go, root) || IsWithin(root, go)) continue;
        const std::optional<Drawn> over = DrawnBy(go);
        if (over && over->top > own->top && over->rect.x <= x && x <= over->rect.z && over->rect.y <= y &&
            y <= over->rect.w)
            return other->ShownName();
    }
    return std::string();
}

// A box on the screen in pixels from the top-left corner, y down (the
// screenshot's rows): left, top, right, bottom.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Box Intersect(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The screen box round world points, as the camera of the element's layer
// shows them.
std::optional<Box> ScreenBox(const engine::GameObject* go, const engine::Vector3* points, int count) {
    uikit::UICamera* events = uikit::UICamera::FindCameraForLayer(go->layer());
    engine::Camera* camera = events ? events->GetCachedCamera() : nullptr;
    if (!camera || count < 1) return std::nullopt;
    const float h = float(engine::Screen::height());
    Box box;
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 p = camera->WorldToScreenPoint(points[i]);
        const Box at{p.x, h - p.y, p.x, h - p.y};
        box = i == 0 ? at
                     : Box{std::min(box.x0, at.x0), std::min(box.y0, at.y0), std::max(box.x1, at.x1),
                           std::max(box.y1, at.y1)};
    }
    return box;
}

// The part of the screen the element's clipping panels leave it.
Box ClipOf(uikit::UIElement* e) {
    Box clip{-1e9f, -1e9f, 1e9f, 1e9f};
    for (uikit::UIRenderPanel* p = e->panel.get(); p; p = p->GetParentPanel()) {
        if (!p->IsClipping()) continue;
        if (std::optional<Box> b = ScreenBox(p->gameObject(), p->GetWorldCorners(), 4)) clip = clip.Intersect(*b);
    }
    return clip;
}

std::string Hex(const engine::Color32& c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

// The path of names from the window's root down to the element.
std::string PathBelow(const engine::GameObject* go, const engine::GameObject* root) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t && go != root; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
        if (t->gameObject() == root) break;
    }
    return path;
}

std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string(" ") : std::string(1, c);
    return out;
}

// What a label prints: the box round its glyphs (the last copy of the
// text's quads: a shadow or an outline is drawn first) and the colour most
// of them are drawn in.
struct Printed {
    Box box;
    engine::Color32 colour;
};
std::optional<Printed> PrintedBy(uikit::UILabel* label) {
    const uikit::UIFastList<engine::Vector3>& verts = label->geometry.verts;
    const int copies = label->GetEffectStyle() == uikit::UILabel::Effect::Outline  ? 5
                       : label->GetEffectStyle() == uikit::UILabel::Effect::Shadow ? 2
                                                                                   : 1;
    if (verts.size < 4 || verts.size % copies != 0) return std::nullopt;
    const int start = verts.size - verts.size / copies;
    std::vector<engine::Vector3> world;
    std::map<uint32_t, int> colours;
    for (int i = start; i < verts.size; ++i) {
        world.push_back(label->transform()->TransformPoint(verts.buffer[size_t(i)]));
        if (i < label->geometry.cols.size) {
            const engine::Color32 c = label->geometry.cols.buffer[size_t(i)];
            ++colours[uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a];
        }
    }
    std::optional<Box> box = ScreenBox(label->gameObject(), world.data(), int(world.size()));
    if (!box || colours.empty()) return std::nullopt;
    const auto most = std::max_element(colours.begin(), colours.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const uint32_t v = most->first;
    return Printed{*box, engine::Color32(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v))};
}

// The window's frame: the standard background of a window built on the
// window base, else the largest sprite the window draws.
std::optional<Box> FrameOf(engine::GameObject* root) {
    if (auto* base = root->GetComponent<ui::WindowBase>().get();
        base && base->background && base->background->IsVisible())
        return ScreenBox(base->background->gameObject(), base->background->GetWorldCorners(), 4);
    std::optional<Box> best;
    for (const auto& sprite : root->GetComponentsInChildren<uikit::UIAtlasSprite>()) {
        if (!sprite || !sprite->IsVisible()) continue;
        std::optional<Box> b = ScreenBox(sprite->gameObject(), sprite->GetWorldCorners(), 4);
        if (b && (!best || (b->x1 - b->x0) * (b->y1 - b->y0) > (best->x1 - best->x0) * (best->y1 - best->y0))) best = b;
    }
    return best;
}

// Whether a name names a close button ("CloseButton", "Module24Close",
// "dev_close"): the letters "close" in any case.
bool NamesClose(const std::string& name) {
    std::string lower;
    for (char c : name) lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("close") != std::string::npos;
}

// The screen box of a collider's world box.
std::optional<Box> ColliderBox(engine::Collider* collider) {
    const engine::Bounds b = collider->bounds();
    const engine::Vector3 corners[2] = {b.min(), b.max()};
    return ScreenBox(collider->gameObject(), corners, 2);
}

// The full path of an object, from its scene root.
std::string FullPath(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* up = go->transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

// What a press at the centre of a collider reaches: "self" (the collider's
// object or one below it), the path of the covering object, or "-".
std::string PressReaches(engine::Collider* collider) {
    uikit::UICamera* events = uikit::UICamera::FindCameraForLayer(collider->gameObject()->layer());
    engine::Camera* camera = events ? events->GetCachedCamera() : nullptr;
    if (!camera) return "-";
    const engine::Vector3 screen = camera->WorldToScreenPoint(collider->bounds().center);
    engine::RaycastHit hit;
    if (!uikit::UICamera::Raycast(engine::Vector3(screen.x, screen.y, 0), hit) || !hit.collider) return "-";
    if (IsWithin(hit.collider->gameObject(), collider->gameObject())) return "self";
    return OneLine(FullPath(hit.collider->gameObject()));
}

// Where a panel draws among all: its place in the panels' order.
int DrawOrder(const uikit::UIRenderPanel* panel) {
    const auto& all = uikit::UIRenderPanel::allPanels();
    for (int i = 0; i < all.size; ++i)
        if (all.buffer[size_t(i)].get() == panel) return i;
    return -1;
}

// Whether the shown backdrop of the window manager covers the box and
// draws over the element: the element is dimmed, under a window above it.
bool UnderBackdrop(uikit::UIElement* e, const Box& box) {
    uikit::UIAtlasSprite* backdrop = ui::WindowManager::Backdrop();
    uikit::UIRenderPanel* panel = ui::WindowManager::BackdropPanel();
    if (!backdrop || !panel || !backdrop->gameObject()->activeInHierarchy() || !e->panel) return false;
    std::optional<Box> over = ScreenBox(backdrop->gameObject(), backdrop->GetWorldCorners(), 4);
    if (!over || over->x0 > box.x0 || over->y0 > box.y0 || over->x1 < box.x1 || over->y1 < box.y1) return false;
    return DrawOrder(panel) > DrawOrder(e->panel.get());
}

// Where a sprite's picture lies in its atlas: the texture's width and
// height, the picture's x and y in it ("-" four times without one).
std::string PackedAt(uikit::UIAtlasSprite* sprite) {
    uikit::UISpriteAtlas* atlas = sprite->GetAtlas();
    engine::Texture* texture = atlas ? atlas->GetTexture() : nullptr;
    const auto record = sprite->GetSpriteRecord();
    if (!texture || !record) return "-\t-\t-\t-";
    return std::to_string(texture->width()) + "\t" + std::to_string(texture->height()) + "\t" +
           std::to_string(record->x) + "\t" + std::to_string(record->y);
}

// A loaded picture's name, its whole box (where the whole texture stands:
// the quad shows the part its texture rectangle names), the texture's
// width and height and the quad's draw depth, for an element's line; empty
// for a quad without a texture.
std::string PictureOf(uikit::UITextureQuad* quad, const Box& drawn) {
    engine::Texture* texture = quad->GetMainTexture();
    const engine::Rect& uv = quad->GetUVRect();
    if (!texture || texture->name().empty() || uv.width <= 0 || uv.height <= 0) return {};
    const float w = (drawn.x1 - drawn.x0) / uv.width, h = (drawn.y1 - drawn.y0) / uv.height;
    // Texture coordinates count up from the bottom, the screen's rows down.
    const float left = drawn.x0 - uv.x * w, top = drawn.y0 - (1 - uv.y - uv.height) * h;
    const Box whole{left, top, left + w, top + h};
    auto at = [](float v) { return std::to_string(int(std::lround(v))); };
    return "\t" + OneLine(texture->name()) + "\t" + at(whole.x0) + "\t" + at(whole.y0) + "\t" + at(whole.x1) + "\t" +
           at(whole.y1) + "\t" + std::to_string(texture->width()) + "\t" + std::to_string(texture->height()) + "\t" +
           std::to_string(quad->GetRaycastDepth());
}

// The popups and the notice band, shown over the main screen and the
// windows from roots of their own (outside the main screen's root and any
// window's): the power's change, the named pictures, the message box, the
// item panels (an item offered for use), the rising notices and the ticker
// strip. Those shown, none within `root` or holding it; over a window
// (`window`), only those drawn above it: one left open under the window
// (an item panel offered before it opened) is hidden by it.
std::vector<engine::GameObject*> ShownPopups(engine::GameObject* root, bool window) {
    std::vector<engine::GameObject*> out;
    const std::optional<Drawn> under = window ? DrawnBy(root) : std::nullopt;
    auto add = [&](engine::GameObject* go) {
        if (!go || !go->activeInHierarchy() || IsWithin(go, root) || IsWithin(root, go) ||
            std::find(out.begin(), out.end(), go) != out.end())
            return;
        if (under) {
            const std::optional<Drawn> over = DrawnBy(go);
            if (!over || over->top <= under->top) return;
        }
        out.push_back(go);
    };
    const std::string_view names[] = {scene::ValueChangePopup::kObjectName, scene::ScrollingNotice::kObjectName,
                                      ui::NoticeManager::kNoticePanelName, ui::MessageBox::kObjectName};
    for (const auto& go : engine::FindObjectsOfType<engine::GameObject>())
        if (go && std::find(std::begin(names), std::end(names), go->name()) != std::end(names)) add(go.get());
    for (const auto& [name, entry] : ui::NamedPopupEntry::Popups())
        if (entry && entry->view) add(entry->view->gameObject());
    for (const auto& panel : features::EntryDetailPanel::OpenPanels)
        if (panel) add(panel->gameObject());
    return out;
}

// The style of a button that shows its words in its caption: the plain
// button and the tabs.
bool IsCaptionStyle(const std::string& style) {
    return style == ui::LiteralTable::kButtonSkin || style == ui::LiteralTable::kTabSkin ||
           style == ui::LiteralTable::kShortcutTabSkin;
}

// One line an element the open window shows, in the screenshot's pixels
// (from the top-left, y down), each box cut to what its clipping panels
// leave it:
//   screen W H
//   frame X0 Y0 X1 Y1                 the window's frame
//   text PATH X0 Y0 X1 Y1 #RRGGBBAA EFFECT #RRGGBBAA TEXT
//                                     a label's printed glyphs, the colour
//                                     most are drawn in, its effect (none,
//                                     shadow, outline) and the effect's colour
//   sprite PATH X0 Y0 X1 Y1 NAME FX0 FY0 FX1 FY1 TW TH SX SY DEPTH
//                                     an atlas sprite, its whole box before
//                                     the clipping (where the parts of its
//                                     picture stand), where its picture
//                                     lies in the atlas: the texture's
//                                     width and height, the picture's x and
//                                     y in it (- - - - without a picture),
//                                     and its draw depth (its panel's
//                                     first: a deeper one is drawn over)
//   element PATH X0 Y0 X1 Y1          any other element drawn
//   element PATH X0 Y0 X1 Y1 FILE FX0 FY0 FX1 FY1 TW TH DEPTH
//                                     a loaded picture (a texture quad): the
//                                     name it was loaded under (its path),
//                                     where the whole picture stands, the
//                                     texture's width and height, its draw
//                                     depth
//   button PATH X0 Y0 X1 Y1           what a press reaches: an enabled
//                                     collider with an element drawn on or
//                                     below it, its box cut as that element
//   close PATH X0 Y0 X1 Y1 REACHES    a button of the window named for
//                                     closing it, and what a press at its
//                                     centre reaches: self, the path of the
//                                     object over it, or -
//   worded PATH X0 Y0 X1 Y1 WHAT      a plate that carries words: the
//                                     frame's shown title bar (title), a
//                                     plain button or tab (caption) that
//                                     its clipping panels show whole
//   other-close PATH X0 Y0 X1 Y1 SEEN a close button of another window
//                                     shown on the screen (its full path):
//                                     dimmed under the backdrop of a window
//                                     above it, or shown
// The elements of the standard frame beside a window on the window base
// (its title bar, title and close button) come after the window's own,
// their paths under NAME[frame] (the frame object, named for the window);
// then those of the popups and the notice band shown over it (ShownPopups),
// each under ROOT[popup] (its root object's name; the ticker strip, which
// runs across the screen's top over the open windows, under ROOT[band]),
// with their buttons and plates of words (their close buttons are other
// windows').
// The fields are separated by tabs; a text's line breaks are written \n.
// A NAME that no window is registered under names an object instead (the
// main screen's root: what the main screen shows), the first active one.
bool WriteLayout(const std::string& name, const std::string& file, std::string* why) {
    engine::GameObject* root = OpenWindow(name);
    if (!root && !ui::ComponentRegistry::Instance().Contains(name)) {
        const std::vector<engine::GameObject*> named = ElementsNamed(name);
        if (!named.empty()) root = named.front();
    }
    if (!root) {
        if (why) *why = "it is not open";
        return false;
    }
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        if (why) *why = "cannot write " + file;
        return false;
    }
    auto box = [](const Box& b) {
        return std::to_string(int(std::lround(b.x0))) + "\t" + std::to_string(int(std::lround(b.y0))) + "\t" +
               std::to_string(int(std::lround(b.x1))) + "\t" + std::to_string(int(std::lround(b.y1)));
    };
    out << "screen\t" << engine::Screen::width() << "\t" << engine::Screen::height() << "\n";
    if (std::optional<Box> frame = FrameOf(root)) out << "frame\t" << box(*frame) << "\n";
    // The window's own objects, then its frame's (under NAME[frame]).
    ui::WindowBase* base = root->GetComponent<ui::WindowBase>().get();
    engine::GameObject* frameObject = base && base->frameObject && base->frameObject->activeInHierarchy() &&
                                              base->frameObject.get() != root &&
                                              !IsWithin(base->frameObject.get(), root)
                                          ? base->frameObject.get()
                                          : nullptr;
    std::vector<std::pair<engine::GameObject*, std::string>> tops{{root, std::string()}};
    if (frameObject) tops.emplace_back(frameObject, root->name() + "[frame]");
    for (engine::GameObject* popup : ShownPopups(root, OpenWindow(name) != nullptr))
        if (!frameObject || (!IsWithin(popup, frameObject) && !IsWithin(frameObject, popup)))
            tops.emplace_back(
                popup, popup->name() + (popup->name() == scene::ScrollingNotice::kObjectName ? "[band]" : "[popup]"));
    auto pathOf = [&](const engine::GameObject* go, engine::GameObject* top, const std::string& topName) {
        std::string path = PathBelow(go, top);
        if (!topName.empty()) path = topName + path.substr(top->name().size());
        return OneLine(path);
    };
    for (const auto& [top, topName] : tops) {
        for (const auto& e : top->GetComponentsInChildren<uikit::UIElement>()) {
            if (!e || !e->IsVisible() || !e->HasVertices()) continue;
            const Box clip = ClipOf(e.get());
            const std::string path = pathOf(e->gameObject(), top, topName);
            if (auto* label = dynamic_cast<uikit::UILabel*>(e.get())) {
                if (label->GetText().empty()) continue;
                std::optional<Printed> printed = PrintedBy(label);
                if (!printed) continue;
                const Box b = printed->box.Intersect(clip);
                if (b.empty()) continue;
                const int effect = label->GetEffectStyle();
                engine::Color effectColour = label->GetEffectColor();
                out << "text\t" << path << "\t" << box(b) << "\t" << Hex(printed->colour) << "\t"
                    << (effect == uikit::UILabel::Effect::Outline  ? "outline"
                        : effect == uikit::UILabel::Effect::Shadow ? "shadow"
                                                                   : "none")
                    << "\t" << Hex(engine::Color32(effectColour)) << "\t" << OneLine(label->GetText()) << "\n";
                continue;
            }
            std::optional<Box> drawn = ScreenBox(e->gameObject(), e->GetWorldCorners(), 4);
            if (!drawn) continue;
            const Box b = drawn->Intersect(clip);
            if (b.empty()) continue;
            if (auto* sprite = dynamic_cast<uikit::UIAtlasSprite*>(e.get()))
                out << "sprite\t" << path << "\t" << box(b) << "\t" << OneLine(sprite->GetSpriteName()) << "\t"
                    << box(*drawn) << "\t" << PackedAt(sprite) << "\t" << e->GetRaycastDepth() << "\n";
            else if (auto* quad = dynamic_cast<uikit::UITextureQuad*>(e.get()))
                out << "element\t" << path << "\t" << box(b) << PictureOf(quad, *drawn) << "\n";
            else
                out << "element\t" << path << "\t" << box(b) << "\n";
        }
        // What a press reaches, and the buttons that close the window.
        for (const auto& c : top->GetComponentsInChildren<engine::Collider>()) {
            if (!c || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
            std::optional<Box> b = ColliderBox(c.get());
            if (!b || b->empty()) continue;
            // A button is what a player sees to press: a collider with an
            // element drawn on it or below it, cut to what that element's
            // clipping panels leave it (a press reaches no part they hide).
            uikit::UIElement* drawnPart = nullptr;
            for (const auto& e : c->gameObject()->GetComponentsInChildren<uikit::UIElement>())
                if (e && e->IsVisible() && e->HasVertices()) {
                    drawnPart = e.get();
                    break;
                }
            if (!drawnPart) continue;
            *b = b->Intersect(ClipOf(drawnPart));
            if (b->empty()) continue;
            const std::string path = pathOf(c->gameObject(), top, topName);
            out << "button\t" << path << "\t" << box(*b) << "\n";
            if (NamesClose(c->gameObject()->name()) && (top == root || top == frameObject))
                out << "close\t" << path << "\t" << box(*b) << "\t" << PressReaches(c.get()) << "\n";
        }
        // The plates that carry words: the frame's shown title bar, the
        // plain buttons and tabs (their caption).
        if (frameObject == top && base->titleBar && base->titleBar->gameObject()->activeInHierarchy() &&
            base->titleBar->IsVisible())
            if (std::optional<Box> b = ScreenBox(base->titleBar->gameObject(), base->titleBar->GetWorldCorners(), 4))
                out << "worded\t" << pathOf(base->titleBar->gameObject(), top, topName) << "\t" << box(*b)
                    << "\ttitle\n";
        for (const auto& button : top->GetComponentsInChildren<ui::SpriteButton>()) {
            if (!button || !button->gameObject()->activeInHierarchy() || !IsCaptionStyle(button->spriteName)) continue;
            if (!button->background || !button->background->IsVisible()) continue;
            std::optional<Box> b =
                ScreenBox(button->background->gameObject(), button->background->GetWorldCorners(), 4);
            if (!b) continue;
            // A row scrolled partly out of its list shows a part of its
            // button, and its caption may be out with the rest.
            const Box cut = b->Intersect(ClipOf(button->background.get()));
            if (cut.empty() || std::lround(cut.x0) != std::lround(b->x0) || std::lround(cut.y0) != std::lround(b->y0) ||
                std::lround(cut.x1) != std::lround(b->x1) || std::lround(cut.y1) != std::lround(b->y1))
                continue;
            out << "worded\t" << pathOf(button->gameObject(), top, topName) << "\t" << box(cut) << "\tcaption\n";
        }
    }
    // The close buttons of the other windows on the screen.
    for (const auto& button : engine::FindObjectsOfType<ui::SpriteButton>()) {
        engine::GameObject* go = button ? button->gameObject() : nullptr;
        if (!go || !go->activeInHierarchy() || !NamesClose(go->name()) || IsWithin(go, root) ||
            (frameObject && IsWithin(go, frameObject)))
            continue;
        if (!button->background || !button->background->IsVisible()) continue;
        const Box clip = ClipOf(button->background.get());
        std::optional<Box> b = ScreenBox(go, button->background->GetWorldCorners(), 4);
        if (!b || b->Intersect(clip).empty()) continue;
        out << "other-close\t" << OneLine(FullPath(go)) << "\t" << box(b->Intersect(clip)) << "\t"
            << (UnderBackdrop(button->background.get(), b->Intersect(clip)) ? "dimmed" : "shown") << "\n";
    }
    out.close();
    if (!out) {
        if (why) *why = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace

int StartInput(const std::string& file) {
    if (file.empty()) return 0;
    auto script = std::make_unique<engine::InputScript>();
    std::string error;
    if (!script->Load(file, &error)) {
        std::fprintf(stderr, "client: --input: %s\n", error.c_str());
        return 2;
    }
    engine::InputScript::SetHooks(
        {FindElement, IsWindowOpen, CountRows, features::DebugCommandPanel::SendTyped, CoveringWindow, WriteLayout});
    script->Start();
    Script() = std::move(script);
    return 0;
}

bool InputPlayedOut() { return !Script() || Script()->finished(); }

bool InputFailed() { return FailedScript() || (Script() && Script()->failed()); }

void FinishInput() {
    FailedScript() = InputFailed();
    Script().reset();
}

void LogPackets() {
    framework::PacketLog::Enabled = true;
    framework::PacketLog::Handler += [](const engine::Value& packet, const std::string& label, const std::string& hex) {
        if (label == framework::PacketLog::kReceiveLabel) {
            if (const framework::NetPacket* p = framework::PacketOf(packet))
                engine::Debug::Log("packet: recv " + std::to_string(p->MessageId()) + " code " +
                                   std::to_string(p->ResultCode()));
            return;
        }
        // A sent frame: length, sequence, then the id (little-endian), each
        // byte as two hex digits and a dash.
        if (hex.size() < 3 * 12 - 1) return;
        uint32_t id = 0;
        for (int i = 3; i >= 0; --i)
            id = id << 8 | uint32_t(std::stoul(hex.substr(size_t(3 * (8 + i)), 2), nullptr, 16));
        engine::Debug::Log("packet: send " + std::to_string(int32_t(id)));
    };
}

}  // namespace app
