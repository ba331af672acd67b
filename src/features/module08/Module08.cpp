/*
 * Runs Module08's event on the client, from the join request to the result list. Notifications
 * reach the command, which calls the proxy, and the proxy sends the requests. Replies come back to
 * the proxy's handlers, which update the shared Module08Data, the score bar, the info panel and
 * the notices. List pages travel on as a ListData notification through the mediator to the list
 * window. Status polling runs from the start message until a leave request, a result or a
 * successful stop or end reply. RegisterModule08 has to run first, as it ties the notification
 * names, window and cell classes to this code.
 */
#include "features/module08/Module08.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/instance/InfoPanel.h"
#include "features/messages/MainConnection.h"
#include "features/module08/Module08Names.h"
#include "features/module08/Module08Views.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0330.h"
#include "net/messages/Msg0331.h"
#include "net/messages/Msg0332.h"
#include "net/messages/Msg0336.h"
#include "net/messages/Msg0342.h"
#include "net/messages/Msg0345.h"
#include "net/messages/Msg0352.h"
#include "net/messages/Msg0446.h"
#include "net/messages/Msg0488.h"
#include "net/messages/Msg0489.h"
#include "net/messages/Msg0490.h"
#include "net/messages/Msg1065.h"
#include "net/messages/Msg1082.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// ---- list window
constexpr int32_t kWidth = 677, kHeight = 474;
constexpr int32_t kTitleText = 110285;
constexpr int32_t kColumnY = -69, kColumnX[4] = {42, 184, 357, 537};
constexpr float kClipX = 315, kClipY = -174, kClipW = 630, kClipH = 324;
// ---- list cell
constexpr float kLineX = 313, kLineY = -33;
constexpr int32_t kLineW = 595, kLineH = 5;
// The positions follow the order in which Refresh fills the labels: rank, name, score, third
// number. The window's column titles use the same order, so a reordering has to change both.
constexpr int32_t kCellLabelY = -20, kCellLabelX[4] = {25, 158, 335, 535};

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

void Notice(const std::string& text) { ui::NoticeManager::Instance().Show(text); }

std::string Formatted(const char* key, const std::string& value) {
    return framework::FormatIndexedSafe(TextTable::GetText(key), {value});
}

void OpenWindow(const char* name, int32_t argument, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// A missing character is an error here, while a character without the text gives an empty string.
std::string OwnName() {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player) throw std::runtime_error("Module08: no own character");
    return player->ExtraText.value_or("");
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module08Proxy::Module08Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection may still be empty at this point; SendCommand looks for it again when a
    // request is made.
    connection_ = MainConnectionAtStart(NAME);
    // Replies registered through this helper hand over the raw packet, so their handlers unwrap it
    // and check the result code themselves. Those registered with OnReply receive a decoded
    // message.
    auto bare = [this](int32_t id, void (Module08Proxy::*handler)(const engine::Value&)) {
        framework::MessageHub::AddListener(framework::KeyOf(id), framework::MessageHandler(this, handler));
    };
    framework::OnReply(this, &Module08Proxy::OnJoinResult);
    bare(n::kModule08PollStoppedReplyId, &Module08Proxy::OnPollStopped);
    bare(n::kModule08ListToggleReplyId, &Module08Proxy::OnListWindowToggle);
    framework::OnReply(this, &Module08Proxy::OnResult);
    framework::OnReply(this, &Module08Proxy::OnScoreRows);
    framework::OnReply(this, &Module08Proxy::OnListData);
    framework::OnReply(this, &Module08Proxy::OnCountdown);
    framework::OnReply(this, &Module08Proxy::OnStateNotice);
    bare(n::kModule08EndedReplyId, &Module08Proxy::OnEnded);
    framework::OnReply(this, &Module08Proxy::OnTextNotice);
    framework::OnReply(this, &Module08Proxy::OnStarted);
    framework::OnReply(this, &Module08Proxy::OnTimeLeft);
    framework::OnReply(this, &Module08Proxy::OnRecords);
}

// A request made without a connection is logged and dropped, not queued, so the caller has to ask
// again later.
void Module08Proxy::SendCommand(int32_t commandId) {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; request " + std::to_string(commandId) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(commandId));
}

void Module08Proxy::RequestJoin() { SendCommand(n::kModule08JoinCommand); }

