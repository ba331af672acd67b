/*
 * Collects what scripts draw with GUI, GUILayout and Gizmos during a pass and paints it over a
 * finished frame later. GuiPass::Run clears the working lists, calls the script callbacks, then
 * publishes the recorded controls and lines as the last pass's result. GuiPass::DrawOverlay reads
 * only that published result, so it can run without calling scripts again. GUILayout works out a
 * rectangle and hands it to GUI, which moves it into the open scroll view and records it. All of
 * this shares one State object, so the calls of a pass depend on each other's order.
 */
#include "engine/render/Gui.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderBackend.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wsign-compare"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_easy_font.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {

constexpr float kLineHeight = 20.0f;
// The gap after each laid-out control, the margin on both sides of its text, and the width of a
// scroll bar.
constexpr float kPadding = 4.0f;
constexpr float kFontScale = 1.5f;

// One level of layout nesting. The cursor is where the next control goes; start is kept so that
// EndGroup can tell how far the cursor has moved.
struct LayoutGroup {
    bool horizontal = false;
    Vector2 start{0, 0};
    Vector2 cursor{0, 0};
    float extent = 0;  // width of a vertical group / height of a horizontal one so far
};

// An open scroll view: its area on screen and where its view's origin is.
struct ScrollFrame {
    Rect area;
    Vector2 origin;
};

// Controls and lines are built up in current and lines, and readers see last and lastLines, so a
// reader never meets a half-built pass. The clicks outlive a pass; the groups and scrolls do not.
struct State {
    bool enabled = false;
    bool gizmos = false;
    bool inPass = false;
    Color color = Color::white;
    Color gizmoColor = Color::white;
    std::vector<GuiItem> current, last;
    std::vector<GizmoLine> lines, lastLines;
    std::vector<std::string> clicks;
    std::vector<LayoutGroup> groups;
    std::vector<ScrollFrame> scrolls;
};
// Built on the first call, so it is ready even when another static's constructor is the first to
// use it.
State& S() {
    static State s;
    return s;
}

// ASCII for the built-in font: other characters become '?'.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a plain char may be signed and bytes from 0x80 up would then be
        // negative and pass the ASCII test below.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c == '\t' ? ' ' : char(c));
        } else if ((c & 0xC0) != 0x80) {
            // Continuation bytes add nothing, so a two-byte letter such as C3 A9 gives one '?' and
            // not two.
            out.push_back('?');  // the lead byte of a multi-byte character
        }
    }
    return out;
}

float TextWidth(std::string_view text) {
    // The copy also supplies the terminating zero that the font code reads up to, which a
    // string_view does not promise.
    std::string s = Printable(text);
    return float(stb_easy_font_width(s.data())) * kFontScale;
}

// Uses up one queued click per match: a caption queued twice presses twice. A click whose button
// is not drawn stays queued for later passes.
bool TakeClick(std::string_view caption) {
    auto& clicks = S().clicks;
    auto it = std::find(clicks.begin(), clicks.end(), caption);
    if (it == clicks.end()) return false;
    clicks.erase(it);
    return true;
}

// The right and bottom edges are outside, so a point on the border of two touching controls
// belongs to just one of them.
bool Inside(const Rect& r, Vector2 p) { return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax(); }

// Rectangles that do not meet give a width or height of 0, never a negative one; the fill in
// DrawOverlay relies on this to skip them.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// Where a control drawn now stands on screen (moved into the open scroll
// view, if any).
Rect Placed(const Rect& r) {
    const State& s = S();
    if (s.scrolls.empty()) return r;
    // The innermost origin is enough, because BeginScrollView places its own area through the
    // views around it first.
    const Vector2 o = s.scrolls.back().origin;
    return Rect(r.x + o.x, r.y + o.y, r.width, r.height);
}

