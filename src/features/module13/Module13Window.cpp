/*
 * Draws the levelling track: a main window with the chapter path, the info panel and the reward
 * nodes, a separate window for one node, and a reward list. The main window asks for the state
 * when it starts; the reply comes through its mediator to OnInfo, which redraws the parts from
 * that one shared state. Upgrades and claims leave as notes, and the level on screen changes when
 * a later state arrives. Sprites made with AddSprite go into their owner's list, which its Release
 * or Close destroys. Methods started by name after a delay depend on the registration at the end.
 */
#include "features/module13/Module13Window.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/PowerScore.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module13/Module13.h"
#include "features/module13/Module13Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/TouchBlocker.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0922.h"
#include "net/messages/Msg0923.h"
#include "scene/services/CostCheck.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

std::string Dec(int64_t v) { return std::to_string(v); }

// Creates a sprite and records it in the owner's list, so that teardown finds it. The path may be
// empty, as for the end marker, whose picture is set once the state is known.
engine::Handle<ui::GameSprite> AddSprite(std::vector<engine::Handle<ui::GameSprite>>& list, engine::GameObject* parent,
                                         const std::string& path, float x, float y, int32_t w, int32_t h,
                                         int32_t depth) {
    auto s = UIFactory::CreateSprite(parent, path, x, y, 0, w, h);
    s->SetDepth(depth);
    list.push_back(s);
    return s;
}

// The position is cut to whole units, so a fraction in x or y is lost.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t depth) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    l->SetEffectStyle(0);
    l->SetDepth(depth);
    return l;
}

// Accepts a null component, so callers can switch parts that may not exist yet.
void SetActive(const engine::Component* c, bool on) {
    if (c && c->gameObject()) c->gameObject()->SetActive(on);
}

// ---- stage path
constexpr float kHidden = -1000;
constexpr float kPictureX = 350, kPictureY = -258;
// ---- info panel
constexpr int32_t kBarW = 233, kBarH = 25, kProgressMax = 1000;
// At the last level the stats block moves from x 6 to x 44, since the marker and the gain text
// beside it are then hidden.
constexpr float kStatsX = 6, kStatsMaxX = 44, kStatsY = -176;
constexpr int kStatsFont = 18, kStatsLineStep = 20;
// The marker step has to follow the line height of the stats label (font 18 plus spacing 2). If
// one changes without the other, the marker drifts away from its line further down the list.
constexpr float kMarkerX = 22, kMarkerY = -115, kMarkerStep = 20.33f;
// Ten pips 27 apart run from x -123 to x 120.
constexpr float kPipX = -123, kPipStep = 27, kPipY = -297;
// Turns a point of the stage path into info panel coordinates. Both hang under the same content
// object, the path at (10, 0) and the panel at (830, -25), so the shift is 10 - 830 = -820 and 0 +
// 25 = 25. Moving either one in Module13Window::Build means changing these values too.
constexpr float kEffectDX = -820, kEffectDY = 25;
constexpr int32_t kHintText = 110957, kMaxText = 110959, kCostText = 110391, kTipText = 110958;
constexpr int32_t kTipConfirm = 107426, kTipTitle = 107427;
// Kind 4 pays for the step itself, kind 3 for topping up what is missing.
constexpr int32_t kCurrencyKind = 4, kPremiumKind = 3;
constexpr int32_t kItemWindowMode = 12, kItemMark = 4;
// ---- main window
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kLastChapter = 7;
// ---- node window
constexpr int32_t kNodeWidth = 615, kNodeHeight = 350;
// ---- reward list
constexpr int32_t kRewardWidth = 654, kRewardHeight = 396, kRewardTitle = 110424;

}  // namespace

std::string Module13Sprite(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule13Table, name, n::kModule13SpriteSuffix);
}

std::string Module13FrameSprite(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule13FrameFolder, name, n::kModule13SpriteSuffix);
}

// ================================================================ stage path

Module13StagePath::Marker Module13StagePath::StateOf(int32_t steps, int32_t chapter, int32_t i) {
    // The overall number of cell i, counted from 0: chapter 3 with i = 4 gives 4 + 30 - 10 = 24.
    // Because steps counts completed steps, that cell is current at 24 and done from 25 on.
    const int32_t g = i + 10 * chapter - 10;
    if (steps > g) return Marker::Done;
    if (steps == g) return Marker::Current;
    return Marker::Ahead;
}

std::string Module13StagePath::EndMarkerName(int32_t steps, int32_t chapter) {
    // Chapters 1 and 2 both use number 1, and later chapters use their own number less one. At
    // step 23, chapter 3 gives "num_2_end_off", since its last cell, 29, is still ahead; from step
    // 30 on it is "num_2_end".
    const int32_t k = chapter > 1 ? chapter - 1 : 1;
    const bool done = StateOf(steps, chapter, 9) == Marker::Done;
    return n::kModule13NumberPrefix + Dec(k) + n::kModule13EndInfix + (done ? "" : n::kModule13UnreachedSuffix);
}

void Module13StagePath::Build() {
    engine::GameObject* go = gameObject();
    for (int32_t i = 0; i < 10; ++i) {
        // The markers start far outside the window and are moved into place by AnimateRoutine once
        // a chapter is known.
        auto m = UIFactory::CreateSprite(go, Module13Sprite(n::kModule13FutureStepSprite), kHidden, -kHidden, 0, 1, 1);
        m->SetDepth(2);
        markers.push_back(m);
        // Each marker is held twice: in markers to be found by cell index, in sprites to be
        // destroyed by Release.
        sprites.push_back(m);
    }
    endMarker = AddSprite(sprites, go, "", kHidden, -kHidden, 1, 1, 2);
    // The glow is a child of the end marker, so it moves with it and disappears when the end
    // marker is hidden.
    glow = AddSprite(sprites, endMarker->gameObject(), Module13Sprite(n::kModule13GlowSprite), 0, 0, 1, 1, 3);
}

void Module13StagePath::Show(Module13State state, int32_t chapter) {
    const std::string path =
        framework::AssetPaths::SimplePath(n::kModule13PicturePrefix + Dec(chapter) + n::kModule13PictureSuffix);
    // The picture view is made on the first show and reused later, so changing chapters swaps the
    // texture without stacking views.
    if (!picture) {
        picture = UIFactory::AddChildComponent<ui::TextureView>(gameObject(), kPictureX, kPictureY, 0);
        picture->SetSize(0, 0);  // the picture's own size
        picture->SetTextureName(path);
        picture->SetDepth(1);
    } else {
        picture->SetTextureName(path);
    }
    // The comparison must run before lastChapter is updated below. A new chapter is revealed
    // marker by marker, while a fresh state for the same chapter is redrawn in one go. The routine
    // owns its own pointer to the state, so a newer state arriving meanwhile does not change what
    // it draws.
    StartCoroutine(AnimateRoutine(std::move(state), chapter, lastChapter != chapter));
    lastChapter = chapter;
}

