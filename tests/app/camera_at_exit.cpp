// A camera that is still alive when the program ends: the objects that the
// engine still holds are destroyed with its statics, and the camera then
// unregisters from the camera list. Run as its own program (a test checks
// that it ends normally; under the sanitizers a use of freed memory makes
// it fail).
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

int main() {
    auto go = engine::GameObject::Create("Main Camera");
    auto camera = go->AddComponent<engine::Camera>();
    if (!camera || engine::Camera::All().empty()) {
        std::fprintf(stderr, "camera_at_exit: no camera was registered\n");
        return 1;
    }
    // No Engine::Reset: the camera is left to the end of the program.
    std::printf("camera_at_exit: %zu camera(s) alive at exit\n", engine::Camera::All().size());
    return 0;
}
