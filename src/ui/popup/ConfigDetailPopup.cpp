/*
 * Runs the popup shown when the player's character has died: what happened, a countdown, and the
 * choice to revive on the spot or at the revive point. Show, SetKiller, SetDroppedItem and
 * SetReviveOffer store what they are given, and OnBuilt applies it once the widgets exist, so data
 * may come before or after building. Tick counts down each second and picks a way to revive when
 * time runs out. Both buttons meet in OnButton, which leads to RequestRevive or ReviveInPlace.
 * Close ends the timers and forgets the death if the character is up again.
 */
#include "ui/popup/ConfigDetailPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/popup/PopupSupport.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::Vector3;
using framework::TextTable;

namespace {

constexpr float kDark = 27.0f / 255.0f;
constexpr float kDarkG = 36.0f / 255.0f;
// The choices: one button alone on the panel's lower row, or two stacked,
// the first on the panel's lower half and the second under it.
constexpr int32_t kButtonWidth = 288, kButtonHeight = 58;

void Notify(const char* name, engine::Value body = {}) {
    framework::Facade::InstanceBase().SendNotification(name, std::move(body));
}

// Without the service the answer is no, and the ordinary texts and timeout apply.
bool SharedIdListed() {
    IReviveState* s = engine::Service<IReviveState>::Find();
    return s != nullptr && s->SharedIdListed();
}

// An empty result means the count is not known, which differs from zero: SetReviveOffer then
// leaves the button alone, while ReviveInPlace treats it as none.
std::optional<int32_t> FreeReviveCount() {
    IReviveState* s = popup::ReviveState();
    return s != nullptr ? s->FreeReviveCount() : std::nullopt;
}

}  // namespace

// Close empties the handle, so the next call makes a new popup on a new object.
ConfigDetailPopup* ConfigDetailPopup::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(popup::kReviveObjectName);
        instance = go->AddComponent<ConfigDetailPopup>();
    }
    return instance.get();
}

void ConfigDetailPopup::Awake() {
    // The ordinary second line; Show and SetDroppedItem replace it where a special case applies.
    line2 = TextTable::GetText(popup::kReviveLine2Key);
    width = 528;
    height = 279;
}

// The seconds stand at the very end, so whichever text comes last has to lead up to the number.
std::string ConfigDetailPopup::MessageText() const {
    return line1 + popup::kReviveSeparator + line2 + line3 + std::to_string(seconds);
}

// Chooses the three lines by precedence and then starts the countdown. For the second line the
// text for map 40004 is set last and so wins over the listed one; for the first line a known
// killer wins over the flag.
void ConfigDetailPopup::Show(int32_t s, int32_t m) {
    WindowBase::Show();
    mode = m;
    engine::Debug::Log("revive popup: " + std::to_string(s) + " seconds, mode " + std::to_string(m));
    const bool listed = SharedIdListed();
    if (listed) line2 = TextTable::GetText(popup::kReviveListedKey);
    if (GameState::IsMapBand202()) line3 = TextTable::GetText(popup::kReviveBandKey);
    IReviveState* state = engine::Service<IReviveState>::Find();
    if (killer)
        line1 = TextTable::GetText(popup::kReviveKilledByKey) + killer->name;
    else if (state != nullptr && state->TakeReviveFlag())
        line1 = TextTable::GetText(popup::kReviveFlagKey);
    else
        line1 = TextTable::GetText(popup::kReviveDefaultKey);
    if (GameState::IsMap(40004)) line2 = TextTable::GetText(popup::kReviveMap40004Key);
    if (listed) Notify(popup::kHubMsg0442Notification, engine::Value(int32_t(2)));
    // On maps below 20000 the value 2 goes out here and 1 in Close, so the two calls belong
    // together.
    if (GameState::CurrentMapId() < 20000) Notify(popup::kReviveMapNotification, engine::Value(int32_t(2)));
    // Comes after all the lines are chosen, because it composes the message from them.
    SetCountdown(s);
    framework::SoundFacade::Play(popup::kCountdownSoundPrefix + std::to_string(GameState::OwnTypeIndex()), false);
}

void ConfigDetailPopup::SetKiller(std::shared_ptr<Killer> record) {
    // An empty record removes the killer but leaves the first line as it was.
    killer = std::move(record);
    if (killer) line1 = TextTable::GetText(popup::kReviveKilledByKey) + killer->name;
    // The killer also decides whether the revive point is offered, so the buttons are placed
    // again.
    if (built) LayoutButtons();
}

