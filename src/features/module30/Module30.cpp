/*
 * Carries track B upgrades between the server and their window. Going out, the window's
 * notifications reach the command, which calls the proxy, and the proxy builds the network
 * messages. Coming back, the proxy turns each reply into shared entry objects or a key table and
 * sends that as a notification, which the mediator hands to the window. The proxy and the window
 * never call each other, so the notification names and the key texts are the contract between
 * them.
 */
#include "features/module30/Module30.h"

#include "engine/core/Reflection.h"
#include "features/messages/MainConnection.h"
#include "features/module30/Module30Names.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0816.h"
#include "net/messages/Msg0817.h"
#include "net/messages/Msg0818.h"
#include "net/messages/Msg0822.h"
#include "net/messages/Msg0823.h"
#include "net/messages/Msg0824.h"
#include "net/messages/Msg1132.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;

// Gives a pointer into the table itself, so it holds only as long as the table does; null means
// the key is absent.
const engine::Value* Find(const Module29KeyTable& t, const char* key) {
    auto it = t.find(key);
    return it == t.end() ? nullptr : &it->second;
}
}  // namespace

Module30Proxy::Module30Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module30Proxy");
    framework::OnReply(this, &Module30Proxy::OnEntryList);
    framework::OnReply(this, &Module30Proxy::OnEntryUpdate);
    framework::OnReply(this, &Module30Proxy::OnUpgradeResult);
}

void Module30Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

// The connection may not have existed when the proxy was constructed, so the lookup is repeated
// here. If there is still none, the request is dropped without notice.
void Module30Proxy::RequestList() {
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    if (connection_) connection_->Send(framework::CommandRequest(n::kModule30ListCommand));
}

void Module30Proxy::SendActivate(int32_t id) {
    net::Msg0817 m;
    m.entryId = id;
    SendOn(m);
}

// Both keys must be present with exactly these types, an int32 id and a bool flag; otherwise
// nothing is sent and the sender is not told.
void Module30Proxy::SendUpgrade(const Module29KeyTable& table) {
    const engine::Value* id = Find(table, n::kModule29KeyId);
    const engine::Value* flag = Find(table, n::kModule29KeyAutoBuy);
    if (!id || !flag || !id->TryAs<int32_t>() || !flag->TryAs<bool>()) return;
    net::Msg0822 m;
    m.entryId = *id->TryAs<int32_t>();
    m.autoBuy = *flag->TryAs<bool>();
    SendOn(m);
}

void Module30Proxy::SendShow(const Module29KeyTable& table) {
    const engine::Value* id = Find(table, n::kModule29KeyId);
    const engine::Value* flag = Find(table, n::kModule29KeyShow);
    if (!id || !flag || !id->TryAs<int32_t>() || !flag->TryAs<bool>()) return;
    net::Msg0824 m;
    m.entryId = *id->TryAs<int32_t>();
    m.shown = *flag->TryAs<bool>();
    SendOn(m);
}

// Builds a new entry for each call, splitting both levels into tens and units: level 25 gives
// TierA 3 and StageA 5, and a training level of 12 gives TierB 2 and StageB 2. At level 0 TierB is
// 0 whatever the training level. State takes the message's value unchanged, and ApplyGates later
// tests it for 1.
Module29EntryPtr Module30Proxy::ToEntry(const net::Msg1132& m) {
    auto e = std::make_shared<Module29UpgradeEntry>();
    e->Id = m.entryId;
    e->State = m.owned;
    e->LevelA = m.level;
    e->TierA = Module29UpgradeEntry::TierOf(m.level);
    e->StageA = m.level % 10;
    e->ProgressA = m.thirdValue;
    e->LevelB = m.trainingLevel;
    e->TierB = m.level >= 1 ? m.trainingLevel / 10 + 1 : 0;  // tested on the level, not the training level
    e->StageB = m.trainingLevel % 10;
    e->ProgressB = m.trainingValue;
    e->GroupId = m.skillId;
    e->GroupRank = m.skillLevel;
    e->UsesTrackA = false;
    return e;
}

// Null elements are skipped, but the notification goes out even when no entry is left, so the
// window also learns of an empty list.
void Module30Proxy::OnEntryList(const net::Msg0816& m) {
    std::vector<Module29EntryPtr> list;
    for (const auto& e : m.entries)
        if (e) list.push_back(ToEntry(*e));
    framework::Send(framework::AppFacade::Instance(), Module30Note::EntryList, list);
}

// A reply marked unchanged, or one without an entry, sends nothing, and the window keeps what it
// shows.
void Module30Proxy::OnEntryUpdate(const net::Msg0818& m) {
    if (!m.changed || !m.entry) return;
    framework::Send(framework::AppFacade::Instance(), Module30Note::EntryUpdated, ToEntry(*m.entry));
}

// Sends a key table rather than an entry because the reply has only the track B and group numbers.
// ApplyResult reads these keys back and accepts int32 values only. A training level of 19 goes out
// as stage 2 and step 9, and 20 as stage 3 and step 0.
void Module30Proxy::OnUpgradeResult(const net::Msg0823& m) {
    Module29KeyTable t;
    t[n::kModule29KeyId] = engine::Value(m.entryId);
    t[n::kModule29KeyLevel] = engine::Value(m.trainingLevel);
    t[n::kModule29KeyStage] = engine::Value(m.trainingLevel / 10 + 1);
    t[n::kModule29KeyStep] = engine::Value(m.trainingLevel % 10);
    t[n::kModule29KeyValueThree] = engine::Value(m.trainingValue);
    t[n::kModule29KeySkillId] = engine::Value(m.skillId);
    t[n::kModule29KeySkillLevel] = engine::Value(m.skillLevel);
    framework::Send(framework::AppFacade::Instance(), Module30Note::UpgradeResult, t);
}

