/*
 * Carries a feature's requests to the game server and turns the server's replies into
 * notifications, windows and notices. A request notification reaches Module22Command, which finds
 * its index in Module22Request::All(), converts the body and calls the matching method of
 * Module22Proxy; that sends a filled message or a bare command id. The proxy's constructor puts
 * listeners on the message hub, and a reply comes back through them to a handler that asks for
 * fresh data, keeps the record in Module22Data or sends it on. Module22MainMediator hands some of
 * those notifications to the main window. RegisterModule22 ties the names, command, proxy and
 * windows together.
 */
#include "features/module22/Module22.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module22/Module22CountPanel.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22MainWindow.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22SidesView.h"
#include "features/module22/Module22Windows.h"
#include "features/module70/Module70.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/EntryBar.h"
#include "features/windows/PageDots.h"
#include "features/windows/WindowRequests.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0795.h"
#include "net/messages/Msg0796.h"
#include "net/messages/Msg0797.h"
#include "net/messages/Msg0798.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0801.h"
#include "net/messages/Msg0802.h"
#include "net/messages/Msg0803.h"
#include "net/messages/Msg0804.h"
#include "net/messages/Msg0805.h"
#include "net/messages/Msg0806.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0827.h"
#include "net/messages/Msg0828.h"
#include "net/messages/Msg0829.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0871.h"
#include "net/messages/Msg0872.h"
#include "net/messages/Msg0873.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0875.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0877.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg0883.h"
#include "net/messages/Msg0884.h"
#include "ui/notice/NoticeManager.h"
#include "ui/window/WindowManager.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;
using R = Module22Request;

// Takes the key of a text, while Module22Notice takes the finished text; a key passed straight to
// Module22Notice would show up as the key itself.
void Notice(const char* key) { Module22Notice(framework::TextTable::GetText(key)); }

// Reads the whole string as one decimal number of type T, or throws. "12" and "+12" give 12; "",
// "+", " 12" and "12a" throw invalid_argument; "3000000000" throws out_of_range for int32_t but is
// accepted for int64_t.
template <class T>
T ParseDecimal(const std::string& text) {
    T out{};
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over here.
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, out);
    // Tested before the general error check below, which would otherwise report an overflow as
    // text that is not a number.
    if (error == std::errc::result_out_of_range) throw std::out_of_range("'" + text + "' is out of range");
    // The end test refuses trailing characters: for "12a" from_chars succeeds with 12 but stops at
    // the "a", short of last.
    if (error != std::errc() || end != last || first == last)
        throw std::invalid_argument("'" + text + "' is not a decimal number");
    return out;
}

// Converts by the kind of the value: null gives 0, a bool gives 1 or 0, whole and fractional
// numbers are range-checked, and a string must pass ParseDecimal. Any other kind throws, so a body
// of the wrong type stops the request before a message is built.
template <class T>
T Convert(const engine::Value& v) {
    using K = engine::Value::Kind;
    // Both callers pass an int64_t, so the comparison with the limits of T is made in 64 bits,
    // before the narrowing cast could lose anything.
    auto checked = [](auto x) {
        if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max())
            throw std::out_of_range("value out of range");
        return T(x);
    };
    switch (v.kind()) {
        case K::Null:
            return 0;
        case K::Bool:
            return v.As<bool>() ? 1 : 0;
        case K::Int:
            return checked(int64_t(v.As<int32_t>()));
        case K::Long:
            return checked(v.As<int64_t>());
        case K::Float:
        case K::Double: {
            // A fractional number goes to the nearest whole one, a half to the even one.
            const double d = v.kind() == K::Float ? double(v.As<float>()) : v.As<double>();
            // NaN compares false with both limits below and would pass them, and casting it to an
            // integer is undefined; it has to be stopped here.
            if (!std::isfinite(d)) throw std::invalid_argument("not a finite number");
            const double r = std::nearbyint(d);
            // The upper limit is written as minus the minimum because that is a power of two and
            // exact as a double, while the int64_t maximum is not and would round up to 2^63.
            // Hence the >= on this side. For int32_t, 2147483647.4 rounds to 2147483647 and
            // passes, and 2147483647.5 rounds to 2147483648 and throws.
            if (r < double(std::numeric_limits<T>::min()) || r >= -double(std::numeric_limits<T>::min()))
                throw std::out_of_range("value out of range");
            return T(r);
        }
        case K::String:
            return ParseDecimal<T>(v.As<std::string>());
        default:
            throw std::invalid_argument("cannot convert a " + v.TypeName() + " to a number");
    }
}

