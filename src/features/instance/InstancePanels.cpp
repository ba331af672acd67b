#include "features/instance/InstancePanels.h"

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
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/module77/Module77Names.h"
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

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::JsonValue;
using framework::TextTable;
using scene::SceneState;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

// Panel A's sweep without the currencies: the offer of the currency window
// (its text and caption), and the notice while that window is closed.
constexpr int32_t kSweepCurrencyText = 101305, kSweepCurrencyCaption = 100614, kClosedText = 102219;

constexpr const char* kTimerCaption = "instance.timer.caption";
constexpr const char* kGoalFormat = "instance.timer.goal";
constexpr const char* kGoalSuffixA = "instance.timer.goal.a";
constexpr const char* kGoalSuffixB = "instance.timer.goal.b";
constexpr const char* kGoalSuffixC = "instance.timer.goal.c";
constexpr const char* kProgressFormat = "instance.timer.progress";
constexpr const char* kResultA = "instance.timer.result.a";
constexpr const char* kResultB = "instance.timer.result.b";

engine::Handle<engine::Object> gPurchase, gChoice, gProgress, gMilestone, gTimer, gModule77;

std::string Text(const std::string& key) { return TextTable::GetText(key); }

int32_t OwnLevel() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

int32_t OwnCurrency() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->OwnBalances.value1 : 0;
}

void OpenByName(const char* name, int32_t mode = 0) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, 0, mode, {}});
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t depth, int pivot = Pivot::Center, int size = 20) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, size);
    l->SetPivot(pivot);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    l->SetDepth(depth);
    return l;
}

// The request hub's start countdown: while it counts the instance panels
// stand still.
bool StartCountdownShown() {
    IHubSceneViews* views = HubSceneViews();
    return views && views->StartOverlayExists();
}

// The request hub's countdown ring's atlas, when the ring is there.
uikit::UISpriteAtlas* CountdownAtlas() {
    IHubSceneViews* views = HubSceneViews();
    return views && views->CountdownExists() ? views->CountdownAtlas() : nullptr;
}

// A sprite whose atlas is gone or has lost its texture.
bool AtlasLost(const uikit::UIAtlasSprite* sprite) {
    uikit::UISpriteAtlas* atlas = sprite ? sprite->GetAtlas() : nullptr;
    return !atlas || !atlas->GetTexture();
}

// A view's own art bundle: its address (the mapped path of the bundle
// without an asset name), and the atlas a load of it gives.
std::string OwnArtPath(const char* bundle) {
    std::string path = framework::AssetPaths::BundlePathMapped(bundle, "", n::kInstanceViewArtFolder);
    const std::string separator = framework::AssetPaths::AssetSeparator;
    if (path.size() >= separator.size() && path.ends_with(separator)) path.erase(path.size() - separator.size());
    return path;
}

engine::Handle<uikit::UISpriteAtlas> AtlasOf(framework::LoadParam& loaded, const char* view) {
    engine::Handle<uikit::UISpriteAtlas> atlas(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    if (!atlas) engine::Debug::LogError(std::string(view) + ": no atlas in " + loaded.path);
    return atlas;
}

// A view's end: its atlas texture is unloaded and destroyed (unless it is
// kept), and its bundle released; a load that has not come yet no longer
// reaches the view.
template <class View>
void ReleaseOwnArt(View* view, const std::string& path, engine::Handle<uikit::UISpriteAtlas>& atlas,
                   void (View::*loaded)(framework::LoadParam&), bool keepTexture) {
    engine::Handle<engine::Object> texture;
    if (atlas)
        if (engine::Texture* t = atlas->GetTexture()) texture = engine::Handle<engine::Object>(t);
    if (!atlas) {
        framework::ResourceLoader::Instance().ReleasePath(path, framework::LoadCallback(view, loaded));
        return;
    }
    atlas = {};
    if (texture && !keepTexture) {
        engine::Resources::UnloadAsset(texture);
        if (texture) engine::Object::Destroy(texture.get());
    }
    framework::ResourceLoader::Instance().Release(path);
}

// The request hub's countdown ring shows the remaining share of the time.
void ResetCountdownFill(int32_t remaining, int32_t total) {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->CountdownExists()) views->CountdownResetFill(total != 0 ? float(remaining) / float(total) : 0);
}

// The popup's pictures are pixel-perfect sprites of its own bundle.
std::string PopupPicturePath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule77PopupBundle, name, n::kModule77PopupFolder);
}

engine::Handle<ui::GameSprite> PopupPicture(engine::GameObject* parent, const std::string& name, float x, float y) {
    auto sprite = UIFactory::CreateSprite(parent, PopupPicturePath(name), x, y, 0, 1, 1);
    sprite->SetDepth(2);
    return sprite;
}

}  // namespace

// ---------------------------------------------------------------- tier cards

const JsonValue* InstanceTierCard::Node() const { return InstanceTable::Node(InstanceTabs::Panel(PanelKind())); }

std::string InstanceTierCard::PictureName() const {
    const char* prefix = PanelKind() == 1   ? n::kInstanceTierPictureA
                         : PanelKind() == 2 ? n::kInstanceTierPictureB
                                            : n::kInstanceTierPictureC;
    return std::string(prefix) + std::to_string(tierIndex) + n::kInstanceTierPictureSuffix;
}

void InstanceTierCard::Build() {
    engine::GameObject* go = gameObject();
    const JsonValue* node = Node();
    const JsonValue* record = InstanceTable::Record(node, TierMap());
    auto collider = go->GetComponent<engine::BoxCollider>();
    if (!collider) collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(225, 280, 0));
    const engine::Color colour = InstanceRules::TierColor(tierIndex);
    nameLabel = UIFactory::CreateLabel(go, InstanceRules::TierName(tierIndex), -37, 115, 100, 30, 20);
    nameLabel->SetFontSize(22);
    nameLabel->SetDepth(3);
    nameLabel->SetGradient(true);
    nameLabel->SetGradientBottom(colour);
    levelLabel = UIFactory::CreateLabelB(go, InstanceRules::LevelText(InstanceRules::TierLevel(node, tierIndex)), 0, 0,
                                         100, 30, 20);
    levelLabel->SetPivot(Pivot::Center);
    levelLabel->transform()->SetLocalPosition(Vector3(0, -93, 0));
    levelLabel->SetDepth(3);
    levelLabel->SetColor(colour.r, colour.g, colour.b, colour.a);
    if (PanelKind() == 1) {
        // The cleared stamp: the tier's record with field 4 exactly 1.
        if (record && InstanceTable::RecordField(record, 4) == 1) {
            auto sprite = UIFactory::CreateSprite(
                go,
                framework::AssetPaths::BundlePathMapped(n::kInstanceTierStampBundle, n::kInstanceTierStampPicture,
                                                        n::kInstanceTierStampFolder),
                0, -30, 0, 1, 1);
            sprite->SetDepth(2);
            sprite->gameObject()->SetName(n::kInstanceTierStampName);
            stamp = engine::Handle<engine::GameObject>(sprite->gameObject());
        }
        const std::string cost =
            ConfigPath::GetString(node, std::string(n::kInstanceKeyCost) + std::to_string(tierIndex - 1)).value_or("");
        costLabel = UIFactory::CreateLabelB(go, Text(n::kInstanceTextCost) + cost, -76, -111, 180, 30, 20);
        costLabel->SetDepth(3);
    }
    picture = UIFactory::AddChildComponent<ui::TextureView>(go, 0, 0, 0);
    picture->SetDepth(1);
    picture->onLoaded = ui::TextureView::TextureViewCallback(this, &InstanceTierCard::OnPictureLoaded);
    picture->SetTextureName(framework::AssetPaths::SimplePath(PictureName()));
}

void InstanceTierCard::OnPictureLoaded(const std::string&) {
    if (OwnLevel() >= InstanceRules::TierLevel(Node(), tierIndex)) return;
    if (picture) picture->SetBlackTint(true);
    if (nameLabel) nameLabel->SetGradientBottom(engine::Color(0, 0, 0, 1));
}

// ---------------------------------------------------------------- side panels

const JsonValue* InstanceSidePanel::PanelNode() const { return InstanceTable::Node(InstanceTabs::Panel(kind)); }

