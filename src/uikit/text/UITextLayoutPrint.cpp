// The text engine's printing, line alignment, character stops, caret and
// selection.
#include <cfloat>
#include <cmath>

#include "uikit/text/BitmapFont.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UITextLayout.h"

namespace uikit {

using engine::Color;
using engine::Color32;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Stack of colours for the tag parser: Print puts white at the bottom, hands the list to
// ParseSymbol and reads the last entry as the colour in force. It outlives the call, so Print has
// to clear it at the end.
UIFastList<Color> g_colors;
const std::u16string kEmptyInputText;

// The value is rounded first, so an overrun below half a unit does not break a line: with
// regionWidth 100, 100.4 still fits and 100.6 does not.
bool Exceeds(float x) { return Mathf::Round(x) > float(UITextLayout::regionWidth); }

// Whether the vertices from `start` on hold anything.
bool HasVerts(const UIFastList<Vector3>& v, int start) { return v.size > start; }

// Called with left, bottom, right, top, it gives the corner order bottom left, top left, top
// right, bottom right. The UV and colour lists follow the same order, so they must change
// together.
void AddQuad(UIFastList<Vector3>& v, float x0, float y0, float x1, float y1) {
    v.Add(Vector3(x0, y0, 0));
    v.Add(Vector3(x0, y1, 0));
    v.Add(Vector3(x1, y1, 0));
    v.Add(Vector3(x1, y0, 0));
}

}  // namespace

