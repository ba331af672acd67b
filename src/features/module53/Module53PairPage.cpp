// Module53's pair page (tab 3) with its two member cards, and the offer and
// item windows a card opens for its member.
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemUseWindow.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0840.h"
#include "net/messages/Msg0841.h"
#include "net/messages/Msg1030.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using N = Module53Notes;
using CB = uikit::UIObjectEventHandler::Callback;

std::string PairPageText(const char* key) { return TextTable::GetText(key); }
std::string TextId(int32_t id) { return TextTable::GetTextById(id); }

// The label is made at the parent's origin and then moved, so x and y are local to the card. It
// starts empty; the caller sets its text and, where needed, its pivot.
engine::Handle<uikit::UILabel> CardLabel(engine::GameObject* parent, const char* name, float x, float y) {
    auto l = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    l->SetDepth(1);
    l->gameObject()->SetName(name);
    l->transform()->SetLocalPosition(Vector3(x, y, -1));
    return l;
}

// One sprite serves all three looks of the button, so a press doesn't change the picture. The
// caller sets caption, size and depth afterwards.
engine::Handle<ui::IconCell> PairPageButton(engine::GameObject* parent, const char* name, int x, int y, CB onClick) {
    return UIFactory::CreateIconCell(parent, name, n::kModule53ButtonSprite, n::kModule53ButtonSprite,
                                     n::kModule53ButtonSprite, x, y, std::move(onClick), "", false);
}

// The bar starts at 0 of 0 with no text and keeps that look until its owner has numbers for it.
// The height is fixed at 26; only the width varies.
engine::Handle<ui::ValueBar> Bar(engine::GameObject* parent, const char* name, float x, float y, int w) {
    auto go = UIFactory::AddChildAt(parent, 0, 0, 0);
    go->SetName(name);
    auto bar = go->AddComponent<ui::ValueBar>();
    bar->SetPosition(x, y);
    bar->SetSize(w, 26);
    bar->SetMax(0);
    bar->SetValue(0);
    bar->SetText("");
    return bar;
}

std::string BarText(int64_t value, int64_t maximum) {
    return std::to_string(value) + n::kModule53RatioSeparator + std::to_string(maximum);
}

// The width of the bar's sprite; before the bar has built its parts, the
// width it was given.
int32_t BarWidth(const engine::Handle<ui::ValueBar>& bar, int32_t given) {
    // A background 2 wide or less counts as not built yet. With such a background, or none, a
    // caller that passes 600 gets 600 back.
    return bar && bar->background && bar->background->GetWidth() > 2 ? bar->background->GetWidth() : given;
}

// Gives an empty handle when the asset can't be made, so callers test the result before they place
// or rotate it.
engine::Handle<engine::GameObject> CloneAsset(framework::LoadParam& loaded, const std::string& name,
                                              engine::Transform* parent) {
    auto go = scene::InstantiateAsset(loaded.bundle, name);
    if (go && parent) go->transform()->SetParent(parent, false);
    return go;
}

// Emptying the handle after the destroy makes a second call harmless. The load callbacks rely on
// this: they destroy whatever an earlier load left before they store the new copy.
void DestroyObject(engine::Handle<engine::GameObject>& go) {
    if (go) engine::Object::Destroy(go.get());
    go = {};
}

// Loading and releasing both build the path here, so a release names the same bundle that was
// loaded.
std::string EffectPath(const char* name) { return framework::AssetPaths::BundlePath(name, n::kModule53EffectFolder); }

void Load(const std::string& path, framework::LoadCallback callback) {
    framework::ResourceLoader::Instance().LoadBundle(path, std::move(callback), {}, {}, {}, 2);
}

// The items the item window offers.
constexpr int32_t kItemIds[] = {213101, 213102, 213103, 213104, 213105};

std::shared_ptr<framework::EventChannel> ResultChannel() {
    return framework::EventChannels::Get(n::kModule53ResultChannel);
}

// The item data of an offer's configured key; a key that is missing or no
// item id gives an empty item rather than ending the window's build.
std::shared_ptr<framework::ItemData> OfferItemData(const std::string& key) {
    if (key.empty()) return nullptr;
    // The key is configuration text, so the lookup may throw on a malformed one. The failure is
    // logged with its key and the caller goes on with null, as for an empty key.
    try {
        return ui::ItemUtil::GetItemData(key);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Module53: offer item " + key + ": " + e.what());
        return nullptr;
    }
}
}  // namespace

// ================================================================ pair card

void Module53PairCard::Awake() { cachedTransform = transform(); }

// The page builds its cards by hand as it makes them, so this usually finds the work done. It
// covers a card that was added without that call.
void Module53PairCard::Start() {
    if (!frameSprite) Build();
}

