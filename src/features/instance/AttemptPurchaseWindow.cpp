/*
 * Lets the player choose how many further attempts to buy, shows their quoted cost and sends the
 * order. A change of count is clamped and sent as a price query through the facade; the quote
 * comes back through ApplyPrice, which stores it in static fields and repaints the open window.
 * Because the quote is static, it outlives a window and a reply needs no open one. The entry being
 * bought is read from InstanceWindow::purchaseEntry whenever a map id or limit is needed, so that
 * key must be set before the window is built and stay put until the purchase is sent.
 */
#include "features/instance/AttemptPurchaseWindow.h"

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
#include "features/instance/InstancePanelKit.h"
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

// The open window, set by the constructor and Awake and emptied by Close. Instance reads it, so
// after Close a late price reply is stored but repaints nothing.
engine::Handle<engine::Object> gPurchase;
// The parts stand about the frame's centre; the cost line's caption, cost
// (right-aligned) and the gap kept between the two.
constexpr float kCentreX = 170, kCentreY = -116;
// Offsets from the centre: the cost ends at x 170 + 100 = 270 and its caption starts at 170 + 43 =
// 213 or further left.
constexpr float kCostLineY = -26, kCostCaptionX = 43, kCostRightX = 100, kCostGap = 8;
// Without a local player the balance counts as 0, so a positive cost is shown in red.
int32_t OwnCurrency() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->OwnBalances.value1 : 0;
}

}  // namespace

// ---------------------------------------------------------------- purchase window

AttemptPurchaseWindow* AttemptPurchaseWindow::Instance() {
    return dynamic_cast<AttemptPurchaseWindow*>(gPurchase.get());
}

AttemptPurchaseWindow::AttemptPurchaseWindow() { gPurchase = engine::Handle<engine::Object>(this); }

// The engine knows the component from its Awake on.
void AttemptPurchaseWindow::Awake() { gPurchase = engine::Handle<engine::Object>(this); }

AttemptPurchaseWindow::~AttemptPurchaseWindow() = default;

// For kSpecialMap the reply changes the cost alone: quotedMax and priceText keep what an earlier
// reply for another map left there. basePrice is set to kStep (5) whatever the reply holds.
void AttemptPurchaseWindow::ApplyPrice(int32_t mapId, int32_t cost, int32_t max, const std::string& text) {
    basePrice = kStep;
    quotedCost = cost;
    if (mapId != kSpecialMap) {
        quotedMax = max;
        priceText = text;
    }
    if (auto* w = Instance()) w->Refresh();
}

// The table's map id wins; when it is 0 the leading digits of the entry key serve instead, so a
// key "12_3" gives 12. A key that starts with no digit leaves parsed at 0.
int32_t AttemptPurchaseWindow::PurchaseMapId() {
    const std::string& key = InstanceWindow::purchaseEntry;
    const int32_t id = ConfigPath::GetInt(InstanceTable::Node(key), n::kInstanceKeyMapId);
    if (id != 0) return id;
    int32_t parsed = 0;
    std::from_chars(key.data(), key.data() + key.size(), parsed);
    return parsed;
}

int32_t AttemptPurchaseWindow::Purchasable() const {
    return ConfigPath::GetInt(InstanceTable::Node(InstanceWindow::purchaseEntry), n::kInstanceKeyPurchasable);
}

