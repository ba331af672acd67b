/*
 * Builds and fills four kinds of item panel: plain item information, an item with a loaded model,
 * equipment on a preview character, and a pack with its contents. Each Fill decodes the entry's
 * message, builds the item from the configuration, writes the texts and walks the shared cursor
 * down the panel, measuring a text before placing what follows. Finish comes last, because it
 * reports the height and sizes the frame from the final layout. The model arrives later through a
 * load callback, so its position is saved during Fill and a closed panel ignores it.
 */
#include "features/module53/ItemInfoPanel.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemPanelNames.h"
#include "features/items/ItemValues.h"
#include "features/items/LinkLabel.h"
#include "features/items/StatKeys.h"
#include "features/models/ModelPreview.h"
#include "features/module53/Module53Names.h"
#include "framework/connection/MessageHub.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0237.h"
#include "net/messages/Msg0238.h"
#include "scene/entity/SceneEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;

// Pivot numbers for SetPivot. The right-hand ones keep a label's right edge fixed, so a longer
// price grows to the left.
constexpr int32_t kItemInfoPanelTopLeft = 0, kTopRight = 2, kItemInfoPanelCentre = 4, kRight = 5;

std::string ItemInfoPanelText(int32_t id) { return TextTable::GetTextById(id); }

// The item of a decoded id, its fourth row value set; none for an id the
// item configuration cannot build.
std::shared_ptr<framework::ItemData> ItemOf(int32_t id, int32_t rowValue4) {
    // An exception from the lookup and an empty result end the same way, as a null item, so
    // callers need a single check.
    std::shared_ptr<framework::ItemData> item;
    try {
        item = ui::ItemUtil::GetItemData(std::to_string(id));
    } catch (const std::exception&) {
        item = nullptr;
    }
    if (item) item->State = rowValue4;
    return item;
}

// The item of an entry's item message, its id kept in itemId; none when the
// message does not decode or the id builds no item.
std::shared_ptr<framework::ItemData> ShownItem(const PanelSetEntry& shown, int32_t& itemId) {
    auto m = framework::MessageHub::Deserialize<net::Msg0237>(shown.payload);
    if (!m) return nullptr;
    // Stored before the item is built, so the panel keeps the id even when no item comes of it.
    itemId = m->itemId;
    return ItemOf(itemId, m->rowValue4);
}

// The row's second text: the item's detail key.
std::string DetailKeyOf(const framework::ItemData& item) { return item.textB.value_or(""); }

std::string ColoredName(const framework::ItemData& item) { return ui::ItemUtil::ColoredNameById(item.IdText); }

// A general item's catalog name with its listed count, in its quality
// colour; the no-item text for no general item.
std::string ColoredNameWithCount(const framework::GeneralItemData* item) {
    ui::IItemCatalog* items = engine::Service<ui::IItemCatalog>::Get();
    // A null item, an unregistered catalog service and an id the catalog does not know all end in
    // the no-item text.
    std::optional<ui::CatalogItem> catalog = item && items ? items->CreateItem(item->IdText) : std::nullopt;
    if (!catalog) return ui::ItemUtil::kNoItemText;
    // The catalog entry is created from the id alone, so the count of this particular item has to
    // be copied over before formatting.
    catalog->listedCount = item->listedCount;
    return ui::ItemUtil::ColoredNameWithCount(*catalog);
}

// The returned row points into the configuration table and is not owned by the caller. Null means
// the table is missing, is no object or has no such id.
const framework::JsonValue* ItemConfigRow(const std::string& id) {
    auto items = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    if (!items || !items->IsObject()) return nullptr;
    return items->Find(id);
}

}  // namespace

// ---------------------------------------------------------------- shared design

int32_t ItemPanelBase::Printed(const engine::Handle<uikit::UILabel>& label) {
    // The fraction is cut off, and a missing label measures 0, so the cursor stays put.
    return label ? int32_t(label->GetPrintedSize().y) : 0;
}

