// Module62's window: the chosen worn item at its present and at its next
// upgrade level with their stat lines (from the level bonuses of Module62's
// table), the progress bar, the material and cost lines, the extra-material
// and use-currency options and three upgrade buttons, beside the item list
// panel. The values of the server's last replies for the item are kept in
// the store. An upgrade button waits for the reply to its request before it
// sends again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ItemWindowShared.h"
#include "features/module62/Module62.h"
#include "ui/window/WindowBase.h"

namespace ui {
class WindowShortcutBar;
}  // namespace ui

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
class ValueBar;
}  // namespace ui

namespace features {

// The last server values of the shown item.
struct Module62Store {
    int32_t progress = 0;
    int32_t costA = 0, costB = 0, extraValue = 0, shortfallCost = 0;
    std::optional<std::vector<Module62Material>> materials;
};

class Module62Window : public ui::WindowBase {
public:
    // How long an upgrade button waits for the reply before it may send again.
    static constexpr float kReplyWaitSeconds = 5.0f;
    static inline engine::Handle<Module62Window> Instance;

    Module62Window();

    void Build();
    void ShowItem(const ItemDataPtr& item);
    void StoreReply(const Module62ItemState& body);
    void Refresh();
    void ShowCosts();
    void UpdateActionButtons(bool state);
    void OnUseCurrencyToggle(bool state);
    void OnUpgradeClick(engine::GameObject*);
    void OnAltClick(engine::GameObject*);
    void OnExtraClick(engine::GameObject*);
    void SendUpgrade();
    void SendAltUpgrade();
    void OnUpgradeResult(const Module62UpgradeResult& body);
    // A reply to an upgrade request that came without a result (the cover
    // question): the buttons may send again.
    void OnUpgradeAnswered() { waitingSince_.reset(); }
    bool WaitingForReply() const;
    void GuideStep();
    void ShowHelp(engine::GameObject*);
    // The shortcut bar is built: a running guide of another window points at
    // that window's shortcut.
    void OnShortcutGuide();
    void ShowMaterialTip(engine::GameObject*);
    void DestroyEffects();
    void Close() override;

    // The stat lines of an item part at a level, as the two labels show
    // them (the current and the next level), from the config node.
    static std::pair<std::string, std::string> StatTexts(const framework::JsonValue* config, int32_t part,
                                                         int32_t level);

    engine::Handle<engine::Object> itemList;
    const framework::JsonValue* config = nullptr;
    std::shared_ptr<framework::GeneralItemData> item;
    Module62Store store;
    engine::Handle<ui::ItemIconCell> currentCell, nextCell;
    engine::Handle<uikit::UILabel> currentStats, nextStats, costLabel, nextCaption, progressCaption, materialsTip;
    engine::Handle<ui::ValueBar> progress;
    engine::Handle<ui::GroupedToggle> extraToggle, currencyToggle;
    engine::Handle<ui::SpriteButton> upgradeButton, secondButton, extraButton;
    engine::Handle<ui::RebuildWidget> costWidgetA, costWidgetB;
    bool materialsEnough = false, extraEnough = false, payShortfall = false, hasExtra = false;
    engine::Handle<uikit::UIAtlasSprite> backgroundSprite, mark;
    std::vector<engine::Handle<ui::ScalableView>> levelUpEffects;
    engine::Handle<ui::ScalableView> helpMark;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    std::string tipItemId, extraItemId;
    // The requests the window sent, in order (their bodies), for the wait.
    int32_t upgradesSent = 0;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void SendUpgradeBody(int32_t useCurrency, int32_t variantA, int32_t variantB);
    Module62ItemKey KeyOf() const;
    std::optional<float> waitingSince_;
};

}  // namespace features
