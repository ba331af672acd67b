/*
 * Turns server replies into changes on the shared info panel, the scene and a timed banner, and
 * sends one request the other way. The proxy subscribes its handlers when constructed, and each
 * reply then updates the panel, the event flag, a placed map entity or the overlay directly.
 * HandleMsg0349 starts a repeating step for the own character, and the expiry of the banner shown
 * by HandleMsg0350 stops it, so the two handlers are tied through the shared event channel. The
 * outgoing path runs from a notification through Module44Command to the proxy's SendRequest.
 */
#include "features/module44/Module44.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/instance/InfoPanel.h"
#include "features/messages/MainConnection.h"
#include "features/module42/Module42Data.h"
#include "features/module44/Module44Data.h"
#include "features/module44/Module44Names.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0341.h"
#include "net/messages/Msg0346.h"
#include "net/messages/Msg0349.h"
#include "net/messages/Msg0350.h"
#include "net/messages/Msg0353.h"
#include "net/messages/Msg0439.h"
#include "net/messages/Msg1068.h"
#include "scene/SceneNames.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

// Both the repeating step and the banner timer are added to this one channel, looked up by the
// default connection name. Callers test the result and skip their subscription when there is none.
std::shared_ptr<framework::EventChannel> SharedChannel() {
    return framework::EventChannels::Get(framework::ConnectionRegistry::DefaultName);
}

}  // namespace

// ---------------------------------------------------------------- board

InfoPanel* Module44Board::Existing() { return InfoPanel::Existing(); }

// A panel that already exists is returned as it stands, without another Show call. Show(true) runs
// only when none was there before, and the result can still be null, so callers check it.
InfoPanel* Module44Board::Instance() {
    if (InfoPanel* board = Existing()) return board;
    InfoPanel* board = InfoPanel::Instance();
    if (board) board->Show(true);
    return board;
}

// ---------------------------------------------------------------- proxy

Module44Proxy::Module44Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // The message type is not named in these calls; the parameter type of each handler is what
    // ties it to its reply. A new reply therefore needs its own handler and its own line here.
    framework::OnReply(this, &Module44Proxy::HandleMsg0341);
    framework::OnReply(this, &Module44Proxy::HandleMsg0346);
    framework::OnReply(this, &Module44Proxy::HandleMsg0349);
    framework::OnReply(this, &Module44Proxy::HandleMsg0350);
    framework::OnReply(this, &Module44Proxy::HandleMsg0353);
    framework::OnReply(this, &Module44Proxy::HandleMsg0439);
}

void Module44Proxy::SendRequest() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule44EventCommand));
}

void Module44Proxy::HandleMsg0341(const net::Msg0341& m) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule42WindowName, -1, 2, {}});
    // The window opens for every clearCode, but only 0 marks the event as cleared. Other codes
    // leave the flag as it was, rather than setting it to false.
    if (m.clearCode == 0) scene::SceneState::EventCleared = true;
}

void Module44Proxy::HandleMsg0346(const net::Msg0346& m) {
    InfoPanel* board = Module44Board::Instance();
    if (!board) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const std::string ownName = own && own->ExtraText ? *own->ExtraText : "";
    std::vector<InfoEntry> rows;
    rows.reserve(m.entries.size());
    for (const auto& row : m.entries) {
        // Null entries are skipped, so the panel can get fewer rows than the message has entries.
        if (!row) continue;
        InfoEntry e;
        e.firstNumber = row->index;
        // A name from the server never reads as colour codes; the own row
        // is marked.
        std::string name = uikit::UITextLayout::EscapeSymbols(row->name);
        // The comparison uses the raw server name because ownName is raw too; the escaped copy
        // could differ from it. The marks are added after escaping, so they reach the panel
        // unaltered. An empty own name matches no row, which keeps nameless rows from being marked
        // when there is no local player.
        e.name = !ownName.empty() && row->name == ownName ? n::kModule44OwnPrefix + name + n::kModule44OwnSuffix
                                                          : std::move(name);
        e.scoreText = std::to_string(row->value);
        e.id = row->rowId;
        rows.push_back(std::move(e));
    }
    // The board's number widget shows it on the maps that have one.
    InfoPanel::MapNumberValue = m.layoutNumber;
    board->SetLayout(n::kModule44LayoutKey);
    board->SetSubLayout(std::move(rows));
    // Without an own entry the rows are still replaced, but the panel's second texts are not
    // touched.
    if (!m.ownEntry) return;
    // Index 0 is shown as an empty text instead of "0". For example, index 7 with value 120 gives
    // "7", the own name and "120", while index 0 with value 120 gives "", the own name and "120".
    board->SetSecondTexts(m.ownEntry->index == 0 ? "" : std::to_string(m.ownEntry->index),
                          uikit::UITextLayout::EscapeSymbols(ownName), std::to_string(m.ownEntry->value));
}

