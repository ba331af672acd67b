/*
 * Keeps a limited history of text paragraphs and shows the part of it that fits a label, chosen by
 * a scroll value from 0 to 1. Adding text or resizing the label leads to Rebuild, which wraps the
 * paragraphs through UITextLayout's shared settings and counts their lines; UpdateVisibleText then
 * joins the lines in view. Wheel and drag input pass through SetScrollValue, and a scroll bar, if
 * there is one, reports back through OnScrollBar.
 */
#include "uikit/text/UITextLog.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace uikit {

using engine::Mathf;

bool UITextLog::IsValid() const {
    UILabel* l = textLabel.get();
    return l != nullptr && l->GetFont() != nullptr;
}

void UITextLog::SetScrollValue(float v) {
    v = Mathf::Clamp01(v);
    if (!IsValid() || scroll == v) return;
    // With a bar, scroll is not set here; the value comes back through OnScrollBar, which Start
    // has registered on the bar's onChange.
    if (UIProgressMeter* bar = scrollBar.get()) {
        bar->SetValue(v);
        return;
    }
    scroll = v;
    UpdateVisibleText();
}

float UITextLog::GetLineHeight() const {
    UILabel* l = textLabel.get();
    return l != nullptr ? float(l->GetFontSize() + l->GetSpacingY()) : 20.0f;
}

int UITextLog::GetScrollHeight() const {
    if (!IsValid()) return 0;
    // Counted in whole lines: a label 200 high with lines of 20 shows 10, so 35 lines leave 25 to
    // scroll.
    const int visible = Mathf::FloorToInt(float(textLabel->GetHeight()) / GetLineHeight());
    return std::max(0, totalLines - visible);
}

void UITextLog::Clear() {
    paragraphs.Clear();
    UpdateVisibleText();
}

void UITextLog::Add(const std::string& text) {
    std::shared_ptr<UITextLogParagraph> p;
    if (paragraphs.size < paragraphHistory) {
        p = std::make_shared<UITextLogParagraph>();
    } else {
        // The history is full, so the oldest paragraph is taken off the front and reused for the
        // new text.
        p = paragraphs.buffer[0];
        paragraphs.RemoveAt(0);
    }
    p->text = text;
    paragraphs.Add(p);
    Rebuild();
}

void UITextLog::Rebuild() {
    if (!IsValid()) return;
    UILabel* l = textLabel.get();
    // The label's printed size must be known before its settings are.
    l->GetProcessedText();
    l->ApplyTextSettings();
    // Set after the label's settings are applied, so that the label's height does not limit the
    // wrapping; lines out of view must be counted too.
    UITextLayout::regionHeight = 1000000;
    UITextLayout::Refresh(false);
    totalLines = 0;
    for (int i = 0; i < paragraphs.size; ++i) {
        UITextLogParagraph& p = *paragraphs.buffer[size_t(i)];
        std::u16string wrapped;
        if (!UITextLayout::WrapText(engine::Utf8ToUtf16(p.text), wrapped)) {
            // A zero count makes UpdateVisibleText empty the label.
            totalLines = 0;
            break;
        }
        p.lines.clear();
        size_t from = 0;
        for (;;) {
            const size_t at = wrapped.find(lineSeparator, from);
            p.lines.push_back(engine::Utf16ToUtf8(wrapped.substr(from, at == std::u16string::npos ? at : at - from)));
            if (at == std::u16string::npos) break;
            from = at + 1;
        }
        totalLines += int(p.lines.size());
    }
    // The bar's size is the visible share: 40 lines with 10 in view give 1 - 30 / 40, or 0.25.
    if (auto* bar = dynamic_cast<UIScrollBarMeter*>(scrollBar.get()))
        bar->SetBarSize(totalLines == 0 ? 1.0f : 1.0f - float(GetScrollHeight()) / float(totalLines));
    UpdateVisibleText();
}

void UITextLog::UpdateVisibleText() {
    if (!IsValid()) return;
    UILabel* l = textLabel.get();
    if (totalLines == 0) {
        l->SetText(std::string());
        return;
    }
    const int maxLines = Mathf::FloorToInt(float(l->GetHeight()) / GetLineHeight());
    // Number of lines to skip: 40 lines, 10 in view and scroll 0.5 give 15.
    const int offset = std::max(0, Mathf::RoundToInt(scroll * float(std::max(0, totalLines - maxLines))));
    std::string out;
    int skipped = 0, taken = 0;
    for (int i = 0; i < paragraphs.size && taken < maxLines; ++i) {
        const UITextLogParagraph& p = *paragraphs.buffer[size_t(i)];
        for (const std::string& line : p.lines) {
            if (skipped < offset) {
                ++skipped;
                continue;
            }
            if (taken >= maxLines) break;
            if (!out.empty()) out += kLineBreak;
            out += line;
            ++taken;
        }
    }
    l->SetText(out);
}

void UITextLog::OnScroll(float delta) {
    const int h = GetScrollHeight();
    if (h > 0) SetScrollValue(scroll - delta * GetLineHeight() / float(h));
}

void UITextLog::OnDrag(engine::Vector2 delta) {
    const int h = GetScrollHeight();
    // Turns the drag into lines and then into a share of the scroll range: 40 units at line height
    // 20 are 2 lines, or 0.08 of 25.
    if (h > 0) SetScrollValue(scroll + (delta.y / GetLineHeight()) / float(h));
}

void UITextLog::OnScrollBar() {
    // Stored directly, since SetScrollValue would only send the value back to the bar.
    if (UIProgressMeter* bar = UIProgressMeter::current()) scroll = bar->GetValue();
    UpdateVisibleText();
}

void UITextLog::Start() {
    if (!textLabel) textLabel = gameObject()->GetComponentInChildren<UILabel>();
    if (UIProgressMeter* bar = scrollBar.get()) EventDelegate::Add(&bar->onChange, EventCallback(this, "OnScrollBar"));
    if (UILabel* l = textLabel.get()) l->SetOverflowMethod(UILabel::Overflow::ClampContent);
    if (style == Style::Chat) {
        if (UILabel* l = textLabel.get()) l->SetPivot(6);
        SetScrollValue(1.0f);
    } else {
        if (UILabel* l = textLabel.get()) l->SetPivot(0);
        SetScrollValue(0.0f);
    }
}

void UITextLog::Update() {
    if (!IsValid()) return;
    UILabel* l = textLabel.get();
    // Wrapping depends on the width and the number of visible lines on the height, so a change in
    // either needs a rebuild.
    if (l->GetWidth() != lastWidth || l->GetHeight() != lastHeight) {
        lastWidth = l->GetWidth();
        lastHeight = l->GetHeight();
        Rebuild();
    }
}

}  // namespace uikit
