/*
 * Builds and runs Module28's second window: an upgrade panel with stats, costs and progress, a
 * model panel to page through entries, and a separate viewer for one model. A Msg0959 reaches
 * OnSecondState, which stores it in Module28State before calling the model panel, since that panel
 * reads the level from the shared state. Clicks on the upgrade and use buttons only send
 * notifications; the level and the entry in use change through OnSecondState and OnSecondChoice.
 * Delayed calls go by method name and rely on RegisterModule28Second.
 */
#include "features/module28/Module28Second.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/PowerScore.h"
#include "features/items/WindowOpenHelper.h"
#include "features/models/ModelPreview.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28Names.h"
#include "features/module28/Module28State.h"
#include "features/module28/Module28Windows.h"
#include "features/names/FeatureNames.h"
#include "features/text/TextFormat.h"
#include "features/windows/PrefabReplay.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0959.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Color;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

// ---- upgrade panel
constexpr int32_t kPipCount = 10, kGainMarkers = 7;
constexpr int32_t kHintText = 110957, kTopText = 110959, kItemText = 110391, kConfirmText = 110958;
constexpr int32_t kConfirmButtonA = 107426, kConfirmButtonB = 107427;
constexpr int32_t kCurrencyKind = 4, kPremiumKind = 3;
constexpr int32_t kItemWindowMode = 12, kItemDisplayValue = 4;
constexpr float kEffectTargetX = -675, kEffectTargetY = -255;
// ---- model panel
constexpr int32_t kPositions = 7;
constexpr int32_t kUnlockedText = 110960, kLockedText = 110961, kPositionTextBase = 108430;
constexpr float kModelX = 458, kModelY = -240, kModelZ = -200;
// ---- second window
constexpr int32_t kWidth = 974, kHeight = 535, kFirstAutoEntry = 1001;
// ---- model viewer
constexpr float kViewerX = 415, kViewerY = -445, kViewerLowY = -455, kViewerZ = -200;
constexpr int32_t kLowModelKind = 3;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Dec(int64_t v) { return std::to_string(v); }
framework::AppFacade& SecondFacade() { return framework::AppFacade::Instance(); }
const framework::JsonValue* Config() { return Module28State::Config(); }

// Reads one number from the module's table. A read that throws is logged with its path and counts
// as 0, so one bad path doesn't stop a panel from being built, but a caller can't tell it from a
// stored 0.
int32_t IntAt(const std::string& path) {
    try {
        return ConfigPath::GetInt(Config(), path);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Module28: " + path + ": " + e.what());
        return 0;
    }
}

void SetActive(const engine::Component* c, bool on) {
    if (c && c->gameObject()) c->gameObject()->SetActive(on);
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t depth, int32_t fontSize = 20) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, fontSize);
    l->SetEffectStyle(0);
    l->SetDepth(depth);
    return l;
}

engine::Handle<ui::GameSprite> Picture(std::vector<engine::Handle<ui::GameSprite>>& list, engine::GameObject* parent,
                                       const std::string& sprite, float x, float y, int32_t depth) {
    auto s = UIFactory::CreateSprite(parent, Module28Picture(sprite), x, y, 0, 1, 1);
    s->SetDepth(depth);
    list.push_back(s);
    return s;
}

int32_t OwnLevelOfState() { return Module28State::SecondState ? Module28State::SecondState->level : 0; }

}  // namespace

// ================================================================ upgrade panel

const std::vector<std::string>& Module28UpgradePanel::StatKeys() {
    // The collection's stats A, C, B, F, D, E, G, H as the shared stat keys:
    // C is the one divided by 50, D and E count twice (PowerScore's order).
    static const std::vector<std::string> keys{n::kStatC, n::kStatB, n::kStatD, n::kStatE,
                                               n::kStatG, n::kStatH, n::kStatF, n::kStatI};
    return keys;
}

int32_t Module28UpgradePanel::Score(const Module28Stats& stats, double r1, double r2) {
    PowerStats values{};
    // PowerScore reads stats 2 .. 8: C, A, B, F, G, D, E.
    static const std::vector<std::string> order{n::kStatB, n::kStatC, n::kStatD, n::kStatE,
                                                n::kStatF, n::kStatG, n::kStatH};
    // PowerScore takes its values by position, not by key, so order must match its slots and hold
    // at least as many keys as PowerStats has. A stat missing from the map counts as 0.
    for (size_t i = 0; i < values.size(); ++i) {
        auto it = stats.find(order[i]);
        values[i] = it == stats.end() ? 0 : it->second;
    }
    return PowerScore(values, r1, r2);
}

// Rounds up, so a partly missing unit costs a whole one: missing exactly one unit gives 1, missing
// one more than that gives 2. Zero or a negative amount, when enough is held, gives 0.
int32_t Module28UpgradePanel::ShortfallUnits(int64_t missingCurrency) {
    const int64_t unit = n::kModule28CurrencyPerUnit;
    return missingCurrency > 0 ? int32_t((missingCurrency + unit - 1) / unit) : 0;
}

