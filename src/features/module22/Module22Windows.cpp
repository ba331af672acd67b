/*
 * Serves the whole module with atlas paths, atlas sprites and level texts, and makes its classes
 * known to the engine by name. The path functions build on the same bundle name, so sprites
 * created here can later be found again when their pending loads are dropped.
 * RegisterModule22Windows fills the sprite table for the main button and then binds class names to
 * types and method names to member functions. Timers such as those of Module22WindowH start
 * methods by these names, so registration has to come before such a window is used.
 */
#include "features/module22/Module22Windows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "boot/start/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22CountPanel.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22DetailWindow.h"
#include "features/module22/Module22ListWindow.h"
#include "features/module22/Module22MainWindow.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22RequestCell.h"
#include "features/module22/Module22SidesView.h"
#include "features/module22/Module22SlotView.h"
#include "features/module22/Module22TabPanelA.h"
#include "features/module22/Module22TabPanelC.h"
#include "features/module22/Module22VersusWindow.h"
#include "features/module22/Module22WindowA.h"
#include "features/module22/Module22WindowB.h"
#include "features/module22/Module22WindowD.h"
#include "features/module22/Module22WindowH.h"
#include "features/module22/Module22WindowI.h"
#include "features/module22/Module22WindowJ.h"
#include "features/module22/Module22WindowKit.h"
#include "features/module46/Module46.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
#include "features/names/FeatureNames.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/PageDots.h"
#include "features/windows/TextPopup.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0797.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0805.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0872.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0875.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1129.h"
#include "net/messages/Msg1134.h"
#include "net/messages/Msg1135.h"
#include "net/messages/Msg1136.h"
#include "net/messages/Msg1137.h"
#include "net/messages/Msg1138.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

// Names the atlas bundle as a whole. It uses the same window name and kind as Module22AtlasPath,
// and the two must stay alike for Module22ForgetAtlasCallbacks to match the sprites' loads.
std::string Module22AtlasBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule22MainWindowName, n::kModule22AtlasKind);
}

// Names one sprite within the module's atlas, in the mapped form that CreateSprite is given below.
std::string Module22AtlasPath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule22MainWindowName, sprite, n::kModule22AtlasKind);
}

engine::Handle<ui::GameSprite> Module22AtlasSprite(GameObject* parent, const std::string& sprite, float x, float y,
                                                   int32_t w, int32_t h, int32_t depth) {
    // One missing side is enough to drop both: 0 by 0 counts as no size, and so does 316 by 0,
    // whereas 316 by 2 is used as given. A size of 1 by 1 is passed in place of a missing one.
    const bool own = w <= 0 || h <= 0;
    engine::Handle<ui::GameSprite> s =
        UIFactory::CreateSprite(parent, Module22AtlasPath(sprite), x, y, 0, own ? 1 : w, own ? 1 : h);
    s->SetDepth(depth);
    return s;
}

// Takes the part of the path after the last separator, the reverse of what Module22AtlasPath puts
// together. Searching from the end means that a separator earlier in the path does no harm.
std::string Module22AtlasSpriteName(const ui::GameSprite& sprite) {
    const std::string& path = sprite.GetSpritePath();
    const size_t cut = path.rfind(ui::GameSprite::kPathSeparator);
    // A path without a separator falls back to the sprite's own name. The + 1 steps over the
    // separator, which must therefore stay a single character.
    return cut == std::string::npos ? sprite.GetSpriteName() : path.substr(cut + 1);
}

// Covers sprites under root whose pictures come from the module's atlas bundle. Call it before the
// objects go away, as Module22WindowH does first thing in Close; the bundle used by
// SidesSpritePath is not named here.
void Module22ForgetAtlasCallbacks(GameObject* root) {
    ui::GameSprite::ForgetPendingLoads(root, Module22AtlasBundlePath());
}

// Splits larger values into thousands and rest. A value of 57 gives 57 followed by the suffix
// text, while 1057 fills the format with 1 and 57. The rest is not padded, so 2005 gives 2 and 5.
std::string Module22FormatLevel(int32_t v) {
    if (v < 1001) return D(v % 1000) + T(n::kModule22LevelSuffixKey);
    return Fmt(n::kModule22LevelFormatKey, {D(v / 1000), D(v % 1000)});
}

// Works like Module22AtlasPath, but with the bundle of the sides view, so the two kinds of path
// cannot be swapped for one another.
std::string SidesSpritePath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule22SidesBundle, sprite, n::kModule22AtlasKind);
}