bool MouseWentDownIn(const Rect& placed) {
    const State& s = S();
    float h = float(Screen::height());
    for (const InputEvent& e : InputEvents::sinceLastFrame()) {
        if (e.type != InputEvent::Type::MouseDown || e.button != 0) continue;
        // With a screen 600 high, an event at y 580 is at GUI y 20.
        Vector2 gui(e.position.x, h - e.position.y);  // GUI space: y down from the top
        // A control scrolled out of sight still has a placed rectangle, so the press must also
        // fall within the visible area.
        if (!s.scrolls.empty() && !Inside(s.scrolls.back().area, gui)) continue;
        if (Inside(placed, gui)) return true;
    }
    return false;
}

// Takes a rectangle that has already been through Placed. The tint and clip are copied into the
// item, so later SetColor or EndScrollView calls don't affect it. The returned reference holds
// only until the next Record, which may move the list.
GuiItem& Record(GuiItem::Kind kind, const Rect& placed, std::string_view text) {
    State& s = S();
    s.current.push_back(GuiItem{kind, placed, std::string(text), s.color, false, false, Rect()});
    if (!s.scrolls.empty()) {
        s.current.back().clipped = true;
        s.current.back().clip = s.scrolls.back().area;
    }
    return s.current.back();
}

// Hands out the rectangle at the innermost group's cursor, then moves the cursor past it. In a
// vertical group a 20 high control at y 0 puts the next one at y 24, and extent keeps the widest
// control so far.
Rect NextLayoutRect(Vector2 size) {
    State& s = S();
    // Controls drawn outside any group go into a vertical root group at the top-left, made on
    // first need.
    if (s.groups.empty()) s.groups.push_back(LayoutGroup{});
    LayoutGroup& g = s.groups.back();
    Rect r(g.cursor.x, g.cursor.y, size.x, size.y);
    if (g.horizontal) {
        g.cursor.x += size.x + kPadding;
        g.extent = std::max(g.extent, size.y);
    } else {
        g.cursor.y += size.y + kPadding;
        g.extent = std::max(g.extent, size.x);
    }
    return r;
}

void CallAll(const char* method) {
    std::vector<Component*> all = detail::FindAllComponents(&detail::IsA<MonoBehaviour>, false);
    // Handles are gathered before any call, since a callback may destroy other behaviours or
    // create new ones while the loop runs.
    std::vector<Handle<MonoBehaviour>> targets;
    for (Component* c : all) {
        auto* mb = static_cast<MonoBehaviour*>(c);
        const TypeInfo* type = Reflection::TypeOf(mb);
        if (type && type->FindMethod(method)) targets.emplace_back(mb);
    }
    for (auto& h : targets) {
        MonoBehaviour* mb = h.get();
        // Checked right before the call, so a behaviour that an earlier callback destroyed or
        // switched off is skipped.
        if (mb == nullptr || !mb->isActiveAndEnabled()) continue;
        try {
            Reflection::Call(Reflection::Bind(mb), method);
        } catch (const std::exception& e) {
            // Logged and left behind, so one failing script does not keep the others from drawing.
            Debug::LogException(e, mb->GetTypeName() + "." + method);
        }
    }
}

}  // namespace

// --- GUI -------------------------------------------------------------------------

void GUI::Label(const Rect& position, std::string_view text) { Record(GuiItem::Kind::Label, Placed(position), text); }

bool GUI::Button(const Rect& position, std::string_view text) {
    const Rect placed = Placed(position);
    // The queued click is tried first, and when it matches the mouse is not looked at. It ignores
    // position, so it also presses a button that is scrolled out of view.
    bool pressed = TakeClick(text) || MouseWentDownIn(placed);
    Record(GuiItem::Kind::Button, placed, text).pressed = pressed;
    return pressed;
}

void GUI::Box(const Rect& position, std::string_view text) { Record(GuiItem::Kind::Box, Placed(position), text); }

