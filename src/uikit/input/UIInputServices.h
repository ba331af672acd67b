// The input layer of the kit (event camera, event relay, event delegates)
// offers the layer below it the event cameras (IUIEventCameras: the event
// cameras' engine cameras, the event camera for new UI cameras, the hovered
// object), offers the text input field its selection, camera, on-screen
// keyboard and input method (IUITextInputHost), and forwards the event
// camera's screen-resize notification to the kit's ScreenResized list. The program calls InstallInputServices once at
// start, tests after a reset; calling it again changes nothing.
#pragma once

namespace uikit {

void InstallInputServices();

}  // namespace uikit
