#include "features/module65/Module65PagedListWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Names.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/GameDelegates.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/GroupedToggle.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;

// The grid: its clip rectangle, content place and depth above the window.
constexpr float kClipX = 335, kClipY = -143, kClipW = 750, kClipH = 342;
constexpr int32_t kGridX = 171, kGridY = -176;
constexpr int32_t kBarX = 779, kBarY = -275;
constexpr int32_t kLoadingX = 323, kLoadingY = -435;
constexpr float kParentLift = 46, kParentZ = -10;

constexpr int32_t kRowHeight = 56, kRowWidth = 785, kRowOffsetX = 340;
const engine::Color kPagedListWindowGreen{0, 1, 0, 1}, kPagedListWindowWhite{1, 1, 1, 1};

std::string Text(const char* key) { return framework::TextTable::GetText(key); }

engine::Handle<uikit::UILabel> CellLabel(engine::GameObject* parent, float x, const char* name) {
    auto label = ui::UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    label->gameObject()->SetName(name);
    label->transform()->SetLocalPosition(engine::Vector3(x, 12, 0));
    return label;
}

const Module65State* PagedListWindowOwnState() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module65StateOf(*own) : nullptr;
}

}  // namespace

bool Module65StateCellSelected(ui::ListItemView& cell) {
    if (auto* cells = engine::Service<IModule65StateCells>::Find()) return cells->IsSelected(cell);
    auto* plain = dynamic_cast<Module65StateCell*>(&cell);
    return plain && plain->IsSelected();
}
void Module65StateCellDone(ui::ListItemView& cell) {
    if (auto* cells = engine::Service<IModule65StateCells>::Find()) return cells->MarkDone(cell);
    if (auto* plain = dynamic_cast<Module65StateCell*>(&cell)) plain->MarkDone();
}
void Module65StateCellPending(ui::ListItemView& cell) {
    if (auto* cells = engine::Service<IModule65StateCells>::Find()) return cells->MarkPending(cell);
    if (auto* plain = dynamic_cast<Module65StateCell*>(&cell)) plain->MarkPending();
}

void Module65StateCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!rankLabel) rankLabel = CellLabel(go, -70, "Rank");
    if (!nameLabel) nameLabel = CellLabel(go, -10, "Name");
    if (!numberLabel) numberLabel = CellLabel(go, 116, "Number");
    if (!pointsLabel) pointsLabel = CellLabel(go, 194, "Points");
    if (selectable && !selectToggle) {
        selectToggle = ui::UIFactory::CreateGroupedToggle(go, Text(n::kModule65TextEntryPending), 280, 0);
    }
}

void Module65StateCell::HookB(const engine::Value& data) {
    const auto* s = data.TryAs<Module65State>();
    if (!s) return;
    state = *s;
    if (rankLabel) rankLabel->SetText(std::to_string(s->Rank));
    if (nameLabel) nameLabel->SetText(s->Name);
    if (numberLabel) numberLabel->SetText(std::to_string(s->Number));
    if (pointsLabel) pointsLabel->SetText(std::to_string(s->Points));
    const Module65State* own = PagedListWindowOwnState();
    const engine::Color& c = own && own->Id == s->Id ? kPagedListWindowGreen : kPagedListWindowWhite;
    for (auto* l : {rankLabel.get(), nameLabel.get(), numberLabel.get(), pointsLabel.get()})
        if (l) l->SetColor(c);
    if (selectToggle)
        selectToggle->SetText(Text(state.RowValue2 == 1 ? n::kModule65TextEntryDone : n::kModule65TextEntryPending));
}

bool Module65StateCell::IsSelected() const { return selectToggle && selectToggle->GetState(); }

void Module65StateCell::MarkDone() {
    state.RowValue2 = 1;
    if (const auto* s = data.TryAs<Module65State>()) {
        Module65State changed = *s;
        changed.RowValue2 = 1;
        data = engine::Value(changed);
    }
    if (selectToggle) selectToggle->SetText(Text(n::kModule65TextEntryDone));
}

void Module65StateCell::MarkPending() {
    state.RowValue2 = 0;
    if (const auto* s = data.TryAs<Module65State>()) {
        Module65State changed = *s;
        changed.RowValue2 = 0;
        data = engine::Value(changed);
    }
    if (selectToggle) selectToggle->SetText(Text(n::kModule65TextEntryPending));
}