// Creates the widgets once; built makes later calls return at once. The window calls this directly
// and Show calls it again, so Show can rely on the widgets and on MaxLevel, which is read at the
// end.
void Module28UpgradePanel::Build() {
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    Picture(pictures, go, n::kModule28UpgradePictureA, -53, -35, 2);
    auto bar = UIFactory::CreateButton(go, n::kModule28BarSprite, -1, -70);
    bar->SetDimensions(176, 34);
    bar->SetDepth(1);
    Picture(pictures, go, n::kModule28UpgradePictureB, 2, -70, 2);
    scoreLabel = UIFactory::CreateLabel(go, "", -17, -36, 100, 30, 28);
    scoreLabel->SetSpacingX(2);
    scoreLabel->SetGradient(true);
    scoreLabel->SetGradientTop(Color(240 / 255.0f, 232 / 255.0f, 85 / 255.0f, 1));
    scoreLabel->SetGradientBottom(Color(218 / 255.0f, 141 / 255.0f, 30 / 255.0f, 1));
    scoreLabel->SetDepth(2);
    statsLabel = Label(go, "", 0, 0, 2);
    statsLabel->SetAlignment(1);
    statsLabel->SetPivot(uikit::UIElementPivot::Right);
    gainsLabel = Label(go, "", 45, -197, 2);
    // Ten pips stand for the ten levels of a stage, 27 apart from x -123 to 120. Show depends on
    // there being ten: it lights them by level % 10 and takes index 9 as the last.
    for (int32_t i = 0; i < kPipCount; ++i) {
        auto pip = UIFactory::CreateButton(go, n::kModule28PipOffSprite, -123.0f + 27.0f * float(i), -297);
        pip->SetDimensions(28, 28);
        pip->SetDepth(3);
        pips.push_back(pip);
    }
    // One marker for each of the seven lines StatsText writes, 20.33 apart from y -109 down to
    // about -231. They stay hidden until Show knows whether there is a next level.
    for (int32_t i = 0; i < kGainMarkers; ++i) {
        auto marker = UIFactory::CreateButton(go, n::kModule28GainMarkerSprite, 22, -109.0f - 20.33f * float(i));
        marker->SetDimensions(18, 18);
        marker->SetDepth(3);
        marker->gameObject()->SetActive(false);
        gainMarkers.push_back(marker);
    }
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(go, -117, -264, 0);
    progressBar->SetSize(233, 25);
    progressBar->SetDepth(2);
    progressBar->SetValue(0);
    progressBar->SetText("");
    itemLabel = Label(go, "", -90, -325, 2);
    itemLabel->gameObject()->AddComponent<engine::BoxCollider>();
    uikit::UIEventRelay::Get(itemLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module28UpgradePanel::OnItemClick);
    currencyCost = UIFactory::CreateRebuildWidget(go, 0, -75, -349, -0.01f);
    currencyCost->SetDepth(2);
    shortfallCost = UIFactory::CreateRebuildWidget(go, 3, -62, -468, -0.01f);
    shortfallCost->SetDepth(2);
    // Hidden while the hint label in the same row is visible, the arrangement OnToggleChanged
    // gives when the toggle is off.
    shortfallCost->gameObject()->SetActive(false);
    hintLabel = Label(go, Text(kHintText), -114, -468, 2);
    upgradeButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule28TextUpgrade), 5, -393, 125, 60, 24);
    upgradeButton->SetDepth(2);
    // Held, the button goes on upgrading.
    upgradeButton->repeatPress = true;
    upgradeButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module28UpgradePanel::OnUpgradeClick);
    toggle = UIFactory::CreateGroupedToggle(go, TextTable::GetText(n::kModule28TextToggle), -100, -441);
    toggle->stateHandler = engine::Callback<void(bool)>(this, &Module28UpgradePanel::OnToggleChanged);
    effect = UIFactory::CreateScaledChild(
        go, framework::AssetPaths::BundlePath(n::kModule28LevelUpEffect, n::kModule28EffectFolder), 0, 0, 0);
    effect->gameObject()->SetActive(false);
    // Show compares the level with this value, so it must be set before the first state is drawn.
    // If the read fails it is 0, and Show then treats every level from 0 up as the top one.
    Module28State::MaxLevel = IntAt(n::kModule28MaxLevelKey);
}

Module28Stats Module28UpgradePanel::StatsForLevel(int32_t level) const {
    Module28Stats t;
    for (const std::string& key : StatKeys())
        t[key] = IntAt(n::kModule28StatPrefix + key + n::kModule28StatLevelSeparator + Dec(level));
    return t;
}