// The widgets lie around the window's centre (170, -116): the step line
// (y 10) above the cost line (y -26) and the buy button.
void AttemptPurchaseWindow::OnBuilt() {
    // The special map sells points, not attempts: its frame is 47 higher (280 against 233) to hold
    // the two extra lines added further down.
    const bool points = MapId() == kSpecialMap;
    Init(340, points ? 280 : 233);
    SetBackgroundSprite(n::kInstanceBuyFrameSprite);
    // The parts stand about the frame's centre, measured from the window's
    // own origin (the frame's top left corner; the content root lies a
    // header lower).
    engine::GameObject* root = gameObject();
    constexpr float cx = kCentreX, cy = kCentreY;
    SizedSprite(root, n::kInstanceBuyBackSpriteA, cx, cy, 312, 207, 1)->gameObject()->SetName(n::kInstanceBuyBackA);
    SizedSprite(root, n::kInstanceBuyBackSpriteB, cx, cy, 312, 207, 0)->gameObject()->SetName(n::kInstanceBuyBackB);
    const auto click = uikit::UIObjectEventHandler::Callback(this, &AttemptPurchaseWindow::OnStepClick);
    // The name given here is what OnStepClick compares later, so the three buttons can share one
    // callback. Places are offsets from the centre: plus, at 17 and 11, lands at 187 and -105.
    auto step = [&](const char* name, const char* sprite, float x, float y, int32_t w) {
        auto cell = UIFactory::CreateIconCell(root, name, sprite, sprite, sprite, int(cx + x), int(cy + y), click,
                                              n::kInstanceBuyButtonStyle, true);
        cell->SetSize(w, 35);
        cell->SetDepth(2);
        return cell;
    };
    plusButton = step(n::kInstanceBuyPlusName, n::kInstanceBuyPlusSprite, 17, 11, 35);
    minusButton = step(n::kInstanceBuyMinusName, n::kInstanceBuyMinusSprite, -128, 10, 35);
    maxButton = step(n::kInstanceBuyMaxName, n::kInstanceBuyMaxSprite, 102, 10, 90);
    maxButton->SetText(Text(n::kInstanceTextMax), true);
    plusButton->SetText(n::kInstanceBuyPlusCaption, true);
    minusButton->SetText(n::kInstanceBuyMinusCaption, true);
    countInput = ui::UIFactory::CreateNumberLabelView(
        root, ui::NumberLabelView::kObjectName, 95, 30, int(cx - 103), int(cy + 10),
        ui::NumberLabelView::GameDelegate(this, &AttemptPurchaseWindow::OnCountInput));
    countInput->gameObject()->SetName(n::kInstanceBuyCountName);
    countInput->SetInt(kInputMax);
    countInput->SetValue(1);
    costBar = SizedSprite(root, n::kInstanceBuyCostBarSprite, cx, cy - 26, 297, 30, 2);
    countCaption = Label(root, Text(n::kInstanceTextCount), cx - 141, cy - 26, 3, Pivot::Left);
    costCaption = Label(root, Text(n::kInstanceTextCost), cx + kCostCaptionX, cy + kCostLineY, 3, Pivot::Left);
    // The price text has the line above the steps: on the cost line it
    // would cover the cost caption and value.
    priceLabel = Label(root, "", cx, cy + 56, 3, Pivot::Center, 22);
    costLabel = Label(root, "", cx + kCostRightX, cy + kCostLineY, 3, Pivot::Right);
    buyButton = UIFactory::CreateWidget(root, Text(n::kInstanceTextBuy), int(cx), int(cy - 71), 104, 48, 24);
    buyButton->SetDepth(2);
    buyButton->onClick = uikit::UIObjectEventHandler::Callback(this, &AttemptPurchaseWindow::OnBuy);
    currencyIcon = SizedSprite(root, n::kInstanceCurrencySprite, cx + 125, cy - 26, 26, 26, 3);
    // x and y repeat the place given at creation (295 and -142); what this adds is the z of -0.01.
    currencyIcon->transform()->SetLocalPosition(Vector3(cx + 125, cy - 26, -0.01f));
    // The points line is written once, here, from SceneState::InstanceValue2; Refresh does not
    // touch it. On other maps pointsLabel stays empty.
    if (points) {
        // The side panel's points: how many one may still buy.
        pointsLabel = Label(root, Text(n::kInstanceTextBuyPoints) + std::to_string(SceneState::InstanceValue2),
                            cx - 141, cy - 100, 3, Pivot::Left);
        Label(root, Text(n::kInstanceTextBuyPointsNote), cx - 156, cy - 130, 3, Pivot::Left, 20);
    }
    // The query asks for the price of the starting count. Refresh then paints the quote already
    // stored, and ApplyPrice paints again when the reply is handed over.
    SendQuery();
    Refresh();
}

