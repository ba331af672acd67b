/*
 * Builds and runs the shop window: a row of page icons, a panel with the current offer, effects
 * laid over both, and a popup with the rules. A click on an icon makes the selector send
 * PageIndex, which fetches the offer, and PageSwitch, which comes back through the mediator to
 * ShowPage and plays the page's effect. The panel keeps no copy of the offer; it redraws from
 * Module91State when told to and sends purchases as notifications. Effects are loaded from bundles
 * and placed when their load ends, so code after a load call cannot count on them. OnBuilt puts
 * the parts together and Close takes them apart again.
 */
#include "features/module91/Module91Window.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/LinkPreparation.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module91/Module91Names.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ModelOverWidgets.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kCentre = 4;
// ---- the selector
struct IconPlace {
    float iconX, iconY, plateX, plateY;
};
// The array index is the page number. The plate sits about 80 units below its icon, as in page 0
// with -300 and -380.
constexpr IconPlace kIconPlaces[5] = {{155, -300, 160, -380},
                                      {355, -205, 360, -285},
                                      {545, -120, 550, -200},
                                      {730, -167, 733, -245},
                                      {845, -300, 850, -380}};
// The hit box is smaller than the drawn icon to keep neighbours apart. Pages 3 and 4 are 115 apart
// across and 133 down: boxes of 120 do not meet, but boxes of the full 154 would overlap.
constexpr int32_t kIconSize = 154, kPlateW = 132, kPlateH = 44, kIconHit = 120, kSlotHit = 138;
// ---- the panel
constexpr float kBackgroundX = 499, kBackgroundY = -279;
constexpr float kFirstButtonX = -255, kButtonsY = -172, kSecondButtonX = 265;
constexpr int32_t kButtonW = 125, kButtonH = 60;
constexpr float kCountY = -132, kFirstCountX = -250, kSecondCountX = 265;
constexpr float kPriceY = -215, kFirstPriceX = -290, kSecondPriceX = 230, kPriceZ = -0.01f;
// The same kind number picks the price's widget in Build and the wallet in the cost check in
// Refresh, so both uses change together.
constexpr int32_t kFirstPriceKind = 2, kSecondPriceKind = 3;
constexpr float kLeftOrnamentX = -370, kRightOrnamentX = 380;
constexpr float kRewardY = -180;
constexpr int32_t kRewardTapMode = 12;
const engine::Color kCaptionColour(255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1);
const engine::Color kGrey(0, 1, 1, 1);
// ---- the window's effects: table entry -> kept position
struct EffectPlace {
    const char* page;
    const char* asset;
    float x, y;
};
// One row per effect, used twice: OnBuilt copies the name and asset into pageTable for loading,
// and PlaceEffect reads the position. An effect missing here can be neither loaded nor placed.
constexpr EffectPlace kEffects[9] = {
    {n::kModule91SecondPriceEffect, n::kModule91EffectSecond, 502, -277},
    {n::kModule91FirstPriceEffect, n::kModule91EffectFirst, 502, -279},
    {n::kModule91ExtraEffect, n::kModule91EffectExtra, 502, -271},
    {n::kModule91ExtraCompanion, n::kModule91EffectCompanion, 502, -271},
    {n::kModule91PageName0, n::kModule91EffectPage0, 157, -301},
    {n::kModule91PageName1, n::kModule91EffectPage1, 354, -201},
    {n::kModule91PageName2, n::kModule91EffectPage2, 542, -125},
    {n::kModule91PageName3, n::kModule91EffectPage3, 733, -169},
    {n::kModule91PageName4, n::kModule91EffectPage4, 849, -299},
};

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// Activating an object that is already active changes nothing, so it is switched off first to make
// a shown effect play again.
void Restart(engine::GameObject* go) {
    go->SetActive(false);
    go->SetActive(true);
}

// The result points into the local player's data and is null without a player. Use it at once and
// do not keep it, since the player object can be replaced.
const framework::OwnBalances* Balances() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &own->OwnBalances : nullptr;
}

// A centred label under the parent, at the next depth of the panel's own
// object (the depth holder).
engine::Handle<uikit::UILabel> CentredLabel(engine::GameObject* parent, engine::GameObject* depthHolder,
                                            const std::string& text, float x, float y, const char* name) {
    auto label = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->gameObject()->SetName(name);
    label->SetPivot(kCentre);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    // Asked for anew with each label, so widgets created later lie above the earlier ones.
    label->SetDepth(uikit::UITools::NextWidgetDepth(depthHolder));
    return label;
}

}  // namespace

