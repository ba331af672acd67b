/*
 * Builds one of three side panels, picked by kind, and handles its presses. Build creates the
 * widgets and four tier cards, then calls ChooseTier, which moves the frame, rebuilds the reward
 * row and refreshes the attempts or cost line. The chosen tier lives in selectedTier, where
 * OnEnter, OnSweep and RefreshCostLabel read it. Windows opened for entering or buying get their
 * input through static fields, written before OpenByName. Kind 1 adds a sweep behind a confirm
 * dialog and a purchase popup that Update hides after a press.
 */
#include "features/instance/InstanceSidePanel.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/InstancePanelKit.h"
#include "features/instance/InstanceTierCard.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// Panel A's sweep without the currencies: the offer of the currency window
// (its text and caption), and the notice while that window is closed.
constexpr int32_t kSweepCurrencyText = 101305, kSweepCurrencyCaption = 100614, kClosedText = 102219;

}  // namespace

// ---------------------------------------------------------------- side panels

const JsonValue* InstanceSidePanel::PanelNode() const { return InstanceTable::Node(InstanceTabs::Panel(kind)); }

// Start runs this, and kind decides which widgets, sizes and positions come out, so kind must hold
// its final value before then. Handles of widgets that a kind does not build stay empty, and later
// methods test them.
void InstanceSidePanel::Build() {
    engine::GameObject* go = gameObject();
    const JsonValue* node = PanelNode();
    SizedSprite(go, n::kInstanceBackSprite, 0, kind == 1 ? 0 : -10, 940, kind == 1 ? 402 : 420, 0);
    helpLink = UIFactory::CreateLabelButton(go, Text(n::kInstanceTextHelpLink), -420, -274,
                                            uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::ShowHelp));
    helpLink->SetEffectStyle(0);
    // Panel B's link aligns its text; the label stays centred on its place.
    if (kind == 2) helpLink->SetAlignment(1);
    // Kind 1 pays with points and gets the cost line, the buy button and the currency icon; the
    // others get the attempts line. ChooseTier and RefreshCostLabel rely on this split: costLabel
    // exists for kind 1 alone, attemptsLabel for the others.
    if (kind == 1) {
        caption = Label(go, Text(n::kInstanceTextPanelCaption), -159, -188, 3);
        caption->SetEffectStyle(0);
        costCaption = UIFactory::CreateLabelB(go, Text(n::kInstanceTextPanelCostCaption), 111, -270, 100, 30, 20);
        costCaption->SetColor(19 / 255.0f, 60 / 255.0f, 19 / 255.0f, 1);
        costLabel = UIFactory::CreateLabelB(go, "", 0, 0, 150, 30, 20);
        costLabel->SetPivot(Pivot::Right);
        costLabel->transform()->SetLocalPosition(Vector3(-60, -280, 0));
        buyButton =
            UIFactory::CreateButton(go, n::kInstanceBuySprite, -24, -275,
                                    uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::ShowPurchasePopup));
        buyButton->SetDepth(3);
        currencyIcon = UIFactory::CreateButton(go, n::kInstanceCurrencySprite, 89, -277);
        currencyIcon->SetDepth(3);
    } else {
        attemptsLabel = UIFactory::CreateLabelB(go, "", 111, -270, 100, 30, 20);
        attemptsLabel->SetColor(0, 0, 0, 1);
        attemptsLabel->transform()->SetLocalPosition(Vector3(-405, -163, 0));
        attemptsLabel->SetOverflowMethod(3);
        attemptsLabel->SetDimensions(300, 10);
    }
    enterButton = UIFactory::CreateWidget(go, Text(n::kInstanceTextEnter), kind == 1 ? -117 : -5,
                                          kind == 1 ? -235 : -257, 125, 60, 24);
    enterButton->SetFontSize(22);
    enterButton->SetLabelEffect(0, 1, 1, 1, 1);
    enterButton->onClick = uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::OnEnter);
    if (kind == 1) {
        sweepButton = UIFactory::CreateWidget(go, Text(n::kInstanceTextSweep), 117, -235, 125, 60, 24);
        sweepButton->SetFontSize(22);
        sweepButton->SetLabelEffect(0, 1, 1, 1, 1);
        sweepButton->onClick = uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::OnSweep);
    }
    // These coordinates do not last: ChooseTier below makes the frame a child of the chosen card
    // and centres it there.
    frame = SizedSprite(go, n::kInstanceFrameSprite, -351, 53, kind == 2 ? 242 : 223, kind == 2 ? 324 : 282, 2);
    // The panel opens on the tier that LastReachedTier returns for the player's level; ChooseTier
    // clamps it to 0-3 before using it as an index.
    selectedTier = InstanceRules::LastReachedTier(OwnLevel(), node);
    // Panel B keeps its cards under a holder.
    if (kind == 2) {
        cardHolder = UIFactory::AddChildAt(go, 0, 0, 0);
        cardHolder->SetName(n::kInstanceCardHolderName);
    }
    engine::GameObject* holder = cardHolder ? cardHolder.get() : go;
    for (int32_t i = 0; i < 4; ++i) {
        // Kind 2 spaces its cards 230 apart around the centre: -345, -115, 115, 345. The others
        // start at the left with a step of 235: -351, -116, 119, 354.
        const float x = kind == 2 ? float(2 * i - 3) * 115 : 235.0f * float(i) - 351;
        const float y = kind == 2 ? 32 : 53;
        auto card = UIFactory::AddChildAt(holder, x, y, 0);
        card->SetName(n::kInstanceTierCardPrefix + std::to_string(i));
        engine::Handle<InstanceTierCard> tierCard;
        if (kind == 1)
            tierCard = card->AddComponent<InstanceTierCardA>();
        else if (kind == 2)
            tierCard = card->AddComponent<InstanceTierCardB>();
        else
            tierCard = card->AddComponent<InstanceTierCardC>();
        // Cards count tiers from 1 while selectedTier and both arrays count from 0, so the card at
        // index 2 gets tierIndex 3.
        tierCard->tierIndex = i + 1;
        tierCards[size_t(i)] = tierCard;
        card->AddComponent<engine::BoxCollider>()->SetSize(Vector3(225, 280, 0));
        uikit::UIEventRelay::Get(card.get())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::OnCardClick);
        cards[size_t(i)] = card;
    }
    // This comes after the loop and after the labels, because ChooseTier attaches the frame to a
    // card and writes the cost or attempts line.
    ChooseTier(selectedTier);
    // The guide that led to panel A or C ends on it.
    if ((kind == 1 || kind == 3) && GuideSession::IsCurrent(std::string(InstanceTabs::Panel(kind))))
        GuideSession::End();
    // The points can change while the panel is open, so the cost line is rewritten every 0.5
    // seconds. The call goes by method name, so renaming the method means changing this constant
    // too.
    if (kind == 1) InvokeRepeating(n::kInstancePanelRefreshMethod, kRefreshRepeat, kRefreshRepeat);
}