engine::Handle<uikit::UILabel> ItemPanelBase::Label(const std::string& text, float x, float y) {
    auto label = ui::UIFactory::CreateLabel(gameObject(), text, 0, 0, 100, 30, 20);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

engine::Handle<uikit::UIAtlasSprite> ItemPanelBase::Sprite(const char* sprite, float x, float y, int32_t w, int32_t h) {
    auto s = ui::UIFactory::CreateButton(gameObject(), sprite, x, y);
    // A zero width or height keeps the size the sprite was created with. The frames use this, as
    // Finish gives them their size later.
    if (w > 0 && h > 0) s->SetDimensions(w, h);
    return s;
}

// Creates the item cell on a child object of its own. Only the pack panel passes false for
// showMode and so leaves the cell's mode as it was created.
void ItemPanelBase::BuildIcon(float x, float y, float z, bool showMode) {
    iconObject = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    iconObject->SetName(n::kPanelIconName);
    iconCell = iconObject->AddComponent<ui::ItemIconCell>();
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetPosition(x, y, z);
    if (showMode) iconCell->SetShowMode(2);
    iconCell->ShowCountLabel(false);
    iconCell->SetTouchable(false);
}

void ItemPanelBase::BuildGradeSprite() {
    gradeSprite = ui::UIFactory::CreateAtlasSprite(gameObject(), 0, 0, -0.01f, 1, 0);
}

// The label must exist, while the sprite may be missing. A price of 250 prints the caption, the
// separator and 250; a price below 1 prints noGrade and hides the sprite.
void ItemPanelBase::FillGrade(const framework::ItemData& item, const std::string& gradeCaption,
                              const std::string& noGrade) {
    // The grade is the item's price, its sprite number the currency.
    if (item.price >= 1) {
        gradeLabel->SetText(gradeCaption + n::kPanelGradeSeparator + std::to_string(item.price));
        if (gradeSprite) {
            gradeSprite->SetSpriteName(std::string(panel_names::kCurrencyPrefix) + std::to_string(item.currency));
            gradeSprite->gameObject()->SetActive(true);
        }
    } else {
        gradeLabel->SetText(noGrade);
        if (gradeSprite) gradeSprite->gameObject()->SetActive(false);
    }
}

// Must be the last step of a fill, since the height is read here. The manager is copied to a local
// first because the field is cleared before its last use.
void ItemPanelBase::Finish(const engine::Handle<uikit::UIAtlasSprite>& frame, int32_t frameWidth, int32_t frameCut) {
    const int32_t height = GetContentHeight();
    PanelSetManager* owner = manager.get();
    manager = nullptr;
    if (owner) owner->SetContentHeight(height);
    if (frame)
        frame->SetDimensions(frameWidth > 0 ? frameWidth : (owner ? owner->GetWidth() - 30 : 320), height - frameCut);
}

void ItemPanelBase::Place(const engine::Handle<uikit::UIAtlasSprite>& sprite, float x, float y) {
    // A missing sprite is ignored, so callers need not check optional widgets.
    if (sprite) sprite->transform()->SetLocalPosition(Vector3(x, y, 0));
}

void ItemPanelBase::Place(const engine::Handle<uikit::UILabel>& label, float x, float y) {
    if (label) label->transform()->SetLocalPosition(Vector3(x, y, 0));
}

// The two sprites are returned through references because each panel keeps them in its own fields,
// while the title label is a field shared by all panels.
void ItemPanelBase::BuildTitleAndFrame(engine::Handle<uikit::UIAtlasSprite>& titleBar,
                                       engine::Handle<uikit::UIAtlasSprite>& frame) {
    titleBar = Sprite(n::kPanelTitleBarSprite, 175, -25, 300, 30);
    titleBar->SetDepth(0);
    titleBar->gameObject()->SetName(n::kPanelTitleBarName);
    frame = Sprite(n::kPanelFrameSprite, 0, 0, 0, 0);
    frame->SetPivot(kItemInfoPanelTopLeft);
    // Set after the pivot, so that the point is the frame's top-left corner.
    Place(frame, 15, -42);
    frame->SetDepth(0);
    frame->gameObject()->SetName(n::kPanelFrameName);
    titleLabel = Label("", 175, -25);
    titleLabel->SetDepth(1);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(kItemInfoPanelCentre);
    Place(titleLabel, 175, -25);
}

// ---------------------------------------------------------------- item info

void ItemInfoPanel::BuildWidgets() {
    BuildTitleAndFrame(titleBar, frame);
    BuildIcon(65, -90, 0, true);
    upperSeparator = Sprite(n::kPanelSeparatorSprite, 175, -135, 300, 3);
    captionLabel = Label("", 115, -92);
    captionLabel->SetDepth(2);
    descriptionLabel = ui::UIFactory::CreateLabelB(gameObject(), "", 0, 0, 300, 20, 20);
    descriptionLabel->SetOverflowMethod(3);
    descriptionLabel->SetPivot(kItemInfoPanelTopLeft);
    descriptionLabel->SetSpacingY(4);
    stateLabel = Label("", 22, -170);
    // Left at the origin, since its place depends on the height of the texts above it and is known
    // only in Fill.
    lowerSeparator = Sprite(n::kPanelSeparatorSprite, 0, 0, 300, 3);
    // The text here is a starting value that Fill replaces.
    detailLabel = ui::UIFactory::CreateLabelB(gameObject(), ItemInfoPanelText(105500), 0, 0, 300, 20, 20);
    detailLabel->SetPivot(kItemInfoPanelTopLeft);
    detailLabel->SetSpacingY(7);
    detailLabel->SetOverflowMethod(3);
    detailLabel->SetColor(1, 1, 1, 1);
    gradeLabel = Label(ItemInfoPanelText(105501) + n::kPanelGradeSuffix, 0, 0);
    gradeLabel->SetPivot(kItemInfoPanelTopLeft);
    BuildGradeSprite();
    // Hidden until FillGrade has seen a price.
    gradeSprite->gameObject()->SetActive(false);
}

void ItemInfoPanel::Fill(const PanelSetEntry& shown) {
    auto item = ShownItem(shown, itemId);
    // Without an item the fill stops before any widget is touched.
    if (!item) return;
    iconCell->SetOrClearData(item);
    titleLabel->SetText(ColoredName(*item));
    captionLabel->SetText(TextTable::GetText(n::kPanelCaptionKey) + std::to_string(item->level));
    descriptionLabel->SetText(ui::ItemUtil::Colored(item->description, n::kPanelTextColour));
    // Added only when absent, so filling the same panel again does not stack a second component on
    // the label.
    if (!descriptionLabel->gameObject()->GetComponent<LinkLabel>())
        descriptionLabel->gameObject()->AddComponent<LinkLabel>();
    Place(descriptionLabel, 30, float(cursor));
    // Reads the height of the text just set. From -150 with 48 printed the state line goes to
    // -208.
    cursor = cursor - 10 - Printed(descriptionLabel);
    stateLabel->SetText(StateName(item->State));
    Place(stateLabel, 30, float(cursor));
    // The separator sits 2 closer than the printed height, tight under the state text.
    cursor = cursor + 2 - Printed(stateLabel);
    Place(lowerSeparator, 175, float(cursor));
    cursor -= 5;
    const std::string detailKey = DetailKeyOf(*item);
    detailLabel->SetText(ui::ItemUtil::Colored(ItemInfoPanelText(100584) + detailKey, n::kPanelDetailColour));
    Place(detailLabel, 30, float(cursor));
    if (!detailLabel->gameObject()->GetComponent<LinkLabel>()) detailLabel->gameObject()->AddComponent<LinkLabel>();
    // With no detail key the label holds only its caption, and 25 is given back so the grade line
    // moves up. From -300 with 24 printed the cursor goes to -299, against -329 with a key.
    cursor = detailKey.empty() ? cursor + 25 - Printed(detailLabel) : cursor - 5 - Printed(detailLabel);
    Place(gradeLabel, 30, float(cursor));
    FillGrade(*item, ItemInfoPanelText(105501), ItemInfoPanelText(105502));
    // Placed whether or not FillGrade left it visible.
    Place(gradeSprite, 97, float(cursor - 10));
    cursor -= 35;
    // Width 0 asks Finish to derive the frame's width from the owner.
    Finish(frame, 0, 50);
}

// ---------------------------------------------------------------- item model

void ItemModelPanel::BuildWidgets() {
    BuildTitleAndFrame(titleBar, frame);
    emptyLabel = Label("", 115, -92);
    descriptionLabel = ui::UIFactory::CreateLabelC(gameObject(), "", 0, 0, 300, 20, 20);
    descriptionLabel->SetOverflowMethod(3);
    descriptionLabel->SetPivot(kItemInfoPanelTopLeft);
    descriptionLabel->SetSpacingY(4);
    detailLabel = ui::UIFactory::CreateLabelB(gameObject(), ItemInfoPanelText(105500), 22, 0, 300, 20, 20);
    detailLabel->transform()->SetLocalPosition(Vector3(22, -111.8f, 0));
    detailLabel->SetOverflowMethod(3);
    detailLabel->SetPivot(kItemInfoPanelTopLeft);
    detailLabel->SetSpacingY(7);
    BuildIcon(65, -90, 0, true);
    gradeLabel = Label(TextTable::GetText(n::kPanelModelGradeKey) + n::kPanelGradeSuffix, 0, 0);
    // With the top-right pivot the price ends at x 320, where Fill places it, however many digits
    // it has.
    gradeLabel->SetPivot(kTopRight);
    BuildGradeSprite();
    upperSeparator = Sprite(n::kPanelSeparatorSprite, 0, 0, 300, 3);
    lowerSeparator = Sprite(n::kPanelSeparatorSprite, 0, 0, 300, 3);
}

void ItemModelPanel::Fill(const PanelSetEntry& shown) {
    auto item = ShownItem(shown, itemId);
    if (!item) return;
    titleLabel->SetText(ColoredName(*item));
    // Stays empty when the item has no row or the row lacks the key; the description then simply
    // ends after the fixed text.
    std::string configValue;
    if (const framework::JsonValue* row = ItemConfigRow(item->IdText))
        configValue = ui::ConfigPath::GetString(row, n::kModelItemExtraTextKey).value_or("");
    descriptionLabel->SetText(TextTable::Concat(
        {item->description, n::kPanelModelSeparator, TextTable::GetText(n::kPanelModelTextKey), configValue}));
    if (item->price >= 1) {
        gradeLabel->SetText(TextTable::GetText(n::kPanelModelGradeKey) + n::kPanelGradeSeparator +
                            std::to_string(item->price));
        gradeSprite->SetSpriteName(std::string(panel_names::kCurrencyPrefix) + std::to_string(item->currency));
    } else {
        gradeLabel->SetText(TextTable::GetText(n::kPanelModelNoGradeKey));
        gradeSprite->gameObject()->SetActive(false);
    }
    iconCell->SetOrClearData(item);
    // Lifts the separator 5 above the description, then returns to the description's own top.
    cursor += 5;
    Place(upperSeparator, 175, float(cursor));
    cursor -= 5;
    Place(descriptionLabel, 30, float(cursor));
    // A fixed distance instead of a measured one: the description and the upper part of the model
    // share these 180 units.
    cursor -= 180;
    if (const framework::JsonValue* items = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable).get())
        modelAssetName = ui::ConfigPath::GetString(items, item->IdText + n::kPanelModelAssetSuffix).value_or("");
    // Saved because the cursor has moved on by the time the model is placed. It is set before the
    // load is requested, so it is ready however soon the callback runs.
    modelBase = cursor;
    // An item without a model asset requests nothing, but the room for the model is kept.
    if (!modelAssetName.empty())
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(modelAssetName, n::kPanelModelFolder),
            framework::LoadCallback(this, &ItemModelPanel::OnModelLoaded), {}, {}, {}, 2);
    // The model hangs 75 below modelBase, which leaves its origin 25 above the detail text that
    // starts here.
    cursor -= 100;
    detailLabel->SetText(TextTable::GetText(n::kPanelModelDetailKey) +
                         ui::ItemUtil::Colored(DetailKeyOf(*item), n::kPanelDetailColour));
    Place(detailLabel, 22, float(cursor));
    if (!detailLabel->gameObject()->GetComponent<LinkLabel>()) detailLabel->gameObject()->AddComponent<LinkLabel>();
    cursor = cursor - 5 - Printed(detailLabel);
    Place(lowerSeparator, 175, float(cursor) + 0.5f);
    cursor -= 10;
    // The label is lifted 2 and the sprite lowered 5 against the cursor, to line up text and icon
    // on one row.
    Place(gradeLabel, 320, float(cursor + 2));
    Place(gradeSprite, 175, float(cursor - 5));
    cursor -= 35;
    Finish(frame, 0, 50);
}