// Gives a list body by reference after checking its type and that it holds at least the needed
// elements, so the cases in Execute can index it without further tests. Extra elements are
// ignored. The reference points into the body and must not outlive the notification.
template <class L>
const L& ListOf(const engine::Value& body, size_t needed) {
    const L* list = body.TryAs<L>();
    if (!list) throw std::invalid_argument("body is not the list the request reads (" + body.TypeName() + ")");
    if (list->size() < needed) throw std::out_of_range("the list holds fewer elements than the request reads");
    return *list;
}

using ObjectList = std::vector<engine::Value>;
using StringList = std::vector<std::string>;

}  // namespace

// ---------------------------------------------------------------- helpers

const std::vector<std::string>& Module22Request::All() {
    // The position in this list is the case number in Module22Command::Execute: Request1515 is
    // case 0 and Send0873 is case 22. Inserting, removing or moving a name shifts the ones after
    // it, and the switch must change with it; a new name is best added at the end.
    // RegisterModule22 uses the same list to bind the names to the command.
    static const std::vector<std::string> names = {Request1515,
                                                   Request1701,
                                                   Send0795,
                                                   Send0806,
                                                   Request1501,
                                                   Send0796,
                                                   Send0798,
                                                   Request1505,
                                                   Send0801,
                                                   Send0803,
                                                   Send0802,
                                                   Send0804,
                                                   Module22TextEntry::Send0827.Name(),
                                                   Send0829,
                                                   Request1513,
                                                   Request1514,
                                                   Send0877,
                                                   Request1516,
                                                   Request1520,
                                                   Send0883,
                                                   Send0871,
                                                   Request1518,
                                                   Send0873};
    return names;
}

// T32 and T64 go through the value's text, which must be a whole decimal number: the text "2.5"
// throws. N32 and N64 look at the kind instead, so null gives 0 and the double 2.5 gives 2. The
// two pairs are not interchangeable in Execute.
int32_t Module22Body::T32(const engine::Value& v) { return ParseDecimal<int32_t>(framework::ValueText(v)); }
int64_t Module22Body::T64(const engine::Value& v) { return ParseDecimal<int64_t>(framework::ValueText(v)); }
int32_t Module22Body::N32(const engine::Value& v) { return Convert<int32_t>(v); }
int64_t Module22Body::N64(const engine::Value& v) { return Convert<int64_t>(v); }

// A window that cannot be made is logged and the caller goes on.
void Module22Open(const std::string& window, int32_t parameter, int32_t mode) {
    SendWindowRequest(window, parameter, mode);
}

void Module22Notice(const std::string& text) {
    // A registered notice service takes precedence; the shared NoticeManager is used when Find
    // gives none.
    if (auto* notices = engine::Service<framework::INoticeService>::Find())
        notices->Show(text);
    else
        ui::NoticeManager::Instance().Show(text);
}

// The way into this feature for its callers: with a name from Module22Request::All() the
// notification ends up in Module22Command::Execute, which expects the body in the form its case
// reads.
void Module22Send(const char* name, engine::Value body) { AppFacade::Instance().SendNotification(name, body); }

// ---------------------------------------------------------------- proxy

