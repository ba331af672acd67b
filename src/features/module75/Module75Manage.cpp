/*
 * Builds the management page when it is shown and tears it down when it is hidden, and turns the
 * ticks on its list cells into requests. The ticks live in the cells, not in the records, so each
 * button handler walks the grid's current cells to read or set them. The removal handlers gather
 * ids and pass through one shared question, which parks the ids in the page until the answer
 * comes. Requests leave as notifications through the facade; no handler here edits the record list
 * itself.
 */
#include "features/module75/Module75Manage.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Names.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr float kFrameX = 457, kFrameY = -174;
constexpr int32_t kFrameW = 918, kFrameH = 328, kFrameDepth = 1;
// The list: two columns of cells 438 wide.
constexpr float kClipX = 400, kClipY = -105, kClipW = 886, kClipH = 310;
// Two cells of 438 take 876 of the clip's width of 886, so a wider cell or a third column needs a
// wider clip.
constexpr int32_t kCellH = 105, kCellW = 438, kCellsPerLine = 2, kRows = 1, kStartY = 0;
constexpr float kStartX = 183;
constexpr int32_t kGridX = 53, kGridY = -67, kGridZ = -2;
constexpr int32_t kButtonW = 125, kButtonH = 60, kButtonFont = 24, kButtonY = -375, kButtonZ = -10;
constexpr int32_t kDialogFont = 24, kDialogW = 400, kDialogH = 250;
constexpr int32_t kTitleText = 100004, kAskText = 100031, kAskSecondText = 100032;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// A rebuild makes the part again: the old one goes, so that no old button
// stays under the new one and answers a tap as well.
template <class T>
void Drop(engine::Handle<T>& field) {
    if (field) engine::Object::Destroy(field->gameObject());
    // Build makes a part only while its handle is empty, so the handle must be cleared along with
    // the object.
    field = {};
}

}  // namespace

// Defined here and not in the header because the grid's unique_ptr needs the complete ScrollGrid
// type, which the header only declares forward.
Module75Page5::Module75Page5() = default;
Module75Page5::~Module75Page5() = default;