engine::IEnumerator Module13StagePath::AnimateRoutine(Module13State state, int32_t chapter, bool animate) {
    // The checks below run after this wait, so a missing state or path raises from the coroutine
    // and not from Show.
    co_yield engine::WaitForEndOfFrame();
    if (!state) throw std::runtime_error("Module13 stage path: no state to show");
    const framework::JsonValue* pairs = Module13Config::ChapterPath(chapter);
    if (!pairs || !pairs->IsArray())
        throw std::runtime_error("Module13 stage path: no path for chapter " + Dec(chapter));
    const auto& list = pairs->AsArray();
    const int32_t s = state->steps;
    // The first pass places and hides all ten cells; the second pass further down reveals them. A
    // chapter needs at least ten integer pairs, and further entries are ignored.
    for (int32_t i = 0; i < 10; ++i) {
        if (size_t(i) >= list.size()) throw std::out_of_range("Module13 stage path: chapter path too short");
        const framework::JsonValue& pair = list[size_t(i)];
        if (!pair.IsArray() || pair.AsArray().size() < 2 || !pair.AsArray()[0].IsInt() || !pair.AsArray()[1].IsInt())
            throw std::runtime_error("Module13 stage path: a point is no pair of integers");
        const float x = float(pair.AsArray()[0].AsInt()), y = float(pair.AsArray()[1].AsInt());
        const Marker state9 = StateOf(s, chapter, i);
        const char* name = state9 == Marker::Done      ? n::kModule13DoneStepSprite
                           : state9 == Marker::Current ? n::kModule13CurrentStepSprite
                                                       : n::kModule13FutureStepSprite;
        auto& marker = markers[size_t(i)];
        marker->SetSpriteName(Module13Sprite(name));
        marker->transform()->SetLocalPosition(Vector3(x, y, 0));
        marker->gameObject()->SetActive(false);
        // The last cell has two candidates at the same point, the plain marker and the end marker.
        // Both are placed here, and the second pass picks one of them.
        if (i == 9) {
            endMarker->SetSpriteName(Module13Sprite(EndMarkerName(s, chapter)));
            // The glow is on just while the chapter's last step is the one to be done next.
            glow->gameObject()->SetActive(state9 == Marker::Current);
            endMarker->transform()->SetLocalPosition(Vector3(x, y, 0));
            endMarker->gameObject()->SetActive(false);
        }
    }
    // Without animation there is no wait between hiding and showing, so a refresh of the same
    // chapter does not blink.
    if (animate) co_yield engine::WaitForEndOfFrame();
    bool special = false;
    for (int32_t c : kSpecialChapters) special = special || c == chapter;
    // The first nine markers appear one per frame when animated. The tenth place shows the end
    // marker in a special chapter and the plain marker in the others.
    for (int32_t j = 0; j < 10; ++j) {
        if (j < 9) {
            markers[size_t(j)]->gameObject()->SetActive(true);
            if (animate) co_yield engine::WaitForEndOfFrame();
        } else if (special) {
            endMarker->gameObject()->SetActive(true);
        } else {
            endMarker->gameObject()->SetActive(false);
            markers[9]->gameObject()->SetActive(true);
        }
    }
}

void Module13StagePath::Release() { ui::GameObjectUtil::DestroySprites(&sprites); }

// ================================================================ info panel

const std::vector<std::string>& Module13InfoPanel::StatKeys() {
    // The order of this list is shared: line i of the stats text, row i of the next-stat marker
    // and value i of the score all mean the same stat.
    static const std::vector<std::string> keys(features::StatKeys::BaseKeys().begin(),
                                               features::StatKeys::BaseKeys().end());
    return keys;
}

Module13Stats Module13InfoPanel::SumStats(int32_t level) {
    Module13Stats table;
    // Each known stat starts at 0, so stats not raised yet still get a line, and a key absent from
    // the table can be told apart as unknown.
    for (const std::string& key : StatKeys()) table[key] = 0;
    // Adds steps 0 to level - 1, the completed ones. Step number level is the next upgrade and is
    // shown separately as the gain.
    for (int32_t s = 0; s < level; ++s) {
        const std::string key = Module13Config::StepStatKey(s);
        auto it = table.find(key);
        // A misspelt stat key in the configuration stops here with its step number; otherwise its
        // value would be missing from the total without notice.
        if (it == table.end())
            throw std::out_of_range("Module13: step " + Dec(s) + " raises the unknown stat '" + key + "'");
        it->second += Module13Config::StepStatValue(s);
    }
    return table;
}

// The number is appended as text: 2 gives the key "104902".
std::string Module13InfoPanel::StatName(int32_t number) { return TextTable::GetText("10490" + Dec(number)); }

std::string Module13InfoPanel::FormatStats(const Module13Stats& table) {
    std::vector<std::optional<std::string>> parts;
    const auto& keys = StatKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        // Stat names start at number 2, so the first key is named by "104902" and the second by
        // "104903".
        parts.push_back(StatName(int32_t(i) + 2));
        auto it = table.find(keys[i]);
        parts.push_back(Dec(it == table.end() ? 0 : it->second));
        // Breaks between the lines only: a break after the last line would
        // add an empty line, and the block, centred on its place, would then
        // stand half a line above the next-stat markers.
        if (i + 1 < keys.size()) parts.push_back(TextTable::GetText(n::kModule13TextLineBreak));
    }
    parts.push_back(TextTable::GetText(n::kModule13TextClosing));
    return TextTable::Concat(parts);
}

namespace {
// Turns the table keyed by name into the positional array the score needs, using the order of
// StatKeys. StatKeys must have at least as many entries as the array has places. A stat missing
// from the table counts as 0.
PowerStats PowerStatsOf(const Module13Stats& table) {
    PowerStats values{};
    for (size_t i = 0; i < values.size(); ++i) {
        auto it = table.find(Module13InfoPanel::StatKeys()[i]);
        values[i] = it == table.end() ? 0 : it->second;
    }
    return values;
}
}  // namespace

int32_t Module13InfoPanel::Score(const Module13Stats& t, double p1, double p2) {
    return PowerScore(PowerStatsOf(t), p1, p2);
}

int32_t Module13InfoPanel::Score(const Module13Stats& table) { return PowerScore(PowerStatsOf(table)); }

// Price of topping up: one unit for each started 1000 of missing currency, plus the unit price for
// each missing item. With 2500 currency and 3 items missing at a price of 10, this is 3499 / 1000
// = 3, plus 30, so 33. Negative shortages count as 0.
int32_t Module13InfoPanel::TopUpCost(int32_t missingCurrency, int32_t unitPrice, int32_t missingItems) {
    const int32_t currency = missingCurrency > 0 ? missingCurrency : 0;
    const int32_t items = missingItems > 0 ? missingItems : 0;
    return (currency + 999) / 1000 + unitPrice * items;
}

