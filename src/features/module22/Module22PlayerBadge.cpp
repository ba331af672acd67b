/*
 * Fills a player's badge with a framed portrait and three lines of text taken from one of two
 * server messages. Show and ShowSide each turn their message into a portrait number and three
 * ready strings, and hand them to the shared Fill. Fill calls Build first, so a caller need not
 * build the badge itself, and then writes the texts into the labels. The widget handles kept in
 * the component tell what already exists, which lets the same badge be filled again without a
 * second set of labels.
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

// ---------------------------------------------------------------- badges and cards

void Module22PlayerBadge::Build() {
    GameObject* go = gameObject();
    // Each widget is made only while its handle is empty, so Build may run before every fill. A
    // new widget needs the same guard, or each refill would stack another copy on the badge.
    if (!frame) frame = MakeSprite(go, n::kModule22PortraitFrameSprite, 0, 0, 76, 76);
    // The labels start empty because Fill sets their text right after Build returns.
    if (!nameLabel) nameLabel = MakeLabel(go, "", 46, 30, 200, 30, 20, 3);
    if (!secondLabel) secondLabel = MakeLabel(go, "", 46, 8, 200, 30, 20, 3);
    if (!thirdLabel) thirdLabel = MakeLabel(go, "", 46, -12, 200, 30, 20, 3);
}

void Module22PlayerBadge::Fill(int32_t number, const std::string& first, const std::string& second,
                               const std::string& third) {
    // This has to come first: the portrait is parented to the frame, and the three labels are used
    // below without a check.
    Build();
    // Picture names count from 1 while the message counts from 0, so number 0 asks for the prefix
    // followed by 1. The sum is done in 64 bits, so even the largest int32_t does not overflow.
    if (!portrait)
        portrait = Module22AtlasSprite(frame->gameObject(),
                                       std::string(n::kModule22PortraitPrefix) + D(int64_t(number) + 1), 0, 0, 0, 0, 2);
    nameLabel->SetText(first);
    secondLabel->SetText(second);
    thirdLabel->SetText(third);
}

void Module22PlayerBadge::Show(const net::Msg0807& r) {
    // The prefixes go through the text lookup T, while the name and lineText from the message are
    // joined on as they came.
    Fill(r.portrait, T(n::kModule22BadgeNamePrefix) + r.name, T(n::kModule22BadgePrefix2) + D(r.number),
         T(n::kModule22BadgeLine3Prefix) + r.lineText);
}

void Module22PlayerBadge::ShowSide(const net::Msg1129& e) {
    // Same layout as Show, but the second line takes valueA and the third has a prefix of its own,
    // so a change to that wording must be made for each message separately.
    Fill(e.portrait, T(n::kModule22BadgeNamePrefix) + e.name, T(n::kModule22BadgePrefix2) + D(e.valueA),
         T(n::kModule22BadgeLine3PrefixB) + e.lineText);
}

}  // namespace features
