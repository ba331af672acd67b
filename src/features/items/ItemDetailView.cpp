/*
 * Builds the item panel once and fills it from a single item record. Build creates the widgets and
 * then marks the view as built; SetData either parks the item and its host until that moment or
 * writes the icon, name, number and description at once. The y cursor links text and window: it
 * starts at -140, drops by the printed height of the description, and its absolute value is the
 * height that the host window and the background are sized from.
 */
#include "features/items/ItemDetailView.h"

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/LinkLabel.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kFooterText = 105500, kThousandsText = 107538, kExtendedText = 110459;
// The width used when no host window is given; with a host the background follows the host's width
// instead.
constexpr int32_t kWidth = 350;
constexpr const char* kViewName = "ItemDetailView";

engine::Handle<uikit::UILabel> TextBlock(engine::GameObject* parent, const std::string& text, const char* name,
                                         int32_t spacing) {
    auto l = UIFactory::CreateLabelB(parent, text, 0, 0, 100, 30, 20);
    l->SetOverflowMethod(3);
    l->SetPivot(0);
    l->gameObject()->SetName(name);
    l->SetDimensions(300, 20);
    l->SetSpacingY(spacing);
    return l;
}

}  // namespace

void ItemDetailView::Build() {
    engine::GameObject* go = gameObject();
    headerBar = UIFactory::CreateButton(go, n::kItemDetailHeaderSprite, 175, -25);
    headerBar->SetDimensions(300, 30);
    headerBar->gameObject()->SetName("HeaderBar");
    // Depths rise from the bar and background at 0 over the name at 1 to the icon and the number
    // line at 2, so the texts stay in front of the sprites.
    headerBar->SetDepth(0);
    background = UIFactory::CreateButton(go, n::kItemDetailBackgroundSprite, 0, 0);
    background->SetPivot(0);
    background->transform()->SetLocalPosition(Vector3(15, -42, 0));
    background->gameObject()->SetName("Background");
    background->SetDepth(0);
    nameLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    nameLabel->SetAlignment(2);
    nameLabel->SetPivot(4);
    nameLabel->transform()->SetLocalPosition(Vector3(175, -25, 0));
    nameLabel->gameObject()->SetName("NameLabel");
    nameLabel->SetDepth(1);
    iconHolder = UIFactory::AddChildAt(go, 0, 0, 0);
    iconHolder->SetName("Icon");
    iconCell = iconHolder->AddComponent<ui::ItemIconCell>();
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetPosition(65, -90, 0);
    iconCell->SetDepth(2);
    iconCell->ShowCountLabel(false);
    // The icon only shows the item: no collider, so taps reach the tip below it.
    iconCell->SetTouchable(false);
    separator = UIFactory::CreateButton(go, n::kItemDetailSeparatorSprite, 175, -135);
    separator->SetDimensions(300, 3);
    separator->gameObject()->SetName("Separator");
    numberLabel = UIFactory::CreateLabel(go, "", 115, -92, 100, 30, 20);
    numberLabel->gameObject()->SetName("NumberLabel");
    numberLabel->SetDepth(2);
    descriptionLabel = TextBlock(go, "", "DescriptionLabel", 4);
    secondDescriptionLabel = TextBlock(go, "", "SecondDescriptionLabel", 4);
    extraLabel = UIFactory::CreateLabel(go, "", 22, -170, 100, 30, 20);
    extraLabel->gameObject()->SetName("ExtraLabel");
    footerLabel = TextBlock(go, TextTable::GetTextById(kFooterText), "FooterLabel", 7);
    footerLabel->SetColor(1, 1, 1, 1);
    // Must be set before the parked item is applied: SetData tests it, and with false it would
    // park the same item again and show nothing.
    built = true;
    if (pending) {
        pending = false;
        SetData(pendingItem, host.get());
    }
}

std::string ItemDetailView::NumberText(int32_t value) {
    const std::string prefix = TextTable::GetText(n::kItemDetailNumberKey);
    // 1000 itself is still printed plain as "1000"; 2500 goes into the thousands format as "2" and
    // "500".
    if (value > 1000)
        return prefix + FormatIndexed(TextTable::GetTextById(kThousandsText),
                                      {std::to_string(value / 1000), std::to_string(value % 1000)});
    return prefix + std::to_string(value);
}

void ItemDetailView::SetData(std::shared_ptr<framework::ItemData> item, DetailPanelHost* tip) {
    if (!item) return;
    pendingItem = item;
    host = tip;
    if (!built) {
        pending = true;
        return;
    }
    iconCell->SetOrClearData(item);
    pendingItem.reset();
    const auto& codes = ui::ItemUtil::QualityColorCodes();
    // The sign is tested before the cast, since -1 as size_t would be a huge index. A quality
    // outside the colour table falls back to entry 1, so the table needs at least two entries.
    const size_t quality = item->quality >= 0 && size_t(item->quality) < codes.size() ? size_t(item->quality) : 1;
    nameLabel->SetText(ui::ItemUtil::Colored(item->itemName, codes[quality]));
    numberLabel->SetText(NumberText(item->number1));
    if (dynamic_cast<const framework::ExtendedItemData*>(item.get())) {
        descriptionLabel->SetText(TextTable::GetTextById(kExtendedText));
    } else {
        descriptionLabel->SetText(item->description);
        // A second call on the same view finds the component already there and adds no second one.
        if (!descriptionLabel->gameObject()->GetComponent<LinkLabel>())
            descriptionLabel->gameObject()->AddComponent<LinkLabel>();
    }
    // With a printed height of 60 the text sits at y -140 and the cursor moves to -140 - 10 - 60 =
    // -210. GetHeight then gives 210, which goes to the host, and the background becomes 160 high.
    descriptionLabel->transform()->SetLocalPosition(Vector3(30, float(cursor), 0));
    cursor = cursor - 10 - int32_t(descriptionLabel->GetPrintedSize().y);
    if (DetailPanelHost* h = host.get()) {
        h->SetContentHeight(GetHeight());
        h->SetSubPanelDepth(ui::WindowManager::NextDepth());
        background->SetDimensions(h->GetWidth() - 30, GetHeight() - 50);
    } else {
        background->SetDimensions(kWidth - 30, GetHeight() - 50);
    }
    // The host is needed just until the data is applied, so the view does not hold on to the
    // window afterwards.
    host = {};
}

void RegisterItemDetailView() { engine::Class<ItemDetailView>(kViewName).Base<SubView>(); }

}  // namespace features
