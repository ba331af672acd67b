/*
 * Lays out the details of one item from top to bottom and puts a 3D character beneath its stats.
 * Build creates the widgets; Fill then writes the texts and walks cursor downward, so the place of
 * a lower block depends on the printed height of the texts above it. Fill hands the record to
 * ShowModel, which replaces the character held in modelPreview. For a held item the character's
 * ready callback schedules ShowHeldItem by its registered name, and Close cancels that call before
 * it tears the panel down.
 */
#include "features/items/PreviewItemDetailPanel.h"

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemPanelNames.h"
#include "features/items/LinkLabel.h"
#include "features/items/StatKeys.h"
#include "features/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneLookups.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
namespace pn = panel_names;
using engine::Vector3;
using framework::TextTable;
using uikit::UIElementPivot;

std::string PreviewItemDetailPanelText(int32_t id) { return TextTable::GetTextById(id); }

void PlaceLocal(engine::Component* c, float x, float y, float z = 0) {
    c->transform()->SetLocalPosition(Vector3(x, y, z));
}

engine::Handle<uikit::UIAtlasSprite> Line(engine::GameObject* go, const char* name, float x, float y) {
    auto line = ui::UIFactory::CreateButton(go, pn::kLineSprite, 0, 0);
    PlaceLocal(line.get(), x, y);
    line->SetDimensions(300, 3);
    line->SetDepth(1);
    line->gameObject()->SetName(name);
    return line;
}

}  // namespace

PreviewItemDetailPanel::~PreviewItemDetailPanel() = default;

void PreviewItemDetailPanel::RegisterType() {
    // ShowHeldItem is registered by name because OnModelReadyB schedules it and Close cancels it
    // through that same name.
    engine::Class<PreviewItemDetailPanel>("PreviewItemDetailPanel")
        .Base<DetailPanelBase>()
        .Method(n::kPreviewItemReadyMethod, &PreviewItemDetailPanel::ShowHeldItem);
}

// Widgets whose place depends on text length, such as the stats, the price and the lower
// separators, get no final position here. Fill uses the widgets made here, so it must run
// afterwards.
void PreviewItemDetailPanel::Build() {
    engine::GameObject* go = gameObject();
    titleLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(UIElementPivot::Center);
    PlaceLocal(titleLabel.get(), 176, -26);
    titleLabel->gameObject()->SetName(n::kItemPanelTitleName);

    levelLabel = ui::UIFactory::CreateLabelC(go, "", 0, 0, 100, 30, 20);
    levelLabel->SetPivot(UIElementPivot::TopLeft);
    levelLabel->SetSpacingY(4);
    PlaceLocal(levelLabel.get(), 111, -58);
    levelLabel->gameObject()->SetName(n::kItemPanelLevelName);

    stateLabel = ui::UIFactory::CreateLabel(go, "", 111, -95, 100, 30, 20);
    stateLabel->gameObject()->SetName(n::kItemPanelStateName);

    descriptionLabel = ui::UIFactory::CreateLabelC(go, "", 0, 0, 300, 100, 20);
    descriptionLabel->SetPivot(UIElementPivot::TopLeft);
    descriptionLabel->SetSpacingY(4);
    descriptionLabel->SetOverflowMethod(1);
    descriptionLabel->SetDimensions(300, 100);
    PlaceLocal(descriptionLabel.get(), 30, -143);
    descriptionLabel->gameObject()->SetName(n::kItemPanelDescriptionName);

    statsLabel = ui::UIFactory::CreateLabelC(go, "", 0, 0, 300, 100, 20);
    statsLabel->SetPivot(UIElementPivot::TopLeft);
    statsLabel->SetSpacingY(4);
    statsLabel->SetOverflowMethod(1);
    statsLabel->SetDimensions(300, 100);
    statsLabel->gameObject()->SetName(n::kItemPanelStatsName);

    sourceLabel = ui::UIFactory::CreateLabelC(go, PreviewItemDetailPanelText(105500), 0, 0, 180, 100, 20);
    sourceLabel->SetPivot(UIElementPivot::TopLeft);
    sourceLabel->SetSpacingY(7);
    sourceLabel->SetOverflowMethod(1);
    sourceLabel->SetDimensions(180, 100);
    sourceLabel->SetColor(1, 1, 1, 1);
    // Holds just until Fill, which replaces both this position and the caption given above.
    PlaceLocal(sourceLabel.get(), 22, -111.8f);
    sourceLabel->gameObject()->SetName(n::kItemPanelSourceName);

    iconObject = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    iconObject->SetName(n::kItemPanelIconName);
    iconCell = iconObject->AddComponent<ui::ItemIconCell>();
    iconCell->SetPosition(61, -93, -1);
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->ShowCountLabel(false);
    iconCell->SetTouchable(false);
    iconCell->SetDepth(2);

    priceLabel = ui::UIFactory::CreateLabel(go, PreviewItemDetailPanelText(105501), 0, 0, 100, 30, 20);
    priceLabel->SetPivot(UIElementPivot::Right);
    priceLabel->gameObject()->SetName(n::kItemPanelPriceName);
    iconCell->ShowCountLabel(false);

    currencyIcon = ui::UIFactory::CreateAtlasSprite(go, 0, 0, -0.01f, 1, 0);
    currencyIcon->gameObject()->SetName(n::kItemPanelCurrencyName);
    // Stays hidden until Fill finds a price of 1 or more and gives the icon its sprite.
    currencyIcon->gameObject()->SetActive(false);

    titleBar = ui::UIFactory::CreateButton(go, pn::kTitleBarSprite, 176, -26);
    titleBar->SetDimensions(277, 33);
    titleBar->gameObject()->SetName(n::kItemPanelTitleBarName);

    frame = ui::UIFactory::CreateButton(go, n::kItemPanelFrameSprite, 0, 0);
    frame->SetPivot(UIElementPivot::TopLeft);
    PlaceLocal(frame.get(), 14, -47);
    // Behind everything of the panel, the currency icon made before it too.
    frame->SetDepth(-1);
    frame->gameObject()->SetName(n::kItemPanelFrameName);

    separator1 = Line(go, n::kItemPanelSeparator1Name, 175, -138);
    // Separators 2 and 3 start at the origin, since their height is known once Fill has measured
    // the texts above them.
    separator2 = Line(go, n::kItemPanelSeparator2Name, 0, 0);
    separator3 = Line(go, n::kItemPanelSeparator3Name, 0, 0);
}