std::string GUI::TextField(const Rect& position, std::string_view text) {
    Record(GuiItem::Kind::TextField, Placed(position), text);
    return std::string(text);
}

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect) {
    State& s = S();
    // Placed before this view is pushed, so a nested view moves along with the one around it.
    const Rect area = Placed(position);
    const float h = float(Screen::height());
    for (const InputEvent& e : InputEvents::sinceLastFrame())
        if (e.type == InputEvent::Type::MouseWheel && Inside(area, Vector2(e.position.x, h - e.position.y)))
            scrollPosition.y -= e.scroll.y * kScrollStep;  // the wheel turned up shows the lines above
    // The floor of 0 also keeps the bounds in order for std::clamp when the view is smaller than
    // the area; the position is then held at 0.
    const float maxX = std::max(0.0f, viewRect.width - position.width);
    const float maxY = std::max(0.0f, viewRect.height - position.height);
    scrollPosition.x = std::clamp(scrollPosition.x, 0.0f, maxX);
    scrollPosition.y = std::clamp(scrollPosition.y, 0.0f, maxY);
    // Also guards the division by maxY below.
    if (maxY > 0) {
        // The bar's thumb shows which part of the view the area holds.
        const float thumb = area.height * position.height / viewRect.height;
        // The thumb travels over the height it leaves free: a 100 high area on a 400 high view has
        // a thumb of 25, and a scroll of 150 out of 300 puts it 37.5 below the area's top.
        const float top = area.y + (area.height - thumb) * (scrollPosition.y / maxY);
        // Recorded before this view is pushed, so the bar neither scrolls with the content nor is
        // clipped by it.
        Record(GuiItem::Kind::Box, Rect(area.xMax() - kPadding, top, kPadding, thumb), "");
    }
    // The origin is what Placed adds to a control. For an area at (10, 10), a view starting at (0,
    // 0) and a scroll of 40 down it is (10, -30), so a control at y 50 appears at y 20.
    s.scrolls.push_back(
        ScrollFrame{area, Vector2(area.x - viewRect.x - scrollPosition.x, area.y - viewRect.y - scrollPosition.y)});
    return scrollPosition;
}

void GUI::EndScrollView() {
    State& s = S();
    // An End without a Begin does nothing.
    if (!s.scrolls.empty()) s.scrolls.pop_back();
}

Color GUI::color() { return S().color; }
void GUI::SetColor(const Color& c) { S().color = c; }

// --- GUILayout ---------------------------------------------------------------------

Vector2 GUILayout::CalcSize(std::string_view text) { return Vector2(TextWidth(text) + 2 * kPadding, kLineHeight); }

void GUILayout::Label(std::string_view text) { GUI::Label(NextLayoutRect(CalcSize(text)), text); }
bool GUILayout::Button(std::string_view text) { return GUI::Button(NextLayoutRect(CalcSize(text)), text); }
std::string GUILayout::TextField(std::string_view text) {
    Vector2 size = CalcSize(text);
    // Keeps a field with little text at a usable width: 30 pixels of text would give 38, and the
    // field takes 100.
    size.x = std::max(size.x, 100.0f);
    return GUI::TextField(NextLayoutRect(size), text);
}
// Moves only the cursor along the group's direction. No padding is added, and the group's extent
// across stays as it was.
void GUILayout::Space(float pixels) {
    State& s = S();
    if (s.groups.empty()) s.groups.push_back(LayoutGroup{});
    LayoutGroup& g = s.groups.back();
    (g.horizontal ? g.cursor.x : g.cursor.y) += pixels;
}

// The new group starts at the outer cursor, which stays put until EndGroup adds the finished size
// to it.
static void BeginGroup(bool horizontal) {
    State& s = S();
    if (s.groups.empty()) s.groups.push_back(LayoutGroup{});
    Vector2 at = s.groups.back().cursor;
    s.groups.push_back(LayoutGroup{horizontal, at, at, 0});
}

