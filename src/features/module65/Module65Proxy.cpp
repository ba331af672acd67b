/*
 * Carries Module65's traffic in both directions: the Send methods fill one message and put it on
 * the main connection, and the handlers registered in the constructor turn replies into state,
 * notifications or window calls. List replies are copied into plain rows, skipping null entries,
 * and most travel on as a keyed body that views receive through the facade. Module65Data holds
 * what outlives one reply, such as SelectedId, SharedCount and the option pair, and some requests
 * read it back, so those values must be stored before such a request goes out. Interfaces of other
 * windows are looked up at the moment of use and may be absent. Malformed request bodies and
 * undecodable replies throw before a message is sent or shared state is changed.
 */
#include "features/module65/Module65Proxy.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "features/instance/InfoPanel.h"
#include "features/messages/MainConnection.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/CountdownListEntry.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0157.h"
#include "net/messages/Msg0158.h"
#include "net/messages/Msg0159.h"
#include "net/messages/Msg0160.h"
#include "net/messages/Msg0161.h"
#include "net/messages/Msg0162.h"
#include "net/messages/Msg0163.h"
#include "net/messages/Msg0164.h"
#include "net/messages/Msg0165.h"
#include "net/messages/Msg0166.h"
#include "net/messages/Msg0167.h"
#include "net/messages/Msg0168.h"
#include "net/messages/Msg0169.h"
#include "net/messages/Msg0170.h"
#include "net/messages/Msg0171.h"
#include "net/messages/Msg0172.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg0174.h"
#include "net/messages/Msg0175.h"
#include "net/messages/Msg0176.h"
#include "net/messages/Msg0177.h"
#include "net/messages/Msg0178.h"
#include "net/messages/Msg0179.h"
#include "net/messages/Msg0180.h"
#include "net/messages/Msg0181.h"
#include "net/messages/Msg0182.h"
#include "net/messages/Msg0183.h"
#include "net/messages/Msg0204.h"
#include "net/messages/Msg0205.h"
#include "net/messages/Msg0206.h"
#include "net/messages/Msg0207.h"
#include "net/messages/Msg0253.h"
#include "net/messages/Msg0254.h"
#include "net/messages/Msg0255.h"
#include "net/messages/Msg0260.h"
#include "net/messages/Msg0261.h"
#include "net/messages/Msg0262.h"
#include "net/messages/Msg0263.h"
#include "net/messages/Msg0359.h"
#include "net/messages/Msg0379.h"
#include "net/messages/Msg0453.h"
#include "net/messages/Msg0514.h"
#include "net/messages/Msg0515.h"
#include "net/messages/Msg0516.h"
#include "net/messages/Msg0517.h"
#include "net/messages/Msg0518.h"
#include "net/messages/Msg0520.h"
#include "net/messages/Msg0586.h"
#include "net/messages/Msg0587.h"
#include "net/messages/Msg0602.h"
#include "net/messages/Msg0615.h"
#include "net/messages/Msg0619.h"
#include "net/messages/Msg0636.h"
#include "net/messages/Msg0637.h"
#include "net/messages/Msg0638.h"
#include "net/messages/Msg0639.h"
#include "net/messages/Msg0640.h"
#include "net/messages/Msg0759.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1038.h"
#include "net/messages/Msg1039.h"
#include "net/messages/Msg1040.h"
#include "net/messages/Msg1041.h"
#include "net/messages/Msg1042.h"
#include "net/messages/Msg1055.h"
#include "net/messages/Msg1066.h"
#include "net/messages/Msg1102.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/SceneOverlay.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using framework::NetPacket;
using framework::ReplyCodes;
using framework::TextTable;

// The number image of the timed overlay and its two layout values.
constexpr int32_t kNumberWidth = 150, kNumberHeight = 44;
// The walk's destination when Msg0759 arrives with a non-zero result code and therefore brings no
// target of its own.
constexpr float kFallbackX = 1100.0f, kFallbackY = 2700.0f;
// The walk's action kinds: to the found target, and to the fixed fallback.
constexpr int32_t kActionKindA = scene::LocalPlayer::kModeGo;
constexpr int32_t kActionKindB = scene::LocalPlayer::kModeTalk;
// Colour channels run from 0 to 1, so a red of 24 out of 255 is written as the fraction, about
// 0.094.
const engine::Color kInfoLineColour(24.0f / 255, 1, 0, 1);
const engine::Color kOwnColour(0, 1, 0, 1);

// Sends through the facade without a body; the overload below takes a value for receivers that
// need data.
void Post(const char* name) { framework::AppFacade::Instance().SendNotification(name); }
void Post(const char* name, engine::Value body) {
    framework::AppFacade::Instance().SendNotification(name, std::move(body));
}

// Shows a configured text as a notice; the id is a key of the text table, not the text itself.
void Notice(int32_t textId) { ShowNotice(TextTable::GetTextById(textId)); }

void Window(const char* name, int32_t param, int32_t mode) {
    // The request travels as a facade command, so this code needs no reference to the window.
    // Callers here pass 0 or -1 as the parameter and 1 or 2 as the mode; the last field stays
    // empty.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, param, mode, {}});
}

// The own character's state; a reply that needs it without an own
// character fails here, before it has changed anything.
Module65State& OwnState(const char* reply) {
    // Returns a reference into the own character's data, so writing to the result changes the live
    // state. The reply name serves only the error text.
    auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::runtime_error(std::string("Module65: ") + reply + " without the own character");
    return Module65StateOf(*own);
}

