/*
 * Shows one configuration row as a list cell and turns taps on it into a row notification or a
 * window request. Build asks for the atlas, either load callback leads to BuildObjects, and SetRow
 * fills the finished objects; a row that arrives earlier is parked until they exist. The row is a
 * shared JSON object, so what Raise writes into it is seen by every holder of the pointer. Window
 * state comes through the host service, which may be absent. The effect arrives by a second load
 * and is then shown or hidden by the list's visibility calls.
 */
#include "features/instance/InstanceEntryCell.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceRewardCell.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::JsonValue;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

// Layout.
constexpr int32_t kPictureDepth = 2, kContentDepth = 3, kBadgeDepth = 4;
constexpr int32_t kSlicedSprite = 1;
constexpr int32_t kBadgeSize = 15;
constexpr int32_t kStripCellW = 70, kStripCellH = 85, kStripOffset = 63;
const engine::Vector4 kStripClip(83, -2, 256, 86);
const Vector3 kDecorationPosition(138, -128, 0);

// The content depth of 3 puts these labels between the picture at 2 and the badge at 4.
engine::Handle<uikit::UILabel> InstanceEntryCellLabel(engine::GameObject* parent, int x, int y) {
    auto label = UIFactory::CreateLabel(parent, "", x, y, 100, 30, 20);
    label->SetDepth(kContentDepth);
    label->SetEffectStyle(0);
    return label;
}

// Looked up anew on each use and null while no host is registered, so callers check it and fall
// back to 0 or skip the call.
IInstanceEntryHost* Host() { return engine::Service<IInstanceEntryHost>::Find(); }

std::string Caption(const char* key) { return TextTable::GetText(key); }

// The row's value under the key as text (numbers in decimal); empty without one.
std::string TextAt(const JsonValue* row, const std::string& key) {
    // A null row and a missing key both give empty text, so a caption joined with the result
    // simply stands alone.
    const JsonValue* v = row ? row->Find(key) : nullptr;
    return v ? ConfigPath::TextOf(*v) : std::string();
}

}  // namespace

// ---------------------------------------------------------------- the cell

InstanceEntryCell::InstanceEntryCell() : blinkAlpha(1.0f), blinkDirection(1.0f) {}

// Defined here, where ScrollGrid is a complete type: the header only forward-declares it, and the
// unique_ptr needs the full type to delete the strip.
InstanceEntryCell::~InstanceEntryCell() = default;

std::string InstanceEntryCell::BundlePath() { return framework::AssetPaths::SimplePath(n::kInstanceEntryBundle); }

void InstanceEntryCell::Build() {
    // The list cell's relay takes the click handler when it is made, before
    // the bundle has come in: set later, a tap on the cell would only sound.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &InstanceEntryCell::OnClick);
    // Success and failure each have a callback, and both end in BuildObjects, so a parked row gets
    // shown whichever way the load goes.
    framework::ResourceLoader::Instance().LoadAtlas(
        BundlePath(), framework::LoadCallback(this, &InstanceEntryCell::OnLoaded), {},
        framework::LoadStatusCallback(this, &InstanceEntryCell::OnLoadFailed), {}, kBundlePriority);
    ListCell::Build();
}

void InstanceEntryCell::OnLoaded(framework::LoadParam&) {
    // The picture handle tells whether the objects exist; without this check a second callback
    // would create the whole set again.
    if (!picture) BuildObjects();
}

// The objects are code-built: without the bundle's art the cell still shows
// its row.
void InstanceEntryCell::OnLoadFailed(framework::LoadRequest&) {
    if (!picture) BuildObjects();
}