Module22Proxy::Module22Proxy() : framework::Proxy(std::string(NAME)) {
    // Clears the shared state first, before any listener exists that could write to it, so a new
    // proxy does not start from an earlier one's records.
    Module22Data::Reset();
    connection_ = MainConnectionAtStart("Module22Proxy");
    AddStatus(n::kModule22Reply01, &Module22Proxy::OnReply01);
    AddRecord<net::Msg0794>(&Module22Proxy::On0794);
    AddStatus(n::kModule22Reply03, &Module22Proxy::OnReply03);
    // Four status replies, 04, 05, 12 and 13, share OnRefresh because their whole effect is to ask
    // for the data again with Request1501.
    AddStatus(n::kModule22Reply04, &Module22Proxy::OnRefresh);
    AddStatus(n::kModule22Reply05, &Module22Proxy::OnRefresh);
    AddRecord<net::Msg0797>(&Module22Proxy::On0797);
    AddRecord<net::Msg0805>(&Module22Proxy::On0805);
    AddRecord<net::Msg0800>(&Module22Proxy::On0800);
    AddStatus(n::kModule22Reply09, &Module22Proxy::OnReply09);
    AddStatus(n::kModule22Reply10, &Module22Proxy::OnReply10);
    AddRecord<net::Msg0807>(&Module22Proxy::On0807);
    AddStatus(n::kModule22Reply12, &Module22Proxy::OnRefresh);
    AddStatus(n::kModule22Reply13, &Module22Proxy::OnRefresh);
    AddStatus(n::kModule22Reply14, &Module22Proxy::OnReply14);
    AddRecord<net::Msg0870>(&Module22Proxy::On0870);
    AddStatus(n::kModule22Reply16, &Module22Proxy::OnReply16);
    AddRecord<net::Msg0872>(&Module22Proxy::On0872);
    AddRecord<net::Msg0874>(&Module22Proxy::On0874);
    AddRecord<net::Msg0875>(&Module22Proxy::On0875);
    AddRecord<net::Msg0878>(&Module22Proxy::On0878);
    AddRecord<net::Msg0884>(&Module22Proxy::On0884);
    // From here on the registrations pass true for pushed: these handlers run whatever result code
    // the packet has, while the ones above are skipped on a nonzero code.
    AddRecord<net::Msg0828>(&Module22Proxy::On0828, true);
    AddRecord<net::Msg0866>(&Module22Proxy::On0866, true);
    AddRecord<net::Msg0867>(&Module22Proxy::On0867, true);
    AddStatus(n::kModule22Reply25, &Module22Proxy::OnReply25, true);
    AddStatus(n::kModule22Reply26, &Module22Proxy::OnReply26, true);
    AddRecord<net::Msg0868>(&Module22Proxy::On0868, true);
    AddRecord<net::Msg0869>(&Module22Proxy::On0869, true);
    AddRecord<net::Msg0876>(&Module22Proxy::On0876, true);
    AddStatus(n::kModule22Reply30, &Module22Proxy::OnReply30, true);
}

// Binds a message id to a handler that needs no data; the payload of the packet is not read.
// AddRecord is the counterpart for handlers that take the decoded record.
void Module22Proxy::AddStatus(int32_t id, void (Module22Proxy::*effect)(), bool pushed) {
    // A reply acts only on code 0 (an error reply changes nothing); a state
    // the server pushes acts whatever its code.
    engine::Callback<void()> call(this, effect);
    framework::MessageHub::AddListener(framework::KeyOf(id),
                                       framework::MessageHandler([call, pushed](const engine::Value& argument) {
                                           // The listener stays in the hub, so the callback is
                                           // asked first whether its proxy still exists. A packet
                                           // that comes after the proxy's end is dropped before
                                           // any other check can throw.
                                           if (!call.IsAlive()) return;
                                           const framework::NetPacket* packet = framework::PacketOf(argument);
                                           if (!packet)
                                               throw std::invalid_argument("Module22: a reply that is no packet");
                                           if (!pushed && packet->ResultCode() != 0) return;
                                           call();
                                       }));
}

// Binds the id of record type M to a handler and decodes the payload for it. The handler must cope
// with a null pointer, which it receives when decoding fails.
template <class M>
void Module22Proxy::AddRecord(void (Module22Proxy::*handler)(std::shared_ptr<M>), bool pushed) {
    engine::Callback<void(std::shared_ptr<M>)> call(this, handler);
    // The key comes from M itself, so the id listened to and the type the payload is decoded as
    // cannot drift apart.
    framework::MessageHub::AddListener(
        framework::KeyOf(M::kMessageId), framework::MessageHandler([call, pushed](const engine::Value& argument) {
            if (!call.IsAlive()) return;
            const framework::NetPacket* packet = framework::PacketOf(argument);
            if (!packet) throw std::invalid_argument("Module22: a reply that is no packet");
            // An error reply closes no window and opens none; a pushed record
            // goes on whatever its code. A payload that does not decode goes
            // on as none.
            if (!pushed && packet->ResultCode() != 0) return;
            call(std::shared_ptr<M>(framework::MessageHub::Deserialize<M>(packet->Payload())));
        }));
}

void Module22Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// Sends a request that consists of its id alone. A connection missing at the proxy's start is
// looked up again here, so commands work once one exists; without one the command is logged and
// dropped, not queued, and the caller is not told.
void Module22Proxy::SendCommand(int32_t id) {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; command " + std::to_string(id) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(id));
}