// Runs when the bundle has loaded, which may be long after Fill returned, so it relies only on
// fields: modelAssetName for the asset and modelBase for the height.
void ItemModelPanel::OnModelLoaded(framework::LoadParam& loaded) {
    // A load that finishes after the panel closed places nothing.
    if (closed || !gameObject()) return;
    // Any earlier model is destroyed first, so the panel holds one at most.
    if (model) {
        engine::Object::Destroy(model.get());
        model = {};
    }
    model = scene::InstantiateAsset(loaded.bundle, modelAssetName);
    // A bundle without the named asset leaves the panel with no model.
    if (!model) return;
    // Parented first and given its local values afterwards, so they are relative to the panel. The
    // z of -150 sets the model apart from the panel's flat widgets.
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalScale(Vector3(1, 1, 1));
    model->transform()->SetLocalPosition(Vector3(175, float(modelBase - 75), -150));
    model->transform()->SetLocalEulerAngles(Vector3(0, 120, 0));
}

void ItemModelPanel::OnClose() {
    // Set before anything is torn down, so a load still under way finds it and returns early.
    closed = true;
    cursor = -110;
    // Only the handle is dropped here; the model is a child of the panel's object and goes with
    // it.
    model = {};
    engine::Object::Destroy(gameObject());
}

// ---------------------------------------------------------------- equipment preview

