// The input layer of the kit (event camera, event relay, event delegates)
// plugs into the layer below it here: call InstallInputLinks once before
// building UI (the client does at start; tests after resetting the links).
// It fills the event-camera slots of UIKitLinks (the event cameras' engine
// cameras, the event camera for new UI cameras, the hovered object, the
// screen-resize notification). Calling it again changes nothing.
#pragma once

namespace uikit {

void InstallInputLinks();

}  // namespace uikit
