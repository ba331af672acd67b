/*
 * Carries the round game's traffic between its views and the server. A note from a view reaches
 * Module51Command, which calls the matching request of Module51Proxy; a reply comes back to the
 * proxy, which stores it and sends notes that the two mediators turn into window calls. The result
 * window is the exception: the proxy shows it directly. The state between these steps is the
 * static Module51Data, so a handler stores its values before it sends a note. The kind tables have
 * to be filled before a round's items arrive, because speeds and scores are looked up while the
 * items are built.
 */
#include "features/module51/Module51.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/instance/Feature52Window.h"
#include "features/messages/MainConnection.h"
#include "features/module51/Module51Game.h"
#include "features/module51/Module51Names.h"
#include "features/module51/Module51Window.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0285.h"
#include "net/messages/Msg0286.h"
#include "net/messages/Msg0287.h"
#include "net/messages/Msg0288.h"
#include "net/messages/Msg0289.h"
#include "net/messages/Msg0290.h"
#include "net/messages/Msg0291.h"
#include "net/messages/Msg0292.h"
#include "net/messages/Msg0534.h"
#include "net/messages/Msg1060.h"
#include "net/messages/Msg1070.h"
#include "net/messages/Msg1091.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/SpriteNumber.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;

// The text shown when an info reply carries status 1.
constexpr int32_t kFinishedNotice = 102710;
// Counts the rows kept for the list window, not the entries read from the reply.
constexpr size_t kListLimit = 10;

// The kind table of a reply: speeds (as floats) and scores by kind, a later
// entry of a kind over an earlier one.
template <class Entries>
void ReadKinds(const Entries& entries) {
    // Both tables are built aside and then replace the old ones whole, so a kind that the new
    // reply leaves out disappears. With entries (41, speed 200, score 5) and then (41, speed 300,
    // score 8), kind 41 ends with speed 300 and score 8.
    std::map<int32_t, float> speeds;
    std::map<int32_t, int32_t> scores;
    for (const auto& e : entries) {
        // Entries are pointers and may be empty; an empty one adds no kind.
        if (!e) continue;
        speeds[e->kind] = float(e->fallSpeed);
        scores[e->kind] = e->score;
    }
    Module51Data::speedByKind = std::move(speeds);
    Module51Data::scoreByKind = std::move(scores);
}

void OpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module51Proxy::Module51Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module51Proxy::OnKindTable);
    framework::OnReply(this, &Module51Proxy::OnRoundItems);
    framework::OnReply(this, &Module51Proxy::OnProgress);
    // This handler is registered for any result code and takes the raw packet, so OnInfo has to
    // test the code and read the payload itself.
    framework::OnPacketReply(this, net::Msg0290::kMessageId, &Module51Proxy::OnInfo, framework::ReplyCodes::Any);
    framework::OnReply(this, &Module51Proxy::OnResult);
    framework::OnReply(this, &Module51Proxy::OnListReply);
}