void InstanceSidePanel::Build() {
    engine::GameObject* go = gameObject();
    const JsonValue* node = PanelNode();
    SizedSprite(go, n::kInstanceBackSprite, 0, kind == 1 ? 0 : -10, 940, kind == 1 ? 402 : 420, 0);
    helpLink = UIFactory::CreateLabelButton(go, Text(n::kInstanceTextHelpLink), -420, -274,
                                            uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::ShowHelp));
    helpLink->SetEffectStyle(0);
    // Panel B's link aligns its text; the label stays centred on its place.
    if (kind == 2) helpLink->SetAlignment(1);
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
    enterButton->onPress = uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::OnEnter);
    if (kind == 1) {
        sweepButton = UIFactory::CreateWidget(go, Text(n::kInstanceTextSweep), 117, -235, 125, 60, 24);
        sweepButton->SetFontSize(22);
        sweepButton->SetLabelEffect(0, 1, 1, 1, 1);
        sweepButton->onPress = uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::OnSweep);
    }
    frame = SizedSprite(go, n::kInstanceFrameSprite, -351, 53, kind == 2 ? 242 : 223, kind == 2 ? 324 : 282, 2);
    selectedTier = InstanceRules::LastReachedTier(OwnLevel(), node);
    // Panel B keeps its cards under a holder.
    if (kind == 2) {
        cardHolder = UIFactory::AddChildAt(go, 0, 0, 0);
        cardHolder->SetName(n::kInstanceCardHolderName);
    }
    engine::GameObject* holder = cardHolder ? cardHolder.get() : go;
    for (int32_t i = 0; i < 4; ++i) {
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
        tierCard->tierIndex = i + 1;
        tierCards[size_t(i)] = tierCard;
        card->AddComponent<engine::BoxCollider>()->SetSize(Vector3(225, 280, 0));
        uikit::UIEventRelay::Get(card.get())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &InstanceSidePanel::OnCardClick);
        cards[size_t(i)] = card;
    }
    ChooseTier(selectedTier);
    // The guide that led to panel A or C ends on it.
    if ((kind == 1 || kind == 3) && GuideSession::IsCurrent(std::string(InstanceTabs::Panel(kind))))
        GuideSession::End();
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
    const JsonValue* rows =
        ConfigPath::GetNode(node, std::string(n::kInstanceKeyRewards) + std::to_string(selectedTier));
    if (rewardRow) engine::Object::Destroy(rewardRow.get());
    rewardRow = UIFactory::AddChildAt(gameObject(), kind == 1 ? -185 : 0, kind == 1 ? -132 : -172, 0);
    rewardX.clear();
    rewardCells.clear();
    const int32_t count = rows && rows->IsArray() ? int32_t(rows->AsArray().size()) : 0;
    for (int32_t i = 0; i < count; ++i) {
        const JsonValue& row = rows->AsArray()[size_t(i)];
        auto item = ui::ItemUtil::GetItemData(ConfigPath::GetString(&row, n::kInstanceKeyItem).value_or(""));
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
        const float x = InstanceRules::RewardRowX(count);
        rewardRow->transform()->SetLocalPosition(Vector3(x, -172, 0));
        for (int32_t i = 0; i < count; ++i) rewardX.push_back(x + 93.0f * float(i));
    } else {
        for (int32_t i = 0; i < count; ++i) rewardX.push_back(-185 + 93.0f * float(i));
    }
    const JsonValue* record = InstanceTable::Record(node, BaseMap() + 10 * selectedTier);
    if (kind == 1) {
        RefreshCostLabel();
    } else if (record && attemptsLabel) {
        attemptsLabel->SetText(Text(n::kInstanceTextAttempts) + std::to_string(InstanceTable::RecordField(record, 2)) +
                               "/" + ConfigPath::GetString(node, n::kInstanceKeyTotal).value_or(""));
    }
}

void InstanceSidePanel::OnEnter(engine::GameObject*) {
    const JsonValue* node = PanelNode();
    if (OwnLevel() < InstanceRules::TierLevel(node, selectedTier + 1)) {
        ShowNotice(Text(n::kInstanceTextLevel));
        return;
    }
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
    if (vip <= 103) {
        ShowNotice(Text(n::kInstanceTextSweepVip));
        return;
    }
    ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
    if (!dialog) return;
    // The two currencies that pay for a sweep: too few offer the currency window.
    const int64_t held = own ? int64_t(own->OwnBalances.value3) + own->OwnBalances.value4 : 0;
    if (held <= 9) {
        ui::DialogCallback open;
        open += engine::Callback<void()>(this, &InstanceSidePanel::OpenCurrencyWindow);
        dialog->Show(TextTable::GetTextById(kSweepCurrencyText), std::move(open),
                     TextTable::GetTextById(kSweepCurrencyCaption), {}, 0, false, 24, 400, 250);
        return;
    }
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

void InstanceSidePanel::OpenCurrencyWindow() {
    if (ui::GameGlobals::Switch06)
        OpenByName(Module21Entry::kWindowName);
    else
        ShowNotice(TextTable::GetTextById(kClosedText));
}

void InstanceSidePanel::RefreshCostLabel() {
    if (!costLabel) return;
    const int32_t cost =
        ConfigPath::GetInt(PanelNode(), std::string(n::kInstanceKeyCost) + std::to_string(selectedTier));
    const int32_t have = SceneState::InstanceValue1;
    const char* format = have >= cost ? n::kInstanceTextCostEnough : n::kInstanceTextCostShort;
    costLabel->SetText(Text(n::kInstanceTextCostPrefix) +
                       TextTable::Format({Text(format), std::to_string(cost), std::to_string(have)}));
}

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
    if (engine::Input::GetMouseButtonDown(0) && purchasePopup && purchasePopup->activeSelf())
        Invoke(n::kInstancePanelHideMethod, kHideDelay);
}

void InstanceSidePanel::HidePurchasePopup() {
    if (purchasePopup) purchasePopup->SetActive(false);
}

// A press on the popup's background keeps it (the cost line's repeat stops
// with the pending hide).
void InstanceSidePanel::KeepPurchasePopup(engine::GameObject*) { CancelInvoke(); }

void InstanceSidePanel::OpenAttemptPurchase(engine::GameObject*) {
    const std::string name = InstanceTabs::Panel(kind);
    if (!InstanceTable::Node(name)) return;
    // The panel's node is the entry bought: the points' map and how many
    // may be bought.
    InstanceTable::SetMapAndPurchasable(name, AttemptPurchaseWindow::kSpecialMap, SceneState::InstanceValue2);
    InstanceWindow::purchaseEntry = name;
    AttemptPurchaseWindow::priceText =
        TextTable::Format({Text(n::kInstanceTextPointsPriceFormat),
                           ConfigPath::GetString(InstanceTable::Node(name), n::kInstanceKeyPriceName).value_or(""),
                           Text(n::kInstanceTextPointsPriceUnit)});
    AttemptPurchaseWindow::quotedMax = SceneState::InstanceValue2;
    OpenByName(n::kInstancePurchaseWindow);
}

void InstanceSidePanel::OpenBenefitView(engine::GameObject*) { OpenByName(n::kInstanceBenefitWindow); }

void InstanceSidePanel::OnSweepConfirmed() {
    InstanceSweepTarget::mapId = BaseMap() + 10 * selectedTier;
    // The sweep window (the request hub's map result window) shows this
    // map; the sweep's reply opens it with the result.
    MapResultWindow::CurrentMapId = InstanceSweepTarget::mapId;
    framework::Send(AppFacade::Instance(), HubNote::Msg0382, InstanceSweepTarget::mapId);
}

// ---------------------------------------------------------------- purchase window

AttemptPurchaseWindow* AttemptPurchaseWindow::Instance() {
    return dynamic_cast<AttemptPurchaseWindow*>(gPurchase.get());
}

AttemptPurchaseWindow::AttemptPurchaseWindow() { gPurchase = engine::Handle<engine::Object>(this); }
// The engine knows the component from its Awake on.
void AttemptPurchaseWindow::Awake() { gPurchase = engine::Handle<engine::Object>(this); }
AttemptPurchaseWindow::~AttemptPurchaseWindow() = default;

