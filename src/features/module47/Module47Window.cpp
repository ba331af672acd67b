/*
 * Runs the module's window: the list of entries, the picture of the selected entry with its piece
 * slots, the strip of its pieces and the detail panel with stats, score and progress. SetEntries
 * takes a whole list and UpdateAndSelect a single change; both lead to SelectEntry, which reloads
 * the strip, replaces the picture and fills the panel. The slots are children of the picture and
 * are built once it has loaded. Taps on held pieces, the level button and the option toggle send
 * notifications through the facade.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module47/Module47.h"
#include "features/module47/Module47Names.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::JsonArray;
using framework::JsonValue;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

// ---- texts
constexpr int32_t kOptionText = 110950, kLevelButtonText = 110951, kTopLevelText = 110954;
constexpr int32_t kNotCompletedText = 110955, kNoPieceText = 110962;
constexpr int32_t kItemWindowMode = 12;
// ---- the window's layout
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr float kRowHeight = 90;
constexpr float kRetrySeconds = 0.5f;
constexpr float kSpringStrength = 15;

// A handle and not a raw pointer, so Instance can tell that the window has been destroyed and make
// a new one.
engine::Handle<engine::Object> gInstance;

// The picture's y for its height: its top stays where a full-height (284)
// picture's is.
float PictureY(int32_t h) { return float(284 - h) * -0.5f - 210; }

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y) {
    return UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const std::string& name, float x, float y,
                                            int32_t depth, uikit::UIObjectEventHandler::Callback onClick = nullptr) {
    auto sprite = UIFactory::CreateButton(parent, name, x, y, std::move(onClick));
    sprite->SetDepth(depth);
    return sprite;
}

// The module's bundle (the table's name in the UI bundle folder) and a
// pixel-perfect sprite of it.
std::string BundleFile() {
    return framework::AssetPaths::BundlePath(n::kModule47ConfigTable, n::kModule47SpriteFolder);
}

std::string SpritePath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule47ConfigTable, name, n::kModule47SpriteFolder);
}

engine::Handle<ui::GameSprite> OwnSprite(engine::GameObject* parent, const std::string& name, float x, float y,
                                         int32_t depth) {
    auto sprite = UIFactory::CreateSprite(parent, SpritePath(name), x, y, 0, 1, 1);
    sprite->SetDepth(depth);
    return sprite;
}

// A null component is ignored, so callers may pass the pointer of a handle that was never filled.
void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

std::string Decimal(int64_t v) { return std::to_string(v); }

const JsonValue* ArrayAt(const JsonValue* root, const std::string& path) {
    const JsonValue* node = ConfigPath::GetNode(root, path);
    return node && node->IsArray() ? node : nullptr;
}

// Reads a number the table may hold as an integer, a double or decimal text. A double loses its
// fraction (12.9 gives 12), and any other kind of value counts as 0.
int64_t IntOf(const JsonValue& v) {
    if (v.IsInt()) return v.AsInt();
    if (v.IsDouble()) return int64_t(v.AsDouble());
    if (const std::string* s = v.TryString()) return ConfigPath::ParseInteger(*s, INT32_MIN, INT32_MAX);
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- detail panel

const std::array<const char*, 7> Module47DetailPanel::kStatKeys = {
    n::kModule47StatKey1, n::kModule47StatKey2, n::kModule47StatKey3, n::kModule47StatKey4,
    n::kModule47StatKey5, n::kModule47StatKey6, n::kModule47StatKey7};
// Runs parallel to kStatKeys: the text at index i names the stat whose key is at index i. Changing
// the order of one array means changing the other.
const std::array<int32_t, 7> Module47DetailPanel::kStatNameTexts = {104902, 104903, 104904, 104907,
                                                                    104908, 104906, 104905};
// Stat numbers count from 1, so number k belongs to index k - 1 of the arrays above. The rows
// print 7 before 6, which puts crit above dodge.
const std::array<int32_t, 7> Module47DetailPanel::kDisplayOrder = {1, 2, 3, 4, 5, 7, 6};

// The present flag keeps a stat that is missing apart from one given as 0; merging and summing
// rely on it. A null or non-object node gives stats with nothing present.
Module47Stats Module47DetailPanel::StatsOf(const JsonValue* object) {
    Module47Stats stats;
    if (!object || !object->IsObject()) return stats;
    for (size_t i = 0; i < kStatKeys.size(); ++i) {
        if (const JsonValue* v = object->Find(kStatKeys[i])) {
            stats.values[i] = int32_t(IntOf(*v));
            stats.present[i] = true;
        }
    }
    return stats;
}

// Merges by overwriting, not by adding: if two pieces list the same stat, the later one in the
// array wins. With hp 100 in the first and hp 200 in the second, the result is 200.
Module47Stats Module47DetailPanel::MergePieceStats(const JsonValue* row) {
    Module47Stats merged;
    const JsonValue* pieces = ArrayAt(row, n::kModule47KeyPieceStats);
    if (!pieces) return merged;
    for (const JsonValue& piece : pieces->AsArray()) {
        const Module47Stats one = StatsOf(&piece);
        for (size_t i = 0; i < 7; ++i) {
            if (!one.present[i]) continue;
            merged.values[i] = one.values[i];
            merged.present[i] = true;
        }
    }
    return merged;
}

// Adds stat by stat. A stat is present in the sum as soon as one of the objects has it, and absent
// ones contribute nothing.
Module47Stats Module47DetailPanel::SumStats(const std::vector<Module47Stats>& objects) {
    Module47Stats sum;
    for (const Module47Stats& o : objects) {
        for (size_t i = 0; i < 7; ++i) {
            if (!o.present[i]) continue;
            sum.values[i] += o.values[i];
            sum.present[i] = true;
        }
    }
    return sum;
}

// Marks each difference as present, even where neither side has the stat, so the result has a
// value for all seven rows.
Module47Stats Module47DetailPanel::DiffStats(const Module47Stats& a, const Module47Stats& b) {
    Module47Stats d;
    for (size_t i = 0; i < 7; ++i) {
        d.values[i] = a.values[i] - b.values[i];
        d.present[i] = true;
    }
    return d;
}

// Collects the numbers of the stats that at least one placed piece gives. The outer loop runs over
// the stats, so the result is ascending whatever the order of the pieces: if placed piece 1 gives
// attack and placed piece 3 gives hp, the result is 1, 2.
std::vector<int32_t> Module47DetailPanel::PlacedStatIndices(const JsonValue* row, const Module47Entry& entry) {
    std::vector<int32_t> numbers;
    const JsonValue* pieces = ArrayAt(row, n::kModule47KeyPieceStats);
    if (!pieces) return numbers;
    const auto& list = pieces->AsArray();
    for (int32_t k = 1; k <= 7; ++k) {
        for (size_t i = 0; i < list.size(); ++i) {
            // Array index 0 describes piece 1, hence the shift by one.
            if (!entry.HasPlaced(int32_t(i) + 1)) continue;
            if (list[i].IsObject() && list[i].Find(kStatKeys[size_t(k - 1)])) {
                numbers.push_back(k);
                // One placed piece is enough; going on would list the same stat twice.
                break;
            }
        }
    }
    return numbers;
}

// Without a list all stats count; with a list only its members do, so an empty list counts none.
// This differs from passing no list at all, and callers must keep the two apart.
float Module47DetailPanel::ComputeScore(const Module47Stats& s, const std::optional<std::vector<int32_t>>& numbers) {
    auto on = [&](int32_t k) -> int32_t {
        if (!numbers) return 1;
        return std::find(numbers->begin(), numbers->end(), k) != numbers->end() ? 1 : 0;
    };
    float total = float(on(2) * s[2] + on(3) * s[3]);
    total += float(on(1)) * (float(s[1]) / 50.0f);
    total += float(2 * on(4) * s[4]);
    total += float(2 * on(5) * s[5]);
    total += float(on(7) * s[7]);
    total += float(on(6) * s[6]);
    // The whole part enters the score twice and the fraction once. Attack 10 and hp 125 with the
    // rest at 0 give 10 + 2.5 = 12.5, and the result is 12.5 + 12 = 24.5.
    return total + std::trunc(total);
}

// to_chars writes the shortest text that reads back as the same float and ignores the locale, so
// 24.5 prints with a point everywhere and 24.0 prints as 24.
std::string Module47DetailPanel::FormatScore(float score) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, score);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Writes seven rows of four parts: colour, name or plus sign, value, closing tag. Without a list
// each row is highlighted. With a list its members are, while the others are dimmed, or left
// without a colour if the entry is completed.
std::string Module47DetailPanel::FormatStats(const Module47Stats& stats,
                                             const std::optional<std::vector<int32_t>>& numbers, bool withNames,
                                             bool completed) {
    std::vector<std::optional<std::string>> parts;
    for (size_t r = 0; r < kDisplayOrder.size(); ++r) {
        const int32_t k = kDisplayOrder[r];
        const bool highlighted = !numbers || std::find(numbers->begin(), numbers->end(), k) != numbers->end();
        parts.emplace_back(highlighted ? n::kModule47HighlightColour : (completed ? "" : n::kModule47DimColour));
        parts.emplace_back(withNames ? TextTable::GetTextById(kStatNameTexts[size_t(k - 1)]) : n::kModule47GainMarker);
        parts.emplace_back(Decimal(stats[k]));
        // The line break belongs to the separator, so the last row ends without one and the text
        // has exactly seven lines. Totals and gains use the same row order and therefore stand
        // side by side.
        parts.emplace_back(r + 1 < kDisplayOrder.size() ? n::kModule47RowSeparator : n::kModule47RowClosing);
    }
    return TextTable::Concat(parts);
}

// Creates the widgets once; it has no guard of its own, so a second call would add a second set.
// Widgets that depend on the entry's state start hidden or empty, and Show decides about them.
void Module47DetailPanel::Build() {
    engine::GameObject* go = gameObject();
    icon = OwnSprite(go, n::kModule47DefaultIcon, 0, 0, 2);
    icon->SetLocalScale(1.4f, 1.4f, 1);
    sprites.push_back(icon);
    sprites.push_back(OwnSprite(go, n::kModule47IconFrameSprite, -53, -44, 2));
    auto strip = Sprite(go, n::kModule47StripSprite, -1, -85, 1);
    strip->SetDimensions(176, 34);
    sprites.push_back(OwnSprite(go, n::kModule47StripOverlaySprite, 2, -84, 2));
    optionToggle = UIFactory::CreateGroupedToggle(go, TextTable::GetTextById(kOptionText), -90, -336);
    optionToggle->SetDepth(2);
    optionToggle->stateHandler = engine::Callback<void(bool)>(this, &Module47DetailPanel::OnOptionToggled);
    SetShown(optionToggle.get(), false);
    levelButton = UIFactory::CreateWidget(go, TextTable::GetTextById(kLevelButtonText), 12, -386, 125, 60, 24);
    levelButton->SetSize(123, 58);
    levelButton->SetDepth(2);
    levelButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module47DetailPanel::OnLevelUpClick);
    SetShown(levelButton.get(), false);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(go, -70, -302, 0);
    progressBar->SetSize(145, 25);
    progressBar->SetDepth(2);
    progressBar->SetText("");
    SetShown(progressBar.get(), false);
    levelLabel = Label(go, "", -86, -304);
    levelLabel->SetEffectStyle(0);
    levelLabel->SetPivot(Pivot::Right);
    levelLabel->transform()->SetLocalPosition(Vector3(-86, -304, 0));
    levelLabel->SetFontSize(18);
    levelLabel->SetDepth(1);
    nextLevelLabel = Label(go, "", 92, -304);
    nextLevelLabel->SetEffectStyle(0);
    nextLevelLabel->SetFontSize(18);
    nextLevelLabel->SetDepth(1);
    scoreLabel = Label(go, "", -17, -47);
    scoreLabel->SetFontSize(28);
    scoreLabel->gameObject()->SetName(n::kModule47ScoreLabelName);
    scoreLabel->SetFontStyle(1);
    scoreLabel->SetSpacingX(2);
    scoreLabel->SetGradient(true);
    scoreLabel->SetGradientTop(engine::Color(240 / 255.0f, 232 / 255.0f, 85 / 255.0f, 1));
    scoreLabel->SetGradientBottom(engine::Color(218 / 255.0f, 141 / 255.0f, 30 / 255.0f, 1));
    scoreLabel->SetDepth(1);
    // The position is provisional: Show moves this label for each of the states it draws.
    statsLabel = Label(go, "", 0, 0);
    statsLabel->SetEffectStyle(0);
    statsLabel->SetPivot(Pivot::Right);
    statsLabel->SetAlignment(1);
    statsLabel->SetSpacingY(4);
    statsLabel->SetDepth(2);
    statsLabel->SetMultiLine(true);
    gainLabel = Label(go, "", 45, -197);
    gainLabel->SetEffectStyle(0);
    gainLabel->SetSpacingY(4);
    gainLabel->SetDepth(2);
    gainLabel->SetMultiLine(true);
    topLevelLabel = Label(go, TextTable::GetTextById(kTopLevelText), -60, -357);
    topLevelLabel->SetEffectStyle(0);
    topLevelLabel->SetFontSize(24);
    topLevelLabel->SetDepth(1);
    SetShown(topLevelLabel.get(), false);
    // One arrow for each stat row, 24.33 apart: the first at y -122, the fourth at -194.99. The
    // number has to match the rows FormatStats writes.
    for (int32_t i = 0; i < 7; ++i) {
        auto marker = Sprite(go, n::kModule47ArrowSprite, 29, -122 - 24.33f * float(i), 1);
        SetShown(marker.get(), false);
        markers.push_back(marker);
    }
}

// The values are stored before the widget is checked, so the fields hold the latest range, value
// and caption even without a bar.
void Module47DetailPanel::SetBar(int64_t range, int64_t value, const std::string& caption) {
    barRange = range;
    barValue = value;
    barCaption = caption;
    if (!progressBar) return;
    progressBar->SetMax(range);
    progressBar->SetValue(value);
    progressBar->SetText(caption);
    SetShown(progressBar.get(), true);
}

// Draws one of three states: not completed (stats of the pieces only), completed below the top
// level (progress and gains) and top level (full bar, no gains).
void Module47DetailPanel::Show(const Module47Entry& shown) {
    // The window builds the panel early; this covers a panel that is shown without that.
    if (!levelLabel) Build();
    // Stored before the toggle gets its state below. OnOptionToggled compares with this copy, so
    // the report caused by Show itself sends nothing.
    entry = shown;
    row = Module47Data::Row(shown.id);
    const bool completed = shown.completed == 1;
    levelLabel->SetText(n::kModule47LevelPrefix + Decimal(shown.level));
    // Widened before adding 1, so the highest int32 level cannot overflow.
    nextLevelLabel->SetText(n::kModule47NextLevelPrefix + Decimal(int64_t(shown.level) + 1) + n::kModule47Closing);
    if (auto name = ConfigPath::GetString(row, n::kModule47KeyIcon)) icon->SetSpriteName(SpritePath(*name));
    icon->MakePixelPerfect();
    icon->SetLocalScale(1.4f, 1.4f, 1);
    optionToggle->SetState(shown.option == 1);
    const JsonValue* levels = ArrayAt(row, n::kModule47KeyLevels);
    // The number of level rows is the top level: five rows make level 5 the top, and level n reads
    // row n - 1. Without the array the top is 0.
    const int32_t top = levels ? int32_t(levels->AsArray().size()) : 0;
    for (auto& marker : markers) SetShown(marker.get(), completed && shown.level < top);
    SetShown(levelButton.get(), completed && shown.level != top);
    SetShown(optionToggle.get(), completed && shown.level != top);
    SetShown(topLevelLabel.get(), shown.level == top);
    const Module47Stats pieces = MergePieceStats(row);
    if (!completed) {
        SetShown(progressBar.get(), false);
        // Cleared together with the hidden bar, so the fields do not keep the values of the entry
        // shown before.
        barRange = barValue = 0;
        barCaption.clear();
        levelLabel->SetText("");
        nextLevelLabel->SetText("");
        gainLabel->SetText("");
        const Module47Stats stats = SumStats({pieces});
        // The text lists the stats of all pieces, but only those given by placed pieces are
        // highlighted and counted in the score.
        const std::vector<int32_t> numbers = PlacedStatIndices(row, shown);
        statsLabel->SetText(FormatStats(stats, numbers, true, false));
        scoreLabel->SetText(FormatScore(ComputeScore(stats, numbers)));
        statsLabel->transform()->SetLocalPosition(Vector3(50, -197, 0));
        return;
    }
    // Level 0 has no row, and a level beyond the array has none either; both give a null row,
    // which StatsOf turns into empty stats.
    const JsonValue* current = shown.level >= 1 && levels && size_t(shown.level - 1) < levels->AsArray().size()
                                   ? &levels->AsArray()[size_t(shown.level - 1)]
                                   : nullptr;
    const Module47Stats currentStats = StatsOf(current);
    const JsonValue* thresholds = ArrayAt(Module47Data::GetTable(), Decimal(shown.id) + n::kModule47ThresholdsSuffix);
    // Returns no value for an index outside the array. Negative indices do occur: at level 0 or 1
    // the code for the top level asks for level - 2.
    auto threshold = [&](int32_t i) -> std::optional<int64_t> {
        if (!thresholds || i < 0 || size_t(i) >= thresholds->AsArray().size()) return std::nullopt;
        return IntOf(thresholds->AsArray()[size_t(i)]);
    };
    // Only the row of the current level is added, not the rows below it. For the same reason the
    // gain further down is the next row minus the current one.
    const Module47Stats total =
        SumStats({pieces, StatsOf(ConfigPath::GetNode(row, n::kModule47KeyBaseStats)), currentStats});
    scoreLabel->SetText(FormatScore(ComputeScore(total, std::nullopt)));
    // An empty list on a completed entry gives rows without a colour, so the totals stay plain and
    // only the gains are highlighted.
    statsLabel->SetText(FormatStats(total, std::vector<int32_t>{}, true, true));
    if (shown.level < top) {
        const Module47Stats next = StatsOf(&levels->AsArray()[size_t(shown.level)]);
        const int64_t upper = threshold(shown.level).value_or(0);
        // Progress is cumulative, so the start of the current step is taken off both ends. With
        // thresholds 100 and 300, level 1 and progress 150, the step runs from 100 to 300: the bar
        // shows 50 of 200. Level 0 starts at 0.
        const int64_t lower = shown.level >= 1 ? threshold(shown.level - 1).value_or(0) : 0;
        SetBar(upper - lower, shown.progress - lower,
               Decimal(shown.progress - lower) + n::kModule47FractionSeparator + Decimal(upper - lower));
        statsLabel->transform()->SetLocalPosition(Vector3(15, -197, 0));
        gainLabel->SetText(FormatStats(DiffStats(next, currentStats), std::nullopt, false, true));
        return;
    }
    // The top level: the last step's width, full. A table with fewer than
    // two thresholds has no last step (the bar then shows 0 of 0, full).
    const auto last = threshold(shown.level - 1), before = threshold(shown.level - 2);
    // With thresholds 100 and 300 at level 2, d is 200 and the caption reads 200/200.
    const int64_t d = last && before ? *last - *before : 0;
    // The bar itself is set to 1 of 1, so it is full even when d is 0.
    SetBar(1, 1, Decimal(d) + n::kModule47FractionSeparator + Decimal(d));
    statsLabel->transform()->SetLocalPosition(Vector3(50, -197, 0));
    gainLabel->SetText("");
    nextLevelLabel->SetText("");
}

void Module47DetailPanel::OnOptionToggled(bool value) {
    // The toggle also reports the state Show gives it: only a change from
    // the shown state is the player's choice.
    const int32_t chosen = value ? 1 : 0;
    if (!entry || chosen == entry->option) return;
    // Kept at once, so a second report of the same state is not sent again. This changes the
    // panel's copy only, not the window's list.
    entry->option = chosen;
    framework::Send(framework::AppFacade::Instance(), Module47Notes::ChooseOption,
                    Module47OptionBody{chosen, entry->id});
}

// Sends all held piece ids in mode 1 with the entry id as the group. When nothing is held, the
// player gets a notice and no request goes out.
void Module47DetailPanel::OnLevelUpClick(engine::GameObject*) {
    if (!entry) return;
    if (Module47Data::HasOwnedPieces(entry->id)) {
        framework::Send(framework::AppFacade::Instance(), Module47Notes::PlacePieces,
                        Module47PlaceBody{entry->id, Module47Data::OwnedPieceIds(entry->id), 1});
    } else {
        ShowNotice(TextTable::GetTextById(kNoPieceText));
    }
}

void Module47DetailPanel::OnDestroy() { ui::GameObjectUtil::DestroySprites(&sprites); }

// ---------------------------------------------------------------- entry cell

void Module47EntryCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module47EntryCell::OnClick);
    ListCell::Build();
    // An existing frame or dot is kept. Neither goes into `sprites`, so HookC does not destroy
    // them when the cell gets new data.
    if (!selectionFrame) {
        selectionFrame = OwnSprite(gameObject(), n::kModule47SelectionFrame, 0, 0, 2);
        selectionFrame->SetPivot(Pivot::Left);
        SetShown(selectionFrame.get(), false);
    }
    if (!dot) {
        dot = Sprite(gameObject(), n::kModule47DotSprite, 78, 30, 3);
        dot->SetDimensions(20, 20);
        SetShown(dot.get(), false);
    }
}

void Module47EntryCell::HookC() { ui::GameObjectUtil::DestroySprites(&sprites); }

// The sprites of the previous entry go first, because Refresh only adds new ones. Data that is not
// an entry leaves the cell empty, and clicks on it then do nothing.
void Module47EntryCell::SetData(const engine::Value& data) {
    const Module47Entry* e = data.TryAs<Module47Entry>();
    HookC();
    if (!e) {
        entry.reset();
        return;
    }
    entry = *e;
    row = Module47Data::Row(e->id);
    Refresh();
}

void Module47EntryCell::Refresh() {
    if (!entry) return;
    engine::GameObject* go = gameObject();
    const bool completed = entry->completed == 1;
    background = OwnSprite(go, completed ? n::kModule47DoneBackground : n::kModule47OpenBackground, -94, 0, 0);
    background->SetPivot(Pivot::Left);
    background->transform()->SetLocalPosition(Vector3(-94, 0, 0));
    sprites.push_back(background);
    if (selectionFrame) selectionFrame->SetDepth(1);
    // An entry without a row in the table shows the default icon.
    const std::string iconName = ConfigPath::GetString(row, n::kModule47KeyIcon).value_or(n::kModule47DefaultIcon);
    // The row's icon name serves twice: with the suffix for the small icon, and as it stands for
    // the title sprite below.
    iconSprite = OwnSprite(go, iconName + n::kModule47IconSuffix, -48, -38, 3);
    iconSprite->SetPivot(Pivot::Bottom);
    iconSprite->transform()->SetLocalPosition(Vector3(-48, -38, 0));
    iconSprite->SetGrey(!completed);
    sprites.push_back(iconSprite);
    titleSprite = OwnSprite(go, iconName, 37, 1, 3);
    titleSprite->SetGrey(!completed);
    sprites.push_back(titleSprite);
    newMarker = OwnSprite(go, n::kModule47NewMarkerSprite, 63, 0, 3);
    // A completed entry does not show the marker, even if its id is in the marked list.
    const bool marked = Module47Data::IsMarked(entry->id) && !completed;
    SetShown(newMarker.get(), marked);
    sprites.push_back(newMarker);
    if (dot) {
        // Without its level array an entry counts no level to reach: no dot.
        const JsonValue* levels = ArrayAt(Module47Data::GetTable(), Decimal(entry->id) + n::kModule47LevelCountSuffix);
        const int32_t top = levels ? int32_t(levels->AsArray().size()) : 0;
        // The dot needs a piece waiting to be used and a level still to reach. It gives way to the
        // new marker, so the two are not shown together.
        SetShown(dot.get(), Module47Data::HasPendingPiece(*entry) && !marked && entry->level < top);
    }
}

void Module47EntryCell::ShowSelection() {
    if (!selectionFrame) return;
    // Attached before it is positioned, because the local position counts from the new parent.
    selectionFrame->transform()->SetParent(transform(), false);
    SetShown(selectionFrame.get(), true);
    selectionFrame->transform()->SetLocalPosition(Vector3(-94, 0, 0));
}

// The cell does not mark itself: SelectEntry finds the matching cell through MarkSelectedCell, so
// a selection made elsewhere looks the same.
void Module47EntryCell::OnClick(engine::GameObject*) {
    if (!entry) return;
    if (Module47Window* window = Module47Window::Instance()) window->SelectEntry(entry->id);
}

// ---------------------------------------------------------------- piece cell

void Module47PieceCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module47PieceCell::OnClick);
    auto child = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    child->SetName(n::kModule47PieceChildName);
    iconCell = child->AddComponent<ui::ItemIconCell>();
    iconCell->SetBuildBackground(false);
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetDepth(3);
    // The icon gets the same handler as the cell, so a tap on either one acts alike.
    iconCell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module47PieceCell::OnClick);
    frame = UIFactory::CreateSprite(
        iconCell->gameObject(),
        ui::ItemIconCell::PicturePath(n::kModule47PieceFrameSprite, ui::ItemIconCell::kItemAtlas), 0, 0, 0, 1, 1);
    frame->SetDepth(4);
    ListCell::Build();
}

// The handle is emptied after the frame is destroyed, so a second call finds nothing to do.
void Module47PieceCell::HookC() {
    if (frame) frame->DestroySprite();
    frame = {};
}

// Data of another kind counts as no item: the icon is cleared and clicks are ignored.
void Module47PieceCell::SetData(const engine::Value& data) {
    const auto* held = data.TryAs<std::shared_ptr<framework::ItemData>>();
    item = held ? *held : nullptr;
    if (!iconCell) return;
    iconCell->SetOrClearData(item);
    // A count of 0 marks a piece that is not held; GetPieceItems sets it for pieces the catalog
    // does not return.
    iconCell->SetHighlight(item && item->count == 0);
}

void Module47PieceCell::OnClick(engine::GameObject*) {
    if (!item) return;
    if (item->count != 0) {
        // An item without an id text stands for piece 0.
        const int32_t p =
            item->IdText.empty() ? 0 : int32_t(ConfigPath::ParseInteger(item->IdText, INT32_MIN, INT32_MAX));
        // Mode 0 places just this piece. Piece 200103 is sent with group 200100 and the single id
        // 200103.
        framework::Send(framework::AppFacade::Instance(), Module47Notes::PlacePieces,
                        Module47PlaceBody{Module47Data::GroupOf(p), {p}, 0});
    } else {
        // A piece that is not held cannot be placed, so the tap opens the item window for it
        // instead.
        WindowOpenHelper::OpenForItem(kItemWindowMode, item);
    }
}

// ---------------------------------------------------------------- window

Module47Window* Module47Window::Instance() {
    if (auto* window = dynamic_cast<Module47Window*>(gInstance.get())) return window;
    // None yet (or it was destroyed): the window is made on its own object.
    auto go = engine::GameObject::Create(n::kModule47WindowName);
    return go->AddComponent<Module47Window>().get();
}

// Registered already in the constructor, so a call to Instance while the window is being built
// finds this one and does not create another.
Module47Window::Module47Window() { gInstance = engine::Handle<engine::Object>(this); }

Module47Window::~Module47Window() = default;

void Module47Window::OnBuilt() {
    gInstance = engine::Handle<engine::Object>(this);
    engine::GameObject* content = contentRoot.get();
    backgroundPicture = UIFactory::AddChildComponent<ui::TextureView>(gameObject(), 499, -325, 0);
    backgroundPicture->SetSize(0, 0);
    backgroundPicture->SetTextureName(framework::AssetPaths::SimplePath(n::kModule47BackgroundPicture));
    backgroundPicture->SetDepth(0);
    auto bar = Sprite(content, n::kModule47BarSprite, 500, -454, 1);
    bar->SetDimensions(419, 94);
    detailPanel = UIFactory::AddChildComponent<Module47DetailPanel>(content, 829, -81, 0);
    detailPanel->gameObject()->SetName(n::kModule47PanelName);
    // Built here, so the first Show finds its labels and does not build them again.
    detailPanel->Build();
    notCompletedLabel = Label(content, TextTable::GetTextById(kNotCompletedText), 380, -386);
    notCompletedLabel->SetDepth(2);
    SetShown(notCompletedLabel.get(), false);
    entryGrid =
        std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::VERTICAL, n::kModule47ListName, 26, -176, 268, 455);
    entryGrid->SetupCells<Module47EntryCell>(90, 240, 1, 1, 0, 20.0f);
    entryGrid->SetLayout(144, -99, 0);
    entryGrid->SetScrollBarVisible(false);
    entryGrid->SetDepth(GetPanelDepth() + 1);
    pieceGrid =
        std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::HORIZONTAL, n::kModule47ListName, 158, -2, 404, 86);
    pieceGrid->SetupCells<Module47PieceCell>(90, 90, 1, 1, 0, 0.0f);
    pieceGrid->SetLayout(339, -453, 0);
    pieceGrid->SetScrollBarVisible(false);
    pieceGrid->SetDepth(GetPanelDepth() + 1);
    framework::Send(framework::AppFacade::Instance(), Module47Notes::RequestEntries);
    mediator = std::make_shared<Module47Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Init(kWidth, kHeight);
    // The held pieces fade between 0.1 and 1.0 once in 2 seconds, counted at 30 ticks a second.
    // Close ends the pulse.
    Module47Data::StartPulse(0.1f, 1.0f, 2.0f);
}

// Each cell works on its own copy of an entry, so a change in `entries` becomes visible only after
// this reload.
void Module47Window::ReloadEntries() {
    std::vector<engine::Value> values;
    for (const Module47Entry& e : entries) values.emplace_back(e);
    if (entryGrid) entryGrid->Reload(std::move(values));
}

void Module47Window::SetEntries(const std::vector<Module47Entry>& list) {
    entries = list;
    ReloadEntries();
    SelectRemembered();
}

// Returns the id to select and a counter for scrolling. The counter starts at -5 and grows by one
// for each row walked, so the fifth row gives 0 and the sixth gives 1. With nothing remembered the
// first entry is chosen; an id that is not in the list gives id 0.
std::pair<int32_t, int32_t> Module47Window::RememberedWalk(const std::vector<int32_t>& ids, int32_t remembered) {
    int32_t counter = -5;
    if (remembered == 0) return {ids.empty() ? 0 : ids.front(), counter};
    for (int32_t id : ids) {
        ++counter;
        if (id == remembered) return {id, counter};
    }
    return {0, counter};
}

void Module47Window::SelectRemembered() {
    std::vector<int32_t> ids;
    for (const Module47Entry& e : entries) ids.push_back(e.id);
    const auto [chosen, counter] = RememberedWalk(ids, selectedId);
    scrollCounter = counter;
    // Id 0 means there is nothing to select: the list is empty or lacks the remembered entry.
    if (chosen != 0) SelectEntry(chosen);
    // The method is named by text, so renaming it means changing this string as well.
    Invoke("ScrollToRemembered", 0.5f);
}

void Module47Window::ScrollToRemembered() {
    // A counter below 1 means one of the first five rows, for which the list stays where it is.
    if (scrollCounter < 1 || !entryGrid || !entryGrid->PanelObject()) return;
    // The sixth row scrolls by 90 and the seventh by 180.
    scrollTarget = float(scrollCounter) * kRowHeight;
    uikit::UIPanelSpring::Begin(entryGrid->PanelObject(), Vector3(1, scrollTarget, 0), kSpringStrength);
}

// Merging comes first, so that the reloaded cells and the selection both read the new values.
void Module47Window::UpdateAndSelect(const Module47Entry& entry) {
    MergeEntry(entry);
    ReloadEntries();
    SelectEntry(entry.id);
}

// An id that is not in the list changes nothing; the entry is not appended.
void Module47Window::MergeEntry(const Module47Entry& entry) {
    for (Module47Entry& e : entries) {
        if (e.id != entry.id) continue;
        e.completed = entry.completed;
        e.level = entry.level;
        e.progress = entry.progress;
        e.option = entry.option;
        e.placed = entry.placed;
    }
}

// The pointer refers into `entries` and is valid only until that list changes, so SelectEntry
// copies the entry at once.
const Module47Entry* Module47Window::FindEntry(int32_t id) const {
    for (const Module47Entry& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

// The strip of pieces is filled before the entry is looked up, so it follows the id even when the
// list does not have it. In that case the selection is cleared and nothing further is drawn.
void Module47Window::SelectEntry(int32_t id) {
    std::vector<engine::Value> pieces;
    for (const auto& item : Module47Data::GetPieceItems(id)) pieces.emplace_back(item);
    if (pieceGrid) pieceGrid->Reload(std::move(pieces));
    const Module47Entry* found = FindEntry(id);
    if (!found) {
        selected.reset();
        return;
    }
    selected = *found;
    std::string name =
        ConfigPath::GetString(Module47Data::GetTable(), Decimal(id) + n::kModule47NameSuffix).value_or("");
    // A picture called abc is loaded as abc_grey until the entry is completed; the common prefix
    // and suffix are added further down.
    if (selected->completed == 0) name += n::kModule47NotCompletedSuffix;
    pictureName = name;
    // Has to run before `picture` is assigned again, because it destroys the old picture through
    // that handle.
    ClearPieces();
    // The entry's picture takes its place and its slots once it has loaded.
    picture = UIFactory::AddChildComponent<ui::TextureView>(contentRoot.get(), 0, 0, 0);
    picture->SetSize(0, 0);
    picture->SetDepth(1);
    picture->gameObject()->SetName(pictureName);
    // Set before the texture name starts the loading, so a picture that is ready at once is
    // reported too.
    picture->onLoaded = ui::TextureView::TextureViewCallback(this, &Module47Window::OnPictureLoaded);
    picture->SetTextureName(
        framework::AssetPaths::SimplePath(n::kModule47PicturePrefix + name + n::kModule47PictureSuffix));
    MarkSelectedCell();
    if (detailPanel) detailPanel->Show(*selected);
    SetShown(notCompletedLabel.get(), selected->completed == 0);
}

void Module47Window::OnPictureLoaded(const std::string&) {
    if (!picture) return;
    // The height is known only after loading. A picture 284 high sits at y -210; one 184 high sits
    // at -260, lower by half the missing 100, which keeps the top edge in place.
    picture->transform()->SetLocalPosition(Vector3(499, PictureY(picture->GetHeight()), 0));
    // A completed entry shows its picture without slots.
    if (selected && selected->completed == 0) BuildPieceSlots(selected->id);
}

// The slots go before the picture that carries them. The pulse list is emptied as well, so
// PulseTick does not go on with sprites of the old picture.
void Module47Window::ClearPieces() {
    ui::GameObjectUtil::DestroySprites(&pieceSlots);
    if (picture) engine::Object::Destroy(picture->gameObject());
    picture = {};
    Module47Data::ClearPieceSprites();
}

// Gives each position one of three slots: a placed piece is a plain sprite without a tap, a held
// one pulses and can be placed, and a missing one is grey and opens the item window.
void Module47Window::BuildPieceSlots(int32_t entryId) {
    ui::GameObjectUtil::DestroySprites(&pieceSlots);
    const JsonValue* positions = Module47Data::PiecePositions(entryId);
    if (!positions || !picture || !selected) return;
    const auto& list = positions->AsArray();
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t k = int32_t(i) + 1;
        const JsonArray* pair = list[i].TryArray();
        // A position that is not a pair of at least two values puts the slot at 0, 0 instead of
        // skipping it, so the numbering of the later pieces does not shift.
        const float x = pair && pair->size() >= 2 ? float(IntOf((*pair)[0])) : 0;
        const float y = pair && pair->size() >= 2 ? float(IntOf((*pair)[1])) : 0;
        // The slot's object carries its piece id (the sprite's name).
        const std::string piece = Decimal(int64_t(entryId) + k);
        auto slot = OwnSprite(picture->gameObject(), piece, x, y, 3);
        slot->gameObject()->SetName(piece);
        pieceSlots.push_back(slot);
        // Placed pieces get neither collider nor click handler.
        if (selected->HasPlaced(k)) continue;
        // The tap area is the sprite's own size, also once its bundle gave it.
        auto box = slot->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(float(slot->GetWidth()), float(slot->GetHeight()), 0));
        slot->autoResizeBoxCollider = true;
        auto* relay = uikit::UIEventRelay::Get(slot->gameObject());
        if (Module47Data::HasPiece(entryId, k)) {
            Module47Data::AddPieceSprite(slot.get());
            relay->onClick = uikit::UIObjectEventHandler::Callback(this, &Module47Window::OnHeldPieceClick);
        } else {
            slot->SetGrey(true);
            relay->onClick = uikit::UIObjectEventHandler::Callback(this, &Module47Window::OnMissingPieceClick);
        }
    }
}

void Module47Window::MarkSelectedCell() {
    if (!selected || !entryGrid || !entryGrid->GetList()) return;
    auto cells = entryGrid->GetList()->GetComponentsInChildren<Module47EntryCell>();
    // The grid may not have made its cells yet. The search is then repeated after half a second,
    // until cells exist or the selection or the grid is gone.
    if (cells.empty()) {
        Invoke("MarkSelectedCell", kRetrySeconds);
        return;
    }
    for (auto& cell : cells) {
        // Cells without an entry are passed over. If no cell holds the selected id, the frame is
        // left as it is.
        if (cell->entry && cell->entry->id == selected->id) {
            cell->ShowSelection();
            return;
        }
    }
}

// The slot's object name is the piece id given by BuildPieceSlots, so renaming these objects would
// break the request. With entry 200100 selected, slot 200102 sends group 200100 and piece 200102.
void Module47Window::OnHeldPieceClick(engine::GameObject* slot) {
    if (!selected || !slot) return;
    const int32_t piece = int32_t(ConfigPath::ParseInteger(slot->name(), INT32_MIN, INT32_MAX));
    framework::Send(framework::AppFacade::Instance(), Module47Notes::PlacePieces,
                    Module47PlaceBody{Module47Data::GroupOf(selected->id), {piece}, 0});
}

void Module47Window::OnMissingPieceClick(engine::GameObject* slot) {
    if (!slot) return;
    WindowOpenHelper::OpenForItem(kItemWindowMode, ui::ItemUtil::GetItemDataFor(slot->name()));
}

// The mediator goes first, so it no longer works on a window that is being taken down. The slots
// are destroyed before the bundle their sprites come from is released.
void Module47Window::Close() {
    if (mediator) framework::AppFacade::Instance().RemoveMediator(Module47Mediator::NAME);
    mediator.reset();
    ClearPieces();
    framework::ResourceLoader::Instance().Release(BundleFile());
    Module47Data::StopPulse();
    // Forgets the remembered entry: unless another id is set before the next list arrives, the
    // first entry is selected then.
    selectedId = 0;
    entries.clear();
    selected.reset();
    WindowBase::Close();
}

}  // namespace features