// Subtracts this level's stats from the next level's: a stat going from 120 to 150 gives 30. Level
// + 1 has to exist in the table, since failed reads count as 0 and would make the gain negative;
// Show calls this only below MaxLevel.
Module28Stats Module28UpgradePanel::NextLevelGain() const {
    const int32_t level = state ? state->level : 0;
    Module28Stats now = StatsForLevel(level), next = StatsForLevel(level + 1), gain;
    for (const std::string& key : StatKeys()) gain[key] = next[key] - now[key];
    return gain;
}

// The text id is made by joining digits, not by adding: index 2 gives 104902, but index 10 would
// give 1049010, so indexes must stay single digits. Without names a line gets just the gain
// prefix.
std::string Module28UpgradePanel::StatName(int32_t index, bool withNames) const {
    return withNames ? TextTable::GetText("10490" + Dec(index)) : std::string(n::kModule28GainPrefix);
}

std::string Module28UpgradePanel::StatsText(const Module28Stats& t, bool withNames) const {
    // (line index, stat): C, A, B, F, G, D, E.
    static const std::vector<std::pair<int32_t, const char*>> lines{
        {2, n::kStatB}, {3, n::kStatC}, {4, n::kStatD}, {5, n::kStatE}, {6, n::kStatF}, {7, n::kStatG}, {8, n::kStatH}};
    // The same seven lines serve both columns, which keeps the named stats, the bare gains and the
    // gain markers level with each other. The colour tags go once round the whole gain column, and
    // separators go between lines, so none is left at either end.
    std::vector<std::optional<std::string>> parts;
    if (!withNames) parts.push_back(std::string(n::kModule28ValueColourOpen));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) parts.push_back(std::string(n::kModule28LineSeparator));
        auto it = t.find(lines[i].second);
        parts.push_back(StatName(lines[i].first, withNames) + Dec(it == t.end() ? 0 : it->second));
    }
    if (!withNames) parts.push_back(std::string(n::kModule28ValueColourClose));
    return TextTable::Concat(parts);
}

int32_t Module28UpgradePanel::NeedItems(int32_t level) const {
    return IntAt(n::kModule28UpgradePrefix + Dec(level) + n::kModule28UpgradeItemSuffix);
}

// Prices all that is missing for the next upgrade as one amount: short items at the item's price,
// short currency in whole units. With an item price of 5, 10 needed and 7 held, and currency short
// by one more than a unit, the result is 5 * 3 + 2 = 17.
int32_t Module28UpgradePanel::ShortfallCost() const {
    const int32_t level = state ? state->level : 0;
    auto held = ItemCatalog::Instance().CreateItem(Dec(n::kModule28UpgradeItemId));
    // No stack held counts as 0. The difference is cut off at 0 so that a surplus of items can't
    // pay for missing currency; ShortfallUnits does the same for the other side.
    const int32_t shortItems = std::max(NeedItems(level) - (held ? held->count : 0), 0);
    const int64_t needCurrency = IntAt(n::kModule28UpgradePrefix + Dec(level) + n::kModule28UpgradeCurrencySuffix);
    const int32_t shortUnits = ShortfallUnits(needCurrency - scene::CostCheck::OwnAmount(kCurrencyKind));
    auto item = ui::ItemUtil::GetItemData(Dec(n::kModule28UpgradeItemId));
    return (item ? item->price : 0) * shortItems + shortUnits;
}