void InstanceSidePanel::OnCardClick(engine::GameObject* card) {
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == card) ChooseTier(int32_t(i));
}

void InstanceSidePanel::ChooseTier(int32_t tier) {
    selectedTier = std::clamp(tier, 0, 3);
    engine::GameObject* card = cards[size_t(selectedTier)].get();
    if (frame && card) {
        frame->transform()->SetParent(card->transform(), false);
        frame->transform()->SetLocalPosition(Vector3(0, 0, 0));
    }
    const JsonValue* node = PanelNode();
    // The reward list is stored under a key that ends in the tier number from 0 to 3. A missing
    // node, or one that is not an array, counts as zero rewards and leaves an empty row.
    const JsonValue* rows =
        ConfigPath::GetNode(node, std::string(n::kInstanceKeyRewards) + std::to_string(selectedTier));
    // The old row takes its cells with it, so rewardCells and rewardX are emptied at the same
    // time; otherwise they would describe the previous tier.
    if (rewardRow) engine::Object::Destroy(rewardRow.get());
    rewardRow = UIFactory::AddChildAt(gameObject(), kind == 1 ? -185 : 0, kind == 1 ? -132 : -172, 0);
    rewardX.clear();
    rewardCells.clear();
    const int32_t count = rows && rows->IsArray() ? int32_t(rows->AsArray().size()) : 0;
    for (int32_t i = 0; i < count; ++i) {
        const JsonValue& row = rows->AsArray()[size_t(i)];
        auto item = ui::ItemUtil::GetItemData(ConfigPath::GetString(&row, n::kInstanceKeyItem).value_or(""));
        // When the lookup finds no item, the count is skipped and SetOrClearData receives the
        // empty pointer, so the cell still takes its place in the row.
        if (item) item->count = ConfigPath::GetInt(&row, n::kInstanceKeyCount);
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(rewardRow.get(), 93.0f * float(i), 0, 0);
        cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        cell->SetDepth(4);
        cell->SetOrClearData(item);
        cell->ShowCountLabel(false);
        cell->SetContextKind(12);
        rewardCells.push_back(cell);
    }
    if (kind != 1) {
        // For kinds 2 and 3 the row's start depends on the number of rewards, so the row is moved
        // once the count is known. rewardX holds each cell's x in panel coordinates: a row
        // starting at -100 gives -100, -7, 86.
        const float x = InstanceRules::RewardRowX(count);
        rewardRow->transform()->SetLocalPosition(Vector3(x, -172, 0));
        for (int32_t i = 0; i < count; ++i) rewardX.push_back(x + 93.0f * float(i));
    } else {
        for (int32_t i = 0; i < count; ++i) rewardX.push_back(-185 + 93.0f * float(i));
    }
    // Records are keyed by map id, ten apart per tier: kind 2 with tier 3 looks up 23000 + 30 =
    // 23030.
    const JsonValue* record = InstanceTable::Record(node, BaseMap() + 10 * selectedTier);
    if (kind == 1) {
        RefreshCostLabel();
    } else if (record && attemptsLabel) {
        attemptsLabel->SetText(Text(n::kInstanceTextAttempts) + std::to_string(InstanceTable::RecordField(record, 2)) +
                               "/" + ConfigPath::GetString(node, n::kInstanceKeyTotal).value_or(""));
    }
}

