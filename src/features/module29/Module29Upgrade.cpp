/*
 * Runs the upgrade display of one entry: a list cell that draws and selects it, a sliding panel
 * with its stats, progress and cost, and the configuration readers both use. Selecting a cell
 * sends the Select note with the shared entry, and Show fills the panel from such an entry. A
 * click on the upgrade button goes through the cost check, and possibly a tip, to SendUpgrade,
 * which remembers the current stage. A later Show that finds another stage plays an effect flying
 * from the pip to the cell. The selected cell and the remembered stages are static and shared by
 * cells and panels.
 */
#include "features/module29/Module29Upgrade.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/StatKeys.h"
#include "features/module29/Module29Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/CostCheck.h"
#include "scene/util/GameObjectUtil.h"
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
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

std::string UpgradeDec(int64_t v) { return std::to_string(v); }
std::string UpgradeT(int32_t id) { return TextTable::GetTextById(id); }

// Keeps a table only once it has loaded with an object at its root; until then each call asks
// again. The returned pointer is borrowed from the slot and ends with ResetForTests.
const framework::JsonValue* LoadTable(std::shared_ptr<const framework::JsonValue>& slot, const char* name) {
    if (!slot) {
        auto table = framework::ConfigTables::Instance().Get(name);
        if (table && table->IsObject()) slot = table;
    }
    return slot.get();
}

// The family's sprites come from the feature's sprite folder, named as the
// upgrade table.
std::string FolderSprite(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule29UpgradeTable, name, n::kModule29SpriteFolder);
}

void SetSprite(ui::GameSprite* sprite, const std::string& name) {
    // An empty name leaves the present picture alone, so an entry without a configured icon name
    // does not change what the sprite shows.
    if (sprite && !name.empty()) sprite->SetSpriteName(FolderSprite(name));
}

engine::Handle<ui::GameSprite> NewSprite(engine::GameObject* parent, const std::string& name, float x, float y,
                                         int32_t w, int32_t h) {
    auto s = UIFactory::CreateSprite(parent, "", x, y, 0, w, h);
    if (!name.empty()) SetSprite(s.get(), name);
    // Set after the picture, so that the requested width and height are the ones that remain
    // whichever sprite was assigned.
    s->SetDimensions(w, h);
    return s;
}

void SetActive(engine::Component* c, bool on) {
    if (c && c->gameObject()) c->gameObject()->SetActive(on);
}

engine::Handle<uikit::UILabel> UpgradeLabel(engine::GameObject* parent, const std::string& text, float x, float y,
                                            int32_t depth) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    l->SetEffectStyle(0);
    l->SetDepth(depth);
    return l;
}

engine::Handle<ui::GameSprite> Bar(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                   int32_t h, int32_t depth) {
    auto s = NewSprite(parent, sprite, x, y, w, h);
    s->SetDepth(depth);
    return s;
}

// Writes the whole position, so a widget built at another z has to pass it again; the money cost
// does so with -0.01 when track A moves it.
void Place(engine::Component* c, float x, float y, float z = 0) {
    if (c) c->transform()->SetLocalPosition(Vector3(x, y, z));
}

// The tween's end and Invoke look these methods up by name. The same constants are used in the
// registration below, and a name that differed there would leave the slide-out or the effect
// without its closing step.
constexpr const char* kSlideOutDoneMethod = "OnSlideOutDone";
constexpr const char* kDestroyEffectMethod = "DestroyEffect";

}  // namespace

// Has to run before a panel slides out or plays its effect, since both reach their closing methods
// through the names registered here.
void RegisterModule29UpgradeTypes() {
    engine::Class<Module29UpgradeCell>("Module29UpgradeCell").Base<ui::ListCell>();
    engine::Class<Module29UpgradePanel>(names::kModule29PanelName)
        .Base<engine::MonoBehaviour>()
        .Method(kSlideOutDoneMethod, &Module29UpgradePanel::OnSlideOutDone)
        .Method(kDestroyEffectMethod, &Module29UpgradePanel::DestroyEffect);
}

// ================================================================ configuration

const framework::JsonValue* Module29UpgradeConfig::GetTable() { return LoadTable(table_, n::kModule29UpgradeTable); }

const framework::JsonValue* Module29UpgradeConfig::GetGroupTable() {
    return LoadTable(groupTable_, n::kModule29GroupTable);
}

void Module29UpgradeConfig::ResetForTests() {
    table_.reset();
    groupTable_.reset();
    // Selection and stages go with the tables, so a test does not start with a cell or a
    // remembered stage from the one before.
    SelectedCell = {};
    LastStageA = -1;
    LastStageB = -1;
}

// Gives null when nothing is selected, when the cell has been destroyed, or when the handle holds
// an object of another type.
Module29UpgradeCell* Module29UpgradeConfig::Selected() {
    return dynamic_cast<Module29UpgradeCell*>(SelectedCell.get());
}

