/*
 * Gives the module's window files a common set of short names, the window size and access to the
 * main timer channel. Its aliases and constants land in the unnamed namespace inside features, so
 * an including file uses n::, Vector3 or kWidth without declaring them. For the same reason such a
 * file must not define its own kWidth or kHeight there, as that would be a redefinition.
 */
#pragma once

// The small drawing and lookup helpers the module's windows share, each
// window's file taking its own copy (nothing here keeps state).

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

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// OnBuilt passes this size to Init. The page area of 1028 by 501 has to fit in it, which leaves 32
// units across and 89 down for the frame and the tab strip.
constexpr int32_t kWidth = 1060, kHeight = 590;
// The main timer channel: the countdowns' once-a-second ticks, in real time
// (a dropped frame does not slow them).
inline std::shared_ptr<framework::TimerChannel> MainTimer() {
    // The channel is looked up by name on each call and no pointer is kept here. GetTimer returns
    // a TimerChannel, while EventChannels::Get with the same name returns a plain EventChannel, so
    // the two are not interchangeable.
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

}  // namespace

}  // namespace features
