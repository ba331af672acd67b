/*
 * Connects the interaction components to the rest of the program in two ways: as the installed
 * IUIInteraction service and as entries in the reflection table. Calls about a panel arrive with
 * its game object, and the scroll area is looked up on that object every time, so nothing is
 * cached here. Spring calls go straight on to UIPositionSpringSteering(). The reflection part is
 * one long list binding names to member pointers and keeps no state of its own. Neither setup
 * function calls the other, and this code sets no order between them.
 */
#include "uikit/interact/UIInteractionServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interact/UIDragDrop.h"
#include "uikit/interact/UIDragMovers.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/tween/UIPositionSpring.h"

namespace uikit {

// The lookup asks the panel's own object, not its parents. An object without a scroll area is
// simply a plain panel, and the call then does nothing.
void UIScrollAreaInteraction::ScrollAreaPanelMoved(engine::GameObject& panelObject) {
    if (engine::Handle<UIScrollArea> area = panelObject.GetComponent<UIScrollArea>()) area->RefreshScrollBars(false);
}

// Uses the same lookup as for a moved panel, but leaves the area itself to work out what the new
// clip region means for its content.
void UIScrollAreaInteraction::ScrollAreaClipRegionChanged(engine::GameObject& panelObject) {
    if (engine::Handle<UIScrollArea> area = panelObject.GetComponent<UIScrollArea>()) area->OnClipRegionChanged();
}

// Springs are the kit's position springs.
void UIScrollAreaInteraction::BeginPositionSpring(engine::Transform& target, const engine::Vector3& localPosition,
                                                  float strength) {
    // Position and strength are handed on unchanged. No conversion takes place here, so a caller
    // that holds a world position has to use BeginWorldPositionSpring() instead.
    UIPositionSpringSteering().BeginPositionSpring(target, localPosition, strength);
}

void UIScrollAreaInteraction::BeginWorldPositionSpring(engine::Transform& target, const engine::Vector3& worldPosition,
                                                       float strength) {
    UIPositionSpringSteering().BeginWorldPositionSpring(target, worldPosition, strength);
}

// Stopping goes through the same steering as both ways of beginning. Keep all three on one
// mechanism, or a stop could miss a spring that was begun elsewhere.
void UIScrollAreaInteraction::StopPositionSpring(engine::Transform& target) {
    UIPositionSpringSteering().StopPositionSpring(target);
}

void InstallInteractionServices() {
    // The service receives a bare pointer, so the object must outlive this call. A function-local
    // static does: it is built on the first call, and a repeated call installs the same object
    // again.
    static UIScrollAreaInteraction interaction;
    engine::Service<IUIInteraction>::Install(&interaction);
}

// Each entry names a type, its base and the members it adds. Where a base is itself registered in
// this list, it comes before the types derived from it; keep that order when adding entries.
void RegisterInteractionTypes() {
    // The strings are separate from the member pointers. Renaming a C++ member stops the build
    // until its pointer is corrected, but nothing compares the string with it, so the reflected
    // name must be checked by hand.
    engine::Class<UIProgressMeter>("UIProgressMeter")
        .Base<engine::MonoBehaviour>()
        .Method("OnValidate", &UIProgressMeter::OnValidate)
        .Method("ForceUpdate", &UIProgressMeter::ForceUpdate)
        .Field("rawValue", &UIProgressMeter::rawValue)
        .Field("fillDirection", &UIProgressMeter::fillDirection)
        .Field("numberOfSteps", &UIProgressMeter::numberOfSteps);
    engine::Class<UISliderMeter>("UISliderMeter").Base<UIProgressMeter>().Method("OnKey", &UISliderMeter::OnKey);
    // Last step of a three-step chain: scroll bar, slider, progress meter. Each step lists just
    // its own additions, so rawValue is bound on the meter, OnKey on the slider and barSize here.
    engine::Class<UIScrollBarMeter>("UIScrollBarMeter")
        .Base<UISliderMeter>()
        .Field("barSize", &UIScrollBarMeter::barSize);
    // No press, drag or wheel handler is bound for the scroll area itself; those names are bound
    // on UIScrollDragForwarder, the next entry.
    engine::Class<UIScrollArea>("UIScrollArea")
        .Base<engine::MonoBehaviour>()
        .Method("OnScrollBarChanged", &UIScrollArea::OnScrollBarChanged)
        .Method("ResetToPivot", &UIScrollArea::ResetToPivot)
        .Field("moveKind", &UIScrollArea::moveKind)
        .Field("dragResponse", &UIScrollArea::dragResponse)
        .Field("keepInsidePanel", &UIScrollArea::keepInsidePanel)
        .Field("momentumGain", &UIScrollArea::momentumGain)
        .Field("wheelFactor", &UIScrollArea::wheelFactor)
        .Field("restPivot", &UIScrollArea::restPivot);
    engine::Class<UIScrollDragForwarder>("UIScrollDragForwarder")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &UIScrollDragForwarder::OnPress)
        .Method("OnDrag", &UIScrollDragForwarder::OnDrag)
        .Method("OnScroll", &UIScrollDragForwarder::OnScroll);
    engine::Class<UIChildCentering>("UIChildCentering")
        .Base<engine::MonoBehaviour>()
        .Method("OnValidate", &UIChildCentering::OnValidate)
        .Method("Recenter", &UIChildCentering::Recenter)
        .Field("springStrength", &UIChildCentering::springStrength)
        .Field("pageThreshold", &UIChildCentering::pageThreshold);
    engine::Class<UIChildCenteringMessenger>("UIChildCenteringMessenger")
        .Base<engine::MonoBehaviour>()
        .Method("Recenter", &UIChildCenteringMessenger::Recenter)
        .Field("springStrength", &UIChildCenteringMessenger::springStrength)
        .Field("pageOnSwipe", &UIChildCenteringMessenger::pageOnSwipe)
        .Field("messageName", &UIChildCenteringMessenger::messageName);
    engine::Class<UIClickCentering>("UIClickCentering")
        .Base<engine::MonoBehaviour>()
        .Method("OnClick", &UIClickCentering::OnClick);
    engine::Class<UIDraggableItem>("UIDraggableItem")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &UIDraggableItem::OnPress)
        .Method("OnDragStart", &UIDraggableItem::OnDragStart)
        .Method("OnDrag", &UIDraggableItem::OnDrag)
        .Method("OnDragEnd", &UIDraggableItem::OnDragEnd)
        .Field("restriction", &UIDraggableItem::restriction)
        .Field("cloneOnDrag", &UIDraggableItem::cloneOnDrag);
    engine::Class<UIButtonTint>("UIButtonTint")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UIButtonTint::OnHover)
        .Method("OnPress", &UIButtonTint::OnPress)
        .Method("OnDragOver", &UIButtonTint::OnDragOver)
        .Method("OnDragOut", &UIButtonTint::OnDragOut)
        .Method("OnSelect", &UIButtonTint::OnSelect)
        .Field("tintDuration", &UIButtonTint::tintDuration);
    // Hover, press, drag and select handlers are bound on UIButtonTint, the base, so this entry
    // adds just the click and the sprite names.
    engine::Class<UIPushButton>("UIPushButton")
        .Base<UIButtonTint>()
        .Method("OnClick", &UIPushButton::OnClick)
        .Field("hoverSpriteName", &UIPushButton::hoverSpriteName)
        .Field("pressedSpriteName", &UIPushButton::pressedSpriteName)
        .Field("disabledSpriteName", &UIPushButton::disabledSpriteName);
    engine::Class<UIButtonMessenger>("UIButtonMessenger")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UIButtonMessenger::OnHover)
        .Method("OnPress", &UIButtonMessenger::OnPress)
        .Method("OnSelect", &UIButtonMessenger::OnSelect)
        .Method("OnClick", &UIButtonMessenger::OnClick)
        .Method("OnDoubleClick", &UIButtonMessenger::OnDoubleClick)
        .Field("functionName", &UIButtonMessenger::functionName)
        .Field("trigger", &UIButtonMessenger::trigger);
    engine::Class<UIButtonActivator>("UIButtonActivator")
        .Base<engine::MonoBehaviour>()
        .Method("OnClick", &UIButtonActivator::OnClick)
        .Field("activeState", &UIButtonActivator::activeState);
    engine::Class<UIImageSwapButton>("UIImageSwapButton")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UIImageSwapButton::OnHover)
        .Method("OnPress", &UIImageSwapButton::OnPress)
        .Method("OnValidate", &UIImageSwapButton::OnValidate);
    // HandlePress(), HandleDrag() and HandleScroll() are not in this list, because
    // UILegacyDragContents calls them directly as C++ methods. The names bound for input are that
    // component's OnPress, OnDrag and OnScroll.
    engine::Class<UILegacyDragPanel>("UILegacyDragPanel")
        .Base<UIRealTimeBehaviour>()
        .Method("ResetToOffset", &UILegacyDragPanel::ResetToOffset)
        .Method("OnHorizontalBarChanged", &UILegacyDragPanel::OnHorizontalBarChanged)
        .Method("OnVerticalBarChanged", &UILegacyDragPanel::OnVerticalBarChanged)
        .Field("wheelFactor", &UILegacyDragPanel::wheelFactor)
        .Field("momentumGain", &UILegacyDragPanel::momentumGain);
    engine::Class<UILegacyDragContents>("UILegacyDragContents")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &UILegacyDragContents::OnPress)
        .Method("OnDrag", &UILegacyDragContents::OnDrag)
        .Method("OnScroll", &UILegacyDragContents::OnScroll);
    // dragResponse is a plain int in the component that holds a ScrollDragResponse value. Nothing
    // in this binding limits the number to the values of that type.
    engine::Class<UIDragMover>("UIDragMover")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &UIDragMover::OnPress)
        .Method("OnDrag", &UIDragMover::OnDrag)
        .Method("OnScroll", &UIDragMover::OnScroll)
        .Field("keepInsidePanel", &UIDragMover::keepInsidePanel)
        .Field("dragResponse", &UIDragMover::dragResponse)
        .Field("momentumGain", &UIDragMover::momentumGain);
    // The size limits are four independent ints, starting at 100 and 100000. Whoever sets them
    // through these names has to keep each minimum at or below its maximum.
    engine::Class<UIDragResizer>("UIDragResizer")
        .Base<engine::MonoBehaviour>()
        .Method("OnDragStart", &UIDragResizer::OnDragStart)
        .Method("OnDrag", &UIDragResizer::OnDrag)
        .Method("OnDragEnd", &UIDragResizer::OnDragEnd)
        .Field("pivot", &UIDragResizer::pivot)
        .Field("minWidth", &UIDragResizer::minWidth)
        .Field("minHeight", &UIDragResizer::minHeight)
        .Field("maxWidth", &UIDragResizer::maxWidth)
        .Field("maxHeight", &UIDragResizer::maxHeight);
    // Binds fields alone. The view's Press(), Drag() and Scroll() are ordinary methods, while the
    // input names are bound on UIDragCameraTarget, which holds a handle to the view.
    engine::Class<UIDraggableView>("UIDraggableView")
        .Base<engine::MonoBehaviour>()
        .Field("wheelFactor", &UIDraggableView::wheelFactor)
        .Field("dragResponse", &UIDraggableView::dragResponse)
        .Field("easeDragStart", &UIDraggableView::easeDragStart);
    engine::Class<UIDragCameraTarget>("UIDragCameraTarget")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &UIDragCameraTarget::OnPress)
        .Method("OnDrag", &UIDragCameraTarget::OnDrag)
        .Method("OnScroll", &UIDragCameraTarget::OnScroll);
    engine::Class<UIPressEffect>("UIPressEffect")
        .Base<engine::MonoBehaviour>()
        .Method("OnHover", &UIPressEffect::OnHover)
        .Method("OnPress", &UIPressEffect::OnPress)
        .Method("OnSelect", &UIPressEffect::OnSelect)
        .Field("duration", &UIPressEffect::duration);
    // The three effects bind no members of their own; the handlers and the duration come from
    // UIPressEffect, registered just above.
    engine::Class<UIPressOffset>("UIPressOffset").Base<UIPressEffect>();
    engine::Class<UIPressRotation>("UIPressRotation").Base<UIPressEffect>();
    engine::Class<UIPressScale>("UIPressScale").Base<UIPressEffect>();
    engine::Class<UIDragDropContainer>("UIDragDropContainer").Base<engine::MonoBehaviour>();
    engine::Class<UIDragDropParent>("UIDragDropParent").Base<engine::MonoBehaviour>();
}

}  // namespace uikit