int32_t Module13InfoPanel::TopUpCost() const {
    // A cost of 0 tells OnUpgrade that there is nothing to ask about, so no state and a finished
    // track both give 0.
    if (!state || state->lastLevelReached == 1) return 0;
    // Since steps counts completed steps from 0, the same number is the index of the step to be
    // paid next.
    const int32_t s = state->steps;
    const int32_t need = Module13Config::StepItemCount(s);
    const int32_t held = Module13HeldCount(n::kModule13StepCostItem);
    const int64_t wallet = scene::CostCheck::OwnAmount(kCurrencyKind);
    // The subtraction is done in 64 bits because the wallet amount is 64-bit; a wallet that covers
    // the price gives a negative result, which is cut to 0 below.
    const int64_t missing = int64_t(Module13Config::StepCurrency(s)) - wallet;
    auto item = ui::ItemUtil::GetItemData(n::kModule13StepCostItem);
    // If the item data is not found, its price counts as 0 and just the currency part remains.
    // When more items are held than needed, need - held is negative and the other overload turns
    // it into 0.
    return TopUpCost(int32_t(missing > 0 ? missing : 0), item ? item->price : 0, need - held);
}

void Module13InfoPanel::Build() {
    // Fill also calls Build when a state comes first, so a second call must not create the widgets
    // twice.
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    AddSprite(sprites, go, Module13FrameSprite(n::kModule13HeaderFrame), -53, -44, 1, 1, 2);
    auto bar = UIFactory::CreateButton(go, n::kModule13BarSprite, -1, -85);
    bar->SetDimensions(176, 34);
    bar->SetDepth(1);
    AddSprite(sprites, go, Module13FrameSprite(n::kModule13BarFrame), 2, -84, 1, 1, 2);
    hintLabel = Label(go, TextTable::GetTextById(kHintText), -114, -468, 2);
    costLabel = Label(go, "", -90, -325, 2);
    // The box makes the cost text clickable; Fill gives it its size and centre.
    costCollider = costLabel->gameObject()->AddComponent<engine::BoxCollider>();
    uikit::UIEventRelay::Get(costLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module13InfoPanel::ShowCostItem);
    currencyCost = UIFactory::CreateRebuildWidget(go, 0, -75, -349, 0);
    currencyCost->SetDepth(2);
    priceDisplay = UIFactory::CreateRebuildWidget(go, 3, -62, -468, 0);
    priceDisplay->SetDepth(2);
    // The price starts hidden because it shares its row with the hint label; SetCostMode swaps the
    // two when the toggle changes.
    priceDisplay->gameObject()->SetActive(false);
    scoreLabel = UIFactory::CreateLabel(go, "", -17, -46, 100, 30, 20);
    scoreLabel->SetFontSize(28);
    scoreLabel->SetSpacingX(2);
    scoreLabel->SetGradient(true);
    scoreLabel->SetGradientTop(engine::Color(240 / 255.0f, 232 / 255.0f, 85 / 255.0f, 1));
    scoreLabel->SetGradientBottom(engine::Color(218 / 255.0f, 141 / 255.0f, 30 / 255.0f, 1));
    scoreLabel->gameObject()->SetName(n::kModule13ScoreLabelName);
    scoreLabel->SetDepth(2);
    statsLabel = Label(go, "", 0, 0, 2);
    // The seven lines keep the markers' step (about 20 units a line) between
    // the title bar and the progress bar; a smaller font with the rest as
    // line spacing keeps the lines apart.
    statsLabel->SetFontSize(kStatsFont);
    statsLabel->SetSpacingY(kStatsLineStep - kStatsFont);
    statsLabel->SetAlignment(1);
    statsLabel->SetPivot(5);
    statsLabel->gameObject()->SetName(n::kModule13StatsLabelName);
    nextStatMarker = UIFactory::CreateButton(go, n::kModule13MarkerSprite, kMarkerX, kMarkerY);
    nextStatMarker->SetDepth(3);
    nextStatMarker->SetDimensions(18, 18);
    nextStatMarker->gameObject()->SetActive(false);
    // The gain text is a child of the marker, so it follows the marker to the right line and is
    // hidden with it.
    gainLabel = Label(nextStatMarker->gameObject(), "", 9, -1, 2);
    gainLabel->gameObject()->SetName(n::kModule13GainLabelName);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(go, -117, -264, 0);
    progressBar->SetDepth(2);
    progressBar->SetSize(kBarW, kBarH);
    progressBar->SetText(TextTable::GetText(n::kModule13TextBarCaption));
    upgradeButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule13TextUpgrade), 5, -393, 125, 60, 24);
    upgradeButton->gameObject()->SetName(n::kModule13UpgradeButtonName);
    upgradeButton->SetDepth(2);
    upgradeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module13InfoPanel::OnUpgrade);
    autoBuy = UIFactory::CreateGroupedToggle(go, TextTable::GetText(n::kModule13TextAutoBuy), -100, -441);
    autoBuy->gameObject()->SetName(n::kModule13ToggleName);
    autoBuy->stateHandler = engine::Callback<void(bool)>(this, &Module13InfoPanel::SetCostMode);
    for (int32_t i = 0; i < 10; ++i) {
        auto pip = UIFactory::CreateButton(go, n::kModule13EmptyPipSprite, kPipX + kPipStep * float(i), kPipY);
        pip->SetDimensions(28, 28);
        pip->SetDepth(3);
        pip->gameObject()->SetName(n::kModule13PipPrefix + Dec(i));
        pips.push_back(pip);
    }
    // The last level is read once, here, so Fill relies on Build having run. A missing entry reads
    // as 0, and Fill would then treat every level as the last.
    MaxLevel = Module13Config::LastLevel();
    effect = UIFactory::CreateScaledChild(
        go, framework::AssetPaths::BundlePath(n::kModule13EffectName, n::kModule13EffectFolder), 0, 0, 0);
    effect->gameObject()->SetActive(false);
}

