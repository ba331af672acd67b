/*
 * Shows one item of a list as a row and turns a tap on it into a notification. Build creates the
 * widgets; data then arrives through HookB, which hands it to SetData, and SetData stores the item
 * and fills the name and the icon from it. OnClick reads that stored item, so a tap reports what
 * the row was last given, and an empty row sends nothing. Build has to come before the data, as
 * SetData fills no widget while the name label is missing.
 */
#include "features/module21/Module21ItemCell.h"

#include "engine/core/GameObject.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21Names.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
constexpr int32_t kInfoText = 110908, kIconMode = 2;
constexpr const char* kBackgroundSprite = "dev_list_row";
}  // namespace

std::string Module21ItemCell::NameText(const framework::GeneralItemData& data) {
    const auto& codes = ui::ItemUtil::QualityColorCodes();
    // A quality below zero or past the table's end takes the colour of entry 1: with five codes,
    // quality 4 is used as it stands and 5 falls back. The sign is tested before the cast, since
    // -1 as size_t would be a huge number. The table must hold at least two codes.
    const std::string code =
        data.quality >= 0 && size_t(data.quality) < codes.size() ? codes[size_t(data.quality)] : codes[1];
    return "[" + code + "]" + data.itemName + "[-]";
}

void Module21ItemCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module21ItemCell::OnClick);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    auto background = ui::UIFactory::CreateButton(go, kBackgroundSprite, 82.5f, 0);
    background->SetDimensions(280, 100);
    background->SetDepth(0);
    background->gameObject()->SetName("ItemCellBackground");
    nameLabel = ui::UIFactory::CreateLabel(go, "", 72, 13, 100, 30, 20);
    nameLabel->SetFontSize(24);
    nameLabel->SetDepth(1);
    nameLabel->SetEffectStyle(0);
    nameLabel->gameObject()->SetName("ItemName");
    infoLabel = ui::UIFactory::CreateLabel(go, framework::TextTable::GetTextById(kInfoText), 80, -20, 100, 30, 20);
    infoLabel->SetDepth(1);
    infoLabel->SetEffectStyle(0);
    infoLabel->gameObject()->SetName("ItemInfo");
    auto holder = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    holder->SetName("IconHolder");
    iconCell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(holder.get(), 0, 0, 0);
    iconCell->SetContextKind(0);
    iconCell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    // The row shows the bare icon: no count, no state mark, no background of its own.
    iconCell->ShowCountLabel(false);
    iconCell->ShowStateMark(false);
    iconCell->SetBuildBackground(false);
    iconCell->SetShowMode(kIconMode);
    // The overlay picture of the module's item cells, in its own size.
    auto overlay = ui::UIFactory::CreateSprite(
        iconCell->gameObject(),
        framework::AssetPaths::BundlePathMapped(names::kModule21CellOverlayBundle, names::kModule21CellOverlaySprite,
                                                names::kModule21AtlasKind),
        0, 0, 0, 1, 1);
    overlay->SetDepth(2);
    overlays.push_back(overlay);
}

void Module21ItemCell::SetData(const engine::Value& data) {
    // A value of another type clears the row just as a null item does: the name becomes empty and
    // the icon cell is given the null item.
    const auto* p = data.TryAs<std::shared_ptr<framework::GeneralItemData>>();
    item = p ? *p : nullptr;
    if (!nameLabel) return;
    nameLabel->SetText(item ? NameText(*item) : "");
    iconCell->SetOrClearData(item);
}

void Module21ItemCell::OnClick(engine::GameObject*) {
    if (item) framework::Send(framework::AppFacade::Instance(), Module21DataNote::CellClicked, item->Index);
}

}  // namespace features
