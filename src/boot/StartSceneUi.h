// The start scene's view: the component on the start-up object that holds
// the references the start-up parts on the same object take their views
// from (the resource updater among them): one further reference, the
// progress meter, the error label and the status label, set by the scene
// that builds them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/text/UILabel.h"

namespace boot {

class StartSceneUi : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> further;
    engine::Handle<uikit::UIProgressMeter> meter;
    engine::Handle<uikit::UILabel> errorLabel;
    engine::Handle<uikit::UILabel> statusLabel;
};

}  // namespace boot