// Redraws the whole panel for a state. The changed flag says whether the level differs from the
// one shown before; the level-up effect also needs the level to have risen.
void Module13InfoPanel::Fill(Module13State s0, bool changed) {
    if (!s0) throw std::runtime_error("Module13 info panel: no state");
    if (!built) Build();
    // The state is stored before anything is drawn because TopUpCost, called below, reads it from
    // the field.
    state = s0;
    const int32_t s = state->steps, M = MaxLevel;
    const std::string sep = TextTable::GetText(n::kModule13TextSeparator);
    if (s >= M) {
        SetActive(currencyCost.get(), false);
        SetActive(priceDisplay.get(), false);
        SetActive(costLabel.get(), false);
        // At the last level the hint label is reused for the final message: larger, moved to where
        // the button was, and switched on even if the price had replaced it.
        hintLabel->SetText(TextTable::GetTextById(kMaxText));
        hintLabel->SetFontSize(30);
        hintLabel->gameObject()->SetActive(true);
        hintLabel->transform()->SetLocalPosition(Vector3(-70, -398, 0));
        SetActive(upgradeButton.get(), false);
        SetActive(autoBuy.get(), false);
        // The bar is drawn full at 1000 of 1000 here, whatever progress the state reports.
        progressBar->SetMax(kProgressMax);
        progressBar->SetValue(kProgressMax);
        progressBar->SetText(Dec(kProgressMax) + sep + Dec(kProgressMax));
    } else {
        const int32_t c = Module13Config::StepItemCount(s);
        costLabel->SetText(
            TextTable::Concat({TextTable::GetTextById(kCostText),
                               ui::ItemUtil::BuildDescription(n::kModule13StepCostItem, c, costLabel.get(), 2, 1)}));
        costCollider->SetSize(Vector3(80, 30, 0));
        costCollider->SetCenter(Vector3(80, 0, 0));
        currencyCost->SetObject(scene::CostCheck::Check(Module13Config::StepCurrency(s), kCurrencyKind, true));
        priceDisplay->SetObject(scene::CostCheck::Check(TopUpCost(), kPremiumKind, true));
        progressBar->SetMax(kProgressMax);
        progressBar->SetValue(state->progress);
        progressBar->SetText(Dec(state->progress) + sep + Dec(kProgressMax));
    }
    // Pips show the steps done in the current chapter: at 23 the first three are full, at 30 none
    // are. At the last level all ten are full, although the remainder alone would leave them
    // empty.
    const int32_t r = s % 10;
    for (int32_t i = 0; i < int32_t(pips.size()); ++i)
        pips[size_t(i)]->SetSpriteName(s >= M || i < r ? n::kModule13FullPipSprite : n::kModule13EmptyPipSprite);
    // Read before previousLevel is overwritten below; the effect needs the level from before this
    // state.
    const int32_t p = previousLevel;
    if (changed && s > p) {
        const bool last = s == M;
        // The effect starts at the pip that was just filled. Going from 22 to 23 gives r = 3 and
        // pip 2; reaching 30 gives r = 0, where the filled pip was the tenth, index 9.
        const size_t pip = (r == 0 || last) ? 9 : size_t(r - 1);
        effect->transform()->SetLocalPosition(pips[pip]->transform()->localPosition());
        effect->gameObject()->SetActive(true);
        // The effect flies to the completed step's point on the path, found from the old level: 22
        // gives chapter 3, digit 2.
        const framework::JsonValue* point = Module13Config::StepPoint(p / 10 + 1, p % 10);
        if (!point || !point->IsArray() || point->AsArray().size() < 2)
            throw std::runtime_error("Module13 info panel: no point for step " + Dec(p));
        const float x = float(point->AsArray()[0].AsInt()), y = float(point->AsArray()[1].AsInt());
        tween::TweenEngine::StartMove(
            effect->gameObject(), tween::TweenEngine::BuildArgs({"position", Vector3(x + kEffectDX, y + kEffectDY, 0),
                                                                 "duration", 0.4f, "local", true}));
        // The delay is longer than the 0.4 second move, so the effect reaches its point before it
        // is hidden.
        Invoke("HideEffect", 0.5f);
    }
    previousLevel = s;
    statsLabel->SetText(FormatStats(SumStats(s)));
    if (s >= M) {
        statsLabel->transform()->SetLocalPosition(Vector3(kStatsMaxX, kStatsY, 0));
        gainLabel->SetText("");
    } else {
        statsLabel->transform()->SetLocalPosition(Vector3(kStatsX, kStatsY, 0));
        // This is the value the next upgrade will add; SumStats(s) above does not contain it yet.
        gainLabel->SetText(TextTable::GetText(n::kModule13TextGainPrefix) + Dec(Module13Config::StepStatValue(s)));
        ShowNextStatMarker(s);
    }
    nextStatMarker->gameObject()->SetActive(s < M);
    scoreLabel->SetText(Dec(Score(SumStats(s))));
}

void Module13InfoPanel::ShowNextStatMarker(int32_t s) {
    const std::string key = Module13Config::StepStatKey(s);
    const auto& keys = StatKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != key) continue;
        // The third stat, i = 2, puts the marker at -115 - 2 * 20.33 = -155.66. A key outside the
        // list leaves the marker where it was.
        nextStatMarker->transform()->SetLocalPosition(Vector3(kMarkerX, kMarkerY - kMarkerStep * float(i), 0));
        nextStatMarker->gameObject()->SetActive(true);
        return;
    }
}

// Sends at once when nothing is missing, and also when a top-up is needed but the toggle is on or
// the tip has been answered. Otherwise the popup shows the price first, and the request waits for
// its confirmation.
void Module13InfoPanel::OnUpgrade(engine::GameObject*) {
    const int32_t cost = TopUpCost();
    if (cost >= 1) {
        if ((autoBuy && autoBuy->GetState()) || ui::KeyedTipPopup::Answered(n::kModule13TipKey)) {
            SendUpgrade();
            return;
        }
        ui::KeyedTipPopup::SetVisible(true);
        ui::TipCallback confirm;
        confirm += engine::Callback<void()>(this, &Module13InfoPanel::OnTipConfirmed);
        ui::KeyedTipPopup::Show(n::kModule13TipKey,
                                framework::FormatIndexedSafe(TextTable::GetTextById(kTipText), {Dec(cost)}), confirm,
                                {}, TextTable::GetTextById(kTipConfirm), TextTable::GetTextById(kTipTitle));
        return;
    }
    SendUpgrade();
}

void Module13InfoPanel::OnTipConfirmed() {
    // The toggle has to be set before sending, because SendUpgrade takes the autoTopUp flag from
    // it. In the other order the confirmed request would go out without the top-up the player just
    // accepted.
    if (autoBuy) autoBuy->SetState(true);
    SendUpgrade();
}

void Module13InfoPanel::SendUpgrade() {
    framework::Send(framework::AppFacade::Instance(), Module13Note::Upgrade, autoBuy && autoBuy->GetState());
}

void Module13InfoPanel::SetCostMode(bool on) {
    // The price and the hint lie on the same row at y -468, so one is shown exactly when the other
    // is hidden.
    SetActive(priceDisplay.get(), on);
    SetActive(hintLabel.get(), !on);
}

void Module13InfoPanel::ShowCostItem(engine::GameObject*) {
    auto item = ui::ItemUtil::GetItemData(n::kModule13StepCostItem);
    // Without item data there is nothing to show, and the click does nothing.
    if (!item) return;
    item->Container = kItemMark;
    WindowOpenHelper::OpenForItem(kItemWindowMode, item);
}

void Module13InfoPanel::HideEffect() { SetActive(effect.get(), false); }

void Module13InfoPanel::Release() { ui::GameObjectUtil::DestroySprites(&sprites); }

// ================================================================ node window

Module13NodeWindow* Module13NodeWindow::Instance() {
    // There is one node window at a time. It is made on first use, and Close and OnDestroy clear
    // the pointer, so the next call after that makes a new one. The caller still has to use Open,
    // which chooses the node.
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule13NodeWindowName);
        UIFactory::PlaceUnderFifthCached(go.get());
        instance = go->AddComponent<Module13NodeWindow>();
    }
    return instance.get();
}

Module13NodeWindow::Module13NodeWindow() {
    // Position i in this list is the node index, which is how the window gets from a clicked node
    // to the reward id it requests and claims.
    for (int32_t i = 0; i < kModule13NodeCount; ++i) rewardIds.push_back(kModule13FirstRewardId + i);
}

void Module13NodeWindow::Open(int32_t index, bool isClaimed) {
    // No touch blocker may stay over the module's windows.
    TouchBlocker::Close();
    // Both fields are set before the window is shown, because Build requests the node by nodeIndex
    // and decides by claimed whether to show the default texts.
    nodeIndex = index;
    claimed = isClaimed;
    RefreshDepth();
    Show();
}

