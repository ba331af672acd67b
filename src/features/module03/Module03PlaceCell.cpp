/*
 * Shows one row of the side list, a place with its remaining time, and sends the player there when
 * the name is clicked. Build creates the labels, SetData fills them and copies the target into the
 * cell, and OnClick works from those copies alone. SetSeconds renews the time between two fills
 * and leaves name and target as they are.
 */
#include "features/module03/Module03PlaceCell.h"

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
#include "features/module03/Module03WindowKit.h"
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
#include "framework/text/IndexedFormat.h"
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

// ---------------------------------------------------------------- place cell

std::string Module03PlaceCell::TimeText(int32_t value) {
    // One second is the last value shown as a time. 0 and negative values give the time-out text,
    // so a countdown that runs past its end needs no clamping first.
    return value >= 1 ? framework::DateTimeText::Instance().FormatHourMinSec(value)
                      : TextTable::GetText(n::kModule03TextTimeOut);
}

void Module03PlaceCell::Build() {
    ListCell::Build();
    nameLabel = UIFactory::CreateLabel(gameObject(), "", -134, 0, 100, 30, 20);
    // The click and the drag need a collider on the label. In the label's own space it spans x
    // from 84 - 86 = -2 to 84 + 86 = 170, well past the width of 100 given to the label, so long
    // names stay clickable.
    auto box = uikit::UITools::AddBoxCollider(nameLabel->gameObject());
    box->SetSize(Vector3(172, 31, 0));
    box->SetCenter(Vector3(84, 0, 0));
    uikit::UIEventRelay::Get(nameLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module03PlaceCell::OnClick);
    // A drag that starts on the name scrolls the side list (the forwarder
    // finds the list's drag panel above it once it starts).
    nameLabel->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    // This label gets neither collider nor handler here, so the travel starts from the name only.
    timeLabel = UIFactory::CreateLabel(gameObject(), "", 46, 0, 100, 30, 20);
}

void Module03PlaceCell::SetData(const engine::Value& item) {
    // An item of another type leaves the row as it was, with its previous texts and target.
    const Module03Place* p = item.TryAs<Module03Place>();
    if (!p) return;
    // The value text and the name text are filled separately, one argument each, and joined
    // without a separator, so any space between them has to come from the texts.
    if (nameLabel)
        nameLabel->SetText(framework::FormatIndexedSafe(TextTable::GetText(n::kModule03TextPlaceValue),
                                                        {std::to_string(p->ConfigValue)}) +
                           framework::FormatIndexedSafe(TextTable::GetText(n::kModule03TextPlaceName), {p->Name}));
    if (timeLabel) timeLabel->SetText(TimeText(p->Seconds));
    // The target is kept even while the labels do not exist yet. Copying it means a later click
    // does not depend on the item still being there.
    position = {p->X, p->Y};
    targetMapId = p->TargetMapId;
    seconds = p->Seconds;
}

// The cell does not count down by itself; the caller passes each new value.
void Module03PlaceCell::SetSeconds(int32_t value) {
    seconds = value;
    if (timeLabel) timeLabel->SetText(TimeText(value));
}

// Without a local player the direct walk is skipped, but the travel request still goes out.
void Module03PlaceCell::OnClick(engine::GameObject*) {
    // The walk starts here; the travel below takes over on another map.
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance())
        player->MoveTo(engine::Vector2(position[0], position[1]), scene::LocalPlayer::kModeMapPoint);
    // First carries the map id and Last the same move mode as the direct walk, so both head for
    // the same point in the same way.
    framework::IndexPair target;
    target.First = targetMapId;
    target.X = position[0];
    target.Y = position[1];
    target.Last = scene::LocalPlayer::kModeMapPoint;
    // Set before GoTo runs, so the target is already in place for whatever reads it during the
    // call. It replaces an earlier pending request.
    ui::AutoTravel::pendingRequest = target;
    ui::AutoTravel::GoTo(target);
}

}  // namespace features
