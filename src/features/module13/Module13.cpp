/*
 * Carries requests for the levelling track from notifications to the server and brings the replies
 * back as notifications, and works out costs and reward texts from configuration. The command
 * matches a notification, finds the proxy and calls it; the proxy builds and sends the message,
 * and its reply handlers turn packets into notes for whichever mediator listens. Replies are
 * passed on as shared const messages and are not stored here. The configuration functions share
 * two static table pointers.
 */
#include "features/module13/Module13.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MainConnection.h"
#include "features/module13/Module13Names.h"
#include "features/module13/Module13Window.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg0920.h"
#include "net/messages/Msg0921.h"
#include "net/messages/Msg0922.h"
#include "net/messages/Msg0923.h"
#include "net/messages/Msg0924.h"
#include "scene/services/CostCheck.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace {

namespace n = names;
using ui::ConfigPath;

// The info panel prices a step in the same currency kind, so the affordability check and the price
// on screen look at one balance.
constexpr int32_t kWalletKind = 4;

std::string Decimal(int64_t v) { return std::to_string(v); }

}  // namespace

// ---------------------------------------------------------------- proxy

Module13Proxy::Module13Proxy() : framework::Proxy(std::string(NAME)) {
    // This may still be empty when the proxy is built, which is why RequestInfo looks for a
    // connection again.
    connection_ = MainConnectionAtStart("Module13Proxy");
    framework::OnPacketReply(this, net::Msg0922::kMessageId, &Module13Proxy::OnInfo);
    framework::OnPacketReply(this, net::Msg0923::kMessageId, &Module13Proxy::OnNode);
    framework::OnPacketReply(this, n::kModule13ActionDoneReplyId, &Module13Proxy::OnActionDone);
}

// Takes the requests that have a message body; RequestInfo sends a bare command id and so talks to
// the connection itself.
void Module13Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module13Proxy::RequestInfo() {
    // A connection found late is stored, so the next request uses it without another lookup.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; the Module13 state request dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(n::kModule13InfoCommand));
}

void Module13Proxy::RequestNode(int32_t rewardId) {
    net::Msg0924 m;
    m.rewardId = rewardId;
    SendOn(m);
}

void Module13Proxy::Upgrade(bool autoTopUp) {
    net::Msg0920 m;
    m.autoTopUp = autoTopUp ? 1 : 0;
    SendOn(m);
}

void Module13Proxy::Claim(int32_t rewardId) {
    net::Msg0921 m;
    m.rewardId = rewardId;
    SendOn(m);
}

void Module13Proxy::OnInfo(const framework::NetPacket& packet) {
    std::shared_ptr<const net::Msg0922> m = framework::MessageHub::Deserialize<net::Msg0922>(packet.Payload());
    // A payload that cannot be read sends no note, so the windows go on showing the last state
    // they received.
    if (!m) return;
    framework::Send(framework::AppFacade::Instance(), Module13Note::InfoReceived, m);
}

void Module13Proxy::OnNode(const framework::NetPacket& packet) {
    std::shared_ptr<const net::Msg0923> m = framework::MessageHub::Deserialize<net::Msg0923>(packet.Payload());
    if (!m) return;
    framework::Send(framework::AppFacade::Instance(), Module13Note::NodeReceived, m);
}

// The packet is not parsed and the note has no body: listeners learn that an action ended, not
// which one or with what result.
void Module13Proxy::OnActionDone(const framework::NetPacket&) {
    framework::Send(framework::AppFacade::Instance(), Module13Note::ActionDone);
}

// ---------------------------------------------------------------- command

void Module13Command::Execute(framework::INotification& notification) {
    framework::Command::Execute(notification);
    // The lookup runs only while the public field is empty, so a proxy assigned beforehand is the
    // one used.
    if (!proxy) proxy = framework::RetrieveProxy<Module13Proxy>();
    // This test comes before the proxy check so that a foreign notification ends silently instead
    // of logging a missing proxy.
    const bool known = Module13Note::RequestInfo.Matches(notification) ||
                       Module13Note::RequestNode.Matches(notification) || Module13Note::Upgrade.Matches(notification) ||
                       Module13Note::Claim.Matches(notification);
    if (!known) return;
    if (!proxy) {
        engine::Debug::LogError("Module13Command: no Module13Proxy registered; " + notification.Name() + " dropped");
        return;
    }
    // A body of another type is logged by BodyOf and sends nothing.
    if (Module13Note::RequestInfo.Matches(notification)) {
        proxy->RequestInfo();
    } else if (Module13Note::RequestNode.Matches(notification)) {
        if (const int32_t* id = framework::TryBodyOf(Module13Note::RequestNode, notification)) proxy->RequestNode(*id);
    } else if (Module13Note::Upgrade.Matches(notification)) {
        // The pointer is tested, not the flag: a body of false still sends an upgrade, with
        // autoTopUp 0.
        if (const bool* flag = framework::TryBodyOf(Module13Note::Upgrade, notification)) proxy->Upgrade(*flag);
    } else if (const int32_t* reward = framework::TryBodyOf(Module13Note::Claim, notification)) {
        // Claim is the one known name left at this point, so its branch needs no Matches of its
        // own.
        proxy->Claim(*reward);
    }
}

// ---------------------------------------------------------------- configuration