void AttemptPurchaseWindow::ApplyPrice(int32_t mapId, int32_t cost, int32_t max, const std::string& text) {
    basePrice = kStep;
    quotedCost = cost;
    if (mapId != kSpecialMap) {
        quotedMax = max;
        priceText = text;
    }
    if (auto* w = Instance()) w->Refresh();
}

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
    const bool points = MapId() == kSpecialMap;
    Init(340, points ? 280 : 233);
    SetBackgroundSprite(n::kInstanceBuyFrameSprite);
    // The parts stand about the frame's centre, measured from the window's
    // own origin (the frame's top left corner; the content root lies a
    // header lower).
    engine::GameObject* root = gameObject();
    constexpr float cx = 170, cy = -116;
    SizedSprite(root, n::kInstanceBuyBackSpriteA, cx, cy, 312, 207, 1)->gameObject()->SetName(n::kInstanceBuyBackA);
    SizedSprite(root, n::kInstanceBuyBackSpriteB, cx, cy, 312, 207, 0)->gameObject()->SetName(n::kInstanceBuyBackB);
    const auto click = uikit::UIObjectEventHandler::Callback(this, &AttemptPurchaseWindow::OnStepClick);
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
    costCaption = Label(root, Text(n::kInstanceTextCost), cx + 43, cy - 26, 3, Pivot::Left);
    // The price text has the line above the steps: on the cost line it
    // would cover the cost caption and value.
    priceLabel = Label(root, "", cx, cy + 56, 3, Pivot::Center, 22);
    costLabel = Label(root, "", cx + 100, cy - 26, 3, Pivot::Right);
    buyButton = UIFactory::CreateWidget(root, Text(n::kInstanceTextBuy), int(cx), int(cy - 71), 104, 48, 24);
    buyButton->SetDepth(2);
    buyButton->onPress = uikit::UIObjectEventHandler::Callback(this, &AttemptPurchaseWindow::OnBuy);
    currencyIcon = SizedSprite(root, n::kInstanceCurrencySprite, cx + 125, cy - 26, 26, 26, 3);
    currencyIcon->transform()->SetLocalPosition(Vector3(cx + 125, cy - 26, -0.01f));
    if (points) {
        // The side panel's points: how many one may still buy.
        pointsLabel = Label(root, Text(n::kInstanceTextBuyPoints) + std::to_string(SceneState::InstanceValue2),
                            cx - 141, cy - 100, 3, Pivot::Left);
        Label(root, Text(n::kInstanceTextBuyPointsNote), cx - 156, cy - 130, 3, Pivot::Left, 20);
    }
    SendQuery();
    Refresh();
}

void AttemptPurchaseWindow::Refresh() {
    if (!costLabel) return;
    priceLabel->SetText(priceText);
    if (countInput) countInput->SetValue(count);
    shownCost = quotedCost;
    if (OwnCurrency() >= shownCost)
        costLabel->SetColor(1, 1, 1, 1);
    else
        costLabel->SetColor(1, 0, 0, 1);
    costLabel->SetText(std::to_string(shownCost));
}

void AttemptPurchaseWindow::ClampCount() { count = std::max(1, std::min(count, Purchasable())); }

void AttemptPurchaseWindow::SendQuery() {
    framework::Send(AppFacade::Instance(), HubNote::Msg0499, HubEntryTable{MapId(), count, OwnCurrency()});
}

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

void AttemptPurchaseWindow::OnCountInput() {
    if (!countInput) return;
    count = countInput->GetValue();
    ClampCount();
    countInput->SetValue(count);
    SendQuery();
}

void AttemptPurchaseWindow::SetCountInput(int32_t value) {
    if (countInput) countInput->OnKeypadValue(std::clamp(value, 0, kInputMax));
}

void AttemptPurchaseWindow::OnBuy(engine::GameObject*) {
    if (MapId() != kSpecialMap) {
        framework::Send(AppFacade::Instance(), HubNote::Msg0501, count);
        lastCount = count;
    } else {
        framework::Send(AppFacade::Instance(), HubNote::Msg0897, count);
    }
    Close();
}

void AttemptPurchaseWindow::Close() {
    WindowBase::Close();
    gPurchase = {};
}

// ---------------------------------------------------------------- choice window

Feature52MediatorB::Feature52MediatorB(InstanceChoiceWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Feature52MediatorB::ListNotificationInterests() {
    return {HubReplyNote::Msg0984Arrived.Name()};
}

void Feature52MediatorB::HandleNotification(framework::INotification& notification) {
    if (!HubReplyNote::Msg0984Arrived.Matches(notification)) return;
    InstanceChoiceWindow* window = View();
    if (!window) return;
    const auto* m = framework::BodyOf(HubReplyNote::Msg0984Arrived, notification);
    window->ApplyState(m ? *m : nullptr);
}

InstanceChoiceWindow* InstanceChoiceWindow::Instance() { return dynamic_cast<InstanceChoiceWindow*>(gChoice.get()); }

InstanceChoiceWindow::InstanceChoiceWindow() { gChoice = engine::Handle<engine::Object>(this); }
// The engine knows the component from its Awake on.
void InstanceChoiceWindow::Awake() { gChoice = engine::Handle<engine::Object>(this); }
InstanceChoiceWindow::~InstanceChoiceWindow() = default;

std::string InstanceChoiceWindow::AtlasPath() { return OwnArtPath(n::kInstanceChoiceBundle); }

void InstanceChoiceWindow::OnBuilt() {
    if (closeButton) closeButton->gameObject()->SetActive(false);
    Init(394, 549);
    if (background) {
        background->SetAtlas(ui::UIAssets::GetAtlasC());
        background->SetSpriteName(n::kInstanceChoiceBackgroundSprite);
    }
    // The build hook's own place; the base's start then centres the window,
    // its frame and background on the screen, as for every window of a size
    // of its own, so that all of its 549 units stand on the 640-unit screen.
    transform()->SetLocalPosition(Vector3(-258, 215, 0));
    mediator = std::make_shared<Feature52MediatorB>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasPath(), framework::LoadCallback(this, &InstanceChoiceWindow::OnAtlasLoaded), {}, {}, {}, 2);
}