std::string PreviewItemDetailPanel::LevelText(int32_t level) {
    const std::string caption = TextTable::GetText(pn::kLevelKey);
    // Level 2015 yields the numbers 2 and 15, while exactly 1000 fails this test and is printed as
    // 1000.
    if (level > 1000)
        return caption + FormatIndexedSafe(PreviewItemDetailPanelText(107538),
                                           {std::to_string(level / 1000), std::to_string(level % 1000)});
    return caption + std::to_string(level);
}

std::string PreviewItemDetailPanel::StatText(const framework::ItemData& record) {
    if (!dynamic_cast<const framework::GeneralItemData*>(&record)) return std::string();
    // Values and keys share one order, so values[i] belongs to keys[i]. A field missing from the
    // item's row arrives as 0 and gets no line, and neither does a negative value.
    const std::array<int32_t, 7> values = StatKeys::BaseStatsOf(record.IdText);
    const auto& keys = StatKeys::BaseKeys();
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (values[i] >= 1)
            text += StatKeys::NameOf(keys[i]) + n::kPreviewItemStatSeparator + std::to_string(values[i]) +
                    n::kItemPanelLineEnd;
    return text;
}

void PreviewItemDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& kept) {
    // The kept record is cleared as the layout starts (kept may be it).
    const std::shared_ptr<framework::ItemData> record = kept;
    savedRecord = nullptr;
    titleLabel->SetText(ui::ItemUtil::ColoredNameById(record->IdText));
    levelLabel->SetText(LevelText(record->level));
    stateLabel->SetText(StateName(record->State));
    descriptionLabel->SetText(record->description);
    // The same test decides further down whether the currency icon is shown. The two must agree,
    // or an item without a price would show an icon left from an earlier record.
    if (record->price >= 1) {
        priceLabel->SetText(PreviewItemDetailPanelText(105501) + n::kPreviewItemPriceSeparator +
                            std::to_string(record->price));
        currencyIcon->SetSpriteName(std::string(ui::widgets::kKindIconPrefix) + std::to_string(record->currency));
    } else {
        priceLabel->SetText(PreviewItemDetailPanelText(105502));
    }
    iconCell->SetOrClearData(record);

    // The cursor starts at the description's own y, -143, and falls as the layout grows. If
    // Printed gives 60 for the description and 40 for the stats, the stats begin at -203, the
    // cursor then stands at -223, and the model base becomes -399.
    cursor -= Printed(descriptionLabel);
    PlaceLocal(statsLabel.get(), 30, float(cursor));
    statsLabel->SetText(StatText(*record));
    cursor = cursor + 20 - Printed(statsLabel);
    PlaceLocal(separator3.get(), 175, float(cursor) + 0.5f);
    cursor -= 176;
    // ShowModel reads modelBaseY, so it is set before the call. The 176 taken above and the 70
    // taken below reserve the character's band even when no character is created.
    modelBaseY = cursor;
    ShowModel(record);
    cursor -= 70;

    sourceLabel->SetText(
        ui::GameObjectUtil::BuildTextList(PreviewItemDetailPanelText(100584) + record->source, ui::TextStyle::CodeA));
    // In the same example the source text begins at -469. With a printed height of 30, the
    // separator lands at -504, the price at -519, and the cursor ends at -544.
    PlaceLocal(sourceLabel.get(), 30, float(cursor));
    // The check keeps a repeated Fill from adding a second LinkLabel to the same label.
    if (!sourceLabel->gameObject()->GetComponent<LinkLabel>()) sourceLabel->gameObject()->AddComponent<LinkLabel>();
    cursor = cursor - 10 - Printed(sourceLabel);
    PlaceLocal(separator2.get(), 175, float(cursor) + 5);
    cursor -= 20;
    PlaceLocal(priceLabel.get(), 205, float(cursor) + 10);
    if (record->price >= 1) {
        engine::Transform* t = priceLabel->transform();
        // The price label is anchored at its right edge, so its x minus the scaled width is its
        // left edge, and the icon goes 63 units to the right of that. At x 205 and a width of 80
        // the icon sits at 188. The width is measured after SetText, so it belongs to the current
        // text.
        const float w = uikit::UIMathUtil::RelativeWidgetBounds(t).size().x * t->localScale().x;
        PlaceLocal(currencyIcon.get(), t->localPosition().x - w + 63, float(cursor) + 11);
        currencyIcon->gameObject()->SetActive(true);
    } else {
        currencyIcon->gameObject()->SetActive(false);
    }
    cursor -= 15;

    // Host and frame are sized after the last cursor step, when the layout is final. The host
    // handle may be empty by now, and then just the frame is sized.
    if (DetailPanelHost* host = savedHost.get()) host->SetContentHeight(GetContentHeight());
    frame->SetDimensions(322, GetContentHeight() - 55);
    savedHost = nullptr;
}