// Turns a null root and a failed read into 0. Callers therefore cannot tell a missing value from a
// configured 0: a level without a money row simply costs 0.
int32_t Module29UpgradeConfig::IntAt(const framework::JsonValue* root, const std::string& path) {
    try {
        return root ? ui::ConfigPath::GetInt(root, path) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// As IntAt, with an empty text for a null root, an absent value or a failed read.
std::string Module29UpgradeConfig::TextAt(const framework::JsonValue* root, const std::string& path) {
    try {
        return root ? ui::ConfigPath::GetString(root, path).value_or("") : "";
    } catch (const std::exception&) {
        return "";
    }
}

const framework::JsonValue* Module29UpgradeConfig::NodeAt(const framework::JsonValue* root, const std::string& path) {
    try {
        return root ? ui::ConfigPath::GetNode(root, path) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Entry 3 gives 3.trackA or 3.trackB, a path from the root of the upgrade table.
std::string Module29UpgradeConfig::TrackPath(int32_t id, bool trackA) {
    return UpgradeDec(id) + (trackA ? n::kModule29TrackASuffix : n::kModule29TrackBSuffix);
}

const framework::JsonValue* Module29UpgradeConfig::TrackNode(int32_t id, bool trackA) {
    const framework::JsonValue* node = NodeAt(GetTable(), TrackPath(id, trackA));
    return node && node->IsObject() ? node : nullptr;
}

// The level is the index into the stat's list, so level 0 reads the first value. Show derives the
// last level from the length of the same list.
int32_t Module29UpgradeConfig::StatAt(const framework::JsonValue* stats, const std::string& key, int32_t level) {
    return IntAt(stats, key + n::kModule29PathSeparator + UpgradeDec(level));
}

// The order is that in which the object is walked. Show uses one such list for the stat lines, the
// gains and the arrows, which is what keeps the three columns in step.
std::vector<std::string> Module29UpgradeConfig::StatKeysOf(const framework::JsonValue* stats) {
    std::vector<std::string> keys;
    if (!stats || !stats->IsObject()) return keys;
    for (const auto& item : stats->AsObject()) keys.push_back(item.first);
    return keys;
}

std::string Module29UpgradeConfig::SafeFormat(const std::string& format, const std::vector<std::string>& args) {
    return framework::FormatIndexedSafe(format, args);
}

// Splits the level into tens and units and looks up a text for each. On track A level 23 is tier
// 2, stage 3, which gives texts 108433 and 108433; level 20 has no stage and uses the one-argument
// format with 108433 alone.
std::string Module29UpgradeConfig::LevelText(int32_t level, bool trackA) {
    const int32_t tier = level / 10, stage = level % 10;
    if (trackA) {
        const std::string f1 = TextTable::GetText(n::kModule29TextLevelA);
        // The cap reads as the tenth stage of the last tier, not as the start of a new one. With a
        // cap of 100 the tier text is 108440, the same as for level 99, and the stage text is
        // 108440 where level 99 has 108439.
        if (level >= CapA) return SafeFormat(f1, {UpgradeT(CapA / 10 + 108430), UpgradeT(108440)});
        if (stage == 0) return SafeFormat(TextTable::GetText(n::kModule29TextTierA), {UpgradeT(tier + 108431)});
        return SafeFormat(f1, {UpgradeT(tier + 108431), UpgradeT(stage + 108430)});
    }
    const std::string f3 = TextTable::GetText(n::kModule29TextLevelB);
    // Track B takes its tier names from 108421 on but shares the stage texts with track A: level
    // 23 gives 108423 and 108433. A level without a stage is the bare tier name, with no format
    // around it.
    if (level >= CapB) return SafeFormat(f3, {UpgradeT(CapB / 10 + 108420), UpgradeT(108440)});
    if (stage == 0) return UpgradeT(tier + 108421);
    return SafeFormat(f3, {UpgradeT(tier + 108421), UpgradeT(stage + 108430)});
}

// Rates an entry by the stats of the track it uses at its present level. The totals start at zero,
// so a missing track or stat list scores 0, as does a null entry.
int32_t Module29UpgradeConfig::Score(const Module29UpgradeEntry* entry) {
    if (!entry) return 0;
    StatTotals s{};
    const bool a = entry->UsesTrackA;
    const int32_t L = a ? entry->LevelA : entry->LevelB;
    const framework::JsonValue* node = TrackNode(entry->Id, a);
    const framework::JsonValue* stats = NodeAt(node, n::kModule29StatsKey);
    for (const std::string& key : StatKeysOf(stats)) StatKeys::AddByKey(s, key, StatAt(stats, key, L));
    // With totals 100, 500, 20, 10, 10, 10, 10 and 200, base is 120, f becomes 130 and then 132,
    // and d is 132 + 60 = 192, so the score is 384. Doubling comes before the cut, so a half still
    // counts: 10.5 gives 21, not 20.
    const int32_t base = s[0] + (s[2] + s[2]) / 2;
    float f = float(s[1]) / 50.0f + float(base);
    f = float(s[7]) / 100.0f + f;
    const double d = double(f) + double(2 * (s[5] + s[4]) + s[3] + s[6]);
    return int32_t(std::trunc(2 * d));
}

// ================================================================ cell

void Module29UpgradeCell::Build() {
    // Assigned before the base class builds, so the handler is already in place while that runs.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module29UpgradeCell::OnClick);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    background = NewSprite(go, "", 0, 0, 250, 85);
    background->SetDepth(0);
    icon = NewSprite(go, "", -65, 7, 120, 100);
    icon->SetDepth(1);
    namePlate = NewSprite(go, "", 70, 0, 160, 35);
    namePlate->SetDepth(2);
    lockOverlay = NewSprite(go, n::kModule29LockSprite, 65, 0, 108, 80);
    lockOverlay->SetDepth(5);
    // Hidden until SetData finds an entry in State 2. The side tag and its label likewise start
    // hidden and wait for the cell to be selected.
    lockOverlay->gameObject()->SetActive(false);
    sideTag = NewSprite(go, n::kModule29SideTagSprite, 177, 0, 35, 80);
    sideTag->SetDepth(2);
    sideTag->gameObject()->SetActive(false);
    sideLabel = UIFactory::CreateLabel(go, "", 177, 0, 100, 30, 20);
    sideLabel->SetPivot(uikit::UIElementPivot::Center);
    sideLabel->transform()->SetLocalPosition(Vector3(177, 0, 0));
    sideLabel->SetDepth(3);
    sideLabel->gameObject()->SetName(n::kModule29SideLabelName);
    sideLabel->SetColor(engine::Color(1, 1, 217 / 255.0f, 1));
    sideLabel->SetFontSize(24);
    sideLabel->SetOverflowMethod(0);
    // Sized after the overflow method: shrinking an empty label sizes it to
    // nothing, and the level text would then shrink away on the tag.
    sideLabel->SetDimensions(35, 80);
    sideLabel->gameObject()->SetActive(false);
}

// Takes over the entry and draws it. Data that is not an entry, or is an empty pointer, clears the
// entry and leaves the drawing as it was.
void Module29UpgradeCell::SetData(const engine::Value& item) {
    const Module29EntryPtr* e = item.TryAs<Module29EntryPtr>();
    if (!e || !*e) {
        entry.reset();
        return;
    }
    entry = *e;
    if (!background) return;  // drawn once built
    const framework::JsonValue* table = Module29UpgradeConfig::GetTable();
    const std::string id = UpgradeDec(entry->Id);
    sideLabel->SetText(entry->UsesTrackA ? Module29UpgradeConfig::LevelText(entry->LevelA, true)
                                         : Module29UpgradeConfig::LevelText(entry->LevelB, false));
    // The icon follows TierA even when the entry uses track B. The name is written into the shared
    // entry, not just into this cell.
    entry->IconName = Module29UpgradeConfig::TextAt(table, id + n::kModule29IconInfix + UpgradeDec(entry->TierA));
    // The panel's Show reads GroupId from the same entry to find the group text. An entry that has
    // not been drawn by a built cell has not had it filled in here.
    entry->GroupId = Module29UpgradeConfig::IntAt(table, id + n::kModule29GroupSuffix);
    SetSprite(namePlate.get(), (n::kModule29NamePlatePrefix + id));
    SetSprite(icon.get(), (entry->IconName));
    const bool selected = Module29UpgradeConfig::Selected() == this;
    // States 0 and 2 share the grey look and state 1 the coloured one. Another state changes
    // neither background nor greying, so the cell keeps what it showed before.
    switch (entry->State) {
        case 2:
        case 0:
            SetSprite(background.get(), (n::kModule29GreyedBackground));
            namePlate->SetGrey(true);
            icon->SetGrey(true);
            break;
        case 1:
            SetSprite(background.get(), (selected ? n::kModule29SelectedBackground : n::kModule29NormalBackground));
            namePlate->SetGrey(false);
            icon->SetGrey(false);
            break;
        default:
            break;
    }
    lockOverlay->gameObject()->SetActive(entry->State == 2);
    // The first cell to receive data while nothing is selected selects itself, so the panel gets
    // an entry without a click. The handle is set before the note goes out, so a receiver that
    // asks for the selection finds this cell.
    if (!Module29UpgradeConfig::Selected()) {
        Module29UpgradeConfig::SelectedCell = engine::Handle<engine::Object>(this);
        SetSelected(true);
        framework::Send(framework::AppFacade::Instance(), Module29UpgradeNote::Select, entry);
    }
    if (Module29UpgradeConfig::Selected() == this) {
        sideTag->gameObject()->SetActive(true);
        sideLabel->gameObject()->SetActive(true);
    }
}

// Switches background, tag and level text together. The selected background is used in any State;
// on the way back the entry's State decides between normal and grey, so a cell without an entry
// stays as it is.
void Module29UpgradeCell::SetSelected(bool selected) {
    if (!background) return;
    if (selected) {
        SetSprite(background.get(), (n::kModule29SelectedBackground));
        sideTag->gameObject()->SetActive(true);
        sideLabel->gameObject()->SetActive(true);
    } else if (entry) {
        SetSprite(background.get(), (entry->State == 1 ? n::kModule29NormalBackground : n::kModule29GreyedBackground));
        sideTag->gameObject()->SetActive(false);
        sideLabel->gameObject()->SetActive(false);
    }
}

void Module29UpgradeCell::OnClick(engine::GameObject*) {
    Module29UpgradeCell* previous = Module29UpgradeConfig::Selected();
    // A click on the selected cell sends no note and keeps the remembered stages.
    if (previous == this) return;
    if (previous) previous->SetSelected(false);
    Module29UpgradeConfig::SelectedCell = engine::Handle<engine::Object>(this);
    SetSelected(true);
    framework::Send(framework::AppFacade::Instance(), Module29UpgradeNote::Select, entry);
    // The remembered stages belong to the entry just left. -1 is below the 1 that Show asks for,
    // so after this no effect plays until another upgrade has been sent.
    Module29UpgradeConfig::LastStageA = -1;
    Module29UpgradeConfig::LastStageB = -1;
}

void Module29UpgradeCell::Release() {
    // The list holds addresses, so emptying the handle through the pointer clears the member
    // itself. With background empty, SetData and SetSelected no longer draw.
    for (auto* s : {&background, &icon, &namePlate, &lockOverlay, &sideTag}) {
        if (*s) (*s)->DestroySprite();
        *s = {};
    }
    // The selection outlives its cell: the owning view clears it when it
    // closes (a weak handle, so a destroyed cell reads as none).
}

void Module29UpgradeCell::OnDestroy() { ListCell::OnDestroy(); }

// ================================================================ panel

void Module29UpgradePanel::OnInit() {
    SubView::OnInit();
    gameObject()->SetName(n::kModule29PanelName);
    container = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    container->SetName(n::kModule29PanelContainerName);
    auto panel = container->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(ui::WindowManager::NextDepth());
    outsideCollider = container->AddComponent<engine::BoxCollider>();
    // Centred at -585 and 900 wide, the box spans x from -1035 to -135, to the left of the panel's
    // content. A click there slides the panel out. It stays disabled until Slide shows the panel,
    // so it does not catch clicks before that.
    outsideCollider->SetCenter(Vector3(-585, -260, 0));
    outsideCollider->SetSize(Vector3(900, ui::GameGlobals::CoverHeight, 0));
    outsideCollider->SetEnabled(false);
    uikit::UIEventRelay::Get(container.get())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module29UpgradePanel::SlideOut);
    engine::GameObject* c = container.get();

    background = NewSprite(c, n::kModule29PanelBackground, -2, -278, 278, 467);
    background->SetDepth(0);
    auto titleBar1 = Bar(c, n::kModule29TitleBarSprite, 0, -70, 190, 35, 1);
    titleBar1->gameObject()->SetName(n::kModule29TitleBarName);
    auto styled = [&](const char* key, float y) {
        auto l = UIFactory::CreateLabelStyled(c, TextTable::GetText(key), 0, int(y), 100, 30, 20);
        l->SetPivot(uikit::UIElementPivot::Center);
        Place(l.get(), 0, y);
        l->SetFontSize(22);
        l->SetEffectStyle(2);
        l->SetDepth(2);
        return l;
    };
    styled(n::kModule29TextStatsTitle, -70);
    statsLabel = UpgradeLabel(c, "", -130, -95, 1);
    statsLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    Place(statsLabel.get(), -130, -95);
    statsLabel->SetSpacingY(2);
    hintLabel = UpgradeLabel(c, TextTable::GetText(n::kModule29TextHint), -84, -495, 1);
    // Arrows are made here with track B's spacing; the track A block at the end moves them.
    EnsureArrows(4);
    incrementsLabel = UpgradeLabel(c, "", 45, -95, 1);
    incrementsLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    Place(incrementsLabel.get(), 45, -95);
    incrementsLabel->SetSpacingY(2);
    titleBar2 = Bar(c, n::kModule29TitleBarSprite, 0, -185, 190, 35, 1);
    title2 = styled(n::kModule29TextGroupTitle, -185);
    groupLabel = UpgradeLabel(c, "", -115, -204, 1);
    groupLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    Place(groupLabel.get(), -115, -204);
    groupLabel->SetDimensions(235, 84);
    groupLabel->SetOverflowMethod(0);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(c, -115, -300, 0);
    progressBar->gameObject()->SetName(n::kModule29ProgressBarName);
    progressBar->SetSize(230, 28);
    progressBar->SetDepth(2);
    for (int32_t k = 0; k < 10; ++k) {
        // Ten pips 27 apart run from x -123 to 120. They are 28 wide, so neighbours overlap by one
        // unit.
        auto pip = Bar(c, n::kModule29EmptyPipSprite, -123 + 27 * float(k), -330, 28, 28, 3);
        pip->gameObject()->SetName(n::kModule29PipPrefix + UpgradeDec(k));
        pips.push_back(pip);
    }
    materialLabel = UpgradeLabel(c, TextTable::GetText(n::kModule29TextMaterial), -110, -360, 1);
    moneyCost = UIFactory::AddChildComponent<ui::RebuildWidget>(c, -95, -385, -0.01f);
    moneyCost->SetKind(0);
    moneyCost->SetDepth(1);
    upgradeButton = UIFactory::CreateWidget(c, TextTable::GetText(n::kModule29TextUpgrade), 0, -430, 125, 60, 24);
    upgradeButton->SetDepth(2);
    // A click, not the press: a held button's repeat calls the press
    // callback, and the button starts its repeat when it asks for the tip.
    uikit::UIEventRelay::Get(upgradeButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module29UpgradePanel::OnUpgradeClick);
    maxLabel = UpgradeLabel(c, TextTable::GetText(n::kModule29TextMax), -60, -400, 1);
    maxLabel->SetFontSize(22);
    maxLabel->SetColor(engine::Color(1, 0, 0, 1));
    maxLabel->gameObject()->SetActive(false);
    autoBuy = UIFactory::CreateGroupedToggle(c, TextTable::GetText(n::kModule29TextAutoBuy), -100, -472);
    autoBuy->gameObject()->SetName(n::kModule29AutoBuyName);
    // Ticking the box goes through this handler to the remembered answer and to the cost and hint
    // lines.
    autoBuy->stateHandler = engine::Callback<void(bool)>(this, &Module29UpgradePanel::OnCheckboxChanged);
    autoBuyCost = UIFactory::AddChildComponent<ui::RebuildWidget>(c, -65, -498, -0.01f);
    autoBuyCost->SetKind(3);
    autoBuyCost->SetDepth(1);
    autoBuyCost->gameObject()->SetActive(false);

    // The layout is chosen once, while the panel is built, so TrackA has to be set before OnInit
    // runs. Track A has no group text; its rows are hidden and the lines below move up into the
    // space.
    if (TrackA) {
        SetActive(titleBar2.get(), false);
        SetActive(title2.get(), false);
        SetActive(groupLabel.get(), false);
        Place(statsLabel.get(), -130, -105);
        statsLabel->SetSpacingY(5);
        Place(incrementsLabel.get(), 45, -105);
        incrementsLabel->SetSpacingY(5);
        for (size_t k = 0; k < arrows.size(); ++k) Place(arrows[k].get(), 35, -112 - 25 * float(k));
        Place(progressBar.get(), -115, -270);
        for (size_t k = 0; k < pips.size(); ++k) Place(pips[k].get(), -123 + 27 * float(k), -325);
        Place(materialLabel.get(), -110, -350);
        Place(moneyCost.get(), -95, -380, -0.01f);
    } else {
        upgradeButton->SetText(TextTable::GetText(n::kModule29TextUpgradeB));
    }
}

// Only ever adds arrows, hidden at first, and never removes any. Show calls it with the number of
// stats before it indexes arrows by stat, so a list longer than the four made at build time stays
// in range.
void Module29UpgradePanel::EnsureArrows(size_t keys) {
    if (!container) return;
    while (arrows.size() < keys) {
        const size_t k = arrows.size();
        // Once the panel is built, added arrows need the final spacing of their track: the third
        // sits at -112 - 50 = -162 on track A and at -103 - 44 = -147 on track B.
        const float y = TrackA && built ? -112 - 25 * float(k) : -103 - 22 * float(k);
        auto arrow = Bar(container.get(), n::kModule29ArrowSprite, 35, y, 20, 22, 3);
        arrow->gameObject()->SetName(n::kModule29ArrowPrefix + UpgradeDec(int64_t(k) + 1));
        arrow->gameObject()->SetActive(false);
        arrows.push_back(arrow);
    }
}

// Moves the panel in or out. Only the way out names a closing method; the flag in records the
// latest direction, so a late end of an earlier move can be recognised.
void Module29UpgradePanel::Slide(bool show) {
    auto args = [&](float x, bool done) {
        std::vector<engine::Value> a{"position", Vector3(x, 0, kZ), "duration", ui::GameGlobals::SlideInTime, "local",
                                     true};
        if (done) {
            a.push_back("onend");
            a.push_back(std::string(kSlideOutDoneMethod));
        }
        return tween::TweenEngine::BuildArgs(std::span<const engine::Value>(a));
    };
    if (show) {
        // Activated before the move starts, because a finished slide-out leaves the object
        // inactive.
        gameObject()->SetActive(true);
        in = true;
        if (outsideCollider) outsideCollider->SetEnabled(true);
        tween::TweenEngine::StartMove(gameObject(), args(kInX, false));
        return;
    }
    in = false;
    if (outsideCollider) outsideCollider->SetEnabled(false);
    // The object the panel stood in for comes back as the slide-out begins, not when it ends.
    if (RestoreObject) RestoreObject->SetActive(true);
    // Forgetting the stages here keeps a later opening from taking an old upgrade for a new one
    // and playing the effect.
    Module29UpgradeConfig::LastStageA = -1;
    Module29UpgradeConfig::LastStageB = -1;
    tween::TweenEngine::StartMove(gameObject(), args(kOutX, true));
}

void Module29UpgradePanel::OnSlideOutDone() {
    if (IsDestroyed() || !gameObject()) return;
    if (in) return;  // slid in again before the way out finished
    // Running moves are stopped before the object is switched off, so none is left to carry on
    // when it is shown again.
    tween::TweenEngine::StopAll(gameObject());
    gameObject()->SetActive(false);
    if (autoBuy) autoBuy->SetState(false);
}

// Reads the toggle itself instead of the argument. The state is also stored as the tip's answer,
// the one OnUpgradeClick looks up, so ticking or clearing the box changes whether the tip appears.
// The cost line and the hint take turns: one is shown when the other is hidden.
void Module29UpgradePanel::OnCheckboxChanged(bool) {
    const bool c = autoBuy && autoBuy->GetState();
    ui::KeyedTipPopup::answers[n::kModule29TipKey] = c;
    SetActive(autoBuyCost.get(), c);
    SetActive(hintLabel.get(), !c);
}

void Module29UpgradePanel::OnEffectLoaded(framework::LoadParam& result) {
    if (IsDestroyed() || !container) return;
    // An effect from an earlier load may still be flying; it is removed first, so there is one at
    // a time.
    if (effect) engine::Object::Destroy(effect.get());
    effect = {};
    const int32_t s = level % 10;
    // Picks the pip just filled. Level 23 has s = 3 and gives index 2, the third pip; level 30 has
    // s = 0 and gives index 9, the tenth, which completed the tier.
    const size_t i = s > 0 ? size_t(s - 1) : 9;
    engine::Handle<engine::GameObject> instance = scene::InstantiateAsset(result.bundle, n::kModule29EffectAsset);
    // The bundle is released once per load that delivered it, the effect
    // found or not.
    framework::ResourceLoader::Instance().Release(result.path);
    if (!instance) return;
    effect = instance;
    effect->transform()->SetParent(container->transform(), false);
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    if (i < pips.size() && pips[i]) effect->transform()->SetLocalPosition(pips[i]->transform()->localPosition());
    scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
    if (!entryCellObject) return;
    // Keeping the world position lets the effect start on the pip although its parent is now the
    // cell. The move then runs in the cell's own coordinates and ends at x 175, beside the side
    // tag at 177.
    effect->transform()->SetParent(entryCellObject->transform(), true);
    tween::TweenEngine::StartMove(
        effect.get(), tween::TweenEngine::BuildArgs(
                          {"position", Vector3(175, 0, 0), "duration", ui::GameGlobals::SlideInTime, "local", true}));
    // Waits for the move's duration and 0.2 more, so the effect is seen arriving before it is
    // destroyed.
    Invoke(kDestroyEffectMethod, ui::GameGlobals::SlideInTime + 0.2f);
}

void Module29UpgradePanel::DestroyEffect() {
    // Drops a pending call as well, so a direct call does not leave a second one waiting.
    CancelInvoke(kDestroyEffectMethod);
    if (effect) engine::Object::Destroy(effect.get());
    effect = {};
}

void Module29UpgradePanel::OnClose() {
    SubView::OnClose();
    if (effect) engine::Object::Destroy(effect.get());
    effect = {};
    if (background) background->DestroySprite();
    background = {};
}

// Fills the panel from an entry, for the first display and again after an upgrade. A value that is
// not an entry sets entry to null and leaves the old contents standing; SendUpgrade then does
// nothing. The grid is needed only to find the cell the effect flies to and may be null.
void Module29UpgradePanel::Show(const engine::Value& value, ui::ScrollGrid* grid) {
    const Module29EntryPtr* e = value.TryAs<Module29EntryPtr>();
    entry = e ? *e : nullptr;
    if (!entry || !container) return;
    int32_t remembered = 0, stage = 0;
    trackNode = Module29UpgradeConfig::TrackNode(entry->Id, TrackA);
    if (TrackA) {
        level = entry->LevelA;
        progress = entry->ProgressA;
        remembered = Module29UpgradeConfig::LastStageA;
        stage = entry->StageA;
    } else {
        level = entry->LevelB;
        progress = entry->ProgressB;
        remembered = Module29UpgradeConfig::LastStageB;
        stage = entry->StageB;
    }
    // SendUpgrade stored the stage before the request. If it was 3 and the entry now has 4, the
    // upgrade moved on and the effect is loaded; if it is still 3, only progress was gained. A
    // remembered 0 or -1 plays nothing.
    if (remembered >= 1 && remembered != stage) {
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule29EffectAsset, n::kModule29EffectFolder),
            framework::LoadCallback(this, &Module29UpgradePanel::OnEffectLoaded), {}, {}, {}, 2);
        if (grid && grid->GetList()) {
            for (auto& cell : grid->GetList()->GetComponentsInChildren<ui::ListItemView>()) {
                const Module29EntryPtr* d = cell->GetData().TryAs<Module29EntryPtr>();
                if (!d || !*d) break;  // a cell of other data ends the walk
                // Compared by id, so the cell is found even if it holds another object for the
                // same entry.
                if ((*d)->Id == entry->Id) {
                    entryCellObject = engine::Handle<engine::GameObject>(cell->gameObject());
                    break;
                }
            }
        }
    }
    // Cleared before the stats are checked, so an entry without a stat list shows empty columns
    // and not the figures of the entry before it.
    statsLabel->SetText("");
    incrementsLabel->SetText("");
    const framework::JsonValue* stats = Module29UpgradeConfig::NodeAt(trackNode, n::kModule29StatsKey);
    if (!stats || !stats->IsObject()) return;
    const std::vector<std::string> keys = Module29UpgradeConfig::StatKeysOf(stats);
    if (!keys.empty()) {
        const framework::JsonValue* first = stats->Find(keys[0]);
        // The list starts at level 0, so 101 values mean a last level of 100. The first stat
        // stands for the whole track, so the lists are expected to have equal lengths. A first
        // stat that is not a list gives 0, which makes any level from 0 up count as the last.
        maxLevel = first && first->IsArray() ? int32_t(first->AsArray().size()) - 1 : 0;
    }
    EnsureArrows(keys.size());
    for (auto& a : arrows) SetActive(a.get(), false);
    const std::string sep = TextTable::GetText(n::kModule29TextValueSeparator);
    const std::string line = TextTable::GetText(n::kModule29TextLineSeparator);
    std::string statsText, incText;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& k = keys[i];
        const int32_t cur = Module29UpgradeConfig::StatAt(stats, k, level);
        statsText +=
            ui::GameObjectUtil::BuildTextList(StatKeys::NameOf(k) + n::kModule29NameSeparator, n::kModule29StatColour) +
            sep + UpgradeDec(cur) + line;
        // The condition does not depend on the stat, so either each line gets a gain and an arrow
        // or none does, and the columns stay aligned. The gain is the difference to the next
        // level: 120 now and 150 next shows 30.
        if (entry->State == 1 && level < maxLevel) {
            const int32_t next = Module29UpgradeConfig::StatAt(stats, k, level + 1);
            SetActive(arrows[i].get(), true);
            incText += ui::GameObjectUtil::BuildTextList(sep + UpgradeDec(next - cur) + line, n::kModule29StatColour);
        }
    }
    statsLabel->SetText(statsText);
    incrementsLabel->SetText(incText);
    if (!TrackA) {
        const framework::JsonValue* groups = Module29UpgradeConfig::GetGroupTable();
        const std::string g = UpgradeDec(entry->GroupId);
        const std::string fmt = Module29UpgradeConfig::TextAt(groups, g + n::kModule29GroupFormatSuffix);
        // Below the last level the text announces the row at GroupRank with the next-level prefix.
        // At the last level nothing is left to announce, so it steps back one row, from 4 to 3 for
        // example, and drops the prefix.
        const int32_t r = level >= maxLevel ? entry->GroupRank - 1 : entry->GroupRank;
        const std::string rank = g + n::kModule29PathSeparator + UpgradeDec(r);
        // The sign is dropped because the text puts its own prefix before the number.
        const int32_t a = std::abs(Module29UpgradeConfig::IntAt(groups, rank + n::kModule29GroupValueA));
        const int32_t b = std::abs(Module29UpgradeConfig::IntAt(groups, rank + n::kModule29GroupValueB));
        std::string text = Module29UpgradeConfig::SafeFormat(
            fmt, {std::string(n::kModule29GroupValuePrefix) + UpgradeDec(a) + n::kModule29GroupSuffixA,
                  std::string(n::kModule29GroupValuePrefix) + UpgradeDec(b) + n::kModule29GroupSuffixB});
        if (level < maxLevel) text = TextTable::GetText(n::kModule29TextNextLevel) + text;
        groupLabel->SetText(text);
    }
    const int32_t maxProgress = Module29UpgradeConfig::IntAt(trackNode, n::kModule29MaxProgressKey);
    // At the last level the entry's own progress is ignored and the bar is drawn full.
    if (level >= maxLevel) progress = maxProgress;
    progressBar->SetValue(progress);
    progressBar->SetText(UpgradeDec(progress) + TextTable::GetText(n::kModule29TextProgressSeparator) +
                         UpgradeDec(maxProgress));
    progressBar->SetMax(maxProgress);
    const int32_t s = level % 10;
    for (size_t k = 0; k < pips.size(); ++k)
        SetSprite(pips[k].get(),
                  level >= maxLevel || int32_t(k) < s ? n::kModule29FullPipSprite : n::kModule29EmptyPipSprite);
    const float statsY = TrackA ? -105 : -95;
    const bool last = level >= maxLevel;
    SetActive(upgradeButton.get(), !last);
    SetActive(maxLabel.get(), last);
    // Without gains beside them the stats move from -130 to -60, nearer the middle of the panel.
    Place(statsLabel.get(), last ? -60 : -130, statsY);
    SetActive(materialLabel.get(), !last);
    SetActive(moneyCost.get(), !last);
    SetActive(autoBuy.get(), !last);
    if (last) {
        // The auto buy cost is hidden here because its visibility otherwise follows the toggle,
        // which is hidden too. Returning now also skips the cost lookup, as there is no next level
        // to pay for.
        SetActive(autoBuyCost.get(), false);
        return;
    }
    ShowCost();
}