// For requests that consist of a command id alone: start, info and list.
void Module51Proxy::SendCommand(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

void Module51Proxy::RequestChoose(int32_t option) {
    net::Msg0285 m;
    m.choiceIndex = option;
    SendOnMainConnection(connection_, m);
}

void Module51Proxy::RequestStart() { SendCommand(n::kModule51StartCommand); }

// Sends one message per item, with the item's index in exactly one of the two lists. A caught item
// with index 3 gives caught = [3] and an empty missed list, so the caught flag must be final
// before the item is reported.
void Module51Proxy::ReportItem(const Module51ItemData& item) {
    net::Msg0288 m;
    (item.caught ? m.caught : m.missed).push_back(item.index);
    m.column = item.column;
    SendOnMainConnection(connection_, m);
}

void Module51Proxy::RequestInfo() { SendCommand(n::kModule51InfoCommand); }

void Module51Proxy::RequestEnd(int32_t value) {
    net::Msg0291 m;
    m.endValue = value;
    SendOnMainConnection(connection_, m);
}

void Module51Proxy::RequestList() { SendCommand(n::kModule51ListCommand); }

void Module51Proxy::OnKindTable(const net::Msg0286& m) {
    // The tables, total and option are in place before ShowGame goes out, because that note has no
    // body and its receiver can only read them from Module51Data.
    ReadKinds(m.entries);
    Module51Data::inGame = true;
    Module51Data::total = m.total;
    Module51Data::chosenOption = m.chosenOption;
    // A new game: the flags of the last one must not stop it.
    Module51Data::gameOver = false;
    Module51Data::roundOver = false;
    framework::Send(AppFacade::Instance(), Module51Note::ShowGame);
}

// Turns the reply into shared item objects. The note's body holds pointers, so whoever copies the
// list still works on the same items and sees the same spawned and caught flags.
void Module51Proxy::OnRoundItems(const net::Msg0287& m) {
    Module51Items items;
    int32_t i = 0;
    for (const auto& e : m.entries) {
        auto item = std::make_shared<Module51ItemData>();
        // The index is the entry's position in the reply, and ReportItem later sends it back. It
        // advances for an empty entry too: entries A, empty, B get 0, 1 and 2, so B is still
        // reported as 2.
        item->index = i++;
        // An empty entry stays in the list as an item with column 0, kind 0 and spawn time 0;
        // dropping it would shift nothing in the indexes but would leave the round one item short.
        if (e) {
            item->column = e->column;
            item->spawnTime = e->spawnTime;
            item->kind = e->kind;
        }
        item->spawnX = Module51Data::ColumnX(item->column);
        // Uses find rather than the index operator, which would add a zero entry for an unknown
        // kind and make it look as if it had a speed. If the table holds only kind 41, an item of
        // kind 51 keeps fallSpeed 0 and hasSpeed false.
        if (auto it = Module51Data::speedByKind.find(item->kind); it != Module51Data::speedByKind.end()) {
            item->fallSpeed = it->second;
            item->hasSpeed = true;
        }
        // The score is the kind's entry whether or not the kind has a speed
        // (the score table outlives the speed table when the window closes).
        if (auto score = Module51Data::scoreByKind.find(item->kind); score != Module51Data::scoreByKind.end())
            item->score = score->second;
        items.push_back(std::move(item));
    }
    Module51Data::round = m.round;
    Module51Data::roundCount = m.roundCount;
    // Cleared before the notes below, so that the new round does not start under the last round's
    // end flag.
    Module51Data::roundOver = false;
    // Refresh goes out ahead of the items, with the new round number and round count already
    // stored.
    framework::Send(AppFacade::Instance(), Module51Note::Refresh);
    framework::Send(AppFacade::Instance(), Module51Note::RoundItems, std::move(items));
}

void Module51Proxy::OnProgress(const net::Msg0289& m) {
    Module51Data::total = m.total;
    Module51Data::countA = m.countA;
    Module51Data::countB = m.countB;
    Module51Data::countC = m.countC;
    // Only the value 1 sets a flag; any other number clears it.
    Module51Data::roundOver = m.roundOver == 1;
    Module51Data::gameOver = m.gameOver == 1;
    framework::Send(AppFacade::Instance(), Module51Note::Refresh);
}

void Module51Proxy::OnInfo(const framework::NetPacket& packet) {
    if (packet.ResultCode() == 0) {
        // A payload that cannot be read leaves Module51Data as it was.
        if (auto m = framework::MessageHub::Deserialize<net::Msg0290>(packet.Payload())) {
            Module51Data::chosenOption = m->chosenOption;
            Module51Data::total = m->total;
            Module51Data::countA = m->countA;
            Module51Data::countB = m->countB;
            Module51Data::countC = m->countC;
            Module51Data::round = m->round;
            Module51Data::roundCount = m->roundCount;
            Module51Data::resultPending = m->resultFlag == 1;
            ReadKinds(m->entries);
            // Cleared first because a shorter list would otherwise leave old entries at the end.
            // The keys are positions from 0: values 30 and 50 are stored as 0 -> 30 and 1 -> 50.
            Module51Data::optionValuesA.clear();
            for (size_t i = 0; i < m->optionValuesA.size(); ++i)
                Module51Data::optionValuesA[int32_t(i)] = m->optionValuesA[i];
            Module51Data::optionValuesB.clear();
            for (size_t i = 0; i < m->optionValuesB.size(); ++i)
                Module51Data::optionValuesB[int32_t(i)] = m->optionValuesB[i];
            if (m->status == 1) {
                ShowNotice(framework::TextTable::GetTextById(kFinishedNotice));
                // Option 0 is the start value, meaning that none was chosen, and then no end is
                // sent. Otherwise the note passes through Module51Command to RequestEnd, which
                // sends 0.
                if (Module51Data::chosenOption >= 1) framework::Send(AppFacade::Instance(), Module51Note::EndGame, 0);
            } else {
                // The other window's service is optional: without it the step is only logged, and
                // this module's window opens all the same.
                if (auto* other = engine::Service<IFeature52Window>::Find())
                    other->CloseFeature52Window();
                else
                    engine::Debug::Log("Module51: no subsystem-52 window to close");
                // Set before the open request goes out, so code that runs on opening already finds
                // it true.
                Module51Data::infoOpened = true;
                OpenWindow(n::kModule51WindowName, 1, 0);
            }
        }
    }
    if (Module51Data::resultPending) Module51ResultWindow::Instance()->Show();
}

// The counts and bonuses are stored first, since Show takes no arguments.
void Module51Proxy::OnResult(const net::Msg0292& m) {
    Module51Data::countA = m.countA;
    Module51Data::countB = m.countB;
    Module51Data::countC = m.countC;
    Module51Data::bonusA = m.bonusA;
    Module51Data::bonusB = m.bonusB;
    Module51Data::bonusC = m.bonusC;
    Module51ResultWindow::Instance()->Show();
}

void Module51Proxy::OnListReply(const net::Msg0534& m) {
    Module51List list;
    for (const auto& e : m.entries) {
        // Tested before an entry is read, and empty entries do not count. Of twelve entries with
        // the second one empty, the first and the third to eleventh are kept, which makes ten
        // rows; the twelfth is dropped.
        if (list.size() == kListLimit) break;
        if (!e) continue;
        list.push_back(Module51ListEntry{e->number, e->id, e->name, e->valueA, e->valueB});
    }
    framework::Send(AppFacade::Instance(), Module51Note::ShowList, std::move(list));
}

// ---------------------------------------------------------------- command

void Module51Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module51Proxy>();
    // Without a registered proxy the request is dropped silently.
    if (!proxy) return;
    if (Module51Note::ChooseOption.Matches(notification)) {
        // A note that arrives without its body sends nothing, rather than a made-up option.
        if (const int32_t* v = framework::BodyOf(Module51Note::ChooseOption, notification)) proxy->RequestChoose(*v);
    } else if (Module51Note::StartRound.Matches(notification)) {
        proxy->RequestStart();
    } else if (Module51Note::ReportItem.Matches(notification)) {
        // Two checks are needed: the note may have no body, and the body is itself a shared
        // pointer that may be empty.
        if (const auto* item = framework::BodyOf(Module51Note::ReportItem, notification); item && *item)
            proxy->ReportItem(**item);
    } else if (Module51Shared::RequestInfo.Matches(notification)) {
        proxy->RequestInfo();
    } else if (Module51Note::EndGame.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(Module51Note::EndGame, notification)) proxy->RequestEnd(*v);
    } else if (Module51Note::RequestList.Matches(notification)) {
        proxy->RequestList();
    }
}

