/*
 * Builds the pop-ups around one item or data record: an item popup, queued data notices, a window
 * that exchanges one item for an amount of another, a table of values by level, and a hint panel.
 * Records arrive through Show, AddNotice, ShowLevel or the controller's selectedItem. OnBuilt then
 * makes widgets, mostly only where a handle is still empty, and sets texts again so a reused
 * window shows its present record. Clicks go out as facade notifications or through
 * Module73Neighbours. In the data popup the front of the queue is the notice on display, and it is
 * removed before the next one opens.
 */
#include "features/module73/Module73Popups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemCatalog.h"
#include "features/items/StatKeys.h"
#include "features/module20/Module20Data.h"
#include "features/module73/Module73Names.h"
#include "features/module92/Module92Shared.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kPivotCentre = 4, kPivotLeft = 3, kPivotTop = 1;
// The size handed to CreateWidget for the popup buttons; a SetSize right after it decides the
// final one, so the item popup's use button ends at 85 by 40, not 125 by 60.
constexpr int kButtonW = 125, kButtonH = 60, kButtonFont = 24;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string PopupsDec(int64_t v) { return std::to_string(v); }

// Opening goes through the facade's window command rather than by creating the window here; the
// request's fourth field stays empty for every caller in this group.
void PopupsOpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// Reads an optional text: a null table, a key without a value and a read that throws all come back
// as an empty string, so callers can join the result into further keys without a check.
std::string ConfigText(const framework::JsonValue* table, const std::string& key) {
    try {
        return table ? ui::ConfigPath::GetString(table, key).value_or("") : std::string();
    } catch (const std::exception&) {
        return std::string();
    }
}

// Turns an id text into a number, with 0 for text that is empty, has no leading digits or exceeds
// the int range. std::stoi stops at the first other character, so "12ab" gives 12 while "ab" gives
// 0.
int32_t IdNumber(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Shared by the item popup and the detail window. The cell comes back without data; the caller
// fills it with SetOrClearData, which is also how a null item empties a reused cell.
engine::Handle<ui::ItemIconCell> MakeIcon(engine::GameObject* parent, float x, float y) {
    auto icon = UIFactory::AddChildComponent<ui::ItemIconCell>(parent, 0, 0, 0);
    icon->gameObject()->SetName(n::kModule73CellIconName);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->SetPosition(x, y, 0);
    icon->ShowCountLabel(false);
    icon->SetContextKind(7);
    return icon;
}

}  // namespace

// ---------------------------------------------------------------- item popup

void Module73ItemPopup::Awake() {
    WindowBase::Awake();
    instance = engine::Handle<Module73ItemPopup>(this);
}

Module73ItemPopup* Module73ItemPopup::Instance() {
    // The component returned by AddComponent is not used: Awake stores the handle in instance, so
    // the return below depends on Awake having run by then.
    if (!instance) engine::GameObject::Create(n::kModule73ItemPopupName)->AddComponent<Module73ItemPopup>();
    return instance.get();
}

// Takes the entry for this showing; null is accepted and leaves item null, which Refresh turns
// into an empty name and an emptied icon. It may run before OnBuilt, since Refresh checks each
// widget and OnBuilt calls it again once the widgets exist.
void Module73ItemPopup::Show(const std::shared_ptr<ItemGroupEntry>& shown) {
    entry = shown;
    item = shown ? ItemCatalog::Instance().WrapItem(shown) : nullptr;
    if (item) {
        // A new record is made for each showing, so one attached to an earlier item is not
        // altered. The entry's amount travels in extra11.
        auto detail = std::make_shared<Module92Entry>();
        detail->ItemId = shown->id;
        detail->Tab = 1;
        detail->Price = 10;
        detail->extra11 = shown->amount;
        item->shopRecord = detail;
    }
    Refresh();
}