// ---------------------------------------------------------------- page selector

std::string Module91PageSelector::PlateImage(int32_t page) { return n::kModule91PlatePrefix + std::to_string(page); }

// Page 2 gives "m91_plate2_icon", or "m91_plate2_icon_on" when selected. Both contain the plate's
// name, and OnIconClick depends on that.
std::string Module91PageSelector::IconImage(int32_t page, bool selected) {
    return PlateImage(page) + n::kModule91IconSuffix + (selected ? n::kModule91SelectedSuffix : "");
}

std::string Module91PageSelector::ImagePath(const std::string& image) {
    return framework::AssetPaths::BundlePathMapped(n::kModule91Bundle, image, n::kModule91ImageFolder);
}

void Module91PageSelector::Init() {
    engine::GameObject* go = gameObject();
    // The lists are indexed by page number, so they must start empty and be filled in page order.
    icons.clear();
    plates.clear();
    for (int32_t k = 0; k < kPages; ++k) {
        const IconPlace& p = kIconPlaces[k];
        auto icon =
            UIFactory::CreateSprite(go, ImagePath(IconImage(k, k == 0)), p.iconX, p.iconY, 0, kIconSize, kIconSize);
        // The icon carries the name of its first image: clicks find the page by it.
        icon->gameObject()->SetName(IconImage(k, k == 0));
        icon->SetDepth(1);
        auto plate = UIFactory::CreateSprite(go, ImagePath(PlateImage(k)), p.plateX, p.plateY, 0, kPlateW, kPlateH);
        plate->SetDepth(1);
        icons.push_back(icon);
        plates.push_back(plate);
    }
    for (auto& icon : icons) {
        icon->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kIconHit, kIconHit, 0));
        uikit::UIEventRelay::Get(icon->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &Module91PageSelector::OnIconClick);
    }
    // Page 0 is the one whose icon was created in its selected form above.
    SetIndex(0);
    // Init runs before OnBuilt has registered the mediator and filled pageTable, so a page
    // announced right now would show no effect. The half second lets both happen first.
    Invoke(n::kModule91AnnounceMethod, 0.5f);
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule91SelectorEffect, n::kModule91EffectKind),
        framework::LoadCallback(this, &Module91PageSelector::OnEffectLoaded));
}

void Module91PageSelector::OnEffectLoaded(framework::LoadParam& loaded) {
    // A repeated load replaces the earlier copy instead of stacking a second one on it.
    if (effect) engine::Object::Destroy(effect.get());
    effect = loaded.bundle ? loaded.bundle->InstantiateGameObject(n::kModule91SelectorEffect)
                           : engine::Handle<engine::GameObject>();
    // The effect is decoration: without it the error is logged and the selector goes on working.
    if (!effect) {
        engine::Debug::LogError(std::string("Module91PageSelector: no effect ") + n::kModule91SelectorEffect);
        return;
    }
    effect->transform()->SetParent(transform(), false);
    // A bundle's copy comes on the default layer, which the UI's camera does
    // not draw: it takes the layer of the UI object it stands on.
    uikit::UITools::SetLayer(effect.get(), gameObject()->layer());
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    effect->transform()->SetLocalPosition(Vector3(502, -188, 0));
    effect->SetName(n::kModule91SelectorEffectName);
    ui::GameObjectUtil::RefreshShaders(effect->transform(), false);
    // Drawn over the selector's icons, under the windows opened over this one.
    ui::ModelOverWidget::AttachOverWindow(effect.get(), gameObject());
}

// Changes the page and requests its offer. An unchanged index returns early, so choosing the same
// page twice sends one request. Icons and effects are not touched here; callers see to those.
void Module91PageSelector::SetIndex(int32_t k) {
    if (k == index) return;
    index = k;
    framework::Send(framework::AppFacade::Instance(), Module91Note::PageIndex, k);
}

// Reads the index at the time it runs, so callers set the index first. It is also the target of
// the delayed call made in Init.
void Module91PageSelector::AnnouncePage() {
    framework::Send(framework::AppFacade::Instance(), Module91Note::PageSwitch, Module91State::PageName(index));
}

