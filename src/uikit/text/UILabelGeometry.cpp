// The label's geometry (glyph quads moved to the pivot, shadow and outline
// copies), the caret and selection overlay, and the look-ups of the
// character, word and link under a point.
#include <cctype>

#include "engine/core/Text.h"
#include "engine/input/InputEvents.h"
#include "engine/scene/Transform.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace uikit {

using engine::Color;
using engine::Color32;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Shared scratch for the character look-ups: position i in one list goes with character index i in
// the other. ApplyOffset is run on the positions from 0, so the lists must start out empty for
// each look-up.
UIFastList<Vector3> g_positions;
UIFastList<int> g_indices;

// Empties both scratch lists when the look-up's scope ends, whichever return is taken. The return
// value has been read from the lists by then, because locals are destroyed after it is evaluated.
struct ScratchClear {
    ~ScratchClear() {
        g_positions.Clear();
        g_indices.Clear();
    }
};

}  // namespace

// Appends the label's geometry to whatever the buffers already hold. The three lists must come in
// with equal sizes, since one offset, taken from verts, is used to index all of them.
void UILabel::OnFill(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols) {
    if (!IsValid()) return;
    const int offset = verts.size;
    Color tintColor(color.r, color.g, color.b, finalAlpha);
    UIFont* b = bitmapFont.get();
    if (b != nullptr && b->GetPremultipliedAlpha()) tintColor = UITools::ApplyPMA(tintColor);
    // This may lay the text out again, so it comes before the settings are loaded and before
    // calculatedSize is used by ApplyOffset.
    const std::u16string& printed = GetProcessedText();
    const int start = verts.size;
    ApplyTextSettings();
    UITextLayout::tint = tintColor;
    UITextLayout::Print(printed, verts, &uvs, &cols);
    ApplyOffset(verts, start);
    // With a packed bitmap font the plain text is all that is emitted, whatever effectStyle says.
    if (b != nullptr && b->GetPackedFont()) return;
    if (effectStyle == Effect::None) return;
    int end = verts.size;
    const float dx = effectDistance.x, dy = effectDistance.y;
    ApplyShadow(verts, uvs, cols, offset, end, dx, -dy);
    // Each pass recolours the newest unshifted copy and appends another, so the text itself ends
    // up last. For one quad at 0..4 the shadow pass leaves the text at 4..8; the three outline
    // passes then shift 4..8, 8..12 and 12..16, and the text finishes at 16..20, five times the
    // vertices.
    if (effectStyle == Effect::Outline) {
        const float offsets[3][2] = {{-dx, dy}, {dx, dy}, {-dx, -dy}};
        for (const auto& o : offsets) {
            const int s = end;
            end = verts.size;
            ApplyShadow(verts, uvs, cols, s, end, o[0], o[1]);
        }
    }
}

// Moves vertices from start onwards from the text engine's layout to the pivot's space and returns
// the shift. The height terms cancel, leaving calculatedSize.y * (1 - po.y): with width 200,
// height 50, a calculated height of 40 and an offset of (0.5, 0.5), fx is -100 and fy is 25 - 5 =
// 20. Rounding keeps the shift in whole units.
Vector2 UILabel::ApplyOffset(UIFastList<Vector3>& verts, int start) {
    const Vector2 po = UIMathUtil::PivotOffset(pivot);
    const float fx = Mathf::Round(Mathf::Lerp(0.0f, float(-width), po.x));
    const float fy = Mathf::Round(Mathf::Lerp(float(height), 0.0f, po.y) +
                                  Mathf::Lerp(calculatedSize.y - float(height), 0.0f, po.y));
    for (int i = start; i < verts.size; ++i) {
        verts.buffer[size_t(i)].x += fx;
        verts.buffer[size_t(i)].y += fy;
    }
    return Vector2(fx, fy);
}

