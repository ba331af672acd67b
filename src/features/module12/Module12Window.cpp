#include "features/module12/Module12Window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module12/Module12.h"
#include "features/module12/Module12Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0985.h"
#include "net/messages/Msg0988.h"
#include "net/messages/Msg0990.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

constexpr const char* kBonusHeading = "[ffd700]星级加成[-]\n";
constexpr const char* kBonusSeparator = "\n";
constexpr const char* kProgressSeparator = "/";
constexpr int32_t kHintText = 110957, kMaxedText = 110959, kCostText = 110391, kTipText = 110958;
constexpr int32_t kTipConfirm = 107426, kTipCancel = 107427;
constexpr float kDetailShownX = 810, kDetailHiddenX = 1275, kPanelY = -25, kDetailZ = -100;
constexpr float kPopupStep = 0.2f;
constexpr int32_t kCostItemWindowMode = 12, kCostItemMark = 4, kModule04OpenMode = 3;

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* name, float x, float y, int w,
                                            int h, int depth) {
    auto s = UIFactory::CreateButton(parent, name, x, y);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

std::string ArtPath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule12ArtBundle, name, n::kModule12ArtFolder);
}

// A sprite of the module's frame art at its own size.
engine::Handle<ui::GameSprite> FrameArt(engine::GameObject* parent, const char* name, float x, float y, int depth) {
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule12FrameArtBundle, name, n::kModule12ArtFolder), x, y,
        0, 1, 1);
    s->SetDepth(depth);
    return s;
}

// A sprite of the panels' art folder at its own size, kept for release.
engine::Handle<ui::GameSprite> PanelArt(std::vector<engine::Handle<ui::GameSprite>>& list, engine::GameObject* parent,
                                        const char* name, float x, float y, int w, int h, int depth) {
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule12PanelArtFolder, name, n::kModule12PanelArtSuffix),
        x, y, 0, w, h);
    s->SetDepth(depth);
    list.push_back(s);
    return s;
}

// The level-up effect of a panel, hidden until shown.
engine::Handle<ui::ScalableView> HiddenEffect(engine::GameObject* parent) {
    auto effect = UIFactory::CreateScaledChild(
        parent, framework::AssetPaths::BundlePath(n::kModule12EffectName, n::kModule12EffectFolder), 0, 0, 0);
    if (effect) effect->gameObject()->SetActive(false);
    return effect;
}

// A sprite of the module's own art at its own size.
engine::Handle<ui::GameSprite> ArtSprite(engine::GameObject* parent, const std::string& name, float x, float y,
                                         int depth) {
    auto s = UIFactory::CreateSprite(parent, ArtPath(name), x, y, 0, 1, 1);
    s->SetDepth(depth);
    return s;
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y,
                                     int pivot = Pivot::Left) {
    auto label = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    label->SetEffectStyle(0);
    label->SetDepth(2);
    label->SetPivot(pivot);
    label->transform()->SetLocalPosition(Vector3(float(x), float(y), 0));
    return label;
}

// The power score of both panels: large gold digits over the label's
// own shadow.
engine::Handle<uikit::UILabel> ScoreLabel(engine::GameObject* parent) {
    auto label = Label(parent, "", -17, -46);
    label->SetEffectStyle(uikit::UILabel::Effect::Shadow);
    label->SetFontSize(28);
    label->SetSpacingX(2);
    label->SetGradient(true);
    label->SetGradientTop(engine::Color(240 / 255.0f, 232 / 255.0f, 85 / 255.0f, 1));
    label->SetGradientBottom(engine::Color(218 / 255.0f, 141 / 255.0f, 30 / 255.0f, 1));
    label->gameObject()->SetName(n::kModule12ScoreLabelName);
    return label;
}