// Polling ends before the leave request goes out and does not wait for the answer, so it stays
// stopped even if the server refuses.
void Module08Proxy::RequestLeave() {
    StopPoll();
    SendCommand(n::kModule08LeaveCommand);
}

void Module08Proxy::RequestStatus() { SendCommand(n::kModule08StatusCommand); }

void Module08Proxy::RequestAction() { SendCommand(n::kModule08ActionCommand); }

// The page number needs a message body, so this does not go through SendCommand, which sends just
// an id.
void Module08Proxy::SendChoice(int32_t page) {
    net::Msg0488 m;
    m.page = page;
    SendOnMainConnection(connection_, m);
}

// Registers PollStatus on the main channel at the poll interval. StopPoll and IsPolling build a
// new listener from the same object and method, so all three must name the same pair to find one
// another's registration.
void Module08Proxy::StartPoll() {
    MainChannel()->AddListener(kPollInterval, 0, framework::ChannelListener(this, &Module08Proxy::PollStatus));
}

void Module08Proxy::StopPoll() {
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module08Proxy::PollStatus));
}

bool Module08Proxy::IsPolling() const {
    // The cast serves only to build the listener for the lookup; the proxy itself is not changed.
    return MainChannel()->HasListener(
        framework::ChannelListener(const_cast<Module08Proxy*>(this), &Module08Proxy::PollStatus));
}

// The group value is stored before the result kind is looked at, so a refused join updates the
// character's Camp as well. Kind 0 opens the next window, kinds 1 to 4 explain in a notice why
// joining failed, and other kinds show nothing.
void Module08Proxy::OnJoinResult(const net::Msg0490& m) {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player) throw std::runtime_error("Module08: no own character for the group value");
    player->Camp = m.groupValue;
    switch (m.resultKind) {
        case 0:
            OpenWindow(n::kModule08Module42Window, -1, 2);
            break;
        case 1:
            Notice(
                Formatted(n::kModule08TextJoinWait, framework::DateTimeText::Instance().FormatHourMinSec(m.seconds)));
            break;
        case 2:
            Notice(TextTable::GetText(n::kModule08TextJoinFull));
            break;
        // The closing notice takes its value from the configuration, under a path made of the row
        // and the field joined by a dot. If it is missing, the notice is shown with an empty
        // value.
        case 3: {
            const std::string path = std::string(n::kModule08ConfigRow) + "." + n::kModule08NoticePath;
            auto table = Module08Data::ConfigTable();
            Notice(Formatted(n::kModule08TextJoinClosed, ui::ConfigPath::GetString(table.get(), path).value_or("")));
            break;
        }
        case 4:
            Notice(TextTable::GetText(n::kModule08TextJoinLevel));
            break;
        default:
            break;
    }
}

// A packet that can't be unwrapped or has a nonzero result code leaves both the score bar and the
// polling as they are.
void Module08Proxy::OnPollStopped(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    Module08ScoreHud::CloseExisting();
    StopPoll();
}

void Module08Proxy::OnListWindowToggle(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    OpenWindow(n::kModule08ListWindowName, 0, 0);
}

// Ends the event on screen: the score bar closes, polling stops and the visibility flag goes out
// as false, which makes Module08PanelSwitch hide the panel.
void Module08Proxy::OnResult(const net::Msg0342& m) {
    // The banner belongs to another feature and is skipped when no service is installed for it.
    if (auto* views = engine::Service<IExternalLinkViews>::Get()) views->ShowBanner(m.resultKind);
    Module08ScoreHud::CloseExisting();
    StopPoll();
    framework::Send(framework::AppFacade::Instance(), SharedNote::VisibilityFlag, false);
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    // The result list opens for a player still on the event map. Without a character it is simply
    // left out, where OnJoinResult and OnScoreRows would throw.
    if (player && player->MapId == n::kModule08EventMapId) OpenWindow(n::kModule08ListWindowName, 0, 0);
}