// Turns the vertices in start..end into the effect and appends untouched copies of them as the new
// text. Later geometry lies over earlier geometry in the same draw, so the text has to be the part
// at the end.
void UILabel::ApplyShadow(UIFastList<Vector3>& verts, UIFastList<Vector2>& uvs, UIFastList<Color32>& cols, int start,
                          int end, float x, float y) {
    Color c = effectColor;
    // Fading comes before premultiplying, so that the colour channels are scaled by the final
    // alpha.
    c.a *= finalAlpha;
    UIFont* b = bitmapFont.get();
    if (b != nullptr && b->GetPremultipliedAlpha()) c = UITools::ApplyPMA(c);
    const Color32 c32(c);
    for (int i = start; i < end; ++i) {
        verts.Add(verts.buffer[size_t(i)]);
        uvs.Add(uvs.buffer[size_t(i)]);
        cols.Add(cols.buffer[size_t(i)]);
        // The reference is taken only after Add, which may move the list's storage when it grows.
        Vector3& v = verts.buffer[size_t(i)];
        v.x += x;
        v.y += y;
        cols.buffer[size_t(i)] = c32;
    }
}

void UILabel::PrintOverlay(int start, int end, UIMeshBuffer* caret, UIMeshBuffer* highlight, const Color& caretColor,
                           const Color& highlightColor) {
    // Cleared before the font check, so a label without a font leaves no old caret or selection
    // behind.
    if (caret != nullptr) caret->Clear();
    if (highlight != nullptr) highlight->Clear();
    if (GetFont() == nullptr) return;
    const std::u16string& printed = GetProcessedText();
    ApplyTextSettings();
    // Stands in for a missing caret buffer, so that caretStart can be read in either case.
    UIFastList<Vector3> scratch;
    UIFastList<Vector3>& caretVerts = caret != nullptr ? caret->verts : scratch;
    const int caretStart = caretVerts.size;
    const Vector2 centre(0.5f, 0.5f);
    const float alpha = finalAlpha;
    // An empty selection (start equal to end) takes the other branch and yields the caret alone.
    if (highlight != nullptr && start != end) {
        const int highlightStart = highlight->verts.size;
        UITextLayout::PrintCaretAndHighlight(printed, start, end, caret != nullptr ? &caret->verts : nullptr,
                                             &highlight->verts);
        if (highlight->verts.size > highlightStart) {
            ApplyOffset(highlight->verts, highlightStart);
            Color hc = highlightColor;
            hc.a *= alpha;
            const Color32 h32(hc);
            for (int i = highlightStart; i < highlight->verts.size; ++i) {
                // Every vertex gets the same texture point, so the fill is uniform and only the
                // vertex colour varies it.
                highlight->uvs.Add(centre);
                highlight->cols.Add(h32);
            }
        }
    } else {
        UITextLayout::PrintCaretAndHighlight(printed, start, end, caret != nullptr ? &caret->verts : nullptr, nullptr);
    }
    if (caret == nullptr) return;
    ApplyOffset(caret->verts, caretStart);
    Color cc = caretColor;
    cc.a *= alpha;
    const Color32 c32(cc);
    for (int i = caretStart; i < caret->verts.size; ++i) {
        caret->uvs.Add(centre);
        caret->cols.Add(c32);
    }
}

int UILabel::GetCharacterAtPosition(const Vector3& worldPosition) {
    const Vector3 local = transform()->InverseTransformPoint(worldPosition);
    return GetCharacterAtPosition(Vector2(local.x, local.y));
}

// Picks the nearest character stop, so a point well outside the text still gives a character. The
// result 0 is also the answer for an invalid label, an empty text or a text with no stops.
int UILabel::GetCharacterAtPosition(const Vector2& localPosition) {
    if (!IsValid()) return 0;
    const std::u16string& printed = GetProcessedText();
    if (printed.empty()) return 0;
    ScratchClear clear;
    ApplyTextSettings();
    UITextLayout::PrintCharacterStops(printed, g_positions, g_indices);
    if (g_positions.size == 0) return 0;
    // Brings the stops into the label's local space, where localPosition is given; without it the
    // distances would be off by the pivot shift.
    ApplyOffset(g_positions, 0);
    const int i = UITextLayout::FindNearestVertex(g_positions, localPosition);
    return g_indices.buffer[size_t(i)];
}

