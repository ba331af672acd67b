/*
 * Carries a list of level milestones from the server to a scrolling window and sends claims back.
 * A request note goes through the command to the proxy, whose reply handler turns the message into
 * rows and broadcasts them. The mediator hands the rows to the window, the grid spreads them over
 * its cells, and the window then scrolls to the row that matters for the player's level. A claim
 * takes the same way out, and its confirmation only changes the button of the matching row. The
 * row's level serves as its key throughout, and RegisterModule15 has to run before notes can reach
 * the command.
 */
#include "features/module15/Module15.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module15/LevelText.h"
#include "features/module15/Module15Names.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0535.h"
#include "net/messages/Msg0536.h"
#include "net/messages/Msg0537.h"
#include "net/messages/Msg0538.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1092.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- the window's layout (design units)
constexpr int32_t kWidth = 488, kHeight = 480;
constexpr float kClipX = 111, kClipY = -140, kClipW = 472, kClipH = 428;
// kCellH is both the grid's cell height and the step SpringFor multiplies by, so the two stay in
// agreement when it changes.
constexpr int32_t kCellH = 130, kCellW = 310, kOffsetY = 15;
constexpr float kOffsetX = 40.0f;
constexpr int32_t kGridX = 130, kGridY = -50;
constexpr int32_t kClaimText = 100353, kClaimedText = 100354, kRowText = 100361;
// Reward i sits at x = -70 + 82 * i, so three rewards land at -70, 12 and 94.
constexpr int32_t kRewardMode = 5, kRewardContext = 12, kRewardX = -70, kRewardStep = 82, kRewardDepth = 1;
// From this index on the list goes to the fixed kFarY instead of a multiple of the cell height.
constexpr int32_t kFarTarget = 7;
constexpr float kSpringStrength = 15, kFarStrength = 25, kFarY = 866;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

}  // namespace

// ---------------------------------------------------------------- proxy

Module15Proxy::Module15Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection may still be missing at this point, which is why RequestList looks for it
    // again.
    connection_ = MainConnectionAtStart("Module15Proxy");
    // No message id is passed: the parameter type of each handler decides which reply it receives.
    framework::OnReply(this, &Module15Proxy::OnList);
    framework::OnReply(this, &Module15Proxy::OnClaimed);
    framework::OnReply(this, &Module15Proxy::OnStatus);
}

// Without a connection the request is dropped silently. Nothing is queued, so a later attempt
// needs a new RequestList note.
void Module15Proxy::RequestList() {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (connection_) connection_->Send(framework::CommandRequest(n::kModule15ListCommand));
}

// The level travels as the row id, the same field OnList reads the level from.
void Module15Proxy::SendClaim(int32_t level) {
    net::Msg0535 m;
    m.rowId = level;
    SendOnMainConnection(connection_, m);
}

// Builds a complete new list from each reply rather than merging it into an earlier one. The
// button state is taken over unchecked as the row's status, and the cell treats values other than
// 0 and 1 as claimed.
void Module15Proxy::OnList(const net::Msg0537& m) {
    std::vector<Module15Row> list;
    for (size_t i = 0; i < m.rows.size(); ++i) {
        const auto& r = m.rows[i];
        // Null rows, like null items below, are left out, so the indexes of the list may differ
        // from those of the message.
        if (!r) continue;
        Module15Row row{r->rowId, r->buttonState, {}};
        for (size_t k = 0; k < r->items.size(); ++k)
            if (const auto& e = r->items[k]) row.rewards.push_back({e->itemId, e->amount, e->state});
        list.push_back(std::move(row));
    }
    // An empty list is sent as well, which lets the window clear its rows.
    framework::Send(framework::AppFacade::Instance(), Module15Notes::ListUpdated, std::move(list));
}

// The id in the confirmation is compared with the rows' levels in Module15Window::MarkClaimed.
void Module15Proxy::OnClaimed(const net::Msg0536& m) {
    framework::Send(framework::AppFacade::Instance(), Module15Notes::Claimed, m.rowId);
}