// Copies count and the static quote into the widgets. ApplyPrice can reach a window whose widgets
// are not built yet, hence the early return on costLabel.
void AttemptPurchaseWindow::Refresh() {
    if (!costLabel) return;
    priceLabel->SetText(priceText);
    if (countInput) countInput->SetValue(count);
    shownCost = quotedCost;
    // A balance equal to the cost is enough and stays white.
    if (OwnCurrency() >= shownCost)
        costLabel->SetColor(1, 1, 1, 1);
    else
        costLabel->SetColor(1, 0, 0, 1);
    // The text must be set before the caption is placed, as the cost's printed width is measured
    // next.
    costLabel->SetText(std::to_string(shownCost));
    // The caption keeps its place unless the cost, growing to the left,
    // would run into it: then it stands a gap left of the cost.
    if (costCaption) {
        // With a cost 40 wide and a caption 50 wide, the cost starts at 60 and the caption moves
        // to 60 - 8 - 50 = 2. With widths of 20 and 25 the sum gives 47, so the caption stays at
        // 43.
        const float costLeft = kCostRightX - costLabel->GetPrintedSize().x;
        const float x = std::min(kCostCaptionX, costLeft - kCostGap - costCaption->GetPrintedSize().x);
        costCaption->transform()->SetLocalPosition(Vector3(kCentreX + x, kCentreY + kCostLineY, 0));
    }
}

// The lower bound is applied last and wins: a count of 7 with 3 purchasable becomes 3, but with 0
// purchasable the result is still 1.
void AttemptPurchaseWindow::ClampCount() { count = std::max(1, std::min(count, Purchasable())); }

// Sends the count as it stands, so callers clamp first; otherwise the quote would be for a number
// that cannot be chosen.
void AttemptPurchaseWindow::SendQuery() {
    framework::Send(AppFacade::Instance(), HubNote::Msg0499, HubEntryTable{MapId(), count, OwnCurrency()});
}

// With toMax the delta is ignored and the smaller of quotedMax and Purchasable is taken. The
// Refresh at the end shows the new count at once, beside the old cost until the new quote arrives.
void AttemptPurchaseWindow::Step(int32_t delta, bool toMax) {
    if (toMax)
        count = std::min(quotedMax, Purchasable());
    else
        count += delta;
    ClampCount();
    SendQuery();
    Refresh();
}

void AttemptPurchaseWindow::OnStepClick(engine::GameObject* button) {
    const std::string name = button ? button->name() : std::string();
    if (name == n::kInstanceBuyPlusName)
        Step(1, false);
    else if (name == n::kInstanceBuyMinusName)
        Step(-1, false);
    else if (name == n::kInstanceBuyMaxName)
        Step(0, true);
}

// The clamped count is written back, so typing 50 with 3 purchasable shows 3. There is no Refresh
// here: the cost label changes when ApplyPrice brings the reply.
void AttemptPurchaseWindow::OnCountInput() {
    if (!countInput) return;
    count = countInput->GetValue();
    ClampCount();
    countInput->SetValue(count);
    SendQuery();
}

// Limits the value to 0 to 999 and goes through the keypad path instead of setting count directly,
// so that the clamp and the query in OnCountInput apply as they do for typed input.
void AttemptPurchaseWindow::SetCountInput(int32_t value) {
    if (countInput) countInput->OnKeypadValue(std::clamp(value, 0, kInputMax));
}

// The special map has its own message and leaves lastCount alone; elsewhere lastCount keeps the
// number ordered after the window is gone. The window closes right after sending, without waiting
// for an answer.
void AttemptPurchaseWindow::OnBuy(engine::GameObject*) {
    if (MapId() != kSpecialMap) {
        framework::Send(AppFacade::Instance(), HubNote::Msg0501, count);
        lastCount = count;
    } else {
        framework::Send(AppFacade::Instance(), HubNote::Msg0897, count);
    }
    Close();
}

// The handle is dropped here so that Instance stops returning a closed window.
void AttemptPurchaseWindow::Close() {
    WindowBase::Close();
    gPurchase = {};
}

}  // namespace features