void SetShown(const engine::Object* c, bool shown) {
    if (auto* component = dynamic_cast<const engine::Component*>(c))
        if (component->gameObject()) component->gameObject()->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- info panel

void Module12InfoPanel::Build() {
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    PanelArt(sprites, go, n::kModule12HeaderFrame, -53, -44, 1, 1, 2);
    Sprite(go, n::kModule12BarSprite, -1, -85, 176, 34, 1);
    auto bar = Sprite(go, n::kModule12BarSprite, -1, -227, 176, 34, 2);
    auto caption = UIFactory::CreateLabelStyled(bar->gameObject(), TextTable::GetText(n::kModule12TextBarCaption), -40,
                                                -1, 100, 30, 20);
    caption->SetGradient(true);
    caption->SetEffectStyle(2);
    caption->SetDepth(3);
    PanelArt(sprites, go, n::kModule12PanelBackdrop, -2, -251, 278, 466, 1);
    PanelArt(sprites, go, n::kModule12BarFrame, 2, -84, 1, 1, 2);
    bonusLabel = Label(go, "", -136, -250, Pivot::TopLeft);
    bonusLabel->SetFontSize(17);
    bonusLabel->SetSpacingY(5);
    bonusLabel->SetOverflowMethod(1);
    bonusLabel->SetDimensions(274, 140);
    captionLabel = Label(go, TextTable::GetText(n::kModule12TextCaption), -121, -399);
    scoreLabel = ScoreLabel(go);
    statsLabel = Label(go, "", -4, -156, Pivot::Center);
    statsLabel->SetAlignment(1);
    statsLabel->gameObject()->SetName(n::kModule12StatsLabelName);
    detailButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule12TextDetail), -2, -445, 125, 60, 24);
    detailButton->gameObject()->SetName(n::kModule12DetailButtonName);
    detailButton->SetDepth(2);
    detailButton->onClick = uikit::UIObjectEventHandler::Callback(&Module12InfoPanel::ShowDetail);
    maxValue = Module12Config::IntAt(n::kModule12MaxLevelKey);
    effect = HiddenEffect(go);
}

void Module12InfoPanel::OnDestroy() { ui::GameObjectUtil::DestroySprites(&sprites); }

void Module12InfoPanel::Fill(const Module12Entry& e) {
    Build();
    current = e;
    std::string bonus = kBonusHeading + Module12Config::BuildBonusText(e, true);
    if (e.Id % 10 < maxValue / 10 - 1) bonus += kBonusSeparator + Module12Config::BuildBonusText(e, false);
    bonusLabel->SetText(bonus);
    const Module12Stats stats = Module12Config::GetStats(e, e.Level);
    statsLabel->SetText(Module12Config::FormatStats(stats, true));
    scoreLabel->SetText(std::to_string(Module12Config::Score(stats)));
}

void Module12InfoPanel::ShowDetail(engine::GameObject*) {
    if (Module12Window::instance) Module12Window::instance->ShowDetail(true);
}

// ---------------------------------------------------------------- detail panel