// Finds the page from the clicked object's name, then swaps the two icons and switches page. On
// page 0, a click on "m91_plate3_icon" gives k = 3: icon 3 is lit, PageIndex 3 is sent, icon 0
// goes back to normal and "page3" is announced.
void Module91PageSelector::OnIconClick(engine::GameObject* clicked) {
    if (!clicked) return;
    // Saved because SetIndex overwrites the index before the old icon is reset.
    const int32_t old = index;
    const std::string& name = clicked->name();
    int32_t k = -1;
    // A substring is enough because swapping the sprite leaves the object's name alone: page 0
    // keeps "_icon_on" in its name even when unselected. It also relies on one-digit page numbers,
    // as "m91_plate1" would match inside "m91_plate10".
    for (int32_t i = 0; i < kPages && k < 0; ++i)
        if (name.find(PlateImage(i)) != std::string::npos) k = i;
    // A name of no page and a click on the current page are both ignored, so the effect is not
    // replayed.
    if (k < 0 || k == old) return;
    if (size_t(k) < icons.size() && icons[size_t(k)]) icons[size_t(k)]->SetSpriteName(ImagePath(IconImage(k, true)));
    SetIndex(k);
    ResetIcon(old);
    AnnouncePage();
}

void Module91PageSelector::ResetIcon(int32_t i) {
    if (i < 0 || i >= kPages || size_t(i) >= icons.size() || !icons[size_t(i)]) return;
    icons[size_t(i)]->SetSpriteName(ImagePath(IconImage(i, false)));
}

void Module91PageSelector::Previous() {
    // Wraps round: page 0 goes to the last page, kPages - 1.
    SetIndex(index > 0 ? index - 1 : kPages - 1);
    AnnouncePage();
}

void Module91PageSelector::Next() {
    // The last page wraps to page 0.
    SetIndex(index + 1 >= kPages ? 0 : index + 1);
    AnnouncePage();
}

void Module91PageSelector::BuildSlots() {
    slots.clear();
    engine::GameObject* go = gameObject();
    for (int32_t i = 0; i < kPages; ++i) {
        auto sprite = UIFactory::CreateSprite(go, ImagePath(Module91State::SlotName(i)), 0, 0, 0, 1, 1);
        sprite->gameObject()->SetName(Module91State::SlotName(i));
        sprite->SetDepth(uikit::UITools::NextWidgetDepth(go) + 5);
        sprite->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kSlotHit, kSlotHit, 0));
        uikit::UIEventRelay::Get(sprite->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &Module91PageSelector::OnSlotClick);
        slots.emplace_back(sprite->gameObject());
    }
    // Written directly instead of through SetIndex, so building the slots sends no offer request.
    // The layout needs the index, so it comes after.
    index = Module91State::PageIndex();
    LayoutSlots();
}

// Hides the slot of the current page and closes the gap it leaves. With index 2, slots 0, 1, 3 and
// 4 take positions 0 to 3, so slot 3 reads kSlotPositions[4] and [5].
void Module91PageSelector::LayoutSlots() {
    int32_t j = 0;
    for (auto& slot : slots) {
        // A slot that no longer exists uses up no position, since j moves on only after a slot is
        // placed.
        if (!slot) continue;
        if (Module91State::SlotIndex(slot->name()) == index) {
            slot->SetActive(false);
            continue;
        }
        slot->transform()->SetLocalPosition(Vector3(kSlotPositions[2 * j], kSlotPositions[2 * j + 1], 0));
        SetSlotScale(slot.get(), true);
        slot->SetActive(true);
        ++j;
    }
}

void Module91PageSelector::SetSlotScale(engine::GameObject* slot, bool small) {
    if (!slot || !slot->GetComponent<ui::GameSprite>()) return;
    const float s = small ? 0.5f : 1.0f;
    slot->transform()->SetLocalScale(Vector3(s, s, 0));
}

void Module91PageSelector::OnSlotClick(engine::GameObject* clicked) {
    if (!clicked) return;
    // The page comes from the object name given in BuildSlots: "m91_slot3" gives 3, and
    // "m91_slot0" or an unknown name gives 0.
    SetIndex(Module91State::SlotIndex(clicked->name()));
    AnnouncePage();
}

// Destroys the sprites and empties the lists, which leaves ResetIcon and LayoutSlots nothing to
// act on if they are called later.
void Module91PageSelector::Teardown() {
    for (auto& slot : slots)
        if (slot)
            if (auto sprite = slot->GetComponent<ui::GameSprite>()) sprite->DestroySprite();
    slots.clear();
    for (auto& icon : icons)
        if (icon) icon->DestroySprite();
    for (auto& plate : plates)
        if (plate) plate->DestroySprite();
    icons.clear();
    plates.clear();
    // Must name the same path that Init loaded.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule91SelectorEffect, n::kModule91EffectKind));
}

