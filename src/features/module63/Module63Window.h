// Module63's window: the chosen equipment item on the left and the item of
// its next tier (id + 1) on the right, each with its stat list, the cost row
// of the item's level (up to three materials and the money) and the upgrade
// button below, the cover-shortfall switch, and the item list panel on the
// right edge. After an upgrade the new item stays chosen until level 100.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/ItemWindowShared.h"
#include "features/module63/Module63.h"
#include "ui/window/WindowBase.h"

namespace framework {
class JsonValue;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GroupedToggle;
class ItemIconCell;
class RebuildWidget;
class ScalableView;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

// One cost row of an item (level, grade and part) in Module63's settings.
struct Module63Cost {
    bool rowFound = false;
    std::vector<std::pair<std::string, int32_t>> materials;  // (id text, count), at most three
    int32_t money = 0;
};

class Module63Window : public ui::WindowBase {
public:
    static inline const framework::JsonValue* Config = nullptr;
    static inline engine::Handle<Module63Window> Instance;
    static constexpr int32_t kMaxLevel = 100;

    Module63Window();

    static bool CanUpgrade(const framework::GeneralItemData& item);
    // The item list panel's checks for this window's mode.
    static void InstallListHooks();
    static int32_t InitialTab();
    // The cost row of an item level, grade and part under the settings node.
    static Module63Cost CostOf(const framework::JsonValue* config, int32_t level, int32_t grade, int32_t part);
    // The upgrade state of a cost row: 2 without a row; else the states of
    // the (up to three) materials AND-ed, each 0 when held, else the item's
    // row value 4 (2 for a missing material slot); 4 overrides for row value 4.
    static int32_t UpgradeStateOf(const Module63Cost& cost, int32_t rowValue4);
    // The two stat lists (chosen item, next tier; the right one empty without one).
    static std::pair<std::string, std::string> StatLists(const std::string& itemId, const std::string& nextId,
                                                         bool hasNext);

    void Build();
    void OnItemChosen(const ItemDataPtr& body);
    void RefreshCost();
    void OnUpgradeDone(int32_t newItemId);
    void OnUpgradeClick(engine::GameObject*);
    void SendUpgrade();
    void OnCoverToggle(bool state);
    void OnMaterialTip(engine::GameObject*);
    void ClearEffect();
    void GuideStep();
    void Close() override;

    std::shared_ptr<framework::GeneralItemData> selected, next;
    engine::Handle<engine::Object> listPanel;
    engine::Handle<ui::ItemIconCell> leftCell, rightCell;
    engine::Handle<uikit::UILabel> leftText, rightText, tipLabel;
    std::vector<engine::Handle<uikit::UILabel>> materialTexts;
    engine::Handle<ui::RebuildWidget> moneyCost, exchangeCost;
    engine::Handle<ui::SpriteButton> upgradeButton;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<ui::GroupedToggle> coverToggle;
    std::vector<std::string> MaterialIds;
    engine::Handle<ui::ScalableView> effectA, effectB;
    int32_t UpgradeState = 2;

protected:
    void Start() override;
    void OnBuilt() override;
};

}  // namespace features
