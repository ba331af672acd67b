/*
 * Runs two list windows for a team: one shows applicants or players to invite, the other shows
 * candidates that can be ticked and invited together. Building a window registers its mediator,
 * and a request for the list follows. The reply comes back as a notification; the mediator copies
 * its entries with RowsOf and the window loads them into its list. Invite rows reach their window
 * through the static handle gInvite, while the candidate window reads the ticks of its cells.
 * Close removes the mediator, so later replies find no listener.
 */
#include "features/instance/InstanceTeam.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/instance/InstanceLobby.h"
#include "features/messages/MessageCopy.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/windows/WindowWidgets.h"
#include "features/world/TeamRoster.h"
#include "framework/mvc/AppFacade.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0304.h"
#include "net/messages/Msg0405.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1079.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

std::string Text(const char* key) { return TextTable::GetText(key); }

// The factory takes whole coordinates, so the exact position is set afterwards. That also comes
// after SetPivot, so x and y refer to the final pivot.
engine::Handle<uikit::UILabel> TeamLabel(engine::GameObject* parent, const std::string& text, float x, float y,
                                         int size = 20, int pivot = Pivot::Center) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, size);
    l->SetPivot(pivot);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    l->SetDepth(3);
    return l;
}

// The rows of a list reply of the request hub's proxy (the server's invite
// and candidate lists), as the windows' list notes carry them.
template <class Row, class Reply>
std::vector<std::shared_ptr<const Row>> RowsOf(const std::shared_ptr<const Reply>* reply) {
    // A missing body, an empty pointer in it and empty entries are tolerated; the first two give
    // an empty list. Entries are copied, so the windows do not share the reply's messages.
    std::vector<std::shared_ptr<const Row>> rows;
    if (reply && *reply)
        for (const auto& e : (*reply)->entries)
            if (e) rows.push_back(CopyMessage(*e));
    return rows;
}

}  // namespace

// ---------------------------------------------------------------- invite window

Feature52MediatorD::Feature52MediatorD(TeamInviteWindow* window) : WindowMediator(NAME, window) {}

// The applicants note's name comes from the team service at run time. If no service is found when
// the interests are listed, the mediator asks for the invite reply alone.
std::vector<std::string> Feature52MediatorD::ListNotificationInterests() {
    std::vector<std::string> names{HubReplyNote::Msg0304List.Name()};
    if (const ITeamRoster* team = engine::Service<ITeamRoster>::Find())
        names.insert(names.begin(), team->ApplicantsChangedNote());
    return names;
}

// Both sources end in the same list: an applicants change makes the window read the roster, an
// invite reply brings its rows along. Whichever arrives last replaces the rows shown.
void Feature52MediatorD::HandleNotification(framework::INotification& notification) {
    TeamInviteWindow* window = Window();
    if (!window) return;
    const ITeamRoster* team = engine::Service<ITeamRoster>::Find();
    if (team && notification.Name() == team->ApplicantsChangedNote())
        window->ShowApplicants();
    else if (HubReplyNote::Msg0304List.Matches(notification)) {
        // The request hub's proxy passes the server's invite list on as its reply.
        const auto rows = RowsOf<net::Msg1045>(framework::BodyOf(HubReplyNote::Msg0304List, notification));
        window->ShowInviteList(&rows);
    }
}

// ---- the invite list's row

