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
#include "uikit/panel/UICameraFit.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/panel/UIScreenStretch.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/panel/UITooltipBox.h"

namespace uikit {

void RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::RegisterTypes();

    // elements and sprites
    engine::Class<UIAnchoredRect>("UIAnchoredRect").Base<engine::MonoBehaviour>();
    engine::Class<UIElement>("UIElement")
        .Base<UIAnchoredRect>()
        .Method("OnApplicationPause", &UIElement::OnApplicationPause)
        .Method("MakePixelPerfect", &UIElement::MakePixelPerfect)
        .Method("MarkAsChanged", &UIElement::MarkAsChanged);
    engine::Class<UIAtlasSprite>("UIAtlasSprite")
        .Base<UIElement>()
        .Field("spriteName", &UIAtlasSprite::spriteName)
        .Field("fillAmount", &UIAtlasSprite::fillAmount);
    engine::Class<UILegacyFilledSprite>("UILegacyFilledSprite").Base<UIAtlasSprite>();
    engine::Class<UILegacySlicedSprite>("UILegacySlicedSprite").Base<UIAtlasSprite>();
    engine::Class<UIEngineSprite>("UIEngineSprite").Base<UIElement>();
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
}

}  // namespace uikit
