/*
 * Lays out an item's details from top to bottom, with a 3D model in the middle. Build creates the
 * widgets once; Fill writes the texts and moves cursor, the running y that falls as rows are
 * added, past each band. Two steps finish later: OnModelLoaded places the model when its bundle
 * arrives, and PlacePriceIcon sets the currency icon beside the measured price. Fill uses up
 * savedRecord and savedHost, and Close gives the bundle back before destroying the panel.
 */
#include "features/items/ModelItemDetailPanel.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemPanelNames.h"
#include "features/items/LinkLabel.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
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

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

void Place(engine::Component* c, float x, float y, float z = 0) { c->transform()->SetLocalPosition(Vector3(x, y, z)); }

}  // namespace

const std::string ModelItemDetailPanel::ExtraTextKey = n::kModelItemExtraTextKey;

void ModelItemDetailPanel::RegisterType() {
    engine::Class<ModelItemDetailPanel>("ModelItemDetailPanel").Base<DetailPanelBase>();
}

void ModelItemDetailPanel::Build() {
    engine::GameObject* go = gameObject();
    titleBar = ui::UIFactory::CreateButton(go, pn::kTitleBarSprite, 175, -25);
    titleBar->SetDimensions(300, 30);
    titleBar->SetDepth(0);
    titleBar->gameObject()->SetName(n::kItemPanelTitleBarName);

    background = ui::UIFactory::CreateButton(go, n::kItemPanelFrameSprite, 0, 0);
    // Set before the position, so that (15, -42) is where the top left corner goes.
    background->SetPivot(UIElementPivot::TopLeft);
    Place(background.get(), 15, -42);
    background->SetDepth(0);
    background->gameObject()->SetName(n::kItemPanelFrameName);

    titleLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(UIElementPivot::Center);
    Place(titleLabel.get(), 175, -25);
    titleLabel->SetDepth(1);
    titleLabel->gameObject()->SetName(n::kItemPanelTitleName);

    stateLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    Place(stateLabel.get(), 115, -92);
    stateLabel->gameObject()->SetName(n::kItemPanelStateName);

    // Gets no position here because Fill places it at the cursor.
    descriptionLabel = ui::UIFactory::CreateLabelC(go, "", 0, 0, 300, 20, 20);
    descriptionLabel->SetOverflowMethod(3);
    descriptionLabel->SetDimensions(300, 20);
    descriptionLabel->SetPivot(UIElementPivot::TopLeft);
    descriptionLabel->SetSpacingY(4);
    descriptionLabel->gameObject()->SetName(n::kItemPanelDescriptionName);

    // Caption and position are both replaced when Fill runs.
    sourceLabel = ui::UIFactory::CreateLabelB(go, Text(105500), 0, 0, 300, 20, 20);
    sourceLabel->SetOverflowMethod(3);
    sourceLabel->SetDimensions(300, 20);
    sourceLabel->SetPivot(UIElementPivot::TopLeft);
    sourceLabel->SetSpacingY(7);
    Place(sourceLabel.get(), 22, -111.8f);
    sourceLabel->gameObject()->SetName(n::kItemPanelSourceName);

    iconObject = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    iconObject->SetName(n::kItemPanelIconName);
    iconCell = iconObject->AddComponent<ui::ItemIconCell>();
    iconCell->SetPosition(65, -90, 0);
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetDepth(2);
    iconCell->ShowCountLabel(false);
    // The icon is for display here and takes no taps.
    iconCell->SetTouchable(false);

    priceLabel = ui::UIFactory::CreateLabel(go, Text(105501) + n::kItemPanelPriceSuffix, 0, 0, 100, 30, 20);
    // With the right edge fixed, a longer price grows to the left; PlacePriceIcon relies on this
    // to find where the text begins.
    priceLabel->SetPivot(UIElementPivot::TopRight);
    priceLabel->gameObject()->SetName(n::kItemPanelPriceName);

    currencyIcon = ui::UIFactory::CreateAtlasSprite(go, 0, 0, -0.01f, 1, 0);
    currencyIcon->gameObject()->SetName(n::kItemPanelCurrencyName);
    // Stays hidden until PlacePriceIcon has worked out its position.
    currencyIcon->gameObject()->SetActive(false);

    // Both separators get only a size here; their heights depend on the cursor in Fill.
    separator1 = ui::UIFactory::CreateButton(go, pn::kLineSprite, 0, 0);
    separator1->SetDimensions(300, 3);
    separator1->gameObject()->SetName(n::kItemPanelSeparator1Name);
    separator2 = ui::UIFactory::CreateButton(go, pn::kLineSprite, 0, 0);
    separator2->SetDimensions(300, 3);
    separator2->gameObject()->SetName(n::kItemPanelSeparator2Name);
}