void Module13NodeWindow::Build() {
    if (built) return;
    built = true;
    Init(kNodeWidth, kNodeHeight);
    SetBackgroundSprite(n::kModule13NodeFrameSprite);
    engine::GameObject* c = contentRoot.get();
    auto title = UIFactory::CreateButton(c, n::kModule13NodeTitleSprite, 321, 26);
    title->SetDimensions(314, 33);
    auto back = UIFactory::CreateButton(c, n::kModule13NodeBackSprite, 306, -110);
    back->SetDimensions(586, 222);
    auto titleLabel = UIFactory::CreateLabel(c, TextTable::GetText(n::kModule13TextNodeTitle), 252, 24, 100, 30, 20);
    titleLabel->SetFontSize(28);
    titleLabel->SetDepth(1);
    leftIcon = AddSprite(sprites, c, Module13Sprite(n::kModule13NodeIconSprite), 125, -25, 1, 1, 3);
    rightIcon = AddSprite(sprites, c, Module13Sprite(n::kModule13NodeIconSprite), 445, -25, 1, 1, 3);
    for (float x : {137.0f, 475.0f}) {
        auto box = UIFactory::CreateButton(c, n::kModule13NodeBoxSprite, x, -111);
        box->SetDimensions(227, 127);
        box->SetDepth(1);
    }
    auto strip = UIFactory::CreateButton(c, n::kModule13NodeStripSprite, 305, -25);
    strip->SetDimensions(534, 33);
    strip->SetDepth(1);
    auto arrow = UIFactory::CreateButton(c, n::kModule13RightArrowSprite, 307, -110);
    arrow->SetDepth(1);
    arrow->SetDimensions(100, 57);
    auto levelLabel = [&](const char* name, float x) {
        auto l = Label(c, "", x, -27, 2);
        l->gameObject()->SetName(name);
        l->color = engine::Color(0, 0, 0, 1);
        return l;
    };
    currentLevelLabel = levelLabel(n::kModule13CurrentLevelName, 170);
    nextLevelLabel = levelLabel(n::kModule13NextLevelName, 490);
    claimButton = UIFactory::CreateWidget(c, TextTable::GetText(n::kModule13TextNodeTitle), 307, -258, 125, 60, 24);
    claimButton->SetSize(125, 58);
    claimButton->SetFontSize(28);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module13NodeWindow::OnClaim);
    costLabel = UIFactory::CreateLabel(c, "", 164, -200, 100, 30, 20);
    costLabel->SetDepth(2);
    costLabel->gameObject()->SetName(n::kModule13CostLabelName);
    costCollider = costLabel->gameObject()->AddComponent<engine::BoxCollider>();
    uikit::UIEventRelay::Get(costLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module13NodeWindow::ShowCostItem);
    // Runs SizeCostCollider by name half a second later; until then the box has not been given the
    // size for this label.
    Invoke("SizeCostCollider", 0.5f);
    auto textLabel = [&](const char* name, float x) {
        auto l = Label(c, "", x, -110, 3);
        l->gameObject()->SetName(name);
        l->SetOverflowMethod(1);
        l->SetDimensions(227, 127);
        l->SetSpacingY(5);
        return l;
    };
    currentTextLabel = textLabel(n::kModule13CurrentTextName, 26);
    nextTextLabel = textLabel(n::kModule13NextTextName, 364);
    // The index is checked before it picks a reward id, so a wrong node raises an error here and
    // no request is sent.
    if (nodeIndex < 0 || size_t(nodeIndex) >= rewardIds.size())
        throw std::out_of_range("Module13 node window: no node " + Dec(nodeIndex));
    // The answer does not come to this window directly: the main window's mediator receives it and
    // passes it on through ShowNode.
    framework::Send(framework::AppFacade::Instance(), Module13Note::RequestNode, rewardIds[size_t(nodeIndex)]);
    // A node not yet claimed gets level 1 texts shortly after opening, without waiting for the
    // server. Show can therefore run more than once for one opening and has to overwrite what it
    // drew before.
    if (!claimed) Invoke("ShowDefault", 0.1f);
}

void Module13NodeWindow::Show(const net::Msg0923& m) {
    // The labels do not exist until Build has run, so an answer arriving earlier is dropped.
    if (!built) return;
    const int32_t i = nodeIndex;
    if (i < 0 || size_t(i) >= rewardIds.size()) return;
    const int32_t id = rewardIds[size_t(i)];
    const int32_t level = m.nodeLevel;
    const bool maxed = m.nodeMaxed != 0;
    const std::string picture = Module13Sprite(n::kModule13NumberPrefix + Dec(i + 1) + n::kModule13RewardPictureSuffix);
    leftIcon->SetSpriteName(picture);
    rightIcon->SetSpriteName(picture);
    const std::string prefix = TextTable::GetText(n::kModule13TextLevelPrefix);
    currentLevelLabel->SetText(prefix + Dec(level));
    // A node at its last level has no next one, so both sides show the same level.
    nextLevelLabel->SetText(prefix + Dec(maxed ? level : level + 1));
    // Rule lines count levels from 0, so the line of level 3 has index 2 and the next level's line
    // has index 3. A finished node repeats its current line on the right, in the current format.
    currentTextLabel->SetText(Module13Config::DescribeReward(id, level - 1, true));
    nextTextLabel->SetText(maxed ? Module13Config::DescribeReward(id, level - 1, true)
                                 : Module13Config::DescribeReward(id, level, false));
    if (maxed) {
        costLabel->SetText(TextTable::GetText(n::kModule13TextMaxed));
        costLabel->SetFontSize(30);
        costLabel->transform()->SetLocalPosition(Vector3(233, -250, 0));
        // The text no longer names a cost item, so a click on it should not open one.
        costCollider->SetEnabled(false);
    } else {
        costLabel->SetText(TextTable::Concat(
            {TextTable::GetTextById(kCostText),
             ui::ItemUtil::BuildDescription(n::kModule13NodeCostItem, m.costCount, costLabel.get(), 2, 1)}));
    }
    // An unclaimed node shows the locked picture in place of cost and button. A claimed node keeps
    // the cost text, but loses the button at its last level.
    costLabel->gameObject()->SetActive(claimed);
    claimButton->gameObject()->SetActive(claimed && !maxed);
    if (!claimed) {
        // A later show replaces the locked picture instead of adding another.
        const std::string lockedPath = Module13Sprite(n::kModule13LockedPrefix + Dec(i + 1));
        if (lockedPicture)
            lockedPicture->SetSpriteName(lockedPath);
        else
            lockedPicture = AddSprite(sprites, contentRoot.get(), lockedPath, 307, -250, 1, 1, 2);
    }
}

// Stands in for a server answer with a node at level 1. The cost count can stay unset because this
// is scheduled for unclaimed nodes, whose cost label is hidden.
void Module13NodeWindow::ShowDefault() {
    net::Msg0923 m;
    m.nodeLevel = 1;
    m.nodeMaxed = 0;
    Show(m);
}

