// The start scene's view references: the component on the start-up object
// from which the installer, the resource updater and the client check take
// the progress meter and the two labels of the start screen. Its fields are
// set where the scene is built; a start screen without them shows its
// progress on the loading overlay only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace uikit {
class UILabel;
class UIProgressMeter;
}  // namespace uikit

namespace boot {

class StartSceneUi : public engine::MonoBehaviour {
public:
    // The start screen's root object.
    engine::Handle<engine::GameObject> screen;
    engine::Handle<uikit::UIProgressMeter> meter;
    // Shows the shipped files that could not be copied.
    engine::Handle<uikit::UILabel> errorLabel;
    // Shows the file being copied or downloaded.
    engine::Handle<uikit::UILabel> statusLabel;
};

}  // namespace boot