EquipPreviewPanel::EquipPreviewPanel() { cursor = kStartCursor; }
// Defined here, where ModelPreview.h is included, because destroying the owned preview needs the
// complete type.
EquipPreviewPanel::~EquipPreviewPanel() = default;

// Lays out its own title and frame instead of using BuildTitleAndFrame, since position and size
// differ slightly. Widgets created at the origin get their place in Fill.
void EquipPreviewPanel::BuildWidgets() {
    titleLabel = Label("", 176, -26);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(kItemInfoPanelCentre);
    // Repeated after the pivot change, so that the title is centred on the title bar at the same
    // point.
    Place(titleLabel, 176, -26);
    captionLabel = ui::UIFactory::CreateLabelC(gameObject(), "", 111, -58, 100, 30, 20);
    captionLabel->SetPivot(kItemInfoPanelTopLeft);
    captionLabel->SetSpacingY(4);
    Place(captionLabel, 111, -58);
    stateLabel = Label("", 111, -95);
    descriptionLabel = ui::UIFactory::CreateLabelC(gameObject(), "", 30, -143, 300, 100, 20);
    descriptionLabel->SetPivot(kItemInfoPanelTopLeft);
    descriptionLabel->SetSpacingY(4);
    descriptionLabel->SetOverflowMethod(1);
    Place(descriptionLabel, 30, -143);
    statLabel = ui::UIFactory::CreateLabelC(gameObject(), "", 0, 0, 300, 100, 20);
    statLabel->SetPivot(kItemInfoPanelTopLeft);
    statLabel->SetSpacingY(4);
    statLabel->SetOverflowMethod(1);
    detailLabel = ui::UIFactory::CreateLabelC(gameObject(), ItemInfoPanelText(105500), 22, 0, 180, 100, 20);
    Place(detailLabel, 22, -111.8f);
    detailLabel->SetPivot(kItemInfoPanelTopLeft);
    detailLabel->SetSpacingY(7);
    detailLabel->SetOverflowMethod(1);
    detailLabel->SetColor(1, 1, 1, 1);
    titleBar = Sprite(n::kPanelTitleBarSprite, 176, -26, 277, 33);
    titleBar->gameObject()->SetName(n::kPanelTitleBarName);
    frame = Sprite(n::kPanelFrameSprite, 0, 0, 0, 0);
    frame->SetPivot(kItemInfoPanelTopLeft);
    Place(frame, 14, -47);
    frame->SetDepth(0);
    frame->gameObject()->SetName(n::kPanelFrameName);
    BuildIcon(61, -93, -1, true);
    ui::UIFactory::CreateSpriteScaled(gameObject(), 61, -93);
    gradeLabel = Label(ItemInfoPanelText(105501), 0, 0);
    gradeLabel->SetPivot(kRight);
    BuildGradeSprite();
    upperSeparator = Sprite(n::kPanelSeparatorSprite, 175, -138, 300, 2);
    middleSeparator = Sprite(n::kPanelSeparatorSprite, 0, 0, 300, 2);
    lowerSeparator = Sprite(n::kPanelSeparatorSprite, 0, 0, 300, 2);
}

