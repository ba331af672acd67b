#include "features/module31/Module31.h"

#include "engine/core/Reflection.h"
#include "features/common/MainConnection.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0816.h"
#include "net/messages/Msg0817.h"
#include "net/messages/Msg0818.h"
#include "net/messages/Msg0819.h"
#include "net/messages/Msg0820.h"
#include "net/messages/Msg0824.h"
#include "net/messages/Msg0830.h"
#include "net/messages/Msg0833.h"
#include "net/messages/Msg1132.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;

const engine::Value* Find(const Module29KeyTable& t, const char* key) {
    auto it = t.find(key);
    return it == t.end() ? nullptr : &it->second;
}

void RefreshBar() {
    if (ui::WindowShortcutBar::current) ui::WindowShortcutBar::current->Refresh();
}
}  // namespace

Module31Proxy::Module31Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module31Proxy");
    framework::OnReply(this, &Module31Proxy::OnEntryList);
    framework::OnReply(this, &Module31Proxy::OnEntryUpdate);
    framework::OnReply(this, &Module31Proxy::OnUpgradeResult);
    framework::OnReply(this, &Module31Proxy::OnShowResult);
    framework::OnReply(this, &Module31Proxy::OnFeatureState);
}

void Module31Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module31Proxy::RequestList() {
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    if (connection_) connection_->Send(framework::CommandRequest(n::kModule30ListCommand));
}

void Module31Proxy::SendActivate(int32_t id) {
    net::Msg0817 m;
    m.entryId = id;
    SendOn(m);
}

void Module31Proxy::SendUpgrade(const Module29KeyTable& table) {
    const engine::Value* id = Find(table, n::kModule29KeyId);
    const engine::Value* flag = Find(table, n::kModule29KeyAutoBuy);
    if (!id || !flag || !id->TryAs<int32_t>() || !flag->TryAs<bool>()) return;
    net::Msg0819 m;
    m.entryId = *id->TryAs<int32_t>();
    m.autoBuy = *flag->TryAs<bool>();
    SendOn(m);
}

void Module31Proxy::SendShow(const Module29KeyTable& table) {
    const engine::Value* id = Find(table, n::kModule29KeyId);
    const engine::Value* flag = Find(table, n::kModule29KeyShow);
    if (!id || !flag || !id->TryAs<int32_t>() || !flag->TryAs<bool>()) return;
    net::Msg0824 m;
    m.entryId = *id->TryAs<int32_t>();
    m.shown = *flag->TryAs<bool>();
    SendOn(m);
}

Module29EntryPtr Module31Proxy::ToEntry(const net::Msg1132& m) {
    auto e = std::make_shared<Module29UpgradeEntry>();
    e->Id = m.entryId;
    e->State = m.owned;
    e->LevelA = m.level;
    e->TierA = Module29UpgradeEntry::TierOf(m.level);
    e->StageA = m.level % 10;
    e->ProgressA = m.thirdValue;
    e->LevelB = m.trainingLevel;
    e->TierB = m.level >= 1 ? m.trainingLevel / 10 + 1 : 0;
    e->StageB = m.trainingLevel % 10;
    e->ProgressB = m.trainingValue;
    e->GroupId = m.skillId;
    e->GroupRank = m.skillLevel;
    e->UsesTrackA = true;
    if (!ui::GameGlobals::IsFeatureOpen(n::kModule30WindowName, false)) {
        ui::GameGlobals::SetFeatureOpen(n::kModule30WindowName, m.level > 9);
        RefreshBar();
    }
    return e;
}

void Module31Proxy::OnEntryList(const net::Msg0816& m) {
    std::vector<Module29EntryPtr> list;
    for (const auto& e : m.entries)
        if (e) list.push_back(ToEntry(*e));
    framework::Send(framework::AppFacade::Instance(), Module31Note::EntryList, list);
}

void Module31Proxy::OnEntryUpdate(const net::Msg0818& m) {
    if (!m.changed || !m.entry) return;
    framework::Send(framework::AppFacade::Instance(), Module31Note::EntryUpdated, ToEntry(*m.entry));
}

void Module31Proxy::OnUpgradeResult(const net::Msg0820& m) {
    Module29KeyTable t;
    t[n::kModule29KeyId] = engine::Value(m.entryId);
    t[n::kModule29KeyLevel] = engine::Value(m.level);
    t[n::kModule29KeyStage] = engine::Value(m.level / 10 + 1);
    t[n::kModule29KeyStep] = engine::Value(m.level % 10);
    t[n::kModule29KeyValueThree] = engine::Value(m.thirdValue);
    if (!ui::GameGlobals::IsFeatureOpen(n::kModule30WindowName, false)) {
        ui::GameGlobals::SetFeatureOpen(n::kModule30WindowName, m.level > 9);
        if (m.level == 10) RefreshBar();
    }
    framework::Send(framework::AppFacade::Instance(), Module31Note::UpgradeResult, t);
}