// Redraws the panel from one state message; null leaves it as it is. The message is kept in state
// first, because NextLevelGain and ShortfallCost take their level from there and not from a
// parameter.
void Module28UpgradePanel::Show(const std::shared_ptr<net::Msg0959>& m, bool animate) {
    if (!m) return;
    Build();
    state = m;
    const int32_t level = m->level, max = Module28State::MaxLevel;
    const std::string sep = n::kModule28ProgressSeparator;
    if (level >= max) {
        SetActive(currencyCost.get(), false);
        SetActive(shortfallCost.get(), false);
        SetActive(itemLabel.get(), false);
        hintLabel->SetText(Text(kTopText));
        hintLabel->SetFontSize(30);
        hintLabel->gameObject()->SetActive(true);
        hintLabel->transform()->SetLocalPosition(Vector3(-70, -398, 0));
        SetActive(upgradeButton.get(), false);
        SetActive(toggle.get(), false);
        // At the top level the bar is drawn full: value and text both use progressMax, and the
        // progress in the message is ignored.
        progressBar->SetMax(m->progressMax);
        progressBar->SetValue(m->progressMax);
        progressBar->SetText(Dec(m->progressMax) + sep + Dec(m->progressMax));
    } else {
        const int32_t need = NeedItems(level);
        itemLabel->SetText(Text(kItemText) +
                           ui::ItemUtil::BuildDescription(Dec(n::kModule28UpgradeItemId), need, itemLabel.get(), 2, 1));
        if (auto box = itemLabel->gameObject()->GetComponent<engine::BoxCollider>()) {
            box->SetSize(Vector3(80, 30, 0));
            box->SetCenter(Vector3(80, 0, 0));
        }
        currencyCost->SetObject(scene::CostCheck::Check(
            IntAt(n::kModule28UpgradePrefix + Dec(level) + n::kModule28UpgradeCurrencySuffix), kCurrencyKind, true));
        // Refreshed even while the toggle keeps it hidden, so turning the toggle on shows the
        // amount of the latest state at once.
        shortfallCost->SetObject(scene::CostCheck::Check(ShortfallCost(), kPremiumKind, true));
        progressBar->SetMax(m->progressMax);
        progressBar->SetValue(m->progress);
        progressBar->SetText(TextFormat(n::kModule28ExpFormat, {Dec(m->progress)}) + sep + Dec(m->progressMax));
    }
    // Pips count levels inside the stage: level 37 lights the first seven, and level 40 lights
    // none unless it is the top level, where all ten are lit.
    const int32_t k = level % 10;
    for (int32_t i = 0; i < int32_t(pips.size()); ++i)
        pips[size_t(i)]->SetSpriteName(level >= max || i < k ? n::kModule28PipOnSprite : n::kModule28PipOffSprite);
    // Needs a rise over the last drawn level, so a repeated state plays nothing. index is the pip
    // just gained: level 37 gives 6, the seventh pip. At level 40 k is 0 and the index is 9, the
    // pip that completed the stage.
    if (animate && level > previousLevel && effect) {
        const size_t index = (k == 0 || level == max) ? 9 : size_t(k - 1);
        effect->transform()->SetLocalPosition(pips[index]->transform()->localPosition());
        effect->gameObject()->SetActive(true);
        tween::TweenEngine::StartMove(
            effect->gameObject(), tween::TweenEngine::BuildArgs({"position", Vector3(kEffectTargetX, kEffectTargetY, 0),
                                                                 "duration", 0.4f, "local", true}));
        // Hides the effect 0.5 s after it starts, which gives the 0.4 s move time to finish; a
        // longer move needs a longer delay here.
        Invoke(n::kModule28HideEffectMethod, 0.5f);
    }
    // Updated after the comparison above, or a rise could never be seen. It is also set when
    // animate is false, so the first state drawn becomes the baseline for later ones.
    previousLevel = level;
    statsLabel->SetText(StatsText(StatsForLevel(level), true));
    if (level >= max) {
        statsLabel->transform()->SetLocalPosition(Vector3(44, -170, 0));
        gainsLabel->SetText("");
    } else {
        statsLabel->transform()->SetLocalPosition(Vector3(6, -170, 0));
        gainsLabel->SetText(StatsText(NextLevelGain(), false));
        gainsLabel->transform()->SetLocalPosition(Vector3(33, -170, 0));
    }
    for (auto& marker : gainMarkers) SetActive(marker.get(), level < max);
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    scoreLabel->SetText(
        Dec(Score(StatsForLevel(level), own ? own->ScoreCoefficientA : 0.0, own ? own->ScoreCoefficientB : 0.0)));
}

void Module28UpgradePanel::OnUpgradeClick(engine::GameObject*) {
    const int32_t shortfall = ShortfallCost();
    const bool toggleOn = toggle && toggle->GetState();
    // The prompt needs all three: at least one unit short, the toggle off, and Answered being
    // false for this key. The table's name doubles as the popup's key here and in Show.
    if (shortfall >= 1 && !toggleOn && !ui::KeyedTipPopup::Answered(n::kModule28Table)) {
        ui::KeyedTipPopup::SetVisible(true);
        ui::TipCallback confirm;
        confirm += engine::Callback<void()>(this, &Module28UpgradePanel::OnConfirm);
        ui::KeyedTipPopup::Show(n::kModule28Table, TextFormat(Text(kConfirmText), {Dec(shortfall)}), confirm, {},
                                Text(kConfirmButtonA), Text(kConfirmButtonB));
    }
    SendSwitch();
}

void Module28UpgradePanel::SendSwitch() {
    framework::Send(SecondFacade(), Module28Note::SetSwitch, toggle && toggle->GetState());
}

void Module28UpgradePanel::OnConfirm() {
    // The toggle goes on first because SendSwitch reads it back; in the other order the confirmed
    // choice would not be in the notification.
    if (toggle) toggle->SetState(true);
    SendSwitch();
}

// Both widgets sit in the row at y -468, so one is shown as the other is hidden; with both active
// they would overlap.
void Module28UpgradePanel::OnToggleChanged(bool on) {
    SetActive(shortfallCost.get(), on);
    SetActive(hintLabel.get(), !on);
}

void Module28UpgradePanel::OnItemClick(engine::GameObject*) {
    auto item = ui::ItemUtil::GetItemData(Dec(n::kModule28UpgradeItemId));
    if (!item) return;
    item->Container = kItemDisplayValue;
    WindowOpenHelper::OpenForItem(kItemWindowMode, item);
}