// Walks the text once with a pen at (x, y), where y counts down from the top of the first line and
// is negated in the vertices. Tags change the style, symbols and glyphs add quads, and a glyph
// that does not fit moves to the next line even in the middle of a word. uvs and cols may be null;
// if given, they get one entry per vertex.
void UITextLayout::Print(const std::u16string& text, UIFastList<Vector3>& verts, UIFastList<Vector2>* uvs,
                         UIFastList<Color32>* cols) {
    if (text.empty()) return;
    int lineStart = verts.size;
    PrepareGlyphs(text);
    CodeWalk walk(text);

    g_colors.Add(Color::white);
    Color32 c = Color32(tint);
    Color gradBottom = tint * gradientBottom, gradTop = tint * gradientTop;

    engine::Rect r;
    float invX = 0.0f, invY = 0.0f;
    if (bitmapFont != nullptr) {
        r = bitmapFont->GetUVRect();
        // Factors from glyph pixels to texture coordinates inside the font's rectangle: with a
        // rectangle 0.5 wide on a texture 256 wide, pixel 128 lies 0.25 right of xMin.
        invX = r.width / float(bitmapFont->GetTexWidth());
        invY = r.height / float(bitmapFont->GetTexHeight());
    }
    const float sizeRef = float(finalSize) * pixelDensity;
    const int n = int(text.size());
    float x = 0.0f, y = 0.0f;
    char16_t prev = 0;
    int sub = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    bool stopped = false;

    auto finishLine = [&] {
        if (alignment != UITextAlignment::Left && HasVerts(verts, lineStart)) {
            // x includes the spacing after the last glyph, which is not part of the printed width.
            // It must still be the old line's pen, so this runs before x is reset.
            AlignLine(verts, lineStart, x - finalSpacingX);
            lineStart = verts.size;
        }
    };
    auto convertUV = [&](Vector2& u) {
        if (bitmapFont == nullptr) return;
        u.x = r.xMin() + invX * u.x;
        // Glyph pixels count down from the top while v grows upwards, hence the subtraction from
        // yMax.
        u.y = r.yMax() - invY * u.y;
    };

    for (int i = 0; i < n; ++i) {
        const char16_t ch = text[size_t(i)];

        if (ch == u'\n') {
            if (alignment != UITextAlignment::Left) {
                AlignLine(verts, lineStart, x - finalSpacingX);
                lineStart = verts.size;
            }
            x = 0.0f;
            y += finalLineHeight;
            prev = 0;
            continue;
        }
        if (ch < u' ') {
            prev = ch;
            continue;
        }
        if (encoding) {
            int next = i;
            if (ParseSymbol(text, next, &g_colors, premultiply, sub, bold, italic, underline, strike)) {
                const Color f = tint * g_colors.buffer[size_t(g_colors.size - 1)];
                c = Color32(f);
                if (gradient) {
                    gradBottom = gradientBottom * f;
                    gradTop = gradientTop * f;
                }
                // next is where reading resumes, and the loop adds one itself: a tag from 4 to 11
                // gives next 12 and i 11.
                i = next - 1;
                continue;
            }
        }

        BitmapSymbol* s = useSymbols ? FindSymbol(text, i, n) : nullptr;
        if (s != nullptr) {
            float left = x + float(s->offsetX) * fontScale;
            float right = left + float(s->width) * fontScale;
            // Symbol offsets count downwards, vertices upwards: with y 20, offsetY 2, height 16
            // and fontScale 1 the top is -22 and the bottom -38.
            float top = -(y + float(s->offsetY) * fontScale);
            float bottom = top - float(s->height) * fontScale;
            if (Exceeds(x + float(s->advance) * fontScale)) {
                if (x == 0.0f) {
                    stopped = true;
                    break;
                }
                finishLine();
                // The corners were worked out for the old line, so they go back by the old pen and
                // down by one line height. This must come before x is cleared.
                left -= x;
                right -= x;
                top -= finalLineHeight;
                bottom -= finalLineHeight;
                x = 0.0f;
                y += finalLineHeight;
            }
            AddQuad(verts, left, bottom, right, top);
            i += s->GetLength() - 1;
            x += finalSpacingX + float(s->advance) * fontScale;
            if (uvs != nullptr) {
                const engine::Rect& q = s->uvRect;
                uvs->Add(Vector2(q.xMin(), q.yMin()));
                uvs->Add(Vector2(q.xMin(), q.yMax()));
                uvs->Add(Vector2(q.xMax(), q.yMax()));
                uvs->Add(Vector2(q.xMax(), q.yMin()));
            }
            if (cols != nullptr) {
                Color32 sc = symbolStyle == UISymbolStyle::Colored ? c : Color32(255, 255, 255, c.a);
                for (int k = 0; k < 4; ++k) cols->Add(sc);
            }
            prev = 0;
            continue;
        }

        GlyphQuad* g = GetGlyph(ch, prev);
        if (g == nullptr) continue;
        if (sub != 0) {
            // The glyph shrinks to three quarters towards the line's top, then moves: with
            // fontSize 20 and fontScale 1, sub 1 lowers it by 8 and other non-zero values raise it
            // by 1. A bottom edge at -18 ends at -21.5 or -12.5.
            g->pos0 = g->pos0 * 0.75f;
            g->pos1 = g->pos1 * 0.75f;
            const float dy = sub == 1 ? -fontScale * float(fontSize) * 0.4f : fontScale * float(fontSize) * 0.05f;
            g->pos0.y += dy;
            g->pos1.y += dy;
        }
        float left = x + g->pos0.x, right = x + g->pos1.x;
        float bottom = g->pos0.y - y, top = g->pos1.y - y;
        float w = g->advance;
        // Only negative spacing counts in the fit test. A positive gap after the last glyph may
        // hang over the edge: at x 90 with advance 10 and spacing 2, the glyph still fits a width
        // of 100.
        if (finalSpacingX < 0.0f) w += finalSpacingX;
        float base = x;
        if (Exceeds(x + w)) {
            if (x == 0.0f) {
                stopped = true;
                break;
            }
            finishLine();
            left -= x;
            right -= x;
            bottom -= finalLineHeight;
            top -= finalLineHeight;
            y += finalLineHeight;
            base = 0.0f;
        }
        const float start = base;
        x = base + (finalSpacingX + g->advance) * (sub != 0 ? 0.75f : 1.0f);

        if (ch == u' ' && !underline && !strike) {
            prev = ch;
            continue;
        }

        // Bold is four copies of the quad placed with boldOffsets, so UVs and colours are repeated
        // as often to stay in step with the vertices.
        const int quads = bold ? 4 : 1;
        if (uvs != nullptr) {
            Vector2 u0 = g->uv0, u1 = g->uv1;
            convertUV(u0);
            convertUV(u1);
            for (int k = 0; k < quads; ++k) {
                if (g->uvRotated) {
                    uvs->Add(u0);
                    uvs->Add(Vector2(u1.x, u0.y));
                    uvs->Add(u1);
                    uvs->Add(Vector2(u0.x, u1.y));
                } else {
                    uvs->Add(u0);
                    uvs->Add(Vector2(u0.x, u1.y));
                    uvs->Add(u1);
                    uvs->Add(Vector2(u1.x, u0.y));
                }
            }
        }
        if (cols != nullptr) {
            Color32 c0 = c, c1 = c;
            if (g->channel == 0 || g->channel == 15) {
                if (gradient) {
                    // Maps the glyph's edges to their height in the line: with sizeRef 20 and
                    // fontScale 1, a y of -20 gives 0, -5 gives 0.75 and 0 gives 1. A low glyph
                    // thus shows only the lower part of the gradient.
                    const float t0 = (sizeRef + g->pos0.y / fontScale) / sizeRef;
                    const float t1 = (sizeRef + g->pos1.y / fontScale) / sizeRef;
                    c0 = Color32(Color::Lerp(gradBottom, gradTop, t0));
                    c1 = Color32(Color::Lerp(gradBottom, gradTop, t1));
                }
            } else {
                // Other channel values are marked in the colour itself: after scaling, the
                // unmarked components are at most 0.49 and the marked one is at least 0.51. A
                // green of 1 becomes 0.49, or 1 again when channel is 2.
                Color k = Color(c) * 0.49f;
                switch (g->channel) {
                    case 1:
                        k.b += 0.51f;
                        break;
                    case 2:
                        k.g += 0.51f;
                        break;
                    case 4:
                        k.r += 0.51f;
                        break;
                    case 8:
                        k.a += 0.51f;
                        break;
                    default:
                        break;
                }
                c0 = c1 = Color32(k);
            }
            for (int q = 0; q < quads; ++q) {
                cols->Add(c0);
                cols->Add(c1);
                cols->Add(c1);
                cols->Add(c0);
            }
        }
        // fontSize cancels out, leaving a tenth of the quad's height: a quad 20 high has its top
        // pushed 2 right and its bottom 2 left.
        const float slant = italic ? float(fontSize) * 0.1f * ((top - bottom) / float(fontSize)) : 0.0f;
        if (!bold) {
            verts.Add(Vector3(left - slant, bottom, 0));
            verts.Add(Vector3(left + slant, top, 0));
            verts.Add(Vector3(right + slant, top, 0));
            verts.Add(Vector3(right - slant, bottom, 0));
        } else {
            for (int k = 0; k < 4; ++k) {
                const float a = boldOffsets[k * 2] + slant, dy = boldOffsets[k * 2 + 1];
                verts.Add(Vector3(left - a, bottom + dy, 0));
                verts.Add(Vector3(left + a, top + dy, 0));
                verts.Add(Vector3(right + a, top + dy, 0));
                verts.Add(Vector3(right - a, bottom + dy, 0));
            }
        }

        if (underline || strike) {
            GlyphQuad* d = GetGlyph(strike ? u'-' : u'_', ch);
            if (d != nullptr) {
                if (uvs != nullptr) {
                    Vector2 u0 = d->uv0, u1 = d->uv1;
                    convertUV(u0);
                    convertUV(u1);
                    // All four corners take the middle of the glyph's picture, so the bar can be
                    // stretched from this pen position to the next without showing the glyph's
                    // ends.
                    const Vector2 mid((u0.x + u1.x) * 0.5f, (u0.y + u1.y) * 0.5f);
                    for (int k = 0; k < 4; ++k) uvs->Add(mid);
                }
                const float y0 = d->pos0.y - y, y1 = d->pos1.y - y;
                verts.Add(Vector3(start, y0, 0));
                verts.Add(Vector3(start, y1, 0));
                verts.Add(Vector3(x, y1, 0));
                verts.Add(Vector3(x, y0, 0));
                if (cols != nullptr) {
                    Color e = Color(c);
                    e.a *= 0.75f;
                    if (strike) {
                        e.r *= 0.5f;
                        e.g *= 0.5f;
                        e.b *= 0.5f;
                    }
                    const Color32 e32(e);
                    cols->Add(e32);
                    cols->Add(c);
                    cols->Add(c);
                    cols->Add(e32);
                }
            }
        }
        prev = ch;
    }

    if (!stopped && alignment != UITextAlignment::Left && HasVerts(verts, lineStart))
        AlignLine(verts, lineStart, x - finalSpacingX);
    // Drops the white base and whatever unclosed colour tags have left, or the next call would
    // build on top of them.
    g_colors.Clear();
}

