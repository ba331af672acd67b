// Module95's gift window: three item offers side by side, each in an item
// cell that sends its item to the partner of Module96's state (at once for
// a single held piece, after a quantity choice for more, after a purchase
// question for none). A gift waits for the server's answer: while one is
// out, no cell sends another.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class Module95ItemCell : public ui::ListItemView {
public:
    engine::Handle<uikit::UIAtlasSprite> frameButton;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UILabel> countLabel;
    engine::Handle<ui::SpriteButton> actionButton;
    std::string itemId;
    int32_t price = 0;

    void Build();
    void OnBuild() override { Build(); }
    void HookB(const engine::Value& value) override { Refresh(value); }
    void Refresh(const engine::Value& value);
    void RefreshCount();
    int32_t HeldCount() const;
    void OnAction(engine::GameObject* sender);
    void OnQuantity(int32_t quantity);
    void OnBuyConfirmed();
    // Posts Module96's item request for the target; false without an item.
    bool SendGift(int32_t count);
};

class Module95GiftWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 802, kHeight = 447;
    struct Offer {
        float x, y;
        int32_t itemId;
        int32_t price;
    };
    static constexpr Offer kOffers[3] = {
        {145, -140, 200001004, 9}, {402, -140, 200001005, 99}, {660, -140, 200001006, 999}};

    engine::Handle<Module95ItemCell> cells[3];

    void Build();
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule95GiftWindow();

}  // namespace features