void Module31Proxy::OnShowResult(const net::Msg0830& m) {
    // The own character's display; other players' entities redraw
    // themselves from their own records.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own || own->EntityId != m.entityId) return;
    Module29OwnDisplay::EntryId = m.entryId;
    Module29OwnDisplay::Stage = m.level / 10 + 1;
    framework::Send(framework::AppFacade::Instance(), Module29EntryNote::Shown, m.shown);
}

void Module31Proxy::OnFeatureState(const net::Msg0833& m) {
    ui::GameGlobals::SetFeatureOpen(n::kModule30WindowName, m.open);
}

void Module31Command::Execute(framework::INotification& notification) {
    if (!proxy) proxy = framework::RetrieveProxy<Module31Proxy>();
    if (!proxy) return;
    if (Module31Note::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module31Note::Activate.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module31Note::Activate, notification)) proxy->SendActivate(*id);
    } else if (Module29UpgradeNote::Module31Upgrade.Matches(notification)) {
        if (const auto* t = framework::BodyOf(Module29UpgradeNote::Module31Upgrade, notification))
            proxy->SendUpgrade(*t);
    } else if (Module29EntryNote::ShowRequest.Matches(notification)) {
        if (const auto* t = framework::BodyOf(Module29EntryNote::ShowRequest, notification)) proxy->SendShow(*t);
    }
}

Module31Window::Module31Window() { trackA = true; }
Module31Window::~Module31Window() = default;

void Module31Window::OnBuilt() {
    Build();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module31Mediator>(this));
    framework::Send(framework::AppFacade::Instance(), Module31Note::RequestList);
}

void Module31Window::SendActivate(int32_t id) {
    framework::Send(framework::AppFacade::Instance(), Module31Note::Activate, id);
}

void Module31Window::ApplyResult(Module29UpgradeEntry& e, const Module29KeyTable& t) {
    auto get = [&](const char* key, int32_t& out) {
        if (const engine::Value* v = Find(t, key))
            if (const int32_t* i = v->TryAs<int32_t>()) out = *i;
    };
    get(n::kModule29KeyLevel, e.LevelA);
    get(n::kModule29KeyStage, e.TierA);
    get(n::kModule29KeyStep, e.StageA);
    get(n::kModule29KeyValueThree, e.ProgressA);
}

void Module31Window::ApplyGates(const Module29UpgradeEntry& e) {
    const bool last = e.LevelA >= maxLevel;
    if (firstStageHint) firstStageHint->gameObject()->SetActive(e.TierA <= 1 && e.State == 1 && !last);
    mainButton->gameObject()->SetActive(true);
    skillIcon->SetColor(1, 1, 1, 1);
    if (last) upgradeButton->gameObject()->SetActive(false);
    maxLabel->gameObject()->SetActive(last);
    if (last) statsLabel->transform()->SetLocalPosition(engine::Vector3(785, -175, 0));
}

void Module31Window::OnClosed() {
    Module29EntryWindow::OnClosed();
    framework::AppFacade::Instance().RemoveMediator(Module31Mediator::NAME);
}

Module31Mediator::Module31Mediator(Module31Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module31Mediator::ListNotificationInterests() {
    return {Module29UpgradeNote::Select.Name(), Module31Note::EntryList.Name(), Module31Note::EntryUpdated.Name(),
            Module31Note::UpgradeResult.Name(), Module29EntryNote::Shown.Name()};
}

void Module31Mediator::HandleNotification(framework::INotification& notification) {
    Module31Window* w = Window();
    if (!w) return;
    const engine::Value& body = notification.Body();
    if (Module29UpgradeNote::Select.Matches(notification)) {
        const auto* e = body.TryAs<Module29EntryPtr>();
        w->SetEntry(e ? *e : nullptr);
    } else if (Module31Note::EntryUpdated.Matches(notification)) {
        if (const auto* e = body.TryAs<Module29EntryPtr>()) w->UpdateEntry(*e);
    } else if (Module31Note::EntryList.Matches(notification)) {
        if (const auto* l = body.TryAs<std::vector<Module29EntryPtr>>()) w->SetList(*l);
    } else if (Module31Note::UpgradeResult.Matches(notification)) {
        if (const auto* t = body.TryAs<Module29KeyTable>()) w->ApplyUpgrade(*t);
    } else if (Module29EntryNote::Shown.Matches(notification)) {
        if (const bool* b = body.TryAs<bool>()) w->SetShown(*b);
    }
}

void RegisterModule31() {
    RegisterModule29UpgradeTypes();
    // The shared show request is executed by the command registered last
    // (Module30's, at start-up); either sends the one Msg0824.
    framework::AppFacade::SetCommandEntry<Module31Command>(
        framework::CommandSlot::Module31Command,
        {Module31Note::RequestList.Name(), Module31Note::Activate.Name(), Module29UpgradeNote::Module31Upgrade.Name(),
         Module29EntryNote::ShowRequest.Name()});
    framework::AppFacade::SetProxyEntry<Module31Proxy>(framework::ProxySlot::Module31Proxy);
    framework::WindowNames::Provide(n::kModule31WindowName, "Module31");
    engine::Class<Module31Window>(n::kModule31WindowName).Base<ui::WindowBase>();
}

}  // namespace features
