// A code-built drop-down: a framed box with the selected entry's text and an
// arrow; a tap opens the list of all entries sliding out upward (or
// downward), a tap on an entry selects it and closes the list, a tap
// anywhere else closes it. Entries are boxed values shown by their text
// form. UIFactory::CreateDropDownSelector makes one; the window then sets
// size, depth, its onChanged handler and the selected index before the
// engine starts it.
//
// The selected index is checked wherever it is read: an index outside the
// entries (none selected, or an empty list) shows no text and selects no
// entry.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace ui {

class DropDownSelector : public engine::MonoBehaviour {
public:
    static constexpr const char* kFrameName = "DropFrame";
    static constexpr const char* kLabelName = "DropText";
    static constexpr const char* kArrowName = "DropArrow";
    static constexpr const char* kListName = "DropList";
    static constexpr const char* kListFrameName = "DropListFrame";
    static constexpr const char* kEntryPrefix = "DropEntry";
    static constexpr float kOpenSeconds = 0.15f;

    std::vector<engine::Value> items;
    uikit::UIObjectEventHandler onChanged;
    int32_t labelX = 0, labelY = 0;
    int32_t listZ = 0;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> selectedLabel;
    std::vector<engine::Handle<uikit::UILabel>> optionLabels;
    engine::Handle<uikit::UIAtlasSprite> arrow;
    int32_t width = 0, height = 0;
    engine::Handle<engine::GameObject> listRoot;
    engine::Handle<uikit::UIAtlasSprite> listBackground;
    float listWidth = 0;
    int32_t selectedIndex = 0;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UIScaleTween> listTween;
    bool expanded = false;
    int32_t depth = 0;
    // 0: the list opens upward; 1: downward.
    int32_t direction = 0;

    void Setup(int32_t x, int32_t y, int32_t z);
    void SetSize(int32_t w, int32_t h);
    void SetDepth(int32_t value) { depth = value; }
    int32_t GetSelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int32_t index) { selectedIndex = index; }
    // The selected entry; an empty box when the index is outside the list.
    engine::Value GetSelectedItem() const;
    void SelectItem(const engine::Value& item);
    void Toggle(engine::GameObject*);
    void OnOptionClick(engine::GameObject* option);
    void Collapse();

protected:
    void Start() override;

private:
    bool ValidIndex(int32_t index) const { return index >= 0 && std::size_t(index) < items.size(); }
};

}  // namespace ui