std::string EquipPreviewPanel::BuildStatText(const framework::ItemData* item) {
    // The cast also covers a null item, which gives null again; in both cases the text is empty.
    const auto* general = dynamic_cast<const framework::GeneralItemData*>(item);
    if (!general) return "";
    const auto values = StatKeys::BaseStatsOf(general->IdText);
    const auto& keys = StatKeys::BaseKeys();
    std::string text;
    // Keys and values are matched by index, so the two lists have to keep the same order. Values
    // below 1 get no line.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (values[i] < 1) continue;
        text += StatKeys::NameOf(keys[i]) + n::kPanelPreviewStatSeparator + std::to_string(values[i]) +
                n::kPanelPreviewLineEnd;
    }
    return text;
}

// Uses the parity of the id's thousands: 13001 gives 13, odd, so 1; 12345 gives 12, even, so 2.
// The abs keeps a negative id within 1 and 2, as the remainder can be -1.
int32_t EquipPreviewPanel::BodyKindOf(int32_t id) { return 2 - std::abs((id / 1000) % 2); }

void EquipPreviewPanel::Fill(const PanelSetEntry& shown) {
    auto m = framework::MessageHub::Deserialize<net::Msg0238>(shown.payload);
    if (!m) return;
    std::shared_ptr<framework::ItemData> item = ui::ItemUtil::BuildItemData(std::to_string(m->itemId));
    if (!item) return;
    // Besides the item's id the preview reads the entry's fourth field: the
    // item's state, which its state line shows.
    item->State = m->rowValue4;
    // An item that is not a general item casts to null and shows the no-item text as its title.
    titleLabel->SetText(ColoredNameWithCount(dynamic_cast<const framework::GeneralItemData*>(item.get())));
    captionLabel->SetText(TextTable::GetText(n::kPanelCaptionKey) + std::to_string(item->level));
    descriptionLabel->SetText(item->description);
    stateLabel->SetText(StateName(item->State));
    if (item->price >= 1) {
        gradeLabel->SetText(ItemInfoPanelText(105501) + std::to_string(item->price));
        gradeSprite->SetSpriteName(std::string(panel_names::kCurrencyPrefix) + std::to_string(item->currency));
        gradeSprite->gameObject()->SetActive(true);
    } else {
        gradeLabel->SetText(ItemInfoPanelText(105502));
        gradeSprite->gameObject()->SetActive(false);
    }
    iconCell->SetOrClearData(item);
    // The cursor still stands at the start of the description here, so subtracting its height
    // gives the top of the stat text.
    cursor -= Printed(descriptionLabel);
    statLabel->SetText(BuildStatText(item.get()));
    Place(statLabel, 30, float(cursor));
    // BuildStatText ends every line with a line end, the last included, so 20 of the height is
    // given back. From -191 with 72 printed the separator goes to -243.
    cursor = cursor + 20 - Printed(statLabel);
    // Despite the names, lowerSeparator stands above the preview and middleSeparator below the
    // detail text.
    Place(lowerSeparator, 175, float(cursor));
    cursor -= 176;
    // ShowPreview reads this to place the character, so it has to be set before the call.
    previewBase = cursor;
    ShowPreview(item);
    // The character's origin is 50 below previewBase, so the detail text starts 20 beneath it.
    cursor -= 70;
    detailLabel->SetText(ItemInfoPanelText(105503) + ui::ItemUtil::Colored(DetailKeyOf(*item), n::kPanelDetailColour));
    Place(detailLabel, 22, float(cursor));
    if (!detailLabel->gameObject()->GetComponent<LinkLabel>()) detailLabel->gameObject()->AddComponent<LinkLabel>();
    cursor = cursor - 10 - Printed(detailLabel);
    Place(middleSeparator, 175, float(cursor) + 0.5f);
    cursor -= 10;
    Place(gradeLabel, 205, float(cursor - 6));
    Place(gradeSprite, 175, float(cursor - 5));
    cursor -= 20;
    // This panel gives a fixed frame width of 322. Its frame starts at y -47, lower than the
    // shared one, and the cut is 45.
    Finish(frame, 322, 45);
}