void Module12DetailPanel::Build() {
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    PanelArt(sprites, go, n::kModule12HeaderFrame, -53, -44, 1, 1, 2);
    Sprite(go, n::kModule12BarSprite, -1, -85, 176, 34, 1);
    PanelArt(sprites, go, n::kModule12BarFrame, 2, -84, 1, 1, 2);
    PanelArt(sprites, go, n::kModule12PanelBackdrop, -3, -251, 322, 466, 1);
    hintLabel = Label(go, TextTable::GetTextById(kHintText), -114, -468);
    costLabel = Label(go, "", -90, -321);
    auto collider = costLabel->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(80, 30, 0));
    collider->SetCenter(Vector3(80, 0, 0));
    uikit::UIEventRelay::Get(costLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module12DetailPanel::OpenCostItem);
    currencyCost = UIFactory::CreateRebuildWidget(go, 0, -75, -348, 0);
    currencyCost->SetDepth(2);
    priceDisplay = UIFactory::CreateRebuildWidget(go, 3, -62, -468, 0);
    priceDisplay->SetDepth(2);
    priceDisplay->gameObject()->SetActive(false);
    scoreLabel = ScoreLabel(go);
    statsLabel = Label(go, "", 0, 0, Pivot::Right);
    statsLabel->SetAlignment(1);
    statsLabel->gameObject()->SetName(n::kModule12StatsLabelName);
    increaseLabel = Label(go, "", 45, -197);
    increaseLabel->gameObject()->SetName(n::kModule12IncreaseLabelName);
    levelLabel = Label(go, "", 0, -119, Pivot::Center);
    levelLabel->SetAlignment(1);
    levelLabel->gameObject()->SetName(n::kModule12LevelLabelName);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(go, -142, -256, 0);
    progressBar->SetDepth(2);
    progressBar->SetSize(280, 25);
    progressBar->SetText("");
    upgradeButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule12TextUpgrade), 5, -393, 125, 60, 24);
    upgradeButton->gameObject()->SetName(n::kModule12UpgradeButtonName);
    upgradeButton->SetDepth(2);
    upgradeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module12DetailPanel::OnUpgradeClicked);
    autoBuy = UIFactory::CreateGroupedToggle(go, TextTable::GetText(n::kModule12TextAutoBuy), -100, -441);
    autoBuy->gameObject()->SetName(n::kModule12AutoBuyName);
    autoBuy->stateHandler = engine::Callback<void(bool)>(this, &Module12DetailPanel::OnAutoBuyChanged);
    static constexpr const char* kLabels[3] = {n::kModule12TextOption1, n::kModule12TextOption2,
                                               n::kModule12TextOption3};
    static constexpr int32_t kOptionX[3] = {-145, -45, 65};
    for (int32_t i = 0; i < 3; ++i) {
        auto toggle = UIFactory::CreateGroupedToggle(go, TextTable::GetText(kLabels[i]), kOptionX[i], -289);
        toggle->gameObject()->SetName(n::kModule12OptionPrefix + std::to_string(i));
        toggle->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module12DetailPanel::OnOptionClicked);
        options.push_back(toggle);
    }
    for (int32_t k = 1; k <= 5; ++k) {
        auto marker = Sprite(go, n::kModule12MarkerSprite, 22, -124 - 20.33f * float(k), 18, 18, 3);
        marker->gameObject()->SetActive(false);
        markers.push_back(marker);
    }
    maxLevel = Module12Config::IntAt(n::kModule12MaxLevelKey);
    costItemId = std::to_string(Module12Config::IntAt(n::kModule12CostItemKey));
    effect = HiddenEffect(go);
}

void Module12DetailPanel::OnDestroy() { ui::GameObjectUtil::DestroySprites(&sprites); }

void Module12DetailPanel::Fill(const Module12Entry& e) {
    Build();
    for (size_t i = 0; i < options.size(); ++i) options[i]->SetState(int32_t(i) == e.Option);
    current = e;
    const bool open = e.Level < maxLevel;
    int32_t progress = kProgressMax;
    if (open) {
        RefreshCost();
        progress = e.Progress;
    } else {
        hintLabel->SetText(TextTable::GetTextById(kMaxedText));
        hintLabel->SetFontSize(30);
        hintLabel->transform()->SetLocalPosition(Vector3(-70, -350, 0));
    }
    progressBar->SetMax(kProgressMax);
    progressBar->SetValue(progress);
    progressBar->SetText(std::to_string(progress) + kProgressSeparator + std::to_string(kProgressMax));
    for (const engine::Object* part :
         std::initializer_list<const engine::Object*>{currencyCost.get(), priceDisplay.get(), costLabel.get(),
                                                      upgradeButton.get(), autoBuy.get(), progressBar.get()})
        SetShown(part, open);
    for (auto& o : options) SetShown(o.get(), open);
    if (open) SetShown(priceDisplay.get(), autoBuy->GetState());
    SetShown(hintLabel.get(), !open);
    const Module12Stats stats = Module12Config::GetStats(e, e.Level);
    statsLabel->SetText(Module12Config::FormatStats(stats, true));
    if (!open) {
        statsLabel->transform()->SetLocalPosition(Vector3(44, -185, 0));
        increaseLabel->SetText("");
    } else {
        statsLabel->transform()->SetLocalPosition(Vector3(6, -185, 0));
        increaseLabel->SetText(Module12Config::FormatStats(Module12Config::StatDeltas(e), false));
        increaseLabel->transform()->SetLocalPosition(Vector3(33, -185, 0));
    }
    SetMarkersVisible(open);
    scoreLabel->SetText(std::to_string(Module12Config::Score(stats)));
    levelLabel->SetText(TextTable::GetText(n::kModule12TextLevelPrefix) + std::to_string(e.Level));
}