void InstanceEntryCell::BuildObjects() {
    engine::GameObject* go = gameObject();

    // The picture is made first and doubles as the mark that the cell is built. SetRow tests only
    // this handle and then uses the labels and buttons unchecked, so everything it touches must be
    // created within this method.
    picture = UIFactory::AddChildComponent<ui::TextureView>(go, 0, 0, 0);
    picture->SetSize(kWidth, kHeight);
    picture->SetDepth(kPictureDepth);

    selectFrame = UIFactory::CreateButton(go, n::kInstanceEntryFrameSprite, 0, 0);
    selectFrame->SetDimensions(kWidth, kHeight);
    selectFrame->SetDepth(kContentDepth);
    selectFrame->SetSpriteType(kSlicedSprite);
    // Hidden until SetSelected shows it; SetRow hides it again, so a selection has to be applied
    // after the row is set.
    selectFrame->gameObject()->SetActive(false);

    titleLabel = InstanceEntryCellLabel(go, 148, 54);
    raisedLabel = InstanceEntryCellLabel(go, 148, 28);
    remainingLabel = InstanceEntryCellLabel(go, 259, 28);
    noteLabel = InstanceEntryCellLabel(go, 148, 1);
    noteLabel->SetText(Caption(n::kInstanceEntryNoteText));

    actionButton = UIFactory::CreateButton(go, n::kInstanceEntryActionSprite, 237, 30,
                                           uikit::UIObjectEventHandler::Callback(this, &InstanceEntryCell::OnAction));
    actionButton->SetDepth(kContentDepth);
    actionButton->gameObject()->SetName(n::kInstanceEntryActionName);

    itemStrip = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::HORIZONTAL, n::kInstanceEntryStripName,
                                                 kStripClip.x, kStripClip.y, kStripClip.z, kStripClip.w);
    // One reward row a cell: its item with the count, tapped to the item's view.
    itemStrip->SetupCells<InstanceRewardCell>(kStripCellH, kStripCellW, 1, 1, 0, kStripOffset);
    itemStrip->SetLayout(242, -26, -1);
    itemStrip->SetScrollBarVisible(false);
    IInstanceEntryHost* host = Host();
    // One above the window's own depth; without a host the strip gets depth 1.
    itemStrip->SetDepth((host ? host->ListDepth() : 0) + 1);

    badge = UIFactory::CreateButton(go, n::kInstanceEntryBadgeSprite, 447, 56);
    badge->SetDimensions(kBadgeSize, kBadgeSize);
    badge->gameObject()->SetName(n::kInstanceEntryBadgeName);
    badge->SetDepth(kBadgeDepth);
    badge->gameObject()->SetActive(false);

    // A row that came before the objects is shown now.
    if (pendingRow_) {
        // This has to stay at the end, since SetRow writes to the labels, button and strip made
        // above. The flag is cleared first, and the parked value is dropped afterwards so that the
        // cell doesn't hold on to the row.
        pendingRow_ = false;
        SetRow(pendingData_);
        pendingData_ = {};
    }
}

// A null or non-array list reloads the strip with no items, which clears what the previous row
// left there.
void InstanceEntryCell::ReloadStrip(const JsonValue* list) {
    if (!itemStrip) return;
    std::vector<engine::Value> items;
    if (list && list->IsArray())
        for (const JsonValue& element : list->AsArray()) items.emplace_back(element);
    itemStrip->Reload(std::move(items));
}

// Only the event relay is switched, so a disabled button stays visible; hiding it is done
// separately through its game object.
void InstanceEntryCell::SetActionEnabled(bool enabled) {
    if (!actionButton) return;
    if (auto relay = actionButton->GetComponent<uikit::UIEventRelay>()) relay->SetEnabled(enabled);
}