// Moves every vertex from indexOffset to the end of the list, in x only. Call it once per line,
// when the line is complete and before the next one adds vertices; a second call would shift the
// line again.
void UITextLayout::AlignLine(UIFastList<Vector3>& verts, int indexOffset, float printedWidth) {
    switch (alignment) {
        case UITextAlignment::Right: {
            const float shift = float(regionWidth) - printedWidth;
            if (shift < 0.0f) return;
            for (int i = indexOffset; i < verts.size; ++i) verts.buffer[size_t(i)].x += shift;
            return;
        }
        case UITextAlignment::Center: {
            float shift = (float(regionWidth) - printedWidth) * 0.5f;
            if (shift < 0.0f) return;
            const int diff = Mathf::RoundToInt(float(regionWidth) - printedWidth);
            const int width = Mathf::RoundToInt(float(regionWidth));
            const bool oddDiff = (diff & 1) != 0, oddWidth = (width & 1) != 0;
            // The half unit is added when only one of the gap and the region width is odd: width
            // 100 and a line of 91 leave 9, so at fontScale 1 the shift of 4.5 becomes 5.
            if (oddDiff != oddWidth) shift += 0.5f * fontScale;
            for (int i = indexOffset; i < verts.size; ++i) verts.buffer[size_t(i)].x += shift;
            return;
        }
        case UITextAlignment::Justified: {
            // Short lines, such as the last of a paragraph, stay at the left: at width 200, lines
            // under 130 are not stretched.
            if (float(regionWidth) * 0.65f > printedWidth) return;
            const float shift = (float(regionWidth) - printedWidth) * 0.5f;
            if (shift < 1.0f) return;
            const int count = verts.size - indexOffset;
            if (count < 4) return;
            const int quads = count / 4;
            const float step = 1.0f / float(quads - 1);
            const float scale = float(regionWidth) / printedWidth;
            // The first quad stays put. The others keep their width and move by a blend that runs
            // from scaling the left edge to scaling the right edge, so the last quad ends on the
            // region's edge. With width 200 and a line of 160 the scale is 1.25, and a last quad
            // at 150 to 160 lands at 190 to 200.
            for (int q = 1, i = indexOffset + 4; i + 3 < verts.size; ++q, i += 4) {
                Vector3* v = &verts.buffer[size_t(i)];
                const float x0 = v[0].x, x1 = v[2].x, w = x1 - x0;
                const float x0a = x0 * scale, x1a = x0a + w;
                const float x1b = x1 * scale, x0b = x1b - w;
                const float p = Mathf::Clamp01(float(q) * step);
                const float X0 = Mathf::Round(x0a + (x0b - x0a) * p);
                const float X1 = Mathf::Round(x1a + (x1b - x1a) * p);
                v[0].x = v[1].x = X0;
                v[2].x = v[3].x = X1;
            }
            return;
        }
        default:
            return;
    }
}