std::vector<engine::Value> Module65PageRows(const Module65Body& page) {
    auto it = page.find(Module65Keys::Items);
    if (it == page.end()) return {};
    if (const auto* boxed = it->second.TryAs<std::vector<engine::Value>>()) return *boxed;
    std::vector<engine::Value> rows;
    if (const auto* typed = it->second.TryAs<std::vector<Module65State>>())
        for (const Module65State& s : *typed) rows.emplace_back(s);
    return rows;
}

Module65PagedListWindow::Module65PagedListWindow() = default;
Module65PagedListWindow::~Module65PagedListWindow() = default;

void Module65PagedListWindow::BuildList() {
    Init(kWidth, kHeight);
    if (grid) return;
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule65PagedGridName, kClipX,
                                            kClipY, kClipW, kClipH);
    grid->SetLayout(kGridX, kGridY, 0);
    grid->SetScrollBarPosition(kBarX, kBarY, 0);
    grid->loadNextEnabled = true;
    grid->onLoadNext = framework::GameDelegate(this, &Module65PagedListWindow::OnScrollEnd);
    grid->SetLoadingLabelPosition(kLoadingX, kLoadingY);
    grid->SetDepth(GetPanelDepth() + 1);
}

void Module65PagedListWindow::SetupStateCells(bool entries) {
    if (!grid) return;
    if (auto* cells = engine::Service<IModule65StateCells>::Find()) {
        if (entries)
            cells->SetupEntryCells(*grid, kRowHeight, kRowWidth, kRowOffsetX);
        else
            cells->SetupRankCells(*grid, kRowHeight, kRowWidth, kRowOffsetX);
    } else if (entries) {
        grid->SetupCells<Module65EntryStateCell>(kRowHeight, kRowWidth, 1, 1, 0, kRowOffsetX);
    } else {
        grid->SetupCells<Module65StateCell>(kRowHeight, kRowWidth, 1, 1, 0, kRowOffsetX);
    }
}

void Module65PagedListWindow::SetupModule70RankCells() {
    if (!grid) return;
    if (auto* module70 = engine::Service<IModule70RankCells>::Find())
        module70->SetupModule70RankCells(*grid, kRowHeight, kRowWidth, kRowOffsetX);
    else if (auto* cells = engine::Service<IModule65StateCells>::Find())
        cells->SetupRankCells(*grid, kRowHeight, kRowWidth, kRowOffsetX);
    else
        grid->SetupCells<Module65StateCell>(kRowHeight, kRowWidth, 1, 1, 0, kRowOffsetX);
}

void Module65PagedListWindow::Layout() {
    WindowBase::Layout();
    SetParentPosition(float(-(width / 2)), float(height / 2) + kParentLift, kParentZ);
    if (grid && pendingPage_) {
        Module65Body pending = std::move(*pendingPage_);
        pendingPage_.reset();
        SetPageData(&pending);
    }
}

void Module65PagedListWindow::ShowWindow() {
    Show();
    gameObject()->SetActive(true);
}

void Module65PagedListWindow::Hide() { gameObject()->SetActive(false); }

void Module65PagedListWindow::OnCloseClicked(engine::GameObject*) { Close(); }

void Module65PagedListWindow::OnScrollEnd() {
    const int32_t last = page++;
    if (last < totalPages)
        RequestPage();
    else
        ShowNotice(framework::TextTable::GetTextById(kLastPageText));
}

void Module65PagedListWindow::SetPageData(const Module65Body* data) {
    if (!data) return;
    if (!grid) {
        pendingPage_ = *data;
        return;
    }
    const int32_t* number = BodyEntry<int32_t>(*data, Module65Keys::Page);
    const int32_t* count = BodyEntry<int32_t>(*data, Module65Keys::PageCount);
    if (!number || !count) {
        engine::Debug::LogError("Module65 list: a page without its number or count; dropped");
        return;
    }
    page = *number;
    totalPages = *count;
    std::vector<engine::Value> rows = Module65PageRows(*data);
    if (page == 1)
        grid->Reload(std::move(rows));
    else
        grid->AppendPage(rows);
    grid->ResetList();
}

void Module65PagedListWindow::Close() {
    WindowBase::Close();
    if (auto* module71 = engine::Service<IModule71WindowView>::Find())
        if (module71->Exists()) module71->SetModelVisible(true);
}

}  // namespace features