// Can run again on the same popup: each widget is made only while its handle is empty, which keeps
// a rebuild from stacking a second set on the first. Refresh comes last because it writes into the
// label and icon made here.
void Module73ItemPopup::OnBuilt() {
    Init(350, 240);
    SetBackgroundSprite(n::kModule73PopupBackSprite);
    gameObject()->SetName(n::kModule73ItemPopupName);
    engine::GameObject* content = contentRoot.get();
    if (!useButton) {
        useButton = UIFactory::CreateWidget(content, Text(101018), 0, 0, kButtonW, kButtonH, kButtonFont);
        useButton->SetPosition(175, -150, -10);
        useButton->SetSize(85, 40);
        useButton->gameObject()->SetName(n::kModule73PopupButtonName);
        useButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73ItemPopup::OnUse);
    }
    if (!closeButton) {
        closeButton = UIFactory::CreateWidget(content, Text(101019), 0, 0, kButtonW, kButtonH, kButtonFont);
        closeButton->SetPosition(250, -140, -10);
        closeButton->SetSize(100, 35);
        closeButton->gameObject()->SetName(n::kModule73PopupButtonName);
        closeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73ItemPopup::OnClose);
        closeButton->gameObject()->SetActive(false);
    }
    if (!messageLabel) {
        messageLabel = UIFactory::CreateLabel(content, n::kModule73CellPlaceholder, 0, 0, 100, 30, 20);
        messageLabel->transform()->SetLocalPosition(Vector3(90, -55, -10));
        messageLabel->SetDepth(uikit::UITools::NextWidgetDepth(content));
        messageLabel->gameObject()->SetName(n::kModule73PopupMessageName);
        messageLabel->SetPivot(kPivotLeft);
    }
    if (!iconCell) iconCell = MakeIcon(content, 60, -54);
    Refresh();
}

// Prepares both messages and then picks one by the record's value: 0, or an entry without a
// record, shows plainText, while 3600 shows timedText with that value formatted as a duration.
// With no local player the first argument is simply empty.
void Module73ItemPopup::Refresh() {
    const Module73Item* record = Module73ItemOf(entry.get());
    const int32_t value = record ? record->value : 0;
    framework::LocalPlayerData* own = Module73Controller::Own();
    const std::string x = own ? own->ExtraText.value_or("") : std::string();
    const std::string name = item ? item->itemName : std::string();
    timedText =
        TextFormat(Text(101016), {x, name, framework::DateTimeText::Instance().FormatDuration(value, true), name});
    plainText = TextFormat(Text(101017), {x, name});
    // A reused popup shows the entry of this show, not the first one's.
    if (messageLabel) messageLabel->SetText(value != 0 ? timedText : plainText);
    if (iconCell) iconCell->SetOrClearData(item);
}

// The item is handed over before the popup closes; it is null when Show was given no entry or
// WrapItem returned nothing.
void Module73ItemPopup::OnUse(engine::GameObject*) {
    Module73Neighbours().StartDelayedItemAction(item);
    WindowBase::Close();
}

void Module73ItemPopup::OnClose(engine::GameObject*) { WindowBase::Close(); }

// ---------------------------------------------------------------- data popup

void Module73DataNotice::Show(engine::GameObject* parent) {
    if (!data) {
        engine::Debug::Log(n::kModule73NoticeWithoutDataLog);
        return;
    }
    // Either count being nonzero selects text 101000: Owned 0 with Amount 5 does so, and only 0
    // with 0 selects 101022. TextC fills the gap in both, or an empty string if it has no value.
    text = TextFormat(Text(data->Owned != 0 || data->Amount != 0 ? 101000 : 101022), {data->TextC.value_or("")});
    // This one id gets a second clause joined on: the separator, text 100510 and the closing word,
    // after the sentence chosen above.
    if (data->Id == 1000001) text += n::kModule73NoticeSeparator + Text(100510) + n::kModule73NoticeClosing;
    if (!label) {
        label = UIFactory::CreateLabelC(parent, n::kModule73CellPlaceholder, 0, 0, 100, 30, 20);
        label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
        label->gameObject()->SetName(n::kModule73NoticeLabelName);
        label->SetFontSize(22);
        label->SetPivot(kPivotCentre);
        label->SetAlignment(2);
        label->transform()->SetLocalPosition(Vector3(175, -115, 0));
    }
    label->SetText(text);
    if (!image) {
        // The sprite's name is the data id in decimal, so id 1000034 asks for "1000034". It is set
        // only on creation; showing another record needs the handle cleared first.
        image = UIFactory::CreateButton(parent, PopupsDec(data->Id), 178, -54);
        image->SetDimensions(250, 65);
        image->SetDepth(1);
        image->gameObject()->SetName(n::kModule73NoticeImageName);
        image->transform()->SetLocalScale(Vector3(1.2f, 1.2f, 1.2f));
    }
}

