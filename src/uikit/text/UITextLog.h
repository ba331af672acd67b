// Turns one label into a scrolling log of paragraphs (a chat window, a list
// of messages). New paragraphs are appended and the oldest is recycled once
// the history is full. The log wraps each paragraph with the label's
// settings, shows as many whole lines as fit the label's height from the
// scroll position on, and scrolls by the wheel (OnScroll), by dragging
// (OnDrag) and by an attached scroll bar or slider (scrollBar), which then
// holds the scroll position. The text style starts at the top; the chat
// style is anchored at the bottom and starts scrolled to the end.
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uikit/UIFastList.h"

namespace uikit {

class UILabel;
class UIProgressMeter;

struct UITextLogParagraph {
    std::string text;
    std::vector<std::string> lines;
};

class UITextLog : public engine::MonoBehaviour {
public:
    struct Style {
        static constexpr int Text = 0;
        static constexpr int Chat = 1;
    };
    // Put between two visible lines.
    static constexpr const char* kLineBreak = "\n";

    engine::Handle<UILabel> textLabel;
    engine::Handle<UIProgressMeter> scrollBar;
    int style = Style::Text;
    int paragraphHistory = 50;
    char16_t lineSeparator = u'\n';
    UIFastList<std::shared_ptr<UITextLogParagraph>> paragraphs;
    float scroll = 0.0f;
    int totalLines = 0;
    int lastWidth = 0;
    int lastHeight = 0;

    bool IsValid() const;
    float GetScrollValue() const { return scroll; }
    void SetScrollValue(float v);
    float GetLineHeight() const;
    int GetScrollHeight() const;
    void Clear();
    void Add(const std::string& text);
    void Rebuild();
    void UpdateVisibleText();

    void OnScroll(float delta);
    void OnDrag(engine::Vector2 delta);
    // The scroll bar's change callback: the log follows the bar's value.
    void OnScrollBar();

    void Start() override;
    void Update() override;
};

}  // namespace uikit