std::string ModelItemDetailPanel::ExtraText(const std::string& itemId) {
    // A row without the key, or without a row at all, adds nothing after the
    // caption; the layout goes on.
    const framework::JsonValue* row = ui::ConfigPath::GetNode(ItemConfigRoot::Get().get(), itemId);
    if (!row || !row->IsObject()) return std::string();
    const framework::JsonValue* value = row->Find(ExtraTextKey);
    return value ? ui::ConfigPath::TextOf(*value) : std::string();
}

// Needs a record: it is read without a null test. A host is optional; without one the rows are
// laid out but nothing is resized.
void ModelItemDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& kept) {
    // The kept record is cleared as the layout starts (kept may be it).
    const std::shared_ptr<framework::ItemData> record = kept;
    // When kept refers to savedRecord, this line empties kept too. The local copy holds the record
    // alive for the rest of the method.
    savedRecord = nullptr;
    titleLabel->SetText(ui::ItemUtil::ColoredNameById(record->IdText));
    stateLabel->SetText(StateName(record->State));
    descriptionLabel->SetText(
        TextTable::Concat({record->description, n::kItemPanelLineEnd, Text(105467), ExtraText(record->IdText)}));
    // A price of 0 or less shows a fixed text and no currency icon.
    if (record->price < 1) {
        priceLabel->SetText(Text(105502));
    } else {
        priceLabel->SetText(Text(105501) + n::kModelItemPriceArgument + std::to_string(record->price));
        currencyIcon->SetSpriteName(std::string(ui::widgets::kKindIconPrefix) + std::to_string(record->currency));
    }
    iconCell->SetOrClearData(record);

    // The description gets a fixed band; its printed height is not used.
    cursor += 5;
    Place(separator1.get(), 175, float(cursor));
    // The two steps of 5 cancel out: with the cursor at -130 the line sits at -125 and the
    // description starts at -130.
    cursor -= 5;
    Place(descriptionLabel.get(), 30, float(cursor));
    cursor -= kDescriptionBand;

    // The model, in a band of its own below the description.
    modelName =
        ui::ConfigPath::GetString(ItemConfigRoot::Get().get(), record->IdText + n::kModelItemModelSuffix).value_or("");
    // Remembers the top of the model's band, because the cursor will have moved on when the load
    // callback runs.
    modelY = cursor;
    if (!modelName.empty()) {
        // Kept in a member because Close has to release the same path with the same callback.
        modelPath_ = framework::AssetPaths::BundlePath(modelName, n::kModelItemModelFolder);
        framework::ResourceLoader::Instance().LoadBundle(
            modelPath_, framework::LoadCallback(this, &ModelItemDetailPanel::OnModelLoaded), {}, {}, {}, 2);
    } else {
        engine::Debug::LogWarning("model item panel: item " + record->IdText + " names no model");
    }
    // The band is reserved even when the item names no model, so the rows below keep their places.
    cursor -= kModelBand;

    sourceLabel->SetText(ui::GameObjectUtil::BuildTextList(Text(100584) + record->source, ui::TextStyle::CodeA));
    Place(sourceLabel.get(), 30, float(cursor));
    // Fill may run again on the same label, so the component is added once. It makes the source
    // text's words tappable; fromOtherPlayer stays false, so a web address in it opens without a
    // question.
    if (!sourceLabel->gameObject()->GetComponent<LinkLabel>()) sourceLabel->gameObject()->AddComponent<LinkLabel>();
    // Unlike the two bands above, this step follows the printed height: from -400, a text 48 high
    // moves the cursor to -453.
    cursor = cursor - 5 - Printed(sourceLabel);

    Place(separator2.get(), 175, float(cursor) + 0.5f);
    cursor -= 10;
    Place(priceLabel.get(), 320, float(cursor));
    // The icon may still be visible from an earlier fill with a priced item.
    if (record->price < 1) {
        currencyIcon->gameObject()->SetActive(false);
    } else {
        // Once the price label's printed size is final.
        framework::EventChannels::Get(framework::kMainChannelName)
            ->AddListener(kPlaceIconTicks, 1, framework::ChannelListener(this, &ModelItemDetailPanel::PlacePriceIcon),
                          nullptr, -1);
    }

    // Leaves room for the price row. PlacePriceIcon runs after this step and counts back up from
    // the lowered cursor.
    cursor -= 35;
    DetailPanelHost* host = savedHost.get();
    if (host) {
        host->SetContentHeight(GetContentHeight());
        // The frame is 30 narrower than the host and 50 shorter than the content: a width of 350
        // and a height of 600 give 320 by 550.
        background->SetDimensions(host->GetWidth() - 30, GetContentHeight() - 50);
    }
    // The host serves one fill only and must be set again before the next.
    savedHost = nullptr;
}

