/*
 * Lets the player choose how many of one item to use, then sends the use. Show stores the item and
 * schedules ShowItem, which fills the widgets and starts the quantity at 1. Step clicks and typed
 * numbers both end in ClampQuantity, which treats the number field as the source and writes the
 * limited value back to field and member. Confirm picks one of two sending routes by the item's
 * handedOver mark and closes the window.
 */
#include "features/items/ItemUseWindow.h"

#include <algorithm>
#include <climits>

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0953.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

void ItemUseWindow::RegisterType() {
    // Show schedules ShowItem through kShowItemMethod, so the registration must use the same
    // constant.
    engine::Class<ItemUseWindow>("ItemUseWindow")
        .Base<ui::WindowBase>()
        .Method(kShowItemMethod, &ItemUseWindow::ShowItem);
}

ItemUseWindow* ItemUseWindow::Instance() {
    if (!instance) {
        auto go = engine::GameObject::Create(kObjectName);
        instance = go->AddComponent<ItemUseWindow>();
    }
    return instance.get();
}

void ItemUseWindow::OnBuilt() {
    zOffset = kZOffset;
    ApplyPanelDepth(kPanelDepth);
    Init(340, 367);
    // Widgets hang from the content root when there is one, otherwise from the window's own
    // object.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    auto sprite = [&](const char* name, float x, float y, int w, int h, int d) {
        auto s = ui::UIFactory::CreateButton(root, name, x, y);
        s->SetDimensions(w, h);
        s->SetDepth(d);
        return s;
    };
    sprite("dev_title_bar", 170, 25, 300, 30, 0);
    titleLabel = ui::UIFactory::CreateLabel(root, framework::TextTable::GetTextById(105703), 145, 25, 100, 30, 20);
    titleLabel->SetDepth(1);
    sprite("dev_list_row", 170, -120, 310, 240, 0);
    auto cellObject = ui::UIFactory::AddChildAt(root, 0, 0, 0);
    itemCell = cellObject->AddComponent<ui::ItemIconCell>();
    itemCell->SetPosition(72, -60, 0);
    itemCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    itemCell->SetShowMode(kCellShowMode);
    itemCell->ShowCountLabel(false);
    nameLabel = ui::UIFactory::CreateLabel(root, "", 125, -40, 100, 30, 20);
    nameLabel->SetDepth(1);
    sprite("dev_bar_bg", 170, -110, 270, 3, 1);
    descriptionLabel = ui::UIFactory::CreateLabel(root, "", 35, -122, 275, 20, 20);
    descriptionLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    // The position is written again after the pivot change, so that (35, -122) is the place of the
    // text's top-left corner.
    descriptionLabel->transform()->SetLocalPosition(engine::Vector3(35, -122, 0));
    descriptionLabel->SetOverflowMethod(3);
    descriptionLabel->SetDepth(1);
    sprite("dev_bar_bg", 170, -200, 290, 56, 1);
    // The three buttons share OnStepClick, which tells them apart by object name alone; each name
    // passed here must be one of the constants compared there.
    auto step = [&](const char* name, int x, int w) {
        auto cell = ui::UIFactory::CreateIconCell(
            root, name, "dev_button_normal", "dev_button_pressed", "", x, -200,
            uikit::UIObjectEventHandler::Callback(this, &ItemUseWindow::OnStepClick), "", false);
        cell->SetSize(w, 35);
        cell->SetDepth(2);
        return cell;
    };
    plusButton = step(kPlusName, 195, 35);
    // The player may type a quantity: the field's keypad brings it back here.
    quantityField =
        ui::UIFactory::CreateNumberLabelView(root, ui::NumberLabelView::kObjectName, 95, 25, 77, -200,
                                             ui::NumberLabelView::GameDelegate(this, &ItemUseWindow::ClampQuantity));
    quantityField->SetInt(kMaxEntry);
    quantityField->SetValue(quantity);
    minusButton = step(kMinusName, 55, 35);
    maximumButton = step(kMaximumName, 265, 90);
    maximumButton->SetText(kMaximumCaption, true);
    maximumButton->SetPartPosition(0, 0, 0);
    maximumButton->SetPartColor(1, 1, 1, 1);
    confirmButton = ui::UIFactory::CreateWidget(
        root, framework::TextTable::GetText(framework::TextTable::GetTextById(110357)), 170, -276, 125, 60, 24);
    confirmButton->SetDepth(24);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &ItemUseWindow::OnConfirmPressed);
    // Comes last because the guide is attached to the confirm button, which must exist by then.
    if (GuideSession::IsCurrent(std::string(kGuideName)))
        GuideSession::Start(confirmButton->gameObject(), nullptr, 1, 0.01f);
}