// The open flag is stored under the window's name before the note goes out, so the flag is already
// current when the note is sent.
void Module15Proxy::OnStatus(const net::Msg0538& m) {
    ui::GameGlobals::SetFeatureOpen(n::kModule15WindowName, m.featureOpen != 0);
    framework::Send(framework::AppFacade::Instance(), Module15Notes::Status, m.status);
}

// ---------------------------------------------------------------- command

void Module15Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. While there is none, notes are ignored.
    if (!proxy) proxy = framework::RetrieveProxy<Module15Proxy>();
    if (!proxy) return;
    if (Module15Notes::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module15Notes::Claim.Matches(notification)) {
        // The pointer is tested, not the number, so a level of 0 would still be sent while a note
        // without a body sends nothing.
        if (const int32_t* level = framework::BodyOf(Module15Notes::Claim, notification)) proxy->SendClaim(*level);
    }
}

// ---------------------------------------------------------------- cell

std::string Module15Cell::FormatLevel(int32_t level) {
    // The boundary of 1001 keeps 1000 in the one-number form: 999 gives "999" and 1000 gives "0",
    // each with the suffix, while 1001 gives the pair (1, 1) and 2000 the pair (2, 0). The suffix
    // becomes part of the format string, so braces in that text would be read as placeholders.
    return LevelText(level, 1001, std::string("{0}") + TextTable::GetText(n::kLevelSuffixKey),
                     TextTable::GetText(n::kLevelFormatKey), false);
}

// Each part is created only while its handle is empty, so calling Build again does not double the
// widgets.
void Module15Cell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!rowBackground) {
        rowBackground = UIFactory::CreateButton(go, n::kModule15RowSprite, 114, 0);
        rowBackground->SetDimensions(458, 90);
        rowBackground->SetDepth(1);
        rowBackground->gameObject()->SetName(n::kModule15RowBackgroundName);
    }
    if (!claimButton) {
        claimButton = UIFactory::CreateWidget(go, Text(kClaimText), 280, 0, 104, 50, 24);
        claimButton->gameObject()->SetName("ClaimButton");
        claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module15Cell::OnClaimClick);
        claimButton->SetDepth(3);
        // Stays disabled until HookB has a row, as a click before that would have no level to
        // claim.
        claimButton->SetEnabled(false);
    }
    if (!rowLabel) {
        rowLabel = UIFactory::CreateLabelStyled(go, "", -90, 63, 100, 30, 20);
        rowLabel->SetFontSize(25);
        rowLabel->SetEffectStyle(2);
        rowLabel->SetDepth(3);
        rowLabel->gameObject()->SetName("RowLabel");
    }
}