void Module73DataPopup::Awake() {
    WindowBase::Awake();
    instance = engine::Handle<Module73DataPopup>(this);
}

// Only appends to the queue and opens nothing. The notice's widgets are made later, when it has
// reached the front and OnBuilt calls its Show.
void Module73DataPopup::AddNotice(const Module73DataPtr& data) {
    auto notice = std::make_shared<Module73DataNotice>();
    notice->data = data;
    notices.push_back(notice);
}

// Call it when the front notice is finished with: that entry is dropped first, and the window
// opens again only if another remains. With two queued, the first call removes one and opens the
// second; the next call empties the list and clears armed. An empty list is accepted.
void Module73DataPopup::ShowNext() {
    if (!notices.empty()) notices.erase(notices.begin());
    if (notices.empty()) {
        armed = false;
        return;
    }
    PopupsOpenWindow(n::kModule73DataPopupName, 0, 1);
}

void Module73DataPopup::OnBuilt() {
    Init(360, 287);
    SetBackgroundSprite(n::kModule73PopupBackSprite);
    gameObject()->SetName(n::kModule73DataPopupName);
    if (background) background->SetDepth(-1);
    engine::GameObject* content = contentRoot.get();
    // A rebuild shows the first notice in place of the one shown before.
    if (noticeHolder) engine::Object::Destroy(noticeHolder.get());
    // Clearing the handle matters when the queue is empty: no new holder is made then, and a later
    // rebuild must not destroy the old one again.
    noticeHolder = {};
    if (!notices.empty()) {
        noticeHolder = UIFactory::AddChildAt(content, 0, 50, 0);
        noticeHolder->SetName(n::kModule73NoticeHolderName);
        // The notice makes its label and picture only where these handles are empty. If it was
        // shown before, they belong to the holder just destroyed, so without clearing them Show
        // would write into the old widgets and leave the new holder bare.
        notices.front()->label = {};
        notices.front()->image = {};
        notices.front()->Show(noticeHolder.get());
    }
    if (!confirmButton) {
        confirmButton = UIFactory::CreateWidget(content, Text(110288), 0, 0, kButtonW, kButtonH, kButtonFont);
        confirmButton->SetPosition(182, -200, -10);
        confirmButton->SetSize(125, 60);
        confirmButton->gameObject()->SetName(n::kModule73PopupButtonName);
        confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73DataPopup::OnConfirm);
    }
    if (!frame) {
        // The frame lies behind the notice in the popup's own object (the
        // content's parent), so it stands where the popup stands and goes
        // with it.
        frame = UIFactory::CreateButton(gameObject(), n::kModule73FrameSprite, 180, -14);
        frame->SetDepth(0);
        frame->SetPivot(kPivotTop);
        frame->transform()->SetLocalPosition(Vector3(180, -14, 0));
        frame->SetDimensions(336, 196);
    }
    // HideFrame switches the frame off on closing, and the block above is skipped when the frame
    // already exists, so a rebuild has to switch it on again.
    frame->gameObject()->SetActive(true);
    if (!messageLabel) {
        messageLabel = UIFactory::CreateLabel(content, Text(110289), 0, 0, 100, 30, 20);
        messageLabel->SetPivot(kPivotCentre);
        messageLabel->SetEffectStyle(0);
        messageLabel->transform()->SetLocalPosition(Vector3(175, -122, 0));
        messageLabel->SetFontSize(22);
        messageLabel->gameObject()->SetName(n::kModule73PopupMessageName);
        messageLabel->SetSpacingY(13);
        messageLabel->SetColor(27 / 255.0f, 36 / 255.0f, 27 / 255.0f, 1);
    }
}