// Turns the server's rows into panel entries and adds the player's own row. A missing character
// throws, but a missing panel just ends the update, as there is nothing to draw on.
void Module08Proxy::OnScoreRows(const net::Msg0330& m) {
    if (!framework::DataManager::Instance().LocalPlayer)
        throw std::runtime_error("Module08: no own character for the score rows");
    const int32_t own = Module08Data::GroupValue();
    std::vector<InfoEntry> rows;
    rows.reserve(m.entries.size());
    for (const auto& row : m.entries) {
        const net::Msg1065& r = *row;
        InfoEntry& e = rows.emplace_back();
        e.firstNumber = r.rank;
        e.name = r.name;
        e.scoreText = std::to_string(r.score);
        e.groupValue = r.groupValue;
        e.id = r.id;
        // The listed player: a tap on its row targets it on the event map.
        e.entityId = r.id;
        e.thirdNumber = r.thirdNumber;
        // One colour fills the whole row: green for the player's own group, red for the others.
        e.colours.fill(r.groupValue == own ? kGreen : kRed);
    }
    std::string rank, score, third;
    // A rank of 0 is shown as blank, while score and third number are written as they are. An own
    // entry with rank 0 and score 0 gives an empty rank and the text "0".
    if (m.ownEntry) {
        rank = m.ownEntry->rank == 0 ? "" : std::to_string(m.ownEntry->rank);
        score = std::to_string(m.ownEntry->score);
        third = std::to_string(m.ownEntry->thirdNumber);
    }
    Module08InfoPanel* panel = Module08InfoPanel::Existing();
    if (!panel) return;
    panel->SetLayout(n::kModule08LayoutKey);
    panel->SetSubLayout(std::move(rows));
    panel->SetTexts(TextTable::GetText(n::kModule08TextTitleRank), TextTable::GetText(n::kModule08TextTitleName),
                    TextTable::GetText(n::kModule08TextTitleScore));
    // An empty score text means that no own entry came with the message. A score of zero is the
    // text "0", so it still gets its row.
    if (!score.empty()) panel->SetOwnRow(rank, OwnName(), score, third);
}

// Page and PageCount are stored before the notification is sent, because the window reads Page to
// choose between replacing and appending, and NextPage compares the two.
void Module08Proxy::OnListData(const net::Msg0331& m) {
    std::vector<CountdownListEntry> list;
    Module08Data::PageCount = m.pageCount;
    Module08Data::Page = m.page;
    for (const auto& row : m.entries) {
        const net::Msg1065& r = *row;
        CountdownListEntry e;
        e.name = r.name;
        e.rank = r.rank;
        e.score = r.score;
        e.thirdNumber = r.thirdNumber;
        // Rows with a score of 0 are left out: scores 50, 0, 20 give two rows, which keep the
        // ranks the server sent. If none is left, the notification still goes out with an empty
        // list.
        if (e.score != 0) list.push_back(std::move(e));
    }
    Module08ListTable table;
    table[n::kModule08ListKey] = std::move(list);
    framework::Send(framework::AppFacade::Instance(), Module08Note::ListData, std::move(table));
}

void Module08Proxy::OnCountdown(const net::Msg0332& m) {
    if (Module08ScoreHud* hud = Module08ScoreHud::Existing()) hud->SetScores(m.side1Value, m.side2Value);
}

// Kind 2 shows a notice and an announcement on the score bar, kind 1 a notice alone; other kinds
// are ignored.
void Module08Proxy::OnStateNotice(const net::Msg0352& m) {
    if (m.noticeKind == 2) {
        Notice(Formatted(n::kModule08TextStateA, std::to_string(m.number)));
        if (Module08ScoreHud* hud = Module08ScoreHud::Instance())
            hud->ShowAnnouncement(std::to_string(m.announcementKey));
    } else if (m.noticeKind == 1) {
        Notice(Formatted(n::kModule08TextStateB, std::to_string(m.number)));
    }
}

// Takes the same closing steps as OnResult, but shows neither banner nor list, and acts just on a
// result code of 0.
void Module08Proxy::OnEnded(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    Module08ScoreHud::CloseExisting();
    StopPoll();
    framework::Send(framework::AppFacade::Instance(), SharedNote::VisibilityFlag, false);
}

void Module08Proxy::OnTextNotice(const net::Msg0336& m) { Notice(Formatted(n::kModule08TextNotice, m.text)); }

