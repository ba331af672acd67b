#include "ui/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "tween/RegisterTypes.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/CountdownActionPopup.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/popup/RequestReplyPopup.h"
#include "ui/util/ChildUtil.h"
#include "ui/widgets/CaptionCheckbox.h"
#include "ui/widgets/EntityPromptView.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteStateSwitch.h"
#include "ui/widgets/StepGauge.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "ui/window/DelayedWindowOpener.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowBase.h"
#include "uikit/RegisterTypes.h"

namespace ui {

void RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    uikit::RegisterTypes();
    tween::RegisterTypes();

    engine::Class<RegisteredView>("RegisteredView")
        .Base<engine::MonoBehaviour>()
        .Method("ApplyZOffset", &RegisteredView::ApplyZOffset);
    engine::Class<WindowBase>("WindowBase").Base<RegisteredView>();
    engine::Class<DelayedWindowOpener>("DelayedWindowOpener")
        .Base<engine::MonoBehaviour>()
        .Method("ArrangePair", &DelayedWindowOpener::ArrangePair);
    engine::Class<ChildMarker>("ChildMarker").Base<engine::MonoBehaviour>();
    engine::Class<GameSprite>("GameSprite").Base<uikit::UIAtlasSprite>();
    engine::Class<FillBar>("FillBar").Base<engine::MonoBehaviour>();
    engine::Class<ScalableView>("ScalableView").Base<engine::MonoBehaviour>();
    engine::Class<StepGauge>("StepGauge").Base<engine::MonoBehaviour>();
    engine::Class<UIBehaviourBase>("UIBehaviourBase").Base<engine::MonoBehaviour>();
    engine::Class<ConfirmDialog>("ConfirmDialog").Base<WindowBase>().Method(popup::kTickMethod, &ConfirmDialog::Tick);
    engine::Class<KeyedTipPopup>("KeyedTipPopup").Base<WindowBase>();
    engine::Class<CountdownActionPopup>("CountdownActionPopup")
        .Base<WindowBase>()
        .Method(popup::kTickMethod, &CountdownActionPopup::Tick)
        .Method("StopTicks", &CountdownActionPopup::StopTicks);
    engine::Class<ConfigDetailPopup>("ConfigDetailPopup")
        .Base<WindowBase>()
        .Method(popup::kTickMethod, &ConfigDetailPopup::Tick)
        .Method(popup::kShowMessageMethod, &ConfigDetailPopup::ShowMessage)
        .Method(popup::kCheckRevivedMethod, &ConfigDetailPopup::CheckRevived);
    engine::Class<EntityPromptView>("EntityPromptView")
        .Base<engine::MonoBehaviour>()
        .Method(popup::kCheckMethod, &EntityPromptView::Check);
    engine::Class<PositionedPopup>("PositionedPopup")
        .Base<WindowBase>()
        .Method(popup::kPlaceParentMethod, &PositionedPopup::PlaceParent);
    engine::Class<RequestReplyPopup>("RequestReplyPopup").Base<WindowBase>();
    engine::Class<ObjectPairPopup>("ObjectPairPopup").Base<RegisteredView>();
    engine::Class<PlayerActionMenu>("PlayerActionMenu").Base<engine::MonoBehaviour>();
    engine::Class<GroupedToggle>("GroupedToggle").Base<engine::MonoBehaviour>();
    engine::Class<CaptionCheckbox>("CaptionCheckbox").Base<engine::MonoBehaviour>();
    engine::Class<SpriteButton>("SpriteButton").Base<UIBehaviourBase>();
    // The press and hover notifications of the event camera.
    engine::Class<SpriteStateSwitch>("SpriteStateSwitch")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &SpriteStateSwitch::SetFirstState)
        .Method("OnHover", &SpriteStateSwitch::SetSecondState);
}

}  // namespace ui