// Also called by OnBuilt for a record that came before the widgets. The counter restarts from the
// seconds left, and the first entry of the list is the one named in the message.
void ConfigDetailPopup::SetDroppedItem(std::shared_ptr<DroppedItems> record) {
    droppedItems = std::move(record);
    counter = seconds;
    if (counterLabel) counterLabel->gameObject()->SetActive(true);
    // A list without entries leaves the lines as they are.
    if (droppedItems && !droppedItems->entries.empty()) {
        const auto& [itemId, count] = droppedItems->entries.front();
        IReviveState* state = engine::Service<IReviveState>::Find();
        // Without the service the item's number stands in for its name.
        const std::string name = state != nullptr ? state->ColoredItemName(itemId) : std::to_string(itemId);
        line2 =
            framework::FormatIndexedSafe(TextTable::GetText(popup::kReviveDroppedKey), {name, std::to_string(count)});
        // Dropped so that the message goes from the item line straight to the seconds.
        line3.clear();
    }
    // Passes the same seconds again in order to show the new text; the running timer is not
    // doubled.
    SetCountdown(seconds);
}

// Stores the offer first, so one that comes too early is applied when OnBuilt calls again. With no
// free revives and a price count of 2 the button's text ends in 2; with 3 free revives it ends in
// 3.
void ConfigDetailPopup::SetReviveOffer(std::optional<ReviveOffer> offer) {
    reviveOffer = offer;
    std::optional<int32_t> free = FreeReviveCount();
    if (!built || !offer || !free || !reviveHereButton) return;
    if (*free < 1)
        reviveHereButton->SetText(TextTable::GetText(popup::kRevivePayKey) + std::to_string(offer->priceCount));
    else
        reviveHereButton->SetText(TextTable::GetText(popup::kReviveFreeKey) + std::to_string(*free));
    // An offer with nothing available takes the button away altogether.
    reviveHereButton->gameObject()->SetActive(offer->availableCount > 0);
    if (priceLabel) priceLabel->gameObject()->SetActive(offer->availableCount >= 1 && !GameState::IsMapBand202());
}

void ConfigDetailPopup::SetCountdown(int32_t s) {
    seconds = s;
    // The value is stored all the same, so a timer already running finds it at its next tick and
    // ends the countdown.
    if (s < 1) return;
    SetMessage(MessageText());
    // A second timer would take off two seconds every second, so one is started only when none
    // runs.
    if (!IsInvoking(popup::kTickMethod)) InvokeRepeating(popup::kTickMethod, 1.0f, 1.0f);
}

// Until the label exists the latest text waits in pendingText, which OnBuilt gives to the new
// label.
void ConfigDetailPopup::SetMessage(const std::string& text) {
    if (messageLabel)
        messageLabel->SetText(text);
    else
        pendingText = text;
}

