/*
 * Shows a two-sided result and closes itself after a countdown. Build reads the shared
 * Module22Data::LastResult, which has to be set before the window is built, places the two sides
 * in the order the result gives and starts two timers. StateTick waits on Module22Data::State for
 * the text and colour of the middle label, while CountTick updates the button's caption and ends
 * in Close. Close stops both timers and then clears LastResult and State, so the next result
 * starts afresh.
 */
#include "features/module22/Module22WindowH.h"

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
#include "features/module22/Module22ResultBadge.h"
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

// ---------------------------------------------------------------- result window

void Module22WindowH::OnBuilt() { Build(); }

void Module22WindowH::Build() {
    Init(890, 433);
    CloseFrame(this);
    // This is a reference to the shared pointer itself, not a copy, so r turns empty as soon as
    // Close resets LastResult; it is used within Build and not kept.
    const auto& r = Module22Data::LastResult;
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 445, -193, 858, 354);
    MakeSprite(content, n::kModule22SharedBoxSprite, 193, -144, 335, 235);
    MakeSprite(content, n::kModule22SharedBoxSprite, 697, -144, 335, 235);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 428, 14, 0, 0, 0);
    Module22AtlasSprite(content, n::kModule22WindowHTitle, 443, 16, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22VersusEmblem, 444, -147, 0, 0, 1);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 199, -140, 316, 2, 2);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 696, -140, 316, 2, 2);
    // The sides below depend on the result, so a missing one ends the build here, before the
    // badges, the button and the timers exist.
    if (!r) throw std::logic_error("Module22: the result window without a result");
    // With firstSideLeft at 1, mark A goes left (x 195) and mark B right (x 705); with any other
    // value the two change places.
    const bool firstLeft = r->firstSideLeft == 1;
    Module22AtlasSprite(content, firstLeft ? n::kModule22WindowHMarkA : n::kModule22WindowHMarkB, 195, -84, 0, 0, 2);
    Module22AtlasSprite(content, firstLeft ? n::kModule22WindowHMarkB : n::kModule22WindowHMarkA, 705, -84, 0, 0, 2);
    stateLabel = MakeLabel(content, "", 440, -291, 500, 30, 24, 3);
    // Pivot 4 is the centred one that CellLabel uses too. Place follows it so that 440, -291 holds
    // for the new pivot.
    stateLabel->SetPivot(4);
    Place(stateLabel.get(), 440, -291);
    // The badges get a sub-panel of their own, three depths above the window's panel, so they draw
    // over the boxes and lines made above.
    GameObject* badges = SubPanel(this, content, 0, 0);
    firstBadge = UIFactory::AddChildComponent<Module22ResultBadge>(badges, 93, -196, 0);
    // The left badge stands for the first side exactly when mark A is on the left; the right badge
    // gets the opposite value, so the two cannot stand for the same side.
    firstBadge->firstSide = firstLeft;
    secondBadge = UIFactory::AddChildComponent<Module22ResultBadge>(badges, 598, -196, 0);
    secondBadge->firstSide = !firstLeft;
    button =
        UIFactory::CreateWidget(content, Fmt(n::kModule22WindowHButtonFormat, {D(countdown)}), 443, -337, 120, 50, 24);
    button->SetDepth(1);
    // The handler is a member of WindowBase, hence the cast of this to the base pointer.
    button->onClick =
        uikit::UIObjectEventHandler::Callback(static_cast<ui::WindowBase*>(this), &ui::WindowBase::OnCloseClicked);
    button->gameObject()->SetName(n::kModule22WindowHButtonName);
    // Timers find their method by name, through the entries RegisterModule22Windows makes for this
    // class. The first state check comes after half a second, the first count after one second.
    InvokeRepeating(n::kModule22StateTickMethod, 0.5f, 0.5f);
    InvokeRepeating(n::kModule22CountTickMethod, 1, 1);
}

// Polls the shared state, because it may arrive after the window has opened. Values other than 1
// and 2 leave the label empty and the timer running; 1 or 2 fills the label once and stops this
// timer by name, while the countdown goes on.
void Module22WindowH::StateTick() {
    if (Module22Data::State == 1) {
        stateLabel->SetText(T(n::kModule22WindowHStateText1));
        stateLabel->SetColor(kGreen);
        CancelInvoke(n::kModule22StateTickMethod);
    } else if (Module22Data::State == 2) {
        stateLabel->SetText(T(n::kModule22WindowHStateText2));
        stateLabel->SetColor(kRed);
        CancelInvoke(n::kModule22StateTickMethod);
    }
}

// Shows the count and then lowers it. Starting from 5, the ticks show 5, 4, 3, 2, 1 and 0, and the
// sixth one closes the window.
void Module22WindowH::CountTick() {
    // While the loading overlay is up the tick does nothing, so the countdown is held and not used
    // up behind it.
    if (ui::LoadingOverlay::showing) return;
    button->SetText(Fmt(n::kModule22WindowHCountFormat, {D(countdown)}));
    if (countdown < 1) {
        Close();
        // Close has cleared the window's state, so the tick must end here and not go on to lower
        // the count below 0.
        return;
    }
    --countdown;
}

void Module22WindowH::Close() {
    // Pictures of the module's atlas still on their way are not waited for.
    Module22ForgetAtlasCallbacks(gameObject());
    // Without a name this cancels both timers, so neither can tick on a closed window or read the
    // state that is reset below.
    CancelInvoke();
    WindowBase::Close();
    // The result and its state belong together: a State left at 1 or 2 would be shown by the next
    // window on its first check.
    Module22Data::LastResult.reset();
    Module22Data::State = 0;
}

}  // namespace features