static void EndGroup() {
    State& s = S();
    // The root group is never popped, so an extra End leaves the layout usable.
    if (s.groups.size() < 2) return;  // unbalanced: ignore
    // A copy, since the pop destroys the element.
    LayoutGroup g = s.groups.back();
    s.groups.pop_back();
    // Along its direction the size includes the padding after the last control: buttons 50 and 60
    // wide in a horizontal group give 54 + 64 = 118, with the tallest button as the height.
    Vector2 size = g.horizontal ? Vector2(g.cursor.x - g.start.x, g.extent) : Vector2(g.extent, g.cursor.y - g.start.y);
    LayoutGroup& outer = s.groups.back();
    if (outer.horizontal) {
        outer.cursor.x += size.x;
        outer.extent = std::max(outer.extent, size.y);
    } else {
        outer.cursor.y += size.y;
        outer.extent = std::max(outer.extent, size.x);
    }
}

void GUILayout::BeginVertical() { BeginGroup(false); }
void GUILayout::EndVertical() { EndGroup(); }
void GUILayout::BeginHorizontal() { BeginGroup(true); }
void GUILayout::EndHorizontal() { EndGroup(); }

// --- Gizmos ------------------------------------------------------------------------

Color Gizmos::color() { return S().gizmoColor; }
void Gizmos::SetColor(const Color& c) { S().gizmoColor = c; }
void Gizmos::DrawLine(const Vector3& from, const Vector3& to) { DrawLine(from, to, S().gizmoColor); }
void Gizmos::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    auto& lines = S().lines;
    // Lines may be added at any time, and only Run empties the list; the cap bounds its memory if
    // no pass comes. Further lines are dropped silently.
    if (lines.size() < 100000) lines.push_back(GizmoLine{from, to, color});
}
// The published lines: one drawn now appears here after the next Run.
const std::vector<GizmoLine>& Gizmos::lines() { return S().lastLines; }
bool Gizmos::enabled() { return S().gizmos; }
void Gizmos::SetEnabled(bool on) { S().gizmos = on; }

// --- GuiPass -----------------------------------------------------------------------

bool GuiPass::enabled() { return S().enabled; }
void GuiPass::SetEnabled(bool on) { S().enabled = on; }
const std::vector<GuiItem>& GuiPass::items() { return S().last; }
void GuiPass::Click(std::string_view caption) { S().clicks.emplace_back(caption); }

void GuiPass::Run() {
    State& s = S();
    // A callback that calls Run would otherwise clear the lists the outer pass is still filling.
    if (s.inPass) return;
    s.inPass = true;
    s.current.clear();
    // Groups and scroll views left open by the previous pass end here and cannot shift this one.
    // The lines are not cleared, because those drawn since the last pass belong to this one.
    s.groups.clear();
    s.scrolls.clear();
    s.color = Color::white;
    if (s.enabled) CallAll("OnGUI");
    if (s.gizmos) CallAll("OnDrawGizmos");
    // Published even when the GUI is off: the list is then empty, and the old controls disappear.
    s.last = std::move(s.current);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    s.current.clear();
    s.lastLines = std::move(s.lines);
    s.lines.clear();
    s.inPass = false;
}

void GuiPass::DrawOverlay(FrameBuffer& frame) {
    // Adapts a frame in memory to the canvas interface, so both kinds of frame share the drawing
    // code below.
    struct Canvas final : OverlayCanvas {
        FrameBuffer& fb;
        explicit Canvas(FrameBuffer& f) : fb(f) {}
        int height() const override { return fb.height(); }
        void FillRect(const Rect& area, Color32 color) override { raster::FillRect(fb, area, color); }
        void DrawLine(Vector2 from, Vector2 to, Color32 color) override { raster::DrawLine(fb, from, to, color); }
    } canvas(frame);
    DrawOverlay(canvas);
}