void Module22Proxy::Request1515() { SendCommand(n::kModule22Command1515); }
void Module22Proxy::Request1701() { SendCommand(n::kModule22Command1701); }
void Module22Proxy::Request1501() { SendCommand(n::kModule22Command1501); }
void Module22Proxy::Request1505() { SendCommand(n::kModule22Command1505); }
void Module22Proxy::Request1513() { SendCommand(n::kModule22Command1513); }
void Module22Proxy::Request1514() { SendCommand(n::kModule22Command1514); }
void Module22Proxy::Request1516() { SendCommand(n::kModule22Command1516); }
void Module22Proxy::Request1518() { SendCommand(n::kModule22Command1518); }
void Module22Proxy::Request1520() { SendCommand(n::kModule22Command1520); }

void Module22Proxy::Send0795(int32_t number, const std::string& name) {
    net::Msg0795 m;
    // The caller counts from 1 and the message from 0: number 1 is sent as portrait 0.
    m.portrait = number - 1;
    m.name = name;
    SendOn(m);
}
void Module22Proxy::Send0806(int64_t id) {
    net::Msg0806 m;
    m.targetId = id;
    SendOn(m);
}
void Module22Proxy::Send0796(int32_t a, int32_t b) {
    net::Msg0796 m;
    m.first = a;
    m.second = b;
    SendOn(m);
}
void Module22Proxy::Send0798(int64_t id) {
    net::Msg0798 m;
    m.targetId = id;
    SendOn(m);
}
void Module22Proxy::Send0801(int64_t id, int32_t value) {
    net::Msg0801 m;
    m.targetId = id;
    m.value = value;
    SendOn(m);
}
void Module22Proxy::Send0803(int64_t id) {
    net::Msg0803 m;
    m.targetId = id;
    SendOn(m);
}
void Module22Proxy::Send0802(int64_t id) {
    net::Msg0802 m;
    m.targetId = id;
    SendOn(m);
}
void Module22Proxy::Send0804(int32_t page) {
    net::Msg0804 m;
    // The page goes out as the caller gave it, without the shift by one that Send0795 makes.
    m.page = page;
    SendOn(m);
}
void Module22Proxy::Send0827(const std::string& text) {
    net::Msg0827 m;
    m.text = text;
    SendOn(m);
}
void Module22Proxy::Send0829(int64_t id, int32_t value) {
    net::Msg0829 m;
    m.targetId = id;
    m.value = value;
    SendOn(m);
}
void Module22Proxy::Send0877(int32_t page) {
    net::Msg0877 m;
    m.page = page;
    SendOn(m);
}
void Module22Proxy::Send0883(int32_t value) {
    net::Msg0883 m;
    m.value = value;
    m.high = 0;
    // Values from 101 up are split into the last two digits and a flag: 101 is sent as value 1
    // with high 1, and 150 as value 50 with high 1. 100 itself is still sent whole, as value 100
    // with high 0, so the limit must stay at 101.
    if (value >= 101) {
        m.value = value % 100;
        m.high = 1;
    }
    SendOn(m);
}
void Module22Proxy::Send0871(int32_t value, int64_t id, int32_t amount) {
    net::Msg0871 m;
    m.value = value;
    m.sideId = id;
    m.amount = amount;
    SendOn(m);
}
void Module22Proxy::Send0873(int32_t stage, int64_t first, int64_t second) {
    net::Msg0873 m;
    m.stage = stage;
    m.firstId = first;
    m.secondId = second;
    SendOn(m);
}

// -- status replies