void TeamInviteCell::OnBuild() {
    engine::GameObject* go = gameObject();
    background = SizedSprite(go, n::kInstanceInviteSelectSprite, 193, -25, 385, 45, -1);
    background->transform()->SetLocalPosition(Vector3(193, -25, 0.5f));
    background->gameObject()->SetActive(false);
    nameLabel = TeamLabel(go, Text(n::kInstanceTextInvitePlaceholder), 33, -25);
    nameLabel->gameObject()->SetName(n::kInstanceInviteNameLabel);
    powerLabel = TeamLabel(go, Text(n::kInstanceTextHeaderPower), 137, -25);
    powerLabel->gameObject()->SetName(n::kInstanceInvitePowerLabel);
    levelLabel = TeamLabel(go, Text(n::kInstanceTextHeaderLevel), 264, -25);
    levelLabel->gameObject()->SetName(n::kInstanceInviteLevelLabel);
    // Accept and invite occupy the same spot and share one handler. HookB shows one of the two,
    // according to the row's applicant flag, and OnRowAction uses the same flag to choose the
    // note.
    acceptButton = UIFactory::CreateWidget(go, Text(n::kInstanceTextAccept), 356, -25, 83, 49, 24);
    acceptButton->SetDepth(1);
    acceptButton->onClick = uikit::UIObjectEventHandler::Callback(this, &TeamInviteCell::OnClick);
    inviteButton = UIFactory::CreateWidget(go, Text(n::kInstanceTextInviteOne), 356, -25, 83, 49, 24);
    inviteButton->SetDepth(2);
    inviteButton->onClick = uikit::UIObjectEventHandler::Callback(this, &TeamInviteCell::OnClick);
}

// Binds a row's value to the widgets. A value of another type, or a cell that is not built yet, is
// ignored.
void TeamInviteCell::HookB(const engine::Value& value) {
    const TeamInviteRow* r = value.TryAs<TeamInviteRow>();
    if (!r || !nameLabel) return;
    // A player's record without a name stays as built.
    if (!r->applicant && r->name.empty()) return;
    nameLabel->SetText(r->name);
    powerLabel->SetText(InstanceRules::FormatPower(r->power));
    levelLabel->SetText(std::to_string(r->level));
    acceptButton->gameObject()->SetActive(r->applicant);
    inviteButton->gameObject()->SetActive(!r->applicant);
}

// The click sound belongs to selecting; clearing a selection is silent.
void TeamInviteCell::SetSelected(bool selected) {
    if (background) background->gameObject()->SetActive(selected);
    if (selected) framework::SoundFacade::PlayClick();
}

// Handles both buttons. The highlight needs the window and is skipped without one, but the action
// is static and is sent anyway.
void TeamInviteCell::OnClick(engine::GameObject*) {
    const TeamInviteRow* r = data.TryAs<TeamInviteRow>();
    if (!r) return;
    if (TeamInviteWindow* window = TeamInviteWindow::Instance()) window->Select(this);
    TeamInviteWindow::OnRowAction(*r);
}

// ---- the window

namespace {
// Set in the constructor and again in OnBuilt, emptied in Close. Between Close and the next set
// Instance() gives null, so callers have to test it.
engine::Handle<engine::Object> gInvite;
}  // namespace

TeamInviteWindow* TeamInviteWindow::Instance() { return dynamic_cast<TeamInviteWindow*>(gInvite.get()); }

TeamInviteWindow::TeamInviteWindow() { gInvite = engine::Handle<engine::Object>(this); }
TeamInviteWindow::~TeamInviteWindow() = default;

void TeamInviteWindow::OnBuilt() {
    gInvite = engine::Handle<engine::Object>(this);
    Init(465, 500);
    engine::GameObject* root = contentRoot.get();
    root->transform()->SetLocalPosition(Vector3(0, -15, 0));
    TeamLabel(root, Text(n::kInstanceTextInviteTitle), 232, -27, 27);
    SizedSprite(root, n::kInstanceMenuSprite, 235, -226, 405, 348, 0);
    SizedSprite(root, n::kInstanceMenuSprite, 235, -73, 397, 36, 0);
    // The column headers keep the factory's pivot.
    UIFactory::CreateLabel(root, Text(n::kInstanceTextHeaderName), 73, -72, 100, 30, 20);
    UIFactory::CreateLabel(root, Text(n::kInstanceTextHeaderPower), 175, -72, 100, 30, 20);
    UIFactory::CreateLabel(root, Text(n::kInstanceTextHeaderLevel), 280, -72, 100, 30, 20);
    // The mediator is registered before CreateList sends the request, so the answer has a
    // listener.
    mediator = std::make_shared<Feature52MediatorD>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    CreateList();
}