void InstanceEntryCell::SetRow(const engine::Value& data) {
    const InstanceEntryRow* given = data.TryAs<InstanceEntryRow>();
    // A value of another type, a null pointer or a JSON value that is no object drops the current
    // row. The labels keep their text, but RowId turns empty and OnAction returns at once.
    if (!given || !*given || !(*given)->IsObject()) {
        row = nullptr;
        return;
    }
    if (!picture) {
        // The objects come with the cell's bundle; the row waits for them.
        pendingRow_ = true;
        // Only the latest row is kept: when two arrive before the objects are built, the second
        // replaces the first.
        pendingData_ = data;
        return;
    }
    // Set before anything below, because WantsEffect reads the member and not the argument. The
    // pointer is shared, not the JSON copied.
    row = *given;
    const JsonValue* r = row.get();
    rowId = TextAt(r, n::kInstanceEntryKeyId);
    ReloadStrip(r->Find(n::kInstanceEntryKeyList));
    titleLabel->SetText(Caption(n::kInstanceEntryTitleCaption) + TextAt(r, n::kInstanceEntryKeyTitle));
    // The key's presence decides, not its value: a raised value of 0 still shows the button, while
    // a row without the key hides it.
    if (r->Find(n::kInstanceEntryKeyRaised)) {
        raisedLabel->SetText(Caption(n::kInstanceEntryRaisedCaption) + TextAt(r, n::kInstanceEntryKeyRaised));
        actionButton->gameObject()->SetActive(true);
    } else {
        raisedLabel->SetText("");
        actionButton->gameObject()->SetActive(false);
    }
    // Runs after the choice above so that this id hides the button even when the row has a raised
    // value.
    if (rowId == n::kInstanceEntryNoActionId) actionButton->gameObject()->SetActive(false);
    const int32_t remaining = ConfigPath::GetInt(r, n::kInstanceEntryKeyRemaining);
    if (WantsEffect()) {
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::SimplePath(n::kInstanceEntryEffectAsset),
            framework::LoadCallback(this, &InstanceEntryCell::OnEffectLoaded));
    } else {
        // Drops scheduled calls and restores full opacity, so a button left half faded by
        // BlinkStep doesn't stay that way under the new row.
        CancelInvoke();
        actionButton->SetColor(engine::Color(1, 1, 1, 1));
    }
    // Kept as a number because Raise counts down from it without reading the row again.
    remainingValue = remaining;
    // The kind is matched by its displayed text, not by an id, so the row's text and the text
    // table's entry must stay identical for this branch to be taken.
    if (TextAt(r, n::kInstanceEntryKeyKind) == Caption(n::kInstanceEntryFixedKindText)) {
        SetActionEnabled(false);
        remainingLabel->SetText("");
    } else {
        SetActionEnabled(true);
        remainingLabel->SetText(Caption(n::kInstanceEntryRemainingCaption) + std::to_string(remainingValue));
    }
    // Must follow the kind check, whose other branch enables the button again.
    if (rowId == n::kInstanceEntryDisabledId) SetActionEnabled(false);
    selectFrame->gameObject()->SetActive(false);
    const std::string pictureName = rowId == n::kInstanceEntryFixedPictureId
                                        ? std::string(n::kInstanceEntryFixedPicture)
                                        : std::string(n::kInstanceEntryPicturePrefix) + rowId;
    picture->SetTextureName(framework::AssetPaths::SimplePath(pictureName));
}

// The frame follows the flag in every case, but title and strip change only with a row.
// Deselecting with a nonzero variant leaves them as they are; variant 0 rewrites them even when
// deselecting. The variant number is appended to the key, so variant 2 reads the title and list
// keys ending in 2.
void InstanceEntryCell::SetSelected(bool selected, int32_t variant) {
    if (selectFrame) selectFrame->gameObject()->SetActive(selected);
    if (!row || !titleLabel) return;
    if (!selected && variant != 0) return;
    const std::string k = std::to_string(variant);
    titleLabel->SetText(Caption(n::kInstanceEntryVariantCaption) +
                        TextAt(row.get(), n::kInstanceEntryKeyVariantTitle + k));
    const JsonValue* list = row->Find(n::kInstanceEntryKeyVariantList + k);
    // Unlike in SetRow, a variant without a list keeps the items already in the strip.
    if (list && list->IsArray()) ReloadStrip(list);
}