// Accepts the front notice. It closes through WindowBase::Close and not the popup's own Close,
// which would send RequestInfo and call ShowNext itself; a second ShowNext here would drop a
// queued notice that nobody has seen.
void Module73DataPopup::OnConfirm(engine::GameObject*) {
    Module73Controller::requestPending = true;
    framework::LocalPlayerData* own = Module73Controller::Own();
    Module73Items* items = own ? &Module73ItemsOf(*own) : nullptr;
    const int32_t slot = Module73Controller::DataSlot();
    if (items) {
        auto it = items->Items.find(slot);
        // While the slot holds the entry with this id, the front record is neither sent nor put in
        // the slot. The player gets message 101039, and the notice still counts as finished, so
        // ShowNext moves on to the one behind it.
        if (it != items->Items.end() && it->second && it->second->Id == 1000034) {
            ShowNotice(Text(101039));
            HideFrame();
            WindowBase::Close();
            ShowNext();
            return;
        }
    }
    if (!notices.empty() && notices.front()->data) {
        // A shared pointer of its own keeps the record alive apart from the queue, whose front
        // entry ShowNext erases below.
        Module73DataPtr d = notices.front()->data;
        // A record with Owned 0 is only announced: confirming it sends nothing and leaves the slot
        // as it is.
        if (d->Owned != 0) {
            framework::Send(AppFacade::Instance(), Module73Note::SendMsg0210, d);
            // The message carries this same shared record, not a copy, so Current is changed on
            // the object that was sent. The slot then takes it too, replacing any entry there;
            // without a local player the message still goes out but no slot is written.
            d->Current = 1;
            if (items) items->Items[slot] = d;
        }
    }
    HideFrame();
    WindowBase::Close();
    ShowNext();
}

// Closing without confirming: the front notice is dropped unaccepted and RequestInfo is sent,
// which OnConfirm does not do. The frame is hidden here too, as in OnConfirm, before the base
// class closes the window.
void Module73DataPopup::Close() {
    armed = false;
    framework::Send(AppFacade::Instance(), Module73Note::RequestInfo);
    HideFrame();
    WindowBase::Close();
    ShowNext();
}

// The frame stands in the window's panel beside the popup, which the next
// window opened in that panel takes over: it comes and goes with the popup.
void Module73DataPopup::HideFrame() {
    if (frame) frame->gameObject()->SetActive(false);
}

// Counterpart of HideFrame: a popup shown again without a rebuild would otherwise come up without
// its frame.
void Module73DataPopup::Show() {
    WindowBase::Show();
    if (frame) frame->gameObject()->SetActive(true);
}

// Drops the handle, the flag and the queued notices so that one test's queue cannot appear in the
// next. It forgets the popup object but does not destroy it.
void Module73DataPopup::ResetForTests() {
    current.reset();
    instance = {};
    armed = false;
    notices.clear();
}

// ---------------------------------------------------------------- detail window