void Module28UpgradePanel::HideEffect() { SetActive(effect.get(), false); }

void Module28UpgradePanel::OnDestroy() { ui::GameObjectUtil::DestroySprites(&pictures); }

// ================================================================ model panel

bool Module28ModelPanel::Unlocked(int32_t id, int32_t level) { return id % 10 <= level / 10 + 1; }

// Gives a stage index counted from 0: below the maximum, level 37 gives 3 + 1 - 1 = 3. The top
// level starts no new stage, so nothing is added there: with a maximum of 70, levels 69 and 70
// both give 6.
int32_t Module28ModelPanel::StageOf(int32_t level, int32_t maxLevel) {
    return level / 10 + (level != maxLevel ? 1 : 0) - 1;
}

int32_t Module28ModelPanel::Level() const { return OwnLevelOfState(); }

void Module28ModelPanel::Build() {
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    // OnArrowClick tells the arrows apart by comparing the clicked object's name with these sprite
    // names, so a change of sprite here has to be made there as well.
    auto arrow = [&](const char* sprite, int x) {
        auto cell =
            UIFactory::CreateIconCell(go, sprite, sprite, sprite, "", x, -249,
                                      uikit::UIObjectEventHandler::Callback(this, &Module28ModelPanel::OnArrowClick),
                                      n::kModule28ArrowFrameSprite, true);
        cell->atlas = ui::UIAssets::GetAtlasA();
        cell->SetSize(33, 56);
        cell->SetDepth(2);
        return cell;
    };
    leftArrow = arrow(n::kModule28LeftArrowSprite, 219);
    rightArrow = arrow(n::kModule28RightArrowSprite, 612);
    useButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule28TextUse), 410, -448, 125, 60, 24);
    useButton->SetSize(125, 60);
    useButton->SetDepth(1);
    useButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module28ModelPanel::OnUseClick);
    picture = UIFactory::CreateSprite(go, Module28Picture(n::kModule28DefaultPicture), 93, -187, 0, 1, 1);
    picture->SetDepth(1);
    pictures.push_back(picture);
    // The click area is shifted from the picture onto the model: with the sprite at (93, -187) and
    // unscaled, the offset puts its centre at (405, -253), between the arrows at x 219 and 612.
    auto box = picture->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(250, 250, 0));
    box->SetCenter(Vector3(312, -66, 0));
    uikit::UIEventRelay::Get(picture->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module28ModelPanel::OnPictureClick);
    stageLabel = UIFactory::CreateLabel(go, "", 362, -81, 100, 30, 24);
    stageLabel->SetDepth(1);
}

// A non-zero id is both shown and marked as in use. With 0 the entry for the current stage is
// looked up in the table instead, and entryInUse stays as it was. Level reads the shared state, so
// that must be stored before this is called.
void Module28ModelPanel::Load(int32_t inUse) {
    if (inUse != 0) {
        shownEntry = inUse;
        entryInUse = inUse;
    } else {
        shownEntry = IntAt(n::kModule28StagePrefix + Dec(StageOf(Level(), Module28State::MaxLevel)));
    }
    RequestModel();
}

// The prefab name travels with the request as user data, so OnModelLoaded can find the prefab in
// the bundle without working the name out again.
void Module28ModelPanel::RequestModel() {
    const std::string name = Module28PrefabBundle(n::kModule28SecondPrefix, shownEntry);
    framework::ResourceLoader::Instance().LoadBundle(Module28PrefabPath(name),
                                                     framework::LoadCallback(this, &Module28ModelPanel::OnModelLoaded),
                                                     engine::Value(name), {}, {}, 2);
}

void Module28ModelPanel::OnModelLoaded(framework::LoadParam& loaded) {
    // The load may finish after the panel is gone, and everything below needs its object.
    if (!gameObject()) return;
    const std::string* name = loaded.userData.TryAs<std::string>();
    engine::Handle<engine::GameObject> made = name ? scene::InstantiateAsset(loaded.bundle, *name) : nullptr;
    // The old model is destroyed only once its replacement exists. If none can be made, the model
    // already there stays, while the picture, arrows and texts below still follow shownEntry.
    if (made) {
        if (model) engine::Object::Destroy(model);
        model = made;
        // A load that finishes while the panel's model is hidden must not bring it back into view,
        // so the new model takes over the remembered setting.
        model->SetActive(visible);
        model->transform()->SetParent(transform(), false);
        model->SetName(*name);
        model->transform()->SetLocalScale(Vector3(1, 1, 1));
        model->transform()->SetLocalPosition(Vector3(kModelX, kModelY, kModelZ));
        // Drawn by the window's camera, which sees only the window's layer.
        uikit::UITools::SetLayer(model.get(), gameObject()->layer());
        scene::GameObjectUtil::RefreshShaders(model->transform(), false);
    }
    const std::string sprite = Module28Text(n::kModule28SecondPrefix + Dec(shownEntry) + n::kModule28SpriteSuffix);
    if (picture && !sprite.empty()) picture->SetSpriteName(Module28Picture(sprite));
    UpdateArrows();
    // Each finished load restarts the replay timer. Without the cancel, the repeats started by
    // earlier loads would keep running and pile up with every arrow click.
    CancelInvoke(n::kModule28ReplayMethod);
    InvokeRepeating(n::kModule28ReplayMethod, kModule28ReplaySeconds, kModule28ReplaySeconds);
    RefreshTexts();
}