// Builds new character data with the item as equipment and swaps the preview for one made from it.
// ItemConfigValue supplies the model number, and ItemConfig the part that decides which slot the
// item takes and which ready callback is used.
void PreviewItemDetailPanel::ShowModel(const std::shared_ptr<framework::ItemData>& record) {
    const int32_t modelNumber = ui::ItemUtil::ItemConfigValue(record->IdText);
    previewData = std::make_shared<framework::PlayerData>();
    previewData->Field6 = modelNumber;
    // The model number is the body the character is drawn with.
    scene::LookOf(*previewData).bodyClass = modelNumber;
    previewData->KindText = std::string(n::kPreviewItemModelFolder);
    previewData->ModelName = scene::SceneLookups::Concat(modelNumber);
    previewData->ExtraText = std::string();
    previewData->Field13 = 1;
    previewData->Kind = ModelPreview::kPlayerKind;
    previewData->Flag4 = true;
    previewData->Field14 = n::kPreviewItemDisplayA;
    previewData->Field15 = n::kPreviewItemDisplayB;

    // Starting from empty equipment keeps the item of an earlier record off the new character.
    previewEquipment = ModelPreview::Items{};
    const int32_t part = ui::ItemUtil::ItemConfig(record->IdText);
    if (part == kOutfitPart) {
        previewEquipment[kOutfitPart] = record;
        previewEquipment[kHeldPart] = nullptr;
    } else if (part == kHeldPart) {
        previewEquipment[kHeldPart] = record;
    }
    previewData->ItemsA = previewEquipment;

    // The former character goes whatever the new part is, so a record that gets no character
    // doesn't leave the old one standing.
    if (modelPreview) {
        modelPreview->Destroy();
        modelPreview.reset();
    }
    // An item of another part (or without a configuration row) gets no
    // character; its band stays empty.
    if (part == kOutfitPart)
        modelPreview = std::make_unique<ModelPreview>(gameObject(), "", previewData, nullptr,
                                                      scene::PreviewSlot(this, &PreviewItemDetailPanel::OnModelReadyA));
    else if (part == kHeldPart)
        modelPreview = std::make_unique<ModelPreview>(gameObject(), "", previewData, nullptr,
                                                      scene::PreviewSlot(this, &PreviewItemDetailPanel::OnModelReadyB));
    if (!modelPreview) return;
    // The character is placed 50 below the model base, so a base of -399 gives a y of -449.
    modelPreview->Place(166, float(modelBaseY - 50), -150);
    modelPreview->SetScale(0.8f, 0.8f, 0.8f);
    modelPreview->Refresh();
}

// An outfit is part of the character's model: nothing more to do.
void PreviewItemDetailPanel::OnModelReadyA() {}

void PreviewItemDetailPanel::OnModelReadyB() {
    // The delay constant is in milliseconds and is converted to seconds here; 500 would become
    // 0.5.
    Invoke(n::kPreviewItemReadyMethod, float(n::kPreviewItemReadyDelayMs) / 1000.0f);
}

void PreviewItemDetailPanel::ShowHeldItem() {
    // The call comes after a delay, so the preview may have been removed meanwhile; a preview
    // whose model is empty is passed over too.
    if (!modelPreview) return;
    if (engine::Handle<engine::GameObject> model = modelPreview->GetModel())
        uikit::UITools::SetLayer(model.get(), gameObject()->layer());
}

void PreviewItemDetailPanel::Close() {
    // The pending call is cancelled first, so it can't run for a panel that is being taken down.
    CancelInvoke(n::kPreviewItemReadyMethod);
    engine::Object::Destroy(gameObject());
    if (modelPreview) {
        modelPreview->Destroy();
        // Emptying the pointer makes the check in ShowHeldItem fail, so the destroyed preview
        // isn't used again.
        modelPreview.reset();
    }
}

}  // namespace features