// ---------------------------------------------------------------- offer panel

void Module91OfferPanel::Build() {
    // Depths are always requested for this object, even for widgets that hang under the
    // background. That gives the panel one running order, and the order of creation below decides
    // what covers what.
    engine::GameObject* go = gameObject();
    background = UIFactory::CreateSprite(go, Module91PageSelector::ImagePath(n::kModule91PanelImage), kBackgroundX,
                                         kBackgroundY, 0, 1, 1);
    background->gameObject()->SetName(n::kModule91PanelImage);
    background->SetDepth(uikit::UITools::NextWidgetDepth(go));
    // Most widgets are children of the background, so their positions are relative to it and not
    // to the panel.
    engine::GameObject* back = background->gameObject();
    firstButton = UIFactory::CreateButton(back, ui::skin::kButtonNormal, kFirstButtonX, kButtonsY,
                                          uikit::UIObjectEventHandler::Callback(this, &Module91OfferPanel::OnBuyClick));
    firstButton->SetDimensions(kButtonW, kButtonH);
    firstButton->SetDepth(uikit::UITools::NextWidgetDepth(go));
    auto caption = UIFactory::CreateLabel(
        firstButton->gameObject(),
        std::string(n::kModule91CaptionOpen) + Text(kFirstButtonText) + n::kModule91CaptionClose, -40, 0, 100, 30, 20);
    caption->SetColor(kCaptionColour);
    caption->SetEffectStyle(2);
    // Tied to the button's own depth so that the caption stays in front of it.
    caption->SetDepth(firstButton->GetDepth() + 1);
    secondButton = UIFactory::CreateAt(back, Text(kSecondButtonText),
                                       Module91PageSelector::ImagePath(n::kModule91SecondButtonImage), kButtonW,
                                       kButtonH, kSecondButtonX, kButtonsY);
    secondButton->gameObject()->SetName(n::kModule91SecondButtonName);
    secondButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module91OfferPanel::BuyWithSecondPrice);
    secondButton->SetInt(uikit::UITools::NextWidgetDepth(go));
    auto ornament = [&](const char* image, const char* name, float x) {
        auto sprite = UIFactory::CreateSprite(back, Module91PageSelector::ImagePath(image), x, kButtonsY, 0, 1, 1);
        sprite->gameObject()->SetName(name);
        sprite->SetDepth(uikit::UITools::NextWidgetDepth(go));
        return sprite;
    };
    leftOrnament = ornament(n::kModule91LeftImage, n::kModule91LeftOrnamentName, kLeftOrnamentX);
    rightOrnament = ornament(n::kModule91RightImage, n::kModule91RightOrnamentName, kRightOrnamentX);
    // Both counts and both prices show a placeholder until the first offer arrives and Refresh
    // fills them in.
    firstCountLabel = CentredLabel(back, go, TextFormat(Text(kCountText), {n::kModule91Placeholder}), kFirstCountX,
                                   kCountY, n::kModule91FirstCountName);
    secondCountLabel = CentredLabel(back, go, TextFormat(Text(kCountText), {n::kModule91Placeholder}), kSecondCountX,
                                    kCountY, n::kModule91SecondCountName);
    auto priceView = [&](int32_t kind, float x) {
        auto view = UIFactory::CreateRebuildWidget(back, kind, x, kPriceY, kPriceZ);
        view->SetObject(n::kModule91Placeholder);
        view->SetDepth(uikit::UITools::NextWidgetDepth(go));
        return view;
    };
    firstPriceView = priceView(kFirstPriceKind, kFirstPriceX);
    secondPriceView = priceView(kSecondPriceKind, kSecondPriceX);
    pageLabel = CentredLabel(back, go, TextFormat(Text(kPageText), {Module91State::PageText(0)}), 0, -130,
                             n::kModule91PageLabelName);
    // Placed under the panel itself, so unlike the widgets above its position does not follow the
    // background.
    rulesButton =
        UIFactory::CreateSprite(go, Module91PageSelector::ImagePath(n::kModule91RulesImage), 85, -75, 0, 84, 24);
    rulesButton->gameObject()->SetName(n::kModule91RulesButtonName);
    rulesButton->SetDepth(uikit::UITools::NextWidgetDepth(go));
    // A plain sprite needs a collider to receive clicks; its size repeats the sprite's 84 by 24,
    // so change them together.
    rulesButton->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(84, 24, 0));
    uikit::UIEventRelay::Get(rulesButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module91OfferPanel::ShowRules);
    rewardIcon = UIFactory::AddChildComponent<ui::ItemIconCell>(back, 0, 0, 0);
    rewardIcon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    rewardIcon->transform()->SetLocalPosition(Vector3(0, kRewardY, 0));
    rewardIcon->SetDepth(uikit::UITools::NextWidgetDepth(go));
    rewardIcon->SetContextKind(kRewardTapMode);
    rewardIcon->gameObject()->SetName(n::kModule91RewardIconName);
}