// Sets up the running event: the flag makes Module08PanelSwitch show the panel, the titles are
// written if a panel exists, the score bar is requested, and polling starts last.
void Module08Proxy::OnStarted(const net::Msg0345& m) {
    framework::Send(framework::AppFacade::Instance(), SharedNote::VisibilityFlag, true);
    if (Module08InfoPanel* panel = Module08InfoPanel::Existing()) {
        panel->SetLayout(n::kModule08LayoutKey);
        panel->SetTexts(TextTable::GetText(n::kModule08TextTitleRank), TextTable::GetText(n::kModule08TextTitleName),
                        TextTable::GetText(n::kModule08TextTitleScore));
    }
    Module08ScoreHud::Instance();
    // Zero counts as no value here, so the earlier SharedValue stays in place.
    if (m.sharedValue != 0) InfoPanel::SharedValue = m.sharedValue;
    StartPoll();
}

// The remaining time is shown on the info panel and is dropped if there is none.
void Module08Proxy::OnTimeLeft(const net::Msg0489& m) {
    const std::string time = framework::DateTimeText::Instance().FormatHourMinSec(m.secondsLeft);
    if (Module08InfoPanel* panel = Module08InfoPanel::Existing())
        panel->SetColoredText(Formatted(n::kModule08TextTimeLeft, time), kYellow);
}

// Each message replaces all earlier records. A repeated key throws with the records before it
// already stored: keys 4, 7, 4 fail at the third record and leave 4 and 7 in the table.
void Module08Proxy::OnRecords(const net::Msg0446& m) {
    Module08Data::Records.clear();
    for (const auto& record : m.records) {
        const net::Msg1082& r = *record;
        auto [it, added] = Module08Data::Records.emplace(r.recordKey, Module08Record{r.recordKey, r.value2, r.value3});
        (void)it;
        if (!added) throw std::runtime_error("Module08: record key " + std::to_string(r.recordKey) + " twice");
    }
}

// ---------------------------------------------------------------- command

void Module08Command::Execute(framework::INotification& notification) {
    // The notification is ignored when the proxy is not registered. Each name tested below must
    // also be in the list given to SetCommandEntry, or its branch is not reached.
    auto proxy = framework::RetrieveProxy<Module08Proxy>();
    if (!proxy) return;
    if (Module08Note::Join.Matches(notification)) {
        proxy->RequestJoin();
    } else if (Module08Note::Choose.Matches(notification)) {
        const int32_t* page = framework::BodyOf(Module08Note::Choose, notification);
        // A page choice has to carry its page, so a missing body is treated as a caller's error
        // instead of falling back to page 1.
        if (!page) throw std::invalid_argument("Module08: a page choice without a page");
        proxy->SendChoice(*page);
    } else if (SharedNote::Module08Leave.Matches(notification)) {
        proxy->RequestLeave();
    } else if (Module08Note::QueryStatus.Matches(notification)) {
        proxy->RequestStatus();
    } else if (Module08Note::Act.Matches(notification)) {
        proxy->RequestAction();
    }
}

// ---------------------------------------------------------------- mediator

Module08Mediator::Module08Mediator(Module08ListWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module08Mediator::ListNotificationInterests() { return {Module08Note::ListData.Name()}; }

// The data is dropped when no window is attached or the body has another type.
void Module08Mediator::HandleNotification(framework::INotification& notification) {
    Module08ListWindow* window = Window();
    if (!window) return;
    if (const Module08ListTable* body = framework::BodyOf(Module08Note::ListData, notification))
        window->OnListData(*body);
}

// ---------------------------------------------------------------- list cell

void Module08ListCell::Build() {
    ListCell::Build();
    // The separator is a plain line made with the button factory; no click handler is attached
    // here.
    separator = UIFactory::CreateButton(gameObject(), n::kModule08LineSprite, kLineX, kLineY);
    separator->SetDimensions(kLineW, kLineH);
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = UIFactory::CreateLabel(gameObject(), "", kCellLabelX[i], kCellLabelY, 100, 30, 20);
        // The position is set again to bring in the z value of -1, which the factory call above is
        // not given.
        labels[i]->transform()->SetLocalPosition(Vector3(float(kCellLabelX[i]), float(kCellLabelY), -1));
        labels[i]->SetDepth(1);
        labels[i]->SetEffectStyle(0);
    }
}

// The entry is copied, so the delayed Refresh does not depend on the list's own value. An item of
// another type leaves the cell's earlier entry in place and schedules nothing.
void Module08ListCell::HookB(const engine::Value& item) {
    ListCell::HookB(item);
    const CountdownListEntry* e = item.TryAs<CountdownListEntry>();
    if (!e) return;
    entry = *e;
    // The labels follow on the next frame, once the list has placed the row.
    Invoke(n::kModule08ListCellRefreshMethod, 0);
}

