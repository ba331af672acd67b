/*
 * Enters the UI classes in the engine's reflection under string names, some with member functions
 * bound to names of their own. One function does it all: it first runs the registrations of the
 * uikit and tween layers, then the file types of UIAssets, then its own list, and finally hands
 * over to RegisterWidgetTypes. A static flag makes later calls do nothing. The compiler checks the
 * class types and member pointers in an entry but not the strings, so a name used elsewhere has to
 * be spelled the same here.
 */
#include "ui/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "tween/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/effects/TweenEndDestroyer.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/TypedLists.h"
#include "ui/notice/NamedPopup.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/overlays/LoadingProgressBar.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/CountdownActionPopup.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/MessageBox.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/popup/RequestReplyPopup.h"
#include "ui/util/ChildUtil.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/AnchoredWidget.h"
#include "ui/widgets/BadgeBehaviour.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/CaptionCheckbox.h"
#include "ui/widgets/CodeBuiltPanel.h"
#include "ui/widgets/CountdownNoticeWindow.h"
#include "ui/widgets/EntityPromptView.h"
#include "ui/widgets/FactoryViews.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ImageStateButton.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/MaskedItemCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/NumberInputPopup.h"
#include "ui/widgets/NumberKeypad.h"
#include "ui/widgets/ProgressItemCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SettingCycleButton.h"
#include "ui/widgets/SideTabBar.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/SpriteStateSwitch.h"
#include "ui/widgets/StepGauge.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/window/ComponentHosts.h"
#include "ui/window/DelayedWindowOpener.h"
#include "ui/window/FramedWindowView.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/RegisterTypes.h"