const framework::JsonValue* Module13Config::Table() {
    if (!table_) {
        auto t = framework::ConfigTables::Instance().Get(n::kModule13Table);
        if (t && t->IsObject()) table_ = t;
    }
    // The raw pointer is good for as long as table_ holds the table, that is until ResetForTests.
    return table_.get();
}

const framework::JsonValue* Module13Config::RuleTable() {
    auto t = framework::ConfigTables::Instance().Get(n::kModule12RuleTable);
    // The static keeps the table alive after the local pointer is gone. The next call may replace
    // it, so a caller must not keep the result across calls.
    ruleTable_ = t && t->IsObject() ? t : nullptr;
    return ruleTable_.get();
}

void Module13Config::ResetForTests() {
    table_.reset();
    ruleTable_.reset();
}

int32_t Module13Config::StepItemCount(int32_t s) {
    // Step 23 reads "step.23.item".
    return ConfigPath::GetInt(Table(), n::kModule13StepPrefix + Decimal(s) + n::kModule13ItemCountSuffix);
}

int32_t Module13Config::StepCurrency(int32_t s) {
    return ConfigPath::GetInt(Table(), n::kModule13StepPrefix + Decimal(s) + n::kModule13KeySuffix);
}

std::string Module13Config::StepStatKey(int32_t s) {
    return ConfigPath::GetString(Table(), n::kModule13StatPrefix + Decimal(s) + n::kModule13KeySuffix).value_or("");
}

int32_t Module13Config::StepStatValue(int32_t s) {
    return ConfigPath::GetInt(Table(), n::kModule13StatPrefix + Decimal(s) + n::kModule13ValueSuffix);
}

int32_t Module13Config::LastLevel() { return ConfigPath::GetInt(Table(), n::kModule13LastLevelKey); }

const framework::JsonValue* Module13Config::ChapterPath(int32_t chapter) {
    return ConfigPath::GetNode(Table(), Decimal(chapter) + n::kModule13ChapterPathSuffix);
}

const framework::JsonValue* Module13Config::StepPoint(int32_t chapter, int32_t digit) {
    // Chapters count from 1 and digits from 0: after 22 completed steps the next point is chapter
    // 3, digit 2, read from "3.point.2".
    return ConfigPath::GetNode(Table(), Decimal(chapter) + n::kModule13PointInfix + Decimal(digit));
}

// Formats in two rounds: each key of the reward gives one line for the id and level, and the
// finished lines then fill the numbered places of the reward's template in key order.
std::string Module13Config::DescribeReward(int32_t rewardId, int32_t level, bool current) {
    const std::string lineFormat = current ? n::kModule13CurrentLineFormat : n::kModule13NextLineFormat;
    const framework::JsonValue* rules = RuleTable();
    const std::string id = Decimal(rewardId);
    const framework::JsonValue* keys = ConfigPath::GetNode(rules, FormatIndexed(n::kModule12RuleKeysFormat, {id}));
    if (!keys || !keys->IsArray())
        throw std::runtime_error("Module13: the rule table has no key list for reward " + id);
    std::vector<std::string> lines;
    for (const framework::JsonValue& key : keys->AsArray()) {
        const std::string path =
            FormatIndexed(std::string(n::kModule12RuleLinePrefix) + ConfigPath::TextOf(key), {id, Decimal(level)});
        // A missing line is added as empty text and not skipped, so the lines after it keep their
        // places in the template.
        lines.push_back(FormatIndexed(lineFormat, {ConfigPath::GetString(rules, path).value_or("")}));
    }
    const std::string templ =
        ConfigPath::GetString(rules, FormatIndexed(n::kModule12RuleTemplateFormat, {id})).value_or("");
    return FormatIndexed(templ, lines);
}

bool Module13Config::CanAffordUpTo(const net::Msg0922& state, int32_t target, int64_t currency, int64_t items) {
    int64_t itemSum = 0, currencySum = 0;
    // The target step is included: with 23 steps done and target 25, steps 23, 24 and 25 are
    // summed. A target below the state's level sums nothing. The sums are 64-bit, as the holdings
    // are.
    for (int32_t s = state.steps; s <= target; ++s) {
        itemSum += StepItemCount(s);
        currencySum += StepCurrency(s);
    }
    return currency >= currencySum && items >= itemSum;
}

bool Module13Config::CanAffordUpTo(const net::Msg0922& state, int32_t target) {
    return CanAffordUpTo(state, target, scene::CostCheck::OwnAmount(kWalletKind),
                         Module13HeldCount(n::kModule13StepCostItem));
}

int32_t Module13HeldCount(const char* itemId) {
    auto item = ItemCatalog::Instance().CreateItem(itemId);
    return item ? item->count : 0;
}

// ---------------------------------------------------------------- registration

void RegisterModule13() {
    // A request needs its name in this list and a branch in Execute; with just one of the two it
    // has no effect.
    framework::AppFacade::SetCommandEntry<Module13Command>(
        framework::CommandSlot::Module13Command, {Module13Note::RequestInfo.Name(), Module13Note::RequestNode.Name(),
                                                  Module13Note::Upgrade.Name(), Module13Note::Claim.Name()});
    framework::AppFacade::SetProxyEntry<Module13Proxy>(framework::ProxySlot::Module13Proxy);
    framework::WindowNames::Provide(n::kModule13WindowName, "Module13");
    framework::WindowNames::Provide(n::kModule13RewardListWindowName, "Module13");
    RegisterModule13Windows();
}

}  // namespace features