int32_t Module12DetailPanel::SelectedCount() const {
    for (size_t i = 0; i < options.size() && i < 3; ++i)
        if (options[i] && options[i]->GetState()) return kOptionCounts[i];
    return kOptionCounts[0];
}

void Module12DetailPanel::RefreshCost() {
    const int32_t c = SelectedCount();
    const int32_t items = Module12Config::CostAt(current, n::kModule12CostItemPart);
    costLabel->SetText(
        TextTable::Concat({TextTable::GetTextById(kCostText),
                           ui::ItemUtil::BuildDescription(costItemId, items * c, costLabel.get(), 2, 1)}));
    if (auto* collider = costLabel->gameObject()->GetComponent<engine::BoxCollider>().get()) {
        collider->SetSize(Vector3(80, 30, 0));
        collider->SetCenter(Vector3(80, 0, 0));
    }
    const int32_t currency = Module12Config::CostAt(current, n::kModule12CostCurrencyPart);
    try {
        currencyCost->SetObject(scene::CostCheck::Check(currency * c, 4, true));
        priceDisplay->SetObject(scene::CostCheck::Check(MissingPrice(), 3, true));
    } catch (const scene::NoOwnCharacter&) {
        currencyCost->SetObject(std::to_string(currency * c));
    }
}

int32_t Module12DetailPanel::MissingPriceOf(int32_t itemCost, int32_t count, int32_t held, int64_t currencyCost,
                                            int64_t ownCurrency, int32_t unitPrice) {
    const int64_t missingItems = std::max<int64_t>(0, int64_t(itemCost) * count - held);
    const int64_t missingCurrency = std::max<int64_t>(0, currencyCost * count - ownCurrency);
    return int32_t((missingCurrency + 999) / 1000 + int64_t(unitPrice) * missingItems);
}

int32_t Module12DetailPanel::MissingPrice() const {
    const int32_t c = SelectedCount();
    auto item = ItemCatalog::Instance().CreateItem(costItemId);
    const int32_t held = item ? item->count : 0;
    auto data = ui::ItemUtil::GetItemData(costItemId);
    int64_t own = 0;
    try {
        own = scene::CostCheck::OwnAmount(4);
    } catch (const scene::NoOwnCharacter&) {}
    return MissingPriceOf(Module12Config::CostAt(current, n::kModule12CostItemPart), c, held,
                          Module12Config::CostAt(current, n::kModule12CostCurrencyPart), own, data ? data->price : 0);
}

void Module12DetailPanel::OnOptionClicked(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    const std::string prefix = n::kModule12OptionPrefix;
    if (name.rfind(prefix, 0) != 0) return;
    int32_t i = 0;
    try {
        i = std::stoi(name.substr(prefix.size()));
    } catch (const std::exception&) {
        return;
    }
    current.Option = i;
    if (Module12Window::instance) Module12Window::instance->SetOption(current);
    for (auto& o : options) o->SetState(o->gameObject()->name() == name);
    RefreshCost();
    framework::Send(framework::AppFacade::Instance(), Module12Notes::SelectOption, Module12Choice{current.Id, i, 0});
}

void Module12DetailPanel::OnAutoBuyChanged(bool on) {
    SetShown(priceDisplay.get(), on);
    SetShown(hintLabel.get(), !on);
}

void Module12DetailPanel::OnUpgradeClicked(engine::GameObject*) {
    if (MissingPrice() >= 1 && !(autoBuy && autoBuy->GetState()) &&
        !ui::KeyedTipPopup::Answered(n::kModule12WindowName)) {
        ui::KeyedTipPopup::SetVisible(true);
        ui::TipCallback confirm;
        confirm += ui::TipCallback::CallbackType(this, &Module12DetailPanel::OnTipConfirmed);
        ui::KeyedTipPopup::Show(
            n::kModule12WindowName,
            framework::FormatIndexedSafe(TextTable::GetTextById(kTipText), {std::to_string(MissingPrice())}), confirm,
            {}, TextTable::GetTextById(kTipConfirm), TextTable::GetTextById(kTipCancel));
    }
    SendUpgrade();
}

