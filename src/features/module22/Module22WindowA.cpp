/*
 * Draws one row of a list of groups that can be asked for membership, and tracks the request sent
 * from that row. Build creates the widgets, and SetData binds a group entry and paints it. A click
 * sends the group's id and raises a pending flag for half a second; MarkDone then turns a row that
 * is still pending into its requested look. The button's colour doubles as state: a white button
 * accepts clicks, a cyan one ignores them.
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

// ---------------------------------------------------------------- registration

// ---------------------------------------------------------------- request list

void Module22RequestCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    Sprite line = Module22AtlasSprite(go, n::kModule22SharedLineSprite, 0, -23, 615, 2);
    line->SetAlpha(0.5f);
    // MakeLabel gets a whole number for x, so Place sets the position again from the float once
    // the pivot has changed.
    auto label = [&](float x) {
        Label l = MakeLabel(go, "", int(x), -5, 150, 30, 20);
        l->SetPivot(4);
        Place(l.get(), x, -5, -1);
        return l;
    };
    nameLabel = label(-247);
    secondLabel = label(-128);
    thirdLabel = label(12);
    fourthLabel = label(143);
    requestButton =
        UIFactory::CreateButton(go, n::kModule22SharedSmallButton, 260, 0,
                                uikit::UIObjectEventHandler::Callback(this, &Module22RequestCell::OnRequestClick));
    requestButton->SetDepth(1);
    requestButton->SetDimensions(100, 34);
    // The collider follows the button's new 100 by 34 size, so that the area taking clicks matches
    // what is drawn. A button without a collider skips this step.
    if (auto box = requestButton->gameObject()->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(100, 34, 0));
    buttonLabel = MakeLabel(requestButton->gameObject(), T(n::kModule22RequestButtonText), -42, 9, 100, 30, 21, 2);
}

// Throws when the value holds another type or a null entry. Before Build the entry is stored but
// nothing is painted, because the labels do not exist yet.
void Module22RequestCell::SetData(const engine::Value& item) {
    const auto* e = item.TryAs<std::shared_ptr<net::Msg1129>>();
    if (!e || !*e) throw std::invalid_argument("Module22: a request row that is no group entry");
    entry = *e;
    if (!nameLabel) return;
    nameLabel->SetText(entry->name);
    secondLabel->SetText(entry->motto);
    thirdLabel->SetText(D(entry->valueA));
    fourthLabel->SetText(D(entry->memberCount));
    // A recycled row sets every look, the requested one included.
    requestButton->SetColor(entry->memberCount == 3 ? kCyan : kWhite);
    // Runs after the member test and can override its colour. An entry with 3 members and
    // requested 0 is cyan with the request text; one with 2 members and requested 1 is cyan with
    // the done text. Both branches set the text and its offset, or a recycled row would keep those
    // of its former entry.
    if (entry->requested == 1) {
        buttonLabel->SetText(T(n::kModule22RequestDoneText));
        requestButton->SetColor(kCyan);
        Place(buttonLabel.get(), -33, 9);
    } else {
        buttonLabel->SetText(T(n::kModule22RequestButtonText));
        Place(buttonLabel.get(), -42, 9);
    }
}

void Module22RequestCell::OnRequestClick(GameObject*) {
    // The colour is the only gate here: a full group or one already requested was painted cyan by
    // SetData, so its click sends nothing. Changing the colours there changes which rows can be
    // clicked.
    if (!entry || !requestButton || !(requestButton->GetColor() == kWhite)) return;
    Module22Send(Module22Request::Send0798, engine::Value(entry->groupId));
    pending = true;
    // Each click has its own half second.
    Invoke(n::kModule22ClearPendingMethod, 0.5f);
}

// Invoke reaches this by its name in a string, so a rename has to cover
// kModule22ClearPendingMethod too. An answer 0.3 seconds after a click still finds the flag set;
// one after 0.7 seconds does not, and leaves the row as it is.
void Module22RequestCell::ClearPending() { pending = false; }

// Writes into the shared entry, not just the widgets, so the requested look survives when the
// entry is bound to a row again. SetData then repaints the button cyan, which also blocks further
// clicks.
void Module22RequestCell::MarkDone() {
    if (!pending || !entry) return;
    entry->requested = 1;
    SetData(engine::Value(entry));
}

}  // namespace features
