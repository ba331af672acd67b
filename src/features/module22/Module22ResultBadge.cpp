/*
 * Builds one side's badge for the result window from the last result held in Module22Data. The
 * component's Start calls Build, which reads firstSide to choose between the first and second set
 * of fields in the same record. Whoever adds the badge must therefore have the result stored and
 * firstSide set before Start runs. The values are copied into labels once, so a result stored
 * later does not change a badge that is already built.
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

void Module22ResultBadge::Build() {
    // The shared result is read through a reference rather than passed in, so two badges built
    // from the same record differ only by their firstSide.
    const auto& r = Module22Data::LastResult;
    // Stops before any widget is made, so a missing result leaves no half-built badge behind.
    if (!r) throw std::logic_error("Module22: a result badge without a result");
    GameObject* go = gameObject();
    // The frame is kept only as a local because it is needed here just as the portrait's parent.
    // There are no guards on existing widgets, so a second call would add a second set; Build is
    // meant to run once per badge.
    Sprite frame = MakeSprite(go, n::kModule22PortraitFrameSprite, 0, 0, 76, 76);
    // The stored portrait counts from 0 and the picture names from 1: a value of 4 asks for the
    // prefix followed by 5. Widening before the addition keeps the largest int32_t from
    // overflowing.
    const int32_t number = firstSide ? r->firstPortrait : r->secondPortrait;
    portrait = Module22AtlasSprite(frame->gameObject(),
                                   std::string(n::kModule22PortraitPrefix) + D(int64_t(number) + 1), 0, 0, 0, 0, 2);
    // Both branches are members of the record, so the reference binds to the stored string without
    // a copy.
    const std::string& name = firstSide ? r->firstName : r->secondName;
    nameLabel = MakeLabel(go, T(n::kModule22BadgePrefix1) + name, 55, 44, 200, 30, 20, 3);
    // Every value below repeats the firstSide choice. A new line must do the same, or both badges
    // would show one side's number.
    secondLabel = MakeLabel(go, T(n::kModule22BadgePrefix2) + D(firstSide ? r->firstValueA : r->secondValueA), 55, 20,
                            200, 30, 20, 3);
    thirdLabel = MakeLabel(go, T(n::kModule22BadgePrefix3) + D(firstSide ? r->firstValueB : r->secondValueB), 55, -2,
                           200, 30, 20, 3);
    // This line fills its value into a format instead of appending it to a prefix, so the text may
    // stand on both sides of the number.
    fourthLabel = MakeLabel(go, Fmt(n::kModule22BadgeFormat, {D(firstSide ? r->firstValueC : r->secondValueC)}), 55,
                            -25, 200, 30, 20, 3);
}

}  // namespace features
