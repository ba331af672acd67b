#pragma once

// The small drawing and lookup helpers the instance's panels share, each
// panel's file taking its own copy (nothing here keeps state).

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::JsonValue;
using framework::TextTable;
using scene::SceneState;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

inline std::string Text(const std::string& key) { return TextTable::GetText(key); }

inline int32_t OwnLevel() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

inline void OpenByName(const char* name, int32_t mode = 0) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, 0, mode, {}});
}

inline engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                            int32_t depth, int pivot = Pivot::Center, int size = 20) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, size);
    l->SetPivot(pivot);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    l->SetDepth(depth);
    return l;
}

// The request hub's start countdown: while it counts the instance panels
// stand still.
inline bool StartCountdownShown() {
    IHubSceneViews* views = HubSceneViews();
    return views && views->StartOverlayExists();
}

// The request hub's countdown ring's atlas, when the ring is there.
inline uikit::UISpriteAtlas* CountdownAtlas() {
    IHubSceneViews* views = HubSceneViews();
    return views && views->CountdownExists() ? views->CountdownAtlas() : nullptr;
}

// A sprite whose atlas is gone or has lost its texture.
inline bool AtlasLost(const uikit::UIAtlasSprite* sprite) {
    uikit::UISpriteAtlas* atlas = sprite ? sprite->GetAtlas() : nullptr;
    return !atlas || !atlas->GetTexture();
}

// A view's own art bundle: its address (the mapped path of the bundle
// without an asset name), and the atlas a load of it gives.
inline std::string OwnArtPath(const char* bundle) {
    std::string path = framework::AssetPaths::BundlePathMapped(bundle, "", n::kInstanceViewArtFolder);
    const std::string separator = framework::AssetPaths::AssetSeparator;
    if (path.size() >= separator.size() && path.ends_with(separator)) path.erase(path.size() - separator.size());
    return path;
}

inline engine::Handle<uikit::UISpriteAtlas> AtlasOf(framework::LoadParam& loaded, const char* view) {
    engine::Handle<uikit::UISpriteAtlas> atlas(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    if (!atlas) engine::Debug::LogError(std::string(view) + ": no atlas in " + loaded.path);
    return atlas;
}

// A view's end: its atlas texture is unloaded and destroyed (unless it is
// kept), and its bundle released; a load that has not come yet no longer
// reaches the view.
template <class View>
inline void ReleaseOwnArt(View* view, const std::string& path, engine::Handle<uikit::UISpriteAtlas>& atlas,
                          void (View::*loaded)(framework::LoadParam&), bool keepTexture) {
    engine::Handle<engine::Object> texture;
    if (atlas)
        if (engine::Texture* t = atlas->GetTexture()) texture = engine::Handle<engine::Object>(t);
    if (!atlas) {
        framework::ResourceLoader::Instance().ReleasePath(path, framework::LoadCallback(view, loaded));
        return;
    }
    atlas = {};
    if (texture && !keepTexture) {
        engine::Resources::UnloadAsset(texture);
        if (texture) engine::Object::Destroy(texture.get());
    }
    framework::ResourceLoader::Instance().Release(path);
}

// The request hub's countdown ring shows the remaining share of the time.
inline void ResetCountdownFill(int32_t remaining, int32_t total) {
    IHubSceneViews* views = HubSceneViews();
    if (views && views->CountdownExists()) views->CountdownResetFill(total != 0 ? float(remaining) / float(total) : 0);
}

}  // namespace

}  // namespace features
