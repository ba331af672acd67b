// The test scenes' user interface at the design screen: a fresh UI root
// scaled to a fixed height of 640 and the cover size a main-scene start
// measures on that screen (1136 x 640 plus 100 each way).
#pragma once

namespace engine {
class GameObject;
}

namespace features::scenes {

engine::GameObject* ResetDesignScreen();

}  // namespace features::scenes