// The clipped list 405 x 310 below the header, one row of 50 a line; every
// opening asks for the players again.
void TeamInviteWindow::CreateList() {
    if (!list) {
        list = std::make_unique<ui::ScrollGrid>(contentRoot.get(), ui::ScrollGrid::VERTICAL, "TeamInviteList", 202,
                                                -155, 405, 310);
        list->SetupCells<TeamInviteCell>(50, 225, 1, 7, 0, 0.0f);
        list->SetLayout(36, -90, 0);
        list->SetDepth(GetPanelDepth() + 1);
        list->SetScrollBarPosition(395, -153, 0);
        list->SetScrollBarVisible(true);
    }
    framework::Send(AppFacade::Instance(), HubNote::Command10100403);
}

// Without a team service the copy stays empty and the list is cleared. The braces fill the row by
// position: id, name, power, level, applicant.
void TeamInviteWindow::ShowApplicants() {
    std::vector<TeamInviteRow> copy;
    if (const ITeamRoster* team = engine::Service<ITeamRoster>::Find())
        for (const TeamRosterApplicant& a : team->Applicants()) copy.push_back({a.id, a.name, a.power, a.level, true});
    ShowRows(std::move(copy));
}

// These rows carry false for applicant, so they get the invite button. Null entries are skipped,
// and a null pointer shows an empty list.
void TeamInviteWindow::ShowInviteList(const std::vector<std::shared_ptr<const net::Msg1045>>* players) {
    std::vector<TeamInviteRow> copy;
    if (players)
        for (const auto& m : *players)
            // The invite list's records: name, id, power (field 3), level (field 4).
            if (m) copy.push_back({m->entryId, m->name, m->level, m->shownValue, false});
    ShowRows(std::move(copy));
}

// Both row sources end here. rows keeps the order given to the grid, which lets OnRowClick use a
// row number as an index.
void TeamInviteWindow::ShowRows(std::vector<TeamInviteRow> shown) {
    rows = std::move(shown);
    // The remembered cell belongs to the old rows, so it is forgotten before the grid reloads.
    selectedCell = {};
    if (!list) return;
    std::vector<engine::Value> values;
    for (const TeamInviteRow& r : rows) values.emplace_back(r);
    list->Reload(std::move(values));
}

// Accepting sends a list of ids, here with one entry; inviting sends the bare id. The two notes
// carry different body types.
void TeamInviteWindow::OnRowAction(const TeamInviteRow& r) {
    if (r.applicant)
        framework::Send(AppFacade::Instance(), Module75Shared::Send0299, std::vector<int64_t>{r.id});
    else
        framework::Send(AppFacade::Instance(), Module75Shared::Send0295, r.id);
}

void TeamInviteWindow::OnRowClick(size_t row) {
    if (row < rows.size()) OnRowAction(rows[row]);
}

// The previous cell is cleared unless it is the same one, which keeps a single row highlighted. A
// null cell just clears the selection.
void TeamInviteWindow::Select(TeamInviteCell* cell) {
    if (selectedCell && selectedCell.get() != cell) selectedCell->SetSelected(false);
    selectedCell = engine::Handle<TeamInviteCell>(cell);
    if (cell) cell->SetSelected(true);
}

void TeamInviteWindow::Show() {
    WindowBase::Show();
    // Opened from the lobby, whose panel keeps its fixed depth above the
    // window order: lifted above it, or it would open under the lobby.
    if (RaiseAboveShown()) SetDepth(GetPanelDepth() + 2);
    if (mediator) AppFacade::Instance().RegisterMediator(mediator);
}

// The grid and the remembered cell go before the base class closes the window. Members are still
// used after WindowBase::Close, so the object has to outlive that call.
void TeamInviteWindow::Close() {
    if (list) {
        list->Destroy();
        list.reset();
    }
    selectedCell = {};
    WindowBase::Close();
    AppFacade::Instance().RemoveMediator(Feature52MediatorD::NAME);
    mediator.reset();
    // From here Instance() returns null, so a late press on a row no longer reaches this window.
    gInvite = {};
}

// ---------------------------------------------------------------- candidate window

Feature52MediatorE::Feature52MediatorE(TeamCandidateWindow* window) : WindowMediator(NAME, window) {}

