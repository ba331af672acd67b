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
class NumberLabelView;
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
    // The depth of the window's panel, its z offset, the item cell's display
    // mode and the most the quantity field takes.
    static constexpr int32_t kPanelDepth = 3410;
    static constexpr int32_t kZOffset = -700;
    static constexpr int32_t kCellShowMode = 2;
    static constexpr int32_t kMaxEntry = 999;
    static void RegisterType();
    static ItemUseWindow* Instance();
    static inline engine::Handle<ItemUseWindow> instance;
    // The id Module53's target window was last opened for: a use that hands
    // the item over is made on it.
    static inline int64_t targetId = 0;

    std::shared_ptr<framework::ItemData> item;
    // The chosen quantity, as the field shows it.
    int32_t quantity = 0;
    engine::Handle<uikit::UILabel> titleLabel, nameLabel, descriptionLabel;
    engine::Handle<ui::NumberLabelView> quantityField;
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
    // Msg0953 (the item's id, the quantity, the target id) for Module53's proxy.
    void SendUseRequest();
    void OnConfirmPressed(engine::GameObject*) { Confirm(); }
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
