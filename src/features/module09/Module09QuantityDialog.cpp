/*
 * Lets the player pick a count of one item with step buttons or a number field, then sends a
 * notification carrying the item's position, id and that count. Open stores the item and the
 * notification's name and schedules Refresh, which fills the widgets and puts the count back to 1.
 * A step click ends in Clamp, which holds the count within what is held; OnConfirm reads the
 * count, sends the table and closes. One dialog object is reused, so its fields keep their values
 * until the next Open replaces them.
 */
#include "features/module09/Module09QuantityDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemRecords.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

using framework::TextTable;
using ui::UIFactory;

engine::Handle<Module09QuantityDialog>& Slot() {
    static engine::Handle<Module09QuantityDialog> dialog;
    return dialog;
}

// The id goes in as text, which ItemTableId turns back into a number on the proxy's side. The
// count is passed apart from the item because the player may ask for fewer than item.count.
BodyTable ItemTableOf(const framework::ItemData& item, int32_t count) {
    return BodyTable{
        {ItemTableKeys::Number, int32_t(item.Index)}, {ItemTableKeys::Id, item.IdText}, {ItemTableKeys::Count, count}};
}

void SendTable(const std::string& name, BodyTable table) {
    framework::AppFacade::Instance().SendNotification(name, engine::Value(std::move(table)));
}

}  // namespace

Module09QuantityDialog* Module09QuantityDialog::Instance() {
    if (!Slot()) {
        auto go = engine::GameObject::Create(kObjectName);
        Slot() = go->AddComponent<Module09QuantityDialog>();
    }
    return Slot().get();
}

// False also covers a null item and a count of 0, so a false result does not by itself mean that
// there is a choice to offer.
bool Module09QuantityDialog::SendIfSingle(const std::shared_ptr<framework::ItemData>& item, const std::string& name) {
    if (!item || item->count != 1) return false;
    SendTable(name, ItemTableOf(*item, item->count));
    return true;
}

void Module09QuantityDialog::RegisterType() {
    // Open hands Invoke only the method's name, so Refresh has to be registered under that same
    // name to be found.
    engine::Class<Module09QuantityDialog>(kObjectName)
        .Base<ui::WindowBase>()
        .Method(kRefreshMethod, &Module09QuantityDialog::Refresh);
}

Module09QuantityDialog::Module09QuantityDialog() {
    // Hidden on close, never destroyed: the next Open shows the same dialog.
    destroyOnClose = false;
    // Both arrays are indexed by mode, so the entries at one index belong together and their order
    // matters.
    titles = {TextTable::GetTextById(110034), TextTable::GetTextById(110107), TextTable::GetTextById(110033)};
    actionWords = {TextTable::GetTextById(110078), TextTable::GetTextById(108033), TextTable::GetTextById(108034)};
}

void Module09QuantityDialog::Open(const std::shared_ptr<framework::ItemData>& value, const std::string& name,
                                  int32_t openMode, bool maxButton) {
    item = value;
    Show();
    // Keeps mode a valid index into the three titles and action words: 5 becomes 2, and -1 becomes
    // 0.
    mode = std::clamp(openMode, 0, 2);
    noteName = name;
    useMaxButton = maxButton;
    // Refresh runs a tenth of a second later, not within this call, so the widgets are not yet
    // filled when Open returns.
    Invoke(kRefreshMethod, 0.1f);
}

void Module09QuantityDialog::OnBuilt() {
    // The frame is shared with the window before this one, which may have
    // given it its own look.
    SetBackgroundSprite(kBackgroundSprite);
    zOffset = -700;
    Build();
    ApplyPanelDepth(3410);
}