void Module73DetailWindow::OnBuilt() {
    zOffset = -500;
    item = Module73Controller::selectedItem;
    Init(400, 240);
    SetBackgroundSprite(n::kModule73PopupBackSprite);
    engine::GameObject* content = contentRoot.get();
    if (!confirmButton) {
        confirmButton = UIFactory::CreateWidget(content, TextTable::GetText(n::kModule73TextDetailConfirm), 0, 0,
                                                kButtonW, kButtonH, kButtonFont);
        confirmButton->SetPosition(200, -150, -10);
        confirmButton->SetSize(105, 48);
        confirmButton->gameObject()->SetName(n::kModule73PopupButtonName);
        confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73DetailWindow::OnConfirm);
    }
    if (!closeButton) {
        closeButton = UIFactory::CreateWidget(content, TextTable::GetText(n::kModule73TextDetailClose), 0, 0, kButtonW,
                                              kButtonH, kButtonFont);
        closeButton->SetPosition(250, -140, -10);
        closeButton->SetSize(100, 35);
        closeButton->gameObject()->SetName(n::kModule73DetailCloseName);
        closeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73DetailWindow::OnCloseClick);
        closeButton->gameObject()->SetActive(false);
    }
    if (!iconCell) iconCell = MakeIcon(content, 57, -40);
    iconCell->SetOrClearData(item);

    const framework::JsonValue* table = Module62Data::GetTable();
    const framework::JsonValue* items = ItemConfigRoot::Get().get();
    const std::string id = item ? item->IdText : std::string();
    // Cost keys are built from the item's id: for id "501" the cost item is read at
    // "module73.501.costId" and its amount at "module73.501.costAmount". The id found there, say
    // "77", then leads to the name at "77.name" in the item table.
    const std::string prefix = std::string(n::kModule73CostPrefix) + id;
    costItem = std::make_shared<framework::ItemData>();
    costItem->IdText = ConfigText(table, prefix + n::kModule73CostIdSuffix);
    costItem->itemName = ConfigText(items, costItem->IdText + n::kModule73NameSuffix);
    costItem->count = config::IntAt(table, prefix + n::kModule73CostAmountSuffix);
    const auto& codes = ui::ItemUtil::QualityColorCodes();
    const int32_t quality = item ? item->quality : 0;
    // Quality indexes the colour codes directly, so it is checked at both ends: with five codes, 4
    // gives the last one, while 5 or -1 gives an empty code instead of a read outside the list.
    const std::string code = quality >= 0 && size_t(quality) < codes.size() ? codes[size_t(quality)] : std::string();
    costText =
        TextFormat(Text(101020), {costItem->itemName, PopupsDec(costItem->count), code, item ? item->itemName : ""});
    ownedText = TextFormat(Text(101021), {costItem->itemName, PopupsDec(Held())});
    if (!costLabel) {
        costLabel = UIFactory::CreateLabelC(content, n::kModule73CellPlaceholder, 0, 0, 100, 30, 20);
        costLabel->SetColor(1, 1, 1, 1);
        costLabel->SetDepth(uikit::UITools::NextWidgetDepth(content));
        costLabel->gameObject()->SetName(n::kModule73DetailCostName);
        costLabel->SetPivot(kPivotLeft);
        costLabel->SetOverflowMethod(0);
        costLabel->SetDimensions(260, 60);
        costLabel->transform()->SetLocalPosition(Vector3(114, -36, 0));
    }
    // The holding line keeps the label's own colour and size.
    if (!ownedLabel) {
        ownedLabel = UIFactory::CreateLabelC(content, n::kModule73CellPlaceholder, 0, 0, 100, 30, 20);
        ownedLabel->SetDepth(uikit::UITools::NextWidgetDepth(content));
        ownedLabel->gameObject()->SetName(n::kModule73DetailOwnedName);
        ownedLabel->SetOverflowMethod(0);
        ownedLabel->transform()->SetLocalPosition(Vector3(114, -100, 0));
    }
    // A reused window shows the item of this opening.
    costLabel->SetText(costText);
    ownedLabel->SetText(ownedText);
}

// Looks the count up in the catalogue on each call, so OnConfirm compares with the holding at the
// click and not the one printed when the window was built. No cost item, an empty id or no
// catalogue entry counts as 0.
int32_t Module73DetailWindow::Held() const {
    if (!costItem || costItem->IdText.empty()) return 0;
    auto held = ItemCatalog::Instance().CreateItem(costItem->IdText);
    return held ? held->count : 0;
}

void Module73DetailWindow::OnConfirm(engine::GameObject*) {
    if (!item || !costItem) {
        WindowBase::Close();
        return;
    }
    const int32_t held = Held();
    const int32_t needed = costItem->count;
    // Holding exactly the needed amount is enough. The item itself, not its cost, goes out with
    // the message, and nothing is deducted here.
    if (held >= needed) {
        framework::Send(AppFacade::Instance(), Module73Note::SendMsg0145, item);
    } else {
        auto record = std::make_shared<Module20Record>();
        record->itemId = IdNumber(item->IdText);
        record->remaining = config::IntAt(ItemConfigRoot::Get().get(), costItem->IdText + n::kModule73PriceSuffix);
        record->kind = 3;
        record->limitTotal =
            config::IntAt(Module62Data::GetTable(), std::string(n::kModule73CostPrefix) + costItem->IdText);
        auto missing = ui::ItemUtil::GetItemData(costItem->IdText);
        if (missing) {
            missing->shopRecord = record;
            // Only the shortfall is offered for purchase: holding 3 of 10 needed asks for 7. This
            // branch runs only when held is below needed, so the count is at least 1.
            missing->count = needed - held;
            // From here costItem is the purchase entry, whose count is the shortfall and no longer
            // the full price; the next OnBuilt replaces it with a fresh cost. If GetItemData finds
            // nothing, no purchase view opens and the window just closes.
            costItem = missing;
            Module73Neighbours().OpenPurchaseView(missing);
        }
    }
    WindowBase::Close();
}

void Module73DetailWindow::OnCloseClick(engine::GameObject*) { WindowBase::Close(); }

// ---------------------------------------------------------------- level window