// Moves from the current character's stop in the direction of the key and takes the stop nearest
// to the new point. When that gives no other character, Up and Home fall back to the start of the
// text, Down and End to its end.
int UILabel::GetCharacterIndexByKey(int currentIndex, int key) {
    if (!IsValid()) return currentIndex;
    const std::u16string& printed = GetProcessedText();
    if (printed.empty()) return 0;
    ScratchClear clear;
    const float lineHeight = float(GetDefaultFontSize());
    ApplyTextSettings();
    UITextLayout::PrintCharacterStops(printed, g_positions, g_indices);
    if (g_positions.size > 0) {
        ApplyOffset(g_positions, 0);
        for (int i = 0; i < g_indices.size; ++i) {
            if (g_indices.buffer[size_t(i)] != currentIndex) continue;
            Vector2 p(g_positions.buffer[size_t(i)].x, g_positions.buffer[size_t(i)].y);
            bool known = true;
            switch (key) {
                case engine::KeyCode::UpArrow:
                    // Local y grows upwards, so Up adds one row: a default font size of 20 and a
                    // spacingY of 4 move the point by 24.
                    p.y += lineHeight + float(spacingY);
                    break;
                case engine::KeyCode::DownArrow:
                    p.y -= lineHeight + float(spacingY);
                    break;
                case engine::KeyCode::Home:
                    p.x -= 1000.0f;
                    break;
                case engine::KeyCode::End:
                    p.x += 1000.0f;
                    break;
                default:
                    known = false;
                    break;
            }
            if (known) {
                const int found = g_indices.buffer[size_t(UITextLayout::FindNearestVertex(g_positions, p))];
                // Landing on the same character means there was nowhere to go in that direction,
                // so the fallback below decides.
                if (found != currentIndex) return found;
            }
            break;
        }
    }
    switch (key) {
        case engine::KeyCode::UpArrow:
        case engine::KeyCode::Home:
            return 0;
        case engine::KeyCode::DownArrow:
        case engine::KeyCode::End:
            // One past the last character, the caret position after the whole text.
            return int(printed.size());
        default:
            return currentIndex;
    }
}

std::string UILabel::GetWordAtPosition(const Vector3& worldPosition) {
    return GetWordAtCharacterIndex(GetCharacterAtPosition(worldPosition));
}

std::string UILabel::GetWordAtPosition(const Vector2& localPosition) {
    return GetWordAtCharacterIndex(GetCharacterAtPosition(localPosition));
}

// Only a space separates words. In "one two three", index 5 finds the spaces at 3 and 7 and gives
// "two"; index 3, on a space itself, gives s = 4 and e = 3 and so an empty string. Markup is
// stripped after the cut, so a space inside it would also split.
std::string UILabel::GetWordAtCharacterIndex(int index) {
    const std::u16string& t = text16_;
    if (index < 0 || index >= int(t.size())) return std::string();
    size_t s = t.rfind(u' ', size_t(index));
    s = s == std::u16string::npos ? 0 : s + 1;
    size_t e = t.find(u' ', size_t(index));
    if (e == std::u16string::npos) e = t.size();
    if (e <= s) return std::string();
    return engine::Utf16ToUtf8(UITextLayout::StripSymbols(t.substr(s, e - s)));
}

std::string UILabel::GetUrlAtPosition(const Vector3& worldPosition) {
    return GetUrlAtCharacterIndex(GetCharacterAtPosition(worldPosition));
}

std::string UILabel::GetUrlAtPosition(const Vector2& localPosition) {
    return GetUrlAtCharacterIndex(GetCharacterAtPosition(localPosition));
}

// Takes the last link opened at or before the index, unless it was closed before it. In
// "[url=a]bc[/url]", index 7 gives "a", as does index 9, where the closing mark begins; index 10
// gives nothing. A link that is never closed runs to the end of the text.
std::string UILabel::GetUrlAtCharacterIndex(int index) {
    const std::u16string& t = text16_;
    if (index < 0 || index >= int(t.size())) return std::string();
    const std::u16string open(kLinkOpen);
    const size_t a = t.rfind(open, size_t(index));
    if (a == std::u16string::npos) return std::string();
    const size_t u = a + open.size();
    const size_t b = t.find(kLinkOpenEnd, u);
    if (b == std::u16string::npos) return std::string();
    const size_t c = t.find(std::u16string(kLinkClose), b);
    if (c != std::u16string::npos && c < size_t(index)) return std::string();
    // The target as written: what it names is for whoever follows the link.
    return engine::Utf16ToUtf8(t.substr(u, b - u));
}

}  // namespace uikit
