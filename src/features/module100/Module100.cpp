/*
 * Carries the module's traffic between notifications and the server. The command passes each
 * request notification to the proxy, which sends it over the main connection; the reply handlers
 * write the results to the static Module100Data and announce them. An action spans two steps,
 * because the level before it is kept in the proxy until the result arrives. The preview reply
 * instead replaces the shared preview object and sends no notification.
 */
#include "features/module100/Module100.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/messages/MainConnection.h"
#include "features/module100/Module100Names.h"
#include "features/module100/Module100Window.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg0579.h"
#include "net/messages/Msg0580.h"
#include "net/messages/Msg0581.h"
#include "net/messages/Msg0582.h"
#include "net/messages/Msg0772.h"
#include "net/messages/Msg1099.h"
#include "scene/services/OwnCharacterPreview.h"

namespace features {

namespace {
namespace n = names;
using framework::AppFacade;
constexpr int32_t kPreviewCloseEvent = 140;
}  // namespace

Module100Proxy::Module100Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module100Proxy::OnRegister() {
    // A repeated registration returns here, so the four handlers are not added twice.
    if (listening_) return;
    listening_ = true;
    using framework::ReplyCodes;
    // ReplyCodes::Any lets failed replies through as well, which is why OnInfo checks the result
    // code itself.
    framework::OnReply(this, &Module100Proxy::OnInfo, ReplyCodes::Any);
    framework::OnReply(this, &Module100Proxy::OnActionResult);
    framework::OnPacketReply(this, n::kModule100PlainReplyId, &Module100Proxy::OnPlainReply, ReplyCodes::Any);
    framework::OnReply(this, &Module100Proxy::OnPreview);
}

void Module100Proxy::RequestInfo() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule100InfoCommand));
}

void Module100Proxy::RequestAction(const BodyTable& body) {
    net::Msg0580 m;
    m.stage = BodyInt(body, n::kModule100StageKey);
    m.purchaseFlag = BodyInt(body, n::kModule100FlagKey);
    // Stored before the send, so that OnActionResult finds it however soon the reply comes. There
    // is one field for it, so a further request overwrites the value.
    LevelBeforeAction = BodyInt(body, n::kModule100LevelBeforeKey);
    SendOnMainConnection(connection_, m);
}

void Module100Proxy::RequestChoice(int32_t value) {
    net::Msg0582 m;
    m.choice = value;
    SendOnMainConnection(connection_, m);
}

void Module100Proxy::OnInfo(const net::Msg0579& m, const framework::NetPacket& packet) {
    // A failed reply leaves the stored stage, key and entries as they were, but InfoUpdated still
    // goes out below, so receivers can't take it as a sign of new data.
    if (packet.ResultCode() == 0) {
        Module100Data::SelectedStage = m.selectedStage;
        Module100Data::WornKey = m.wornKey;
        std::vector<Module100EntryPtr> entries;
        for (size_t i = 0; i < m.entries.size(); ++i) {
            const net::Msg1099* e = m.entries[i].get();
            if (!e) continue;
            auto entry = std::make_shared<Module100Entry>();
            entry->Stage = e->stage;
            entry->Level = e->level;
            entry->Progress = e->progress;
            entries.push_back(entry);
        }
        // The list is built aside and replaces the old one whole, so entries missing from the
        // reply disappear and an empty reply empties it.
        Module100Data::Entries = std::move(entries);
    }
    framework::Send(AppFacade::Instance(), Module100Note::InfoUpdated);
}

void Module100Proxy::OnActionResult(const net::Msg0581& m) {
    auto entry = std::make_shared<Module100Entry>();
    Module100Data::LevelBeforeLastAction = LevelBeforeAction;
    entry->Stage = m.stage;
    entry->Level = m.level;
    entry->Progress = m.progress;
    // Going from level 0 to 1 means the stage had no entry yet, so it is appended. From 2 to 3 the
    // stored list is not touched here, and the new values travel only in the body of EntryUpdated.
    if (LevelBeforeAction == 0 && entry->Level == 1) Module100Data::Entries.push_back(entry);
    framework::Send(AppFacade::Instance(), Module100Note::EntryUpdated, entry);
}

void Module100Proxy::OnPlainReply(const framework::NetPacket&) {}

void Module100Proxy::OnPreview(const net::Msg0772& m) {
    const std::string path = framework::AssetPaths::BundlePath(n::kModule100PreviewAsset, n::kModule100PreviewFolder);
    // The shared pointer is assigned only once the new preview has been built, so a constructor
    // that throws leaves the previous preview in place and is merely logged.
    try {
        scene::PreviewContext::preview =
            std::make_shared<scene::OwnCharacterPreview>(path, kPreviewCloseEvent, m.stage);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module100: no preview: ") + e.what());
    }
}

void Module100Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. While none is found the request is
    // dropped, and the next notification tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module100Proxy>();
    if (!proxy) return;
    using N = Module100Note;
    if (N::RequestInfo.Matches(notification)) {
        proxy->RequestInfo();
    } else if (N::RequestAction.Matches(notification)) {
        // A notification without a readable body is dropped, as dereferencing the null pointer
        // would crash.
        if (const BodyTable* body = framework::BodyOf(N::RequestAction, notification)) proxy->RequestAction(*body);
    } else if (N::RequestChoice.Matches(notification)) {
        if (const int32_t* value = framework::BodyOf(N::RequestChoice, notification)) proxy->RequestChoice(*value);
    }
}

void RegisterModule100() {
    using N = Module100Note;
    // These names must match the branches in Execute: a new request needs both its name here and a
    // branch there.
    framework::AppFacade::SetCommandEntry<Module100Command>(
        framework::CommandSlot::Module100Command,
        {N::RequestInfo.Name(), N::RequestAction.Name(), N::RequestChoice.Name()});
    framework::AppFacade::SetProxyEntry<Module100Proxy>(framework::ProxySlot::Module100Proxy);
    framework::WindowNames::Provide(n::kModule100WindowName, "Module100");
    Module100Window::RegisterType();
}

}  // namespace features