// Builds the widgets, then catches up with everything stored before. The mode from Show decides
// the icon, the counter and the button texts.
void ConfigDetailPopup::OnBuilt() {
    Init(528, 279);
    SetBackgroundSprite(popup::kDialogFrameSprite);
    if (background) background->SetDepth(-2);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* content = contentRoot.get();
    auto label = [&](const std::string& text, int x, int y, int fontSize) {
        return UIFactory::CreateLabel(content, text, x, y, 100, 30, fontSize);
    };
    auto dark = [](const engine::Handle<uikit::UILabel>& l) { l->SetColor(engine::Color(kDark, kDarkG, kDark, 1)); };

    auto bar = UIFactory::CreateButton(content, popup::kReviveTitleBarSprite, 261, 23);
    bar->SetDimensions(315, 33);
    auto panel = UIFactory::CreateButton(content, popup::kRevivePanelSprite, 264, -97);
    panel->SetDimensions(500, 197);
    panel->SetDepth(-1);
    UIFactory::CreateLabelB(content, TextTable::GetText(popup::kReviveTitleKey), 236, 34, 100, 30, 24);

    // The revive item's icon: its item data, opened in context 12, without
    // the cell's own count; the catalogue's count under it.
    itemIcon = UIFactory::AddChildComponent<ItemIconCell>(content, 87, -116, 0);
    itemIcon->SetSize(ItemIconCell::kFrameSize, ItemIconCell::kFrameSize);
    itemIcon->SetOrClearData(ItemUtil::GetItemData(popup::kReviveItemKey));
    itemIcon->SetContextKind(12);
    itemIcon->ShowCountLabel(false);
    itemIcon->gameObject()->SetActive(mode != 1);
    std::optional<std::array<int32_t, 4>> row = popup::ItemRow(popup::kReviveItemKey);
    // An item with no row counts as 0.
    auto count =
        UIFactory::CreateLabel(itemIcon->gameObject(), std::to_string(row ? (*row)[0] : 0), 33, -15, 100, 30, 20);
    count->SetDepth(2);
    // The pivot keeps the label where it stands; the count's top right
    // corner is then put on its point, inside the icon's lower right.
    count->SetPivot(uikit::UIElementPivot::TopRight);
    count->transform()->SetLocalPosition(Vector3(33, -15, 0));

    auto makeButton = [&](const char* textKey, const char* name, int x, int y) {
        engine::Handle<SpriteButton> b =
            UIFactory::CreateWidget(content, TextTable::GetText(textKey), x, y, kButtonWidth, kButtonHeight, 24);
        // OnButton tells the buttons apart by this object name, so the names must stay distinct.
        b->gameObject()->SetName(name);
        b->onPress = uikit::UIObjectEventHandler::Callback(this, &ConfigDetailPopup::OnButton);
        return b;
    };
    reviveHereButton = makeButton(popup::kReviveHereKey, popup::kReviveHereName, 289, -164);
    priceLabel = label(TextTable::GetText(popup::kRevivePriceKey) + "1", 315, -149, 19);
    priceLabel->SetDepth(2);
    priceLabel->gameObject()->SetActive(false);
    dark(label(TextTable::GetText(popup::kReviveHintKey), 21, -211, 20));
    messageLabel = UIFactory::CreateLabel(content, pendingText, 26, -37, 478, 80, 22);
    messageLabel->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    messageLabel->SetAlignment(2);
    // Hidden until ShowMessage runs half a second later.
    messageLabel->gameObject()->SetActive(false);
    auto hint = [&](const char* key, int y) {
        auto l = label(TextTable::GetText(key), 400, y, 20);
        l->SetEffectStyle(uikit::UILabel::Effect::None);
        // Centred on its point, as the count above.
        l->SetPivot(uikit::UIElementPivot::Center);
        l->transform()->SetLocalPosition(Vector3(400, float(y), 0));
        dark(l);
        l->gameObject()->SetActive(false);
        return l;
    };
    hintLabel1 = hint(popup::kReviveHint1Key, -175);
    revivePointButton = makeButton(popup::kRevivePointKey, popup::kRevivePointName, 388, -255);
    revivePointButton->gameObject()->SetActive(false);
    hintLabel2 = hint(popup::kReviveHint2Key, -235);
    infoLabel = label("", 310, -69, 20);
    infoLabel->SetDepth(2);
    counterLabel = label("", 355, -150, 20);
    counterLabel->SetColor(engine::Color(1, 0, 0, 1));
    counterLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    counterLabel->gameObject()->SetActive(static_cast<bool>(droppedItems));
    auto link = UIFactory::CreateLabelB(content, TextTable::GetText(popup::kReviveLinkKey), 396, -199, 100, 30, 23);
    // The label gets a box of its own, 103 by 30, as the area that takes the click.
    engine::Handle<engine::BoxCollider> linkBox = link->gameObject()->AddComponent<engine::BoxCollider>();
    linkBox->SetCenter(Vector3(45, -10, 0));
    linkBox->SetSize(Vector3(103, 30, 0));
    uikit::UIEventRelay::Get(link->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &ConfigDetailPopup::OpenLinkedWindow);
    // Has to come before the calls below, since SetReviveOffer returns early while it is false.
    built = true;

    if (mode == 5) {
        // Tick shows 3, 2 and 1 and then clears the label. LayoutButtons below replaces the 3 with
        // the seconds left when it chooses the two-button layout.
        counter = 3;
        counterLabel->gameObject()->SetActive(true);
    }
    for (auto* l : {priceLabel.get(), infoLabel.get(), messageLabel.get(), link.get()})
        l->SetEffectStyle(uikit::UILabel::Effect::None);
    LayoutButtons();
    if (mode == 1) {
        reviveHereButton->SetText(TextTable::GetText(popup::kReviveHereKey));
        priceLabel->SetText("");
    } else {
        std::optional<int32_t> free = FreeReviveCount();
        if (free && *free >= 1)
            reviveHereButton->SetText(TextTable::GetText(popup::kReviveFreeKey) + std::to_string(*free));
        else
            reviveHereButton->SetText(TextTable::GetText(popup::kReviveItemTextKey) + "1");
        reviveHereButton->gameObject()->SetActive(true);
    }
    if (killer) line1 = TextTable::GetText(popup::kReviveKilledByKey) + killer->name;
    if (droppedItems) SetDroppedItem(droppedItems);
    // Comes after the texts above, so an offer that is known overrides them with its own price or
    // free count.
    SetReviveOffer(reviveOffer);
    Invoke(popup::kShowMessageMethod, 0.5f);
    // The first check comes after five seconds, then one every second.
    InvokeRepeating(popup::kCheckRevivedMethod, 5.0f, 1.0f);
}