// The proxy is looked up only while none is held, and without one the notification is ignored. A
// body of another type is dropped too.
void Module30Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module30Proxy>();
    if (!proxy) return;
    if (Module30Note::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module30Note::Activate.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module30Note::Activate, notification)) proxy->SendActivate(*id);
    } else if (Module29UpgradeNote::Module30Upgrade.Matches(notification)) {
        if (const auto* t = framework::BodyOf(Module29UpgradeNote::Module30Upgrade, notification))
            proxy->SendUpgrade(*t);
    } else if (Module29EntryNote::ShowRequest.Matches(notification)) {
        if (const auto* t = framework::BodyOf(Module29EntryNote::ShowRequest, notification)) proxy->SendShow(*t);
    }
}

Module30Window::Module30Window() { trackA = false; }
Module30Window::~Module30Window() = default;

// The order matters: the widgets must exist before the mediator can pass data to the window, and
// the mediator must be registered before the list is requested, or the answer could find no
// listener.
void Module30Window::OnBuilt() {
    Build();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module30Mediator>(this));
    framework::Send(framework::AppFacade::Instance(), Module30Note::RequestList);
}

void Module30Window::SendActivate(int32_t id) {
    framework::Send(framework::AppFacade::Instance(), Module30Note::Activate, id);
}

// A key that is missing or not an int32 leaves its field as it was. The track A fields and State
// are not touched, and the table's id is not compared with the entry here.
void Module30Window::ApplyResult(Module29UpgradeEntry& e, const Module29KeyTable& t) {
    auto get = [&](const char* key, int32_t& out) {
        if (const engine::Value* v = Find(t, key))
            if (const int32_t* i = v->TryAs<int32_t>()) out = *i;
    };
    get(n::kModule29KeyLevel, e.LevelB);
    get(n::kModule29KeyStage, e.TierB);
    get(n::kModule29KeyStep, e.StageB);
    get(n::kModule29KeyValueThree, e.ProgressB);
    get(n::kModule29KeySkillId, e.GroupId);
    get(n::kModule29KeySkillLevel, e.GroupRank);
}

// Track B opens at LevelA 10: at 9 the main button is hidden and the locked label shows. Upgrading
// also needs State 1 and a LevelB below maxLevel; with a maxLevel of 20, 19 still offers the
// button, while 20 hides it and shows the maximum label. Only lockedLabel may be absent.
void Module30Window::ApplyGates(const Module29UpgradeEntry& e) {
    const bool open = e.LevelA >= 10;
    mainButton->gameObject()->SetActive(e.LevelA > 9);
    skillIcon->SetColor(open ? 1.0f : 0.0f, 1, 1, 1);
    if (lockedLabel) lockedLabel->gameObject()->SetActive(!open);
    upgradeButton->gameObject()->SetActive(open && e.State == 1 && e.LevelB < maxLevel);
    const bool last = e.LevelB >= maxLevel;
    maxLabel->gameObject()->SetActive(last);
    if (last) statsLabel->transform()->SetLocalPosition(engine::Vector3(785, -175, 0));
}

Module30Mediator::Module30Mediator(Module30Window* window) : WindowMediator(NAME, window) {}

// Each name here has its branch in HandleNotification; a new branch needs its name added, or it is
// not delivered.
std::vector<std::string> Module30Mediator::ListNotificationInterests() {
    return {Module29UpgradeNote::Select.Name(), Module30Note::EntryList.Name(), Module30Note::EntryUpdated.Name(),
            Module30Note::UpgradeResult.Name(), Module29EntryNote::Shown.Name()};
}

void Module30Mediator::HandleNotification(framework::INotification& notification) {
    Module30Window* w = Window();
    if (!w) return;
    const engine::Value& body = notification.Body();
    if (Module29UpgradeNote::Select.Matches(notification)) {
        const auto* e = body.TryAs<Module29EntryPtr>();
        // A selection without a usable entry clears the window's entry, whereas the other branches
        // ignore a body of the wrong type.
        w->SetEntry(e ? *e : nullptr);
    } else if (Module30Note::EntryUpdated.Matches(notification)) {
        if (const auto* e = body.TryAs<Module29EntryPtr>()) w->UpdateEntry(*e);
    } else if (Module30Note::EntryList.Matches(notification)) {
        if (const auto* l = body.TryAs<std::vector<Module29EntryPtr>>()) w->SetList(*l);
    } else if (Module30Note::UpgradeResult.Matches(notification)) {
        if (const auto* t = body.TryAs<Module29KeyTable>()) w->ApplyUpgrade(*t);
    } else if (Module29EntryNote::Shown.Matches(notification)) {
        if (const bool* b = body.TryAs<bool>()) w->SetShown(*b);
    }
}

void RegisterModule30() {
    RegisterModule29UpgradeTypes();
    // These names must match the branches of Module30Command::Execute, since they decide which
    // notifications reach it.
    framework::AppFacade::SetCommandEntry<Module30Command>(
        framework::CommandSlot::Module30Command,
        {Module30Note::RequestList.Name(), Module30Note::Activate.Name(), Module29UpgradeNote::Module30Upgrade.Name(),
         Module29EntryNote::ShowRequest.Name()});
    framework::AppFacade::SetProxyEntry<Module30Proxy>(framework::ProxySlot::Module30Proxy);
    framework::WindowNames::Provide(n::kModule30WindowName, "Module30");
    engine::Class<Module30Window>(n::kModule30WindowName).Base<ui::WindowBase>();
}

}  // namespace features