void Module13NodeWindow::OnClaim(engine::GameObject*) {
    if (nodeIndex < 0 || size_t(nodeIndex) >= rewardIds.size()) return;
    // The claim goes out before the state request, so that the state asked for can already contain
    // the claim.
    framework::Send(framework::AppFacade::Instance(), Module13Note::Claim, rewardIds[size_t(nodeIndex)]);
    framework::Send(framework::AppFacade::Instance(), Module13Note::RequestInfo);
}

void Module13NodeWindow::ShowCostItem(engine::GameObject*) {
    auto item = ui::ItemUtil::GetItemData(n::kModule13NodeCostItem);
    if (!item) return;
    item->Container = kItemMark;
    WindowOpenHelper::OpenForItem(kItemWindowMode, item);
}

void Module13NodeWindow::SizeCostCollider() {
    if (!costCollider) return;
    costCollider->SetCenter(Vector3(100, 0, 0));
    costCollider->SetSize(Vector3(120, 40, 0));
}

void Module13NodeWindow::Close() {
    ui::GameObjectUtil::DestroySprites(&sprites);
    WindowBase::Close();
    // Asks for the state again so that the main window's nodes show what was done in this window.
    framework::Send(framework::AppFacade::Instance(), Module13Note::RequestInfo);
    // The next node click makes a new window.
    if (instance.get() == this) instance = {};
    engine::Object::Destroy(gameObject());
}

void Module13NodeWindow::OnDestroy() {
    // Covers an object destroyed without Close, so that Instance does not hand out a window that
    // is gone. The comparison protects a newer window that may already have taken the place.
    if (instance.get() == this) instance = {};
}

// ================================================================ main window

Module13Node::Module13Node(engine::GameObject* parent, int32_t x, int32_t i) : index(i) {
    base = AddSprite(sprites, parent, Module13Sprite(n::kModule13NodeBaseSprite), float(x), 7, 1, 1, 2);
    auto box = base->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(float(base->width), float(base->height), 0));
    // The art arrives from its bundle later: the collider takes its size then.
    base->autoResizeBoxCollider = true;
    // The handler captures this node's address. The main window holds nodes by unique_ptr, so the
    // address stays the same when the vector grows, but the node must not be freed while its
    // sprite can still be clicked.
    uikit::UIEventRelay::Get(base->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback([this](engine::GameObject* g) { OnClick(g); });
    engine::GameObject* b = base->gameObject();
    // A node starts as unclaimed: number with the unreached suffix, locked picture visible, reward
    // picture hidden. SetClaimed switches all three together. They are children of the base
    // sprite, so their positions are relative to it.
    number = AddSprite(sprites, b, Module13Sprite(n::kModule13NumberPrefix + Dec(i + 1) + n::kModule13UnreachedSuffix),
                       0, 0, 1, 1, 3);
    locked = AddSprite(sprites, b, Module13Sprite(n::kModule13LockedPrefix + Dec(i + 1)), 0, -44, 1, 1, 2);
    reward =
        AddSprite(sprites, b, Module13Sprite(n::kModule13NumberPrefix + Dec(i + 1) + n::kModule13RewardPictureSuffix),
                  0, -44, 1, 1, 2);
    reward->gameObject()->SetActive(false);
    caption = UIFactory::CreateLabel(b, "", 0, -35, 100, 30, 20);
    caption->SetPivot(7);
    caption->transform()->SetLocalPosition(engine::Vector3(0, -35, 0));
    caption->SetFontSize(18);
    caption->SetOverflowMethod(3);
    caption->SetDimensions(200, 50);
}

// The window receives the claimed flag as it stands at the click, which is what the last state
// set.
void Module13Node::OnClick(engine::GameObject*) { Module13NodeWindow::Instance()->Open(index, claimed); }

void Module13Node::SetClaimed(bool flag) {
    claimed = flag;
    // For the second node, index 1, the sprite is "num_2" when claimed and "num_2_off" otherwise.
    number->SetSpriteName(
        Module13Sprite(n::kModule13NumberPrefix + Dec(index + 1) + (flag ? "" : n::kModule13UnreachedSuffix)));
    locked->gameObject()->SetActive(!flag);
    reward->gameObject()->SetActive(flag);
}

// A badge needs its flag to be set and the node not to be finished. The method can be called
// repeatedly: it removes a badge that no longer applies and keeps one that still does.
void Module13Node::SetBadge(bool hidden) {
    const bool flagSet = ui::FeatureBadgeState::StateOf(n::kModule13BadgeIdBase + index) != 0;
    if (!flagSet || hidden) {
        if (badge) engine::Object::Destroy(badge->gameObject());
        badge = {};
        return;
    }
    // Without this return, each refresh would put another badge on top of the first.
    if (badge) return;
    badge = UIFactory::CreateButton(number->gameObject(), n::kModule13BadgeSprite, 21, 20);
    badge->gameObject()->SetName(n::kModule13BadgeName);
    badge->SetDepth(3);
    badge->SetDimensions(15, 15);
}

void Module13Node::Release() { ui::GameObjectUtil::DestroySprites(&sprites); }

Module13Mediator::Module13Mediator(Module13Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module13Mediator::ListNotificationInterests() {
    // The names here and the branches in HandleNotification belong together: a note missing from
    // this list does not reach its branch.
    return {Module13Note::InfoReceived.Name(), Module13Note::NodeReceived.Name(), Module13Note::ActionDone.Name(),
            Module13Shared::BadgesChanged.Name()};
}

void Module13Mediator::HandleNotification(framework::INotification& notification) {
    Module13Window* window = Window();
    if (!window) return;
    if (Module13Note::InfoReceived.Matches(notification)) {
        const auto* state = framework::BodyOf(Module13Note::InfoReceived, notification);
        // A note without a state is passed on as null, and OnInfo raises the error for it.
        window->OnInfo(state ? *state : nullptr);
    } else if (Module13Note::NodeReceived.Matches(notification)) {
        const auto* node = framework::BodyOf(Module13Note::NodeReceived, notification);
        if (!node || !*node) throw std::runtime_error("Module13 window: a node reply without its node");
        window->ShowNode(**node);
    } else if (Module13Note::ActionDone.Matches(notification)) {
        window->OnActionDone();
    } else if (Module13Shared::BadgesChanged.Matches(notification)) {
        window->RefreshBadges();
    }
}

int32_t Module13Window::ChapterOf(const net::Msg0922& state) {
    const int32_t s = state.steps;
    int32_t chapter = s / 10 + 1;
    // At 70 completed steps the division gives chapter 8, but the track ends with chapter 7. With
    // the last level reached, the plain quotient 70 / 10 = 7 keeps the window on the final
    // chapter.
    if (chapter >= 8 && state.lastLevelReached == 1) chapter = s / 10;
    return chapter;
}

std::pair<std::string, std::string> Module13Window::LevelDigits(const net::Msg0922& state) {
    const bool last = state.lastLevelReached == 1;
    // At the end one step is taken back so that the display stays in the last chapter: 70 steps
    // give 69, shown as "7" and "10" instead of "8" and "0". Before the end, 23 steps give "3" and
    // "3". Both texts are used as sprite names.
    const int32_t d = last ? state.steps - 1 : state.steps;
    return {Dec(d / 10 + 1), last ? "10" : Dec(d % 10)};
}

void Module13Window::Start() {
    // No touch blocker may stay over the module's windows.
    TouchBlocker::Close();
    // The window base's start builds (OnBuilt) and places the window by its size.
    WindowBase::Start();
    // Sent after the base start because OnInfo writes into the panel, path and nodes that the
    // build creates.
    framework::Send(framework::AppFacade::Instance(), Module13Note::RequestInfo);
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module13Mediator>(this));
}

