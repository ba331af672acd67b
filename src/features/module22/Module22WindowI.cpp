/*
 * Holds a text page and a member list as two tabs and feeds the list from the network side.
 * OnBuilt makes the tabs and then registers a mediator for the Got0800 notification; the mediator
 * hands the record to Show, which looks up the list page and passes the record on. Show depends on
 * the order in which Build adds the pages. Close removes the mediator again, which ends the flow
 * of records to this window.
 */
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
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
#include "features/module46/Module46.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Hud.h"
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

// ---------------------------------------------------------------- window I

void Module22WindowI::OnBuilt() {
    // The tab bar has to exist before the mediator is registered, since from then on a
    // notification can lead straight into Show.
    Build();
    // The cast picks the overload of Show that takes a Msg0800; the header also brings in the Show
    // of WindowBase, so the bare name would be ambiguous in the templated make_shared call.
    mediator = std::make_shared<Module22WindowMediator<Module22WindowI, net::Msg0800>>(
        n::kModule22WindowIMediatorName, this, Module22Note::Got0800,
        static_cast<void (Module22WindowI::*)(std::shared_ptr<net::Msg0800>)>(&Module22WindowI::Show));
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module22WindowI::Build() {
    zOffset = -500;
    Init(682, 411);
    CloseFrame(this);
    // The window's own object stands in as the parent when there is no content root.
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    tabs = UIFactory::CreateTabBar(content);
    tabs->SetDepth(0);
    tabs->SetPosition(23, 25);
    tabs->SetUnderlineSize(652, 328);
    tabs->SetUnderlineEnabled(true);
    // The order matters: the text entry becomes page 0 and the list page 1, the index Show asks
    // for. A page put in front of the list would have to change that index as well.
    tabs->AddPage<Module22TextEntry>();
    tabs->AddPage<Module22ListView>();
}

void Module22WindowI::Layout() {
    // The base layout runs first, and the render queue is set on top of its outcome.
    WindowBase::Layout();
    // The window draws from render queue 3500 on.
    if (engine::Transform* holder = GetParentTransform())
        if (auto panel = holder->gameObject()->GetComponent<uikit::UIRenderPanel>()) {
            // The panel changed here sits on the parent transform's object, not on the window's
            // own. Without a parent, or without a panel on it, the queue is left as it was.
            panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
            panel->startingRenderQueue = 3500;
        }
}

// Tells two failures apart: an empty record is a bad argument, while a missing tab bar, page or
// list component means the call came too early and is a logic error. Neither case is passed over
// in silence, so a record cannot get lost unnoticed.
void Module22WindowI::Show(std::shared_ptr<net::Msg0800> r) {
    if (!r) throw std::invalid_argument("Module22: a member record without a body");
    // Index 1 is the second page added in Build. A null tab bar or page falls through to the check
    // on list below.
    GameObject* page = tabs ? tabs->GetPage(1) : nullptr;
    engine::Handle<Module22ListView> list = page ? page->GetComponent<Module22ListView>() : nullptr;
    if (!list) throw std::logic_error("Module22: a member record before the list page is built");
    list->Show(*r);
}

void Module22WindowI::Close() {
    WindowBase::Close();
    // The mediator is empty if the window closes before OnBuilt has run, hence the test. Removal
    // goes by the mediator's name, the same one it was registered under, and afterwards Got0800 no
    // longer reaches this window through it.
    if (mediator) framework::AppFacade::Instance().RemoveMediator(mediator->MediatorName());
}

}  // namespace features