void Module53PairCard::Build() {
    // The frame sprite doubles as the "already built" mark. It is the first part made below, so a
    // second call can't add the parts twice.
    if (frameSprite) return;
    engine::GameObject* go = gameObject();
    frameSprite = SizedSprite(go, n::kModule53CardFrameSprite, 85, -145, 250, 325, 0);
    avatarFrame = SizedSprite(go, n::kModule53AvatarFrameSprite, 15, -75, 70, 70, 5);
    // Its text is the avatar picture's path: each new one loads that picture.
    avatar = UIFactory::CreatePictureButtonView(go, "", 15, -75, 65, 65);
    avatar->SetDepth(6);
    avatar->clickHandler = CB(this, &Module53PairCard::OnAvatarClicked);
    nameLabel = CardLabel(go, n::kModule53CardNameLabel, 85, -10);
    nameLabel->SetPivot(4);
    // The position is written again after the pivot change, so the label ends up at 85, -10
    // whatever the new pivot does to it. The two row labels further down are treated the same way.
    nameLabel->transform()->SetLocalPosition(Vector3(85, -10, 0));
    valueLabel = CardLabel(go, n::kModule53CardValueLabel, -10, -165);
    valueLabel->SetText(PairPageText(n::kModule53TextCardValue));
    scoreLabel = CardLabel(go, n::kModule53CardScoreLabel, -10, -189);
    scoreLabel->SetText(PairPageText(n::kModule53TextCardScore));
    statALabel = CardLabel(go, n::kModule53CardStatA, -10, -248);
    statALabel->SetText(TextId(110808));
    statBLabel = CardLabel(go, n::kModule53CardStatB, -10, -270);
    statBLabel->SetText(TextId(110809));
    statCLabel = CardLabel(go, n::kModule53CardStatC, -10, -292);
    statCLabel->SetText(TextId(110810));
    for (auto* l : {&valueLabel, &scoreLabel, &statALabel, &statBLabel, &statCLabel}) (*l)->SetEffectStyle(0);
    // The two card buttons differ only in name, caption, height and handler. The handler comes in
    // as a member pointer and is bound to this card here.
    auto button = [&](engine::Handle<ui::IconCell>& b, const char* name, const char* caption, int y,
                      void (Module53PairCard::*handler)(engine::GameObject*)) {
        b = PairPageButton(go, name, 115, y, CB(this, handler));
        b->SetText(PairPageText(caption), true);
        b->SetSize(116, 35);
        b->SetPartPosition(0, 0, 0);
        b->SetPartColor(1, 1, 1, 1);
        b->SetDepth(3);
    };
    button(offerButton, n::kModule53CardOfferButton, n::kModule53TextCardOffer, -52, &Module53PairCard::OnOfferClicked);
    button(itemButton, n::kModule53CardItemButton, n::kModule53TextCardItem, -92, &Module53PairCard::OnItemClicked);
    offerRow = SizedSprite(go, n::kModule53RowSprite, 83, -132, 200, 33, 0);
    offerRowLabel = CardLabel(go, n::kModule53CardOfferRow, 79, -133);
    offerRowLabel->SetText(TextId(110812));
    itemRow = SizedSprite(go, n::kModule53RowSprite, 83, -218, 200, 33, 0);
    itemRowLabel = CardLabel(go, n::kModule53CardItemRow, 79, -219);
    itemRowLabel->SetText(TextId(110813));
    for (auto* l : {&offerRowLabel, &itemRowLabel}) {
        const Vector3 at = (*l)->transform()->localPosition();
        (*l)->SetPivot(4);
        (*l)->transform()->SetLocalPosition(at);
        (*l)->SetEffectStyle(0);
    }
    auto plate = SizedSprite(go, n::kModule53NamePlateSprite, 85, -10, 176, 34, 1);
    plate->SetSpriteType(uikit::UISpriteType::Sliced);
    // Ends the build in the empty state: the value, score and stat texts set above are blanked and
    // SetData writes them again with their numbers. The two row labels keep their text, because
    // Clear only hides them.
    Clear();
}

// Fills the card from a record and shows the parts that Clear hides. A null record is ignored and
// leaves the card as it was. The record is shared, not copied, so the page and the card see the
// same values.
void Module53PairCard::SetData(const std::shared_ptr<Module53Detail>& r) {
    if (!r) return;
    record = r;
    if (avatar) avatar->gameObject()->SetActive(true);
    if (onFilled) onFilled(slotIndex);
    // The picture number comes from the config table under the record's value2 plus a fixed
    // suffix, and becomes the file name in the avatar path below.
    const int32_t picture =
        ui::ConfigPath::GetInt(ConfigCache::Table5(), std::to_string(r->value2) + n::kModule53AvatarKeySuffix);
    avatarPath = framework::AssetPaths::BundlePathMapped(n::kModule53AvatarFolder, std::to_string(picture),
                                                         n::kModule53AvatarMapping);
    if (avatar) avatar->SetText(avatarPath);
    // The member's name is the player's: its colour codes show as typed.
    if (nameLabel)
        nameLabel->SetText(Module53GradePrefix(Module53GradeOf(r->value7)) +
                           uikit::UITextLayout::EscapeSymbols(r->name) + n::kModule53NameSuffix);
    if (valueLabel) valueLabel->SetText(PairPageText(n::kModule53TextCardValue) + std::to_string(r->value6));
    // The score line and the grade prefix of the name both come from value7, so they agree when
    // the card is filled.
    SetScore(r->value7);
    if (statALabel) statALabel->SetText(TextId(110808) + std::to_string(r->value16));
    if (statBLabel) statBLabel->SetText(TextId(110809) + std::to_string(r->value17));
    if (statCLabel) statCLabel->SetText(TextId(110810) + std::to_string(r->value18));
    for (engine::Component* c :
         std::initializer_list<engine::Component*>{offerRow.get(), offerRowLabel.get(), itemRow.get(),
                                                   itemRowLabel.get(), offerButton.get(), itemButton.get()})
        if (c) c->gameObject()->SetActive(true);
    filled = true;
    // Must come after the record is stored, since SetBadge does nothing on a card without one. The
    // flag belongs to the page host and is shared by both cards.
    SetBadge(Module53PageHost::badgeFlag3);
}

// Puts the card back to its empty look. It may be called on a card that is already empty, as the
// end of Build does, and it calls onCleared even then.
void Module53PairCard::Clear() {
    if (onCleared) onCleared(slotIndex);
    // The badge has to go before the record does: SetBadge returns early when there is no record,
    // so the other order would leave the badge showing on an empty card.
    SetBadge(false);
    record.reset();
    filled = false;
    for (auto* l : {&nameLabel, &scoreLabel, &valueLabel, &statALabel, &statCLabel, &statBLabel})
        if (*l) (*l)->SetText("");
    // Only the first card's record drives the page's progress bar when members are picked, so only
    // slot 1 takes the bar's marker away with it.
    if (Module53PairPage::Instance && slotIndex == 1) Module53PairPage::Instance->ShowMarker(false);
    for (engine::Component* c :
         std::initializer_list<engine::Component*>{offerRow.get(), offerRowLabel.get(), itemRow.get(),
                                                   itemRowLabel.get(), offerButton.get(), itemButton.get()})
        if (c) c->gameObject()->SetActive(false);
    if (avatar) avatar->gameObject()->SetActive(false);
}

// Writes the label only. The record's value7, which the page compares when the start button is
// clicked, is not touched.
void Module53PairCard::SetScore(int32_t value) {
    if (scoreLabel) scoreLabel->SetText(PairPageText(n::kModule53TextCardScore) + std::to_string(value));
}

// The badge sprite is made the first time it is needed and afterwards only switched on and off. A
// card that never gets the flag never creates one.
void Module53PairCard::SetBadge(bool flag) {
    if (!record) return;
    if (flag) {
        if (!badge) {
            badge = SizedSprite(gameObject(), n::kModule53BadgeSprite, 172, -36, 15, 15, 5);
            badge->gameObject()->SetName(n::kModule53CardBadgeName);
        }
        badge->gameObject()->SetActive(true);
    } else if (badge) {
        badge->gameObject()->SetActive(false);
    }
}

// Gives up the avatar's picture. The page calls this for both cards when it is destroyed.
void Module53PairCard::Release() {
    if (avatar) avatar->ReleaseSprite();
}

// A click on the picture takes the member off the card. The card is emptied before the
// notification goes out, so whoever handles it finds the slot free.
void Module53PairCard::OnAvatarClicked(engine::GameObject*) {
    Clear();
    framework::Send(framework::AppFacade::Instance(), N::ShowOtherDetail);
}

