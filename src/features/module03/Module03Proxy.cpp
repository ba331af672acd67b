/*
 * Carries Module03's traffic between the main connection and the stored data. An incoming packet
 * clears the old lists, is decoded and converted to entries, and is announced to the panels only
 * once the store has accepted it. Outgoing calls pack their arguments into a message or a bare
 * command. Overlay calls go to a service that may be absent, and a fixed pair of entries can be
 * stored without any packet.
 */
#include "features/module03/Module03Proxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/messages/MainConnection.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03SidePanel.h"
#include "features/module03/Module03WindowKit.h"
#include "features/module65/Module65Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg0519.h"
#include "net/messages/Msg0521.h"
#include "net/messages/Msg0724.h"
#include "net/messages/Msg1089.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

// The two entries LoadFixedEntries builds; both get the same 90 seconds, a minute and a half.
constexpr int32_t kFixedIdA = 502000002, kFixedIdB = 502000003, kFixedSeconds = 90;
// Looked up on each call instead of being kept, so callers must handle null whenever no overlay is
// registered.
IModule03Overlay* Overlay() { return engine::Service<IModule03Overlay>::Find(); }

}  // namespace

// ---------------------------------------------------------------- proxy

Module03Proxy::Module03Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection may still be missing at this point, which is why RequestEntries checks for it
    // again.
    connection_ = MainConnectionAtStart("Module03Proxy");
    framework::OnPacketReply(this, net::Msg0724::kMessageId, &Module03Proxy::OnTrackPacket);
    framework::OnPacketReply(this, net::Msg0521::kMessageId, &Module03Proxy::OnEntryPacket);
}

void Module03Proxy::OnTrackPacket(const framework::NetPacket& packet) {
    // Clearing comes before decoding, so a payload that does not decode leaves the tracked lists
    // empty instead of showing old entries. In that case no note is sent either.
    Module03Data::Instance().ClearTrackLists();
    auto m = framework::MessageHub::Deserialize<net::Msg0724>(packet.Payload());
    if (!m) {
        engine::Debug::LogWarning("Module03Proxy: the tracked list does not decode");
        return;
    }
    OnTrackList(*m);
}

void Module03Proxy::OnEntryPacket(const framework::NetPacket& packet) {
    // Same order as for the tracked list: the old entries are gone even when the new ones cannot
    // be read.
    Module03Data::Instance().ClearEntryLists();
    auto m = framework::MessageHub::Deserialize<net::Msg0521>(packet.Payload());
    if (!m) {
        engine::Debug::LogWarning("Module03Proxy: the entry list does not decode");
        return;
    }
    OnEntryList(*m);
}

void Module03Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module03Proxy::RequestEntries() {
    // Fetches the default connection when the constructor got none and keeps it for later sends.
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    // This request is the command alone; unlike the other sends, it fills no message.
    connection_->Send(framework::CommandRequest(n::kModule03EntriesCommand));
}

void Module03Proxy::SendAction(const Module03Enter& enter) {
    // Only the kind and the entry id go out; the server gets nothing else from the enter
    // arguments.
    net::Msg0519 m;
    m.kind = enter.kind;
    m.entryId = enter.entryId;
    SendOn(m);
}

void Module03Proxy::SendMsg0173(int32_t value) {
    net::Msg0173 m;
    // The value is sent as the page without a range check, so keeping within the page limit is up
    // to the caller.
    m.page = value;
    SendOn(m);
}

void Module03Proxy::ForwardSelection(int32_t id) {
    // Stays inside the client: the id goes out as a note through the facade, not as a packet.
    framework::Send(framework::AppFacade::Instance(), Module03Note::Selection, id);
}

void Module03Proxy::SetOverlayMode(bool flag) {
    // Without an overlay the requested mode is only logged and not remembered, so it is not
    // applied once an overlay appears.
    if (IModule03Overlay* overlay = Overlay())
        overlay->SetOverlayMode(flag);
    else
        engine::Debug::Log(std::string("Module03: overlay mode ") + (flag ? "on" : "off") + " (no main screen)");
}

void Module03Proxy::ShowTracker(bool flag) {
    // Without an overlay the call does nothing and, unlike SetOverlayMode, logs nothing.
    if (IModule03Overlay* overlay = Overlay()) overlay->ShowTracker(flag);
}

void Module03Proxy::LoadFixedEntries() {
    // The vector starts with two default entries, so both indexes below are valid; the loop then
    // sets what the two have in common.
    std::vector<Module03Entry> list(2);
    list[0].Id = kFixedIdA;
    list[1].Id = kFixedIdB;
    for (Module03Entry& e : list) {
        e.Tab = 0;
        e.Local = true;
        e.Seconds = kFixedSeconds;
    }
    ApplyFixedEntries(std::move(list));
}

void Module03Proxy::ApplyFixedEntries(std::vector<Module03Entry> list) {
    // The result of the store is not checked here, so the note goes out in every case. Its 0
    // matches the tab LoadFixedEntries gives its entries.
    Module03Data::Instance().StoreEntryList(std::move(list));
    framework::Send(framework::AppFacade::Instance(), Module03Note::EntriesChanged, 0);
}

void Module03Proxy::OnTrackList(const net::Msg0724& m) {
    Module03Data& d = Module03Data::Instance();
    // OnTrackPacket has already cleared the lists; clearing here as well keeps the rule for a
    // direct call with a decoded message.
    d.ClearTrackLists();
    std::vector<Module03Entry> list;
    list.reserve(m.entries.size());
    // Null elements are skipped, so the list can be shorter than the message: three elements with
    // one null give two entries. The reserved size is just the upper bound.
    for (const auto& e : m.entries)
        if (e) list.push_back(Module03Entry::From(*e));
    // When the store declines the list, neither the side panel nor the tracker hears of it.
    if (!d.StoreTrackList(std::move(list))) return;
    // Runs after the store because the panel refreshes from the tracked entries; with no side
    // panel open, only the note is sent.
    if (Module03SidePanel* side = Module03SidePanel::Current()) side->RefreshFromTracked();
    framework::Send(framework::AppFacade::Instance(), Module03Shared::Tracker, true);
}

void Module03Proxy::OnEntryList(const net::Msg0521& m) {
    Module03Data& d = Module03Data::Instance();
    d.ClearEntryLists();
    // Read before the entries are stored, so the note at the end names the start tab as it was
    // when the list arrived.
    const int32_t tab = Module03Start::StartTab;
    std::vector<Module03Entry> list;
    list.reserve(m.entries.size());
    for (const auto& e : m.entries)
        if (e) list.push_back(Module03Entry::From(*e));
    // A declined list ends here without a note, so listeners are told of a change only when new
    // entries are in place.
    if (!d.StoreEntryList(std::move(list))) return;
    framework::Send(framework::AppFacade::Instance(), Module03Note::EntriesChanged, tab);
}

}  // namespace features