// Dresses a made-up player in the item and shows it through ModelPreview. The character is built
// anew on each call, so nothing from an earlier item carries over into it.
void EquipPreviewPanel::ShowPreview(const std::shared_ptr<framework::ItemData>& item) {
    if (!item) return;
    const int32_t id = ItemValues::IdOf(*item);
    bodyKind = BodyKindOf(id);
    ModelPreview::Items table;
    previewCharacter = std::make_shared<framework::PlayerData>();
    // One configured number feeds both Field6 and the model name, so the two cannot disagree.
    const int32_t modelNumber = ui::ItemUtil::ItemConfigValue(item->IdText);
    previewCharacter->Field6 = modelNumber;
    previewCharacter->Field5 = bodyKind;
    previewCharacter->KindText = std::string(n::kPanelPreviewKindText);
    previewCharacter->ModelName = std::string(n::kPanelPreviewModelPrefix) + std::to_string(modelNumber);
    previewCharacter->ExtraText = std::string();
    previewCharacter->Field13 = 1;
    previewCharacter->Flag4 = true;
    previewCharacter->Field14 = 0;
    // Marks the character as not being in the scene; it exists for this preview only.
    previewCharacter->InScene = false;
    previewCharacter->Kind = ModelPreview::kPlayerKind;
    const int32_t part = ui::ItemUtil::ItemConfig(item->IdText);
    // The outfit goes to the outfit slot of the second table, everything
    // else to the held slot of the first (where the look is assembled from).
    if (part == 2) {
        table[scene::PlayerLook::kOutfitSlot] = item;
        table.erase(scene::PlayerLook::kHeldSlot);
        previewCharacter->ItemsB = table;
    } else {
        table[scene::PlayerLook::kHeldSlot] = item;
        previewCharacter->ItemsA = table;
    }
    // Comes before the part check below, so an old model is also removed when the new item has no
    // preview of its own.
    if (preview && preview->GetModel()) {
        preview->Destroy();
        preview.reset();
    }
    // Part 2 goes into the outfit slot and part 11 into the held slot. For any other part the
    // character is filled in but never displayed.
    if (part != 2 && part != 11) return;  // no preview for other parts
    if (!preview) preview = std::make_unique<ModelPreview>(gameObject(), "", previewCharacter, nullptr, nullptr);
    preview->Place(166, float(previewBase - 50), -150);
    preview->SetScale(0.8f, 0.8f, 0.8f);
    preview->Refresh();
}

