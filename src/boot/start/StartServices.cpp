#include "boot/start/StartServices.h"

#include "boot/start/LoginBackdrop.h"
#include "boot/start/SDKInterface.h"
#include "boot/start/SplashScreen.h"
#include "boot/start/StartupBehaviour.h"
#include "boot/start/VirtualJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace boot {

void RegisterStartTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Class<SDKInterface>("SDKInterface")
        .Base<engine::MonoBehaviour>()
        .Method("OnMessage", &SDKInterface::OnMessage)
        .Method("OnNetworkLostConfirmed", &SDKInterface::OnNetworkLostConfirmed);
    engine::Class<StartupBehaviour>("StartupBehaviour")
        .Base<engine::MonoBehaviour>()
        .Method("RetryEnter", &StartupBehaviour::RetryEnter)
        .Method("ResumeEnter", &StartupBehaviour::ResumeEnter)
        .Method("ResetTimestamps", &StartupBehaviour::ResetTimestamps)
        .Method("ResetSession", &StartupBehaviour::ResetSession);
    engine::Class<SplashScreen>("SplashScreen").Base<engine::MonoBehaviour>().Method("Finish", &SplashScreen::Finish);
    engine::Class<StartupSettings>("StartupSettings").Base<engine::MonoBehaviour>();
    engine::Class<VirtualJoystick>("VirtualJoystick").Base<engine::MonoBehaviour>();
    engine::Class<LoginBackdrop>("LoginBackdrop")
        .Base<engine::MonoBehaviour>()
        .Method("LayoutTiles", &LoginBackdrop::LayoutTiles)
        .Method("ShowTile", &LoginBackdrop::ShowTile)
        .Method("LoadLayers", &LoginBackdrop::LoadLayers);
    engine::Class<LoginStartScreen>("LoginStartScreen").Base<engine::MonoBehaviour>();
}

void InstallStartServices() { InstallSdkServices(); }

}  // namespace boot