void Module12DetailPanel::OnTipConfirmed() {
    if (autoBuy) autoBuy->SetState(true);
    SendUpgrade();
}

void Module12DetailPanel::SendUpgrade() {
    Module12Window::popupCounter = 0;
    framework::Send(framework::AppFacade::Instance(), Module12Notes::RequestUpgrade,
                    Module12Choice{current.Id, current.Option, autoBuy && autoBuy->GetState() ? 1 : 0});
}

void Module12DetailPanel::OpenCostItem(engine::GameObject*) {
    auto item = ui::ItemUtil::GetItemData(costItemId);
    if (!item) return;
    // The item window's mark of an item shown from a cost.
    item->Container = kCostItemMark;
    WindowOpenHelper::OpenForItem(kCostItemWindowMode, item);
}

void Module12DetailPanel::SetMarkersVisible(bool visible) {
    for (auto& m : markers) SetShown(m.get(), visible);
}

// ---------------------------------------------------------------- list cell

void Module12ListCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module12ListCell::OnClick);
    ListCell::Build();
    if (!selectionFrame) {
        selectionFrame = FrameArt(gameObject(), n::kModule12SelectSprite, 0, 0, 2);
        selectionFrame->SetPivot(Pivot::Left);
        selectionFrame->gameObject()->SetActive(false);
    }
    if (!markerButton) {
        markerButton = Sprite(gameObject(), n::kModule12MarkerSprite, 78, 30, 20, 20, 3);
        markerButton->gameObject()->SetActive(false);
    }
    if (entry.Id != 0) HookB(data);
}

void Module12ListCell::HookB(const engine::Value& element) {
    const Module12Entry* e = element.TryAs<Module12Entry>();
    entry = e ? *e : Module12Entry{};
    if (!markerButton) return;
    HookC();
    const framework::JsonValue* row =
        ui::ConfigPath::GetNode(Module12Config::Table(), std::to_string(Module12Config::GroupIndexOf(entry.Id)));
    auto background = FrameArt(gameObject(), n::kModule12FrameSprite, -94, 0, 1);
    background->SetPivot(Pivot::Left);
    background->transform()->SetLocalPosition(Vector3(-94, 0, 0));
    sprites.push_back(background);
    if (selectionFrame) selectionFrame->SetDepth(1);
    const std::string name = ui::ConfigPath::GetString(row, n::kModule12NameKey).value_or("");
    auto title = ArtSprite(gameObject(), name + n::kModule12TitleSuffix, 28, -35, 3);
    title->SetPivot(Pivot::Bottom);
    title->transform()->SetLocalPosition(Vector3(28, -35, 0));
    sprites.push_back(title);
    sprites.push_back(ArtSprite(gameObject(), name, -59, 1, 3));
}

void Module12ListCell::HookC() { ui::GameObjectUtil::DestroySprites(&sprites); }

void Module12ListCell::OnClick(engine::GameObject*) {
    if (Module12Window::instance) Module12Window::instance->ShowEntry(entry.Id);
}

void Module12ListCell::Select() {
    if (!selectionFrame) return;
    selectionFrame->transform()->SetParent(transform(), false);
    selectionFrame->gameObject()->SetActive(true);
    selectionFrame->transform()->SetLocalPosition(Vector3(-94, 0, 0));
}

void Module12ListCell::SetMarker(bool on) {
    if (markerButton) markerButton->gameObject()->SetActive(on);
}

// ---------------------------------------------------------------- value popup

std::vector<std::string> Module12ValuePopup::DigitNames(int32_t value) {
    if (value > 9) return {std::to_string(value / 10), std::to_string(value % 10)};
    return {std::to_string(value)};
}

void Module12ValuePopup::Build(int32_t value) {
    root = UIFactory::AddChildAt(gameObject(), 770, -373, 0);
    root->SetName(n::kModule12PopupName);
    root->SetActive(false);
    for (float x : {0.0f, 100.0f, 135.0f}) sprites.push_back(ArtSprite(root.get(), n::kModule12PopupSprite, x, 0, 10));
    firstDigit = sprites[1];
    secondDigit = sprites[2];
    secondDigit->gameObject()->SetActive(false);
    Show(value);
}