// Redraws the panel from Module91State alone and changes nothing in it, so it can be called at any
// time. Each widget is checked because Clear empties the handles.
void Module91OfferPanel::Refresh() {
    const int32_t page = Page();
    if (pageLabel) pageLabel->SetText(TextFormat(Text(kPageText), {Module91State::PageText(page)}));
    if (firstPriceView)
        firstPriceView->SetObject(scene::CostCheck::Check(Module91State::firstPrice, kFirstPriceKind, true));
    if (secondPriceView)
        secondPriceView->SetObject(scene::CostCheck::Check(Module91State::secondPrice, kSecondPriceKind, true));
    // A negative count is shown as 0, so -1 and 0 look the same.
    auto count = [](int32_t c) { return TextFormat(Text(kCountText), {std::to_string(c < 0 ? 0 : c)}); };
    if (firstCountLabel) firstCountLabel->SetText(count(Module91State::firstCount));
    if (secondCountLabel) secondCountLabel->SetText(count(Module91State::secondCount));
    if (firstButton) {
        const bool on = Module91State::firstCount > 0;
        firstButton->SetColor(on ? engine::Color::white : kGrey);
        // Colour alone would not stop clicks, so the collider is switched along with it.
        if (auto* collider = firstButton->gameObject()->GetComponent<engine::BoxCollider>().get())
            collider->SetEnabled(on);
    }
    if (secondButton) secondButton->SetGreyed(Module91State::secondCount <= 0);
    if (rewardIcon) {
        // Only catalog items react to a tap; a reward with its own amount was put together from an
        // id, an icon, a frame and a count.
        rewardIcon->tapEnabled = Module91State::rewardAmount == 0;
        rewardIcon->SetOrClearData(Module91State::rewardItem);
    }
}

// Chooses between buying, asking and offering a top-up by comparing the price with two balances.
// At a price of 100, value2 of 100 buys at once; value2 of 70 with value1 of 40 asks whether to
// cover the missing 30; value2 of 70 with value1 of 20 makes 90 and leads to the top-up dialog.
void Module91OfferPanel::OnBuyClick(engine::GameObject*) {
    // The first price only while purchases are left in its mode.
    if (Module91State::firstCount <= 0) return;
    const framework::OwnBalances* w = Balances();
    // Held in 64 bits so that adding two large balances cannot overflow. Without a player both
    // count as 0.
    const int64_t first = w ? w->value1 : 0, second = w ? w->value2 : 0;
    const int64_t price = Module91State::firstPrice;
    if (price <= second) {
        BuyWithFirstPrice();
        return;
    }
    if (first + second >= price) {
        auto remembered = ui::KeyedTipPopup::answers.find(n::kModule91TipKey);
        // An answer of false stored under this key ends the click without a tip and without a
        // purchase.
        if (remembered != ui::KeyedTipPopup::answers.end() && !remembered->second) return;
        ui::TipCallback confirm;
        confirm += engine::Callback<void()>(this, &Module91OfferPanel::BuyWithFirstPrice);
        ui::KeyedTipPopup::SetVisible(true);
        ui::KeyedTipPopup::Show(n::kModule91TipKey, TextFormat(Text(kCoverText), {std::to_string(price - second)}),
                                confirm, {}, Text(kTipFirstButton), Text(kCoverButton));
        return;
    }
    // The captions are static fields of the dialog, so they are set before it is shown. The rules
    // popup reads the first one too when it builds its button.
    ui::ConfirmDialog::firstCaption = Text(kDialogFirst);
    ui::ConfirmDialog::secondCaption = Text(kDialogSecond);
    ui::DialogCallback recharge;
    recharge += engine::Callback<void()>(this, &Module91OfferPanel::OpenRecharge);
    ui::ConfirmDialog::Instance()->Show(Text(kShortText), recharge, "", {}, 0, false, 24, 400, 250);
}

// Sends the purchase for the page shown at this moment. The mode is remembered because the result
// handler picks the effect by it; there is one such value, so it describes the latest purchase
// sent.
void Module91OfferPanel::SendPurchase(int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), Module91Note::Purchase, Module91PurchaseArgs{Page(), mode});
    Module91State::pendingPurchaseMode = mode;
}

