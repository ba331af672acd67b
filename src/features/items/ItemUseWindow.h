// Asks how many pieces of one stacked item the player wants to use: the
// item's cell, coloured name and description, a quantity with +1, -1 and
// maximum steps (always kept within 1 .. the item's count) and a confirm
// button that uses the item that many times. One window for the run.
//
//   ItemUseWindow::Instance()->Show(item);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/EntityData.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}
namespace ui {
class IconCell;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class ItemUseWindow : public ui::WindowBase {
public:
    static constexpr const char* kObjectName = "ItemUseWindow";
    static constexpr const char* kPlusName = "ItemUsePlus";
    static constexpr const char* kMinusName = "ItemUseMinus";
    static constexpr const char* kMaximumName = "ItemUseMaximum";
    static constexpr const char* kMaximumCaption = "MAX";
    static constexpr const char* kShowItemMethod = "ShowItem";
    static constexpr const char* kGuideName = "ItemUseGuide";
    static void RegisterType();
    static ItemUseWindow* Instance();
    static inline engine::Handle<ItemUseWindow> instance;

    std::shared_ptr<framework::ItemData> item;
    int32_t quantity = 0;
    engine::Handle<uikit::UILabel> titleLabel, nameLabel, descriptionLabel, quantityLabel;
    engine::Handle<ui::ItemIconCell> itemCell;
    engine::Handle<ui::IconCell> plusButton, minusButton, maximumButton;
    engine::Handle<ui::SpriteButton> confirmButton;

    using ui::WindowBase::Show;
    void Show(const std::shared_ptr<framework::ItemData>& value);
    void ShowItem();
    void OnStepClick(engine::GameObject* button);
    void SetQuantity(int32_t value);
    void ClampQuantity();
    void Confirm();
    void OnConfirmPressed(engine::GameObject*) { Confirm(); }
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