void Module13Window::OnBuilt() {
    Init(kWidth, kHeight);
    Build();
}

void Module13Window::Build() {
    engine::GameObject* go = gameObject();
    engine::GameObject* content = contentRoot.get();
    // Both arrows share one click handler, which tells them apart by object name. The sprite name
    // given here is that name, so changing a sprite also changes what OnArrow has to compare.
    auto arrow = [&](const char* sprite, int x) {
        auto a = UIFactory::CreateIconCell(go, sprite, sprite, sprite, "", x, -305,
                                           uikit::UIObjectEventHandler::Callback(this, &Module13Window::OnArrow),
                                           n::kModule13ArrowStyle, true);
        a->atlas = ui::UIAssets::GetAtlasA();
        a->SetDepth(2);
        a->SetSize(33, 56);
        return a;
    };
    leftArrow = arrow(n::kModule13LeftArrowSprite, 60);
    rightArrow = arrow(n::kModule13RightArrowSprite, 655);
    // The level-up effect's offsets are worked out from this position and the stage path's below.
    infoPanel = UIFactory::AddChildComponent<Module13InfoPanel>(content, 830, -25, 0);
    infoPanel->gameObject()->SetName(n::kModule13InfoPanelName);
    stagePath = UIFactory::AddChildComponent<Module13StagePath>(content, 10, 0, 0);
    stagePath->gameObject()->SetName(n::kModule13StagePathName);
    // The backdrop goes under the prefab's object if there is one, and otherwise straight under
    // the content.
    engine::GameObject* prefab = prefabChild ? prefabChild.get() : content;
    picture = UIFactory::AddChildComponent<ui::TextureView>(prefab, 499, -325, 0);
    picture->SetSize(0, 0);
    picture->SetTextureName(framework::AssetPaths::SimplePath(n::kModule13BackdropPicture));
    AddSprite(sprites, picture->gameObject(), Module13Sprite(n::kModule13BackgroundArt), 0, 0, 943, 471, 1);
    AddSprite(sprites, content, Module13FrameSprite(n::kModule13PanelBackdrop), 828, -276, 278, 466, 1);
    auto titleFrame = AddSprite(sprites, content, Module13Sprite(n::kModule13TitleFrame), 371, -74, 1, 1, 1);
    // Chapter 1 and, below, the digits 1 and 0 fill the places until the first state arrives.
    chapterTitle = AddSprite(sprites, titleFrame->gameObject(), Module13Sprite(n::kModule13ChapterTitlePrefix + Dec(1)),
                             0, -1, 1, 1, 2);
    auto nodeBar = AddSprite(sprites, content, Module13Sprite(n::kModule13NodeBar), 360, -453, 600, 102, 1);
    auto digitFrame = AddSprite(sprites, content, Module13Sprite(n::kModule13DigitFrame), 374, -115, 1, 1, 1);
    chapterDigit = AddSprite(sprites, digitFrame->gameObject(), Module13Sprite("1"), -41, 0, 1, 1, 1);
    stepDigit = AddSprite(sprites, digitFrame->gameObject(), Module13Sprite("0"), 0, 0, 1, 1, 2);
    // Nodes stand 139 apart along the bar, at x -208, -69, 70 and 209.
    for (int32_t i = 0; i < kModule13NodeCount; ++i)
        nodes.push_back(std::make_unique<Module13Node>(nodeBar->gameObject(), -208 + 139 * i, i));
}

void Module13Window::OnInfo(Module13State state) {
    if (!state) throw std::runtime_error("Module13 window: no state");
    currentState = state;
    const int32_t s = state->steps;
    // A previousLevel of -1 means that no state has been shown yet, so opening the window does not
    // play the level-up effect.
    const bool changed = previousLevel != -1 && previousLevel != s;
    infoPanel->Fill(state, changed);
    // Each state moves the view back to the player's own chapter, even after browsing with the
    // arrows. It has to be set before the path and the header, which both use it.
    chapter = ChapterOf(*state);
    stagePath->Show(state, chapter);
    previousLevel = s;
    RefreshLevelDigits();
    RefreshHeader();
    RefreshClaimed();
    RefreshBadges();
}

void Module13Window::RefreshLevelDigits() {
    if (!currentState) return;
    const auto [c, d] = LevelDigits(*currentState);
    chapterDigit->SetSpriteName(Module13Sprite(c));
    stepDigit->SetSpriteName(Module13Sprite(d));
}

void Module13Window::RefreshHeader() {
    chapterTitle->SetSpriteName(Module13Sprite(n::kModule13ChapterTitlePrefix + Dec(chapter)));
    // These limits match the ones in OnArrow: right is on up to chapter 6, left from chapter 2.
    rightArrow->SetSelected(chapter < kLastChapter);
    leftArrow->SetSelected(chapter >= 2);
}

void Module13Window::RefreshClaimed() {
    if (!currentState) return;
    // Nodes start unclaimed and this loop just switches them on, so a later state with fewer
    // rewards does not lock a node again. The first reward id plus 1 is index 1, the second node.
    for (int32_t r : currentState->claimedRewards) {
        const int32_t i = r - kModule13FirstRewardId;
        // Ids outside the four nodes belong to no node.
        if (i >= 0 && size_t(i) < nodes.size()) nodes[size_t(i)]->SetClaimed(true);
    }
}

void Module13Window::RefreshBadges() {
    if (!currentState) return;
    const auto& values = currentState->nodeValues;
    // The shorter of the two lists sets the end, so a state with too few or too many values is
    // harmless to the loop. A value of 20 means that the node is at its last level and its badge
    // goes off.
    for (size_t i = 0; i < values.size() && i < nodes.size(); ++i) nodes[i]->SetBadge(values[i] == 20);
}

void Module13Window::OnArrow(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == n::kModule13RightArrowSprite && chapter < kLastChapter)
        ++chapter;
    else if (name == n::kModule13LeftArrowSprite && chapter >= 2)
        --chapter;
    // Browsing changes the chapter and leaves the state alone: the markers are worked out again
    // for the new chapter from the same step count. At either end of the track the chapter stays
    // and the path is redrawn without animation.
    stagePath->Show(currentState, chapter);
    RefreshHeader();
}

void Module13Window::ShowNode(const net::Msg0923& m) {
    // A node's answer after its window was closed belongs to no window: it
    // must not make a fresh one that asks for a node again.
    if (Module13NodeWindow::instance) Module13NodeWindow::instance->Show(m);
}