void EquipPreviewPanel::OnClose() {
    cursor = -110;
    // The preview is taken down while the panel's object it was created under still exists, and
    // then reset so that the destructor finds nothing left.
    if (preview) {
        preview->Destroy();
        preview.reset();
    }
    engine::Object::Destroy(gameObject());
}

// ---------------------------------------------------------------- item pack

std::pair<float, float> ItemPackPanel::CellPosition(int32_t i, int32_t cursor) {
    // Three cells to a row, 55 apart both ways. Cell 4 with the cursor at -200 is column 1, row 1,
    // so it lies at (110, -255).
    return {float(55 + 55 * (i % 3)), float(cursor - 55 * (i / 3))};
}

// Counts 50 for every row begun: 1 to 3 cells give 50, 4 give 100, 7 give 150. Zero or fewer give
// 0.
int32_t ItemPackPanel::RowsDrop(int32_t n) { return n <= 0 ? 0 : 50 * ((n + 2) / 3); }

void ItemPackPanel::BuildWidgets() {
    titleLabel = Label("", 114, -15);
    titleLabel->SetPivot(kItemInfoPanelCentre);
    Place(titleLabel, 114, -15);
    titleLabel->SetAlignment(2);
    captionLabel = Label("", 84, -50);
    descriptionLabel = Label("", 12, -111.8f);
    descriptionLabel->SetWidth(180);
    descriptionLabel->SetPivot(kItemInfoPanelTopLeft);
    Place(descriptionLabel, 12, -111.8f);
    contentsCaption = Label(ItemInfoPanelText(107497), 22, -111.8f);
    contentsCaption->SetWidth(180);
    contentsCaption->SetPivot(kItemInfoPanelTopLeft);
    BuildIcon(41, -62, -1, false);
    ui::UIFactory::CreateSpriteScaled(gameObject(), 41, -62);
    gradeLabel = Label(ItemInfoPanelText(105501) + n::kPanelGradeSuffix, 0, 0);
    gradeLabel->SetPivot(kItemInfoPanelTopLeft);
    BuildGradeSprite();
    upperSeparator = Sprite(n::kPanelNarrowSeparatorSprite, 109, -101.6f, 200, 2);
    middleSeparator = Sprite(n::kPanelNarrowSeparatorSprite, 0, 0, 200, 2);
    lowerSeparator = Sprite(n::kPanelNarrowSeparatorSprite, 0, 0, 200, 2);
}