void ModelItemDetailPanel::PlacePriceIcon() {
    // Runs from a timer, so the widgets may be gone by now.
    if (!priceLabel || !currencyIcon) return;
    engine::Transform* t = priceLabel->transform();
    // The bounds are in the label's own units; the scale turns them into the panel's.
    const float w = uikit::UIMathUtil::RelativeWidgetBounds(t).size().x * t->localScale().x;
    // The label's right edge is at 320, so a width of 120 gives x = 320 - 120 + 55 = 255. The
    // cursor is already 35 below the price row's top, so adding 17.5 puts the icon 17.5 under that
    // top.
    Place(currencyIcon.get(), t->localPosition().x - w + 55, float(cursor) - 7.5f + 25);
    currencyIcon->gameObject()->SetActive(true);
}

void ModelItemDetailPanel::OnModelLoaded(framework::LoadParam& asset) {
    // A second load replaces the model shown before instead of adding another beside it.
    if (model) {
        engine::Object::Destroy(model.get());
        model = nullptr;
    }
    model = scene::InstantiateAsset(asset.bundle, modelName);
    // The panel stays usable without a model; only the band remains empty.
    if (!model) {
        engine::Debug::LogWarning("model item panel: the bundle " + asset.path + " holds no model '" + modelName + "'");
        return;
    }
    engine::Transform* t = model->transform();
    t->SetParent(transform(), false);
    // The window's camera draws only the panel's layer.
    uikit::UITools::SetLayer(model.get(), gameObject()->layer());
    // These are the defaults for every model, and the named ones below override part of them. With
    // modelY at -250 the model stands at y = -325.
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalPosition(Vector3(175, float(modelY - 75), -150));
    t->SetLocalEulerAngles(Vector3(5, 120, 0));
    if (modelName == n::kModelItemSmallModel) {
        t->SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
    } else if (modelName == n::kModelItemLargeModel) {
        t->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
        t->SetLocalPosition(Vector3(150, float(modelY - 45), -100));
    }
    // Replaces scale, position and rotation alike. Its y is a fixed -385 and does not follow
    // modelY.
    if (modelName == n::kModelItemTurnedModel) {
        t->SetLocalScale(Vector3(1.3f, 1.3f, 1.3f));
        t->SetLocalPosition(Vector3(177, -385, -40));
        t->SetLocalEulerAngles(Vector3(0, -177, 0));
    }
    if (auto animator = model->GetComponent<engine::Animator>())
        animator->SetInteger(n::kModelItemAnimatorParameter, 0);
}

void ModelItemDetailPanel::Close() {
    cursor = kClosedCursor;
    savedRecord = nullptr;
    // Only the handle is dropped; the model is a child of this panel and goes when the panel's
    // object is destroyed below.
    model = nullptr;
    // The model's bundle: a finished load is given back, one still waiting
    // loses this panel's callback.
    if (!modelPath_.empty())
        framework::ResourceLoader::Instance().ReleasePath(
            modelPath_, framework::LoadCallback(this, &ModelItemDetailPanel::OnModelLoaded));
    // Cleared after the release, so a second call does not give the same path back twice.
    modelPath_.clear();
    engine::Object::Destroy(gameObject());
}

}  // namespace features