void Module12ValuePopup::Show(int32_t value) {
    root->SetActive(true);
    const std::vector<std::string> digits = DigitNames(value);
    firstDigit->SetSpriteName(ArtPath(digits[0]));
    if (digits.size() > 1) {
        secondDigit->SetSpriteName(ArtPath(digits[1]));
        secondDigit->gameObject()->SetActive(true);
    }
    uikit::UIScaleTween::Begin(root.get(), 0.25f, Vector3(1.5f, 1.5f, 1.5f));
    tween::TweenEngine::StartMove(
        engine::Handle<engine::GameObject>(gameObject()),
        tween::TweenEngine::BuildArgs({"position", Vector3(0, 150, 0), "duration", 0.25f, "local", true}));
    Invoke(kHideMethod, 0.3f);
}

void Module12ValuePopup::Hide() {
    if (root) {
        root->SetActive(false);
        root->transform()->SetLocalScale(Vector3(1, 1, 1));
    }
    for (auto& s : sprites)
        if (s) engine::Object::Destroy(s->gameObject());
    sprites.clear();
}

// ---------------------------------------------------------------- window

Module12Window* Module12Window::Instance() {
    if (!instance) {
        auto go = engine::GameObject::Create(n::kModule12WindowName);
        instance = go->AddComponent<Module12Window>();
    }
    return instance.get();
}

Module12Window::Module12Window() = default;
Module12Window::~Module12Window() = default;

void Module12Window::Start() {
    instance = engine::Handle<Module12Window>(this);
    WindowBase::Start();
    framework::Send(framework::AppFacade::Instance(), Module12Notes::RequestList);
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module12Mediator>(this));
}

void Module12Window::OnBuilt() {
    Init(974, 535);
    engine::GameObject* root = contentRoot.get();
    infoPanel = UIFactory::AddChildComponent<Module12InfoPanel>(root, 830, kPanelY, 0);
    infoPanel->gameObject()->SetName(n::kModule12PanelName);
    detailPanel = UIFactory::AddChildComponent<Module12DetailPanel>(root, kDetailHiddenX, kPanelY, kDetailZ);
    detailPanel->gameObject()->SetName(n::kModule12PanelName);
    auto collider = detailPanel->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(2000, 1000, 0));
    uikit::UIEventRelay::Get(detailPanel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module12Window::HideDetail);
    // The backdrop is a picture of its own size behind the model area.
    modelBackdrop = UIFactory::AddChildComponent<ui::TextureView>(prefabChild ? prefabChild.get() : root, 499, -325, 0);
    modelBackdrop->SetSize(0, 0);
    modelBackdrop->SetTextureName(framework::AssetPaths::SimplePath(n::kModule12BackdropPicture));
    auto related = ArtSprite(root, n::kModule12RelatedSprite, 105, -485, 1);
    related->gameObject()->SetName(n::kModule12RelatedButtonName);
    auto relatedCollider = related->gameObject()->AddComponent<engine::BoxCollider>();
    relatedCollider->SetSize(Vector3(100, 40, 0));
    uikit::UIEventRelay::Get(related->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(&Module12Window::OpenRelatedWindow);
    starFrame = ArtSprite(modelBackdrop->gameObject(), n::kModule12StarFrameSprite, -32, 188, 1);
    sprites.push_back(starFrame);
    starDigit = ArtSprite(starFrame->gameObject(), n::kModule12StarDigitPrefix + std::string("1"), -5, 0, 1);
    sprites.push_back(starDigit);
    auto background = UIFactory::CreateSprite(
        modelBackdrop->gameObject(),
        framework::AssetPaths::BundlePathMapped(n::kModule12ModelBackBundle, n::kModule12ModelBackSprite,
                                                n::kModule12ModelBackFolder),
        0, 0, 0, 943, 471);
    background->SetDepth(1);
    sprites.push_back(background);
    // One column of rows 90 high and 240 wide in the 268 x 455 clip: a row holds its frame from x -94, the icon
    // on its left, the title picture right of it and the marker at its top right.
    grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule12GridName, 26, -176, 268, 455);
    grid->SetupCells<Module12ListCell>(90, 240, 1, 1, 0, 20);
    grid->SetLayout(144, -99, 0);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(GetPanelDepth() + 1);
}