void Module08ListCell::Refresh() {
    // The call may come before the cell has an entry or its labels. Testing the first label is
    // enough, since Build creates all of them in one loop.
    if (!entry || !labels[0]) return;
    // A reused cell shows the row it is given now: green for the own row,
    // white for every other one.
    const engine::Color colour = entry->name == OwnName() ? kGreen : engine::Color::white;
    for (auto& label : labels) label->SetColor(colour);
    labels[0]->SetText(std::to_string(entry->rank));
    labels[1]->SetText(entry->name);
    labels[2]->SetText(std::to_string(entry->score));
    labels[3]->SetText(std::to_string(entry->thirdNumber));
}

// ---------------------------------------------------------------- list window

Module08ListWindow::~Module08ListWindow() = default;

// The mediator is registered before the first page is requested, so the answer finds a receiver.
// The request goes by way of Choose, the command and SendChoice, the same path that NextPage uses
// for later pages.
void Module08ListWindow::Start() {
    WindowBase::Start();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module08Mediator>(this));
    // The first page each time the window is built.
    Module08Data::Page = 1;
    framework::Send(framework::AppFacade::Instance(), Module08Note::Choose, Module08Data::Page);
}

// Each part is created only if its handle is still empty, so another call fills in what is missing
// without making doubles.
void Module08ListWindow::Build() {
    Init(kWidth, kHeight);
    engine::GameObject* go = gameObject();
    struct Back {
        const char* sprite;
        float x, y;
        int32_t w, h, depth;
    };
    // The rows match backgrounds by index, so the table needs at least as many rows as that array
    // has entries. The same holds for the title keys and columns below.
    const Back backs[4] = {{n::kModule08HeaderSprite, 322, -27, 333, 38, 0},
                           {n::kModule08HeaderSprite, 336, -68, 621, 34, 1},
                           {n::kModule08PanelSprite, 338, -247, 621, 400, 0},
                           {n::kModule08RowAreaSprite, 339, -262, 600, 341, 0}};
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        if (backgrounds[i]) continue;
        backgrounds[i] = UIFactory::CreateButton(go, backs[i].sprite, backs[i].x, backs[i].y);
        backgrounds[i]->SetDimensions(backs[i].w, backs[i].h);
        backgrounds[i]->SetDepth(backs[i].depth);
    }
    if (!title) {
        title = UIFactory::CreateLabel(go, TextTable::GetTextById(kTitleText), 250, -29, 100, 30, 20);
        title->SetEffectStyle(0);
        title->SetFontSize(31);
        title->SetDepth(5);
    }
    const char* keys[4] = {n::kModule08TextListRank, n::kModule08TextListName, n::kModule08TextListScore,
                           n::kModule08TextListThird};
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i]) continue;
        columns[i] = UIFactory::CreateLabel(go, TextTable::GetText(keys[i]), kColumnX[i], kColumnY, 100, 30, 20);
        columns[i]->SetEffectStyle(0);
        columns[i]->SetDepth(5);
    }
    if (!list) {
        list = std::make_unique<ui::ScrollGrid>(contentRoot.get(), ui::ScrollGrid::VERTICAL, n::kModule08ListGridName,
                                                kClipX, kClipY, kClipW, kClipH);
        list->SetupCells<Module08ListCell>(37, 630, 1, 1, -18, 315);
        list->SetLayout(25, -39, -1);
        list->SetScrollBarPosition(650, -210, -2);
        list->loadNextEnabled = true;
        // This delegate drives the paging: the grid's request for more rows ends in NextPage, and
        // the answer comes back through OnListData.
        list->onLoadNext = framework::GameDelegate(this, &Module08ListWindow::NextPage);
        // The depth is taken relative to the window's panel, so the list stays one step above it
        // whatever depth the panel was given.
        list->SetDepth(GetPanelDepth() + 1);
        list->ResetList();
    }
}

// Page 1 replaces the rows and any other page is added below them. Page was set from the reply by
// the proxy, so it belongs to the rows in the body. A body without the list key counts as no rows,
// which empties the list on page 1.
void Module08ListWindow::OnListData(const Module08ListTable& body) {
    if (!list) return;
    auto it = body.find(n::kModule08ListKey);
    std::vector<engine::Value> rows;
    if (it != body.end())
        for (const CountdownListEntry& e : it->second) rows.emplace_back(e);
    if (Module08Data::Page == 1)
        list->Reload(std::move(rows));
    else
        list->AppendPage(rows);
}