// Also runs as the tip's confirmation. In that case the page is read when the player confirms, not
// when the button was clicked.
void Module91OfferPanel::BuyWithFirstPrice() { SendPurchase(0); }

void Module91OfferPanel::BuyWithSecondPrice(engine::GameObject*) { SendPurchase(1); }

void Module91OfferPanel::OpenRecharge() {
    // With the top-up entry disabled the player gets a notice and no window is opened.
    if (!Module21PayEntry::Enabled()) {
        ShowNotice(Text(kClosedText));
        return;
    }
    GuideSession::BeforeOpen();
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule91TopUpWindow, 0, 0, {}});
}

std::string Module91OfferPanel::RulesText() {
    std::string text;
    for (int32_t id = kRulesFirst; id <= kRulesLast; ++id) {
        // The separator goes before every text but the first, so three texts join as a, b and c
        // with two breaks and none at the end.
        if (id != kRulesFirst) text += n::kModule91RulesSeparator;
        text += Text(id);
    }
    return text;
}

void Module91OfferPanel::ShowRules(engine::GameObject*) {
    // With no popup to be had the click does nothing. The empty callback means the popup's button
    // just closes it.
    if (Module91RulesPopup* popup = Module91RulesPopup::Instance()) popup->Show(Text(kRulesTitle), RulesText(), {});
}

// Lets go of every widget handle, after which Refresh finds nothing to update. The second button
// is cleared through its own method, while the first button, labels, price views and reward icon
// just have their handles dropped.
void Module91OfferPanel::Clear() {
    if (background) background->DestroySprite();
    background = {};
    if (rightOrnament) rightOrnament->DestroySprite();
    rightOrnament = {};
    if (leftOrnament) leftOrnament->DestroySprite();
    leftOrnament = {};
    firstButton = {};
    firstCountLabel = secondCountLabel = pageLabel = {};
    rewardIcon = {};
    firstPriceView = secondPriceView = {};
    if (secondButton) secondButton->Clear();
    secondButton = {};
    if (rulesButton) rulesButton->DestroySprite();
    rulesButton = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule91Bundle, n::kModule91ImageFolder));
}

// ---------------------------------------------------------------- rules popup

Module91RulesPopup* Module91RulesPopup::Instance() {
    // Created on first use through the registry. If the registry returns nothing, or an object of
    // another type, the cast gives null and the next call tries again.
    if (!instance)
        instance = engine::Handle<Module91RulesPopup>(
            dynamic_cast<Module91RulesPopup*>(ui::ComponentRegistry::Instance().Get(n::kModule91RulesPopupName, true)));
    return instance.get();
}

void Module91RulesPopup::Show(const std::string& titleText, const std::string& contentText,
                              engine::Multicast<void()> onButton) {
    // Opening comes first because it can create the labels. Where they do not exist yet, the
    // stored title and content are picked up by BuildContents instead, so the texts appear in
    // either order.
    Open(0);
    title = titleText;
    content = contentText;
    if (titleLabel) titleLabel->SetText(title);
    if (contentLabel) contentLabel->SetText(content);
    // Replaces whatever callback an earlier showing left behind.
    callback = std::move(onButton);
}