// Chooses between two stacked buttons and one alone. Modes 4 and 6 or a known killer bring up the
// revive point, except on maps 40007 and 70301, which keep the single button whatever the mode.
// Runs again when SetKiller changes the record.
void ConfigDetailPopup::LayoutButtons() {
    // Moved in the plane; each part keeps its depth in front of the panel.
    auto place = [](const auto& part, float x, float y) {
        // Skips parts that don't exist and keeps their z.
        if (part) part->transform()->SetLocalPosition(Vector3(x, y, part->transform()->localPosition().z));
    };
    if (!GameState::IsMap(40007) && !GameState::IsMap(70301) && (mode == 4 || mode == 6 || killer)) {
        // The counter starts again from the seconds left each time this layout is chosen.
        counter = seconds;
        place(revivePointButton, 304, -201);
        place(reviveHereButton, 304, -137);
        place(priceLabel, 245, -150);
        if (revivePointButton) revivePointButton->gameObject()->SetActive(true);
        if (GameState::IsMap24000to24041()) {
            if (reviveHereButton) reviveHereButton->gameObject()->SetActive(false);
            if (revivePointButton) revivePointButton->gameObject()->SetActive(false);
            if (itemIcon) itemIcon->gameObject()->SetActive(false);
            place(messageLabel, 26, -80);
        }
    } else {
        place(reviveHereButton, 289, -164);
        place(priceLabel, 315, -149);
        place(counterLabel, 440, -115);
        if (revivePointButton) revivePointButton->gameObject()->SetActive(false);
    }
}

// Tests before it subtracts, so zero is shown for a full second: from 3 the ticks give 2, 1 and 0,
// and the fourth one acts.
void ConfigDetailPopup::Tick() {
    if (seconds < 1) {
        // Stops the timer before acting, so a timeout is handled once.
        CancelInvoke();
        if (SharedIdListed())
            Notify(popup::kReviveTimeoutNotification);
        else if (!GameState::IsMap(70301) && mode == 2)
            OnButton(nullptr);
        else
            RequestRevive();
    } else {
        seconds -= 1;
    }
    // A separate count from the seconds above; below zero it is at rest. The tick that reaches 0
    // writes the text and clears it at once, so the last number seen is 1.
    if (counterLabel && counter >= 0) {
        counterLabel->SetText(TextTable::GetText(popup::kReviveCounterKey) + std::to_string(counter));
        counter -= 1;
        if (counter < 0) counterLabel->SetText("");
    }
    SetMessage(MessageText());
}

void ConfigDetailPopup::ShowMessage() {
    if (messageLabel) messageLabel->gameObject()->SetActive(true);
}

void ConfigDetailPopup::CheckRevived() {
    IReviveState* state = engine::Service<IReviveState>::Find();
    // Closes the popup whichever way the character got up. Without the service it stays open.
    if (state != nullptr && state->LocalPlayerRevived()) Close();
}

void ConfigDetailPopup::OnButton(engine::GameObject* sender) {
    int32_t which = 0;
    if (sender != nullptr) {
        if (sender->name() == popup::kReviveHereName)
            which = 0;
        else if (sender->name() == popup::kRevivePointName)
            which = 1;
        else
            return;
    }
    // In mode 1 both buttons lead to the same request, so nothing is spent there.
    if (which == 1 || mode == 1)
        RequestRevive();
    else
        ReviveInPlace();
}

