// The display filter's view of the running scene: the entity registry's
// players and entities, the view's screen rectangle, the own character's
// map and route planner and the scene state's map flags. A filter state
// of 0 shows a scene entity in its hidden display mode; the players' six
// attachments are their table attachment, title, ornaments, back part,
// pieces and trail.
#pragma once

namespace features {

class IDisplayScene;

IDisplayScene& SceneDisplayTargets();

}  // namespace features