void Module53PairCard::OnOfferClicked(engine::GameObject*) {
    // The window works on the member whose id is handed over below, so an empty card has nothing
    // to open it for.
    if (!record) return;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule53OfferWindowName, 0, 0, {}});
    Module53OfferWindow::targetId = record->id;
    framework::Send(framework::AppFacade::Instance(), N::FeatureIdRequest, 1040);
}

void Module53PairCard::OnItemClicked(engine::GameObject*) {
    if (!record) return;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule53ItemWindowName, 0, 0, {}});
    Module53ItemWindow::targetId = record->id;
    framework::Send(framework::AppFacade::Instance(), N::FeatureIdRequest, 1040);
}

// ================================================================ pair page

Module53PairPage::Module53PairPage() = default;
Module53PairPage::~Module53PairPage() = default;

std::string Module53PairPage::GetTitle() const { return PairPageText(n::kModule53TextPairTitle); }
std::string Module53PairPage::GetName() const { return n::kModule53PagePair; }

// Registers the page as the shared instance through which the cards, the offer window and the item
// window reach it.
void Module53PairPage::Awake() {
    Instance = engine::Handle<Module53PairPage>(this);
    gameObject()->SetName(GetName());
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

// Runs each time the tab is shown. It removes effects left from an earlier result, empties the
// cards and the bar, builds the page on the first call, and then picks the first member marked as
// preferred.
void Module53PairPage::Show() {
    DestroyObject(resultLeft);
    DestroyObject(resultRight);
    DestroyObject(resultFinish);
    // On the first call the cards don't exist yet, so there is nothing to clear; Build leaves them
    // empty.
    if (card1) {
        card1->Clear();
        if (card2) card2->Clear();
        ResetBar();
    }
    if (!built) Build();
    // The first card is empty at this point on every path, so this resets the bar as well as the
    // start button.
    ResetStart();
    for (const auto& [id, row] : Module53Data::rowsById) {
        if (!row || row->preferred != 1) continue;
        // The current id is written before the request goes out, because the request itself
        // carries no id.
        Module53Data::currentId = row->rowId;
        framework::Send(framework::AppFacade::Instance(), N::RequestMsg0098);
        if (Module53PageHost* host = Module53PageHost::instance.get()) {
            host->MarkSelected(row->rowId);
            // The member list's selection marker follows the chosen member.
            if (host->slotListView)
                for (const auto& cell : host->slotListView->gameObject()->GetComponentsInChildren<Module53MemberCell>())
                    if (cell && cell->row && cell->markerA)
                        cell->markerA->gameObject()->SetActive(cell->row->rowId == row->rowId);
        }
        // Only the first preferred row in the map's order counts; further ones are ignored.
        break;
    }
}

void Module53PairPage::Build() {
    built = true;
    // Both panels take their depth from the window's blocker. With a base of 10 the root panel
    // gets 11 and the overlay 14, which leaves two depths free between them.
    const int32_t d = Module53Window::blockerDepthBase;
    rootLayer = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    rootLayer->AddComponent<uikit::UIRenderPanel>()->SetDepth(d + 1);
    rootLayer->transform()->SetLocalPosition(Vector3(0, 10.6f, 0));
    rootLayer->SetName(n::kModule53PairRootName);
    overlayLayer = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    overlayLayer->AddComponent<uikit::UIRenderPanel>()->SetDepth(d + 4);
    overlayLayer->transform()->SetLocalPosition(Vector3(0, 0, 0.1f));
    overlayLayer->SetName(n::kModule53PairOverlayName);
    auto card = [&](float x, int32_t slot) {
        auto go = UIFactory::AddChildAt(rootLayer.get(), 0, 0, 0);
        go->SetName(slot == 1 ? n::kModule53CardName1 : n::kModule53CardName2);
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        go->transform()->SetLocalPosition(Vector3(x, -40, -1));
        auto c = go->AddComponent<Module53PairCard>();
        c->slotIndex = slot;
        // The callbacks are set before Build, because Build ends with Clear and that calls
        // onCleared. The art sprites don't exist at that moment, so ShowCardArt meets an empty
        // handle and does nothing.
        c->onFilled = Module53CardCallback(this, &Module53PairPage::HideCardArt);
        c->onCleared = Module53CardCallback(this, &Module53PairPage::ShowCardArt);
        // Built at once: a record may arrive before the card's first frame.
        c->Build();
        return c;
    };
    card1 = card(50, 1);
    card2 = card(470, 2);
    // The art is a child of the page, not of the card, so its x counts from the root layer. Card 1
    // stands at 50 and its art at 134, which is 84 to the right and close to the card frame's own
    // offset of 85.
    auto art = [&](const char* picture, float x) {
        auto s = UIFactory::CreateSprite(
            rootLayer.get(),
            framework::AssetPaths::BundlePathMapped(n::kModule53PictureFolder, picture, n::kModule53PictureMapping), x,
            -204, 0, 176, 176);
        s->SetDepth(3);
        return s;
    };
    card1Art = art(n::kModule53CardArtPicture1, 134);
    card2Art = art(n::kModule53CardArtPicture2, 558);
    progressBar = Bar(rootLayer.get(), n::kModule53PairBarName, 48, -370, 600);
    // Replays the stored numbers, so progress that was set before the bar existed appears as soon
    // as it does.
    ShowBar(int32_t(barValue), int32_t(barMax));
    hintLabel = UIFactory::CreateLabelC(rootLayer.get(), PairPageText(n::kModule53TextPairHint), 0, 0, 100, 30, 20);
    hintLabel->gameObject()->SetName(n::kModule53PairHintName);
    hintLabel->SetDepth(1);
    hintLabel->transform()->SetLocalPosition(Vector3(30, -412, 0));
    hintLabel->SetEffectStyle(0);
    // The start button's two looks are the module's own pictures.
    startButton = UIFactory::CreateIconCell(rootLayer.get(), n::kModule53StartSprite, n::kModule53StartPicture,
                                            n::kModule53StartPressedPicture, n::kModule53StartPressedPicture, 345, -160,
                                            CB(this, &Module53PairPage::OnStartClicked), n::kModule53StartAtlas, true);
    startButton->SetSize(127, 128);
    // The button stays unselected until AddRecord has filled both cards.
    startButton->SetSelected(false);
    startButton->SetDepth(1);
    // Nothing below depends on which bundle arrives first. Each callback checks that the object it
    // attaches to is there, and the stage and digit effects wait for each other in FillStages.
    Load(EffectPath(n::kModule53GlowEffect), framework::LoadCallback(this, &Module53PairPage::OnGlowLoaded));
    Load(EffectPath(n::kModule53StageEffect), framework::LoadCallback(this, &Module53PairPage::OnStagesLoaded));
    Load(framework::AssetPaths::BundlePath(n::kModule53MarkerEffect, n::kModule53MarkerFolder),
         framework::LoadCallback(this, &Module53PairPage::OnMarkerLoaded));
    Load(EffectPath(n::kModule53BarEffect), framework::LoadCallback(this, &Module53PairPage::OnBarEffectLoaded));
    Load(EffectPath(n::kModule53DigitEffect), framework::LoadCallback(this, &Module53PairPage::OnDigitsLoaded));
}

// Hangs the glow on the start button and keeps it hidden; StartPairing shows it for a moment. When
// the button is gone, as after OnDestroy, the late bundle is not used.
void Module53PairPage::OnGlowLoaded(framework::LoadParam& loaded) {
    if (!startButton) return;
    DestroyObject(startGlow);
    startGlow = CloneAsset(loaded, n::kModule53GlowEffect, startButton->transform());
    if (!startGlow) return;
    startGlow->transform()->SetLocalPosition(Vector3(0, 0, 0));
    startGlow->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
    startGlow->SetActive(false);
}

void Module53PairPage::OnStagesLoaded(framework::LoadParam& loaded) {
    if (!startButton) return;
    DestroyObject(stageEffect);
    stageEffect = CloneAsset(loaded, n::kModule53StageEffect, startButton->transform());
    if (!stageEffect) return;
    stageEffect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // The stage groups can only be filled once the digit effect is here too. Both callbacks call
    // FillStages, and the later of the two gets the work done.
    FillStages();
}

void Module53PairPage::OnMarkerLoaded(framework::LoadParam& loaded) {
    if (!progressBar) return;
    DestroyObject(barMarker);
    barMarker = CloneAsset(loaded, n::kModule53MarkerEffect, progressBar->transform());
    if (!barMarker) return;
    barMarker->transform()->SetLocalEulerAngles(Vector3(45, 180, 180));
    // The marker stays hidden until a record with a usable maximum has given it a place on the
    // bar.
    barMarker->SetActive(false);
}

void Module53PairPage::OnBarEffectLoaded(framework::LoadParam& loaded) {
    if (!progressBar) return;
    DestroyObject(barEffect);
    barEffect = CloneAsset(loaded, n::kModule53BarEffect, progressBar->transform());
    if (!barEffect) return;
    barEffect->transform()->SetLocalEulerAngles(Vector3(45, 180, 180));
    // On the bar's 600 width, 295 is close to the middle: MarkerX puts the half-way point at 0.5 *
    // 593 + 3 = 299.5.
    barEffect->transform()->SetLocalPosition(Vector3(295, 0, 0));
    barEffect->SetActive(false);
}

// Keeps one hidden copy of the digit effect as the template that FillStages clones. It hangs on
// the page itself, so unlike the other callbacks this one needs only the bundle.
void Module53PairPage::OnDigitsLoaded(framework::LoadParam& loaded) {
    if (!loaded.bundle) return;
    digitPrefab = scene::InstantiateAsset(loaded.bundle, n::kModule53DigitEffect);
    if (digitPrefab) {
        digitPrefab->SetActive(false);
        digitPrefab->transform()->SetParent(transform(), false);
    }
    FillStages();
}

// Puts a digit copy on every anchor found in the ten stage groups, which makes up to 100 copies.
// It runs once, when both the stage effect and the digit template are present; earlier calls
// return without setting the flag.
void Module53PairPage::FillStages() {
    if (!stageEffect || !digitPrefab || stagesFilled) return;
    stagesFilled = true;
    for (int32_t s = 0; s < 10; ++s) {
        // Groups are named by the range they stand for: s = 3 looks for the prefix followed by
        // "3_4", and the last one ends in "9_10". ShowStage builds the same names, so the two must
        // change together.
        engine::Transform* group =
            stageEffect->transform()->Find(n::kModule53StagePrefix + std::to_string(s) + "_" + std::to_string(s + 1));
        if (!group) continue;
        // Every group starts hidden; ShowStage turns on the one it needs.
        group->gameObject()->SetActive(false);
        for (int32_t k = 0; k < 10; ++k) {
            engine::Transform* anchor = group->Find(n::kModule53DigitAnchorPrefix + std::to_string(k));
            if (!anchor) continue;
            auto digit = engine::Object::Instantiate(digitPrefab);
            // The template is inactive, so each copy has to be switched on by itself.
            digit->SetActive(true);
            digit->transform()->SetParent(anchor, false);
            digit->transform()->SetLocalPosition(Vector3(0, 0, 0));
            digit->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
        }
    }
}

void Module53PairPage::HideCardArt(int32_t slot) {
    auto& art = slot == 1 ? card1Art : card2Art;
    // A slot other than 1 or 2 would pick the second card's art in the line above, so the number
    // is checked again before anything is hidden.
    if ((slot == 1 || slot == 2) && art) art->gameObject()->SetActive(false);
}

void Module53PairPage::ShowCardArt(int32_t slot) {
    auto& art = slot == 1 ? card1Art : card2Art;
    if ((slot == 1 || slot == 2) && art) art->gameObject()->SetActive(true);
}

void Module53PairPage::ResetBar() { ShowBar(0, 0); }

// Stores the numbers even when there is no bar yet, so that Build can show them later. For 0 of 0
// the text is left blank, which is the bar's empty look.
void Module53PairPage::ShowBar(int32_t value, int32_t maximum) {
    barValue = value;
    barMax = maximum;
    barText = maximum == 0 && value == 0 ? "" : BarText(value, maximum);
    if (!progressBar) return;
    progressBar->SetMax(maximum);
    progressBar->SetValue(value);
    progressBar->SetText(barText);
}

// Maps progress to the marker's x on the bar, with 3 left free at the start and 4 at the end. On a
// 600 wide bar, 50 of 200 gives 0.25 * 593 + 3 = 151.25, zero gives 3 and a full bar 596. The
// maximum must not be 0; PlaceMarker checks that.
float Module53PairPage::MarkerX(int32_t value, int32_t maximum) const {
    const int32_t w = BarWidth(progressBar, 600);
    return float(value) / float(maximum) * float(w - 7) + 3;
}

void Module53PairPage::PlaceMarker(int32_t value, int32_t maximum) {
    // With a maximum of 0 there is no fraction to place, so the marker keeps its last position.
    if (maximum == 0 || !barMarker) return;
    barMarker->transform()->SetLocalPosition(Vector3(MarkerX(value, maximum), 0, 0));
}

void Module53PairPage::SetProgress(int32_t value, int32_t maximum) {
    if (!progressBar) return;
    ShowBar(value, maximum);
    // ShowBar blanks the text for 0 of 0. Here the numbers are wanted even then, so the text is
    // made and set once more.
    barText = BarText(value, maximum);
    progressBar->SetText(barText);
    PlaceMarker(value, maximum);
}

void Module53PairPage::UpdateProgress(int32_t value, int32_t maximum) {
    if (!record) return;
    // The new numbers go into the shared record as well, because the item window reads its bar
    // values from the page's record when it refreshes.
    record->value22 = value;
    record->value23 = maximum;
    ShowBar(value, maximum);
    barText = BarText(value, maximum);
    if (progressBar) progressBar->SetText(barText);
    if (barMarker) {
        barMarker->SetActive(true);
        PlaceMarker(value, maximum);
    }
}

// Turns progress into one of ten stages. 37 of 50 gives 7.4 and so stage 7; a full 50 of 50 gives
// 10, which is clamped to 9, the last group. Negative progress ends at stage 0.
int32_t Module53PairPage::StageOf(int32_t progress, int32_t maximum) {
    // A maximum of 0 gives no stage fraction: stage 0.
    const float f = maximum == 0 ? 0.0f : float(progress) / float(maximum) * 10.0f;
    // This check comes before the cast because converting infinity or NaN to an integer is
    // undefined in C++.
    if (!std::isfinite(f)) return 0;
    return std::clamp(int32_t(f), 0, 9);
}

// Shows one record by itself: it goes into the first card, the second is emptied, the bar takes
// its progress and the matching stage effect plays. It replaces whatever the cards held, without
// the checks AddRecord makes.
void Module53PairPage::ShowOwnRecord(const std::shared_ptr<Module53Detail>& r) {
    if (!r) return;
    record = r;
    if (card1) card1->SetData(r);
    if (card2) card2->Clear();
    ShowBar(r->value22, r->value23);
    barText = BarText(r->value22, r->value23);
    if (progressBar) progressBar->SetText(barText);
    ShowStage(StageOf(r->value22, r->value23));
    // The selection is used up at this point, so no member remains current.
    Module53Data::currentId = 0;
}

void Module53PairPage::ShowStage(int32_t stage) {
    // The stage is kept even when the effect hasn't loaded; in that case nothing is shown.
    shownStage = std::clamp(stage, 0, 9);
    if (!stageEffect) return;
    for (int32_t i = 0; i < 10; ++i) {
        engine::Transform* group =
            stageEffect->transform()->Find(n::kModule53StagePrefix + std::to_string(i) + "_" + std::to_string(i + 1));
        if (group) group->gameObject()->SetActive(i == shownStage);
    }
    stageEffect->SetActive(true);
    // The delayed call names its method as a string, which the compiler doesn't check. If
    // HideStage is renamed, this text has to change with it; the same holds for HideStartEffects.
    Invoke("HideStage", 1.5f);
}

void Module53PairPage::HideStage() {
    if (stageEffect) stageEffect->SetActive(false);
}

// Decides what a picked member does. In order: two full cards refuse it, the first card's member
// is taken off again, the second card's member is refused as already chosen, and otherwise it goes
// into the first free card, card 1 before card 2.
void Module53PairPage::AddRecord(const std::shared_ptr<Module53Detail>& r) {
    if (!card1 || !card2 || !r) return;
    // Set before any of the checks, so the page's record is the member picked last, even when the
    // pick is refused.
    record = r;
    if (card1->filled && card2->filled) {
        // While a result is playing the cards are still full, and the pick is dropped without a
        // notice.
        if (!busy) ShowNotice(PairPageText(n::kModule53NoticeCardsFull));
        return;
    }
    // Picking the first card's member again takes it off. This is reached only while the second
    // card is empty, since two full cards have already returned above.
    if (card1->filled && card1->record && r->id == card1->record->id) {
        card1->Clear();
        if (startButton) startButton->SetSelected(false);
        ResetBar();
        return;
    }
    // Reached only when the first card has been emptied and the second has not; the same member
    // may not stand in both.
    if (card2->filled && card2->record && r->id == card2->record->id) {
        ShowNotice(PairPageText(n::kModule53NoticeChosen));
        return;
    }
    if (card1->filled) {
        // StartPairing turns list mode off, and from then on a second member isn't accepted until
        // the mode is set again.
        if (!listMode) return;
        // The two refusals below apply to the second card only. A member with value4 or value27
        // equal to 1 can still be put in the first.
        if (r->value4 == 1) {
            ShowNotice(TextId(110802));
            return;
        }
        if (r->value27 == 1) {
            ShowNotice(TextId(110803));
            return;
        }
        card2->SetData(r);
    } else {
        card1->SetData(r);
        // The bar shows the progress of the member in the first card, so filling the second card
        // leaves it alone.
        ShowBar(r->value22, r->value23);
        barText = BarText(r->value22, r->value23);
        if (progressBar) progressBar->SetText(barText);
        // A record with a maximum of 0 has no place on the bar, so its marker isn't shown. Setting
        // markerShown is what lets ShowMarker bring the marker back later.
        if (barMarker && r->value23 != 0) {
            markerShown = true;
            barMarker->SetActive(true);
            PlaceMarker(r->value22, r->value23);
        }
    }
    const bool ready = card1->filled && card2->filled;
    if (startButton) startButton->SetSelected(ready);
    // The guide points at the start button as soon as both cards are full, but it doesn't
    // interrupt a guide that is already running.
    if (ready && startButton && !GuideSession::IsActive())
        GuideSession::Start(startButton->gameObject(), nullptr, 1, 0.01f);
}

void Module53PairPage::OnStartClicked(engine::GameObject*) {
    if (!card1 || !card2 || !card1->record || !card2->record) return;
    // Starts at once when the first member's value7 is at least the second's, for example 500
    // against 300, or equal values. With 300 against 500 the player is asked first, and nothing is
    // sent unless StartPairing is called from the dialog.
    if (card1->record->value7 >= card2->record->value7) {
        StartPairing();
        return;
    }
    ShowModule53Confirm(PairPageText(n::kModule53TextPairAsk),
                        framework::DialogCallback(this, &Module53PairPage::StartPairing));
}

void Module53PairPage::StartPairing() {
    // Checked again because this is also the dialog's callback, and the cards may have been
    // emptied while the question was open.
    if (!card1 || !card2 || !card1->record || !card2->record) return;
    if (startGlow) startGlow->SetActive(true);
    if (barEffect) barEffect->SetActive(true);
    Invoke("HideStartEffects", 0.8f);
    if (startButton) startButton->SetSelected(false);
    Module53KeyTable table;
    table[Module53Keys::kind] = engine::Value(int32_t(1));
    // Which card is which matters here: the first card's member goes out as the first id and the
    // second card's as the second.
    table[Module53Keys::firstId] = engine::Value(card1->record->id);
    table[Module53Keys::secondId] = engine::Value(card2->record->id);
    framework::Send(framework::AppFacade::Instance(), N::RequestMsg0123, table);
    listMode = false;
}

void Module53PairPage::HideStartEffects() {
    if (barEffect) barEffect->SetActive(false);
    if (startGlow) startGlow->SetActive(false);
}

// The bar is kept while the first card still holds a member, because it shows that member's
// progress.
void Module53PairPage::ResetStart() {
    if (startButton) startButton->SetSelected(false);
    if (!card1 || !card1->filled) ResetBar();
}

// Loads the result effect. The rest follows in a chain: OnResultLoaded shows it and registers
// FinishResult on the result channel, and FinishResult clears the cards and loads the finish
// effect.
void Module53PairPage::PlayResult() {
    if (startButton) startButton->SetSelected(false);
    Load(EffectPath(n::kModule53ResultEffect), framework::LoadCallback(this, &Module53PairPage::OnResultLoaded));
}

void Module53PairPage::OnResultLoaded(framework::LoadParam& loaded) {
    DestroyObject(resultLeft);
    DestroyObject(resultRight);
    // Makes one copy of the effect at the given x. An empty handle is returned as it is, so a
    // failed copy simply isn't shown.
    auto place = [&](float x) {
        auto go = CloneAsset(loaded, n::kModule53ResultEffect, transform());
        if (!go) return go;
        go->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
        go->transform()->SetLocalPosition(Vector3(x, -78, -20));
        scene::GameObjectUtil::RefreshShaders(go->transform(), false);
        return go;
    };
    resultLeft = place(95);
    resultRight = place(275);
    // Busy lasts until FinishResult and keeps AddRecord from showing its "cards full" notice in
    // the meantime.
    busy = true;
    if (auto channel = ResultChannel())
        channel->AddListener(30, 1, framework::ChannelListener(this, &Module53PairPage::FinishResult));
    // Released only after both copies have been made from the bundle. This is why OnDestroy
    // doesn't release it again.
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Called through the result channel. The cards are emptied here and not when the result arrives,
// so both members stay visible while the effect plays.
void Module53PairPage::FinishResult() {
    if (card1) card1->Clear();
    if (card2) card2->Clear();
    Load(EffectPath(n::kModule53FinishEffect), framework::LoadCallback(this, &Module53PairPage::OnFinishLoaded));
    busy = false;
}

void Module53PairPage::OnFinishLoaded(framework::LoadParam& loaded) {
    DestroyObject(resultFinish);
    resultFinish = CloneAsset(loaded, n::kModule53FinishEffect, transform());
    if (resultFinish) {
        resultFinish->transform()->SetLocalPosition(Vector3(458, -78, -20));
        resultFinish->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
        scene::GameObjectUtil::RefreshShaders(resultFinish->transform(), false);
    }
    // The sound plays even when the effect couldn't be made.
    framework::SoundFacade::Play(n::kModule53FinishSound, false);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Hiding always works, but showing needs markerShown, so a window that closes can't reveal a
// marker that never got a position. The offer window hides the marker while it is open and asks
// for it back in Close.
void Module53PairPage::ShowMarker(bool flag) {
    if (!barMarker) return;
    if (!flag)
        barMarker->SetActive(false);
    else if (markerShown)
        barMarker->SetActive(true);
}

void Module53PairPage::OnDestroy() {
    // Cleared only if it still points here, so a page that has registered itself since then stays
    // reachable.
    if (Instance.get() == this) Instance = {};
    if (auto channel = ResultChannel())
        channel->RemoveListener(framework::ChannelListener(this, &Module53PairPage::FinishResult));
    // Ends the running guide only if it belongs to this page; a guide for another page goes on.
    if (GuideSession::IsCurrent(std::string(n::kModule53PagePair))) GuideSession::End();
    if (card1) card1->Release();
    if (card2) card2->Release();
    for (auto* go : {&resultFinish, &resultRight, &resultLeft})
        if (*go) (*go)->SetActive(false);
    auto& loader = framework::ResourceLoader::Instance();
    // The five of the build; the result and finish bundles were released
    // when their effects were made.
    for (const char* name :
         {n::kModule53GlowEffect, n::kModule53StageEffect, n::kModule53BarEffect, n::kModule53DigitEffect})
        loader.Release(EffectPath(name));
    // The marker lies in a folder of its own, so it needs its own path. The item window loads the
    // same bundle for itself and releases it in its own Close.
    if (built) loader.Release(framework::AssetPaths::BundlePath(n::kModule53MarkerEffect, n::kModule53MarkerFolder));
    for (auto* go :
         {&resultLeft, &resultRight, &resultFinish, &stageEffect, &barEffect, &barMarker, &startGlow, &digitPrefab})
        DestroyObject(*go);
    // The glow and the stage effect hang under this button, so they are destroyed first, in the
    // loop above. With the handle emptied, a late OnGlowLoaded or OnStagesLoaded returns at once.
    if (startButton) startButton->DestroyCell();
    startButton = {};
}

// ================================================================ offer window

Module53OfferWindow::Module53OfferWindow() { Instance = engine::Handle<Module53OfferWindow>(this); }

// Builds the three offer cells and the bar, fills the cells from configuration, and then asks for
// the member's progress. The window is usable before the answer arrives; only the bar waits for
// it.
void Module53OfferWindow::OnBuilt() {
    Instance = engine::Handle<Module53OfferWindow>(this);
    Init(designWidth, designHeight);
    SetBackgroundSprite(n::kModule53BackgroundSprite);
    gameObject()->SetName(n::kModule53OfferWindowName);
    // The cells, frames and bar stand in the window's body, under its header;
    // this window's own content root is the object made here.
    engine::GameObject* body = ui::WindowBase::contentRoot.get() ? ui::WindowBase::contentRoot.get() : gameObject();
    // The root is moved half the width right and half the height down, so the positions of its
    // children count from the middle of the window.
    auto root = UIFactory::AddChildAt(body, float(designWidth / 2), float(-(designHeight / 2)), 0);
    root->SetName(n::kModule53OfferRootName);
    contentRoot = root;
    for (int32_t i = 0; i < 3; ++i) {
        // Places the three cells at -150, 0 and 150, evenly around the middle.
        auto go = UIFactory::AddChildAt(root.get(), float(-150 + 150 * i), 115, 0);
        auto cell = go->AddComponent<Module53OfferCell>();
        cell->Build();
        cells.push_back(cell);
    }
    frameOuter = SizedSprite(root.get(), n::kModule53PopupFrameSprite, 0, 81, 520, 194, 1);
    frameInner = SizedSprite(root.get(), n::kModule53PopupInnerSprite, 0, 82, 498, 178, 2);
    hintLabel = UIFactory::CreateLabel(gameObject(), TextId(110807), 0, 0, 100, 30, 20);
    hintLabel->transform()->SetLocalPosition(Vector3(65, -262, 0));
    hintLabel->SetEffectStyle(0);
    hintLabel->SetColor(0, 0, 0, 1);
    // Starting at -245 with a width of 490, the bar reaches to 245 and is centred under the cells.
    progressBar = Bar(root.get(), n::kModule53OfferBarName, -245, -38, 490);
    currencyGroup = UIFactory::AddChildAt(gameObject(), 445, -261, 0);
    currencyGroup->SetName(n::kModule53CurrencyGroupName);
    currencyIcon = UIFactory::CreateButton(currencyGroup.get(), n::kModule53CurrencySprite, -48, 0);
    currencyLabel = UIFactory::CreateLabel(currencyGroup.get(), "", 0, 0, 100, 30, 20);
    currencyLabel->SetPivot(3);
    currencyLabel->transform()->SetLocalPosition(Vector3(-24, -2, 0));
    currencyLabel->SetEffectStyle(0);
    currencyLabel->SetColor(0, 0, 0, 1);
    if (Module53PairPage::Instance) Module53PairPage::Instance->ShowMarker(false);
    // The first fill has no reply, so cells and balance are set and the bar stays empty.
    SetData(nullptr);
    framework::Send(framework::AppFacade::Instance(), N::RequestMsg0843, targetId);
}

// Fills the cells and the balance on every call, and the bar only when there is a reply. A null
// reply therefore leaves progress that is already shown untouched.
void Module53OfferWindow::SetData(const net::Msg0841* reply) {
    for (int32_t i = 0; i < 3 && size_t(i) < cells.size(); ++i) {
        // Each offer has its own config node, named by a fixed key and the index 0, 1 or 2. Fields
        // that are missing become empty text or 0 through the two helpers below.
        const framework::JsonValue* node =
            ui::ConfigPath::GetNode(ConfigCache::Table5(), std::string(n::kModule53OfferKey) + std::to_string(i));
        auto text = [&](const char* key) { return ui::ConfigPath::GetString(node, key).value_or(""); };
        auto number = [&](const char* key) {
            const std::string t = text(key);
            // Accepts one to nine digits and nothing else, so stoi can neither throw nor overflow:
            // "250" gives 250, while "-5", "1.5" and any ten-digit number give 0.
            const bool digits = !t.empty() && t.size() < 10 && t.find_first_not_of("0123456789") == std::string::npos;
            return digits ? std::stoi(t) : 0;
        };
        Module53OfferEntry entry;
        entry.index = i;
        entry.itemKey = text(n::kModule53OfferItemKey);
        // The member's id is copied into the entry, and the cell sends that copy. Close sets the
        // window's own id back to 0.
        entry.targetId = targetId;
        entry.textArg = text(n::kModule53OfferTextKey);
        entry.count = number(n::kModule53OfferCountKey);
        entry.price = number(n::kModule53OfferPriceKey);
        if (cells[size_t(i)]) cells[size_t(i)]->SetData(entry);
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the balance is shown as 0.
    const int64_t amount = own ? own->OwnBalances.value1 : 0;
    if (currencyLabel) currencyLabel->SetText(std::to_string(amount));
    if (reply) {
        barValue = reply->value1;
        barMax = reply->value2;
    }
    if (reply && progressBar) {
        progressBar->SetMax(reply->value2);
        progressBar->SetValue(reply->value1);
        progressBar->SetText(BarText(reply->value1, reply->value2));
    }
}

// Besides closing, this drops the shared instance, forgets the member and lets the pair page show
// its marker again.
void Module53OfferWindow::Close() {
    WindowBase::Close();
    if (Instance.get() == this) Instance = {};
    targetId = 0;
    if (Module53PairPage::Instance) Module53PairPage::Instance->ShowMarker(true);
}

void Module53OfferCell::Build() {
    engine::GameObject* go = gameObject();
    itemCell = UIFactory::AddChildComponent<ui::ItemIconCell>(go, 0, 0, 0);
    itemCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    itemCell->ShowStateMark(true);
    // The cell's own count is switched off because SetData shows the owned and required amounts in
    // its place.
    itemCell->ShowCountLabel(false);
    itemCell->SetContextKind(12);
    itemCell->showMode = 5;
    useButton = UIFactory::CreateIconCell(go, n::kModule53UseButton, n::kModule53ButtonSprite, n::kModule53ButtonSprite,
                                          n::kModule53ButtonSprite, 0, -91, CB(this, &Module53OfferCell::OnUseClicked),
                                          "", false);
    useButton->SetText(TextId(110804), true);
    useButton->SetSize(90, 35);
    useButton->SetPartPosition(0, 0, 0);
    useButton->SetPartColor(1, 1, 1, 1);
    useButton->SetDepth(3);
    // One press is one use; holding the button down must not send a row of requests.
    useButton->holdRepeat = false;
    textLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    textLabel->SetPivot(4);
    textLabel->transform()->SetLocalPosition(Vector3(0, -57, 0));
    textLabel->SetDepth(3);
    textLabel->SetEffectStyle(0);
}

// Looks the item up twice: the catalog's item gives the owned count and the item data gives the
// icon. If the key finds nothing, the cell shows no item and an owned count of 0.
void Module53OfferCell::SetData(const Module53OfferEntry& e) {
    entry = e;
    auto item = ItemCatalog::Instance().CreateItem(e.itemKey);
    auto data = OfferItemData(e.itemKey);
    if (itemCell) itemCell->SetData(data);
    ownedCount = item ? item->count : 0;
    if (itemCell) itemCell->ShowRequirement(ownedCount, e.count);
    if (textLabel) textLabel->SetText(framework::FormatIndexedSafe(TextId(110806), {e.textArg}));
}

void Module53OfferCell::OnUseClicked(engine::GameObject*) {
    auto row = ItemCatalog::Instance().GetRow(entry.itemKey);
    // With any amount of the item in the catalog row, the use is sent straight away. Otherwise the
    // player is first asked to confirm the price.
    if (row && row->amount != 0) {
        SendUse();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    // The offer's index is the popup's key, so each of the three offers has its own remembered
    // answer. Once a key is answered, the use goes out without asking again.
    const std::string key = std::to_string(entry.index);
    if (ui::KeyedTipPopup::Answered(key)) {
        SendUse();
        return;
    }
    auto data = OfferItemData(entry.itemKey);
    // An offer without item data still gets its question, with an empty name in the text.
    const std::string itemName = data ? data->itemName : "";
    ui::TipCallback confirm;
    confirm.Add(ui::TipCallback::CallbackType(this, &Module53OfferCell::SendUse));
    ui::KeyedTipPopup::Show(key, framework::FormatIndexedSafe(TextId(110805), {std::to_string(entry.price), itemName}),
                            confirm, {}, TextId(100205), "");
    if (useButton) useButton->StopHoldRepeat();
}

// Sends the offer's index and the member's id as they were when the cell was last filled. It
// serves both the direct use and the popup's confirm.
void Module53OfferCell::SendUse() {
    auto m = std::make_shared<net::Msg0840>();
    m->value1 = entry.index;
    m->value2 = entry.targetId;
    m->value3 = 1;
    framework::Send(framework::AppFacade::Instance(), N::RequestMsg0840, m);
}

// ================================================================ item window

void Module53ItemWindow::OnBuilt() {
    // Builds the frames, the bar and a grid of ten cells, then asks for the marker effect and a
    // first refresh. Items and progress aren't filled here but in RunRefresh, on a later update.
    Instance = engine::Handle<Module53ItemWindow>(this);
    Init(designWidth, designHeight);
    SetBackgroundSprite(n::kModule53BackgroundSprite);
    // The item-use panel hands the items it uses over to this member.
    ItemUseWindow::targetId = targetId;
    gameObject()->SetName(n::kModule53ItemWindowName);
    // The frames, bar and grid stand in the window's body, under its header;
    // this window's own content root is the object made here.
    engine::GameObject* body = ui::WindowBase::contentRoot.get() ? ui::WindowBase::contentRoot.get() : gameObject();
    auto root = UIFactory::AddChildAt(body, float(designWidth / 2), float(-(designHeight / 2)), 0);
    root->SetName(n::kModule53ItemRootName);
    contentRoot = root;
    frameOuter = SizedSprite(root.get(), n::kModule53PopupFrameSprite, 0, 81, 520, 194, 1);
    frameInner = SizedSprite(root.get(), n::kModule53PopupInnerSprite, 0, 82, 498, 178, 2);
    hintLabel = UIFactory::CreateLabel(gameObject(), PairPageText(n::kModule53TextItemHint), 0, 0, 100, 30, 20);
    hintLabel->transform()->SetLocalPosition(Vector3(65, -262, 0));
    hintLabel->SetEffectStyle(0);
    hintLabel->SetColor(0, 0, 0, 1);
    progressBar = Bar(root.get(), n::kModule53ItemBarName, -245, -38, 490);
    gridRoot = UIFactory::AddChildAt(root.get(), 0, 0, 0);
    gridRoot->SetName(n::kModule53ItemGridName);
    // Five columns 90 apart span 360, so starting at -180 puts the cells from -180 to 180, centred
    // in the window.
    gridRoot->transform()->SetLocalPosition(Vector3(-180, 125, 0));
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 5; ++c) {
            // Cells are added row by row, so the five items of the list fill the upper row and the
            // lower one stays empty.
            auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gridRoot.get(), 0, 0, 0);
            cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
            cell->ShowStateMark(true);
            cell->ShowCountLabel(true);
            cell->SetContextKind(34);
            cell->showMode = 5;
            cell->SetPosition(float(90 * c), float(-90 * r), 0);
            cells.push_back(cell);
        }
    Load(framework::AssetPaths::BundlePath(n::kModule53MarkerEffect, n::kModule53MarkerFolder),
         framework::LoadCallback(this, &Module53ItemWindow::OnMarkerLoaded));
    Refresh();
}

// The marker stays hidden after loading; RunRefresh is what shows it and gives it a position.
void Module53ItemWindow::OnMarkerLoaded(framework::LoadParam& loaded) {
    if (!progressBar) return;
    DestroyObject(barMarker);
    barMarker = CloneAsset(loaded, n::kModule53MarkerEffect, progressBar->transform());
    if (!barMarker) return;
    barMarker->transform()->SetLocalEulerAngles(Vector3(45, 180, 180));
    barMarker->SetActive(false);
}

void Module53ItemWindow::Refresh() { ++refreshesPending; }

void Module53ItemWindow::OnUpdate() {
    // A refresh runs one frame after it was asked for; several asked in one
    // frame give the same result.
    if (refreshesPending == 0) return;
    // Reset before the work is done, so that a refresh asked for while it runs isn't lost but
    // happens on the next update.
    refreshesPending = 0;
    RunRefresh();
}

// Looks all the items up again on each run, so the counts are current, and then takes the bar's
// numbers from the pair page's record.
void Module53ItemWindow::RunRefresh() {
    items.clear();
    for (int32_t id : kItemIds) items.push_back(ItemCatalog::Instance().CreateItem(std::to_string(id)));
    for (size_t j = 0; j < cells.size() && j < items.size(); ++j) {
        if (!cells[j]) continue;
        const auto& item = items[j];
        // Items the player has none of leave their cell empty; the others don't move up to fill
        // the gap.
        cells[j]->SetOrClearData(item && item->count >= 1 ? item : nullptr);
    }
    Module53PairPage* pair = Module53PairPage::Instance.get();
    // Without a pair page or a record there is no progress to show. The cells above have been
    // refreshed by then, and the bar keeps its last state.
    if (!pair || !pair->record || !progressBar) return;
    const int32_t value = pair->record->value22, maximum = pair->record->value23;
    progressBar->SetMax(maximum);
    progressBar->SetValue(value);
    progressBar->SetText(BarText(value, maximum));
    if (barMarker) {
        barMarker->SetActive(true);
        // The same formula as the page's MarkerX, with this bar's width of 490 as the fallback: 25
        // of 100 gives 0.25 * 483 + 3 = 123.75. A maximum of 0 would divide by zero, so the
        // position is left alone.
        if (maximum != 0)
            barMarker->transform()->SetLocalPosition(
                Vector3(float(value) / float(maximum) * float(BarWidth(progressBar, 490) - 7) + 3, 0, 0));
    }
}

// Gives back the marker bundle that OnBuilt asked for, one release for that one load, and then
// closes and drops the shared instance.
void Module53ItemWindow::Close() {
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule53MarkerEffect, n::kModule53MarkerFolder));
    WindowBase::Close();
    if (Instance.get() == this) Instance = {};
}

}  // namespace features