void Module09QuantityDialog::Build() {
    // The widgets are made once; a second call would otherwise add another set over the first.
    if (built) return;
    built = true;
    const bool max = useMaxButton;
    // The plain layout is 105 taller (406 against 301), and the prompt, count row, button panel
    // and confirm button sit 105 lower to match: the count row is at -235 instead of -130. Change
    // these offsets together.
    Init(340, max ? 301 : 406);
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    auto sprite = [&](const char* name, float x, float y, int w, int h, int d) {
        auto s = UIFactory::CreateButton(root, name, x, y);
        s->SetDimensions(w, h);
        s->SetDepth(d);
        return s;
    };
    auto label = [&](const std::string& text, int x, int y, int d) {
        auto l = UIFactory::CreateLabel(root, text, x, y, 100, 30, 20);
        l->SetDepth(d);
        return l;
    };
    if (!max) {
        header = sprite("dev_title_bar", 170, 25, 300, 30, 0);
        titleLabel = label(titles[size_t(mode)], 135, 25, 1);
    }
    backgroundSprite = sprite("dev_list_row", 170, max ? -69 : -138, 310, max ? 206 : 276, 0);
    auto cellObject = UIFactory::AddChildAt(root, 0, 0, 0);
    icon = cellObject->AddComponent<ui::ItemIconCell>();
    icon->SetPosition(72, max ? -15 : -60, 0);
    icon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    nameLabel = label("", 125, max ? 10 : -40, 1);
    promptLabel = label(framework::FormatIndexedSafe(TextTable::GetTextById(110108), {actionWords[size_t(mode)]}), 111,
                        max ? -96 : -201, 3);
    promptLabel->SetEffectStyle(0);
    separator = sprite("dev_bar_bg", 170, max ? -61 : -110, 270, 3, 1);
    if (!max) {
        descriptionLabel = UIFactory::CreateLabel(root, "", 35, -122, 275, 20, 20);
        descriptionLabel->SetPivot(uikit::UIElementPivot::TopLeft);
        // Set again after the pivot change, so that (35, -122) is the label's top left corner.
        descriptionLabel->transform()->SetLocalPosition(engine::Vector3(35, -122, 0));
        descriptionLabel->SetOverflowMethod(3);
        descriptionLabel->SetDepth(1);
    }
    const int y = max ? -130 : -235;
    buttonPanel = sprite("dev_bar_bg", 170, max ? -118 : -223, 290, 86, 1);
    // The three step buttons share one handler, which tells them apart by object name, so each has
    // to be made with the name that OnStepClick compares.
    auto step = [&](const char* name, int x, int w) {
        auto cell = UIFactory::CreateIconCell(
            root, name, "dev_button_normal", "dev_button_pressed", "", x, y,
            uikit::UIObjectEventHandler::Callback(this, &Module09QuantityDialog::OnStepClick), "", false);
        cell->SetSize(w, 35);
        cell->SetDepth(2);
        return cell;
    };
    minusButton = step(kMinusName, 52, 35);
    countField =
        ui::UIFactory::CreateNumberLabelView(root, ui::NumberLabelView::kObjectName, 92, 25, 77, y,
                                             ui::NumberLabelView::GameDelegate(this, &Module09QuantityDialog::Clamp));
    countField->SetInt(kCountLimit);
    plusButton = step(kPlusName, 192, 35);
    bigStepButton = step(kBigStepName, 262, 90);
    bigStepCaption = label(max ? std::string(kMaxCaption) : TextTable::GetTextById(100929), 262, y, 3);
    bigStepCaption->SetPivot(uikit::UIElementPivot::Center);
    bigStepCaption->transform()->SetLocalPosition(engine::Vector3(262, float(y), 0));
    confirmButton = UIFactory::CreateWidget(root, TextTable::GetTextById(105702), 170, max ? -210 : -315, 125, 60, 24);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module09QuantityDialog::OnConfirm);
}

// Header-only parts are absent from the layout with a maximum button, hence the test on the
// description label.
void Module09QuantityDialog::Refresh() {
    if (!item) return;
    if (icon) icon->SetOrClearData(item);
    if (nameLabel) nameLabel->SetText(ui::ItemUtil::ColoredNameById(item->IdText));
    SetCount(1);
    if (descriptionLabel) descriptionLabel->SetText(item->description);
}

// The field's value wins because it can be edited without going through SetCount; count_ serves
// only while there is no field.
int32_t Module09QuantityDialog::Count() const { return countField ? countField->GetValue() : count_; }

void Module09QuantityDialog::SetCount(int32_t value) {
    count_ = value;
    if (countField) countField->SetValue(value);
}

// With 7 held and a count of 3, the big step gives 13, cut to 7; with the maximum button it goes
// to 7 directly. Minus leaves a count of 1 alone. A null button has an empty name, which matches
// no step.
void Module09QuantityDialog::OnStepClick(engine::GameObject* button) {
    const int32_t most = item ? item->count : 0;
    const std::string name = button ? button->name() : std::string();
    int32_t count = Count();
    if (name == kPlusName)
        count += 1;
    else if (name == kMinusName && count >= 2)
        count -= 1;
    else if (name == kBigStepName)
        count = useMaxButton ? most : count + 10;
    if (count > most) count = most;
    SetCount(count);
    Clamp();
}

void Module09QuantityDialog::Clamp() {
    // With 5 held, 0 becomes 1 and 9 becomes 5. The test for at least 1 also keeps std::clamp
    // within its rule that the lower bound may not exceed the upper.
    const int32_t most = item ? item->count : 0;
    // An item held 0 times leaves nothing to ask for: the count is 0 then.
    SetCount(most >= 1 ? std::clamp(Count(), 1, most) : 0);
}

void Module09QuantityDialog::OnConfirm(engine::GameObject*) {
    const int32_t count = Count();
    // A count of 0, which Clamp sets when nothing is held, sends nothing and leaves the dialog
    // open.
    if (count == 0 || !item) return;
    SendTable(noteName, ItemTableOf(*item, count));
    Close();
}

// The dialog lives for the run and keeps its layout, the step buttons
// included: a later Open shows them again.
void Module09QuantityDialog::Close() { WindowBase::Close(); }

}  // namespace features