void InstanceChoiceWindow::OnAtlasLoaded(framework::LoadParam& loaded) {
    // One load, one build.
    if (picture || IsDestroyed()) return;
    atlas = AtlasOf(loaded, "InstanceChoiceWindow");
    // The panels, bars and texts stand on the window itself; the options and
    // the slots on the content root, below the window's header.
    engine::GameObject* win = gameObject();
    engine::GameObject* go = contentRoot.get();
    SizedSprite(win, n::kInstanceMenuSprite, 197, -217, 374, 346, 1);
    picture = UIFactory::CreateButton(win, n::kInstanceChoicePictureSprite, 199, -219, nullptr, atlas.get());
    picture->SetDimensions(298, 296);
    picture->SetDepth(2);
    SizedSprite(win, n::kInstanceMenuSprite, 197, -465, 378, 138, 1);
    // The two title bars lie under the three text bars.
    const float bars[5][5] = {{198, -24, 328, 33, 1},
                              {198, -421, 328, 33, 1},
                              {199, -161, 188, 26, 3},
                              {206, -234, 188, 26, 3},
                              {206, -283, 188, 26, 3}};
    std::array<engine::GameObject*, 5> bar{};
    for (size_t k = 0; k < bar.size(); ++k) {
        const auto& b = bars[k];
        bar[k] = SizedSprite(win, n::kInstanceStripSprite, b[0], b[1], int(b[2]), int(b[3]), int(b[4]))->gameObject();
    }
    // The titles and three texts stand on their bars, the others on the window.
    struct TextPlace {
        engine::GameObject* parent;
        float x, y;
        int32_t depth;
    };
    const TextPlace textAt[10] = {{bar[0], 0, -2, 2},  {bar[1], 0, -2, 2}, {win, 197, -135, 4}, {bar[2], 0, 0, 4},
                                  {win, 94, -197, 4},  {bar[3], 0, 0, 4},  {win, 207, -258, 4}, {bar[4], 0, 0, 4},
                                  {win, 207, -306, 4}, {win, 288, -375, 4}};
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = Label(textAt[i].parent, Text(std::string(n::kInstanceTextChoice) + std::to_string(i)), textAt[i].x,
                         textAt[i].y, textAt[i].depth,
                         i == 4   ? Pivot::Left
                         : i == 9 ? Pivot::Right
                                  : Pivot::Center,
                         i < 2 ? 23 : 20);
    texts[4]->SetDimensions(211, 46);
    texts[4]->SetOverflowMethod(uikit::UILabel::Overflow::ClampContent);
    countdownLabel = Label(win, "", 293, -375, 4, Pivot::Left);
    const float optionAt[5][2] = {{199, -35}, {306, -262}, {339, -128}, {92, -262}, {60, -128}};
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        options[i] = UIFactory::CreateButton(
            go, n::kInstanceChoiceOptionPrefix + number, optionAt[i][0], optionAt[i][1],
            uikit::UIObjectEventHandler::Callback(this, &InstanceChoiceWindow::OnOptionClicked), atlas.get());
        options[i]->SetDimensions(68, 68);
        options[i]->gameObject()->SetName("ChoiceOption" + number);
        options[i]->SetDepth(5);
    }
    const float slotAt[3][2] = {{66, -432}, {195, -432}, {334, -431}};
    for (size_t k = 0; k < slots.size(); ++k) {
        slots[k] = SizedSprite(go, n::kInstanceSlotSprite, slotAt[k][0], slotAt[k][1], 78, 78, 3);
        badges[k] = UIFactory::CreateButton(slots[k]->gameObject(), std::string(n::kInstanceChoiceBadgePrefix) + "0",
                                            26, -25, nullptr, atlas.get());
        badges[k]->SetDimensions(40, 40);
        badges[k]->SetDepth(4);
        badges[k]->gameObject()->SetActive(false);
        slotLabels[k] = Label(slots[k]->gameObject(), Text(n::kInstanceTextChoiceSlot), 0, 0, 4);
        slotLabels[k]->gameObject()->SetActive(false);
    }
    StartCountdown(secondsLeft);
    ApplyState(state);
}

void InstanceChoiceWindow::OnDestroy() {
    ReleaseOwnArt(this, AtlasPath(), atlas, &InstanceChoiceWindow::OnAtlasLoaded, false);
    WindowBase::OnDestroy();
}

void InstanceChoiceWindow::StopInvokes() { CancelInvoke(); }

void InstanceChoiceWindow::OnOptionClicked(engine::GameObject* button) {
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i] && options[i]->gameObject() == button) Pick(int32_t(i));
}

void InstanceChoiceWindow::Pick(int32_t index) {
    if (index < 0 || index > 4) return;
    framework::Send(AppFacade::Instance(), HubNote::Msg0998, index + 1);
    pickPending = false;
}

void InstanceChoiceWindow::ApplyState(std::shared_ptr<const net::Msg0984> m) {
    state = m;
    if (!m) return;
    secondsLeft = m->secondsLeft;
    const size_t shown = std::min(m->badges.size(), slots.size());
    for (size_t i = 0; i < shown; ++i) {
        // A picture list shorter than the slots leaves that slot's picture.
        if (i < m->pictures.size()) {
            slotPictures[i] = engine::CheckedInt<int32_t>(int64_t(m->pictures[i]) - 1, "Msg0984", "pictures");
            if (slots[i]) {
                slots[i]->SetAtlas(ui::UIAssets::GetAtlasC());
                slots[i]->SetSpriteName(n::kInstanceChoiceSlotPrefix + std::to_string(slotPictures[i]) +
                                        n::kInstanceChoiceSlotSuffix);
            }
        }
        slotBadges[i] = m->badges[i];
        if (badges[i]) {
            badges[i]->SetSpriteName(n::kInstanceChoiceBadgePrefix + std::to_string(m->badges[i]));
            badges[i]->gameObject()->SetActive(true);
        }
        if (slotLabels[i]) slotLabels[i]->gameObject()->SetActive(m->badges[i] == 0);
    }
    if (m->ended == 1) Close();
}

void InstanceChoiceWindow::StartCountdown(int32_t seconds) {
    secondsLeft = seconds;
    if (seconds < 1) return;
    if (countdownLabel) countdownLabel->SetText(Text(n::kInstanceTextChoicePrefix) + std::to_string(seconds));
    if (!IsInvoking(n::kInstanceChoiceTickMethod)) {
        CancelInvoke();
        InvokeRepeating(n::kInstanceChoiceTickMethod, 1, 1);
    }
}

void InstanceChoiceWindow::Tick() {
    if (closed) return;
    if (secondsLeft > 0) {
        --secondsLeft;
    } else {
        CancelInvoke();
        Close();
        return;
    }
    if (countdownLabel) countdownLabel->SetText(Text(n::kInstanceTextChoicePrefix) + std::to_string(secondsLeft));
}

void InstanceChoiceWindow::Close() {
    if (closed) return;
    closed = true;
    CancelInvoke();
    // An unpicked choice gets a random pick of the first four options.
    if (pickPending) {
        const int32_t pick = engine::Random::Range(1, 5);
        framework::Send(AppFacade::Instance(), HubNote::Msg0998, pick);
        pickPending = false;
    }
    WindowBase::Close();
    AppFacade::Instance().RemoveMediator(Feature52MediatorB::NAME);
    mediator.reset();
    gChoice = {};
}

// ---------------------------------------------------------------- progress view

InstanceProgressView* InstanceProgressView::Instance() { return dynamic_cast<InstanceProgressView*>(gProgress.get()); }

InstanceProgressView::InstanceProgressView() {
    gProgress = engine::Handle<engine::Object>(this);
    // The current map no longer stops the periodic action from gathering
    // (its first entry in the excluded list goes).
    if (auto& excluded = ui::PeriodicActionService::Instance().excludedMaps)
        if (auto at = std::find(excluded->begin(), excluded->end(), framework::SceneMath::MapIdText);
            at != excluded->end())
            excluded->erase(at);
}
// The engine knows the component from its Awake on.
void InstanceProgressView::Awake() { gProgress = engine::Handle<engine::Object>(this); }
InstanceProgressView::~InstanceProgressView() = default;

std::string InstanceProgressView::AtlasPath() { return OwnArtPath(n::kInstanceProgressBundle); }

void InstanceProgressView::Start() {
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasPath(), framework::LoadCallback(this, &InstanceProgressView::OnAtlasLoaded), {}, {}, {}, 2);
}

void InstanceProgressView::OnAtlasLoaded(framework::LoadParam& loaded) {
    // One load, one build.
    if (frame || IsDestroyed()) return;
    atlas = AtlasOf(loaded, "InstanceProgressView");
    BuildFrame();
    engine::GameObject* go = gameObject();
    auto own = framework::DataManager::Instance().LocalPlayer;
    titleLabel =
        Label(go,
              ConfigPath::GetString(InstanceTable::Node(std::to_string(own ? own->MapId : 0)), n::kInstanceKeyName)
                  .value_or(""),
              0, 158, 2);
    timeLabel = Label(go, "", -96, 74, 2, Pivot::Left);
    timeLabel->SetColor(1, 0, 0, 1);
    countLabel = Label(go, "", -96, 45, 2, Pivot::Left);
    countLabel->SetColor(0, 1, 0, 1);
    stageLabel = Label(go, "", -96, 17, 2, Pivot::Left);
    stageLabel->SetColor(0, 1, 0, 1);
    noteLabel = Label(go, "", -81, -36, 2, Pivot::Left, 17);
    noteLabel->SetColor(0, 1, 0, 1);
    kindLabel = Label(go, "", -32, -65, 2, Pivot::Left, 17);
    kindLabel->SetColor(0.207843f, 0.901961f, 1, 1);
    infoLabel = Label(go, "", -32, -96, 2, Pivot::Left, 17);
    infoLabel->SetColor(0.207843f, 0.901961f, 1, 1);
    infoLabel->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    infoLabel->SetDimensions(130, 100);
    const std::pair<uikit::UILabel*, const char*> names[] = {
        {titleLabel.get(), n::kInstanceProgressTitleName}, {timeLabel.get(), n::kInstanceProgressTimeName},
        {countLabel.get(), n::kInstanceProgressCountName}, {stageLabel.get(), n::kInstanceProgressStageName},
        {noteLabel.get(), n::kInstanceProgressNoteName},   {kindLabel.get(), n::kInstanceProgressKindName},
        {infoLabel.get(), n::kInstanceProgressInfoName}};
    for (const auto& [label, name] : names) label->gameObject()->SetName(name);
    // Kept copies: each setter replaces the one it is given.
    if (auto m = lastProgress) SetProgress(*m);
    if (auto m = lastStage) SetStage(*m);
    if (auto m = lastScore) SetScore(*m);
}