void GuiPass::DrawOverlay(OverlayCanvas& frame) {
    State& s = S();
    const float h = float(frame.height());
    // The canvas has y up and places a rectangle by its lower edge: at height 600, a GUI rectangle
    // at y 10 and 20 high goes to y 570.
    auto toScreen = [h](const Rect& r) { return Rect(r.x, h - r.yMax(), r.width, r.height); };
    const GuiItem* drawing = nullptr;
    // A GUI-space rectangle, cut to the drawn item's scroll view.
    auto fill = [&](const Rect& r, Color32 c) {
        const Rect cut = drawing && drawing->clipped ? Intersection(r, drawing->clip) : r;
        if (cut.width > 0 && cut.height > 0) frame.FillRect(toScreen(cut), c);
    };
    auto text = [&](const Rect& r, const std::string& str, const Color& tint, bool centred) {
        std::string t = Printable(str);
        if (t.empty()) return;
        // Room for 65536 / 64 = 1024 quads. Being static it stays off the stack, but every call
        // shares it.
        static char buffer[1 << 16];
        float w = float(stb_easy_font_width(t.data())) * kFontScale;
        // Centred text wider than its rectangle sticks out equally on both sides; only a scroll
        // view cuts it.
        float x = centred ? r.x + (r.width - w) * 0.5f : r.x + kPadding;
        float y = r.y + (r.height - 7.0f * kFontScale) * 0.5f;
        int quads = stb_easy_font_print(0, 0, t.data(), nullptr, buffer, sizeof(buffer));
        Color32 c(Color(tint.r, tint.g, tint.b, tint.a));
        for (int q = 0; q < quads; ++q) {
            const float* v = reinterpret_cast<const float*>(buffer + q * 64);  // 4 vertices of 16 bytes
            // Each vertex is four floats with x and y first, so indexes 0 and 8 are the first and
            // third vertices, which are opposite corners of the quad.
            float qx0 = v[0], qy0 = v[1], qx1 = v[8], qy1 = v[9];
            Rect g(x + qx0 * kFontScale, y + qy0 * kFontScale, (qx1 - qx0) * kFontScale, (qy1 - qy0) * kFontScale);
            // Going through fill gives every piece of a glyph the same clipping and y flip as the
            // backgrounds.
            fill(g, c);
        }
    };
    // Recording order is painting order, so later controls cover earlier ones.
    for (const GuiItem& item : s.last) {
        // Must be set before any drawing for the item, since fill takes the clip from it.
        drawing = &item;
        const Color& k = item.color;
        switch (item.kind) {
            case GuiItem::Kind::Label:
                text(item.rect, item.text, k, false);
                break;
            case GuiItem::Kind::Box:
                fill(item.rect, Color32(Color(0, 0, 0, 0.5f)));
                text(item.rect, item.text, k, true);
                break;
            case GuiItem::Kind::Button:
                // The tint colours only the background, at 30% strength, and the caption stays
                // white. A press shows as higher opacity.
                fill(item.rect, Color32(Color(0.3f * k.r, 0.3f * k.g, 0.3f * k.b, item.pressed ? 0.95f : 0.8f)));
                text(item.rect, item.text, Color::white, true);
                break;
            case GuiItem::Kind::TextField:
                fill(item.rect, Color32(Color(0.1f, 0.1f, 0.1f, 0.85f)));
                text(item.rect, item.text, k, false);
                break;
        }
    }
    Handle<Camera> cam = Camera::main();
    if (!cam) {
        auto all = Camera::allCameras();
        if (!all.empty()) cam = all.front();
    }
    // Without a camera the controls are still drawn, and only the lines are left out.
    if (!cam) return;
    for (const GizmoLine& l : s.lastLines) {
        Vector3 a = cam->WorldToScreenPoint(l.from), b = cam->WorldToScreenPoint(l.to);
        // One end behind is enough to drop the whole line; it is not cut at the camera.
        if (a.z <= 0 || b.z <= 0) continue;  // behind the camera
        // Screen points go to the canvas as they are, without the flip that GUI rectangles need.
        frame.DrawLine(Vector2(a.x, a.y), Vector2(b.x, b.y), Color32(l.color));
    }
}

}  // namespace engine