void Module22Proxy::OnReply01() {
    // The success reply brings no data that is used here, so the current state is asked for again;
    // the same goes for OnReply03, OnRefresh and OnReply30.
    Request1501();
    Notice(n::kModule22NoticeA);
}
void Module22Proxy::OnReply03() {
    Request1501();
    Module22Open(n::kModule22WindowAName);
    Notice(n::kModule22NoticeB);
}
void Module22Proxy::OnRefresh() { Request1501(); }
void Module22Proxy::OnReply09() { Request1505(); }
void Module22Proxy::OnReply10() {
    Notice(n::kModule22NoticeC);
    // Tells listeners that the action succeeded. An error reply never gets here, since reply 10 is
    // registered without the pushed flag, so this note must not be relied on to end a wait.
    framework::Send(AppFacade::Instance(), Module22Note::ActionDone);
}
void Module22Proxy::OnReply14() { Notice(n::kModule22NoticeD); }
void Module22Proxy::OnReply16() {
    Module22Open(n::kModule22DetailWindowName);
    Notice(n::kModule22NoticeE);
    Request1516();
}
// Replies 25 and 26 are pushed, so State becomes 2 or 1 even when the packet has a nonzero code.
// No notification goes out; code that depends on State has to read it.
void Module22Proxy::OnReply25() { Module22Data::State = 2; }
void Module22Proxy::OnReply26() { Module22Data::State = 1; }
void Module22Proxy::OnReply30() {
    Request1501();
    Module22Open(n::kModule22WindowBName, -1, 0);
}

// -- data replies

void Module22Proxy::On0794(std::shared_ptr<net::Msg0794> m) {
    // The record is sent on unchecked, here and in the six handlers that follow, so a payload that
    // did not decode travels as a null record and receivers have to test for it.
    framework::Send(AppFacade::Instance(), Module22Note::Got0794, m);
}
void Module22Proxy::On0805(std::shared_ptr<net::Msg0805> m) {
    framework::Send(AppFacade::Instance(), Module22Note::Got0805, m);
}
void Module22Proxy::On0800(std::shared_ptr<net::Msg0800> m) {
    framework::Send(AppFacade::Instance(), Module22Note::Got0800, m);
}
void Module22Proxy::On0807(std::shared_ptr<net::Msg0807> m) {
    framework::Send(AppFacade::Instance(), Module22Note::Got0807, m);
}
void Module22Proxy::On0870(std::shared_ptr<net::Msg0870> m) {
    framework::Send(AppFacade::Instance(), Module22Note::Got0870, m);
}
void Module22Proxy::On0874(std::shared_ptr<net::Msg0874> m) {
    framework::Send(AppFacade::Instance(), Module22Note::Got0874, m);
}
void Module22Proxy::On0875(std::shared_ptr<net::Msg0875> m) {
    framework::Send(AppFacade::Instance(), Module22Note::Got0875, m);
}
// The field notifications need the record: a payload that did not decode
// ends the handler.
void Module22Proxy::On0797(std::shared_ptr<net::Msg0797> m) {
    if (!m) throw std::invalid_argument("Module22: the group list did not decode");
    framework::Send(AppFacade::Instance(), Module22Note::Got0797, m);
}
void Module22Proxy::On0872(std::shared_ptr<net::Msg0872> m) {
    if (!m) throw std::invalid_argument("Module22: the log list did not decode");
    framework::Send(AppFacade::Instance(), Module22Note::Got0872, m);
}
void Module22Proxy::On0878(std::shared_ptr<net::Msg0878> m) {
    if (!m) throw std::invalid_argument("Module22: the entry list did not decode");
    framework::Send(AppFacade::Instance(), Module22Note::Got0878, m);
}
void Module22Proxy::On0884(std::shared_ptr<net::Msg0884> m) {
    if (!m) throw std::invalid_argument("Module22: the amount list did not decode");
    // Goes out under Module70's note, not one of Module22Note, so a receiver listening for this
    // feature's notes alone will not see the amounts.
    framework::Send(AppFacade::Instance(), Module70Note::AmountOptions, m);
}

// -- pushed records