// The frame, the cover and the kind picture from the view's own atlas, the
// title's bar from the shared atlases.
void InstanceProgressView::BuildFrame() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kInstanceProgressViewName);
    frame = UIFactory::CreateButton(go, n::kInstanceProgressFrameSprite, -4, 23, nullptr, atlas.get());
    frame->SetSize(216, 325);
    frame->SetDepth(-1);
    cover = UIFactory::CreateButton(go, n::kInstanceProgressCoverSprite, 0, -8, nullptr, atlas.get());
    cover->SetEnabled(false);
    kindIcon = UIFactory::CreateButton(
        go, TextTable::Format({n::kInstanceProgressKindFormat, std::to_string(InstanceRules::KindIconId(0))}), -69, -84,
        nullptr, atlas.get());
    kindIcon->SetDimensions(60, 60);
    kindIcon->SetDepth(1);
    kindIcon->gameObject()->SetActive(false);
    titleBar = UIFactory::CreateButton(go, n::kInstanceStripSprite, -1, 158);
    titleBar->SetSize(216, 31);
    titleBar->SetSpriteType(uikit::UISpriteType::Sliced);
}

std::string InstanceProgressView::TimeText(int32_t seconds, bool padded) {
    const auto [minutes, rest] = InstanceRules::MinutesSeconds(seconds);
    const std::string s = padded && rest < 10 ? "0" + std::to_string(rest) : std::to_string(rest);
    return FormatIndexedSafe(Text(n::kInstanceTextProgressTime), {std::to_string(minutes), s});
}

void InstanceProgressView::SetProgress(const net::Msg0228& m) {
    lastProgress = CopyMessage(m);
    if (!infoLabel) return;
    infoLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressInfo), {std::to_string(m.infoValue)}));
    secondsLeft = m.remainingSeconds;
    totalSeconds = m.totalSeconds;
    countLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressCount),
                                          {std::to_string(m.stage), std::to_string(m.stageCount)}));
    stageLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressStage), {std::to_string(m.score)}));
    noteLabel->SetText(Text(n::kInstanceTextProgressNote));
    ShowKindIcon(m.kindId);
    kindLabel->SetText(
        Text(std::string(n::kInstanceTextProgressKind) + std::to_string(InstanceRules::KindTextIndex(m.kindId))));
    timeLabel->SetText(TimeText(secondsLeft, false));
    // Equal callbacks are one entry: two full states in a second tick once.
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &InstanceProgressView::OnSecond));
}

void InstanceProgressView::SetStage(const net::Msg0229& m) {
    lastStage = CopyMessage(m);
    if (!kindIcon) return;
    ShowKindIcon(m.kindId);
    stageLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressStage), {std::to_string(m.score)}));
    infoLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressInfo), {std::to_string(m.infoValue)}));
    kindLabel->SetText(
        Text(std::string(n::kInstanceTextProgressKind) + std::to_string(InstanceRules::KindTextIndex(m.kindId))));
    if (countReached && m.number == 1) stageDone = true;
}

void InstanceProgressView::SetScore(const net::Msg0241& m) {
    lastScore = CopyMessage(m);
    if (!countLabel) return;
    countLabel->SetText(FormatIndexedSafe(Text(n::kInstanceTextProgressCount),
                                          {std::to_string(m.stage), std::to_string(m.stageTotal)}));
    if (m.stage == m.stageTotal) countReached = true;
}

void InstanceProgressView::ShowKindIcon(int32_t entityId) {
    kindIcon->SetSpriteName(
        TextTable::Format({n::kInstanceProgressKindFormat, std::to_string(InstanceRules::KindIconId(entityId))}));
    kindIcon->gameObject()->SetActive(true);
}

void InstanceProgressView::OnSecond() {
    if (StartCountdownShown()) return;
    // A lost atlas comes back from the countdown ring, which loads the same art.
    if (cover && AtlasLost(cover.get()))
        if (uikit::UISpriteAtlas* ring = CountdownAtlas()) {
            frame->SetAtlas(ring);
            cover->SetAtlas(ring);
            transform()->SetLocalScale(Vector3(1, 1, 1));
        }
    --secondsLeft;
    if (timeLabel) timeLabel->SetText(TimeText(secondsLeft, true));
    if (secondsLeft <= 0)
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceProgressView::OnSecond));
    ResetCountdownFill(secondsLeft, totalSeconds);
}

void InstanceProgressView::OnDestroy() {
    if (gProgress.get() == this) gProgress = {};
    // The per-second callback ends with the view.
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceProgressView::OnSecond));
    // The special instance window, while open, keeps drawing from the texture.
    const bool kept = ui::ComponentRegistry::Instance().Get(n::kInstanceSpecialWindow, false) != nullptr;
    ReleaseOwnArt(this, AtlasPath(), atlas, &InstanceProgressView::OnAtlasLoaded, kept);
}

// ---------------------------------------------------------------- timer panel

InstanceTimerPanel* InstanceTimerPanel::Instance() { return dynamic_cast<InstanceTimerPanel*>(gTimer.get()); }

InstanceTimerPanel::InstanceTimerPanel() { gTimer = engine::Handle<engine::Object>(this); }
// The engine knows the component from its Awake on.
void InstanceTimerPanel::Awake() { gTimer = engine::Handle<engine::Object>(this); }
InstanceTimerPanel::~InstanceTimerPanel() = default;

int32_t InstanceTimerPanel::MapId() const {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

std::string InstanceTimerPanel::TimeText(int32_t seconds) {
    const auto [minutes, rest] = InstanceRules::MinutesSeconds(seconds);
    return Text(kTimerCaption) +
           FormatIndexedSafe(Text(n::kInstanceTextProgressTime),
                             {std::to_string(minutes), (rest < 10 ? "0" : "") + std::to_string(rest)});
}

std::string InstanceTimerPanel::AtlasPath() { return OwnArtPath(n::kInstanceTimerBundle); }

void InstanceTimerPanel::Start() {
    Invoke(kCheckAtlasStep, 0.5f);
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasPath(), framework::LoadCallback(this, &InstanceTimerPanel::Build), {}, {}, {}, 2);
}

// The frame and the title's bar from the shared atlases.
void InstanceTimerPanel::BuildFrame() {
    engine::GameObject* go = gameObject();
    background = SizedSprite(go, n::kInstanceMenuSprite, -10, 39, 220, 274, -1);
    titleBar = UIFactory::CreateButton(go, n::kInstanceStripSprite, -1, 158);
    titleBar->SetSize(216, 31);
}

void InstanceTimerPanel::Build(framework::LoadParam& loaded) {
    // One load, one build.
    if (background || IsDestroyed()) return;
    atlas = AtlasOf(loaded, "InstanceTimerPanel");
    BuildFrame();
    engine::GameObject* go = gameObject();
    titleLabel =
        Label(go, ConfigPath::GetString(InstanceTable::Node(std::to_string(MapId())), n::kInstanceKeyName).value_or(""),
              0, 157, 2);
    const engine::Color green(0.19215687f, 0.8666667f, 0.39607844f, 1), yellow(1.0f, 0.99215686f, 0.2901961f, 1);
    timeLabel = Label(go, Text(kTimerCaption), -81, 38, 2, Pivot::Left);
    timeLabel->SetColor(green.r, green.g, green.b, green.a);
    goalLabel = Label(go, "", -81, 71, 2, Pivot::Left);
    goalLabel->SetColor(yellow.r, yellow.g, yellow.b, yellow.a);
    noteLabel = Label(go, Text(n::kInstanceTextProgressNote), -80, -20, 2, Pivot::TopLeft);
    noteLabel->SetColor(yellow.r, yellow.g, yellow.b, yellow.a);
    number = UIFactory::AddChildComponent<ui::SpriteNumber>(go, 0, -56, 0);
    number->prefix = n::kInstanceTimerDigitPrefix;
    const int32_t map = MapId();
    if (map >= 28000 && map <= 28999) {
        progressLabel = Label(go, "", -80, 9, 2, Pivot::Left);
        progressLabel->SetColor(green.r, green.g, green.b, green.a);
        number->gameObject()->SetActive(false);
        noteLabel->gameObject()->SetActive(false);
        resultLabel = Label(go, "", -80, -25, 2, Pivot::Left);
    }
    if (auto m = lastProgress) ApplyProgress(*m);
    SetResultText(LastValue);
}

