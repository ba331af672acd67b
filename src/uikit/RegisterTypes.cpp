/*
 * Registers the UI toolkit's component classes with the engine's reflection under string names,
 * each with its base class and, for some, a chosen set of methods and fields. The engine's own
 * types go in first, and a base from this toolkit is registered before the classes here that
 * derive from it. Text, interaction and layout types are added by functions of their own, called
 * from the same routine. A static flag makes every call after the first return at once.
 */
#include "uikit/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "engine/core/RegisterTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIDebugOverlay.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIElement.h"
#include "uikit/UIEngineSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UIPropertyBinding.h"
#include "uikit/UIRealClock.h"
#include "uikit/UIScreenAnchor.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/interaction/UILayoutTypes.h"
#include "uikit/panel/UICameraFit.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/panel/UIScreenStretch.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/panel/UITooltipBox.h"
#include "uikit/text/UITextKit.h"

namespace uikit {

void RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made from within one of the functions below returns at
    // once. If a registration throws, the flag stays set and a later call does not try again.
    registered = true;
    // The classes below name engine::MonoBehaviour as their base, directly or through
    // UIAnchoredRect, so the engine's types come first.
    engine::RegisterTypes();

    // elements and sprites
    engine::Class<UIAnchoredRect>("UIAnchoredRect").Base<engine::MonoBehaviour>();
    // The strings are separate from the C++ names: the compiler checks &UIElement::MarkAsChanged
    // but not the text beside it. After a rename in C++ the text keeps the old name until it is
    // changed by hand, so the two have to be edited together.
    engine::Class<UIElement>("UIElement")
        .Base<UIAnchoredRect>()
        .Method("OnApplicationPause", &UIElement::OnApplicationPause)
        .Method("MakePixelPerfect", &UIElement::MakePixelPerfect)
        .Method("MarkAsChanged", &UIElement::MarkAsChanged);
    // UIElement's methods are not listed again for the sprite classes; the link to them is the
    // type given in Base. The chain runs from UIAnchoredRect through UIElement and UIAtlasSprite
    // to the two legacy sprites, and the order of these registrations follows it.
    engine::Class<UIAtlasSprite>("UIAtlasSprite")
        .Base<UIElement>()
        .Field("spriteName", &UIAtlasSprite::spriteName)
        .Field("fillAmount", &UIAtlasSprite::fillAmount);
    engine::Class<UILegacyFilledSprite>("UILegacyFilledSprite").Base<UIAtlasSprite>();
    engine::Class<UILegacySlicedSprite>("UILegacySlicedSprite").Base<UIAtlasSprite>();
    engine::Class<UIEngineSprite>("UIEngineSprite").Base<UIElement>();
    // The rate is registered as framerate here, while UISpriteFrameAnimation below registers its
    // own as framesPerSecond, so a field name meant for one does not fit the other.
    engine::Class<UIEngineSpriteAnimation>("UIEngineSpriteAnimation")
        .Base<engine::MonoBehaviour>()
        .Field("framerate", &UIEngineSpriteAnimation::framerate);
    engine::Class<UISpriteFrameAnimation>("UISpriteFrameAnimation")
        .Base<engine::MonoBehaviour>()
        .Method("Restart", &UISpriteFrameAnimation::Restart)
        .Field("framesPerSecond", &UISpriteFrameAnimation::framesPerSecond);
    engine::Class<UITextureQuad>("UITextureQuad").Base<UIElement>();
    engine::Class<UISpriteAtlas>("UISpriteAtlas").Base<engine::MonoBehaviour>();
    // panels, draw calls and screen roots
    engine::Class<UIRenderPanel>("UIRenderPanel").Base<UIAnchoredRect>();
    engine::Class<UIDrawCall>("UIDrawCall").Base<engine::MonoBehaviour>();
    // Only the members named here are registered; a field added to the class does not appear by
    // itself and needs its own Field line.
    engine::Class<UIScreenRoot>("UIScreenRoot")
        .Base<engine::MonoBehaviour>()
        .Field("scalingStyle", &UIScreenRoot::scalingStyle)
        .Field("manualHeight", &UIScreenRoot::manualHeight)
        .Field("minimumHeight", &UIScreenRoot::minimumHeight)
        .Field("maximumHeight", &UIScreenRoot::maximumHeight);
    engine::Class<UIScreenAnchor>("UIScreenAnchor")
        .Base<engine::MonoBehaviour>()
        .Method("ScreenSizeChanged", &UIScreenAnchor::ScreenSizeChanged)
        .Field("side", &UIScreenAnchor::side)
        .Field("runOnlyOnce", &UIScreenAnchor::runOnlyOnce);
    // Shares ScreenSizeChanged and runOnlyOnce with UIScreenAnchor by name only. Both classes are
    // registered directly on engine::MonoBehaviour, so each lists its own, and a change to one
    // list does not reach the other.
    engine::Class<UIScreenStretch>("UIScreenStretch")
        .Base<engine::MonoBehaviour>()
        .Method("ScreenSizeChanged", &UIScreenStretch::ScreenSizeChanged)
        .Field("style", &UIScreenStretch::style)
        .Field("runOnlyOnce", &UIScreenStretch::runOnlyOnce);
    engine::Class<UIOrthoCameraFit>("UIOrthoCameraFit").Base<engine::MonoBehaviour>();
    engine::Class<UIViewportCamera>("UIViewportCamera")
        .Base<engine::MonoBehaviour>()
        .Field("fullSize", &UIViewportCamera::fullSize);
    // animation, binding, tooltips and debugging
    engine::Class<UIPanelSpring>("UIPanelSpring").Base<engine::MonoBehaviour>();
    engine::Class<UIAlphaAnimator>("UIAlphaAnimator")
        .Base<engine::MonoBehaviour>()
        .Field("alpha", &UIAlphaAnimator::alpha);
    engine::Class<UIColorAnimator>("UIColorAnimator")
        .Base<engine::MonoBehaviour>()
        .Field("color", &UIColorAnimator::color);
    engine::Class<UIRealClock>("UIRealClock").Base<engine::MonoBehaviour>();
    engine::Class<UIPropertyBinding>("UIPropertyBinding")
        .Base<engine::MonoBehaviour>()
        .Method("OnValidate", &UIPropertyBinding::OnValidate);
    engine::Class<UITooltipBox>("UITooltipBox").Base<engine::MonoBehaviour>();
    engine::Class<UIDebugOverlay>("UIDebugOverlay")
        .Base<engine::MonoBehaviour>()
        .Method("OnGUI", &UIDebugOverlay::OnGUI);