// --- caret and selection -------------------------------------------------------

void UITextLayout::PrintCharacterStops(const std::u16string& source, UIFastList<Vector3>& verts,
                                       UIFastList<int>& indices) {
    // Every stop adds a point to verts and a character index to indices together, so if both lists
    // start at the same size, the result of FindNearestVertex can be looked up in indices. A
    // character gives a stop before it and, if it has width, another after it.
    const std::u16string& text = source.empty() ? kEmptyInputText : source;
    PrepareGlyphs(text);
    CodeWalk walk(text);
    const float half = float(fontSize) * fontScale * 0.5f;
    const int n = int(text.size());
    int lineStart = verts.size;
    float x = 0.0f, y = 0.0f;
    char16_t prev = 0;
    auto align = [&] {
        if (alignment != UITextAlignment::Left && HasVerts(verts, lineStart))
            AlignLine(verts, lineStart, x - finalSpacingX);
    };
    for (int i = 0; i < n; ++i) {
        const char16_t ch = text[size_t(i)];
        // Added before any test, so line breaks, control characters and the start of a tag get a
        // stop too.
        verts.Add(Vector3(x, -y - half, 0));
        indices.Add(i);
        if (ch == u'\n') {
            if (alignment != UITextAlignment::Left) AlignLine(verts, lineStart, x - finalSpacingX);
            lineStart = verts.size;
            x = 0.0f;
            y += finalLineHeight;
            prev = 0;
            continue;
        }
        if (ch < u' ') {
            prev = 0;
            continue;
        }
        if (encoding) {
            int next = i;
            if (ParseSymbol(text, next)) {
                i = next - 1;
                continue;
            }
        }
        BitmapSymbol* s = useSymbols ? FindSymbol(text, i, n) : nullptr;
        float w;
        if (s != nullptr) {
            w = float(s->advance) * fontScale + finalSpacingX;
        } else {
            const float m = MeasureGlyph(ch, prev);
            if (m == 0.0f) continue;
            w = m + finalSpacingX;
        }
        if (Exceeds(x + w)) {
            if (x == 0.0f) return;
            align();
            lineStart = verts.size;
            x = 0.0f;
            y += finalLineHeight;
        }
        // If the character has wrapped, its first stop stays at the end of the old line and only
        // this one lies on the new line.
        verts.Add(Vector3(x + w, -y - half, 0));
        indices.Add(i + 1);
        x += w;
        if (s != nullptr) {
            i += s->GetLength() - 1;
            prev = 0;
        } else {
            prev = ch;
        }
    }
    align();
}