// These names must cover the notes tested in HandleNotification; a note missing here does not
// reach its branch.
std::vector<std::string> Feature52MediatorE::ListNotificationInterests() {
    return {HubReplyNote::Msg0405List.Name(), InstanceTeamNote::CandidateConfirm.Name(),
            InstanceTeamNote::CandidateFirst.Name()};
}

void Feature52MediatorE::HandleNotification(framework::INotification& notification) {
    TeamCandidateWindow* window = Window();
    if (!window) return;
    // The confirm note has the effect of pressing the invite button; InviteSelected ignores its
    // argument, so null will do.
    if (InstanceTeamNote::CandidateConfirm.Matches(notification))
        window->InviteSelected(nullptr);
    else if (InstanceTeamNote::CandidateFirst.Matches(notification))
        window->SelectFirst();
    else if (HubReplyNote::Msg0405List.Matches(notification)) {
        // The request hub's proxy passes the server's candidate list on as its reply.
        const auto rows = RowsOf<net::Msg1079>(framework::BodyOf(HubReplyNote::Msg0405List, notification));
        window->ShowList(&rows);
    }
}

// ---- the candidate list's row

std::string TeamCandidateCell::KindText(int32_t kind) {
    // Kinds 1 to 3 map to the text ids 110310 to 110312, so kind 2 gives 110311. Other values
    // leave the label empty.
    if (kind < 1 || kind > 3) return "";
    return TextTable::GetTextById(110309 + kind);
}

// Splits values from 1000 up into thousands and rest: 12345 fills text 110215 with 12 and 345.
// Smaller ones use text 110216 with a single number, so 999 stays 999.
std::string TeamCandidateCell::FormatPower(int32_t v) {
    if (v >= 1000)
        return framework::FormatIndexedSafe(TextTable::GetTextById(110215),
                                            {std::to_string(v / 1000), std::to_string(v % 1000)});
    return framework::FormatIndexedSafe(TextTable::GetTextById(110216), {std::to_string(v % 1000)});
}

namespace {

engine::Handle<uikit::UILabel> RowLabel(engine::GameObject* row, const std::string& text, int x, int y) {
    auto l = UIFactory::CreateLabel(row, text, x, y, 100, 30, 20);
    l->SetEffectStyle(0);
    return l;
}

}  // namespace

void TeamCandidateCell::OnBuild() {
    engine::GameObject* go = gameObject();
    nameLabel = RowLabel(go, Text(n::kInstanceTextInvitePlaceholder), 26, -25);
    powerLabel = RowLabel(go, Text(n::kInstanceTextHeaderPower), 268, -25);
    // The position is set again after the pivot, as the column's x is meant for the centred label;
    // the kind and level labels follow the same order.
    powerLabel->SetPivot(Pivot::Center);
    powerLabel->transform()->SetLocalPosition(Vector3(268, -25, 0));
    kindLabel = RowLabel(go, "", 161, -25);
    kindLabel->SetPivot(Pivot::Center);
    kindLabel->transform()->SetLocalPosition(Vector3(161, -25, 0));
    levelLabel = RowLabel(go, Text(n::kInstanceTextHeaderLevel), 0, 0);
    levelLabel->transform()->SetLocalPosition(Vector3(381, -25, 0));
    levelLabel->SetPivot(Pivot::Center);
    levelLabel->transform()->SetLocalPosition(Vector3(381, -25, 0));
    background = UIFactory::CreateButton(go, n::kInstanceInviteSelectSprite, 225, -25);
    background->transform()->SetLocalPosition(Vector3(225, -25, 0.5f));
    background->SetSize(432, 45);
    background->gameObject()->SetActive(false);
    background->SetDepth(-1);
    // The toggle shows the tick and also stores it: IsSelected reads its state, and InviteSelected
    // goes by that.
    toggle = UIFactory::CreateGroupedToggle(go, "", 466, -25);
    // Clicks go to the row (the list's selection), not to the tick box.
    Invoke(kDisableToggleStep, 0.5f);
}