// The item is shared, not copied, so a count changed while the window is open is the one the next
// clamp uses. A null item is accepted: ShowItem and Confirm then return without doing anything.
void ItemUseWindow::Show(const std::shared_ptr<framework::ItemData>& value) {
    ui::WindowBase::Show();
    item = value;
    Invoke(kShowItemMethod, 0.1f);
}

void ItemUseWindow::ShowItem() {
    if (!item) return;
    if (itemCell) itemCell->SetOrClearData(item);
    if (nameLabel) nameLabel->SetText(ui::ItemUtil::ColoredNameById(item->IdText));
    // The window object is reused between shows; without this the quantity chosen for the previous
    // item would carry over.
    SetQuantity(1);
    if (descriptionLabel) descriptionLabel->SetText(item->description);
}

// Member and field are written together because ClampQuantity reads the field back; setting the
// member alone would lose the change there.
void ItemUseWindow::SetQuantity(int32_t value) {
    quantity = value;
    if (quantityField) quantityField->SetValue(quantity);
}

void ItemUseWindow::OnStepClick(engine::GameObject* button) {
    const std::string name = button ? button->name() : std::string();
    // Plus and maximum may overshoot, since the clamp below corrects them: with a count of 5, plus
    // at 5 gives 6 and then 5 again. Minus at 1 matches no branch and leaves 1.
    if (name == kPlusName)
        SetQuantity(quantity + 1);
    else if (name == kMinusName && quantity >= 2)
        SetQuantity(quantity - 1);
    else if (name == kMaximumName && item)
        SetQuantity(item->count);
    ClampQuantity();
}

void ItemUseWindow::ClampQuantity() {
    // A number typed into the field counts once the field shows it.
    if (quantityField && quantityField->label) quantity = quantityField->GetValue();
    // The upper bound is at least 1 because std::clamp needs its low bound not above its high one;
    // a count of 0 would otherwise give the range 1 to 0. With a count of 5, a typed 12 becomes 5
    // and a typed 0 becomes 1.
    const int32_t most = item ? std::max(1, item->count) : 1;
    SetQuantity(std::clamp(quantity, 1, most));
}

void ItemUseWindow::Confirm() {
    // With nothing to use, the window stays open and no request leaves.
    if (quantity == 0 || !item) return;
    // A handed-over item goes out with targetId as this window's own message; other items go
    // through the jump dispatcher, which gets only the item and the quantity.
    if (item->handedOver)
        SendUseRequest();
    else
        FeatureJumpDispatcher::Instance().SendUseRequest(item, quantity);
    Close();
}

void ItemUseWindow::SendUseRequest() {
    auto m = std::make_shared<net::Msg0953>();
    // Item ids are decimal numbers.
    m->value1 = static_cast<int32_t>(ui::ConfigPath::ParseInteger(item->IdText, INT32_MIN, INT32_MAX));
    // This is the member, not the field, so a typed number counts here only after ClampQuantity
    // has taken it over.
    m->value2 = quantity;
    m->value3 = targetId;
    framework::Send(item_names::UseOnTargetNote, m);
}

// The loop goes over pointers to the handles, so clearing one empties the member itself and a
// second Close skips it. The icons are released before the base class closes the window.
void ItemUseWindow::Close() {
    // The step buttons give their icons back.
    for (engine::Handle<ui::IconCell>* button : {&plusButton, &minusButton, &maximumButton}) {
        if (!*button) continue;
        if (uikit::UIAtlasSprite* icon = (*button)->GetIcon()) icon->SetAtlas(nullptr);
        *button = {};
    }
    ui::WindowBase::Close();
}

}  // namespace features