// Picks the line first and the place in it second, so a stop on a nearer line beats one that is
// closer overall: for (0, -19), the stop (60, -10) wins over (0, -30), as 9 is less than 11. Ties
// keep the earlier vertex, and an empty list gives 0.
int UITextLayout::FindNearestVertex(const UIFastList<Vector3>& verts, const Vector2& pos) {
    int best = 0;
    float nearestY = FLT_MAX, nearestX = FLT_MAX;
    for (int i = 0; i < verts.size; ++i) {
        const Vector3& v = verts.buffer[size_t(i)];
        const float dy = std::fabs(pos.y - v.y);
        if (dy > nearestY) continue;
        const float dx = std::fabs(pos.x - v.x);
        if (dy < nearestY) {
            nearestY = dy;
            nearestX = dx;
            best = i;
        } else if (dx < nearestX) {
            nearestX = dx;
            best = i;
        }
    }
    return best;
}

// One walk serves both outputs, and either pointer may be null. The caret goes before character
// `end`; the highlight covers the characters from the smaller index up to, but not including, the
// larger, with one quad per line.
void UITextLayout::PrintCaretAndHighlight(const std::u16string& source, int start, int end, UIFastList<Vector3>* caret,
                                          UIFastList<Vector3>* highlight) {
    const std::u16string& text = source.empty() ? kEmptyInputText : source;
    PrepareGlyphs(text);
    CodeWalk walk(text);
    // Only the highlight uses the sorted pair. The caret keeps the raw `end`, so a selection made
    // backwards has its caret on the left.
    const int selStart = std::min(start, end), selEnd = std::max(start, end);
    const float full = float(fontSize) * fontScale;
    int caretStart = caret != nullptr ? caret->size : 0;
    int highlightStart = highlight != nullptr ? highlight->size : 0;
    bool caretPlaced = false, caretTracked = caret != nullptr, run = false;
    Vector2 last0(0, 0), last1(0, 0);
    float x = 0.0f, y = 0.0f;
    char16_t prev = 0;
    const int n = int(text.size());

    auto placeCaret = [&] {
        caret->Add(Vector3(x - 1.0f, -y - full, 0));
        caret->Add(Vector3(x - 1.0f, -y, 0));
        caret->Add(Vector3(x + 1.0f, -y, 0));
        caret->Add(Vector3(x + 1.0f, -y - full, 0));
        caretPlaced = true;
    };
    // A run is opened with its two left corners and gets the right ones here, top then bottom,
    // from the last character walked. Until then the list holds half a quad, so a line must be
    // closed before it is aligned.
    auto closeRun = [&] {
        highlight->Add(Vector3(last1.x, last1.y, 0));
        highlight->Add(Vector3(last0.x, last0.y, 0));
        run = false;
    };
    auto marker = [&] { AddQuad(*highlight, x, -y - full, x + 2.0f, -y); };
    auto alignCaret = [&] {
        // The caret is placed in mid-line but moved only now, because alignment needs the width of
        // the whole line.
        if (alignment != UITextAlignment::Left) AlignLine(*caret, caretStart, x - finalSpacingX);
        caretTracked = false;
    };
    auto alignHighlight = [&] {
        if (alignment != UITextAlignment::Left && HasVerts(*highlight, highlightStart))
            AlignLine(*highlight, highlightStart, x - finalSpacingX);
        highlightStart = highlight->size;
    };
    // The end of a line in the selection walk: the caret's line is done, an
    // open run is closed (or a selected break gets its marker).
    auto endLine = [&](int i) {
        if (caretTracked && caretPlaced) alignCaret();
        if (highlight != nullptr) {
            if (run)
                closeRun();
            else if (i >= selStart && i < selEnd)
                marker();
            alignHighlight();
        }
    };

    for (int i = 0; i < n; ++i) {
        const char16_t ch = text[size_t(i)];
        // Tags and symbols make i jump, so `end` may lie inside one; the caret then goes before
        // the next character that is read.
        if (caretTracked && !caretPlaced && i >= end) placeCaret();

        if (ch == u'\n') {
            endLine(i);
            x = 0.0f;
            y += finalLineHeight;
            prev = 0;
            continue;
        }
        if (ch < u' ') {
            prev = 0;
            continue;
        }
        if (encoding) {
            int next = i;
            if (ParseSymbol(text, next)) {
                i = next - 1;
                continue;
            }
        }
        BitmapSymbol* s = useSymbols ? FindSymbol(text, i, n) : nullptr;
        float w = s != nullptr ? float(s->advance) * fontScale : MeasureGlyph(ch, prev);
        if (w == 0.0f) continue;
        float right = x + w, top = -y, bottom = -y - full;
        if (Exceeds(x + w + finalSpacingX)) {
            if (x == 0.0f) return;
            endLine(i);
            run = false;
            right = w;
            x = 0.0f;
            top -= finalLineHeight;
            bottom -= finalLineHeight;
            y += finalLineHeight;
        }
        w += finalSpacingX;
        if (highlight != nullptr) {
            if (i >= selStart && i < selEnd) {
                if (!run) {
                    highlight->Add(Vector3(x, bottom, 0));
                    highlight->Add(Vector3(x, top, 0));
                    run = true;
                }
            } else if (run) {
                closeRun();
            }
        }
        x += w;
        // Updated after the highlight step, so that a run closed there ends at the character
        // before the current one.
        last0 = Vector2(right, bottom);
        last1 = Vector2(right, top);
        if (s != nullptr) {
            // The rest of the symbol's sequence is drawn by the symbol, as
            // in printing.
            i += s->GetLength() - 1;
            prev = 0;
        } else {
            prev = ch;
        }
    }

    if (caret != nullptr && caretTracked) {
        // Reached when `end` is at or past the end of the text, and for an empty text, where the
        // loop does not run.
        if (!caretPlaced) placeCaret();
        if (alignment != UITextAlignment::Left) AlignLine(*caret, caretStart, x - finalSpacingX);
    }
    if (highlight != nullptr) {
        // No run is open when the selection ends with a line break: for "ab" plus a break, all
        // selected, the break has closed the run and the empty last line gets a marker.
        if (run)
            closeRun();
        else if (selEnd == n && selStart < n)
            marker();
        if (alignment != UITextAlignment::Left && HasVerts(*highlight, highlightStart))
            AlignLine(*highlight, highlightStart, x - finalSpacingX);
    }
}

}  // namespace uikit