void ItemPackPanel::Fill(const PanelSetEntry& shown) {
    auto item = ShownItem(shown, itemId);
    if (!item) return;
    titleLabel->SetText(ColoredName(*item));
    captionLabel->SetText(TextTable::GetText(n::kPanelCaptionKey) + std::to_string(item->level));
    descriptionLabel->SetText(item->description);
    if (item->price >= 1) {
        gradeLabel->SetText(ItemInfoPanelText(105501) + std::to_string(item->price));
        gradeSprite->SetSpriteName(std::string(panel_names::kCurrencyPrefix) + std::to_string(item->currency));
        gradeSprite->gameObject()->SetActive(true);
    } else {
        gradeLabel->SetText(ItemInfoPanelText(105502));
        gradeSprite->gameObject()->SetActive(false);
    }
    iconCell->SetOrClearData(item);
    // The height comes from the widget bounds, taken relative to the label itself, so it is
    // multiplied by the label's scale to reach panel units. The text must already be set.
    const engine::Bounds bounds = uikit::UIMathUtil::RelativeWidgetBounds(descriptionLabel->transform());
    const int32_t descriptionHeight = int32_t(bounds.size().y * descriptionLabel->transform()->localScale().y);
    cursor = cursor - 10 - descriptionHeight;
    Place(lowerSeparator, 109, float(cursor) + 0.5f);
    cursor -= 10;
    Place(contentsCaption, 22, float(cursor));
    // Room for the caption; the cursor is now the y of the first row of cells and stays fixed
    // while they are laid out.
    cursor -= 50;
    int32_t count = 0;
    auto packs = framework::ConfigTables::Instance().Get(n::kPackContentsTable);
    // A missing table or an item without listed contents leaves the count at 0, and the panel
    // closes up with no rows.
    const framework::JsonValue* list =
        packs ? ui::ConfigPath::GetNode(packs.get(), item->IdText + n::kPackContentsSuffix) : nullptr;
    if (list && list->IsArray()) {
        count = int32_t(list->AsArray().size());
        for (int32_t i = 0; i < count; ++i) {
            // Reads one field of entry i by a path made of the index and the field name, so entry
            // 2 starts with "2". A read that throws counts as 0.
            auto at = [&](const char* field) {
                try {
                    return ui::ConfigPath::GetInt(list, std::to_string(i) + field);
                } catch (const std::exception&) {
                    return 0;
                }
            };
            auto object = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
            object->SetName(n::kPanelIconName);
            // contentsCell and iconObject are reused and end up on the last entry, while
            // contentsCells keeps every cell. The header's icon is still reached through iconCell.
            contentsCell = object->AddComponent<ui::ItemIconCell>();
            contentsCell->SetSize(70, 70);
            // A provisional place; the grid position follows below.
            contentsCell->SetPosition(41, -62, -1);
            iconObject = object;
            contentsCells.push_back(contentsCell);
            std::shared_ptr<framework::ItemData> contained;
            try {
                contained = ui::ItemUtil::GetItemDataFor(std::to_string(at(n::kPanelPackIdField)));
            } catch (const std::exception&) {
                contained = nullptr;
            }
            // An entry whose item cannot be built still gets its cell, without data, so the later
            // entries keep their places in the grid.
            if (contained) {
                contained->count = at(n::kPanelPackFirstField);
                contained->State = at(n::kPanelPackFourthField);
            }
            contentsCell->SetOrClearData(contained);
            const auto [x, y] = CellPosition(i, cursor);
            contentsCell->SetPosition(x, y, 0);
        }
    }
    // Uses the number of listed entries, which matches the cells created above, including those
    // without an item.
    cursor -= RowsDrop(count);
    // Closes the grid from below, while lowerSeparator stands above the contents caption.
    Place(middleSeparator, 109, float(cursor) + 0.5f);
    cursor -= 10;
    Place(gradeLabel, 120, float(cursor + 2));
    Place(gradeSprite, 175, float(cursor - 5));
    cursor -= 20;
    // The empty handle skips the frame, so only the content height is reported and the manager
    // released.
    Finish({}, 0, 0);
}

// Registers the four concrete panels under their class names; the base they share for layout is
// not registered here.
void RegisterItemPanelTypes() {
    engine::Class<ItemInfoPanel>("ItemInfoPanel").Base<engine::MonoBehaviour>();
    engine::Class<ItemModelPanel>("ItemModelPanel").Base<engine::MonoBehaviour>();
    engine::Class<EquipPreviewPanel>("EquipPreviewPanel").Base<engine::MonoBehaviour>();
    engine::Class<ItemPackPanel>("ItemPackPanel").Base<engine::MonoBehaviour>();
}

}  // namespace features