// Fills the cell from one list value. Requires Build to have run, because the label and the button
// are used without a check; a value of another type throws.
void Module15Cell::HookB(const engine::Value& item) {
    ListCell::HookB(item);
    const auto* r = item.TryAs<Module15Row>();
    if (!r) throw std::invalid_argument("Module15Cell: the row is no Module15Row");
    // The cell keeps its own copy, so it does not depend on the lifetime of the list's value.
    row = std::make_shared<Module15Row>(*r);
    // Every data call sets every part: earlier reward cells go.
    for (auto& cell : rewardCells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    rewardCells.clear();
    for (size_t i = 0; i < row->rewards.size(); ++i) {
        const auto& reward = row->rewards[i];
        auto child = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
        child->SetName(std::string(n::kModule15RewardPrefix) + std::to_string(i));
        auto cell = child->AddComponent<ui::ItemIconCell>();
        ui::ItemRef data = ui::ItemUtil::GetItemData(std::to_string(reward.itemId));
        // An item without data still gets its cell, and SetOrClearData is then called with null.
        // The later rewards therefore keep their positions.
        if (data) {
            data->count = reward.first;
            data->State = reward.second;
        }
        cell->SetShowMode(kRewardMode);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetContextKind(kRewardContext);
        cell->SetPosition(float(kRewardX + kRewardStep * int32_t(i)), 0, 0);
        cell->SetOrClearData(data);
        // Above the row's background (depth 1), which would otherwise cover
        // the item's picture.
        cell->SetDepth(kRewardDepth);
        rewardCells.push_back(cell);
    }
    rowLabel->SetText(framework::FormatIndexedSafe(Text(kRowText), {FormatLevel(row->level)}));
    // Status 0 shows the claim text on a disabled button and 1 on an enabled one; a status of 2,
    // for instance, falls through to MarkClaimed.
    if (row->status == 0 || row->status == 1) {
        claimButton->SetText(Text(kClaimText));
        claimButton->SetEnabled(row->status == 1);
    } else {
        MarkClaimed();
    }
}

// Changes the button alone. row->status keeps the value from the last list until HookB receives a
// new row.
void Module15Cell::MarkClaimed() {
    if (!claimButton) return;
    claimButton->SetText(Text(kClaimedText));
    claimButton->SetEnabled(false);
}

// The button is not touched here; it changes when the confirmation comes back through the window's
// MarkClaimed.
void Module15Cell::OnClaimClick(engine::GameObject*) {
    if (row) framework::Send(framework::AppFacade::Instance(), Module15Notes::Claim, row->level);
}

// Empties the label and gives up its handle, and releases the reward cells. The background, the
// button and the row copy stay.
void Module15Cell::HookC() {
    ListCell::HookC();
    if (rowLabel) rowLabel->SetText("");
    rowLabel = {};
    for (auto& cell : rewardCells)
        if (cell) cell->Release();
    rewardCells.clear();
}

// ---------------------------------------------------------------- window

Module15Window::Module15Window() = default;
// Defined here because the header only forward-declares ScrollGrid, and destroying the unique_ptr
// needs the complete type.
Module15Window::~Module15Window() = default;

// The first match in list order wins. With rows (30, claimed), (40, claimable), (1001, not
// reachable), own level 45 gives index 1; own level 35 skips the 40 row because it lies above the
// player, and gives index 2.
int32_t Module15Window::TargetIndex(const std::vector<Module15Row>& list, int32_t ownLevel) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Module15Row& r = list[i];
        if ((r.level <= ownLevel && r.status == 1) || (r.level >= ownLevel && r.status == 0)) return int32_t(i);
    }
    return 0;
}

// Target 3 gives y = 390 and target 6 gives 780, both with strength 15. Target 7 and later ones
// all give 866 with strength 25, which is short of the 910 that the multiplication would yield.
std::pair<engine::Vector3, float> Module15Window::SpringFor(int32_t target) {
    if (target >= kFarTarget) return {Vector3(1, kFarY, 0), kFarStrength};
    return {Vector3(1, float(kCellH * target), 0), kSpringStrength};
}

void Module15Window::Start() {
    rows.clear();
    // The mediator is registered ahead of the base start. A list that arrives before the grid
    // exists is kept in rows but not displayed.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module15Mediator>(this));
    WindowBase::Start();
}

void Module15Window::OnBuilt() {
    Init(kWidth, kHeight);
    SetBackgroundSprite(n::kModule15FrameSprite);
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(contentRoot.get(), ui::ScrollGrid::VERTICAL, n::kModule15GridName,
                                                kClipX, kClipY, kClipW, kClipH);
        grid->SetupCells<Module15Cell>(kCellH, kCellW, 1, 1, kOffsetY, kOffsetX);
        grid->SetScrollBarVisible(false);
        grid->SetLayout(kGridX, kGridY, 0);
        // The grid's panel has to be drawn above the window's own, hence at least one more than
        // its depth even if the manager's next depth is lower.
        grid->SetDepth(std::max(ui::WindowManager::NextDepth(), GetPanelDepth() + 1));
        // Set before the list is requested, so that the first fill already triggers the scroll.
        grid->listChanged = uikit::UIObjectEventHandler::Callback(this, &Module15Window::OnListBuilt);
    }
    // Sent last, since SetRows can only display a reply once the grid exists.
    framework::Send(framework::AppFacade::Instance(), Module15Notes::RequestList);
}