namespace ui {

void RegisterTypes() {
    // The flag is set before any work, so a call made again from inside one of the nested
    // registrations returns at once, and this function enters no class twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The uikit layer goes ahead of the classes below that name uikit types as their base:
    // GameSprite, ItemListView and ImageStateButton.
    uikit::RegisterTypes();
    tween::RegisterTypes();
    UIAssets::RegisterFileTypes();

    // An entry gives the name, the base and the methods bound by name. Where a method name comes
    // from a class constant, such as kClosePreviousMethod, code using that constant follows a
    // change of spelling; a literal such as ApplyZOffset must be changed by hand wherever it is
    // used.
    engine::Class<RegisteredView>("RegisteredView")
        .Base<engine::MonoBehaviour>()
        .Method("ApplyZOffset", &RegisteredView::ApplyZOffset)
        .Method(RegisteredView::kClosePreviousMethod, &RegisteredView::ClosePrevious);
    // Entries with WindowBase as base reach MonoBehaviour through RegisteredView; those that name
    // RegisteredView directly leave out the window layer.
    engine::Class<WindowBase>("WindowBase").Base<RegisteredView>();
    engine::Class<TweenEndDestroyer>("TweenEndDestroyer")
        .Base<engine::MonoBehaviour>()
        .Method(TweenEndDestroyer::kDestroyMethod, &TweenEndDestroyer::DestroySelf);
    engine::Class<DelayedWindowOpener>("DelayedWindowOpener")
        .Base<engine::MonoBehaviour>()
        .Method("ArrangePair", &DelayedWindowOpener::ArrangePair);
    // An entry without Method ties the name to the class and its base but binds no member
    // function; a method that is to be found by name needs its own Method call.
    engine::Class<ChildMarker>("ChildMarker").Base<engine::MonoBehaviour>();
    engine::Class<LabelPairView>("LabelPairView").Base<engine::MonoBehaviour>();
    engine::Class<GameSprite>("GameSprite").Base<uikit::UIAtlasSprite>();
    engine::Class<FillBar>("FillBar").Base<engine::MonoBehaviour>();
    engine::Class<ScalableView>("ScalableView").Base<engine::MonoBehaviour>();
    engine::Class<ListProbe>("ListProbe").Base<engine::MonoBehaviour>();
    engine::Class<TargetHolderWidget>("TargetHolderWidget").Base<engine::MonoBehaviour>();
    engine::Class<TweenParams>("TweenParams").Base<engine::MonoBehaviour>();
    engine::Class<NamedValueView>("NamedValueView").Base<engine::MonoBehaviour>();
    engine::Class<NamedChildView>("NamedChildView").Base<engine::MonoBehaviour>();
    engine::Class<IntTripleView>("IntTripleView").Base<engine::MonoBehaviour>();
    engine::Class<SharedInstanceView>("SharedInstanceView").Base<engine::MonoBehaviour>();
    // ItemListView has its own entry only further down, so a base can be named before it is
    // entered; the order of entries does not follow inheritance.
    engine::Class<CellScrollList>("CellScrollList").Base<ItemListView>();
    engine::Class<ScaledIconCell>("ScaledIconCell").Base<IconCell>();
    engine::Class<SelectionListView>("SelectionListView").Base<engine::MonoBehaviour>();
    engine::Class<TypedCellList>("TypedCellList").Base<engine::MonoBehaviour>();
    engine::Class<ScrollIndicator>("ScrollIndicator").Base<engine::MonoBehaviour>();
    engine::Class<ClippedListPanel>("ClippedListPanel").Base<engine::MonoBehaviour>();
    engine::Class<ComponentHostView>("ComponentHostView").Base<engine::MonoBehaviour>();
    engine::Class<PageHostView>("PageHostView").Base<engine::MonoBehaviour>();
    engine::Class<RatingView>("RatingView").Base<engine::MonoBehaviour>();
    engine::Class<StepGauge>("StepGauge").Base<engine::MonoBehaviour>();
    // Base of SpriteButton, BadgeBehaviour, ListItemView, SwitchView and ButtonView below.
    engine::Class<UIBehaviourBase>("UIBehaviourBase").Base<engine::MonoBehaviour>();
    // kTickMethod is shared with CountdownActionPopup and ConfigDetailPopup: one name, bound in
    // each class to that class's own Tick, so changing the constant renames all three.
    engine::Class<ConfirmDialog>("ConfirmDialog").Base<WindowBase>().Method(popup::kTickMethod, &ConfirmDialog::Tick);
    // The text of the constant is the registered name, not the name of the member: kFixFontsMethod
    // leads to FixButtonFonts, so the member can be renamed without changing the string. The class
    // sits directly on MonoBehaviour and is no WindowBase.
    engine::Class<MessageBox>("MessageBox")
        .Base<engine::MonoBehaviour>()
        .Method(MessageBox::kFixFontsMethod, &MessageBox::FixButtonFonts);
    engine::Class<KeyedTipPopup>("KeyedTipPopup").Base<WindowBase>();
    // Tick takes its name from the shared constant, while StopTicks is a literal and has to match
    // its users letter by letter.
    engine::Class<CountdownActionPopup>("CountdownActionPopup")
        .Base<WindowBase>()
        .Method(popup::kTickMethod, &CountdownActionPopup::Tick)
        .Method("StopTicks", &CountdownActionPopup::StopTicks);
    // All three names come from constants in the popup namespace, so their spelling is defined
    // once, outside this class.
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
    // Sits on RegisteredView directly, so unlike RequestReplyPopup above it is not a WindowBase.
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
    engine::Class<TextureView>("TextureView").Base<engine::MonoBehaviour>();
    // kFloatDoneMethod is bound for SpriteNumber alone; TimedSpriteNumber below has MonoBehaviour
    // as its base, not SpriteNumber.
    engine::Class<SpriteNumber>("SpriteNumber")
        .Base<engine::MonoBehaviour>()
        .Method(SpriteNumber::kFloatDoneMethod, &SpriteNumber::OnFloatDone);
    engine::Class<TimedSpriteNumber>("TimedSpriteNumber").Base<engine::MonoBehaviour>();
    engine::Class<NumberKeypad>("NumberKeypad").Base<engine::MonoBehaviour>();
    engine::Class<ChatViewUtil>("ChatViewUtil").Base<engine::MonoBehaviour>();
    engine::Class<AtlasGreyOut>("AtlasGreyOut").Base<engine::MonoBehaviour>();
    engine::Class<WindowShortcutBar>("WindowShortcutBar").Base<engine::MonoBehaviour>();
    engine::Class<NumberLabelView>("NumberLabelView").Base<WindowBase>();
    engine::Class<KeypadWindow>("KeypadWindow").Base<WindowBase>();
    engine::Class<CodeBuiltPanel>("CodeBuiltPanel")
        .Base<WindowBase>()
        .Method(CodeBuiltPanel::kReadMethod, &CodeBuiltPanel::ReadValue);
    engine::Class<CountdownNoticeWindow>("CountdownNoticeWindow").Base<WindowBase>();
    engine::Class<InputField>("InputField").Base<engine::MonoBehaviour>();
    engine::Class<NumberInputPopup>("NumberInputPopup").Base<WindowBase>();
    // Despite its name this class has RegisteredView as its base, not WindowBase.
    engine::Class<FramedWindowView>("FramedWindowView").Base<RegisteredView>();
    engine::Class<TwoStateToggle>("TwoStateToggle").Base<engine::MonoBehaviour>();
    engine::Class<BadgeBehaviour>("BadgeBehaviour").Base<UIBehaviourBase>();
    // LoadingOverlay and LoadingProgressBar are entered without a Base call; their entries list
    // only methods. The three names here are literals, so renaming one means changing its users as
    // well.
    engine::Class<LoadingOverlay>("LoadingOverlay")
        .Method("OnMinimumTime", &LoadingOverlay::OnMinimumTime)
        .Method("Hide", &LoadingOverlay::Hide)
        .Method("FadeStep", &LoadingOverlay::FadeStep);
    engine::Class<LoadingProgressBar>("LoadingProgressBar")
        .Method(LoadingProgressBar::kBuildMethod, &LoadingProgressBar::Build);
    engine::Class<ListItemView>("ListItemView").Base<UIBehaviourBase>();
    engine::Class<SelectableCell>("SelectableCell").Base<ListItemView>();
    engine::Class<ItemListView>("ItemListView")
        .Base<uikit::UIGridLayout>()
        .Method("BuildStep", &ItemListView::BuildStep);
    engine::Class<SwitchView>("SwitchView").Base<UIBehaviourBase>();
    engine::Class<ImageStateButton>("ImageStateButton").Base<uikit::UIImageSwapButton>();
    engine::Class<TabBar>("TabBar").Base<engine::MonoBehaviour>();
    // Start of the item cell line: ItemIconCell extends ButtonView, MaskedItemCell extends
    // ItemIconCell, and TaggedItemCell and ProgressItemCellBase both extend MaskedItemCell. A
    // change in ButtonView therefore reaches all of them, ProgressItemCell included.
    engine::Class<ButtonView>("ButtonView").Base<UIBehaviourBase>();
    engine::Class<ItemIconCell>("ItemIconCell").Base<ButtonView>();
    engine::Class<MaskedItemCell>("MaskedItemCell").Base<ItemIconCell>();
    engine::Class<TaggedItemCell>("TaggedItemCell").Base<MaskedItemCell>();
    engine::Class<ProgressItemCellBase>("ProgressItemCellBase").Base<MaskedItemCell>();
    engine::Class<ProgressItemCell>("ProgressItemCell")
        .Base<ProgressItemCellBase>()
        .Method(ProgressItemCell::kEffectCheckMethod, &ProgressItemCell::CheckLoadedEffect);
    engine::Class<SettingCycleButton>("SettingCycleButton").Base<engine::MonoBehaviour>();
    engine::Class<AnchoredWidget>("AnchoredWidget").Base<engine::MonoBehaviour>();
    engine::Class<CounterLabel>("CounterLabel").Base<engine::MonoBehaviour>().Method("Step", &CounterLabel::Step);
    engine::Class<SideTabEntry>("SideTabEntry").Base<engine::MonoBehaviour>();
    engine::Class<SideTabBar>("SideTabBar").Base<engine::MonoBehaviour>();
    // Another popup directly on RegisteredView; kShowMethod leads to ShowCloseButton.
    engine::Class<TimedClosePopup>("TimedClosePopup")
        .Base<RegisteredView>()
        .Method(TimedClosePopup::kShowMethod, &TimedClosePopup::ShowCloseButton);
    engine::Class<MultiLineInputField>("MultiLineInputField").Base<InputField>();
    // Runs last and behind the same flag, so this function calls it only once.
    RegisterWidgetTypes();
}

}  // namespace ui