// Binds names to types and methods for the whole module. A method that is started by name, for
// example with InvokeRepeating, needs its Method entry here under the same constant; a new timer
// method therefore takes a change in its class and one in this function.
void RegisterModule22Windows() {
    // The main button's three looks.
    const char* parts[] = {ui::LiteralTable::kNormal, ui::LiteralTable::kPressed, ui::LiteralTable::kHover,
                           ui::LiteralTable::kDisabled, ui::LiteralTable::kSingle};
    // Goes through the five button states and gives the three names their sprite for each. The
    // table's own button and tab entries are read here, so they must already be filled in.
    for (const char* part : parts) {
        ui::LiteralTable::Add(n::kModule22MainButtonSprite, part, ui::LiteralTable::Get("button", part));
        // The second look borrows the tab's sprites, state by state.
        ui::LiteralTable::Add(n::kModule22MainButtonSpriteB, part, ui::LiteralTable::Get("tab", part));
        // The third look takes the button's single sprite for all five states, so its picture
        // stays the same when it is pressed, hovered over or disabled.
        ui::LiteralTable::Add(n::kModule22MainButtonSpriteC, part,
                              ui::LiteralTable::Get("button", ui::LiteralTable::kSingle));
    }
    // The name is what the window is known by, and Base states the parent type. The same name
    // constant also serves as the bundle name in the atlas paths above, so changing it moves the
    // atlas as well.
    engine::Class<Module22MainWindow>(n::kModule22MainWindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule22RefreshMethod, &Module22MainWindow::RefreshTick)
        .Method(n::kModule22SelectFirstTabMethod, &Module22MainWindow::SelectFirstTab);
    // This window and the six after it register no methods, so a timer started by name would find
    // nothing to call on them.
    engine::Class<Module22DetailWindow>(n::kModule22DetailWindowName).Base<ui::WindowBase>();
    engine::Class<Module22WindowA>(n::kModule22WindowAName).Base<ui::WindowBase>();
    engine::Class<Module22WindowB>(n::kModule22WindowBName).Base<ui::WindowBase>();
    engine::Class<Module22WindowD>(n::kModule22WindowDName).Base<ui::WindowBase>();
    engine::Class<Module22WindowJ>(n::kModule22WindowJName).Base<ui::WindowBase>();
    engine::Class<Module22WindowI>(n::kModule22WindowIName).Base<ui::WindowBase>();
    // Rows derive from ListCell, not from WindowBase, and are named by a plain literal.
    // ClearPending is listed because it is called by name.
    engine::Class<Module22RequestCell>("Module22RequestCell")
        .Base<ui::ListCell>()
        .Method(n::kModule22ClearPendingMethod, &Module22RequestCell::ClearPending);
    engine::Class<Module22WindowE>(n::kModule22WindowEName).Base<ui::WindowBase>();
    engine::Class<Module22WindowF>(n::kModule22WindowFName).Base<ui::WindowBase>();
    engine::Class<Module22WindowG>(n::kModule22WindowGName).Base<ui::WindowBase>();
    // Several classes below use the same tick name as this window. That works because a name is
    // entered for one class and points to that class's own Tick.
    engine::Class<Module22VersusWindow>(n::kModule22VersusWindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule22TickMethod, &Module22VersusWindow::Tick);
    // Both timers that Module22WindowH starts in Build are entered here, with the same constants
    // it passes to InvokeRepeating and CancelInvoke.
    engine::Class<Module22WindowH>(n::kModule22WindowHName)
        .Base<ui::WindowBase>()
        .Method(n::kModule22StateTickMethod, &Module22WindowH::StateTick)
        .Method(n::kModule22CountTickMethod, &Module22WindowH::CountTick);
    // From here on the classes are parts placed inside windows, so their base is MonoBehaviour and
    // not WindowBase.
    engine::Class<Module22TabPanelA>("Module22TabPanelA")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22TabPanelA::Tick);
    engine::Class<Module22SlotView>("Module22SlotView")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22WatchPopupMethod, &Module22SlotView::WatchPopup);
    // Has two entries, since its tick and the sending of the stage value are separate calls by
    // name.
    engine::Class<Module22TabPanelC>("Module22TabPanelC")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22TabPanelC::Tick)
        .Method(n::kModule22SendStageMethod, &Module22TabPanelC::SendStageValue);
    engine::Class<Module22CountPanel>("Module22CountPanel")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22CountPanel::Tick);
    // A type of its own beside Module22CountPanel, so it needs its own entry even though the
    // method name is the same.
    engine::Class<Module22CountPanelB>("Module22CountPanelB")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22CountPanelB::Tick);
    engine::Class<Module22SidesView>("Module22SidesView")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22SidesView::Tick);
    // The slots tick on their own, apart from the Tick of Module22SidesView, and so are registered
    // separately.
    engine::Class<Module22SidesSlot>("Module22SidesSlot")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22SidesSlot::Tick);
}

}  // namespace features