// Works out what an upgrade at the present level takes, and keeps in autoBuyCost_ the price of
// whatever the player lacks. OnUpgradeClick relies on that sum, so it starts from 0 at each call.
void Module29UpgradePanel::ShowCost() {
    autoBuyCost_ = 0;
    const std::string L = UpgradeDec(level);
    const int32_t item =
        Module29UpgradeConfig::IntAt(trackNode, n::kModule29MaterialPrefix + L + n::kModule29MaterialItemSuffix);
    const int32_t need =
        Module29UpgradeConfig::IntAt(trackNode, n::kModule29MaterialPrefix + L + n::kModule29MaterialCountSuffix);
    const std::string itemId = UpgradeDec(item);
    if (!ui::ItemUtil::HasAtLeast(itemId, need)) {
        const int32_t have = ui::ItemUtil::OwnedCount(itemId);
        auto data = ItemCatalog::Instance().CreateItem(itemId);
        // Only the shortfall is priced: 10 needed, 7 owned and a price of 5 add 15. An item the
        // catalogue cannot create adds nothing.
        autoBuyCost_ += (data ? data->price : 0) * (need - have);
    }
    materialLabel->gameObject()->SetName(itemId);
    std::string description;
    try {
        description = ui::ItemUtil::BuildDescription(itemId, need, materialLabel.get(), 2, 1);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("Module29 upgrade panel: ") + e.what());  // the item is not configured
    }
    materialLabel->SetText(UpgradeT(100505) + description);
    const int32_t money = Module29UpgradeConfig::IntAt(trackNode, n::kModule29MoneyPrefix + L);
    autoBuyCost_ += ItemCatalog::Instance().CheckAmount(money);
    moneyCost->SetObject(scene::CostCheck::Check(money, 4, true));
    // The 3 matches the index of the currency name that the tip's text uses in OnUpgradeClick;
    // changing one without the other would show the cost and its name in different currencies.
    autoBuyCost->SetObject(scene::CostCheck::Check(autoBuyCost_, 3, true));
}