void InstanceTimerPanel::ApplyProgress(const net::Msg0228& m) {
    lastProgress = CopyMessage(m);
    if (!number) return;
    titleLabel->SetText(
        ConfigPath::GetString(InstanceTable::Node(std::to_string(MapId())), n::kInstanceKeyName).value_or(""));
    secondsLeft = m.remainingSeconds;
    int32_t sum = 0;
    for (const auto& e : m.entries)
        if (e) sum += e->itemId;
    shownNumber = sum;
    number->SetNumber(sum, "");
    const int32_t map = MapId();
    const char* suffix = map >= 20830 && map <= 20839   ? kGoalSuffixA
                         : map >= 28000 && map <= 28999 ? kGoalSuffixB
                                                        : kGoalSuffixC;
    goalLabel->SetText(FormatIndexedSafe(Text(kGoalFormat), {std::to_string(m.goal), Text(suffix)}));
    if (map >= 28000 && map <= 28999) ShowWave(m.wave, m.waves);
    SceneState::HubCounter = m.wave;
    if (secondsLeft >= 1)
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
    if (m.goal != lastGoalValue && map >= 20700 && map <= 20899) lastGoalValue = m.goal;
    // The hub's stage maps: the stage and the step the guide reads, and the
    // stage's name (the table's row of the step, its entry of the stage) on
    // the goal line.
    if (map >= 20300 && map <= 20399 && goalLabel) {
        SceneState::HubValue1 = m.stageNumber;
        SceneState::HubValue2 = m.stageStep;
        auto table = framework::ConfigTables::Instance().Get(n::kInstanceStageTable);
        const std::string key = std::to_string(m.stageStep) + n::kInstanceStageSeparator +
                                std::to_string(m.stageNumber - 1) + n::kInstanceStageNameSuffix;
        goalLabel->SetText(Text(n::kInstanceTextTimerStage) +
                           (table ? ConfigPath::GetString(table.get(), key).value_or("") : std::string()));
    }
}

void InstanceTimerPanel::SetResultText(int32_t v) {
    const int32_t map = MapId();
    if (map < 28000 || map > 28999 || !resultLabel) return;
    resultLabel->SetText(Text(v < 1 ? kResultB : kResultA));
}

void InstanceTimerPanel::ShowWave(int32_t wave, int32_t waves) {
    if (progressLabel)
        progressLabel->SetText(FormatIndexedSafe(Text(kProgressFormat), {std::to_string(wave), std::to_string(waves)}));
}

void InstanceTimerPanel::SetNumber(const net::Msg0229& m) {
    shownNumber = m.number;
    if (number) number->SetNumber(m.number, "");
}

void InstanceTimerPanel::OnSecond() {
    if (StartCountdownShown()) {
        ticking = false;
        return;
    }
    if (background && AtlasLost(background.get()))
        if (uikit::UISpriteAtlas* ring = CountdownAtlas()) {
            background->SetAtlas(ring);
            transform()->SetLocalScale(Vector3(1, 1, 1));
        }
    if (!ticking) {
        ticking = true;
        scene::SceneMapRecord::Reset();
    }
    const int32_t t = secondsLeft;
    secondsLeft = t - 1;
    if (t < 1) {
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
        return;
    }
    if (timeLabel) timeLabel->SetText(TimeText(secondsLeft));
    if (secondsLeft <= 0)
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
    const int32_t map = MapId();
    if (lastProgress && ((map >= 20300 && map <= 20399) || (map >= 28100 && map <= 28740)))
        ResetCountdownFill(secondsLeft, lastProgress->totalSeconds);
}

void InstanceTimerPanel::Suspend() {
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
}

void InstanceTimerPanel::Resume() {
    if (secondsLeft >= 1)
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
}

void InstanceTimerPanel::RestartGuideCheck() {
    CancelInvoke(kGuideCheckStep);
    InvokeRepeating(kGuideCheckStep, 1, 1);
}

void InstanceTimerPanel::CheckAtlas() {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->CountdownExists()) {
        // A lost atlas comes from the countdown ring; the check is done.
        if (background && AtlasLost(background.get())) {
            transform()->SetLocalScale(Vector3(1, 1, 1));
            background->SetAtlas(views->CountdownAtlas());
            CancelInvoke();
        }
        return;
    }
    // Without the ring a panel without its art stays hidden.
    const float scale = AtlasLost(background.get()) ? 0.0f : 1.0f;
    transform()->SetLocalScale(Vector3(scale, scale, scale));
}

void InstanceTimerPanel::CheckGuideTarget() {
    auto* entity = dynamic_cast<scene::SceneEntity*>(ui::EntityRegistry::Get(kGuideEntity).get());
    if (!entity || !entity->rootObject || !entity->rootObject->activeInHierarchy()) {
        // The target is gone: the check ends.
        CancelInvoke(kGuideCheckStep);
        return;
    }
    // Not while the local player is on its way.
    const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    const bool moving = player && player->IsMoving();
    if (framework::SceneContext::PeriodicActionRunning && !moving && !IsInvoking(kWalkStep)) Invoke(kWalkStep, 3.0f);
}

void InstanceTimerPanel::WalkToGuideTarget() {
    auto shared = ui::EntityRegistry::Get(kGuideEntity);
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(shared);
    if (!entity || !scene::LocalPlayer::Instance()) return;
    scene::LocalPlayer::Instance()->MoveTo(scene::LocalPlayer::Target(std::weak_ptr<scene::SceneEntity>(entity)), 6);
}

void InstanceTimerPanel::OnDestroy() {
    if (gTimer.get() == this) gTimer = {};
    CancelInvoke();
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceTimerPanel::OnSecond));
    ReleaseOwnArt(this, AtlasPath(), atlas, &InstanceTimerPanel::Build, false);
}

// ---------------------------------------------------------------- list cells

void InstanceRewardCell::OnBuild() {
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    icon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    icon->ShowStateMark(true);
    icon->ShowCountLabel(false);
    icon->SetContextKind(12);
    icon->gameObject()->AddComponent<uikit::UILegacyDragContents>();
}

void InstanceRewardCell::HookB(const engine::Value& data) {
    if (const JsonValue* row = data.TryAs<JsonValue>()) ShowRow(*row);
}

void InstanceRewardCell::ShowRow(const JsonValue& row) {
    // Before the icon is built, or for an unknown item, the cell keeps what it shows.
    if (!icon) return;
    auto item = ui::ItemUtil::GetItemData(ConfigPath::GetString(&row, n::kInstanceKeyItem).value_or(""));
    if (!item) return;
    item->count = ConfigPath::GetInt(&row, n::kInstanceKeyCount);
    icon->SetData(item);
}

// ---------------------------------------------------------------- Module77 popup

Module77Popup* Module77Popup::Instance() {
    if (auto* popup = dynamic_cast<Module77Popup*>(gModule77.get())) return popup;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule77PopupObjectName);
    auto popup = go->AddComponent<Module77Popup>();
    gModule77 = engine::Handle<engine::Object>(popup.get());
    return popup.get();
}

void Module77Popup::Start() {
    WindowBase::Start();
    // The header goes on the frame the base start has made.
    SetBackgroundSprite(n::kModule77PopupHeaderSprite);
    zOffset = -700;
    ApplyPanelDepth(3410);
}