std::string OwnExtraText() {
    // Both the character and its text may be missing, and either case gives the empty string.
    // OnMsg0517 relies on that to tell that there is no own name to look for.
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && own->ExtraText ? *own->ExtraText : std::string();
}

template <class I>
I* Hook(const char* what) {
    // Looks the service up on each call instead of keeping it, since the implementer may come and
    // go. Absence is logged and gives null, so callers must test the result; the rest of a reply
    // can still be handled.
    I* hook = engine::Service<I>::Find();
    if (!hook) engine::Debug::Log(std::string("Module65: ") + what + " is not there; skipped");
    return hook;
}

void ShowTimedNumber(int32_t value, bool countdown) {
    // Without an overlay instance the number is dropped silently. Msg0602 and Msg0518 pass
    // countdown as true, Msg0615 passes false.
    if (ui::TimedSpriteNumber* number = ui::TimedSpriteNumber::Instance())
        number->Show(value, framework::AssetPaths::SimplePath(n::kModule65NumberImage), kNumberWidth, kNumberHeight,
                     countdown);
}

// The value under the key as exactly T; a missing key or another type is a
// failure before anything is sent.
template <class T>
const T& Required(const Module65Body& body, const char* key) {
    // The match on the type is strict: an int64_t stored under Alpha fails where int32_t is asked
    // for, even if the number would fit. The returned reference points into the body, so it must
    // not outlive it; the senders here copy it at once.
    auto it = body.find(key);
    if (it == body.end()) throw std::invalid_argument(std::string("Module65: request body without ") + key);
    const T* value = it->second.TryAs<T>();
    if (!value) throw std::invalid_argument(std::string("Module65: request body's ") + key + " of another type");
    return *value;
}
// A text value: missing or null gives the empty text.
std::string OptionalText(const Module65Body& body, const char* key) {
    // Only absence and null count as empty. A number under the key throws, so a wrongly built body
    // is not mistaken for one without text.
    auto it = body.find(key);
    if (it == body.end() || it->second.IsNull()) return {};
    const std::string* text = it->second.TryAs<std::string>();
    if (!text) throw std::invalid_argument(std::string("Module65: request body's ") + key + " is no text");
    return *text;
}

}  // namespace

// ---------------------------------------------------------------- construction

Module65Proxy::Module65Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection is taken once here, and all requests below go out through it.
    connection_ = MainConnectionAtStart(NAME);
    using P = Module65Proxy;
    // Two ways of registering are used. OnReply hands over a decoded message, whose type comes
    // from the handler's parameter; OnPacketReply needs the id spelled out and hands over the raw
    // packet, for replies without a payload of interest or handlers that decode or read the result
    // code themselves.
    framework::OnReply(this, &P::OnMsg0161);
    framework::OnReply(this, &P::OnMsg0162);
    // Any result code is let through, because OnPlainReply1 exists to react to the non-zero ones.
    framework::OnPacketReply(this, n::kModule65PlainReply1Id, &P::OnPlainReply1, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule65PlainReply2Id, &P::OnPlainReply2);
    framework::OnPacketReply(this, n::kModule65PlainReply3Id, &P::OnPlainReply3);
    framework::OnPacketReply(this, n::kModule65PlainReply4Id, &P::OnPlainReply4);
    framework::OnPacketReply(this, net::Msg0165::kMessageId, &P::OnMsg0165);
    framework::OnPacketReply(this, n::kModule65PlainReply5Id, &P::OnPlainReply5);
    framework::OnPacketReply(this, net::Msg0170::kMessageId, &P::OnMsg0170);
    framework::OnReply(this, &P::OnMsg0174);
    framework::OnReply(this, &P::OnMsg0163);
    framework::OnPacketReply(this, n::kModule65PlainReply6Id, &P::OnPlainReply6);
    framework::OnPacketReply(this, n::kModule65PlainReply7Id, &P::OnPlainReply7);
    framework::OnPacketReply(this, n::kModule65PlainReply8Id, &P::OnPlainReply8);
    framework::OnReply(this, &P::OnMsg0183);
    framework::OnReply(this, &P::OnMsg0178);
    framework::OnPacketReply(this, n::kModule65PlainReply9Id, &P::OnPlainReply9);
    framework::OnPacketReply(this, n::kModule65PlainReply10Id, &P::OnPlainReply10);
    framework::OnReply(this, &P::OnMsg0172);
    framework::OnPacketReply(this, n::kModule65PlainReply11Id, &P::OnPlainReply11);
    framework::OnPacketReply(this, n::kModule65PlainReply12Id, &P::OnPlainReply12);
    framework::OnPacketReply(this, net::Msg0637::kMessageId, &P::OnMsg0637);
    framework::OnPacketReply(this, n::kModule65PlainReply13Id, &P::OnPlainReply13);
    framework::OnReply(this, &P::OnMsg0206);
    framework::OnReply(this, &P::OnMsg0207);
    framework::OnReply(this, &P::OnMsg0253);
    framework::OnReply(this, &P::OnMsg0254);
    framework::OnPacketReply(this, n::kModule65PlainReply14Id, &P::OnPlainReply14);
    framework::OnReply(this, &P::OnMsg0255);
    framework::OnReply(this, &P::OnMsg0359);
    framework::OnReply(this, &P::OnMsg0261);
    framework::OnPacketReply(this, n::kModule65PlainReply15Id, &P::OnPlainReply15);
    framework::OnReply(this, &P::OnMsg0379);
    framework::OnPacketReply(this, n::kModule65PlainReply16Id, &P::OnPlainReply16, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule65PlainReply17Id, &P::OnPlainReply17);
    // Any result code must reach this handler: a non-zero one selects the fallback walk instead of
    // the decoded target.
    framework::OnPacketReply(this, net::Msg0759::kMessageId, &P::OnMsg0759, ReplyCodes::Any);
    framework::OnPacketReply(this, n::kModule65PlainReply18Id, &P::OnPlainReply18);
    framework::OnReply(this, &P::OnMsg0169);
    framework::OnPacketReply(this, n::kModule65PlainReply19Id, &P::OnPlainReply19);
    framework::OnPacketReply(this, n::kModule65PlainReply20Id, &P::OnPlainReply20);
    framework::OnReply(this, &P::OnMsg0602);
    framework::OnReply(this, &P::OnMsg0514);
    framework::OnReply(this, &P::OnMsg0518);
    framework::OnReply(this, &P::OnMsg0517);
    framework::OnReply(this, &P::OnMsg0516);
    framework::OnPacketReply(this, n::kModule65PlainReply21Id, &P::OnPlainReply21);
    framework::OnReply(this, &P::OnMsg0520);
    framework::OnPacketReply(this, n::kModule65PlainReply22Id, &P::OnPlainReply22);
    framework::OnReply(this, &P::OnMsg0587);
    framework::OnReply(this, &P::OnMsg0615);
    framework::OnReply(this, &P::OnMsg0640);
}