Module73LevelWindow::Module73LevelWindow()
    : keys{n::kModule73LevelKey1, n::kModule73LevelKey2, n::kModule73LevelKey3, n::kModule73LevelKey4,
           n::kModule73LevelKey5, n::kModule73LevelKey6, n::kModule73LevelKey7} {}

Module73LevelWindow* Module73LevelWindow::Instance() {
    if (!instance) {
        instance = UIFactory::CreateWithComponent<Module73LevelWindow>();
        instance->gameObject()->SetName(n::kModule73LevelWindowName);
    }
    return instance.get();
}

// The level is stored before anything is drawn, because Refresh reads it, both here and in OnBuilt
// on a first showing. Rebuilding the rows also brings back the icons that Close destroyed.
void Module73LevelWindow::ShowLevel(int32_t value) {
    level = value;
    // A window already built shows the new level's rows in place of the old.
    if (built_) {
        BuildRows();
        Refresh();
    }
    Show();
}

void Module73LevelWindow::OnBuilt() {
    built_ = true;
    BuildRows();
    Refresh();
    zOffset = -400;
    ApplyPanelDepth(3410);
}

// Takes down everything BuildRows made. Captions, next labels and the header are objects listed in
// parts_, so their own lists only drop handles; the row icons are not in parts_ and are removed
// through images. It does nothing on a first build, when the lists are empty.
void Module73LevelWindow::ClearRows() {
    for (const auto& part : parts_)
        if (part) engine::Object::Destroy(part.get());
    parts_.clear();
    for (const auto& image : images)
        if (image) image->DestroySprite();
    images.clear();
    nameLabels.clear();
    nextLabels.clear();
    nextHeader = {};
}

// Starts from an empty window each time, so a rebuild does not lay new rows over old ones. The
// value labels are still without numbers afterwards; Refresh must follow, as it does in both
// callers.
void Module73LevelWindow::BuildRows() {
    ClearRows();
    Init(422, 421);
    SetBackgroundSprite(n::kModule73PopupBackSprite);
    engine::GameObject* content = contentRoot.get();
    // Objects made below must pass through keep, or be listed in images as the icons are; anything
    // else would survive ClearRows and pile up with each rebuild.
    auto keep = [&](engine::GameObject* go) { parts_.emplace_back(go); };
    auto outer = UIFactory::CreateButton(content, n::kModule73FrameSprite, 210, -170);
    outer->SetDimensions(395, 366);
    keep(outer->gameObject());
    auto title = UIFactory::CreateLabel(content, Text(110762), 174, 28, 100, 30, 20);
    title->SetFontSize(24);
    title->SetDepth(2);
    title->SetEffectStyle(2);
    title->gameObject()->SetName(n::kModule73LevelTitleName);
    title->SetGradient(true);
    title->SetGradientTop(engine::Color{1, 1, 1, 1});
    title->SetGradientBottom(engine::Color{204 / 255.0f, 150 / 255.0f, 6 / 255.0f, 1});
    keep(title->gameObject());
    auto inner = UIFactory::CreateButton(content, n::kModule73PanelFrameSprite, 210, -187);
    inner->SetDimensions(374, 314);
    inner->SetDepth(1);
    keep(inner->gameObject());
    for (int32_t i = 0; i < kRows; ++i) {
        // Rows run downwards 45 units apart: row 0 lies at -51 and row 2 at -141. Icon, caption
        // and next value share this height.
        const int32_t y = -51 - 45 * i;
        auto icon = UIFactory::CreateSprite(
            content, framework::AssetPaths::BundlePathMapped(n::kModule73WindowName, n::kModule73LevelIcon, "ui"), 226,
            float(y), 0, 1, 1);
        icon->SetDepth(2);
        images.push_back(icon);
        auto caption = UIFactory::CreateLabel(content, Text(110714 + i), 67, y, 100, 30, 20);
        caption->gameObject()->SetName(n::kModule73LevelCaptionPrefix + PopupsDec(i));
        caption->SetEffectStyle(0);
        caption->SetDepth(2);
        nameLabels.push_back(caption);
        keep(caption->gameObject());
        auto next = UIFactory::CreateLabel(content, "", 284, y, 100, 30, 20);
        next->gameObject()->SetName(n::kModule73LevelNextPrefix + PopupsDec(i));
        next->SetEffectStyle(0);
        next->SetDepth(2);
        next->SetColor(0, 1, 0, 1);
        nextLabels.push_back(next);
        keep(next->gameObject());
        // Dividers lie between rows, so the last row has none. The first is at -68, between rows 0
        // and 1 at -51 and -96; their step of 45.6 is slightly wider than that of the rows.
        if (i < kRows - 1) {
            auto line = UIFactory::CreateButton(content, n::kModule73LineSprite, 209, -68 - 45.6f * float(i));
            line->SetDepth(2);
            line->SetDimensions(350, 3);
            keep(line->gameObject());
        }
    }
    auto bar = UIFactory::CreateButton(content, n::kModule73HeadBarSprite, 210, -10);
    bar->SetDimensions(392, 33);
    bar->SetDepth(1);
    keep(bar->gameObject());
    auto headA = UIFactory::CreateLabel(content, Text(110712), 96, -11, 100, 30, 20);
    headA->gameObject()->SetName(n::kModule73LevelHeadName);
    headA->SetEffectStyle(0);
    headA->SetDepth(2);
    keep(headA->gameObject());
    nextHeader = UIFactory::CreateLabel(content, Text(110713), 284, -11, 100, 30, 20);
    nextHeader->gameObject()->SetName(n::kModule73LevelHeadName);
    nextHeader->SetEffectStyle(0);
    nextHeader->SetDepth(2);
    keep(nextHeader->gameObject());
}