// Checks the entry conditions, then hands map and tier to SceneInstanceWindow and opens it. A
// failed check shows a notice and returns, so the targets keep their earlier values.
void InstanceSidePanel::OnEnter(engine::GameObject*) {
    const JsonValue* node = PanelNode();
    // TierLevel takes tiers counted from 1, hence the + 1: selectedTier 0 asks for the level of
    // tier 1.
    if (OwnLevel() < InstanceRules::TierLevel(node, selectedTier + 1)) {
        ShowNotice(Text(n::kInstanceTextLevel));
        return;
    }
    // Kind 1 is limited by points, and having exactly this tier's cost is enough. Kinds 2 and 3
    // are refused instead when the two item counts are equal, which the notice reports as a matter
    // of bag slots.
    if (kind == 1) {
        if (SceneState::InstanceValue1 <
            ConfigPath::GetInt(node, std::string(n::kInstanceKeyCost) + std::to_string(selectedTier))) {
            ShowNotice(Text(n::kInstanceTextNoAttempts));
            return;
        }
    } else if (ItemCatalog::Instance().GetCount() == ItemCatalog::Instance().CountEntries()) {
        ShowNotice(Text(n::kInstanceTextBagSlots));
        return;
    }
    // The map id stays the panel's base and the tier travels apart in TargetLevel. The sweep
    // differs: it adds ten per tier to the id.
    SceneInstanceWindow::TargetMapId = BaseMap();
    SceneInstanceWindow::TargetLevel = selectedTier;
    InstanceEnterTarget::entry = node ? InstanceTabs::Panel(kind) : "";
    OpenByName(SceneInstanceWindow::kWindowName);
}

