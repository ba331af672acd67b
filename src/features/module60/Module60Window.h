// The twin upgrade windows of Module60 and Module61: the chosen item on the
// left, the item it becomes on the right, each with its stat list; below
// them the material line, the money cost, the optional exchange cost and
// the upgrade button; the item list panel on the right edge; a switch to the
// twin window. One class (UpgradeWindow) builds both; UpgradeTwin holds
// what differs. The preview and cost rules:
//
//   - the upgrade test: minLevel <= level <= 100 and minGrade <= grade <
//     the twin's grade limit (6 for Module60, 5 for Module61);
//   - the cost row: the first row of the node's rows whose level is the
//     item's level; its material and money at grade - the twin's grade base
//     (5 or 4) and part - 1;
//   - the upgrade state: 2 at the start of every cost refresh, 0 when the
//     material is held, else the item's row value 4; always 4 for an item
//     whose row value 4 is 4. Row value 4 = 2 with state 0 asks first.
//
// A tap sends one request and waits: further taps do nothing until the
// reply (a failed reply lets the player tap again; after a success the
// reset clears the choice).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "features/items/ItemListPanel.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {
class GroupedToggle;
class RebuildWidget;
class ScalableView;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

struct UpgradeRequestBody;

// What one twin window differs in.
struct UpgradeTwin {
    const char* windowName;
    const char* twinWindowName;
    const char* node;
    ItemListMode mode;
    int32_t gradeBase;   // the grade step is grade - gradeBase
    int32_t gradeLimit;  // grades below it may be upgraded
    const framework::NotificationDef<UpgradeRequestBody>* request;
    bool extraLabel;
    const char* effect;
    // The own level the switch needs (0: none).
    int32_t switchLevel;
};

class UpgradeWindow : public ui::WindowBase {
public:
    std::shared_ptr<framework::IMediator> mediator;
    engine::Handle<ItemListPanel> listPanel;
    std::shared_ptr<framework::GeneralItemData> selected, next;
    engine::Handle<ItemSlotCell> leftCell, rightCell;
    engine::Handle<uikit::UILabel> leftText, rightText, materialText, tipLabel, extraLabel;
    engine::Handle<ui::SpriteButton> upgradeButton, switchButton;
    engine::Handle<ui::GroupedToggle> coverToggle;
    engine::Handle<ui::RebuildWidget> moneyCost, exchangeCost;
    engine::Handle<uikit::UIAtlasSprite> background, mark;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<ui::ScalableView> effect;
    std::string MaterialId;
    int32_t UpgradeState = 2;
    const framework::JsonValue* config = nullptr;

    explicit UpgradeWindow(const UpgradeTwin& twin);
    ~UpgradeWindow() override;

    const UpgradeTwin& Twin() const { return twin_; }
    // The upgrade test of the twin's node.
    bool CanUpgrade(const framework::ItemData& item) const;
    static bool CanUpgrade(const UpgradeTwin& twin, const framework::ItemData& item);
    // The tab the item list opens on: 0 when a worn item passes the test.
    int32_t InitialTab() const;

    void Build();
    void OnItemChosen(const ui::ItemRef& body);
    void RefreshCost();
    void OnUpgradeDone(int32_t newItemId);
    void OnUpgradeClick(engine::GameObject*);
    void SendUpgrade();
    void OnMaterialTip(engine::GameObject*);
    void OnCoverToggle(bool on);
    void OnSwitchClick(engine::GameObject*);
    void ResetAfterUpgrade();
    void ClearEffect();
    void Close() override;

    // The stat lines of an item on one side (prefix and line end of that side).
    static std::string StatLines(const framework::ItemData& shown, const framework::ItemData& tested, bool right);

protected:
    void OnBuilt() override;
    virtual void RegisterMediator() = 0;
    virtual void Forget() = 0;

private:
    const UpgradeTwin& twin_;
};

class Module60Window : public UpgradeWindow {
public:
    static const UpgradeTwin kTwin;
    static inline const framework::JsonValue* Config = nullptr;
    static Module60Window* Instance();
    Module60Window();

protected:
    void OnBuilt() override;
    void RegisterMediator() override;
    void Forget() override;
};

class Module61Window : public UpgradeWindow {
public:
    static const UpgradeTwin kTwin;
    static inline const framework::JsonValue* Config = nullptr;
    static Module61Window* Instance();
    Module61Window();

protected:
    void OnBuilt() override;
    void RegisterMediator() override;
    void Forget() override;
};

}  // namespace features