// Joins the path from prefix, key, separator and level: "attack" at level 3 is read from
// "attr.attack.3".
int32_t Module73LevelWindow::ValueAt(const std::string& key, int32_t atLevel) {
    return config::IntAt(Module73Controller::GetViewConfig(), std::string(n::kModule73LevelKeyPrefix) + key +
                                                                  n::kModule73LevelKeySeparator + PopupsDec(atLevel));
}

void Module73LevelWindow::Refresh() {
    // The right column shows the level after this one but stops at kTopLevel, so at the top both
    // columns show the same values and no level beyond it is looked up.
    const int32_t next = level < kTopLevel ? level + 1 : kTopLevel;
    for (size_t i = 0; i < nameLabels.size() && i < keys.size(); ++i) {
        // The caption is rebuilt from its text each time, so a value is
        // never appended twice.
        if (nameLabels[i]) nameLabels[i]->SetText(Text(110714 + int32_t(i)) + PopupsDec(ValueAt(keys[i], level)));
        if (i < nextLabels.size() && nextLabels[i]) nextLabels[i]->SetText(PopupsDec(ValueAt(keys[i], next)));
    }
}

// Destroys the row icons but keeps their handles in images and leaves the labels in place; built_
// stays true, so the next ShowLevel clears and rebuilds the lot.
void Module73LevelWindow::Close() {
    for (const auto& image : images)
        if (image) image->DestroySprite();
    WindowBase::Close();
}

// ---------------------------------------------------------------- hint panel

void Module73HintPanel::OnInit() {
    engine::GameObject* go = gameObject();
    auto line = [&](engine::Handle<uikit::UILabel>& label, int32_t text, int32_t w, float x, float y) {
        if (label) return;
        label = UIFactory::CreateLabel(go, n::kModule73CellPlaceholder, 0, 0, 100, 30, 20);
        label->SetText(Text(text));
        label->SetDimensions(w, 30);
        label->transform()->SetLocalPosition(Vector3(x, y, 0));
    };
    line(line1, 107492, 420, 0, 0);
    if (line1) line1->SetDepth(1);
    line(line2, 107493, 400, 30, -30);
    line(line3, 107494, 400, 60, -60);
    if (!goButton) {
        goButton = UIFactory::CreateWidget(go, Text(100212), 240, -60, 125, 60, 24);
        goButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module73HintPanel::OnGo);
        goButton->SetDepth(1);
    }
}

void Module73HintPanel::OnGo(engine::GameObject*) {
    // The page key is left before either window is requested, so it is already in place when the
    // target window is built. The target is requested last, after Module73's own window.
    Module73Neighbours().SetModule20PageKey(n::kModule73HintPageKey);
    PopupsOpenWindow(n::kModule73WindowName, -1, 2);
    PopupsOpenWindow(n::kModule73HintTargetWindow, 0, 0);
}

}  // namespace features