void Module28ModelPanel::Replay() {
    if (model) PrefabReplay::Restart(model.get(), visible);
}

void Module28ModelPanel::HideModel() {
    if (model) model->SetActive(false);
    // Remembered apart from the model, so that hiding also covers a model still being loaded and
    // the restarts made by Replay.
    visible = false;
}

void Module28ModelPanel::ShowModel() {
    visible = true;
    if (model) model->SetActive(true);
}

// The last digit of an entry id is its position, 1 to 7. The left arrow gets false at 1001 and the
// right one at 1007, where there is nothing further to show.
void Module28ModelPanel::UpdateArrows() {
    if (rightArrow) rightArrow->SetSelected(shownEntry % 10 < kPositions);
    if (leftArrow) leftArrow->SetSelected(shownEntry % 10 > 1);
}

std::string Module28ModelPanel::StageText(bool unlocked, int32_t position) {
    // The state texts are shared with the stage viewer, which puts the
    // stage's name right after them: a state text without a slot for the
    // position is followed by it the same way.
    const std::string state = Text(unlocked ? kUnlockedText : kLockedText);
    const std::string name = Text(kPositionTextBase + position);
    if (state.find("{0}") == std::string::npos) return state + name;
    return TextFormat(state, {name});
}

void Module28ModelPanel::RefreshTexts() {
    // One more position opens every ten levels: level 37 gives 3 + 1 = 4, so position 4 can be
    // used and position 5 can't. Unlocked applies the same rule, and the two have to stay alike.
    const int32_t k = shownEntry % 10, unlocked = Level() / 10 + 1;
    if (stageLabel) stageLabel->SetText(StageText(k <= unlocked, k));
    if (useButton) {
        useButton->SetEnabled(k <= unlocked);
        useButton->SetText(TextTable::GetText(shownEntry == entryInUse ? n::kModule28TextInUse : n::kModule28TextUse));
    }
}

void Module28ModelPanel::OnArrowClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const framework::JsonValue* node = ConfigPath::GetNode(Config(), n::kModule28Table);
    const framework::JsonObject* keys = node ? node->TryObject() : nullptr;
    // The number of keys under the table's node bounds the step to the right; a missing node gives
    // 0, which stops it. Adding one moves to the next position because the position is the last
    // digit: 1003 becomes 1004.
    const int32_t count = keys ? int32_t(keys->size()) : 0;
    if (clicked->name() == n::kModule28RightArrowSprite) {
        if (shownEntry % 10 < count) ++shownEntry;
    } else if (clicked->name() == n::kModule28LeftArrowSprite) {
        if (shownEntry % 10 >= 2) --shownEntry;
    }
    RequestModel();
}

void Module28ModelPanel::OnUseClick(engine::GameObject*) {
    // Pressing the button on the entry already in use sends 0, the value Load takes as no entry in
    // use. The button's text follows later, when OnSecondChoice sets entryInUse and calls
    // RefreshTexts.
    framework::Send(SecondFacade(), Module28Note::ChooseSecond, shownEntry == entryInUse ? 0 : shownEntry);
}

void Module28ModelPanel::OnPictureClick(engine::GameObject*) {
    // The panel's own model is hidden before the viewer shows the same entry. entryId is then set
    // ahead of Show, since the viewer's OnBuilt reads it for both the model and the name.
    HideModel();
    Module28ModelViewer* viewer = Module28ModelViewer::Instance();
    viewer->entryId = shownEntry;
    viewer->Show();
}

void Module28ModelPanel::OnDestroy() { ui::GameObjectUtil::DestroySprites(&pictures); }

// ================================================================ second window

Module28SecondWindow::Module28SecondWindow() = default;
Module28SecondWindow::~Module28SecondWindow() = default;

void Module28SecondWindow::Start() {
    WindowBase::Start();
    framework::Send(SecondFacade(), Module28Note::RequestSecond);
    // The mediator is given a plain pointer to this window, so it must not stay registered longer
    // than the window lives; Close removes it by its NAME.
    SecondFacade().RegisterMediator(std::make_shared<Module28SecondMediator>(this));
    Init(kWidth, kHeight);
}