void Module91RulesPopup::BuildContents() {
    Init(kWidth, kHeight);
    SetBackgroundSprite(n::kModule91RulesFrameSprite);
    ApplyPanelDepth(kPanelDepth);
    // The frame's close button is hidden, which leaves the popup's own button as the way out and
    // makes sure its callback runs.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    gameObject()->SetName(n::kModule91RulesPopupName);
    engine::GameObject* root = contentRoot.get();
    // Each widget is built only if it is missing, so running this again keeps the existing ones
    // and just refreshes their texts at the end.
    if (!contentLabel) {
        contentLabel = UIFactory::CreateLabelC(root, content, 0, 0, 100, 30, 20);
        contentLabel->SetEffectStyle(0);
        contentLabel->gameObject()->SetName(n::kModule91RulesContentName);
        contentLabel->SetPivot(kCentre);
        contentLabel->SetAlignment(1);
        contentLabel->SetFontSize(19);
        contentLabel->SetMultiLine(true);
        contentLabel->SetSpacingY(15);
        contentLabel->SetOverflowMethod(1);
        contentLabel->SetDimensions(364, 238);
        contentLabel->transform()->SetLocalPosition(Vector3(202, -127, 0));
    }
    if (!titleLabel) {
        titleLabel = UIFactory::CreateLabelC(root, title, 150, 23, 100, 30, 20);
        titleLabel->gameObject()->SetName(n::kModule91RulesTitleName);
        titleLabel->SetFontSize(26);
        titleLabel->SetPivot(kCentre);
        titleLabel->SetAlignment(2);
        titleLabel->transform()->SetLocalPosition(Vector3(float(GetWidth() / 2), 15, 0));
    }
    if (!button) {
        // Decided once, when the button is built: a first caption left in the confirm dialog wins
        // over the default text, and later changes to it have no effect here.
        const std::string caption =
            ui::ConfirmDialog::firstCaption.empty() ? Text(kDefaultButtonText) : ui::ConfirmDialog::firstCaption;
        button = UIFactory::CreateWidget(root, caption, 0, 0, 125, 60, 24);
        button->SetPosition(GetWidth() / 2, -280, -10);
        button->SetSize(125, 60);
        button->clickSound = true;
        button->gameObject()->SetName(n::kModule91RulesCloseName);
        button->onClick = uikit::UIObjectEventHandler::Callback(this, &Module91RulesPopup::OnButton);
    }
    titleLabel->SetText(title);
    contentLabel->SetText(content);
}

void Module91RulesPopup::OnButton(engine::GameObject*) {
    // Called before closing, while the popup is still open.
    callback.Invoke();
    Close();
}

// ---------------------------------------------------------------- window

void Module91Window::OnBuilt() {
    // A feature link that opened the window names the page to show.
    if (!PendingLinks::Module91Text.empty()) {
        // Taken over and then cleared, so one link affects one opening. A key that is not in the
        // page key table counts as page 0.
        Module91State::pageKey = PendingLinks::Module91Text;
        PendingLinks::Module91Text.clear();
    }
    BuildContents();
    mediator = std::make_shared<Module91Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // Sent after the mediator is registered, so that the answer's OfferUpdated can reach this
    // window.
    framework::Send(framework::AppFacade::Instance(), Module91Note::PageIndex, Module91State::PageIndex());
    effectList.clear();
    pageTable.clear();
    for (const EffectPlace& e : kEffects) pageTable.emplace_back(e.page, e.asset);
}

void Module91Window::BuildContents() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule91WindowName);
    offerPanel = UIFactory::AddChildComponent<Module91OfferPanel>(contentRoot.get(), 0, 0, 0);
    offerPanel->Build();
    offerPanel->gameObject()->SetName(n::kModule91PanelName);
    // The panel does not know the selector; it asks the window for the page through this callback.
    // The selector is created just after, and until then CurrentPage answers 0.
    offerPanel->pageProvider = framework::GameCallbackE(this, &Module91Window::CurrentPage);
    pageSelector = UIFactory::AddChildComponent<Module91PageSelector>(contentRoot.get(), 0, 0, 0);
    pageSelector->Init();
    pageSelector->gameObject()->SetName(n::kModule91SelectorName);
}

// Tells the four purchase effects from the page effects. PlaceEffect uses it so that a purchase
// effect does not push out the effect of the page on show.
bool Module91Window::IsResultEffect(const std::string& name) {
    return name == n::kModule91FirstPriceEffect || name == n::kModule91SecondPriceEffect ||
           name == n::kModule91ExtraEffect || name == n::kModule91ExtraCompanion;
}

// Starts the load for the entry with this name; an unknown name loads nothing. The name is not
// passed along, so OnPageAssetLoaded works it out again from the loaded path.
void Module91Window::Load(const std::string& name) {
    for (const auto& [page, asset] : pageTable) {
        if (page != name) continue;
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(asset, n::kModule91EffectKind),
            framework::LoadCallback(this, &Module91Window::OnPageAssetLoaded), {}, {}, {}, 2);
        return;
    }
}

void Module91Window::ShowPage(const std::string& name) {
    auto known = std::find_if(pageTable.begin(), pageTable.end(), [&](const auto& e) { return e.first == name; });
    if (known == pageTable.end()) return;
    // Price effects are removed after a delay and never stored in pageEffects, so each purchase
    // loads a copy of its own and quick purchases can overlap.
    if (name == n::kModule91FirstPriceEffect || name == n::kModule91SecondPriceEffect) {
        Load(name);
        return;
    }
    auto showOne = [&](const std::string& page) {
        // A stored effect is replayed only while it still exists. Switching page destroys the
        // previous page's effect, so going back to that page finds an empty handle and loads it
        // again.
        auto it = pageEffects.find(page);
        if (it == pageEffects.end() || !it->second)
            Load(page);
        else
            Restart(it->second.get());
    };
    showOne(name);
    // The extra effect is made of two assets, which are loaded and replayed as a pair.
    if (name == n::kModule91ExtraEffect) showOne(n::kModule91ExtraCompanion);
}