// Moves the host's step from the remaining to the raised value, in the cell and in the row. With
// raised 2, remaining 5 and a step of 3 the row ends at raised 5 and remaining 2. Without a host
// the step is 0 and both numbers stay.
void InstanceEntryCell::Raise() {
    StopEffect();
    if (!row) return;
    // A count of 0 means nothing has been raised through this cell yet, so counting starts from
    // the row's own value.
    if (raisedValue == 0) raisedValue = ConfigPath::GetInt(row.get(), n::kInstanceEntryKeyRaised);
    IInstanceEntryHost* host = Host();
    const int32_t step = host ? host->RaiseStep() : 0;
    raisedValue += step;
    row->AsObject().Set(n::kInstanceEntryKeyRaised, JsonValue(int64_t(raisedValue)));
    SetRaisedText(raisedValue);
    remainingValue -= step;
    if (remainingLabel)
        remainingLabel->SetText(Caption(n::kInstanceEntryRemainingCaption) + std::to_string(remainingValue));
    row->AsObject().Set(n::kInstanceEntryKeyRemaining, JsonValue(int64_t(remainingValue)));
    // Handed over last, when both new values are already in the row.
    if (host) host->SetSelectedRow(row);
}

// Remaining 3 with raised 0 gives true; raised 1 or remaining 0 gives false, as does a cell
// without a row.
bool InstanceEntryCell::WantsEffect() const {
    return row && ConfigPath::GetInt(row.get(), n::kInstanceEntryKeyRemaining) >= 1 &&
           ConfigPath::GetInt(row.get(), n::kInstanceEntryKeyRaised) == 0;
}

void InstanceEntryCell::SetRaisedText(int32_t value) {
    if (raisedLabel) raisedLabel->SetText(Caption(n::kInstanceEntryRaisedCaption) + std::to_string(value));
}

void InstanceEntryCell::ShowBadge(bool shown) {
    if (badge) badge->gameObject()->SetActive(shown);
}

void InstanceEntryCell::StopEffect() {
    if (!effect) return;
    engine::Object::Destroy(effect.get());
    // The handle is emptied because OnEffectLoaded makes a new effect only while none is held.
    effect = {};
}

// A missing or hidden button gives 1. Otherwise the raised value is read from the list cell's
// data, not from the row member, and data that holds no row gives 0.
int32_t InstanceEntryCell::GetActionValue() const {
    if (!actionButton || !actionButton->gameObject()->activeSelf()) return 1;
    const InstanceEntryRow* given = data.TryAs<InstanceEntryRow>();
    return given && *given ? ConfigPath::GetInt(given->get(), n::kInstanceEntryKeyRaised) : 0;
}

void InstanceEntryCell::OnEffectLoaded(framework::LoadParam& loaded) {
    // SetRow may ask for the effect several times before the first load ends; the first clone
    // stays and later arrivals are ignored.
    if (effect || !actionButton) return;
    auto clone = scene::InstantiateAsset(loaded.bundle, n::kInstanceEntryEffectAsset);
    if (!clone) return;
    // Parented first, since the scale and position set next are relative to the button.
    clone->transform()->SetParent(actionButton->transform(), false);
    clone->transform()->SetLocalScale(Vector3(1, 1, 1));
    clone->transform()->SetLocalPosition(Vector3(0, 0, 0));
    clone->SetName(n::kInstanceEntryEffectName);
    effect = clone;
    // Released only once the clone has been made from the loaded bundle.
    framework::ResourceLoader::Instance().Release(loaded.path);
    scene::GameObjectUtil::RefreshShaders(clone->transform(), false);
}

void InstanceEntryCell::OnDecorationLoaded(framework::LoadParam& loaded) {
    auto clone = scene::InstantiateAsset(loaded.bundle, n::kInstanceEntryDecorationAsset);
    if (!clone) return;
    clone->transform()->SetParent(transform(), false);
    clone->transform()->SetLocalScale(Vector3(1, 1, 1));
    clone->transform()->SetLocalPosition(kDecorationPosition);
    decoration = clone;
}

