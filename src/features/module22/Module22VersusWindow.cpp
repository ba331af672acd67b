/*
 * Shows two opposing sides next to each other with a countdown, and closes itself when the time
 * runs out. All data comes from Module22Data::LastVersus, which must be set before the window is
 * built. Build lays out the group badges and member cards and starts a one-second timer; Tick then
 * lowers the seconds in that same shared record. Close ends the timer and drops the record, so
 * each opening needs a new one.
 */
#include "features/module22/Module22VersusWindow.h"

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
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22PlayerBadge.h"
#include "features/module22/Module22SideCard.h"
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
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

// ---------------------------------------------------------------- versus window

void Module22VersusWindow::OnBuilt() { Build(); }

// Lays out the fixed art first and reads the record after it. The left side shows the record's
// first group and members, the right side the second.
void Module22VersusWindow::Build() {
    zOffset = -500;
    Init(890, 514);
    CloseFrame(this);
    // Falls back to the window's own object when there is no content root.
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 445, -233, 858, 435);
    MakeSprite(content, n::kModule22SharedBoxSprite, 193, -260, 335, 357);
    MakeSprite(content, n::kModule22SharedBoxSprite, 697, -260, 335, 357);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 428, 14);
    Module22AtlasSprite(content, n::kModule22VersusTitle, 443, 16, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22VersusEmblem, 444, -261, 0, 0, 1);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 196, -174, 316, 2, 3);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 696, -174, 316, 2, 3);
    MakeLabel(content, T(n::kModule22VersusSideA), 128, -54, 150, 30, 24, 3)->SetColor(kGreen);
    MakeLabel(content, T(n::kModule22VersusSideB), 645, -54, 150, 30, 24, 3)->SetColor(kRed);
    countdownLabel = MakeLabel(content, "", 33, -21, 500, 30, 24, 3);
    const auto& r = Module22Data::LastVersus;
    // An empty window would have nothing to count down and no reason to close, so a missing record
    // is treated as a caller's error.
    if (!r) throw std::logic_error("Module22: the versus window without a record");
    GameObject* cells = SubPanel(this, content, 0, -58);
    // Either group may be absent; its badge is then left out and the rest is still drawn.
    if (r->firstGroup) UIFactory::AddChildComponent<Module22PlayerBadge>(cells, 86, -71, 0)->ShowSide(*r->firstGroup);
    if (r->secondGroup)
        UIFactory::AddChildComponent<Module22PlayerBadge>(cells, 590, -71, 0)->ShowSide(*r->secondGroup);
    // Rows for up to three members a side, 84 apart. Further members are not shown, and a shorter
    // list leaves its lower rows empty.
    const float ys[3] = {-162, -246, -330};
    for (size_t i = 0; i < 3 && i < r->firstMembers.size(); ++i) {
        auto card = UIFactory::AddChildComponent<Module22SideCard>(cells, 86, ys[i], 0);
        // Only the first card of a side carries the marker. The flag is set before Show is called
        // on the card.
        card->showMarker = i == 0;
        card->Show(*r->firstMembers[i]);
    }
    for (size_t i = 0; i < 3 && i < r->secondMembers.size(); ++i) {
        auto card = UIFactory::AddChildComponent<Module22SideCard>(cells, 590, ys[i], 0);
        card->showMarker = i == 0;
        card->Show(*r->secondMembers[i]);
    }
    // The timer first fires after a second, so Tick is also called directly to fill the label at
    // once. The order matters: if the seconds are already below 1, that call closes the window,
    // and Close can then cancel the timer started here.
    InvokeRepeating(n::kModule22TickMethod, 1, 1);
    Tick();
}

void Module22VersusWindow::Tick() {
    // This is a reference to the shared pointer itself and not a copy, so it turns empty as soon
    // as Close resets the record.
    const auto& r = Module22Data::LastVersus;
    if (!r) throw std::logic_error("Module22: the versus window without a record");
    countdownLabel->SetText(Fmt(n::kModule22VersusCountdownFormat, {D(r->seconds)}));
    // The closing test uses the value just shown. With 1 second left the label shows 1 and the
    // window stays; the next call shows 0, stores -1 and closes.
    const int32_t before = r->seconds;
    // Lowering the smallest int32_t would overflow, which is undefined for signed numbers.
    if (before > std::numeric_limits<int32_t>::min()) --r->seconds;
    // Has to be the last step, since the record is gone after it.
    if (before < 1) Close();
}

void Module22VersusWindow::Close() {
    // The timer stops before the record is dropped; a Tick after that would throw.
    CancelInvoke();
    Module22ForgetAtlasCallbacks(gameObject());
    WindowBase::Close();
    Module22Data::LastVersus.reset();
}

}  // namespace features
