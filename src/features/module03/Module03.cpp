/*
 * Enters Module03 in the framework's registries, so that its parts can be found by slot or by
 * name. The command is tied to the notifications it handles, the proxy to the slot from which the
 * command later retrieves it, and the windows and panels to their class names. Nothing is created
 * here, apart from the registry entries themselves. The registration has to run before the first
 * of these notifications is sent or one of the windows is opened by name.
 */
#include "features/module03/Module03.h"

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
#include "features/module03/DetailWindow.h"
#include "features/module03/Module03Command.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03PanelBase.h"
#include "features/module03/Module03Proxy.h"
#include "features/module03/Module03SidePanel.h"
#include "features/module03/Module03Window.h"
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

// ---------------------------------------------------------------- registration

void RegisterModule03() {
    // This list and the branches of Module03Command::Execute belong together: a new branch also
    // needs its notification here. Selection, EntriesChanged, ShowPanel and ShowModel are left out
    // because Execute has no branch for them.
    framework::AppFacade::SetCommandEntry<Module03Command>(
        framework::CommandSlot::Module03Command,
        {Module03Note::PickEntry.Name(), Module03Note::RequestEntries.Name(), Module03Note::LoadFixedEntries.Name(),
         Module03Note::Enter.Name(), scene::kMapModeNote.Name(), Module03Shared::Tracker.Name()});
    framework::AppFacade::SetProxyEntry<Module03Proxy>(framework::ProxySlot::Module03Proxy);
    // The window's name and its class entry below use the same constant; if one of them changes,
    // the other has to follow.
    framework::WindowNames::Provide(Module03Start::kWindowName, "Module03");
    engine::Class<Module03Window>(Module03Start::kWindowName).Base<ui::WindowBase>();
    engine::Class<DetailWindow>(n::kModule03DetailWindowName).Base<ui::WindowBase>();
    // The side panel is a plain component, not a window, hence the different base class.
    engine::Class<Module03SidePanel>(n::kModule03SidePanelClass).Base<engine::MonoBehaviour>();
    // RetryShowKind is entered under a text name. The compiler checks the method pointer but not
    // the text, so a rename has to cover both, along with whatever calls it by name. It is entered
    // once, on the base class of the six panels.
    engine::Class<Module03PanelBase>("Module03PanelBase")
        .Base<engine::MonoBehaviour>()
        .Method("RetryShowKind", &Module03PanelBase::RetryShowKind);
    // One line for each tab, 0 to 5. The tab number is a template argument and must be known at
    // compile time, so a loop over the tabs cannot replace these lines, and a further tab needs a
    // line of its own.
    engine::Class<Module03Panel<0>>("Module03Panel0").Base<Module03PanelBase>();
    engine::Class<Module03Panel<1>>("Module03Panel1").Base<Module03PanelBase>();
    engine::Class<Module03Panel<2>>("Module03Panel2").Base<Module03PanelBase>();
    engine::Class<Module03Panel<3>>("Module03Panel3").Base<Module03PanelBase>();
    engine::Class<Module03Panel<4>>("Module03Panel4").Base<Module03PanelBase>();
    engine::Class<Module03Panel<5>>("Module03Panel5").Base<Module03PanelBase>();
}

}  // namespace features