// One step of a fade between 1.0 and 0.1. The direction is multiplied by a negative step, so 1
// fades out and -1 fades in: from 1.0 it goes 0.95, 0.90 and so on, reaches 0.1 after 18 steps,
// then climbs back.
void InstanceEntryCell::BlinkStep() {
    blinkAlpha += blinkDirection * -kBlinkStep;
    // Rounded to the step so that the walk meets its ends exactly.
    blinkAlpha = std::round(blinkAlpha / kBlinkStep) * kBlinkStep;
    // The small tolerance catches float results that land just beside an end; missing the turn
    // would carry the alpha past it.
    if (blinkAlpha <= 0.1f + 1e-4f) blinkDirection = -1;
    if (blinkAlpha >= 1.0f - 1e-4f) blinkDirection = 1;
    if (actionButton) actionButton->SetColor(engine::Color(1, 1, 1, blinkAlpha));
}

void InstanceEntryCell::OnClick(engine::GameObject* clicked) {
    // The name is static and shared by all cells, so it holds the last one clicked in any list.
    if (clicked) lastClickedName = clicked->name();
    framework::Send(framework::AppFacade::Instance(), InstanceNote::EntrySelected, row);
}

void InstanceEntryCell::OnAction(engine::GameObject*) {
    if (!row) return;
    const JsonValue* remaining = row->Find(n::kInstanceEntryKeyRemaining);
    // A row whose remaining value is absent or not an integer ignores the tap without a notice.
    if (!remaining || !remaining->IsInt()) return;
    const int64_t r = remaining->AsInt();
    IInstanceEntryHost* host = Host();
    const int32_t progress = host ? host->OwnProgressValue() : 0;
    // Notices appear only when nothing remains: progress up to 108 gets this one, exactly 109 the
    // next, and from 110 on the window opens. With attempts left, progress isn't looked at.
    // Without a host it counts as 0.
    if (r == 0 && progress <= kLowProgress) {
        ShowNotice(n::kInstanceEntryLowProgressNotice);
        return;
    }
    if (r == 0 && progress == kProgressNoticeLevel) {
        ShowNotice(TextTable::GetText(n::kInstanceEntryProgressNotice));
        return;
    }
    // The selected row, the select message and the cleared pending value all come before the open
    // request, so the window finds them in place when it opens.
    if (host) host->SetSelectedRow(row);
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    // The message goes two levels up, past the cell's direct parent; a cell with no grandparent
    // skips it, and an object without a receiver for it is accepted.
    if (grand)
        grand->gameObject()->SendMessage(n::kInstanceEntrySelectMethod, engine::Value(gameObject()),
                                         engine::SendMessageOptions::DontRequireReceiver);
    if (host) host->ClearPendingValue();
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{n::kInstanceActionWindowName, 0, 0, {}});
}

void InstanceEntryCell::SetCellVisible(bool visible) {
    ListCell::SetCellVisible(visible);
    // Cells without an effect need only the base class's handling.
    if (!effect || !actionButton) return;
    engine::GameObject* listObject = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    if (!listObject) return;
    // The list's own y is the lower end of the band. The button's y plus the size of its parent's
    // offset is compared with it: with the list at 300, a button at 320 or 740 shows the effect,
    // while 300 and 750 hide it, as both ends are excluded.
    const int32_t a = int32_t(listObject->transform()->localPosition().y);
    engine::Transform* buttonParent = actionButton->transform()->parent();
    const float parentY = buttonParent ? std::fabs(buttonParent->localPosition().y) : 0.0f;
    const int32_t b = int32_t(actionButton->transform()->localPosition().y + parentY);
    effect->SetActive(EffectShown(a, b));
}

void InstanceEntryCell::HookC() { ListCell::HookC(); }

}  // namespace features
