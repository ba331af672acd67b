// A side panel of the instance window: its tier cards, rewards and lines.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/instance/InstanceTierCard.h"
#include "ui/widgets/ItemIconCell.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace ui {
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// A side panel of the instance window (kind 1-3: maps 22000, 23000, 24000):
// four tier cards, the frame on the chosen one, its rewards, the attempts
// line (kinds 2 and 3) or the cost line with its purchase popup (kind 1),
// enter, (kind 1) sweep and the help link.
class InstanceSidePanel : public engine::MonoBehaviour {
public:
    static constexpr float kHideDelay = 0.2f, kRefreshRepeat = 0.5f;
    int32_t kind = 2;
    int32_t selectedTier = 0;
    std::array<engine::Handle<engine::GameObject>, 4> cards;
    std::array<engine::Handle<InstanceTierCard>, 4> tierCards;
    engine::Handle<uikit::UIAtlasSprite> frame, buyButton, currencyIcon;
    engine::Handle<engine::GameObject> rewardRow, cardHolder, purchasePopup;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;
    engine::Handle<uikit::UILabel> attemptsLabel, helpLink, caption, costCaption, costLabel;
    engine::Handle<ui::SpriteButton> enterButton, sweepButton;
    std::vector<float> rewardX;

    int32_t BaseMap() const { return 21000 + 1000 * kind; }
    const framework::JsonValue* PanelNode() const;
    void Build();
    void ChooseTier(int32_t tier);
    void OnCardClick(engine::GameObject* card);
    void OnEnter(engine::GameObject*);
    void ShowHelp(engine::GameObject*);
    void OnSweep(engine::GameObject*);
    void OnSweepConfirmed();
    void OpenCurrencyWindow();
    // Panel A's cost line: the points the chosen tier costs and those held.
    void RefreshCostLabel();
    void ShowPurchasePopup(engine::GameObject*);
    void HidePurchasePopup();
    void KeepPurchasePopup(engine::GameObject*);
    void OpenAttemptPurchase(engine::GameObject*);
    void OpenBenefitView(engine::GameObject*);

protected:
    void Start() override { Build(); }
    // Panel A: a press anywhere hides the open purchase popup shortly after.
    void Update() override;
};

}  // namespace features