void Module28SecondWindow::OnBuilt() {
    Init(kWidth, kHeight);
    Build();
}

void Module28SecondWindow::Build() {
    engine::GameObject* frame = contentRoot ? contentRoot.get() : gameObject();
    upgradePanel = UIFactory::AddChildComponent<Module28UpgradePanel>(frame, 830, -25, 0);
    upgradePanel->gameObject()->SetName(n::kModule28UpgradePanelName);
    // Building at once also sets Module28State::MaxLevel, which the model panel's Load passes to
    // StageOf when no entry is in use.
    upgradePanel->Build();
    modelPanel = UIFactory::AddChildComponent<Module28ModelPanel>(frame, 0, 0, 0);
    modelPanel->gameObject()->SetName(n::kModule28ModelPanelName);
    modelPanel->Build();
    engine::GameObject* effects = prefabChild ? prefabChild.get() : frame;
    for (int32_t i = 0; i < 2; ++i) {
        auto fx = UIFactory::CreateTextureView(
            effects, framework::AssetPaths::SimplePath(n::kModule28SecondEffectTexture), 499, -325, 0, 0, 0);
        if (i == 0) effect = fx->gameObject();
    }
    auto decoration =
        UIFactory::CreateSprite(frame, Module28Picture(n::kModule28SecondDecoration), 828, -276, 0, 278, 466);
    decoration->SetDepth(1);
    objects.push_back(decoration);
    auto sw = UIFactory::CreateSprite(frame, Module28Picture(n::kModule28SwitchIcon), 641, -472, 0, 1, 1);
    sw->SetDepth(1);
    objects.push_back(sw);
    // The colliders take the icons' own sizes, which are known once the atlas
    // has come: they follow the sprites' dimensions.
    sw->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(float(sw->width), float(sw->height), 0));
    sw->autoResizeBoxCollider = true;
    uikit::UIEventRelay::Get(sw->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module28SecondWindow::OnSwitchClick);
    auto help = UIFactory::CreateSprite(frame, Module28Picture(n::kModule28HelpIcon), 88, -487, 0, 1, 1);
    help->SetDepth(1);
    help->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(
        Vector3(float(help->width), float(help->height), 0));
    help->autoResizeBoxCollider = true;
    uikit::UIEventRelay::Get(help->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module28SecondWindow::ShowHelp);
    help->gameObject()->SetActive(false);
    auto second = UIFactory::CreateSprite(frame, Module28Picture(n::kModule28SecondDecorationB), 155, -271, 0, 1, 1);
    second->SetDepth(1);
    objects.push_back(second);
    levelLabel = UIFactory::CreateLabel(gameObject(), "", 134, -322, 100, 30, 20);
    levelLabel->gameObject()->SetName(n::kModule28LevelLabelName);
    levelLabel->SetColor(Color(1, 1, 217 / 255.0f, 1));
    levelLabel->SetFontSize(24);
    levelLabel->SetOverflowMethod(0);
    levelLabel->SetAlignment(2);
    levelLabel->SetDimensions(42, 95);
    levelLabel->SetDepth(3);
}

void Module28SecondWindow::OnSecondState(const std::shared_ptr<net::Msg0959>& m) {
    if (!m) return;
    // The old level has to be taken before the stored state is replaced, or the rise tested below
    // could not be seen.
    if (Module28State::SecondState) previousLevel = Module28State::SecondState->level;
    Module28State::SecondState = m;
    // The first state only fills the window, so opening it plays no level-up effect.
    if (upgradePanel) upgradePanel->Show(m, !firstShowing);
    if (firstShowing) {
        if (modelPanel) modelPanel->Load(m->chosenId);
    } else {
        const int32_t level = m->level;
        // Reaching a multiple of ten opens a new position, which is shown and chosen at once:
        // going from 39 to 40 gives 4 + 1001 = 1005, and position 5 is unlocked at 40 because 4 +
        // 1 = 5. A repeated state or any other level does nothing here.
        if (previousLevel < level && level % 10 == 0) {
            const int32_t id = level / 10 + kFirstAutoEntry;
            if (modelPanel) modelPanel->Load(id);
            framework::Send(SecondFacade(), Module28Note::ChooseSecond, id);
        }
    }
    firstShowing = false;
    if (levelLabel) levelLabel->SetText(Module28State::LevelText(m->level));
}

void Module28SecondWindow::OnSecondChoice(int32_t id) {
    // Written to the shared state as well, so the choice is kept even when there is no model panel
    // to update.
    if (Module28State::SecondState) Module28State::SecondState->chosenId = id;
    if (!modelPanel) return;
    modelPanel->entryInUse = id;
    modelPanel->RefreshTexts();
}

// Undoes the HideModel done by OnSwitchClick and OnPictureClick. Until it runs, models loaded in
// the meantime stay hidden too.
void Module28SecondWindow::OnMainClosed() {
    if (modelPanel) modelPanel->ShowModel();
}