void Module22Proxy::On0828(std::shared_ptr<net::Msg0828> m) {
    // A kind-2 request joins the pending list, and the entry row shows the
    // party-request entry; the request carries the record its tap shows.
    Module97Request request;
    request[n::kModule22KindKey] = engine::Value(int32_t(2));
    // Without a decoded record the request still joins the list, but lacks this key; readers of
    // PendingRequests must check for it. Each push appends a request, with no test for one already
    // pending.
    if (m) request[n::kModule97RequestRecordKey] = engine::Value(m);
    Module97Helper::PendingRequests.push_back(std::move(request));
    Module82Entry entry;
    entry.name = n::kModule97PartyEntryKind;
    // The entry is told not to go away on a tap, so taking it off the row is left to other code.
    entry.removeOnTap = false;
    if (m) entry.payload = engine::Value(m);
    framework::Send(AppFacade::Instance(), EntryBarNote::Add, entry);
}
void Module22Proxy::On0866(std::shared_ptr<net::Msg0866> m) { Module22SidesView::ShowPushed(m); }
void Module22Proxy::On0867(std::shared_ptr<net::Msg0867> m) {
    // Stored before the window is asked for, so the result is already in place when the window is
    // built. A record that did not decode replaces the earlier one with null.
    Module22Data::LastResult = m;
    Module22Open(n::kModule22WindowHName, 0, 1);
}
void Module22Proxy::On0868(std::shared_ptr<net::Msg0868> m) {
    // The count only matters to a panel that exists: with no instance the record is dropped and
    // not kept for later. On0869 does the same for the second panel.
    if (Module22CountPanel* panel = Module22CountPanel::Instance.get()) panel->Show(m);
}
void Module22Proxy::On0869(std::shared_ptr<net::Msg0869> m) {
    if (Module22CountPanelB* panel = Module22CountPanelB::Instance.get()) panel->Show(m);
}
void Module22Proxy::On0876(std::shared_ptr<net::Msg0876> m) {
    // Closing comes first; after the open below, the same call could hit the versus window itself.
    // The record is stored between the two so that it is there before that window is.
    ui::WindowManager::Close();
    Module22Data::LastVersus = m;
    Module22Open(n::kModule22VersusWindowName);
}

// ---------------------------------------------------------------- command