void Module15Window::SetRows(const std::vector<Module15Row>& list) {
    rows = list;
    std::vector<engine::Value> copy;
    // The grid takes generic values, so each row is wrapped; the cell's HookB unwraps it again by
    // type.
    for (const Module15Row& r : rows) copy.emplace_back(r);
    if (!grid) return;
    grid->Reload(std::move(copy));
}

// Compares only cells that have already taken their row in HookB. Every cell with that level is
// marked, and an unknown level changes nothing.
void Module15Window::MarkClaimed(int32_t level) {
    if (!grid) return;
    for (const auto& cell : grid->GetList()->cells)
        if (auto* c = dynamic_cast<Module15Cell*>(cell.get()); c && c->row && c->row->level == level) c->MarkClaimed();
}

// Works on the rows held by the cells, so that the index found is also the position in the
// displayed list. An empty list gives target 0, the top.
void Module15Window::ScrollToCurrent() {
    if (!grid) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the level counts as 0, and then the first row that is not reachable
    // is normally chosen.
    const int32_t level = own ? own->Level : 0;
    std::vector<Module15Row> shown;
    for (const auto& cell : grid->GetList()->cells) {
        auto* c = dynamic_cast<Module15Cell*>(cell.get());
        if (!c) return;
        // A cell the list has just given its row shows it on its next frame:
        // the row it was given is the one it shows.
        const Module15Row* r = c->row ? c->row.get() : c->data.TryAs<Module15Row>();
        // One cell without a row cancels the scroll: leaving it out would shift the indexes of the
        // rows after it.
        if (!r) return;
        shown.push_back(*r);
    }
    const auto [position, strength] = SpringFor(TargetIndex(shown, level));
    if (grid->PanelObject()) uikit::UIPanelSpring::Begin(grid->PanelObject(), position, strength);
}

// Does nothing on a window that is not open. The mediator goes first, so that no further note is
// passed to a window whose grid is being taken down; the base class closes last.
void Module15Window::Close() {
    if (!isOpen) return;
    framework::AppFacade::Instance().RemoveMediator(Module15Mediator::NAME);
    if (grid) grid->Destroy();
    grid.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule15FeatureAtlas, n::kModule15FeatureAtlasFolder));
    WindowBase::Close();
}

// ---------------------------------------------------------------- mediator

Module15Mediator::Module15Mediator(Module15Window* window) : WindowMediator(NAME, window) {}

// HandleNotification can only act on names listed here, so a new branch there needs its name added
// here.
std::vector<std::string> Module15Mediator::ListNotificationInterests() {
    return {Module15Notes::ListUpdated.Name(), Module15Notes::Claimed.Name()};
}

void Module15Mediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (Module15Notes::ListUpdated.Matches(notification)) {
        if (const auto* list = framework::BodyOf(Module15Notes::ListUpdated, notification)) window->SetRows(*list);
    } else if (Module15Notes::Claimed.Matches(notification)) {
        if (const int32_t* level = framework::BodyOf(Module15Notes::Claimed, notification)) window->MarkClaimed(*level);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule15() {
    // Only the two outgoing notes belong to the command; ListUpdated and Claimed travel the other
    // way, from proxy to mediator.
    framework::AppFacade::SetCommandEntry<Module15Command>(
        framework::CommandSlot::Module15Command, {Module15Notes::RequestList.Name(), Module15Notes::Claim.Name()});
    framework::AppFacade::SetProxyEntry<Module15Proxy>(framework::ProxySlot::Module15Proxy);
    framework::WindowNames::Provide(n::kModule15WindowName, "Module15");
    // The class is registered under the same name that window open requests use.
    engine::Class<Module15Window>(n::kModule15WindowName).Base<ui::WindowBase>();
}

}  // namespace features