// Sends the request and leaves the popup open; closing is left to other calls.
void ConfigDetailPopup::RequestRevive() {
    TableMessageBuilder::Build(TableMessageBuilder::Make(GameState::ReviveMode(), 0));
}

// Uses the item or a free revive if there is one, and otherwise turns to a paid revive, which is
// confirmed first unless the question counts as answered.
void ConfigDetailPopup::ReviveInPlace() {
    std::optional<std::array<int32_t, 4>> row = popup::ItemRow(popup::kReviveItemKey);
    const int32_t items = row ? (*row)[0] : 0;
    std::optional<int32_t> free = FreeReviveCount();
    // An unknown free count is treated as zero here.
    if (items == 0 && free.value_or(0) < 1) {
        if (KeyedTipPopup::Answered(popup::kReviveTipKey)) {
            ConfirmPaidRevive();
            return;
        }
        KeyedTipPopup::SetVisible(true);
        // At least one unit is charged for: with no offer, or a price count of 0, the price is
        // that of a single unit, and a count of 3 gives three times as much.
        const int32_t price = popup::kRevivePricePerCount * std::max(1, reviveOffer ? reviveOffer->priceCount : 1);
        TipCallback confirm;
        confirm += engine::Callback<void()>(this, &ConfigDetailPopup::ConfirmPaidRevive);
        // The question stays open after this returns and calls back into this popup, which is why
        // Close withdraws it under the same key.
        KeyedTipPopup::Show(popup::kReviveTipKey, TextTable::GetText(popup::kReviveAskKey) + std::to_string(price),
                            std::move(confirm), {}, TextTable::GetText(popup::kReviveAskToggleKey),
                            TextTable::GetText(popup::kReviveAskTitleKey));
        return;
    }
    TableMessageBuilder::Build(TableMessageBuilder::Make(2, popup::kReviveItemId));
    // The count of free revives never goes below zero: a revive by the item
    // with no free revive left would otherwise leave the shared record at
    // -1 free revives, a count no server sent and no reader can show.
    if (IReviveState* state = popup::ReviveState(); state != nullptr && free && *free >= 1)
        state->SetFreeReviveCount(*free - 1);
}

// Reached from the question's confirmation, or directly when the question was already answered.
void ConfigDetailPopup::ConfirmPaidRevive() { Notify(popup::kHubMsg0444Notification, engine::Value(int32_t(2))); }

void ConfigDetailPopup::OpenLinkedWindow(engine::GameObject*) {
    // The mode is put into the shared state before the request to open the window goes out.
    if (IReviveState* state = popup::ReviveState()) state->SetLinkedWindowMode();
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{popup::kReviveLinkedWindow, 0, 0, {}});
}

void ConfigDetailPopup::ForgetDeath() {
    killer.reset();
    droppedItems.reset();
}

void ConfigDetailPopup::Close() {
    // A second Close ends here, so the notification and the release below aren't repeated.
    if (!isOpen) return;
    if (GameState::CurrentMapId() < 20000) Notify(popup::kReviveMapNotification, engine::Value(int32_t(1)));
    // Emptied only if it still points at this popup, so a newer one keeps its place.
    if (instance.get() == this) instance = {};
    // The paid revive's question ends with the death it was asked for: once
    // the countdown or another way has revived the player, a question left
    // open would stand over the map and could still buy a revive for a
    // character that is up.
    KeyedTipPopup::Withdraw(popup::kReviveTipKey);
    // Closed while the character is still down (every window closed when a
    // death during automatic play is looked at again), the death goes on:
    // the popup shown for it anew still names who struck it down, and so
    // still offers the revive point.
    IReviveState* state = engine::Service<IReviveState>::Find();
    // Without the service nothing can tell that the character is still down, so the records are
    // dropped.
    if (state == nullptr || state->LocalPlayerRevived()) ForgetDeath();
    // Ends the countdown and the revive check, so neither acts on a closed window.
    CancelInvoke();
    WindowBase::Close();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(popup::kReviveBackgroundBundle, popup::kReviveBackgroundFolder));
}

}  // namespace ui