void InstanceSidePanel::ShowHelp(engine::GameObject*) {
    const char* key = kind == 1 ? n::kInstanceTextHelpA : kind == 2 ? n::kInstanceTextHelpB : n::kInstanceTextHelpC;
    if (TextPopup* popup = TextPopup::Show(Text(key), -1)) popup->Show();
}

void InstanceSidePanel::OnSweep(engine::GameObject*) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    const int32_t vip = own ? own->Field21 : 0;
    // Values from 104 up pass. Without a local player vip is 0, so the call ends here and own is
    // set for the rest of the method.
    if (vip <= 103) {
        ShowNotice(Text(n::kInstanceTextSweepVip));
        return;
    }
    ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
    if (!dialog) return;
    // The two currencies that pay for a sweep: too few offer the currency window.
    const int64_t held = own ? int64_t(own->OwnBalances.value3) + own->OwnBalances.value4 : 0;
    // At least 10 of both currencies together are needed: 6 and 4 pass, 6 and 3 do not. The first
    // value is widened before adding, so the sum is formed in 64 bits.
    if (held <= 9) {
        ui::DialogCallback open;
        open += engine::Callback<void()>(this, &InstanceSidePanel::OpenCurrencyWindow);
        dialog->Show(TextTable::GetTextById(kSweepCurrencyText), std::move(open),
                     TextTable::GetTextById(kSweepCurrencyCaption), {}, 0, false, 24, 400, 250);
        return;
    }
    // The button settings are static fields of ConfirmDialog, so they are written before Show.
    ui::ConfirmDialog::showSecondButton = true;
    ui::ConfirmDialog::firstCaption = Text(n::kInstanceTextConfirm);
    ui::ConfirmDialog::secondCaption = Text(n::kInstanceTextCancel);
    ui::DialogCallback ok;
    ok += engine::Callback<void()>(this, &InstanceSidePanel::OnSweepConfirmed);
    const std::string text = Text(n::kInstanceTextSweepPrompt) + Text(n::kInstanceTextPanelSweepName) +
                             Text((std::string(n::kInstanceTextTier) + std::to_string(selectedTier)).c_str()) +
                             Text(n::kInstanceTextPanelSweepSuffix);
    dialog->Show(text, std::move(ok), ui::ConfirmDialog::firstCaption, {}, 0, false, 24, 400, 250);
}

// Runs when the currency offer is accepted; Switch06 decides between opening the window and
// showing the notice.
void InstanceSidePanel::OpenCurrencyWindow() {
    if (ui::GameGlobals::Switch06)
        OpenByName(Module21Entry::kWindowName);
    else
        ShowNotice(TextTable::GetTextById(kClosedText));
}

// Called by ChooseTier and by the repeat started in Build. Returns at once for kinds 2 and 3,
// which have no cost label.
void InstanceSidePanel::RefreshCostLabel() {
    if (!costLabel) return;
    const int32_t cost =
        ConfigPath::GetInt(PanelNode(), std::string(n::kInstanceKeyCost) + std::to_string(selectedTier));
    const int32_t have = SceneState::InstanceValue1;
    // Both formats get the cost as argument 0 and the points held as argument 1. With cost 20 and
    // 15 held the short text is used; with 20 held, the enough text.
    const char* format = have >= cost ? n::kInstanceTextCostEnough : n::kInstanceTextCostShort;
    costLabel->SetText(Text(n::kInstanceTextCostPrefix) +
                       framework::FormatIndexedSafe(Text(format), {std::to_string(cost), std::to_string(have)}));
}

