/*
 * Shows the local player's PlayerEntries as a scrolling list of rows and turns a click on a row
 * into travel to that entry's position. The panel builds its grid first and fills it a little
 * later through a delayed reload; from then on it copies the entries into values that the grid
 * hands to its cells. Each cell keeps its own copy of an entry, so a change in the player's list
 * shows only after a reload or a refresh of that one entity. The live panel and the selected cell
 * sit in two slots shared by the whole file, which is how a clicked cell finds the one to
 * deselect.
 */
#include "features/module94/TargetListPanel.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75Data.h"
#include "features/module78/Module78Data.h"
#include "features/module94/Module94Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/text/Texts.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/ActorEntity.h"
#include "scene/main/MainSceneHost.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using ui::UIFactory;

const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kRed(1, 0, 0, 1);

// The slot is a local static, so it is constructed on first use and does not depend on the order
// in which other files' statics are set up.
engine::Handle<TargetListPanel>& PanelSlot() {
    static engine::Handle<TargetListPanel> slot;
    return slot;
}

engine::Handle<TargetListCell>& SelectedSlot() {
    static engine::Handle<TargetListCell> slot;
    return slot;
}

// Null when there is no local player or when it is not a LocalPlayerData; callers test for that.
std::shared_ptr<framework::LocalPlayerData> Own() {
    return std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
}

engine::Handle<uikit::UILabel> CellLabel(engine::GameObject* parent, int x, const char* name) {
    auto label = UIFactory::CreateLabel(parent, "", x, 0, 100, 30, 20);
    // Depth 1 keeps the text above the selection sprite, which a cell creates at depth 0.
    label->SetDepth(1);
    label->gameObject()->SetName(name);
    return label;
}

// The scene's navigator finds a way to the entity.
bool Reachable(int64_t entityId) {
    auto* host = engine::Service<scene::ITargetingHost>::Find();
    if (!host) return false;
    std::shared_ptr<scene::ActorEntity> actor = host->FindEntity(entityId);
    // An entity the host cannot find counts as unreachable.
    return actor && host->Navigate(*actor);
}

}  // namespace

// ---------------------------------------------------------------- the cell

engine::Color TargetListCell::GradeColour(int32_t grade) {
    const auto& colours = ui::ItemUtil::ColorTable();
    // The subtraction runs in 64 bits, so an extreme grade cannot overflow before the range check.
    // A grade equal to kFirstGrade gives index 0; one below it gives -1 and falls back to white.
    const int64_t index = int64_t(grade) - kFirstGrade;
    if (index < 0 || index >= int64_t(colours.size())) return kWhite;
    return colours[std::size_t(index)];
}

void TargetListCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &TargetListCell::OnClick);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    nameLabel = CellLabel(go, 10, n::kTargetCellNameLabel);
    valueLabel = CellLabel(go, 150, n::kTargetCellValueLabel);
}

void TargetListCell::Refresh(const engine::Value& data) {
    // Data of another type leaves the previous entry in place, and the cell is drawn from that.
    if (const auto* record = data.TryAs<framework::Module75Data>()) entry = *record;
    if (!entry || !nameLabel || !valueLabel) return;
    const engine::Color grade = GradeColour(entry->SecondValue);
    nameLabel->SetColor(grade);
    valueLabel->SetColor(grade);
    nameLabel->SetText(entry->Name);
    valueLabel->SetText(Module78Helper::FormatThousands(entry->Value));
    // On this map reachability replaces the grade colour set above: red for an entity the
    // navigator finds a way to, white for the rest.
    if (!scene::SceneState::IsMap70301()) return;
    const engine::Color shown = Reachable(entry->Id) ? kRed : kWhite;
    nameLabel->SetColor(shown);
    valueLabel->SetColor(shown);
}

void TargetListCell::SetSelected(bool selected) {
    // The sprite is created on the first call, even one that deselects, and later calls only
    // toggle it.
    if (!selectionButton) {
        selectionButton = UIFactory::CreateButton(gameObject(), n::kTargetCellSelectionSprite, 118, 0);
        selectionButton->SetDimensions(235, 35);
        selectionButton->SetDepth(0);
        selectionButton->gameObject()->SetName(n::kTargetCellSelectionName);
    }
    selectionButton->gameObject()->SetActive(selected);
}