void Module77Popup::OnBuilt() {
    Init(528, 251);
    engine::GameObject* root = contentRoot.get();
    goButton = UIFactory::CreateWidget(root, TextTable::GetTextById(102520), 363, -187, 125, 60, 24);
    goButton->SetSize(125, 58);
    goButton->SetDepth(2);
    goButton->onPress = uikit::UIObjectEventHandler::Callback(&Module77Popup::OnGo);
    SizedSprite(root, n::kInstanceMenuSprite, 264, -119, 499, 210, 1);
    picture1 = PopupPicture(root, n::kModule77PopupFixedPicture, 119, -83);
    picture2 = PopupPicture(root, pictureNames[size_t(std::clamp(index, 0, 1))], 365, -72);
    auto own = framework::DataManager::Instance().LocalPlayer;
    greetingLabel =
        UIFactory::CreateLabel(root,
                               TextTable::GetTextById(102521) + n::kModule77PopupNamePrefix +
                                   (own ? own->ExtraText.value_or("") : std::string()) + n::kModule77PopupNameSuffix,
                               154, -41, 100, 30, 20);
    greetingLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    greetingLabel->SetDepth(2);
    textLabel = UIFactory::CreateLabel(root, TextTable::GetTextById(102522), 0, 0, 100, 30, 20);
    textLabel->transform()->SetLocalPosition(Vector3(192, -63, 0));
    textLabel->SetPivot(Pivot::TopLeft);
    textLabel->SetOverflowMethod(uikit::UILabel::Overflow::ClampContent);
    textLabel->SetDimensions(304, 138);
    textLabel->SetSpacingY(4);
    textLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    textLabel->SetDepth(2);
    noteLabel = UIFactory::CreateLabel(root, TextTable::GetTextById(102523), 20, -236, 100, 30, 20);
    noteLabel->SetFontSize(18);
    noteLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    noteLabel->SetDepth(1);
}

void Module77Popup::ShowIndex(int32_t i) {
    // The second picture follows the index at the build only.
    Show();
    index = i;
}

void Module77Popup::OnGo(engine::GameObject*) { OpenByName(n::kModule77OtherWindow); }

void Module77Popup::Close() {
    // Each picture is released once; a released picture is dropped.
    for (auto* picture : {&picture1, &picture2}) {
        if (*picture) {
            (*picture)->DestroySprite();
            ++releases;
        }
        *picture = {};
    }
    WindowBase::Close();
}

// ---------------------------------------------------------------- milestone window

Feature52MediatorA::Feature52MediatorA(MilestoneRewardWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Feature52MediatorA::ListNotificationInterests() {
    return {HubReplyNote::StageMapMsg0551.Name(), HubReplyNote::AckReceived.Name(),
            HubReplyNote::StageMapMsg0401.Name(), InstanceNote::MilestoneSelectTab.Name()};
}

void Feature52MediatorA::HandleNotification(framework::INotification& notification) {
    MilestoneRewardWindow* window = View();
    if (!window) return;
    if (HubReplyNote::StageMapMsg0551.Matches(notification)) {
        const auto* m = framework::BodyOf(HubReplyNote::StageMapMsg0551, notification);
        window->ShowState(m && *m ? m->get() : nullptr);
    } else if (HubReplyNote::AckReceived.Matches(notification)) {
        window->OnClaimed();
    } else if (HubReplyNote::StageMapMsg0401.Matches(notification)) {
        if (const int32_t* count = framework::BodyOf(HubReplyNote::StageMapMsg0401, notification))
            window->BuildTabs(*count);
    } else if (InstanceNote::MilestoneSelectTab.Matches(notification)) {
        if (const int32_t* index = framework::BodyOf(InstanceNote::MilestoneSelectTab, notification))
            window->SelectTab(*index);
    }
}

MilestoneRewardWindow* MilestoneRewardWindow::Instance() {
    return dynamic_cast<MilestoneRewardWindow*>(gMilestone.get());
}

MilestoneRewardWindow::MilestoneRewardWindow() { gMilestone = engine::Handle<engine::Object>(this); }
// The engine knows the component from its Awake on.
void MilestoneRewardWindow::Awake() { gMilestone = engine::Handle<engine::Object>(this); }
MilestoneRewardWindow::~MilestoneRewardWindow() = default;

std::string MilestoneRewardWindow::CounterText(int32_t value) {
    return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

std::string MilestoneRewardWindow::PicturePath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kMilestoneImageBundle, sprite, n::kMilestoneImageFolder);
}

std::string MilestoneRewardWindow::BundlePath() {
    return framework::AssetPaths::BundlePath(n::kMilestoneImageBundle, n::kMilestoneImageFolder);
}

std::string MilestoneRewardWindow::RewardListPath(int32_t kind, int32_t slot) {
    return std::string(n::kMilestoneRewardPrefix) + std::to_string(kind) + "." + std::to_string(LevelOf(slot));
}

std::string MilestoneRewardWindow::RewardPath(int32_t kind, int32_t slot, int32_t reward, const char* suffix) {
    return RewardListPath(kind, slot) + "." + std::to_string(reward) + suffix;
}

