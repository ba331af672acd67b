// Module59's window (ten slots filled from the item list panel or by the
// auto-fill button, the submit with its confirmations, the help and the
// yield preview), its result popup and the popup's cells.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "features/items/ItemListPanel.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace framework {
class JsonValue;
}
namespace net {
class Msg0769;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class Module59Mediator;
using Module59Item = std::shared_ptr<framework::ItemData>;

// What the yield preview reads: the four row lists of the settings node.
struct Module59YieldRules {
    std::vector<int32_t> yieldItems;
    std::vector<std::vector<int32_t>> upgradeRows, biasRows, gradeRows;
    bool hasYieldItems = false;
    // The rows of the settings node (missing lists stay empty).
    static Module59YieldRules From(const framework::JsonValue* config);
};

class Module59Window : public ui::WindowBase {
public:
    static constexpr size_t kSlotCount = 10;
    static inline engine::Handle<ItemListCell> GuideItemCell;

    std::shared_ptr<Module59Mediator> mediator;
    const framework::JsonValue* config = nullptr;
    Module59YieldRules rules;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<ItemListPanel> listPanel;
    engine::Handle<uikit::UIAtlasSprite> backgroundSprite, arrow;
    engine::Handle<ui::SpriteButton> autoFillButton, submitButton;
    engine::Handle<uikit::UILabel> helpLabel, tipLabel, previewLabel, hintLabel;
    std::vector<engine::Handle<ItemSlotCell>> slots;
    std::vector<engine::Handle<ui::IconCell>> marks;
    engine::Handle<ui::GameSprite> previewIcon;
    std::set<int32_t> placedKeys;
    std::vector<Module59Item> generalList, equipList;
    // Item id -> expected count, in the order the ids were first listed.
    std::vector<std::pair<int32_t, int32_t>> yieldTable;
    // The last text the preview showed (tests read it).
    std::string lastPreview;

    void PlaceItem(const Module59Item& item);
    void ShowResult(const net::Msg0769& reply);
    void OnSlotRemove(engine::GameObject* clicked);
    void OnButton(engine::GameObject* clicked);
    void ShowHelp(engine::GameObject*);
    void ShowYieldPreview(engine::GameObject*);
    void GuideStep();
    void Close() override;

    bool AnyFilled() const;
    void PostBagList();
    std::vector<Module59Item> BagItems() const;
    void AutoFill();
    void SubmitPressed();
    void Submit();
    // The preview text for the placed items (fills yieldTable).
    std::string YieldText();
    // Grade, level, then part, ascending.
    static bool ComesBefore(const Module59Item& a, const Module59Item& b);

protected:
    void OnBuilt() override;

private:
    void Build();
    void Put(size_t slot, const Module59Item& item);
    void EmptySlots();
};

class Module59ResultCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<ui::ItemIconCell> icon;
    Module59Item item;

    void OnBuild() override;
    void HookB(const engine::Value& data) override;
    void HookC() override;
};

class Module59ResultPopup : public ui::WindowBase {
public:
    static Module59ResultPopup* Instance();
    std::vector<Module59Item> items;
    int32_t width = 470, height = 270;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIAtlasSprite> stripBackground;
    std::unique_ptr<ui::ScrollGrid> grid;
    bool built = false;

    ~Module59ResultPopup() override;
    // A popup already on screen takes the new items in place of the old.
    void ShowItems(std::vector<Module59Item> received, int32_t w, int32_t h);
    void OnBackdropClick(engine::GameObject*);
    void OnCloseLabel(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void Build();
};

}  // namespace features