// The value holds a shared pointer, so both the type and the pointer are tested before the message
// is used.
void TeamCandidateCell::HookB(const engine::Value& value) {
    if (const auto* r = value.TryAs<std::shared_ptr<const net::Msg1079>>(); r && *r) Refresh(**r);
}

void TeamCandidateCell::Refresh(const net::Msg1079& r) {
    if (!nameLabel) return;
    nameLabel->SetText(r.name);
    powerLabel->SetText(FormatPower(r.power));
    kindLabel->SetText(KindText(r.kind));
    levelLabel->SetText(std::to_string(r.level));
}

bool TeamCandidateCell::IsSelected() const { return toggle && toggle->GetState(); }

// Highlight and tick change together, so what the player sees matches what IsSelected reports.
void TeamCandidateCell::SetSelected(bool selected) {
    if (background) background->gameObject()->SetActive(selected);
    if (toggle) toggle->SetState(selected);
}

void TeamCandidateCell::HookA(bool selected) {
    ui::SelectableCell::HookA(selected);
    SetSelected(selected);
}

// Tints just the tick box: white when the row can be selected, half grey when not.
void TeamCandidateCell::SetLook(bool white) {
    if (!toggle) return;
    const engine::Color c = white ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
    if (toggle->boxSprite) toggle->boxSprite->SetColor(c);
}

void TeamCandidateCell::SetSelectable(bool selectable, int32_t option) {
    ui::SelectableCell::SetSelectable(selectable, option);
    SetLook(selectable);
}

// Called by name half a second after OnBuild, and does nothing if the toggle or its collider is
// missing.
void TeamCandidateCell::DisableToggleCollider() {
    if (toggle && toggle->collider) toggle->collider->SetEnabled(false);
}

// ---- the window

void TeamCandidateWindow::OnBuilt() {
    Init(583, 535);
    SetBackgroundSprite(n::kInstanceCandidateHeaderSprite);
    panel = UIFactory::CreatePartPlacer(contentRoot.get());
    panel->colliderEnabled = true;
    panel->SetSize(490, 310);
    panel->SetPosition(36, -82, 0);
    // The list is created in OnPanelReady, once the placer reports that it is built. Until then
    // list is empty, and the methods that use it test for that.
    panel->onBuilt = uikit::UIObjectEventHandler::Callback(this, &TeamCandidateWindow::OnPanelReady);
    mediator = std::make_shared<Feature52MediatorE>(this);
    AppFacade::Instance().RegisterMediator(mediator);
}

void TeamCandidateWindow::OnPanelReady(engine::GameObject*) {
    engine::GameObject* root = contentRoot.get();
    SizedSprite(root, n::kInstanceMenuSprite, 290, -212, 534, 393, 0);
    SizedSprite(root, n::kInstanceStripSprite, 286, -48, 536, 44, 0);
    SizedSprite(root, n::kInstanceCandidateListSprite, 287, -236, 504, 320, 0);
    for (auto [text, x] : {std::pair<std::string, int>{Text(n::kInstanceTextHeaderName), 73},
                           {Text(n::kInstanceTextHeaderPower), 281},
                           {Text(n::kInstanceTextHeaderLevel), 395},
                           {TextTable::GetTextById(110313), 175}})
        UIFactory::CreateLabel(root, text, x, -49, 100, 30, 25)->SetEffectStyle(0);
    // One row a line, ticked up to the team's free slots at this opening.
    list = UIFactory::CreateScrollList(panel->clipPanel->gameObject(), 0, 0);
    list->SetCellType<TeamCandidateCell>();
    list->arrangement = uikit::UIGridLayout::Arrangement::Horizontal;
    list->SetMaxPerLine(1);
    list->cellWidth = float(kRowWidth);
    list->cellHeight = float(kRowHeight);
    list->selectMode = 1;
    // FreeSlots is read once here. With 3 free slots up to three rows can be ticked; a negative
    // value becomes 0.
    list->maxSelected = std::max(0, InstanceEnterWindow::FreeSlots);
    panel->SetScrollBarPosition(395, -153, 0);
    panel->SetDepth(GetPanelDepth() + 1);
    inviteButton = UIFactory::CreateWidget(root, Text(n::kInstanceTextInvite), 485, -489, 135, 60, 24);
    inviteButton->onClick = uikit::UIObjectEventHandler::Callback(this, &TeamCandidateWindow::InviteSelected);
    auto hint = UIFactory::CreateLabel(root, "", 0, 0, 100, 30, 20);
    hint->transform()->SetLocalPosition(Vector3(27, -445, 0));
    hint->SetAlignment(1);
    hint->SetText(Text(n::kInstanceTextCandidateHint));
    hint->SetFontSize(24);
    hint->SetEffectStyle(0);
    // Sent last, so that the list exists when the answer reaches ShowList, which drops rows that
    // come without a list.
    framework::Send(AppFacade::Instance(), HubNote::Msg0406, 0);
}