void Module13Window::OnActionDone() {
    // An action's reply has no data, so just the info panel is refreshed; the path, digits and
    // nodes change with the next state.
    if (infoPanel) infoPanel->Refresh();
}

void Module13Window::Close() {
    ui::GameObjectUtil::DestroySprites(&sprites);
    // Each node destroys its own sprites, whose click handlers point back to it, before the nodes
    // are freed on the next line.
    for (auto& node : nodes) node->Release();
    nodes.clear();
    // The mediator was given a pointer to this window, so it has to go before the window does.
    framework::AppFacade::Instance().RemoveMediator(Module13Mediator::NAME);
    // The sprites came from two art folders, and each bundle is released separately once the
    // sprites using it have been handed over for destruction.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule13FrameFolder, n::kModule13SpriteSuffix));
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule13Table, n::kModule13SpriteSuffix));
    WindowBase::Close();
}

// ================================================================ reward list

Module13RewardListMediator::Module13RewardListMediator(Module13RewardListWindow* window)
    : WindowMediator(NAME, window) {}

std::vector<std::string> Module13RewardListMediator::ListNotificationInterests() {
    // Module79's two replies; the window does nothing with them.
    return {Module79Note::ExtraArrived.Name(), Module79Note::DetailArrived.Name()};
}

void Module13RewardListCell::Build() {
    // Assigned before the base class builds the cell, so the handler is already there during that
    // build.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module13RewardListCell::OnClick);
    ListCell::Build();
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->ShowStateMark(true);
    icon->ShowCountLabel(false);
    icon->SetContextKind(12);
    icon->SetShowMode(5);
    icon->SetColliderBox(0, 0, 0, 0, 0, 0);
}

void Module13RewardListCell::SetEntry(const engine::Value& data) {
    // The grid passes untyped values, so the type is checked here before anything is read from it.
    const Module13RewardEntry* e = data.TryAs<Module13RewardEntry>();
    if (!e) throw std::runtime_error("Module13 reward cell: the data is no reward entry");
    entry = *e;
    item = ui::ItemUtil::GetItemData(e->Id);
    if (!item) return;
    // State and count come from the reward table, not from the item data, and must be written
    // before the icon receives the item.
    item->State = e->RowValue4;
    item->count = e->RowValue1;
    if (icon) icon->SetOrClearData(item);
}

void Module13RewardListCell::OnClick(engine::GameObject*) {
    if (icon) icon->Rebuild();
}

Module13RewardListWindow::Module13RewardListWindow() = default;
// Destroying the unique_ptr to the grid needs the complete ScrollGrid type, which is included
// here.
Module13RewardListWindow::~Module13RewardListWindow() = default;

void Module13RewardListWindow::Start() {
    TouchBlocker::Close();
    // The size is set first because the base start places the window by it.
    Init(kRewardWidth, kRewardHeight);
    WindowBase::Start();
    SetBackgroundSprite(n::kModule13RewardFrameSprite);
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module13RewardListMediator>(this));
}

std::vector<Module13RewardEntry> Module13RewardListWindow::ReadEntries() {
    auto table = framework::ConfigTables::Instance().Get(n::kModule13RewardTable);
    const framework::JsonValue* root = table && table->IsObject() ? table.get() : nullptr;
    const framework::JsonValue* ids = ConfigPath::GetNode(root, n::kModule13RewardIdsKey);
    if (!ids || !ids->IsArray()) throw std::runtime_error("Module13 reward list: no id list in the reward table");
    std::vector<Module13RewardEntry> list;
    for (const framework::JsonValue& id : ids->AsArray()) {
        // Rows keep the order of the id list, and an id listed twice gives two rows. For an id X
        // the values come from "X.state" and "X.count".
        Module13RewardEntry e;
        e.Id = ConfigPath::TextOf(id);
        e.RowValue4 = ConfigPath::GetInt(root, e.Id + n::kModule13RewardValue4Suffix);
        e.RowValue1 = ConfigPath::GetInt(root, e.Id + n::kModule13RewardValue1Suffix);
        list.push_back(e);
    }
    return list;
}

void Module13RewardListWindow::BuildList() {
    Init(kRewardWidth, kRewardHeight);
    engine::GameObject* c = contentRoot.get();
    titleBar = UIFactory::CreateButton(c, n::kModule13RewardTitleSprite, 328, 19);
    titleBar->SetDimensions(314, 39);
    titleBar->SetDepth(1);
    titleLabel = UIFactory::CreateLabel(c, TextTable::GetTextById(kRewardTitle), 279, 17, 100, 30, 20);
    titleLabel->SetFontSize(24);
    titleLabel->SetEffectStyle(0);
    titleLabel->SetDepth(2);
    background = UIFactory::CreateButton(c, n::kModule13RewardBackSprite, 161, 0);
    background->SetDimensions(618, 318);
    background->transform()->SetLocalPosition(Vector3(327, -166, 0));
    list =
        std::make_unique<ui::ScrollGrid>(c, ui::ScrollGrid::VERTICAL, n::kModule13RewardListName, 246, -104, 640, 282);
    list->SetupCells<Module13RewardListCell>(100, 100, 6, 1, 0, 0);
    list->SetLayout(77, -63, -1);
    // The list's depth is set relative to this window's panel, which keeps it above the panel
    // wherever the window is stacked.
    list->SetDepth(GetPanelDepth() + 6);
    // Filling comes last because it needs the grid, its cell type and its layout.
    Fill();
}

void Module13RewardListWindow::Fill() {
    entries = ReadEntries();
    std::vector<engine::Value> values(entries.begin(), entries.end());
    // The entries are read and kept even when the grid has not been built yet; they are just not
    // displayed then.
    if (list) list->Reload(values);
}

void Module13RewardListWindow::Close() {
    framework::AppFacade::Instance().RemoveMediator(Module13RewardListMediator::NAME);
    WindowBase::Close();
}

// ================================================================ registration

void RegisterModule13Windows() {
    // The windows are registered under the same name constants that RegisterModule13 provides as
    // window names. The listed methods are those that Invoke starts by their text name, so
    // renaming one means changing its string here and at the Invoke call, and a new delayed method
    // needs an entry here.
    engine::Class<Module13Window>(n::kModule13WindowName).Base<ui::WindowBase>();
    engine::Class<Module13RewardListWindow>(n::kModule13RewardListWindowName).Base<ui::WindowBase>();
    engine::Class<Module13NodeWindow>("Module13NodeWindow")
        .Base<ui::WindowBase>()
        .Method("ShowDefault", &Module13NodeWindow::ShowDefault)
        .Method("SizeCostCollider", &Module13NodeWindow::SizeCostCollider);
    engine::Class<Module13InfoPanel>("Module13InfoPanel")
        .Base<engine::MonoBehaviour>()
        .Method("HideEffect", &Module13InfoPanel::HideEffect);
    engine::Class<Module13StagePath>("Module13StagePath").Base<engine::MonoBehaviour>();
    engine::Class<Module13RewardListCell>("Module13RewardListCell").Base<ui::ListCell>();
}

}  // namespace features
