// A drop-down list built in code whose entries are list item views of a type
// the owner chooses, one per data object. Opening builds a list object under
// the drop-down: a background, a highlight and the entries stacked
// downwards. Hovering moves the highlight, pressing an entry selects it, the
// arrow keys move the selection and Escape closes; onChange learns every
// change of the selected entry (index and view). Losing the UI selection
// closes the list, with a short fade when animated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIFont.h"

namespace ui {

class ItemDropDown;
using ItemDropDownChanged = engine::Multicast<void(int32_t, ListItemView*)>;

class ItemDropDown : public engine::MonoBehaviour {
public:
    static constexpr const char* kListName = "DropDownList";
    static constexpr const char* kEntryName = "DropDownEntry";
    static constexpr const char* kPlaceholderPrefix = "Item ";
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kHighlightSeconds = 0.1f;
    static constexpr int kKeyEscape = 27, kKeyDown = 274, kKeyUp = 273;

    // The drop-down whose change is being reported, else none.
    static ItemDropDown* current;

    int32_t itemHeight = 40;
    int32_t itemWidth = 200;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIFont> font;
    std::string backgroundSprite;
    std::string highlightSprite;
    std::vector<engine::Value> items;
    engine::Vector2 padding{4, 4};
    float textScale = 1;
    engine::Color backgroundColor{1, 1, 1, 1};
    engine::Color highlightColor{152.0f / 255.0f, 1, 51.0f / 255.0f, 1};
    bool isAnimated = true;
    ItemDropDownChanged onChange;
    engine::Handle<ListItemView> selected;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<engine::GameObject> listObject;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> highlight;
    engine::Handle<ListItemView> highlighted;
    std::vector<engine::Handle<ListItemView>> views;
    float borderY = 0;
    bool openPending = true;

    template <class T>
    void SetItemType() {
        itemFactory_ = [](engine::GameObject* go) -> engine::Handle<ListItemView> { return go->AddComponent<T>(); };
    }
    template <class T>
    void SetItems(const std::vector<T>& list) {
        std::vector<engine::Value> boxed;
        for (const T& element : list) boxed.emplace_back(element);
        SetItemList(std::move(boxed));
    }
    void SetItemList(std::vector<engine::Value> list);
    void Open();
    bool IsOpen() const { return bool(listObject); }
    ListItemView* GetSelected() const { return selected.get(); }
    void SetSelected(ListItemView* view);
    void Select(ListItemView* view, bool instant);
    void SelectIndex(int32_t i);
    int32_t GetHighlightedIndex() const;
    void Highlight(ListItemView* view, bool instant);
    void SetLocalPosition(int32_t x, int32_t y);
    bool IsHandlingEvents() const;
    void SetHandlingEvents(bool handling);
    void OnItemHover(engine::GameObject* entry, bool over);
    void OnItemPress(engine::GameObject* entry, bool pressed);
    void OnKey(engine::GameObject*, int key);
    void OnSelect(bool isSelected);
    void AnimateColor(uikit::UIElement* element);
    void AnimatePosition(uikit::UIElement* element, bool above, float bottom);
    void AnimateScale(uikit::UIElement* element, bool above);
    void Animate(uikit::UIElement* element, bool above, float bottom);

protected:
    void Start() override;
    void Update() override;

private:
    int32_t IndexOf(const ListItemView* view) const;

    std::function<engine::Handle<ListItemView>(engine::GameObject*)> itemFactory_ =
        [](engine::GameObject* go) -> engine::Handle<ListItemView> { return go->AddComponent<ListItemView>(); };
};

}  // namespace ui