void Module75Page5::Awake() {
    gameObject()->SetName(n::kModule75ManagePageName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

// Can be called again at any time: each part is made only if its handle is empty. Without a state
// the records of the last call or SetList stay in use.
void Module75Page5::Build() {
    engine::GameObject* go = gameObject();
    if (Module75State* state = OwnModule75State()) records = state->list1;
    if (!frame) {
        frame = UIFactory::CreateButton(go, n::kModule75FrameSprite, kFrameX, kFrameY);
        frame->SetDimensions(kFrameW, kFrameH);
        frame->SetDepth(kFrameDepth);
    }
    if (!grid) {
        // The switch is static and shared by all lists of this cell, so it is set before the grid
        // exists; otherwise a value left by another page would decide.
        Module75ListCell::showProfileButton = false;
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule75ListName, kClipX, kClipY,
                                                kClipW, kClipH);
        grid->SetupCells<Module75ListCell>(kCellH, kCellW, kCellsPerLine, kRows, kStartY, kStartX);
        grid->SetLayout(kGridX, kGridY, kGridZ);
        grid->SetPaged(false);
        grid->SetScrollBarVisible(false);
        grid->SetDepth(ui::WindowManager::NextDepth());
        // Must follow the creation of the grid, since SetList only stores the list without one. It
        // gets a copy because it assigns its argument to records.
        SetList(Module75List(records));
    }
    struct Row {
        engine::Handle<ui::SpriteButton>* field;
        const char* key;
        const char* name;
        int32_t x;
        void (Module75Page5::*handler)(engine::GameObject*);
    };
    // The x positions step by 150 and a button is 125 wide, which leaves 25 between neighbours. A
    // button added here also needs its Drop in OnPageHide.
    const Row rows[] = {
        {&removeInvertedButton, n::kModule75ManageRemoveInvertedText, n::kModule75ManageRemoveInvertedName, 135,
         &Module75Page5::RemoveInverted},
        {&removeCheckedButton, n::kModule75ManageRemoveCheckedText, n::kModule75ManageRemoveCheckedName, 285,
         &Module75Page5::RemoveChecked},
        {&removeAllButton, n::kModule75ManageRemoveAllText, n::kModule75ManageRemoveAllName, 435,
         &Module75Page5::RemoveAll},
        {&moveToList3Button, n::kModule75ManageMoveText, n::kModule75ManageMoveName, 585,
         &Module75Page5::MoveCheckedToList3},
        {&clearChecksButton, n::kModule75ManageClearText, n::kModule75ManageClearName, 735,
         &Module75Page5::ClearChecks},
    };
    for (const Row& row : rows) {
        if (*row.field) continue;
        auto button = UIFactory::CreateWidget(go, "", 0, 0, kButtonW, kButtonH, kButtonFont);
        button->SetText(TextTable::GetText(row.key));
        button->SetPosition(row.x, kButtonY, kButtonZ);
        button->SetSize(kButtonW, kButtonH);
        button->gameObject()->SetName(row.name);
        button->onClick = uikit::UIObjectEventHandler::Callback(this, row.handler);
        *row.field = button;
    }
}

// While the page is hidden there is no grid, and the list is only remembered.
void Module75Page5::SetList(const Module75List& list) {
    records = list;
    if (!grid) return;
    std::vector<engine::Value> items;
    items.reserve(list.size());
    for (const Module75Record& record : list) items.emplace_back(record);
    grid->Reload(std::move(items));
    grid->ResetList();
}

// Gives an empty result without a grid or its inner list, so the handlers need no check of their
// own. The pointers are borrowed from the grid: use them at once and don't store them.
std::vector<Module75ListCell*> Module75Page5::Cells() const {
    std::vector<Module75ListCell*> cells;
    if (!grid || !grid->GetListB()) return cells;
    for (const auto& cell : grid->GetListB()->cells)
        if (auto* listCell = dynamic_cast<Module75ListCell*>(cell.get())) cells.push_back(listCell);
    return cells;
}

std::vector<int64_t> Module75Page5::CheckedIds() const {
    std::vector<int64_t> ids;
    for (Module75ListCell* cell : Cells())
        if (cell->GetChecked()) ids.push_back(cell->GetRecordId());
    return ids;
}

// With cells 1, 2 and 3 and only 2 ticked, the ticks move to 1 and 3 and those two ids go to the
// question. If all were ticked, none remain and the notice appears instead.
void Module75Page5::RemoveInverted(engine::GameObject*) {
    std::vector<int64_t> ids;
    for (Module75ListCell* cell : Cells()) {
        cell->SetChecked(!cell->GetChecked());
        if (cell->GetChecked()) ids.push_back(cell->GetRecordId());
    }
    ConfirmRemove(ids);
}

void Module75Page5::RemoveChecked(engine::GameObject*) { ConfirmRemove(CheckedIds()); }

void Module75Page5::RemoveAll(engine::GameObject*) {
    std::vector<int64_t> ids;
    for (Module75ListCell* cell : Cells()) {
        cell->SetChecked(true);
        ids.push_back(cell->GetRecordId());
    }
    ConfirmRemove(ids);
}

// An empty selection ends in a notice and leaves pendingIds untouched.
void Module75Page5::ConfirmRemove(const std::vector<int64_t>& ids) {
    if (ids.empty()) {
        ShowNotice(TextTable::GetText(n::kModule75ManageNothingText));
        return;
    }
    // The confirm callback takes no arguments, so the ids have to wait in the page, and be there
    // before the dialog opens.
    pendingIds = ids;
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(this, &Module75Page5::OnRemoveConfirmed);
    ui::ConfirmDialog::Instance()->Show(Text(kAskText), std::move(confirm), Text(kAskSecondText), {}, 0, false,
                                        kDialogFont, kDialogW, kDialogH);
}

void Module75Page5::OnRemoveConfirmed() {
    if (pendingIds.empty()) return;
    framework::Send(framework::AppFacade::Instance(), Module75Note::RemoveFromList1, pendingIds);
}

// Goes out at once, without a question: one body carries the ticked ids and the kind that names
// list 3 as the target.
void Module75Page5::MoveCheckedToList3(engine::GameObject*) {
    Module75BodyTable body;
    body[n::kModule75IdsKey] = engine::Value(CheckedIds());
    body[n::kModule75KindKey] = engine::Value(Module75Helper::kind3);
    framework::Send(framework::AppFacade::Instance(), Module75Note::AddToList, body);
}

void Module75Page5::ClearChecks(engine::GameObject*) {
    for (Module75ListCell* cell : Cells()) cell->SetChecked(false);
}

void Module75Page5::OnPageShow() {
    Build();
    Module75Helper::currentPage = Module75Helper::page5Index;
    Module75Helper::pageDepth = ui::WindowManager::NextDepth();
}

// Undoes Build, so the next OnPageShow makes every part afresh. The grid's Destroy has to run
// before reset gives up the object; records and pendingIds are kept.
void Module75Page5::OnPageHide() {
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    Drop(removeInvertedButton);
    Drop(removeCheckedButton);
    Drop(clearChecksButton);
    Drop(moveToList3Button);
    Drop(removeAllButton);
    Drop(frame);
}

std::string Module75Page5::GetPageTitle() const { return Text(kTitleText); }
std::string Module75Page5::GetPageName() const { return n::kModule75ManagePageName; }

}  // namespace features
