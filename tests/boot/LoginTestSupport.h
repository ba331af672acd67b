// Shared by the tests that build the login scene: the classes and the UI
// kit's services it needs, on a 1136 x 640 screen.
#pragma once

#include "boot/start/StartServices.h"
#include "engine/input/Screen.h"
#include "ui/RegisterTypes.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/text/UITextKit.h"

namespace boot::test {

inline void SetUpLoginUi() {
    ui::RegisterTypes();
    RegisterStartTypes();
    uikit::InstallTextServices();
    uikit::InstallInputServices();
    uikit::InstallInteractionServices();
    engine::Screen::SetResolution(1136, 640, false);
}

}  // namespace boot::test
