/*
 * Turns each notification the command is registered for into one call on Module03Proxy. The
 * command does no work of its own: it finds the proxy, compares the notification with the known
 * definitions one after the other and passes the body on. The first match ends the search, and a
 * notification that matches none is ignored without a message. The proxy is the only state kept
 * between calls.
 */
#include "features/module03/Module03Command.h"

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
#include "features/module03/Module03Proxy.h"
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
#include "scene/entry/MapEntryNotes.h"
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

// ---------------------------------------------------------------- command

void Module03Command::Execute(framework::INotification& notification) {
    // Looked up on first use and then kept, so later notifications skip the search. While the
    // lookup fails the member stays empty, and the next notification tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module03Proxy>();
    // Without a proxy the notification is dropped; it is not stored for later.
    if (!proxy) return;
    // TryBodyOf gives a pointer to the body, or null if the notification is another one. The
    // branches test the pointer and not the value, so an id of 0 is still forwarded and a false
    // still reaches SetOverlayMode or ShowTracker to switch something off. Testing the value
    // instead would lose these cases. Notifications without a body are compared with Matches, as
    // they have nothing to point to.
    if (const int32_t* id = framework::TryBodyOf(Module03Note::PickEntry, notification))
        proxy->ForwardSelection(*id);
    else if (Module03Note::RequestEntries.Matches(notification))
        proxy->RequestEntries();
    else if (Module03Note::LoadFixedEntries.Matches(notification))
        proxy->LoadFixedEntries();
    else if (const Module03Enter* enter = framework::TryBodyOf(Module03Note::Enter, notification))
        proxy->SendAction(*enter);
    else if (const bool* on = framework::TryBodyOf(scene::kMapModeNote, notification))
        proxy->SetOverlayMode(*on);
    else if (const bool* show = framework::TryBodyOf(Module03Shared::Tracker, notification))
        proxy->ShowTracker(*show);
}

}  // namespace features