void TeamCandidateWindow::ShowList(const std::vector<std::shared_ptr<const net::Msg1079>>* rows) {
    if (!list) return;
    std::vector<engine::Value> copy;
    if (rows)
        for (const auto& m : *rows) copy.emplace_back(m);
    list->SetDataCopy(copy);
    // A short list does not scroll.
    if (list->items.size() <= kShownRows && panel && panel->dragPanel) panel->dragPanel->SetEnabled(false);
    // The drag area is fitted half a second later, from the item count at that moment.
    Invoke(kFitDragStep, 0.5f);
}

void TeamCandidateWindow::FitDragArea() {
    if (!list || !panel || !panel->dragCollider) return;
    const float w = list->cellWidth, h = list->cellHeight;
    const float n = float(list->items.size());
    // The drag area covers every row, so that each row takes its clicks.
    panel->dragCollider->SetSize(Vector3(w, h * n, 1));
    // The rows hang down from y = 0, so the centre lies half the height below it: 4 rows of 60
    // give a height of 240 and a centre at -120.
    panel->dragCollider->SetCenter(Vector3(w * 0.5f, -panel->dragCollider->size().y * 0.5f, 0));
}

// Leaves out empty entries and cells of another type. The pointers are borrowed from the list and
// last as long as its cells.
std::vector<TeamCandidateCell*> TeamCandidateWindow::Cells() const {
    std::vector<TeamCandidateCell*> cells;
    if (list)
        for (const auto& c : list->cells)
            if (auto* cell = dynamic_cast<TeamCandidateCell*>(c.get())) cells.push_back(cell);
    return cells;
}

// Goes through the list rather than the cell, so that the list does the selecting. A first row
// that is already ticked is left alone.
void TeamCandidateWindow::SelectFirst() {
    if (!list || list->cells.empty()) return;
    const auto* first = dynamic_cast<const ui::SelectableCell*>(list->cells.front().get());
    if (first && !first->IsSelected()) list->Select(0);
}

// Sends one note per ticked row, each with a single player id. Cells without a bound message are
// skipped and not counted.
void TeamCandidateWindow::InviteSelected(engine::GameObject*) {
    int32_t sent = 0;
    for (TeamCandidateCell* cell : Cells()) {
        if (!cell->IsSelected()) continue;
        const auto* r = cell->data.TryAs<std::shared_ptr<const net::Msg1079>>();
        if (!r || !*r) continue;
        framework::Send(AppFacade::Instance(), HubNote::Msg0404, (*r)->playerId);
        ++sent;
    }
    // Closing comes after the loop, since the cells are needed until the ids are sent. With
    // nothing sent the window stays open.
    if (sent > 0) Close();
}

void TeamCandidateWindow::Show() {
    WindowBase::Show();
    // Opened from the lobby, whose panel keeps its fixed depth above the
    // window order: lifted above it, or it would open under the lobby.
    if (RaiseAboveShown()) SetDepth(GetPanelDepth() + 2);
    if (mediator) AppFacade::Instance().RegisterMediator(mediator);
}

// Removes the mediator by name and then releases it; the second step keeps Show from registering
// it again after closing.
void TeamCandidateWindow::Close() {
    WindowBase::Close();
    AppFacade::Instance().RemoveMediator(Feature52MediatorE::NAME);
    mediator.reset();
}

}  // namespace features
