// Shared by the tests that build the login scene: the classes and the UI
// kit's services it needs, on a 1136 x 640 screen, and the development
// resources under a data folder of the test's own.
#pragma once

#include <filesystem>
#include <system_error>

#include "boot/start/StartServices.h"
#include "engine/core/Application.h"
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

// The phone's data folder `folder` (writable: the preferences go there) with
// the development resources (devdata's res/) as its downloaded ones, so that
// the login scene finds its bundle, pictures and effects.
inline void UseDevResources(const std::filesystem::path& folder, const std::filesystem::path& devdata) {
    std::filesystem::create_directories(folder);
    std::error_code ignored;
    std::filesystem::remove(folder / "res", ignored);
    std::filesystem::create_directory_symlink(devdata / "res", folder / "res");
    engine::Application::SetPersistentDataPath(folder.string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
}

}  // namespace boot::test