    // the text layer
    RegisterTextTypes();
    // Runs after the elements, panels and animators but before UICamera and UIEventRelay, so a
    // type registered in there finds UIElement already registered as a possible base, but not yet
    // UICamera.
    RegisterInteractionTypes();
    // the input layer: event cameras and relays
    engine::Class<UICamera>("UICamera")
        .Base<engine::MonoBehaviour>()
        .Method("OnApplicationPause", &UICamera::OnApplicationPause)
        .Field("raycastMode", &UICamera::raycastMode)
        .Field("eventLayerMask", &UICamera::eventLayerMask)
        .Field("showDebugOverlay", &UICamera::showDebugOverlay)
        .Field("mouseEnabled", &UICamera::mouseEnabled)
        .Field("touchEnabled", &UICamera::touchEnabled)
        .Field("multiTouchEnabled", &UICamera::multiTouchEnabled)
        .Field("keyboardEnabled", &UICamera::keyboardEnabled)
        .Field("controllerEnabled", &UICamera::controllerEnabled)
        .Field("tooltipStaysOnMove", &UICamera::tooltipStaysOnMove)
        .Field("tooltipDelay", &UICamera::tooltipDelay)
        .Field("mouseDragThreshold", &UICamera::mouseDragThreshold)
        .Field("mouseClickThreshold", &UICamera::mouseClickThreshold)
        .Field("touchDragThreshold", &UICamera::touchDragThreshold)
        .Field("touchClickThreshold", &UICamera::touchClickThreshold)
        .Field("raycastRange", &UICamera::raycastRange)
        .Field("scrollAxis", &UICamera::scrollAxis)
        .Field("verticalAxis", &UICamera::verticalAxis)
        .Field("horizontalAxis", &UICamera::horizontalAxis)
        .Field("submitKeyPrimary", &UICamera::submitKeyPrimary)
        .Field("submitKeySecondary", &UICamera::submitKeySecondary)
        .Field("cancelKeyPrimary", &UICamera::cancelKeyPrimary)
        .Field("cancelKeySecondary", &UICamera::cancelKeySecondary);
    // Registers the handlers alone, with no fields. Each &UIEventRelay:: expression picks a member
    // by its name, so adding an overload of one of these handlers can make it ambiguous and call
    // for a cast.
    engine::Class<UIEventRelay>("UIEventRelay")
        .Base<engine::MonoBehaviour>()
        .Method("OnSubmit", &UIEventRelay::OnSubmit)
        .Method("OnClick", &UIEventRelay::OnClick)
        .Method("OnDoubleClick", &UIEventRelay::OnDoubleClick)
        .Method("OnHover", &UIEventRelay::OnHover)
        .Method("OnPress", &UIEventRelay::OnPress)
        .Method("OnSelect", &UIEventRelay::OnSelect)
        .Method("OnScroll", &UIEventRelay::OnScroll)
        .Method("OnDrag", &UIEventRelay::OnDrag)
        .Method("OnDrop", &UIEventRelay::OnDrop)
        .Method("OnKey", &UIEventRelay::OnKey);

    // the interaction layer: toggles, layouts, popup lists, tweens, springs
    RegisterLayoutTypes();
}

}  // namespace uikit