// ---------------------------------------------------------------- mediators

Module51Mediator::Module51Mediator(Module51Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module51Mediator::ListNotificationInterests() {
    // These names and the branches of HandleNotification belong together: a new note needs an
    // entry here as well as a branch there.
    return {Module51Note::RoundItems.Name(),       Module51Note::StunItemCaught.Name(),
            Module51Note::Refresh.Name(),          Module51Note::ShowGame.Name(),
            Module51Note::OptionSelected.Name(),   Module51Note::SplashItemAt.Name(),
            Module51Note::StunItemCaughtAt.Name(), Module51Note::StunItemLanded.Name()};
}

void Module51Mediator::HandleNotification(framework::INotification& notification) {
    Module51Window* window = Window();
    // Notes can arrive while there is no window; they are then ignored.
    if (!window) return;
    if (Module51Note::RoundItems.Matches(notification)) {
        const auto* items = framework::BodyOf(Module51Note::RoundItems, notification);
        // A note without a body still starts the round, with an empty item list.
        window->StartRound(items ? *items : Module51Items{});
    } else if (Module51Note::StunItemCaught.Matches(notification)) {
        window->OnStunItemCaught();
    } else if (Module51Note::Refresh.Matches(notification)) {
        window->Refresh();
    } else if (Module51Note::ShowGame.Matches(notification)) {
        window->ShowGame(true);
    } else if (Module51Note::OptionSelected.Matches(notification)) {
        if (const int32_t* v = framework::BodyOf(Module51Note::OptionSelected, notification)) window->SelectOption(*v);
    } else if (Module51Note::SplashItemAt.Matches(notification)) {
        // The notes that carry a position do nothing without one, as there is no point to draw the
        // effect at.
        if (const auto* p = framework::BodyOf(Module51Note::SplashItemAt, notification)) window->ShowSplash(p->x, p->y);
    } else if (Module51Note::StunItemCaughtAt.Matches(notification)) {
        if (const auto* p = framework::BodyOf(Module51Note::StunItemCaughtAt, notification))
            window->ShowBurstThenGlow(p->x, p->y);
    } else if (Module51Note::StunItemLanded.Matches(notification)) {
        if (const auto* p = framework::BodyOf(Module51Note::StunItemLanded, notification))
            window->ShowBurst(p->x, p->y);
    }
}

Module51ListMediator::Module51ListMediator(Module51ListWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module51ListMediator::ListNotificationInterests() { return {Module51Note::ShowList.Name()}; }

void Module51ListMediator::HandleNotification(framework::INotification& notification) {
    if (!Module51Note::ShowList.Matches(notification)) return;
    Module51ListWindow* window = Window();
    if (!window) return;
    const auto* list = framework::BodyOf(Module51Note::ShowList, notification);
    // A missing body is passed on as an empty list, so SetList is called either way.
    window->SetList(list ? *list : Module51List{});
}

// ---------------------------------------------------------------- registration

void RegisterModule51() {
    // Lists the six notes that Execute has branches for; a new request needs its name here too.
    framework::AppFacade::SetCommandEntry<Module51Command>(
        framework::CommandSlot::Module51Command,
        {Module51Note::ChooseOption.Name(), Module51Note::StartRound.Name(), Module51Note::ReportItem.Name(),
         Module51Shared::RequestInfo.Name(), Module51Note::EndGame.Name(), Module51Note::RequestList.Name()});
    framework::AppFacade::SetProxyEntry<Module51Proxy>(framework::ProxySlot::Module51Proxy);
    framework::WindowNames::Provide(n::kModule51WindowName, "Module51");
    framework::WindowNames::Provide(n::kModule51ListWindowName, "Module51");
    engine::Class<Module51Window>(n::kModule51WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule51RefreshMethod, &Module51Window::Refresh);
    engine::Class<Module51ListWindow>(n::kModule51ListWindowName).Base<ui::WindowBase>();
    // The result window gets a class entry but no name entry like the two windows above; the proxy
    // reaches it through Instance().
    engine::Class<Module51ResultWindow>(n::kModule51ResultWindowName).Base<ui::WindowBase>();
    engine::Class<Module51ScoreBar>(n::kModule51ScoreBarClass)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule51SendReadyMethod, &Module51ScoreBar::SendReady);
    engine::Class<Module51ListCell>(n::kModule51ListCellClass)
        .Base<ui::ListCell>()
        .Method(n::kModule51CellRefreshMethod, &Module51ListCell::Refresh);
    RegisterModule51GameTypes();
}

void InstallModule51Services() {
    // Decides by the number's parent where a released popup goes, so one service can serve numbers
    // of other features too.
    struct NumberPool final : ui::ISpriteNumberPool {
        // Only Module51's popups (under its window) go to its pool; any
        // other floating number is put away as without a pool.
        void Release(ui::SpriteNumber* number) override {
            if (!number) return;
            engine::Transform* parent = number->transform()->parent();
            // iconParent is tested first because it is empty until it has been set; a number is
            // then merely hidden, as is one without a parent.
            if (Module51Data::iconParent && parent && parent->gameObject() == Module51Data::iconParent.get())
                Module51Data::ReturnNumber(number);
            else
                number->gameObject()->SetActive(false);
        }
    };
    // Static because the service is given a pointer to it, which must stay valid after this
    // function returns. It holds no state of its own, so a repeated call installs the same object
    // again.
    static NumberPool pool;
    engine::Service<ui::ISpriteNumberPool>::Install(&pool);
}

}  // namespace features