// With Page 1 and PageCount 3, the first two calls ask for pages 2 and 3, and a third sends
// nothing.
void Module08ListWindow::NextPage() {
    Module08Data::Page += 1;
    if (Module08Data::Page > Module08Data::PageCount) return;
    framework::Send(framework::AppFacade::Instance(), Module08Note::Choose, Module08Data::Page);
}

// The list is owned by this window and is destroyed explicitly before its pointer is cleared. The
// mediator was given a pointer to this window, so it has to be removed before the base class
// closes it.
void Module08ListWindow::Close() {
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule08BundleFolder, n::kModule08UiFolder));
    framework::ResourceLoader::Instance().UnloadUnused();
    if (list) list->Destroy();
    list.reset();
    framework::AppFacade::Instance().RemoveMediator(Module08Mediator::NAME);
    WindowBase::Close();
}

// ---------------------------------------------------------------- board switch

void Module08Proxy::OnRegister() {
    // The panel switch is registered with the proxy and not with the list window, so it listens
    // while that window is closed. The check keeps a repeated registration from adding another
    // one.
    auto& facade = framework::AppFacade::Instance();
    if (!facade.HasMediator(Module08PanelSwitch::NAME))
        facade.RegisterMediator(std::make_shared<Module08PanelSwitch>());
}

std::vector<std::string> Module08PanelSwitch::ListNotificationInterests() {
    return {SharedNote::VisibilityFlag.Name(), n::kModule83PositionUpdatedNote};
}

void Module08PanelSwitch::HandleNotification(framework::INotification& notification) {
    // An arrival on any map but the event's closes the score bar.
    if (notification.Name() == n::kModule83PositionUpdatedNote) {
        // A body that is not a map id is ignored. The return keeps position updates away from the
        // visibility test below.
        const int32_t* mapId = notification.Body().TryAs<int32_t>();
        if (mapId && *mapId != n::kModule08EventMapId) Module08ScoreHud::CloseExisting();
        return;
    }
    // The visibility flag is the one other notification this mediator listens to; without a bool
    // in its body the panel stays as it is.
    if (const bool* shown = notification.Body().TryAs<bool>()) Module08InfoPanel::SetPanelShown(*shown);
}

// ---------------------------------------------------------------- registration

namespace {
// The main screen's switch of Module08's board.
struct BoardSwitch final : IModule08PanelSwitch {
    // Makes the same call as Module08PanelSwitch, but is reached directly through the service
    // instead of a notification.
    void SetModule08PanelShown(bool show) override { Module08InfoPanel::SetPanelShown(show); }
};
}  // namespace

void RegisterModule08() {
    // The service is given the address of this object, so it must outlive the function and is
    // therefore static. A switch that is already installed is kept.
    static BoardSwitch boardSwitch;
    if (!engine::Service<IModule08PanelSwitch>::Installed())
        engine::Service<IModule08PanelSwitch>::Install(&boardSwitch);
    // These names decide which notifications reach Module08Command; a new branch in Execute needs
    // its name here too.
    framework::AppFacade::SetCommandEntry<Module08Command>(
        framework::CommandSlot::Module08Command,
        {Module08Note::Join.Name(), Module08Note::Choose.Name(), SharedNote::Module08Leave.Name(),
         Module08Note::QueryStatus.Name(), Module08Note::Act.Name()});
    framework::AppFacade::SetProxyEntry<Module08Proxy>(framework::ProxySlot::Module08Proxy);
    framework::WindowNames::Provide(n::kModule08ListWindowName, "Module08");
    engine::Class<Module08ListWindow>(n::kModule08ListWindowName).Base<ui::WindowBase>();
    // HookB schedules Refresh by name, so the method has to be registered along with the class.
    engine::Class<Module08ListCell>(n::kModule08ListCellName)
        .Base<ui::ListCell>()
        .Method(n::kModule08ListCellRefreshMethod, &Module08ListCell::Refresh);
    engine::Class<Module08ScoreHud>(n::kModule08HudName)
        .Base<engine::MonoBehaviour>()
        .Method("RequestAction", &Module08ScoreHud::RequestAction);
}

}  // namespace features