void Module44Proxy::HandleMsg0349(const net::Msg0349& m) {
    InfoPanel* board = Module44Board::Instance();
    // A missing panel skips only the texts; the scene changes below do not depend on it.
    if (board) {
        board->SetTexts(TextTable::GetText(n::kModule44TextTitleA), TextTable::GetText(n::kModule44TextTitleB),
                        TextTable::GetText(n::kModule44TextTitleC));
        board->SetColoredText(TextTable::GetText(n::kModule44TextLine), engine::Color(1, 1, 1, 1));
    }
    // The own character's event step runs every 30 ticks until the banner
    // expires (a second subscription only refreshes it).
    if (auto channel = SharedChannel())
        channel->AddListener(kStepTicks, -1, framework::ChannelListener(&Module44Data::StepLocalPlayer));
    // Non-zero seconds place the entity and start the overlay, then return. Zero takes the path
    // below, which undoes both and sets the flag the other way.
    if (m.remainingSeconds != 0) {
        scene::SceneState::EventCleared = false;
        auto data = std::make_shared<scene::PlacedSceneryData>();
        // This same id is what the zero-seconds path passes to Remove, so the two must stay equal
        // or the entity would remain registered.
        data->EntityId = n::kModule44EntityId;
        data->Kind = scene::MapObjectSpawner::kObjectKind;
        data->ModelFolder = scene::names::kSpawnFolder1;
        data->ModelName = n::kModule44ModelName;
        // With no local player, mapId keeps the default of the data object.
        if (const auto& own = framework::DataManager::Instance().LocalPlayer) data->mapId = own->MapId;
        data->MapX = 1190;
        data->MapY = 450;
        auto entity = std::make_shared<scene::PlacedModelEntityB>();
        entity->Init(data);
        ui::EntityRegistry::Add(entity);
        if (ui::TimedSpriteNumber* overlay = ui::TimedSpriteNumber::Instance())
            overlay->Show(m.remainingSeconds, framework::AssetPaths::SimplePath(n::kModule44OverlayPicture), 132, 44,
                          true);
        return;
    }
    scene::SceneState::EventCleared = true;
    ui::EntityRegistry::Remove(n::kModule44EntityId);
    if (auto spawner = scene::MapObjectSpawner::Current())
        spawner->SpawnConfiguredObjects();
    else
        engine::Debug::LogWarning("no map object spawner: the configured objects are not rebuilt");
    if (ui::TimedSpriteNumber::Exists()) ui::TimedSpriteNumber::Close();
}

void Module44Proxy::HandleMsg0350(const net::Msg0350& m) {
    engine::GameObject* parent = ui::GameObjectUtil::FindCached1();
    if (!parent) parent = ui::UIRoots::UIRoot();
    // Leaving here comes before the old banner is destroyed, so without a parent the current
    // banner stays, and no sound or timer starts.
    if (!parent) return;
    // A new banner replaces the one still shown.
    if (banner) engine::Object::Destroy(banner->gameObject());
    banner = ui::UIFactory::AddChildComponent<ui::TextureView>(parent, -6, 20, 0);
    // One flag picks both picture and sound so that they match: kind 1 takes the A pair, any other
    // value the B pair.
    const bool first = m.bannerKind == 1;
    banner->SetTextureName(
        framework::AssetPaths::SimplePath(first ? n::kModule44BannerPictureA : n::kModule44BannerPictureB));
    framework::SoundFacade::Play(first ? n::kModule44BannerSoundA : n::kModule44BannerSoundB, false);
    banner->SetSize(320, 41);
    // The count of 1 makes this a single call, unlike the step's -1. If there is no channel, the
    // banner stays until the next one replaces it.
    if (auto channel = SharedChannel())
        channel->AddListener(kBannerTicks, 1, framework::ChannelListener(this, &Module44Proxy::OnBannerExpired));
}

void Module44Proxy::OnBannerExpired() {
    // The handle may already be empty here; the own character's step is stopped either way.
    if (banner) engine::Object::Destroy(banner->gameObject());
    banner = {};
    Module44Data::StopLocalPlayerStep();
}

void Module44Proxy::HandleMsg0353(const net::Msg0353& m) {
    // Existing is used instead of Instance so that a countdown does not bring up a panel by
    // itself. With no panel present the message has no effect.
    if (InfoPanel* board = Module44Board::Existing()) board->StartCountdown(m.countdownSeconds);
}

void Module44Proxy::HandleMsg0439(const net::Msg0439& m) {
    Module44Data::ShowImagePopup(std::to_string(m.pictureNumber));
}

// ---------------------------------------------------------------- command

void Module44Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module44Proxy>();
    if (!proxy) {
        engine::Debug::LogError("Module44: no proxy for the request");
        return;
    }
    // The proxy is looked up before the notification is checked, so a missing proxy is logged for
    // any notification that arrives. One that does not match is ignored.
    if (Module42Note::Module44Request.Matches(notification)) proxy->SendRequest();
}

// ---------------------------------------------------------------- registration

void RegisterModule44() {
    // The command is registered under the name of the same note that Execute matches against, so
    // changing one without the other would stop requests from being sent.
    framework::AppFacade::SetCommandEntry<Module44Command>(framework::CommandSlot::Module44Command,
                                                           {Module42Note::Module44Request.Name()});
    framework::AppFacade::SetProxyEntry<Module44Proxy>(framework::ProxySlot::Module44Proxy);
}

}  // namespace features
