/*
 * Describes this group of components to the engine's reflection: for each class a name, a base,
 * and the methods and fields that can be reached by string. The strings are a contract with code
 * elsewhere. UIKeyShortcut sends "OnPress" and "OnClick" through UICamera::Notify, and
 * EventCallback objects name their method in the same way. The compiler checks the member pointers
 * but not the spelling of the strings, so a renamed method needs its string and the callers'
 * strings changed together.
 */
#include "uikit/interaction/UILayoutTypes.h"

#include "engine/core/Reflection.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/interaction/UIKeyFocusNav.h"
#include "uikit/interaction/UILanguagePopup.h"
#include "uikit/interaction/UIPopupList.h"
#include "uikit/interaction/UISavedSetting.h"
#include "uikit/interaction/UITableLayout.h"
#include "uikit/interaction/UIToggleSwitch.h"
#include "uikit/interaction/UIWrapList.h"
#include "uikit/tween/UIPositionSpring.h"
#include "uikit/tween/UIPropertyTweens.h"
#include "uikit/tween/UITriggers.h"

namespace uikit {

// Each statement stands alone and describes one class. Pointers to virtual methods, such as
// UIGridLayout::Reposition, still reach the override of a subclass. Field entries point straight
// at data members, so writing cellWidth by name moves no child until RequestReposition(true) is
// called as well.
void RegisterLayoutTypes() {
    // toggles and saved choices
    engine::Class<UIToggleSwitch>("UIToggleSwitch")
        .Base<engine::MonoBehaviour>()
        .Method("OnClick", &UIToggleSwitch::OnClick)
        .Field("group", &UIToggleSwitch::group)
        .Field("startsActive", &UIToggleSwitch::startsActive)
        .Field("instantTween", &UIToggleSwitch::instantTween)
        .Field("optionCanBeNone", &UIToggleSwitch::optionCanBeNone);
    // Its base here is MonoBehaviour and not UIToggleSwitch, so it takes over none of that entry
    // and lists its own OnClick.
    engine::Class<UILegacyCheckbox>("UILegacyCheckbox")
        .Base<engine::MonoBehaviour>()
        .Method("OnClick", &UILegacyCheckbox::OnClick);
    // Toggle is registered here and again for UIToggledObjects; a method name has to be distinct
    // only within its class.
    engine::Class<UIToggledComponents>("UIToggledComponents")
        .Base<engine::MonoBehaviour>()
        .Method("Toggle", &UIToggledComponents::Toggle);
    engine::Class<UIToggledObjects>("UIToggledObjects")
        .Base<engine::MonoBehaviour>()
        .Method("Toggle", &UIToggledObjects::Toggle);
    engine::Class<UISavedSetting>("UISavedSetting")
        .Base<engine::MonoBehaviour>()
        .Method("SaveSelection", &UISavedSetting::SaveSelection)
        .Method("SaveState", &UISavedSetting::SaveState);
    // The cast picks the OnChange without parameters; the address of an overloaded method alone
    // would not tell the template which one is meant.
    engine::Class<UISoundVolumeSlider>("UISoundVolumeSlider")
        .Base<engine::MonoBehaviour>()
        .Method("OnChange", static_cast<void (UISoundVolumeSlider::*)()>(&UISoundVolumeSlider::OnChange));
    // popup lists and key navigation
    engine::Class<UIPopupList>("UIPopupList")
        .Base<engine::MonoBehaviour>()
        .Method("OnClick", &UIPopupList::OnClick)
        .Method("OnValidate", &UIPopupList::OnValidate)
        .Method("OnSelect", &UIPopupList::OnSelect)
        .Method("OnKey", &UIPopupList::OnKey)
        .Method("OnLocalize", &UIPopupList::OnLocalize)
        .Method("Show", &UIPopupList::Show)
        .Method("Close", &UIPopupList::Close);
    // UILanguagePopup::Start subscribes to the list with the string "OnChange", so this spelling
    // must match it. Start itself has no entry, being a virtual override.
    engine::Class<UILanguagePopup>("UILanguagePopup")
        .Base<engine::MonoBehaviour>()
        .Method("OnChange", &UILanguagePopup::OnChange);
    // Only the two message handlers are listed. OnEnable and OnDisable are virtual overrides, and
    // the links, the constraint and selectOnEnable have no Field entries, so they cannot be set by
    // name through this entry.
    engine::Class<UIKeyFocusNav>("UIKeyFocusNav")
        .Base<engine::MonoBehaviour>()
        .Method("OnKey", &UIKeyFocusNav::OnKey)
        .Method("OnClick", &UIKeyFocusNav::OnClick);
    // Names UIKeyFocusNav as its base, whose entry stands just above and already holds OnKey and
    // OnClick. UpgradeLinks needs no entry because OnEnable calls it directly.
    engine::Class<UILegacyButtonKeys>("UILegacyButtonKeys").Base<UIKeyFocusNav>();
    // UIKeyShortcut::Start hands "OnInputSubmitted" to the input's onSubmit list; the two strings
    // must stay equal.
    engine::Class<UIKeyShortcut>("UIKeyShortcut")
        .Base<engine::MonoBehaviour>()
        .Method("OnInputSubmitted", &UIKeyShortcut::OnInputSubmitted);
    // triggers
    engine::Class<UIAnimationPlayer>("UIAnimationPlayer").Base<engine::MonoBehaviour>();
    // Besides the input messages it lists OnToggle and OnFinished, and clipName is its only field
    // reachable by name.
    engine::Class<UIAnimationTrigger>("UIAnimationTrigger")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UIAnimationTrigger::OnHover)
        .Method("OnPress", &UIAnimationTrigger::OnPress)
        .Method("OnClick", &UIAnimationTrigger::OnClick)
        .Method("OnDoubleClick", &UIAnimationTrigger::OnDoubleClick)
        .Method("OnSelect", &UIAnimationTrigger::OnSelect)
        .Method("OnDragOver", &UIAnimationTrigger::OnDragOver)
        .Method("OnDragOut", &UIAnimationTrigger::OnDragOut)
        .Method("OnDrop", &UIAnimationTrigger::OnDrop)
        .Method("OnToggle", &UIAnimationTrigger::OnToggle)
        .Method("OnFinished", &UIAnimationTrigger::OnFinished)
        .Field("clipName", &UIAnimationTrigger::clipName);
    // Takes nearly the same messages as UIAnimationTrigger, but has no entries for OnDragOver and
    // OnDrop.
    engine::Class<UITweenTrigger>("UITweenTrigger")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UITweenTrigger::OnHover)
        .Method("OnDragOut", &UITweenTrigger::OnDragOut)
        .Method("OnPress", &UITweenTrigger::OnPress)
        .Method("OnClick", &UITweenTrigger::OnClick)
        .Method("OnDoubleClick", &UITweenTrigger::OnDoubleClick)
        .Method("OnSelect", &UITweenTrigger::OnSelect)
        .Method("OnToggle", &UITweenTrigger::OnToggle)
        .Method("OnFinished", &UITweenTrigger::OnFinished);
    // Play is listed beside the message handlers, so a callback can start the sound by name
    // without an input event.
    engine::Class<UISoundTrigger>("UISoundTrigger")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UISoundTrigger::OnHover)
        .Method("OnPress", &UISoundTrigger::OnPress)
        .Method("OnClick", &UISoundTrigger::OnClick)
        .Method("OnSelect", &UISoundTrigger::OnSelect)
        .Method("Play", &UISoundTrigger::Play);
    engine::Class<UIEventTriggerList>("UIEventTriggerList")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UIEventTriggerList::OnHover)
        .Method("OnPress", &UIEventTriggerList::OnPress)
        .Method("OnSelect", &UIEventTriggerList::OnSelect)
        .Method("OnClick", &UIEventTriggerList::OnClick)
        .Method("OnDoubleClick", &UIEventTriggerList::OnDoubleClick);
    // The only entry in this function with OnDrag, OnSubmit and OnScroll.
    engine::Class<UILegacyForwardEvents>("UILegacyForwardEvents")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UILegacyForwardEvents::OnHover)
        .Method("OnPress", &UILegacyForwardEvents::OnPress)
        .Method("OnClick", &UILegacyForwardEvents::OnClick)
        .Method("OnDoubleClick", &UILegacyForwardEvents::OnDoubleClick)
        .Method("OnSelect", &UILegacyForwardEvents::OnSelect)
        .Method("OnDrag", &UILegacyForwardEvents::OnDrag)
        .Method("OnDrop", &UILegacyForwardEvents::OnDrop)
        .Method("OnSubmit", &UILegacyForwardEvents::OnSubmit)
        .Method("OnScroll", &UILegacyForwardEvents::OnScroll);

    // layouts
    engine::Class<UIGridLayout>("UIGridLayout")
        .Base<engine::MonoBehaviour>()
        .Method("Reposition", &UIGridLayout::Reposition)
        .Method("RequestReposition", &UIGridLayout::RequestReposition)
        .Field("arrangement", &UIGridLayout::arrangement)
        .Field("sorting", &UIGridLayout::sorting)
        .Field("pivot", &UIGridLayout::pivot)
        .Field("maxPerLine", &UIGridLayout::maxPerLine)
        .Field("cellWidth", &UIGridLayout::cellWidth)
        .Field("cellHeight", &UIGridLayout::cellHeight)
        .Field("animateSmoothly", &UIGridLayout::animateSmoothly)
        .Field("hideInactive", &UIGridLayout::hideInactive)
        .Field("keepWithinPanel", &UIGridLayout::keepWithinPanel);
    // Reposition and RequestReposition bear the same names as in the grid's entry, so a caller
    // working by name can treat both layouts alike.
    engine::Class<UITableLayout>("UITableLayout")
        .Base<engine::MonoBehaviour>()
        .Method("Reposition", &UITableLayout::Reposition)
        .Method("RequestReposition", &UITableLayout::RequestReposition)
        .Field("columns", &UITableLayout::columns)
        .Field("direction", &UITableLayout::direction)
        .Field("sorting", &UITableLayout::sorting)
        .Field("hideInactive", &UITableLayout::hideInactive)
        .Field("keepWithinPanel", &UITableLayout::keepWithinPanel);

    // Unlike the grid and the table, it has no sorting field and no Reposition entry; its two
    // orders are reached by calling a sort method by name.
    engine::Class<UIWrapList>("UIWrapList")
        .Base<engine::MonoBehaviour>()
        .Method("SortByScrollMovement", &UIWrapList::SortByScrollMovement)
        .Method("SortAlphabetically", &UIWrapList::SortAlphabetically)
        .Field("itemSize", &UIWrapList::itemSize)
        .Field("cullContent", &UIWrapList::cullContent);

    // tweens and springs (abstract base: no factory)
    engine::Class<UIPositionSpring>("UIPositionSpring")
        .Base<engine::MonoBehaviour>()
        .Field("strength", &UIPositionSpring::strength)
        .Field("worldSpace", &UIPositionSpring::worldSpace)
        .Field("useRealTime", &UIPositionSpring::useRealTime);
    // The tweens give MonoBehaviour as their base because their abstract base gets no entry here.
    // Anything they share through it would have to be listed type by type, as from and to are for
    // this one.
    engine::Class<UIAlphaTween>("UIAlphaTween")
        .Base<engine::MonoBehaviour>()
        .Field("from", &UIAlphaTween::from)
        .Field("to", &UIAlphaTween::to);
    // From here to the end the entries carry only a name and a base: the types are known to
    // reflection, but none of their own methods or fields can be reached by name through them.
    engine::Class<UIColorTween>("UIColorTween").Base<engine::MonoBehaviour>();
    engine::Class<UIFovTween>("UIFovTween").Base<engine::MonoBehaviour>();
    engine::Class<UIOrthoSizeTween>("UIOrthoSizeTween").Base<engine::MonoBehaviour>();
    engine::Class<UIWidthTween>("UIWidthTween").Base<engine::MonoBehaviour>();
    engine::Class<UIHeightTween>("UIHeightTween").Base<engine::MonoBehaviour>();
    engine::Class<UIPositionTween>("UIPositionTween").Base<engine::MonoBehaviour>();
    engine::Class<UIRotationTween>("UIRotationTween").Base<engine::MonoBehaviour>();
    engine::Class<UIScaleTween>("UIScaleTween").Base<engine::MonoBehaviour>();
    engine::Class<UIVolumeTween>("UIVolumeTween").Base<engine::MonoBehaviour>();
    engine::Class<UITransformTween>("UITransformTween").Base<engine::MonoBehaviour>();
}

}  // namespace uikit