void Module22Command::Execute(framework::INotification& notification) {
    // Built once, on the first notification, from the list in Module22Request::All(), and kept for
    // the life of the program. Should a name occur twice, emplace keeps the first index and the
    // later case is never reached.
    static const std::unordered_map<std::string, int32_t> cases = [] {
        std::unordered_map<std::string, int32_t> m;
        m.reserve(23);
        const auto& all = Module22Request::All();
        for (size_t i = 0; i < all.size(); ++i) m.emplace(all[i], int32_t(i));
        return m;
    }();
    const engine::Value& body = notification.Body();
    auto it = cases.find(notification.Name());
    // A name outside the list is ignored without an error, and before the proxy is looked up.
    if (it == cases.end()) return;
    // Looked up on the first known request and then kept. If none is registered the request throws
    // instead of vanishing silently.
    if (!proxy) proxy = framework::RetrieveProxy<Module22Proxy>();
    if (!proxy) throw std::logic_error("Module22: no proxy is registered");
    using B = Module22Body;
    // The numbers are positions in Module22Request::All(); Send0796, for example, is the sixth
    // name and so case 5. Each case also fixes the form of body its senders must supply: none, a
    // single value, or a list of two or three elements.
    switch (it->second) {
        case 0:
            proxy->Request1515();
            break;
        case 1:
            proxy->Request1701();
            break;
        case 2: {
            // The one request that takes a list of strings; a list of values would throw here. The
            // number arrives as text, so the list "3", "abc" calls Send0795 with 3 and "abc",
            // which sends portrait 2.
            const auto& l = ListOf<StringList>(body, 2);
            proxy->Send0795(B::T32(engine::Value(l[0])), l[1]);
            break;
        }
        case 3:
            proxy->Send0806(B::T64(body));
            break;
        case 4:
            proxy->Request1501();
            break;
        case 5: {
            const auto& l = ListOf<ObjectList>(body, 2);
            // The first element is converted in a statement of its own because C++ leaves the
            // order of argument evaluation open. With two bad elements the error is thus reliably
            // about the first. The other list cases do the same.
            const int32_t a = B::T32(l[0]);
            proxy->Send0796(a, B::T32(l[1]));
            break;
        }
        case 6:
            proxy->Send0798(B::T64(body));
            break;
        case 7:
            proxy->Request1505();
            break;
        case 8: {
            const auto& l = ListOf<ObjectList>(body, 2);
            const int64_t a = B::T64(l[0]);
            proxy->Send0801(a, B::T32(l[1]));
            break;
        }
        case 9:
            proxy->Send0803(B::T64(body));
            break;
        case 10:
            proxy->Send0802(B::T64(body));
            break;
        case 11:
            proxy->Send0804(B::T32(body));
            break;
        case 12:
            // Refused here so that a missing body is an error and not sent as some text made from
            // null. An empty string is not null and passes this test.
            if (body.IsNull()) throw std::invalid_argument("Module22: a text request without text");
            proxy->Send0827(framework::ValueText(body));
            break;
        case 13: {
            const auto& l = ListOf<ObjectList>(body, 2);
            // Unlike case 8, which has the same shape, this one reads its elements with N64 and
            // N32, so null elements are accepted and become 0.
            const int64_t a = B::N64(l[0]);
            proxy->Send0829(a, B::N32(l[1]));
            break;
        }
        case 14:
            proxy->Request1513();
            break;
        case 15:
            proxy->Request1514();
            break;
        case 16:
            proxy->Send0877(B::T32(body));
            break;
        case 17:
            proxy->Request1516();
            break;
        case 18:
            proxy->Request1520();
            break;
        case 19:
            proxy->Send0883(B::T32(body));
            break;
        case 20: {
            const auto& l = ListOf<ObjectList>(body, 3);
            // The order of the list is the order of the parameters: value, side id, amount. With
            // the N conversions a null id is sent as 0 and does not stop the request.
            const int32_t a = B::N32(l[0]);
            const int64_t b = B::N64(l[1]);
            proxy->Send0871(a, b, B::N32(l[2]));
            break;
        }
        case 21:
            proxy->Request1518();
            break;
        case 22: {
            const auto& l = ListOf<ObjectList>(body, 3);
            const int32_t a = B::N32(l[0]);
            const int64_t b = B::N64(l[1]);
            proxy->Send0873(a, b, B::N64(l[2]));
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- main mediator

Module22MainMediator::Module22MainMediator(Module22MainWindow* window) : WindowMediator(NAME, window) {}

Module22MainWindow* Module22MainMediator::View() const { return Window(); }

std::vector<std::string> Module22MainMediator::ListNotificationInterests() {
    // These five names must match the branches of HandleNotification: a name missing here is not
    // delivered to the mediator, and one without a branch there has no effect.
    return {Module22Note::Got0794.Name(), Module22Note::Got0805.Name(), Module22Note::Got0870.Name(),
            SharedNote::CloseWindows.Name(), Module79Note::DetailArrived.Name()};
}

void Module22MainMediator::HandleNotification(framework::INotification& notification) {
    Module22MainWindow* window = View();
    // Checked before the name is looked at, so even a close request throws when the window is
    // gone.
    if (!window) throw std::logic_error("Module22: the main mediator has no window");
    const std::string& name = notification.Name();
    if (name == Module22Note::Got0794.Name()) {
        // A notification without a usable body is skipped and the window keeps what it shows; the
        // branches for the list, the tables and the detail record do likewise.
        if (auto* m = framework::BodyOf(Module22Note::Got0794, notification)) window->ShowState(*m);
    } else if (name == Module22Note::Got0805.Name()) {
        if (auto* m = framework::BodyOf(Module22Note::Got0805, notification)) window->ShowList(*m);
    } else if (name == Module22Note::Got0870.Name()) {
        if (auto* m = framework::BodyOf(Module22Note::Got0870, notification)) window->ShowTables(*m);
    } else if (name == Module79Note::DetailArrived.Name()) {
        if (auto* m = framework::BodyOf(Module79Note::DetailArrived, notification)) window->ShowRecord(*m);
    } else if (name == SharedNote::CloseWindows.Name()) {
        window->Close();
    }
}

}  // namespace features

namespace features {

// ---------------------------------------------------------------- registration

void RegisterModule22() {
    // Binds the whole request list to one command class. A name added to Module22Request::All() is
    // therefore registered without a change here, but still needs its case in Execute.
    framework::AppFacade::SetCommandEntry<Module22Command>(framework::CommandSlot::Module22Command,
                                                           Module22Request::All());
    framework::AppFacade::SetProxyEntry<Module22Proxy>(framework::ProxySlot::Module22Proxy);
    // Names the twelve windows as provided by "Module22". A new window of this feature needs its
    // name in this list as well as whatever RegisterModule22Windows does for it.
    for (const char* window : {n::kModule22MainWindowName, n::kModule22DetailWindowName, n::kModule22VersusWindowName,
                               n::kModule22WindowEName, n::kModule22WindowFName, n::kModule22WindowGName,
                               n::kModule22WindowHName, n::kModule22WindowAName, n::kModule22WindowBName,
                               n::kModule22WindowDName, n::kModule22WindowIName, n::kModule22WindowJName})
        framework::WindowNames::Provide(window, "Module22");
    RegisterModule22Windows();
}

}  // namespace features
