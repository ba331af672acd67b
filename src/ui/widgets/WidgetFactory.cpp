// The UI factory's creators of the code-built widgets.
#include "engine/scene/Transform.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/DropDownSelector.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemDropDown.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

namespace ui {

using engine::Handle;
using engine::Vector3;

// Creates a kind icon at its natural pixel size. The kind number is not checked here, so the
// caller passes one that the atlas has a sprite for.
Handle<uikit::UIAtlasSprite> UIFactory::CreateAtlasSprite(engine::GameObject* parent, float x, float y, float z,
                                                          int32_t kind, int32_t depth) {
    Handle<engine::GameObject> go = AddChildAt(parent, x, y, z);
    Handle<uikit::UIAtlasSprite> sprite = go->AddComponent<uikit::UILegacySlicedSprite>();
    sprite->SetAtlas(UIAssets::GetAtlasA());
    // Kind 2 gives "dev_kind_2". Atlas and name are both set before MakePixelPerfect, which takes
    // the size from the sprite they select.
    sprite->SetSpriteName(std::string(widgets::kKindIconPrefix) + std::to_string(kind));
    sprite->MakePixelPerfect();
    sprite->SetDepth(depth);
    return sprite;
}

// The object itself is placed at (x, y, 0), while Setup receives all three numbers, so z reaches
// the selector through Setup alone. The entries are taken by value and moved in; a caller that is
// done with its vector can move it here and avoid a copy.
Handle<DropDownSelector> UIFactory::CreateDropDownSelector(engine::GameObject* parent,
                                                           std::vector<engine::Value> entries, int32_t x, int32_t y,
                                                           int32_t z) {
    Handle<DropDownSelector> selector = AddChildComponent<DropDownSelector>(parent, float(x), float(y), 0);
    selector->Setup(x, y, z);
    selector->items = std::move(entries);
    selector->gameObject()->SetName(kDropDownSelectorName);
    return selector;
}

Handle<ItemDropDown> UIFactory::CreateDropDownList(engine::GameObject* parent) {
    Handle<engine::GameObject> go = engine::GameObject::Create(kDropDownListName);
    // A null parent is accepted and leaves the object unparented on its initial layer. With a
    // parent, the child takes over its layer, and the false argument keeps the child's local
    // transform instead of its world one.
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
    }
    Handle<ItemDropDown> dropDown = go->AddComponent<ItemDropDown>();
    // Rows are ListItemView unless the item type is set again on the returned list.
    dropDown->SetItemType<ListItemView>();
    return dropDown;
}

// Callers choose x and y; the local z is fixed at -1.
Handle<TextSlot> UIFactory::CreateAt(engine::GameObject* parent, const std::string& text, const std::string& spriteName,
                                     int32_t width, int32_t height, float x, float y) {
    Handle<TextSlot> slot = AddChildComponent<TextSlot>(parent, x, y, -1);
    slot->SetLabelText(text);
    slot->SetSize(width, height);
    slot->SetNormalSprite(spriteName);
    return slot;
}

Handle<NumberLabelView> UIFactory::CreateNumberLabelView(engine::GameObject* parent, const std::string& name,
                                                         int32_t width, int32_t height, int32_t x, int32_t y,
                                                         engine::Callback<void()> onChange) {
    Handle<NumberLabelView> view = AddChildComponent<NumberLabelView>(parent, 0, 0, 0);
    view->SetSize(width, height);
    view->SetPosition(x, y);
    // Assigned after the size and position are set, so those two calls cannot reach the caller's
    // callback. The parameter is by value and is moved, not copied.
    view->onChange = std::move(onChange);
    view->gameObject()->SetName(name);
    return view;
}

// The three paths go to SetPaths in the order normal, selected, disabled; all are plain strings,
// so swapped arguments would still compile.
Handle<TextureIconButton> UIFactory::CreateTextureIconButton(engine::GameObject* parent, const std::string& objectName,
                                                             const std::string& normalPath,
                                                             const std::string& selectedPath,
                                                             const std::string& disabledPath, int32_t x, int32_t y,
                                                             int32_t width, int32_t height) {
    Handle<engine::GameObject> go = engine::GameObject::Create(objectName);
    Handle<TextureIconButton> button = go->AddComponent<TextureIconButton>();
    button->SetSize(width, height);
    button->SetPaths(normalPath, selectedPath, disabledPath);
    // The position is set while the button has no parent yet. Parenting below passes false, so the
    // local position survives and becomes relative to the parent; keeping the world position
    // instead would shift the button under a moved or scaled parent.
    button->SetPosition(x, y, 0);
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
    }
    return button;
}

// Returns a ScrollBox on a new object of its own, with no size or content set. A null parent
// leaves it unparented.
Handle<ScrollBox> UIFactory::CreatePartPlacer(engine::GameObject* parent) {
    Handle<engine::GameObject> go = engine::GameObject::Create(kScrollBoxName);
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
    }
    return go->AddComponent<ScrollBox>();
}

// The object starts at the parent's origin and is then placed by the cell itself, at a fixed z of
// -10. Of the four strings, d comes late in the parameter list but goes to SetIcon straight after
// a, b and c.
Handle<IconCell> UIFactory::CreateIconCell(engine::GameObject* parent, const std::string& name, const std::string& a,
                                           const std::string& b, const std::string& c, int x, int y,
                                           uikit::UIObjectEventHandler::Callback onClick, const std::string& d,
                                           bool pressEffect) {
    Handle<engine::GameObject> go = AddChildAt(parent, 0, 0, 0);
    go->SetName(name);
    // The press effect is a separate component on the same object, added ahead of the cell;
    // without the flag the object has none.
    if (pressEffect) go->AddComponent<uikit::UIPressScale>();
    Handle<IconCell> cell = go->AddComponent<IconCell>();
    cell->SetIcon(a, b, c, d);
    cell->SetPosition(float(x), float(y), -10);
    // An empty callback is not assigned, so the cell keeps whatever handler it was created with.
    if (onClick) cell->clickHandler = std::move(onClick);
    return cell;
}

}  // namespace ui
