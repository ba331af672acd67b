// Module05's list widgets, built in code by the windows of several feature
// modules: Module05ItemList, a clipped vertical column of Module05ListItem
// components of the caller's subclass with single selection and a scroll
// bar (Module05ScrollBar) shown while dragging; Module05DragArea, a clipped,
// vertically draggable area whose collider follows its content (long texts).
// Other modules know them as ScrollCellList, ScrollCell and ScrollTextArea.
//
//   auto list = UIFactory::AddChildComponent<Module05ItemList>(window, 20, -80, 0);
//   list->Init<MyRow>(300, 400, 60);
//   list->SetItems({engine::Value(a), engine::Value(b)});
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "framework/mvc/GameDelegates.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UIGridLayout;
class UILegacyDragContents;
class UILegacyDragPanel;
class UIRenderPanel;
class UIScrollArea;
class UIScrollBarMeter;
}  // namespace uikit

namespace features {

class Module05ScrollBar : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIScrollBarMeter> meter;
    engine::Handle<uikit::UIAtlasSprite> background, foreground;
    engine::Handle<engine::BoxCollider> backgroundCollider, foregroundCollider;

    void Build();
    void SetSize(int32_t width, int32_t height);
};

class Module05DragArea : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UILegacyDragContents> dragContents;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    engine::Handle<engine::BoxCollider> collider;
    engine::Bounds lastBounds;
    bool enabledFlag = true;

    void Build(int32_t width, int32_t height);
    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    // The collider takes the content's bounds when they change.
    void FitCollider();

protected:
    void Update() override { FitCollider(); }
    void OnDestroy() override;
};

class Module05ListItem : public engine::MonoBehaviour {
public:
    using SelectionCallback = framework::GameCallbackB;

    SelectionCallback selectionCallback;
    int32_t index = 0;
    bool selected = false;
    engine::Handle<engine::BoxCollider> collider;

    // A collider of the size and the click handler.
    virtual void Init(float width, float height);
    virtual void SetData(const engine::Value&) {}
    virtual void OnRemoved() {}
    virtual void OnSelectionChanged(engine::GameObject*) {}
    void OnClick(engine::GameObject* clicked);
};

class Module05ItemList : public engine::MonoBehaviour {
public:
    static constexpr const char* kItemNamePrefix = "Item";

    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UIScrollArea> scrollArea;
    engine::Handle<uikit::UIGridLayout> grid;
    engine::Handle<Module05ScrollBar> scrollBar;
    std::function<engine::Handle<Module05ListItem>(engine::GameObject*)> makeItem;
    int32_t selectedIndex = -1;
    std::vector<engine::Handle<Module05ListItem>> items;

    template <class TItem>
    void Init(int32_t width, int32_t height, int32_t rowHeight) {
        makeItem = [](engine::GameObject* go) {
            return engine::Handle<Module05ListItem>(go->AddComponent<TItem>().get());
        };
        BuildParts(width, height, rowHeight);
    }
    void SetItems(const std::vector<engine::Value>& data);
    void Select(engine::GameObject* argument, int32_t index);
    void Reposition();
    void Clear();
    void ClearItems();

private:
    void BuildParts(int32_t width, int32_t height, int32_t rowHeight);
};

// The names the modules that use these widgets give them.
using ScrollCellList = Module05ItemList;
using ScrollCell = Module05ListItem;
using ScrollTextArea = Module05DragArea;

}  // namespace features