Module12Entry Module12Window::GetEntry(int32_t id) const {
    Module12Entry e;
    if (!list) return e;
    auto at = [](const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; };
    for (size_t i = 0; i < list->ids.size(); ++i) {
        if (list->ids[i] != id) continue;
        return Module12Entry{id, at(list->levels, i), at(list->progress, i), at(list->options, i), at(list->extras, i)};
    }
    return e;
}

int32_t Module12Window::StarDigit(int32_t id) { return std::clamp(id % 10, 1, 10); }

void Module12Window::SetStarDigit() {
    if (starDigit)
        starDigit->SetSpriteName(ArtPath(n::kModule12StarDigitPrefix + std::to_string(StarDigit(currentId))));
}

void Module12Window::ShowEntry(int32_t id) {
    currentId = id;
    SelectCurrentCell();
    ShowDetail(false);
    const Module12Entry e = GetEntry(id);
    if (infoPanel) infoPanel->Fill(e);
    if (detailPanel) detailPanel->Fill(e);
    SetStarDigit();
    const int32_t g = Module12Config::GroupIndexOf(currentId);
    const std::string modelName =
        ui::ConfigPath::GetString(Module12Config::Table(), std::to_string(g) + n::kModule12ModelSuffix).value_or("");
    if (modelName.empty()) return;
    // The name travels with its own load: two entries shown in quick
    // succession each place the model their load brought.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(modelName, n::kModule12ModelFolder),
        framework::LoadCallback(this, &Module12Window::OnModelLoaded), engine::Value(modelName), {}, {}, 2);
}

void Module12Window::OnModelLoaded(framework::LoadParam& loaded) {
    if (model) {
        engine::Object::Destroy(model.get());
        model = {};
    }
    const std::string* modelName = loaded.userData.TryAs<std::string>();
    if (!modelName) return;
    model = scene::InstantiateAsset(loaded.bundle, *modelName);
    if (!model) return;
    model->transform()->SetParent(contentRoot->transform(), false);
    // Drawn by the window's camera, which sees only the window's layer.
    uikit::UITools::SetLayer(model.get(), contentRoot->layer());
    model->SetName(*modelName);
    model->transform()->SetLocalScale(Vector3(1, 1, 1));
    model->transform()->SetLocalPosition(Vector3(400, -270, -300));
    ui::GameObjectUtil::RefreshShaders(model->transform(), false);
}

void Module12Window::SelectCurrentCell() {
    if (!grid || !grid->GetList()) return;
    auto cells = grid->GetList()->GetComponentsInChildren<Module12ListCell>();
    if (cells.empty()) {
        Invoke(kSelectMethod, 0.5f);
        return;
    }
    for (const auto& cell : cells) {
        if (!cell || cell->entry.Id == 0) continue;
        if (cell->entry.Id == currentId) {
            cell->Select();
            return;
        }
    }
}

void Module12Window::SetOption(const Module12Entry& e) {
    if (!list) return;
    for (size_t i = 0; i < list->ids.size() && i < list->options.size(); ++i)
        if (list->ids[i] == e.Id) {
            list->options[i] = e.Option;
            return;
        }
}

void Module12Window::ShowDetail(bool show) {
    if (detailPanel)
        tween::TweenEngine::StartMove(
            engine::Handle<engine::GameObject>(detailPanel->gameObject()),
            tween::TweenEngine::BuildArgs({"position",
                                           Vector3(show ? kDetailShownX : kDetailHiddenX, kPanelY, kDetailZ),
                                           "duration", ui::GameGlobals::ViewMoveTime, "local", true}));
    infoVisible = !show;
    if (infoPanel) infoPanel->gameObject()->SetActive(infoVisible);
}

void Module12Window::RestoreInfoPanel() {
    if (infoPanel && infoPanel->gameObject()->activeSelf() != infoVisible)
        infoPanel->gameObject()->SetActive(infoVisible);
}