// Decides between sending at once and asking first. Each path sets autoBuyConfirmed before
// SendUpgrade can run, so a confirmation from an earlier click does not carry over.
void Module29UpgradePanel::OnUpgradeClick(engine::GameObject*) {
    const bool checked = autoBuy && autoBuy->GetState();
    // Nothing is missing, or the ticked box already agrees to buying it. SendUpgrade reads the box
    // itself, so the confirmed flag can be false here.
    if (checked || autoBuyCost_ < 1) {
        autoBuyConfirmed = false;
        SendUpgrade();
        return;
    }
    if (ui::KeyedTipPopup::Answered(n::kModule29TipKey)) {
        // The player chose to buy what is missing without asking again.
        autoBuyConfirmed = true;
        SendUpgrade();
        if (upgradeButton) upgradeButton->StartRepeat();
        return;
    }
    // Set before the tip is shown because its confirm button calls SendUpgrade without arguments,
    // and the flag is how the consent reaches the request. If the player declines, nothing is
    // sent, and the next click sets the flag anew.
    autoBuyConfirmed = true;
    ui::KeyedTipPopup::SetVisible(false);
    const std::string text = Module29UpgradeConfig::SafeFormat(
        TextTable::GetText(n::kModule29TextTip),
        {UpgradeDec(autoBuyCost_), TextTable::GetText(scene::CostCheck::kNameKeys[3])});
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module29UpgradePanel::SendUpgrade);
    ui::KeyedTipPopup::Show(n::kModule29TipKey, text, confirm, {}, TextTable::GetText(n::kModule29TextTipButton),
                            UpgradeT(105494));
    if (upgradeButton) upgradeButton->StartRepeat();
}

// Sends the entry's id and the auto buy choice for the panel's track. It does nothing without an
// entry, which matters because the tip may call it some time after the click.
void Module29UpgradePanel::SendUpgrade() {
    if (!entry) return;
    Module29KeyTable table;
    table[n::kModule29KeyId] = engine::Value(entry->Id);
    // True if the box is ticked or the player agreed through the tip, now or by a remembered
    // answer.
    table[n::kModule29KeyAutoBuy] = engine::Value((autoBuy && autoBuy->GetState()) || autoBuyConfirmed);
    if (TrackA) {
        // Recorded before the note goes out, so that a Show caused by the reply has the old stage
        // to compare with. Each track has its own slot and its own note.
        Module29UpgradeConfig::LastStageA = entry->StageA;
        framework::Send(framework::AppFacade::Instance(), Module29UpgradeNote::Module31Upgrade, table);
    } else {
        Module29UpgradeConfig::LastStageB = entry->StageB;
        framework::Send(framework::AppFacade::Instance(), Module29UpgradeNote::Module30Upgrade, table);
    }
}

}  // namespace features