void TargetListCell::OnClick(engine::GameObject*) {
    // The old cell is deselected before this one is selected, so clicking the row that is already
    // selected leaves it selected.
    if (TargetListCell* previous = TargetListPanel::SelectedCell()) previous->SetSelected(false);
    TargetListPanel::SetSelectedCell(this);
    SetSelected(true);
    ui::PeriodicActionService::Instance().Stop();
    // A cell without an entry still becomes selected and stops the periodic action, but starts no
    // travel and leaves the target ids alone.
    if (!entry) return;
    framework::IndexPair target;
    target.First = entry->MapId;
    target.X = float(entry->PosX);
    target.Y = float(entry->PosY);
    ui::AutoTravel::pendingRequest = target;
    ui::AutoTravel::GoTo(target);
    scene::SkillTargetState::selectedTargetId = entry->Id;
    Module75Helper::targetEntityId = entry->Id;
}

// Blanks the labels before dropping their handles. Refresh then returns early until Build has made
// new labels.
void TargetListCell::Clear() {
    for (auto* label : {&nameLabel, &valueLabel}) {
        if (*label) (*label)->SetText("");
        *label = {};
    }
    selectionButton = {};
}

// ---------------------------------------------------------------- the panel

TargetListPanel* TargetListPanel::Instance() { return PanelSlot().get(); }

TargetListCell* TargetListPanel::SelectedCell() { return SelectedSlot().get(); }

// Null empties the slot, leaving no cell selected.
void TargetListPanel::SetSelectedCell(TargetListCell* cell) {
    SelectedSlot() = cell ? engine::Handle<TargetListCell>(cell) : engine::Handle<TargetListCell>();
}

// Without a local player the list is empty, so a reload then shows no rows.
std::vector<engine::Value> TargetListPanel::Entries() {
    std::vector<engine::Value> list;
    if (auto own = Own())
        for (const auto& entry : own->PlayerEntries) list.emplace_back(entry);
    return list;
}

TargetListPanel::TargetListPanel() { PanelSlot() = engine::Handle<TargetListPanel>(this); }

void TargetListPanel::Awake() { PanelSlot() = engine::Handle<TargetListPanel>(this); }

TargetListPanel::~TargetListPanel() {
    // The slot is emptied only if it still names this panel, so destroying an older panel does not
    // unregister a newer one.
    if (PanelSlot().get() == this) PanelSlot() = {};
}

void TargetListPanel::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kTargetListPanelName);
    background = UIFactory::CreateButton(go, n::kTargetListBackSprite, 120, -75);
    background->SetDepth(-1);
    background->SetDimensions(248, 224);
    titleLabel =
        UIFactory::CreateLabel(go, framework::TextTable::GetText(n::kTargetListTitleText), 73, 20, 100, 30, 20);
    titleLabel->SetDepth(1);
    titleLabel->gameObject()->SetName(n::kTargetListTitleName);
    grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kTargetListGridName, kClip.x, kClip.y,
                                            kClip.z, kClip.w);
    grid->SetupCells<TargetListCell>(35, 236, 1, 1, 0, 118);
    grid->SetLayout(0, -15, -1);
    grid->SetScrollBarVisible(false);
    grid->SetDepth(5);
    // The reload is invoked by name, the one RegisterType binds to Reload.
    Invoke(n::kTargetListReloadMethod, kReloadDelay);
}

void TargetListPanel::Reload() {
    if (!grid) return;
    std::vector<engine::Value> list = Entries();
    // Taken before the list is moved into the grid, after which its size can't be relied on.
    // Exactly kDraggableAbove entries still leave dragging off; one more turns it on.
    const bool draggable = list.size() > std::size_t(kDraggableAbove);
    grid->Reload(std::move(list));
    grid->EnableDragArea(draggable);
}

void TargetListPanel::RefreshEntry(int64_t entityId) {
    if (!grid || !grid->GetList()) return;
    // The cells keep copies: each one showing the entity takes the entry as
    // the own list holds it now.
    auto own = Own();
    for (const auto& cell : grid->GetList()->cells) {
        if (!cell) continue;
        const auto* shown = cell->GetData().TryAs<framework::Module75Data>();
        if (!shown || shown->Id != entityId) continue;
        // The cell's present data is the fallback when the player's list no longer holds the
        // entity. If several entries share the id, the last one wins.
        engine::Value fresh = cell->GetData();
        if (own)
            for (const auto& entry : own->PlayerEntries)
                if (entry.Id == entityId) fresh = engine::Value(entry);
        cell->SetData(std::move(fresh));
    }
}

void TargetListPanel::Show(bool shown) {
    gameObject()->SetActive(shown);
    // The clip rectangle is applied again on every call, whether showing or hiding.
    if (grid) grid->SetClipRect(kClip.x, kClip.y, kClip.z, kClip.w);
}

void TargetListPanel::RegisterType() {
    engine::Class<TargetListPanel>(n::kTargetListPanelName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kTargetListReloadMethod, &TargetListPanel::Reload);
    engine::Class<TargetListCell>("TargetListCell").Base<ui::ListCell>();
}

}  // namespace features