void Module12Window::OnListReceived(const std::shared_ptr<net::Msg0985>& m) {
    list = m;
    if (!list || list->ids.empty()) return;
    const bool preselected = std::find(list->ids.begin(), list->ids.end(), preselectedId) != list->ids.end();
    ShowEntry(preselected ? preselectedId : list->ids[0]);
    std::vector<engine::Value> rows;
    for (int32_t id : list->ids) rows.emplace_back(GetEntry(id));
    if (grid) grid->Reload(std::move(rows));
}

void Module12Window::OnEntryChanged(const net::Msg0988* m) {
    if (m && list) {
        for (size_t i = 0; i < list->ids.size(); ++i) {
            if (list->ids[i] != m->entryId) continue;
            if (i < list->levels.size()) list->levels[i] = m->level;
            if (i < list->progress.size()) list->progress[i] = m->progress;
            if (i < list->extras.size()) list->extras[i] = m->extra;
            break;
        }
    }
    const Module12Entry e = GetEntry(currentId);
    if (infoPanel) infoPanel->Fill(e);
    if (detailPanel) detailPanel->Fill(e);
    SetStarDigit();
}

void Module12Window::OnValuePopup(const std::shared_ptr<net::Msg0990>& m) {
    const float delay = float(popupCounter) * kPopupStep;
    popupDelays.push_back(delay);
    StartCoroutine(PopupRoutine(m, delay));
    ++popupCounter;
}

engine::IEnumerator Module12Window::PopupRoutine(std::shared_ptr<net::Msg0990> m, float delay) {
    co_yield engine::WaitForSeconds(delay);
    if (!m || !contentRoot) co_return;
    auto popup = UIFactory::AddChildComponent<Module12ValuePopup>(contentRoot.get(), 0, 0, 0);
    popup->Build(m->value);
}

void Module12Window::OpenRelatedWindow(engine::GameObject*) {
    if (!ui::GameGlobals::IsFeatureOpen(n::kModule12Module04Window, false)) return;
    Module04Start::InitialTabIndex = kModule04OpenMode;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule12Module04Window, 0, 1, {}});
}

void Module12Window::Close() {
    framework::AppFacade::Instance().RemoveMediator(Module12Mediator::NAME);
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    WindowBase::Close();
    for (auto& s : sprites)
        if (s) engine::Object::Destroy(s->gameObject());
    sprites.clear();
    preselectedId = 0;
}

// ---------------------------------------------------------------- mediator

Module12Mediator::Module12Mediator(Module12Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module12Mediator::ListNotificationInterests() {
    return {Module12Notes::ListReceived.Name(), Module12Notes::EntryChanged.Name(), Module12Notes::ValuePopup.Name()};
}

void Module12Mediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (Module12Notes::ListReceived.Matches(notification)) {
        const auto* m = notification.Body().TryAs<std::shared_ptr<net::Msg0985>>();
        window->OnListReceived(m ? *m : nullptr);
    } else if (Module12Notes::EntryChanged.Matches(notification)) {
        const auto* m = notification.Body().TryAs<std::shared_ptr<net::Msg0988>>();
        window->OnEntryChanged(m ? m->get() : nullptr);
    } else if (Module12Notes::ValuePopup.Matches(notification)) {
        const auto* m = notification.Body().TryAs<std::shared_ptr<net::Msg0990>>();
        window->OnValuePopup(m ? *m : nullptr);
    }
}

void RegisterModule12Windows() {
    framework::WindowNames::Provide(n::kModule12WindowName, "Module12");
    engine::Class<Module12Window>(n::kModule12WindowName)
        .Base<ui::WindowBase>()
        .Method(Module12Window::kSelectMethod, &Module12Window::SelectCurrentCell);
    engine::Class<Module12InfoPanel>("Module12InfoPanel").Base<engine::MonoBehaviour>();
    engine::Class<Module12DetailPanel>("Module12DetailPanel").Base<engine::MonoBehaviour>();
    engine::Class<Module12ListCell>("Module12ListCell").Base<ui::ListCell>();
    engine::Class<Module12ValuePopup>("Module12ValuePopup")
        .Base<engine::MonoBehaviour>()
        .Method(Module12ValuePopup::kHideMethod, &Module12ValuePopup::Hide);
}

}  // namespace features