void MilestoneRewardWindow::OnBuilt() {
    Init(490, 480);
    mediator = std::make_shared<Feature52MediatorA>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(AppFacade::Instance(), HubNote::Command10400911);
    SetBackgroundSprite(n::kMilestoneFrameSprite);
    engine::GameObject* root = contentRoot.get();
    SizedSprite(root, n::kInstanceBackSprite, 245, -167, 466, 410, 0);
    SizedSprite(root, n::kInstanceMenuSprite, 245, -283, 440, 150, 1);
    const struct {
        const char* sprite;
        float x, y;
    } decorationsAt[] = {{n::kMilestoneDecorationA, 243, -45},
                         {n::kMilestoneDecorationB, 250, -124},
                         {n::kMilestoneDecorationC, 252, -232}};
    for (size_t i = 0; i < decorations.size(); ++i) {
        decorations[i] = UIFactory::CreateSprite(root, PicturePath(decorationsAt[i].sprite), decorationsAt[i].x,
                                                 decorationsAt[i].y, 0, 1, 1);
        decorations[i]->SetDepth(1);
    }
    claimButton = UIFactory::CreateWidget(root, TextTable::GetTextById(110314), 252, -397, 104, 47, 24);
    claimButton->onPress = uikit::UIObjectEventHandler::Callback(this, &MilestoneRewardWindow::ClaimClicked);
    counterLabel = UIFactory::CreateLabelStyled(root, "", 269, -127, 100, 30, 20);
    counterLabel->SetFontSize(22);
    counterLabel->SetDepth(3);
    // The bar's style: the skin's bar pictures.
    ui::LiteralTable::Add(n::kMilestoneBarStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
    ui::LiteralTable::Add(n::kMilestoneBarStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(root, 0, 0, 0);
    progressBar->gameObject()->SetName(n::kMilestoneBarName);
    progressBar->SetPosition(39, -163);
    progressBar->SetSize(410, 28);
    progressBar->spritePrefix = n::kMilestoneBarStyle;
    progressBar->SetMax(48);
    progressBar->SetValue(0);
    for (int32_t i = 0; i < kSlots; ++i) {
        const float x = 140.0f + 95.0f * float(i);
        auto slot = UIFactory::CreateSprite(root, PicturePath(n::kMilestoneSlotSprite), x, -161, 0, 40, 34);
        slot->SetDepth(3);
        slot->gameObject()->SetName("MilestoneSlot" + std::to_string(i));
        auto effect = UIFactory::CreateScaledChild(
            slot->gameObject(), framework::AssetPaths::BundlePath(n::kMilestoneEffectBundle, n::kMilestoneEffectFolder),
            0, 0, 0);
        effect->gameObject()->SetActive(false);
        slotEffects[size_t(i)] = engine::Handle<engine::GameObject>(effect->gameObject());
        slot->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(50, 40, 0));
        uikit::UIEventRelay::Get(slot->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &MilestoneRewardWindow::SlotClicked);
        slotSprites[size_t(i)] = slot;
        levelImages[size_t(i)] = UIFactory::CreateSprite(
            root, PicturePath(n::kMilestoneLevelPrefix + std::to_string(LevelOf(i))), x, -190, 0, 1, 1);
        levelImages[size_t(i)]->SetDepth(3);
    }
}

void MilestoneRewardWindow::Open(int32_t argument) {
    const bool again = mediator != nullptr;
    ui::RegisteredView::Open(argument);
    RefreshDepth();
    if (!again) return;
    AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(AppFacade::Instance(), HubNote::Command10400911);
}

void MilestoneRewardWindow::BuildTabs(int32_t count) {
    // Five tab texts: a larger count is cut to five. The window is opened
    // again with the tabs it has, and the server sends the count again then:
    // only the tabs beyond those are made.
    const int32_t n = std::clamp(count, 0, kMaxTabs);
    for (int32_t k = int32_t(tabButtons.size()); k < n; ++k) {
        auto tab = UIFactory::CreateWidget(contentRoot.get(),
                                           Text(std::string(n::kInstanceTextMilestoneTab) + std::to_string(k + 1)), -38,
                                           -2 - 80 * k, 80, 70, 24);
        tab->SetLabelEffect(0, 0, 0, 0, 1);
        tab->spriteName = n::kMilestoneTabSprite;
        tab->SetGroupName(n::kMilestoneTabGroup);
        tab->labelColor = engine::Color(0, 0, 0, 1);
        tab->onPress = uikit::UIObjectEventHandler::Callback(this, &MilestoneRewardWindow::TabClicked);
        tabButtons.push_back(tab);
    }
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(1, 1, framework::ChannelListener(this, &MilestoneRewardWindow::AlignTabLabels));
}

void MilestoneRewardWindow::AlignTabLabels() {
    for (auto& tab : tabButtons)
        if (tab && tab->label) tab->label->transform()->SetLocalPosition(Vector3(5, -3, 0));
}

void MilestoneRewardWindow::SelectTab(int32_t index) {
    if (index < 0 || index >= int32_t(tabButtons.size())) return;
    for (size_t k = 0; k < tabButtons.size(); ++k) {
        ui::SpriteButton* tab = tabButtons[k].get();
        const bool on = int32_t(k) == index;
        tab->SetSingleSprite(on);
        tab->SetSize(on ? 115 : 80, 70);
        tab->SetFontSize(on ? 28 : 24);
        tab->SetPosition(on ? -51 : -38, int32_t(tab->transform()->localPosition().y), -10);
    }
    TabClicked(tabButtons[size_t(index)]->gameObject());
}

void MilestoneRewardWindow::ShowSlot(int32_t slot, const char* sprite) {
    ui::GameSprite* s = slotSprites[size_t(slot)].get();
    // The sprite's path follows its name, so that a bundle still on its way
    // shows the last name asked for when it arrives.
    s->SetSpriteName(PicturePath(sprite));
    s->uikit::UIAtlasSprite::SetSpriteName(sprite);
    s->MakePixelPerfect();
}

void MilestoneRewardWindow::TabClicked(engine::GameObject* tab) {
    int32_t index = -1;
    for (size_t k = 0; k < tabButtons.size(); ++k)
        if (tabButtons[k] && tabButtons[k]->gameObject() == tab) index = int32_t(k);
    if (index < 0) return;
    if (!tabButtons[size_t(index)]->GetSingleSprite()) {
        SelectTab(index);
        return;
    }
    currentKind = index + 1;
    framework::Send(AppFacade::Instance(), HubNote::Msg0550, index + 1);
    for (int32_t i = 0; i < kSlots; ++i) ShowSlot(i, n::kMilestoneSlotSprite);
    // The effects of the category shown before go with its claimed marks.
    for (auto& effect : slotEffects) effect->SetActive(false);
}

bool MilestoneRewardWindow::Claimed(int32_t slot) const {
    return slot >= 0 && slot < kSlots && slotSprites[size_t(slot)]->GetSpriteName() == n::kMilestoneClaimedSlotSprite;
}

void MilestoneRewardWindow::ShowState(const net::Msg0551* m) {
    if (!m || !counterLabel) return;
    counter = m->starTotal;
    counterLabel->SetText(CounterText(counter));
    // The bar shows the category's counter against the last milestone (its
    // maximum, 48): a fixed value of 12 would show every category a quarter
    // full beside a counter of 0 or 48 alike.
    progressBar->SetValue(counter);
    progressBar->SetText("");
    for (int32_t v : m->claimed)
        for (int32_t i = 0; i < kSlots; ++i)
            if (LevelOf(i) == v) {
                ShowSlot(i, n::kMilestoneClaimedSlotSprite);
                slotEffects[size_t(i)]->SetActive(true);
            }
    SlotClicked(slotSprites[0]->gameObject());
}

void MilestoneRewardWindow::SlotClicked(engine::GameObject* slot) {
    int32_t index = -1;
    for (int32_t i = 0; i < kSlots; ++i)
        if (slotSprites[size_t(i)]->gameObject() == slot) index = i;
    if (index < 0) return;
    selectedSlot = index;
    if (Claimed(selectedSlot)) {
        claimButton->SetEnabled(false);
        claimButton->SetText(TextTable::GetTextById(110315));
    } else {
        claimButton->SetText(TextTable::GetTextById(110314));
        claimButton->SetEnabled(LevelOf(selectedSlot) <= counter);
    }
    if (rewardContainer) engine::Object::Destroy(rewardContainer.get());
    rewardContainer = UIFactory::AddChildAt(contentRoot.get(), 111, -305, 0);
    const std::shared_ptr<const JsonValue> table = framework::ConfigTables::Instance().Get(n::kMilestoneRewardTable);
    // A milestone has up to four rewards: the cells beyond its list stay empty.
    const JsonValue* rewards = ConfigPath::GetNode(table.get(), RewardListPath(currentKind, selectedSlot));
    const size_t listed = rewards && rewards->IsArray() ? rewards->AsArray().size() : 0;
    rewardCells.clear();
    for (int32_t r = 0; r < kRewards; ++r) {
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(rewardContainer.get(), 90.0f * float(r), 0, 0);
        cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        cell->SetContextKind(12);
        cell->SetShowMode(3);
        const auto path = [&](const char* suffix) { return RewardPath(currentKind, selectedSlot, r, suffix); };
        std::shared_ptr<framework::ItemData> item;
        if (size_t(r) < listed) {
            // A reward row of the wrong form shows as an empty cell, logged.
            try {
                const std::string id =
                    ConfigPath::GetString(table.get(), path(n::kMilestoneRewardIdSuffix)).value_or("");
                if (!id.empty()) item = ui::ItemUtil::GetItemData(id);
                if (item) {
                    item->count = ConfigPath::GetInt(table.get(), path(n::kMilestoneRewardCountSuffix));
                    item->State = ConfigPath::GetInt(table.get(), path(n::kMilestoneRewardStateSuffix));
                }
            } catch (const std::exception& e) {
                engine::Debug::LogWarning("milestone reward " + path("") + ": " + e.what());
                item = nullptr;
            }
        }
        cell->SetOrClearData(item);
        rewardCells.push_back(cell);
    }
    for (auto& s : slotSprites)
        s->transform()->SetLocalScale(s->gameObject() == slot ? Vector3(1.2f, 1.2f, 1) : Vector3(1, 1, 1));
}

void MilestoneRewardWindow::ClaimClicked(engine::GameObject*) {
    for (int32_t i = 0; i < kSlots; ++i) {
        if (!Claimed(i) && LevelOf(i) <= counter) {
            framework::Send(AppFacade::Instance(), HubNote::Msg0552, std::vector<int32_t>{currentKind, LevelOf(i)});
            return;
        }
    }
}

void MilestoneRewardWindow::OnClaimed() { framework::Send(AppFacade::Instance(), HubNote::Msg0550, currentKind); }

void MilestoneRewardWindow::Close() {
    WindowBase::Close();
    framework::ResourceLoader::Instance().Release(BundlePath());
    // The mediator stays with the window: opened again, it registers it again.
    AppFacade::Instance().RemoveMediator(Feature52MediatorA::NAME);
    gMilestone = {};
    OpenByName(n::kInstanceSpecialWindow);
}

void RegisterInstancePanelTypes() {}

}  // namespace features
