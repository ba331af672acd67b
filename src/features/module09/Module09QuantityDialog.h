// Asks how many of one item a request is for and sends the given
// notification with the item table (position, id, count). The main
// screen's item menu uses it for Module09's two item requests and one of
// another module; an item held once skips it (SendIfSingle). One dialog
// for the run; its layout (plain, or with a maximum button) is built at
// its first showing and kept.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/EntityData.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
class NumberLabelView;
class SpriteButton;
}  // namespace ui

namespace features {

class Module09QuantityDialog : public ui::WindowBase {
public:
    static constexpr const char* kObjectName = "Module09QuantityDialog";
    static constexpr const char* kPlusName = "QuantityPlus";
    static constexpr const char* kMinusName = "QuantityMinus";
    static constexpr const char* kBigStepName = "QuantityBigStep";
    static constexpr const char* kMaxCaption = "MAX";
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr int32_t kCountLimit = 999;

    static Module09QuantityDialog* Instance();
    // Sends the notification with a count of 1 when the item is held once
    // (true); otherwise false and nothing.
    static bool SendIfSingle(const std::shared_ptr<framework::ItemData>& item, const std::string& noteName);
    static void RegisterType();

    std::string noteName;
    bool useMaxButton = false;
    std::shared_ptr<framework::ItemData> item;
    int32_t mode = 0;
    std::array<std::string, 3> titles, actionWords;
    bool built = false;
    engine::Handle<uikit::UIAtlasSprite> header, backgroundSprite, separator, buttonPanel;
    engine::Handle<uikit::UILabel> titleLabel, nameLabel, promptLabel, descriptionLabel, bigStepCaption;
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<ui::NumberLabelView> countField;
    engine::Handle<ui::IconCell> minusButton, plusButton, bigStepButton;
    engine::Handle<ui::SpriteButton> confirmButton;

    Module09QuantityDialog();
    using ui::WindowBase::Open;
    void Open(const std::shared_ptr<framework::ItemData>& value, const std::string& name, int32_t openMode,
              bool maxButton);
    void Build();
    void Refresh();
    int32_t Count() const;
    void SetCount(int32_t value);
    void OnStepClick(engine::GameObject* button);
    void Clamp();
    void OnConfirm(engine::GameObject*);
    void OnCancel(engine::GameObject*) { Close(); }
    void Close() override;

protected:
    void OnBuilt() override;

private:
    int32_t count_ = 0;
};

}  // namespace features