void Module28SecondWindow::OnSwitchClick(engine::GameObject*) {
    framework::Send(SecondFacade(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule28WindowName, 0, 0, {}});
    if (modelPanel) modelPanel->HideModel();
}

void Module28SecondWindow::ShowHelp(engine::GameObject*) {
    ui::PositionedPopup::Instance()->Show(TextTable::GetText(n::kModule28TextHelpBody),
                                          TextTable::GetText(n::kModule28TextHelpTitle), 350, 230, 20, 0, 0, true);
}

void Module28SecondWindow::Close() {
    ui::GameObjectUtil::DestroySprites(&objects);
    SecondFacade().RemoveMediator(Module28SecondMediator::NAME);
    WindowBase::Close();
}

// ================================================================ model viewer

Module28ModelViewer* Module28ModelViewer::Instance() {
    // Made on first use and shared by its callers; whenever the handle is empty, a new object is
    // created.
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule28ViewerName);
        UIFactory::PlaceUnderFifthCached(go.get());
        instance = go->AddComponent<Module28ModelViewer>();
    }
    return instance.get();
}

Module28ModelViewer::Module28ModelViewer() = default;
Module28ModelViewer::~Module28ModelViewer() = default;

void Module28ModelViewer::Open(int32_t id) {
    entryId = id;
    Show();
}

void Module28ModelViewer::Start() {
    zOffset = -300;
    WindowBase::Start();
}

void Module28ModelViewer::OnBuilt() {
    Init(kWidth, kHeight);
    if (titleBar) titleBar->gameObject()->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* c = contentRoot ? contentRoot.get() : gameObject();
    outerPanel = UIFactory::CreateButton(c, n::kModule28PanelSprite, 414, -274);
    outerPanel->SetDimensions(310, 450);
    auto inner = UIFactory::CreateButton(outerPanel->gameObject(), n::kModule28PanelSprite, 0, 0);
    inner->SetDimensions(300, 440);
    inner->SetDepth(1);
    UIFactory::CreateButton(outerPanel->gameObject(), n::kModule28GainMarkerSprite, 0, -173)->SetDepth(3);
    // A click on the parent object closes the viewer. The handler is assigned rather than added,
    // so it replaces the one that was there, and closerTarget remembers whose handler
    // OnOutsideClick has to clear.
    if (engine::Transform* parent = transform()->parent()) {
        closerTarget = parent->gameObject();
        uikit::UIEventRelay::Get(parent->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module28ModelViewer::OnOutsideClick);
    }
    // Close resets the preview, so the next build makes a new one and picks its height again: -455
    // for a character whose Field6 is 3, -445 for others or when no character is loaded.
    if (!preview) {
        preview = std::make_unique<ModelPreview>(c, "", nullptr, nullptr, nullptr);
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        previewY = own && own->Field6 == kLowModelKind ? kViewerLowY : kViewerY;
        preview->Place(kViewerX, previewY, kViewerZ);
    }
    preview->ShowOwnWithExtraLook(entryId);
    nameLabel = Label(gameObject(), Module28Text(n::kModule28SecondPrefix + Dec(entryId) + n::kModule28NameSuffix), 367,
                      -139, 4, 24);
    auto bar = UIFactory::CreateButton(outerPanel->gameObject(), n::kModule28BarSprite, 2, 187);
    bar->SetDimensions(220, 33);
    bar->SetDepth(3);
}

void Module28ModelViewer::OnOutsideClick(engine::GameObject*) {
    // The handler sits on the parent, not on the viewer's own object, so it is cleared before
    // closing; otherwise a later click there would still call into the viewer.
    if (closerTarget) uikit::UIEventRelay::Get(closerTarget.get())->onClick = nullptr;
    closerTarget = {};
    Close();
}

void Module28ModelViewer::Close() {
    WindowBase::Close();
    // The check and the reset let Close run again without destroying the preview twice, but
    // ViewClosed is sent on every call.
    if (preview) {
        preview->Destroy();
        preview.reset();
    }
    framework::Send(SecondFacade(), Module28Note::ViewClosed);
}

// ================================================================ registration

void RegisterModule28Second() {
    engine::Class<Module28SecondWindow>(n::kModule28SecondWindowName).Base<ui::WindowBase>();
    // Invoke and InvokeRepeating refer to HideEffect and Replay by name, so each has to be
    // registered under the same constant its caller passes.
    engine::Class<Module28UpgradePanel>(n::kModule28UpgradePanelName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule28HideEffectMethod, &Module28UpgradePanel::HideEffect);
    engine::Class<Module28ModelPanel>(n::kModule28ModelPanelName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule28ReplayMethod, &Module28ModelPanel::Replay);
    engine::Class<Module28ModelViewer>(n::kModule28ViewerName).Base<ui::WindowBase>();
}

}  // namespace features
