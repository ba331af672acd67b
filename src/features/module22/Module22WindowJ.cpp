/*
 * Shows a group's badge with a column of up to three member cards. Build makes the badge and the
 * first card once; Show, called by the mediator when Got0807 arrives, fills them and creates the
 * second and third card as the record needs them. Those extra cards are kept in moreCards so that
 * the next Show can remove them. The mediator is registered after Build and taken out in Close, so
 * records are received just between the two.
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

void Module22WindowJ::OnBuilt() {
    // Show throws while the badge is missing, so the parts must be built before a notification can
    // call it.
    Build();
    mediator = std::make_shared<Module22WindowMediator<Module22WindowJ, net::Msg0807>>(
        n::kModule22WindowJMediatorName, this, Module22Note::Got0807,
        static_cast<void (Module22WindowJ::*)(std::shared_ptr<net::Msg0807>)>(&Module22WindowJ::Show));
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module22WindowJ::Build() {
    Init(375, 435);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 188, -164, 358, 400);
    MakeSprite(content, n::kModule22SharedBoxSprite, 187, -168, 335, 357);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 196, -80, 316, 2, 3);
    // The badge and cards share this sub-panel, which draws above the sprites made before it. Its
    // offset of -6, 34 applies to them all: the badge at 86, -71 ends up at 80, -37 in the
    // content.
    cards = engine::Handle<GameObject>(SubPanel(this, content, -6, 34));
    badge = UIFactory::AddChildComponent<Module22PlayerBadge>(cards.get(), 86, -71, 0);
    // The first card is made here and lives as long as the window's content; Show hides it or
    // fills it again but does not destroy it.
    firstCard = UIFactory::AddChildComponent<Module22SideCard>(cards.get(), 86, -162, 0);
}

void Module22WindowJ::Show(std::shared_ptr<net::Msg0807> r) {
    // Build makes the badge just before the first card, so this one test covers both of them.
    if (!r || !badge) throw std::invalid_argument("Module22: a group record before the build or without a body");
    badge->Show(*r);
    // A repeated show replaces the earlier cards instead of adding more.
    for (auto& card : moreCards)
        if (card) engine::Object::Destroy(card->gameObject());
    // The handles go together with their objects, so that a later Show does not try to destroy
    // them a second time.
    moreCards.clear();
    // An empty group still updates the badge. The first card is hidden rather than left with the
    // member of an earlier record, and the extra cards are already gone by now.
    if (r->members.size() == 0) {
        SetActive(firstCard.get(), false);
        return;
    }
    // An earlier empty record may have hidden the card, so it is switched on again before it is
    // filled.
    SetActive(firstCard.get(), true);
    firstCard->Show(*r->members[0]);
    // The heights of the second and third card, continuing the column that the first one starts at
    // -162.
    const float ys[2] = {-246, -331};
    // Index 0 is the first card, so the loop starts at 1 and reads ys[i - 1]. With five members, i
    // = 1 goes to -246 and i = 2 to -331, then the bound of 3 stops the loop and members 3 and 4
    // get no card. Raising the bound needs further entries in ys, or the index runs past its end.
    for (size_t i = 1; i < 3 && i < r->members.size(); ++i) {
        auto card = UIFactory::AddChildComponent<Module22SideCard>(cards.get(), 86, ys[i - 1], 0);
        card->Show(*r->members[i]);
        moreCards.push_back(card);
    }
}

void Module22WindowJ::Close() {
    WindowBase::Close();
    // The test covers a close before OnBuilt. Once removed by name, the mediator no longer passes
    // Got0807 records to this window.
    if (mediator) framework::AppFacade::Instance().RemoveMediator(mediator->MediatorName());
}

}  // namespace features
