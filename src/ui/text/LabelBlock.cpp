/*
 * Replaces one label by a row of labels, one for each word, in a container under the given parent.
 * An earlier container is destroyed first, then the source's place, depth, text and color are
 * read, the text is split, and the words are laid out from left to right by their measured widths.
 * The source ends up hidden, not destroyed.
 */
#include "ui/text/LabelBlock.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "uikit/text/UILabel.h"

namespace ui {

using framework::TextTable;

namespace {

constexpr const char* kLogSeparator = " / ";
constexpr int kWordWidth = 100, kWordHeight = 30, kWordFontSize = 20;

struct Word {
    std::string text;
    int spacesBefore = 0;
};

// Words split at spaces (U+0020 only), each with the spaces before it.
std::vector<Word> SplitWords(const std::string& text) {
    // "a  b " gives {"a", 0} and {"b", 2}; spaces after the last word are dropped. Working on
    // bytes is enough, as no multi-byte UTF-8 character contains the byte of a space.
    std::vector<Word> words;
    std::string current;
    int spaces = 0;
    for (char c : text) {
        if (c == ' ') {
            if (!current.empty()) {
                words.push_back({std::move(current), spaces});
                // A moved-from string has no specified content, so it is cleared before the next
                // word.
                current.clear();
                spaces = 0;
            }
            ++spaces;
            continue;
        }
        current.push_back(c);
    }
    if (!current.empty()) words.push_back({std::move(current), spaces});
    return words;
}

}  // namespace

void BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent) {
    if (source == nullptr || parent == nullptr) engine::ThrowMissingReference();
    engine::Transform* pt = parent->transform();
    for (int i = 0; i < pt->childCount(); ++i) {
        engine::Transform* child = pt->GetChild(i);
        if (child->gameObject()->name() == TextTable::BlockName) {
            engine::Object::Destroy(child->gameObject());
            // One container at most is removed; leaving here also means the child list is not
            // walked on after the destroy.
            break;
        }
    }
    const engine::Vector3 pos = source->transform()->localPosition();
    const int depth = source->GetDepth();
    const std::string text = source->GetText();
    const engine::Color color = source->GetColor();

    engine::Handle<engine::GameObject> container = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
    container->SetName(TextTable::BlockName);
    const std::vector<Word> words = SplitWords(text);
    const float sx = std::trunc(pos.x), sy = std::trunc(pos.y);
    float advance = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        // The running advance keeps its fraction and only the position is truncated, so rounding
        // does not add up along the row.
        const int x = int(std::trunc(sx + advance));
        engine::Handle<uikit::UILabel> label = ui::UIFactory::CreateLabel(container.get(), words[i].text, x, int(sy),
                                                                          kWordWidth, kWordHeight, kWordFontSize);
        label->gameObject()->SetName(TextTable::WordLabelPrefix + std::to_string(i));
        label->SetColor(color);
        label->SetDepth(depth);
        if (i + 1 < words.size()) {
            const float gap = float(words[i + 1].spacesBefore) * TextTable::SpaceAdvance;
            // The width is read from the finished label, since the next word starts after the real
            // text and its spaces. The last word needs no measuring.
            const int width = label->GetWidth();
            advance += gap + float(width);
            engine::Debug::Log(std::to_string(gap) + kLogSeparator + std::to_string(width));
        }
    }
    source->gameObject()->SetActive(false);
}

}  // namespace ui