// ---------------------------------------------------------------- requests

void Module65Proxy::Command(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }

// The Command senders carry nothing but their id; requests with fields have a message type of
// their own.
void Module65Proxy::SendCommand10100622() { Command(n::kModule65Command10100622); }

void Module65Proxy::SendMsg0157(const std::vector<int32_t>& values) {
    // Checked before indexing, since operator[] on a shorter vector is undefined. Values past the
    // second are ignored.
    if (values.size() < 2) throw std::out_of_range("Module65: Msg0157 needs two values");
    net::Msg0157 m;
    m.first = values[0];
    m.second = values[1];
    SendOnMainConnection(connection_, m);
}

// Takes loosely typed values and checks them one by one while filling the message. One id of
// another type throws before the send, so the server never gets part of the list; an empty list is
// sent as a message without ids.
void Module65Proxy::SendMsg0159(const std::vector<engine::Value>& ids) {
    net::Msg0159 m;
    for (const engine::Value& id : ids) {
        const int64_t* value = id.TryAs<int64_t>();
        if (!value) throw std::invalid_argument("Module65: a Msg0159 id that is no int64");
        m.ids.push_back(*value);
    }
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0160(int64_t id) {
    net::Msg0160 m;
    m.id = id;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0158(const Module65Body& body) {
    net::Msg0158 m;
    // The two texts may be left out of the body, Alpha may not. All three are read before the
    // send, so a bad body sends nothing.
    m.textA = OptionalText(body, Module65Keys::TextA);
    m.textB = OptionalText(body, Module65Keys::TextB);
    m.alpha = Required<int32_t>(body, Module65Keys::Alpha);
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10100608() { Command(n::kModule65Command10100608); }

void Module65Proxy::SendMsg0167(const std::string& text) {
    net::Msg0167 m;
    m.motto = text;
    SendOnMainConnection(connection_, m);
    // The notice follows the send directly and does not wait for a reply, so it tells that the
    // request went out, not that the server accepted it.
    Notice(100696);
}

void Module65Proxy::SendMsg0181(const Module65Body& body) {
    net::Msg0181 m;
    // These three keys are required as int32_t. If the body lacks Delta, for example, the
    // exception leaves before the send even though Alpha and Beta were already copied.
    m.alpha = Required<int32_t>(body, Module65Keys::Alpha);
    m.beta = Required<int32_t>(body, Module65Keys::Beta);
    m.delta = Required<int32_t>(body, Module65Keys::Delta);
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0164(int32_t value) {
    net::Msg0164 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0166(const Module65Body& body) {
    // Uses Gamma where Msg0181 uses Delta; a body built for one of the two requests does not fit
    // the other.
    net::Msg0166 m;
    m.alpha = Required<int32_t>(body, Module65Keys::Alpha);
    m.gamma = Required<int32_t>(body, Module65Keys::Gamma);
    m.beta = Required<int32_t>(body, Module65Keys::Beta);
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10100627() { Command(n::kModule65Command10100627); }

void Module65Proxy::SendMsg0171(int32_t value) {
    net::Msg0171 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0173(int32_t page) {
    net::Msg0173 m;
    m.page = page;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10100606() { Command(n::kModule65Command10100606); }

void Module65Proxy::SendMsg0175(int64_t id) {
    net::Msg0175 m;
    m.id = id;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0182(int64_t id) {
    net::Msg0182 m;
    m.id = id;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0176(int64_t id) {
    net::Msg0176 m;
    m.id = id;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0168(int32_t value) {
    net::Msg0168 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0177(int32_t page) {
    net::Msg0177 m;
    m.page = page;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0179(const std::vector<int64_t>& ids) {
    net::Msg0179 m;
    // The ids are copied into the message, so the caller's list stays as it was; an empty list
    // goes out empty.
    m.ids = ids;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0180(const std::vector<int64_t>& ids) {
    net::Msg0180 m;
    m.ids = ids;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10400301() { Command(n::kModule65Command10400301); }

void Module65Proxy::SendMsg0205(int32_t value) {
    net::Msg0205 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10400320() { Command(n::kModule65Command10400320); }

void Module65Proxy::SendMsg0204() {
    net::Msg0204 m;
    m.first = 0;
    m.second = 0;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10400304() { Command(n::kModule65Command10400304); }

void Module65Proxy::SendMsg0260(int32_t id) {
    // Remembered before the send, because Msg0262 and Msg0263 take their id from here and not from
    // a parameter. Selecting another id therefore redirects those later requests too.
    Module65Data::SelectedId = id;
    net::Msg0260 m;
    m.selectedId = id;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0262() {
    net::Msg0262 m;
    // Sends the id of the latest SendMsg0260 unless other code has changed SelectedId since.
    m.selectedId = Module65Data::SelectedId;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0263() {
    net::Msg0263 m;
    // Both the selected id and TargetPoint are read from shared data at this moment, so they must
    // be set before the call. The map id is the constant that OnMsg0759 also uses for its walk.
    m.selectedId = Module65Data::SelectedId;
    m.mapId = n::kModule65PuzzleMapId;
    // Truncated toward zero; the server's int32 ends, 2^31 once a float,
    // stand at the range's ends.
    m.x = engine::CheckedInt<int32_t>(Module65Data::TargetPoint.x, "Module65 target", "x");
    // With truncation a coordinate of 12.9 is sent as 12 and one of -3.7 as -3. Both coordinates
    // are converted before the send.
    m.y = engine::CheckedInt<int32_t>(Module65Data::TargetPoint.y, "Module65 target", "y");
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0453() {
    net::Msg0453 m;
    // Sends back the option pair that OnMsg0178 stores, as it stands now. The flag travels as 1 or
    // 0, matching the comparison with 1 on the way in.
    m.optionFlag = Module65Data::OptionFlag ? 1 : 0;
    m.optionValue = Module65Data::OptionValue;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10400319() { Command(n::kModule65Command10400319); }
void Module65Proxy::SendCommand10100631() { Command(n::kModule65Command10100631); }
void Module65Proxy::SendCommand10100626() { Command(n::kModule65Command10100626); }
void Module65Proxy::SendCommand10100641() { Command(n::kModule65Command10100641); }

void Module65Proxy::SendMsg0515(int32_t value) {
    net::Msg0515 m;
    m.choiceIndex = value;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10100643() { Command(n::kModule65Command10100643); }
void Module65Proxy::SendCommand10100644() { Command(n::kModule65Command10100644); }

void Module65Proxy::SendMsg0586(int32_t page) {
    net::Msg0586 m;
    m.page = page;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10100647() { Command(n::kModule65Command10100647); }

void Module65Proxy::SendMsg0636(int32_t value) {
    net::Msg0636 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0638(int64_t id) {
    net::Msg0638 m;
    m.id = id;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0619(int32_t value, const std::string& text) {
    net::Msg0619 m;
    m.value = value;
    m.text = text;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendMsg0639(const std::shared_ptr<IModule65ChatLine>& view) {
    // A line that is gone or holds no record has nothing to ask about; leaving here also keeps an
    // earlier ChatView in place.
    if (!view || !view->Alive() || !view->HasRecord()) return;
    // Remembers which line asked, since OnMsg0640 takes the line from here. A second request
    // before the reply replaces the first line, so the answer is shown on the one that asked last.
    ChatView = view;
    const std::string text = view->RecordIdText();
    // An empty id text is allowed and is sent as 0.
    int64_t id = 0;
    if (!text.empty()) {
        const char* end = text.data() + text.size();
        auto [at, error] = std::from_chars(text.data(), end, id);
        // Both tests are needed: from_chars stops at the first character that does not fit and
        // still reports success. "12x" yields 12 with the end not reached, and a number too large
        // for int64_t yields an error; both are refused.
        if (error != std::errc() || at != end)
            throw std::invalid_argument("Module65: a chat line id that is no number: " + text);
    }
    net::Msg0639 m;
    m.lineId = id;
    SendOnMainConnection(connection_, m);
}

void Module65Proxy::SendCommand10400325() { Command(n::kModule65Command10400325); }

// ---------------------------------------------------------------- data replies

void Module65Proxy::OnMsg0161(const net::Msg0161& m) {
    // The flag is stored before a waiting window is opened, so the opening code can already read
    // the new value. Without an own character this throws and the pending window stays pending.
    OwnState("Msg0161").SetFlag(m.flag != 0);
    if (Module65Data::OpenPending) Module65Data::OpenPendingWindow();
}

void Module65Proxy::OnMsg0162(const net::Msg0162& m) {
    std::vector<Module65State> rows;
    rows.reserve(m.rows.size());
    // The kept list grows by whole pages: room for this one (at least twice
    // the room it had, so that many pages do not move it each time).
    std::vector<Module65State>& kept = Module65Data::StateList;
    // Traced with pages of 10: at size and capacity 10 the room becomes 20, at 20 it becomes 40,
    // and the page after that fits without a move. Reserving just the needed size would move the
    // whole list for every page.
    if (kept.capacity() < kept.size() + m.rows.size())
        kept.reserve(std::max(kept.size() + m.rows.size(), 2 * kept.capacity()));
    int32_t rank = 0;
    for (const auto& e : m.rows) {
        // Counted before the null test, so a row keeps its place in the reply: for a, null, b the
        // ranks are 1 and 3. Counting starts again at 1 with the next reply.
        ++rank;
        if (!e) continue;
        Module65State row;
        row.Number = e->number;
        row.Id = e->id;
        row.Name = e->name;
        row.Level = e->level;
        row.Points = e->points;
        row.RowValue = e->rowValue;
        row.GroupName = e->groupName;
        row.RowValue2 = e->rowValue2;
        row.Rank = rank;
        // Copied into the page's list first and moved into the kept list second; the other way
        // round the page would get an emptied row.
        rows.push_back(row);
        kept.push_back(std::move(row));
    }
    Module65Body body{{Module65Keys::Page, m.page}, {Module65Keys::PageCount, m.pageCount}};
    body[Module65Keys::Items] = std::move(rows);
    // The body holds this page alone, while StateList keeps the rows of earlier pages as well;
    // this handler only appends to it.
    Module65Data::DeliverRankList(engine::Value(std::move(body)));
}

void Module65Proxy::OnPlainReply1(const NetPacket& packet) {
    // Success needs no action here; only a non-zero result code is announced.
    if (packet.ResultCode() != 0) Post(Module65Notes::RequestFailed);
}

void Module65Proxy::OnPlainReply2(const NetPacket&) { Post(Module65Notes::RequestAccepted); }

namespace {
template <class Msg>
std::unique_ptr<Msg> Decode(const NetPacket& packet) {
    // A payload that does not decode gives null and becomes an exception naming the message.
    // Callers decode first, so no shared value has changed when it is thrown.
    auto m = framework::MessageHub::Deserialize<Msg>(packet.Payload());
    if (!m) throw std::runtime_error(std::string("Module65: a reply that is no ") + Msg::kName);
    return m;
}
template <class List>
std::vector<Module65Pair> Pairs(const List& list) {
    // Null elements are dropped and the others keep their order, so the result can be shorter than
    // the message's list.
    std::vector<Module65Pair> pairs;
    for (const auto& e : list)
        if (e) pairs.push_back({e->first, e->second});
    return pairs;
}
}  // namespace

void Module65Proxy::OnMsg0165(const NetPacket& packet) {
    auto m = Decode<net::Msg0165>(packet);
    // SharedCount is written by three replies, Msg0165, Msg0170 and Msg0172, and holds the value
    // of whichever came last. This reply also puts it into the body under Epsilon, for receivers
    // that do not read the shared data.
    Module65Data::SharedCount = m->sharedCount;
    Module65Body body{{Module65Keys::Alpha, m->alpha}, {Module65Keys::Epsilon, m->sharedCount}};
    body[Module65Keys::Items] = Pairs(m->items);
    Post(Module65Notes::ShopPointsArrived, std::move(body));
}

void Module65Proxy::OnMsg0170(const NetPacket& packet) {
    auto m = Decode<net::Msg0170>(packet);
    // Stored before the note goes out, so a receiver that reads SharedCount gets the new count;
    // the body carries just the list.
    Module65Data::SharedCount = m->sharedCount;
    Module65Body body;
    body[Module65Keys::Items] = Pairs(m->items);
    Post(Module65Notes::SharedListArrived, std::move(body));
}

void Module65Proxy::OnMsg0174(const net::Msg0174& m) {
    std::vector<Module69Entry> entries;
    for (const auto& e : m.entries) {
        if (!e) continue;
        // Filled by position, so the order must follow the declaration of Module69Entry; inserting
        // a field there would shift these values. The closing 0 has no counterpart in the message.
        entries.push_back(Module69Entry{e->id, e->name, e->stateId, e->score, e->number, e->currentAmount,
                                        e->totalAmount, e->idleSeconds, 0});
    }
    Module65Body body{{Module65Keys::Page, m.page}, {Module65Keys::PageCount, m.pageCount}};
    body[Module65Keys::Items] = std::move(entries);
    Post(Module65Notes::EntryPageArrived, std::move(body));
}

void Module65Proxy::OnMsg0163(const net::Msg0163& m) {
    // Builds a fresh state and replaces the own one as a whole. Fields the message does not bring,
    // such as Rank or RowValue, return to the values of a new state instead of keeping old ones.
    Module65State state;
    state.Id = m.id;
    state.Name = m.name;
    state.Points = m.points;
    state.Number = m.number;
    state.GroupName = m.groupName;
    state.Level = m.level;
    state.LevelProgress = m.levelProgress;
    state.LevelProgressMax = m.levelProgressMax;
    state.Motto = m.motto;
    state.StateId = m.stateId;
    state.Flag = true;
    state.Cooldown = m.cooldown;
    // Throws without an own character, before the mode values are touched or anything is posted.
    OwnState("Msg0163") = std::move(state);
    Post(Module65Notes::OwnStateArrived);
    // Both mode values are stored before ModeChanged is posted, so its receivers can read them.
    // The note carries the raw number, while the shared flags keep only whether mode is 0 and
    // whether secondMode is 1.
    Module65Data::ModeIsZero = m.mode == 0;
    Module65Data::SecondMode = m.secondMode == 1;
    Post(Module65Notes::ModeChanged, m.mode);
}

void Module65Proxy::OnMsg0183(const net::Msg0183& m) {
    std::vector<Module65Body> entries;
    entries.reserve(m.entries.size());
    for (const auto& e : m.entries) {
        if (!e) continue;
        // Rows of this list are small keyed bodies, not structs, so receivers look the name and
        // the seconds up by key. The reference is used only until the next emplace_back.
        Module65Body& row = entries.emplace_back();
        row.try_emplace(Module65Keys::EntryName, e->name);
        row.try_emplace(Module65Keys::EntrySeconds, e->seconds);
    }
    Module65Body body{{Module65Keys::Page, m.page}, {Module65Keys::PageCount, m.pageCount}};
    body[Module65Keys::Items] = std::move(entries);
    Post(Module65Notes::NamePageArrived, std::move(body));
}

void Module65Proxy::OnMsg0178(const net::Msg0178& m) {
    std::vector<Module65Record> rows;
    for (const auto& e : m.rows) {
        if (!e) continue;
        // Filled by position, as Module65Record declares its fields. Only an enabled of exactly 1
        // counts as true; 0 or 2 gives false.
        rows.push_back(
            Module65Record{e->id, e->valueA, e->valueB, e->text, e->valueC, e->valueD, e->valueE, e->enabled == 1});
    }
    Module65Body body{{Module65Keys::Page, m.page}, {Module65Keys::PageCount, m.pageCount}};
    body[Module65Keys::Items] = std::move(rows);
    // The option pair arrives with the rows and is stored before the note, so a view that handles
    // the page can read both. SendMsg0453 sends the same pair.
    Module65Data::OptionFlag = m.optionFlag == 1;
    Module65Data::OptionValue = m.optionValue;
    Post(Module65Notes::RecordPageArrived, std::move(body));
}

void Module65Proxy::OnMsg0172(const net::Msg0172& m) {
    Module65Data::SharedCount = m.sharedCount;
    Post(Module65Notes::SharedPairArrived, Module65Body{{Module65Keys::Gamma, m.gamma}, {Module65Keys::Zeta, m.zeta}});
}

void Module65Proxy::OnMsg0637(const NetPacket& packet) {
    // The decoded message itself becomes the notification's body. Shared and const, it can be held
    // by several receivers, none of which may change it for the others.
    std::shared_ptr<const net::Msg0637> m = Decode<net::Msg0637>(packet);
    SendNotification(Module65Notes::RowMessageArrived, engine::Value(std::move(m)));
}

void Module65Proxy::OnMsg0169(const net::Msg0169& m) {
    // Wrapping int32 arithmetic, as the counts are given.
    Module65Data::RemainingA = int32_t(uint32_t(m.totalA) - uint32_t(m.usedA));
    // The unsigned detour keeps an overflow defined, which it would not be for signed numbers.
    // With a total of 5 and 7 used, the difference 4294967294 turns into -2, so a remaining count
    // can be negative.
    Module65Data::RemainingB = int32_t(uint32_t(m.totalB) - uint32_t(m.usedB));
    Module65Data::TotalA = m.totalA;
    Module65Data::TotalB = m.totalB;
    Post(Module65Notes::TotalsChanged);
}

void Module65Proxy::OnMsg0514(const net::Msg0514& m) {
    Post(Module65Notes::ChoiceStateChanged,
         Module65Body{{Module65Keys::Eta, m.choiceState}, {Module65Keys::Theta, m.choiceIndex}});
}

void Module65Proxy::OnMsg0516(const net::Msg0516& m) {
    std::vector<CountdownListEntry> list;
    for (const auto& e : m.entries)
        if (e) list.push_back(CountdownListEntry{e->number, e->name, e->score, 0});
    Post(Module65Notes::ChoiceRankListArrived, std::move(list));
}

void Module65Proxy::OnMsg0587(const net::Msg0587& m) {
    // The page numbers go to Module66's data and are not in the body posted below. If that service
    // is absent they are lost, but the rank rows are still delivered.
    if (auto* views = Hook<IModule66SharedData>("Module66's data")) views->SetModule66Page(m.page, m.pageCount);
    std::vector<Module65RankRecord> rows;
    for (const auto& e : m.entries)
        if (e) rows.push_back(Module65RankRecord{e->number, e->name, e->score, e->id, e->valueA, e->valueB});
    Module65Body body{{Module65Keys::RankSeconds, m.seconds}};
    body[Module65Keys::RankRows] = std::move(rows);
    Post(Module65Notes::RankPageArrived, std::move(body));
}

// ---------------------------------------------------------------- action replies

void Module65Proxy::OnPlainReply3(const NetPacket&) {
    // Receiving this reply is itself the answer that the flag holds. It is set first, so that
    // ToggleWindow works on the new state.
    OwnState("a window toggle").SetFlag(true);
    Module65Data::ToggleWindow();
}

void Module65Proxy::OnPlainReply4(const NetPacket&) {
    Post(Module65Notes::ReplyClosing);
    Notice(100695);
    Window(n::kModule65WindowName, 0, 2);
}

void Module65Proxy::OnPlainReply5(const NetPacket&) {
    Notice(100698);
    Post(Module65Notes::ReplyNoticeB);
}

void Module65Proxy::OnPlainReply6(const NetPacket&) {
    Notice(100699);
    // After the action the entry list is asked for anew from page 1. The proxy sends no page
    // request itself; it leaves that to the receiver of the note.
    Post(Module65Notes::RequestEntryPage, int32_t{1});
}

void Module65Proxy::OnPlainReply7(const NetPacket&) {
    Notice(100701);
    Post(Module65Notes::RequestEntryPage, int32_t{1});
}

void Module65Proxy::OnPlainReply8(const NetPacket&) {
    Notice(100700);
    // Unlike the two replies above, this one also sends a command of its own before the entry page
    // is asked for again.
    SendCommand10100606();
    Post(Module65Notes::RequestEntryPage, int32_t{1});
}

void Module65Proxy::OnPlainReply9(const NetPacket&) {
    Notice(100702);
    // The number tells receivers which of two replies came: 1 here, 2 from OnPlainReply10.
    Post(Module65Notes::ResultShown, int32_t{1});
}

void Module65Proxy::OnPlainReply10(const NetPacket&) {
    Notice(100703);
    Post(Module65Notes::ResultShown, int32_t{2});
}

void Module65Proxy::OnPlainReply11(const NetPacket&) {
    Notice(100697);
    Post(Module65Notes::ReplyNoticeA);
}

void Module65Proxy::OnPlainReply12(const NetPacket&) { Window(n::kModule65WindowName, 0, 2); }

void Module65Proxy::OnPlainReply13(const NetPacket&) { Window(n::kModule65PickViewName, -1, 2); }

void Module65Proxy::OnMsg0206(const net::Msg0206& m) {
    // Looked up without Hook, so a missing service goes unlogged: scores that arrive while no
    // swipe window is open are simply passed over.
    auto* windows = engine::Service<IModule65SingleWindows>::Find();
    if (windows && windows->SwipeIsOpen()) windows->SwipeShowScores(m.secondsLeft, m.scoreA, m.scoreB);
}

// Registered, but nothing is read from the message and no state changes.
void Module65Proxy::OnMsg0207(const net::Msg0207&) {}

void Module65Proxy::OnMsg0253(const net::Msg0253& m) {
    auto* windows = Hook<IModule65SingleWindows>("the swipe window");
    if (!windows) return;
    // The window is opened before the entries are handed over, and it opens even if the list turns
    // out empty.
    windows->SwipeOpen();
    std::vector<Module69Entry> entries;
    for (const auto& e : m.entries) {
        if (!e) continue;
        Module69Entry entry;
        entry.Name = e->name;
        entry.ExtraValue = e->extraValue;
        entry.Score = e->score;
        entries.push_back(std::move(entry));
    }
    windows->SwipeShowEntries(entries);
}

void Module65Proxy::OnMsg0254(const net::Msg0254& m) {
    const int32_t step = m.step;
    // Steps 4 to 6 are plain notices with consecutive text ids: step 4 shows 104845, step 5 shows
    // 104846 and step 6 shows 104847. They need no window, hence the return before the lookup.
    if (step >= 4 && step <= 6) {
        Notice(104845 + (step - 4));
        return;
    }
    // Unknown steps leave before Hook, so they do not log a missing window either.
    if (step < 1 || step > 3) return;
    auto* windows = Hook<IModule65SingleWindows>("the swipe window");
    if (!windows) return;
    if (step == 1) windows->SwipeStartCountdown(10);
    if (step == 2) windows->SwipeStartSwiping();
    if (step == 3) windows->SwipeShowResult();
}

void Module65Proxy::OnPlainReply14(const NetPacket&) {
    if (auto* windows = Hook<IModule65SingleWindows>("the swipe window")) windows->SwipeCloseLater();
}

void Module65Proxy::OnMsg0255(const net::Msg0255& m) { Module65Data::ApplySceneModelSwitch(m.switchA, m.switchB); }

void Module65Proxy::OnMsg0359(const net::Msg0359& m) {
    if (m.outcome == 1) {
        // Outcome 1 matters only while the entry window is open; otherwise, or when its flag
        // cannot be asked for, neither window request is sent. Outcomes other than 1 and 2 do
        // nothing.
        auto* neighbours = Hook<IModule65ListWindows>("the entry window's flag");
        if (!neighbours || !neighbours->EntryWindowIsOpen()) return;
        Window(n::kModule65WindowName, 0, 1);
        Window(n::kModule65EntryWindowName, -1, 2);
    } else if (m.outcome == 2) {
        Notice(100694);
        Window(n::kModule65WindowName, -1, 2);
        Window(n::kModule65EntryWindowName, -1, 2);
    }
}

void Module65Proxy::OnMsg0261(const net::Msg0261& m) {
    Window(n::kModule65FirstRegistryWindowName, -1, 2);
    // The five values are passed directly to the puzzle window through its interface and not
    // posted as a note, so they are dropped if that interface is absent.
    Module65Body body{{Module65Keys::Gamma, m.gamma},
                      {Module65Keys::Iota, m.iota},
                      {Module65Keys::Eta, m.eta},
                      {Module65Keys::Kappa, m.kappa},
                      {Module65Keys::Lambda, m.lambda}};
    if (auto* pages = Hook<IModule69PageViews>("the puzzle window")) pages->OpenPuzzle(body);
}

void Module65Proxy::OnPlainReply15(const NetPacket&) { Module65Data::RemoveTargetModel(); }

void Module65Proxy::OnMsg0379(const net::Msg0379& m) {
    // The number is turned into text first, because the formatter fills the configured text's
    // places with strings.
    ShowNotice(FormatIndexedSafe(TextTable::GetTextById(100693), {std::to_string(m.value)}));
}

void Module65Proxy::OnPlainReply16(const NetPacket&) {}

void Module65Proxy::OnPlainReply17(const NetPacket&) {
    Notice(110252);
    // The notice above appears in any case; only closing the panel depends on the service being
    // there.
    if (auto* panel = Hook<IModule52NamePanel>("Module52's panel")) panel->CloseModule52Panel();
}

void Module65Proxy::OnMsg0759(const NetPacket& packet) {
    framework::IndexPair order;
    order.First = n::kModule65PuzzleMapId;
    // A non-zero code is handled without decoding the payload. The order then gets the fixed
    // point, the fallback target id and action kind B; a zero code gives kind A and the point from
    // the message.
    if (packet.ResultCode() != 0) {
        order.Last = kActionKindB;
        order.Second = n::kModule65FallbackTargetId;
        order.X = kFallbackX;
        order.Y = kFallbackY;
    } else {
        auto m = Decode<net::Msg0759>(packet);
        // Throws before the pending request is replaced, so an incomplete reply starts no walk and
        // leaves the earlier order as it was.
        if (!m->target) throw std::runtime_error("Module65: a Msg0759 without its target");
        // The target id goes to Module66's data, not into the order. The walk starts even if that
        // service is absent.
        if (auto* views = Hook<IModule66SharedData>("Module66's target"))
            views->SetModule66TargetId(m->target->targetId);
        order.Last = kActionKindA;
        order.X = float(m->target->x);
        order.Y = float(m->target->y);
    }
    // Stored before GoTo, so code that reads the pending request during the call finds this order
    // and not the previous one.
    ui::AutoTravel::pendingRequest = order;
    ui::AutoTravel::GoTo(order);
}

void Module65Proxy::OnPlainReply18(const NetPacket&) {
    Notice(100692);
    // Brings the shared flag and the posted number into line with what OnMsg0163 would do for mode
    // 0, without waiting for the full state.
    Module65Data::ModeIsZero = true;
    Post(Module65Notes::ModeChanged, int32_t{0});
}

void Module65Proxy::OnPlainReply19(const NetPacket&) { Module65Data::ShowConfirmFirst(); }
void Module65Proxy::OnPlainReply20(const NetPacket&) { Module65Data::ShowConfirmSecond(); }

void Module65Proxy::OnMsg0602(const net::Msg0602& m) {
    // The number has precedence: 3 with a banner of 10 shows only the number, 0 with a banner of
    // 10 shows the banner, and two values below 1 show nothing.
    if (m.number >= 1)
        ShowTimedNumber(m.number, true);
    else if (m.bannerSeconds >= 1)
        Module65Data::SetCountdownBanner(m.bannerSeconds, true);
}

void Module65Proxy::OnMsg0518(const net::Msg0518& m) {
    // Mode 1 needs nothing but the seconds. Any other mode goes to the map overlay, where valueA
    // and valueB are joined into one text around the separator and valueC is a text of its own.
    if (m.displayMode == 1) {
        ShowTimedNumber(m.seconds, true);
        return;
    }
    if (auto* views = Hook<IModule65MapOverlay>("the map overlay"))
        views->ShowMapOverlay(m.seconds,
                              std::to_string(m.valueA) + n::kModule65OverlaySeparator + std::to_string(m.valueB),
                              std::to_string(m.valueC), m.kind);
}

void Module65Proxy::OnMsg0517(const net::Msg0517& m) {
    engine::Handle<InfoPanel> panel = engine::FindObjectOfType<InfoPanel>();
    // The rows are not kept anywhere, so without a panel in the scene the whole reply is dropped.
    if (!panel) return;
    panel->SetLayout(n::kModule65InfoLayoutKey);
    panel->SetTexts(TextTable::GetTextById(104828), TextTable::GetTextById(104836), TextTable::GetTextById(105520));
    panel->SetColoredText(TextTable::GetTextById(100690), kInfoLineColour);
    // Read once for all rows. It is compared with the names as the server sent them, before
    // escaping; an escaped name containing brackets would no longer match.
    const std::string ownName = OwnExtraText();
    std::vector<InfoEntry> rows;
    for (const auto& e : m.entries) {
        if (!e) continue;
        InfoEntry entry;
        entry.firstNumber = e->number;
        // A name from the server shows its brackets as typed.
        entry.name = uikit::UITextLayout::EscapeSymbols(e->name);
        entry.scoreText = std::to_string(e->score);
        entry.groupValue = e->valueA;
        entry.thirdNumber = e->valueB;
        entry.id = e->id;
        // Without an own name (no own character) no row is the own one.
        if (!ownName.empty() && e->name == ownName) {
            // The own row is coloured in all three columns and also repeated in the panel's second
            // texts.
            entry.colours[0] = entry.colours[1] = entry.colours[2] = kOwnColour;
            auto wrap = [](const std::string& text) {
                return std::string(n::kModule65OwnRowOpen) + text + n::kModule65OwnRowClose;
            };
            // Uses the entry's escaped name, so that brackets typed in the name are not taken for
            // markup next to the wrapping added here. It has to run before the entry is moved into
            // the list.
            panel->SetSecondTexts(wrap(std::to_string(entry.firstNumber)), wrap(entry.name), wrap(entry.scoreText));
        }
        rows.push_back(std::move(entry));
    }
    panel->SetSubLayout(std::move(rows));
}

void Module65Proxy::OnPlainReply21(const NetPacket&) {
    Window(n::kModule42WindowName, -1, 2);
    // The window request goes out first; the command then asks the server on its own, without
    // waiting for the window.
    SendCommand10100641();
}

void Module65Proxy::OnMsg0520(const net::Msg0520& m) {
    if (auto* popups = Hook<IModule44Popups>("Module44's popup queue"))
        popups->AddModule44Popup(std::to_string(m.value));
}

void Module65Proxy::OnPlainReply22(const NetPacket&) { Module65Data::PlayEntityEffect(); }

void Module65Proxy::OnMsg0615(const net::Msg0615& m) {
    // A missing event panel skips just this step; the detail mode and the number below are handled
    // regardless.
    if (auto* windows = Hook<IModule65SingleWindows>("the event panel")) windows->UpdateEventPanel(m);
    // The mode counts only when its flag is 1; otherwise the earlier DetailMode stays.
    if (m.detailFlag == 1) Module65Data::DetailMode = m.detailMode;
    // Zero means no number. Unlike in OnMsg0602, a negative one is passed on as well, and it is
    // shown without the countdown.
    if (m.number != 0) ShowTimedNumber(m.number, false);
}

void Module65Proxy::OnMsg0640(const net::Msg0640& m) {
    // ChatView does not keep the line alive, so it may be gone by the time the reply arrives.
    // Locking holds it for this call, and Alive is asked as well because the object can outlast
    // the line it shows.
    std::shared_ptr<IModule65ChatLine> view = ChatView.lock();
    if (view && view->Alive()) view->ShowRelation(m.related == 1);
}

}  // namespace features
