#include "uikit/interaction/UILayoutTypes.h"

#include "engine/core/Reflection.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/interaction/UITableLayout.h"
#include "uikit/tween/UIPositionSpring.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace uikit {

void RegisterLayoutTypes() {
    // layouts
    engine::Class<UIGridLayout>("UIGridLayout")
        .Base<engine::MonoBehaviour>()
        .Method("Reposition", &UIGridLayout::Reposition)
        .Field("arrangement", &UIGridLayout::arrangement)
        .Field("sorting", &UIGridLayout::sorting)
        .Field("pivot", &UIGridLayout::pivot)
        .Field("maxPerLine", &UIGridLayout::maxPerLine)
        .Field("cellWidth", &UIGridLayout::cellWidth)
        .Field("cellHeight", &UIGridLayout::cellHeight)
        .Field("animateSmoothly", &UIGridLayout::animateSmoothly)
        .Field("hideInactive", &UIGridLayout::hideInactive)
        .Field("keepWithinPanel", &UIGridLayout::keepWithinPanel);
    engine::Class<UITableLayout>("UITableLayout")
        .Base<engine::MonoBehaviour>()
        .Method("Reposition", &UITableLayout::Reposition)
        .Field("columns", &UITableLayout::columns)
        .Field("direction", &UITableLayout::direction)
        .Field("sorting", &UITableLayout::sorting)
        .Field("hideInactive", &UITableLayout::hideInactive)
        .Field("keepWithinPanel", &UITableLayout::keepWithinPanel);

    // tweens and springs (abstract base: no factory)
    engine::Class<UIPositionSpring>("UIPositionSpring")
        .Base<engine::MonoBehaviour>()
        .Field("strength", &UIPositionSpring::strength)
        .Field("worldSpace", &UIPositionSpring::worldSpace)
        .Field("useRealTime", &UIPositionSpring::useRealTime);
    engine::Class<UIAlphaTween>("UIAlphaTween")
        .Base<engine::MonoBehaviour>()
        .Field("from", &UIAlphaTween::from)
        .Field("to", &UIAlphaTween::to);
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