void Module91Window::OnPageAssetLoaded(framework::LoadParam& loaded) {
    // The load can end after the window's content is gone, and then there is nothing to attach to.
    if (!contentRoot || !loaded.bundle) return;
    for (const auto& [page, asset] : pageTable) {
        // The first asset name found in the path wins, so no asset name in the table may be
        // contained in another.
        if (loaded.path.find(asset) == std::string::npos) continue;
        engine::Handle<engine::GameObject> copy = loaded.bundle->InstantiateGameObject(asset);
        if (!copy) return;
        copy->SetName(asset);
        PlaceEffect(page, copy);
        return;
    }
}

void Module91Window::PlaceEffect(const std::string& pageName, engine::Handle<engine::GameObject> copy) {
    if (!contentRoot || !copy) return;
    const EffectPlace* place = nullptr;
    for (const EffectPlace& e : kEffects)
        if (pageName == e.page) place = &e;
    if (!place) return;
    engine::Transform* t = copy->transform();
    t->SetParent(contentRoot->transform());
    // A bundle's copy comes on the default layer, which the UI's camera does
    // not draw: it takes the layer of the UI object it stands on.
    uikit::UITools::SetLayer(copy.get(), contentRoot->layer());
    // These are local values, so they are set after the copy has its parent.
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalPosition(Vector3(place->x, place->y, 0));
    ui::GameObjectUtil::RefreshShaders(t, false);
    // Drawn over the window's widgets, under the windows opened over it
    // (the rules popup).
    ui::ModelOverWidget::AttachOverWindow(copy.get(), contentRoot.get());
    // A price effect goes into the queue and gets one delayed removal. The delay is the same for
    // each, so they fall due in queue order: with copies A and B, the first call removes A and the
    // second B.
    if (pageName == n::kModule91FirstPriceEffect || pageName == n::kModule91SecondPriceEffect) {
        effectList.push_back(copy);
        Invoke(n::kModule91RemoveEffectMethod, kResultDelay);
    } else {
        // Kept under its name so that ShowPage can replay it without loading.
        pageEffects[pageName] = copy;
    }
    Restart(copy.get());
    if (IsResultEffect(pageName)) return;
    // One page effect is shown at a time, so the old one goes when the new one is in place. The
    // comparison keeps a copy that is already current from being destroyed.
    if (currentPageEffect && currentPageEffect.get() != copy.get()) engine::Object::Destroy(currentPageEffect.get());
    currentPageEffect = copy;
}

void Module91Window::RemoveOldestEffect() {
    // A call with nothing in the queue is harmless.
    if (effectList.empty()) return;
    engine::Handle<engine::GameObject> oldest = effectList.front();
    effectList.pop_front();
    if (oldest) engine::Object::Destroy(oldest.get());
}

int32_t Module91Window::CurrentPage() const { return pageSelector ? pageSelector->GetIndex() : 0; }

void Module91Window::RefreshPanel() {
    if (offerPanel) offerPanel->Refresh();
}

void Module91Window::RequestCurrentOffer() {
    // Sent directly, because the page has not changed and the selector's SetIndex would return
    // without a request.
    framework::Send(framework::AppFacade::Instance(), Module91Note::PageIndex, CurrentPage());
}

// Undoes what OnBuilt set up. The parts are cleared while they still exist, and the base class
// closes the window last.
void Module91Window::Close() {
    // The next opening starts on the default page unless a link names another.
    Module91State::pageKey = n::kModule91PageKey0;
    // Stops removals still waiting, so none runs on a closed window.
    CancelInvoke(n::kModule91RemoveEffectMethod);
    if (offerPanel) offerPanel->Clear();
    if (pageSelector) pageSelector->Teardown();
    // From here on offers and results no longer reach this window.
    framework::AppFacade::Instance().RemoveMediator(Module91Mediator::NAME);
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(n::kModule91Bundle, n::kModule91ImageFolder));
    // The paths are built just as in Load, from the same table, so the two must change together.
    for (const auto& [page, asset] : pageTable)
        loader.Release(framework::AssetPaths::BundlePath(asset, n::kModule91EffectKind));
    WindowBase::Close();
}

}  // namespace features
