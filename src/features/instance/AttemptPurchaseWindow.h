// The window that buys further attempts of an instance.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "features/instance/InstanceWindow.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/window/WindowBase.h"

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

class AttemptPurchaseWindow : public ui::WindowBase {
public:
    static AttemptPurchaseWindow* Instance();
    static inline int32_t lastCount = 1;
    static inline std::string priceText;
    static inline int32_t basePrice = 1;
    static inline int32_t quotedCost = 1;
    static inline int32_t quotedMax = 1;
    static constexpr int32_t kStep = 5;
    static constexpr int32_t kInputMax = 999;
    static constexpr int32_t kSpecialMap = 22000;
    // The price reply (the request hub hands it over): the base price, the
    // cost and, but for the side panel's points, the maximum and text; then
    // a refresh of the open window.
    static void ApplyPrice(int32_t mapId, int32_t cost, int32_t max, const std::string& text);

    AttemptPurchaseWindow();
    void Awake() override;
    ~AttemptPurchaseWindow() override;

    int32_t count = 1;
    int32_t priceStep = kStep;
    int32_t shownCost = 1;
    engine::Handle<ui::IconCell> plusButton, minusButton, maxButton;
    engine::Handle<ui::SpriteButton> buyButton;
    engine::Handle<ui::NumberLabelView> countInput;
    engine::Handle<uikit::UILabel> countCaption, costCaption, priceLabel, costLabel, pointsLabel;
    engine::Handle<uikit::UIAtlasSprite> costBar, currencyIcon;

    // The map of the entry being bought (InstanceWindow::purchaseEntry).
    static int32_t PurchaseMapId();
    int32_t MapId() const { return PurchaseMapId(); }
    int32_t Purchasable() const;
    void Refresh();
    void ClampCount();
    // +1, -1 or the maximum (step 0), then the clamp and a price query.
    void Step(int32_t delta, bool toMax);
    // A step button's click, told by the button's object name.
    void OnStepClick(engine::GameObject* button);
    // The count input changed: clamped, written back and quoted.
    void OnCountInput();
    // Types the value into the count input (the input's own change).
    void SetCountInput(int32_t value);
    void OnBuy(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void SendQuery();
};

}  // namespace features