// Builds the popup on the first press and afterwards just activates it again, so its children and
// callbacks are created once.
void InstanceSidePanel::ShowPurchasePopup(engine::GameObject*) {
    if (!purchasePopup) {
        purchasePopup = UIFactory::AddChildAt(gameObject(), 52, -158, 0);
        purchasePopup->SetName(n::kInstancePurchasePopupName);
        purchasePopup->AddComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());
        engine::GameObject* popup = purchasePopup.get();
        auto back =
            UIFactory::CreateButton(popup, n::kInstancePurchasePopupSprite, 68, -4,
                                    uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::KeepPurchasePopup));
        back->SetSize(310, 150);
        auto option = [&](const char* key, float y, void (InstanceSidePanel::*handler)(engine::GameObject*)) {
            auto l = UIFactory::CreateLabelWithCollider(
                popup, Text(key), -73, int(y), uikit::UIObjectEventHandler::Callback(this, handler), 150, 30, 20);
            l->SetColor(0, 0, 0, 1);
            l->SetEffectStyle(0);
        };
        option(n::kInstanceTextPopupBuy, 35, &InstanceSidePanel::OpenAttemptPurchase);
        option(n::kInstanceTextPopupBenefit, 3, &InstanceSidePanel::OpenBenefitView);
        auto note = UIFactory::CreateLabelB(popup, Text(n::kInstanceTextPopupNote), -73, -18, 300, 50, 22);
        note->SetColor(0, 0, 0, 1);
    }
    purchasePopup->SetActive(true);
}

void InstanceSidePanel::Update() {
    // The hide waits 0.2 seconds so that the press can still reach the popup: an option can get
    // its click, and the background can cancel the hide through KeepPurchasePopup.
    if (engine::Input::GetMouseButtonDown(0) && purchasePopup && purchasePopup->activeSelf())
        Invoke(n::kInstancePanelHideMethod, kHideDelay);
}

void InstanceSidePanel::HidePurchasePopup() {
    if (purchasePopup) purchasePopup->SetActive(false);
}

// A press on the popup's background keeps it (the cost line's repeat stops
// with the pending hide).
void InstanceSidePanel::KeepPurchasePopup(engine::GameObject*) { CancelInvoke(); }

// Prepares the purchase of points and opens the window for it. The table entry and the static
// fields are filled before OpenByName; without a node for this panel nothing is written or opened.
void InstanceSidePanel::OpenAttemptPurchase(engine::GameObject*) {
    const std::string name = InstanceTabs::Panel(kind);
    if (!InstanceTable::Node(name)) return;
    // The panel's node is the entry bought: the points' map and how many
    // may be bought.
    InstanceTable::SetMapAndPurchasable(name, AttemptPurchaseWindow::kSpecialMap, SceneState::InstanceValue2);
    InstanceWindow::purchaseEntry = name;
    AttemptPurchaseWindow::priceText = framework::FormatIndexedSafe(
        Text(n::kInstanceTextPointsPriceFormat),
        {ConfigPath::GetString(InstanceTable::Node(name), n::kInstanceKeyPriceName).value_or(""),
         Text(n::kInstanceTextPointsPriceUnit)});
    AttemptPurchaseWindow::quotedMax = SceneState::InstanceValue2;
    OpenByName(n::kInstancePurchaseWindow);
}

void InstanceSidePanel::OpenBenefitView(engine::GameObject*) { OpenByName(n::kInstanceBenefitWindow); }

void InstanceSidePanel::OnSweepConfirmed() {
    // The tier is read at confirmation, not taken from the prompt. Kind 1 with tier 2 gives 22000
    // + 20 = 22020.
    InstanceSweepTarget::mapId = BaseMap() + 10 * selectedTier;
    // The sweep window (the request hub's map result window) shows this
    // map; the sweep's reply opens it with the result.
    MapResultWindow::CurrentMapId = InstanceSweepTarget::mapId;
    framework::Send(AppFacade::Instance(), HubNote::Msg0382, InstanceSweepTarget::mapId);
}

}  // namespace features
