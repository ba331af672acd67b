/*
 * Connects the start-up's classes with code that knows them by name or by interface.
 * RegisterStartTypes enters components and their callable methods in the reflection table, and
 * InstallStartServices puts small forwarding objects into the service slots and sets the login
 * panel's hook. The forwarders hold no state and pass their calls to static functions of the
 * blocker and the login switcher.
 */
#include "boot/start/StartServices.h"

#include "boot/LoadingWindow.h"
#include "boot/ResourceUpdater.h"
#include "boot/StartupMessageBox.h"
#include "boot/VersionChecker.h"
#include "boot/login/LoginFlow.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/LoginWidgets.h"
#include "boot/login/RoleCreation.h"
#include "boot/login/ServerSelect.h"
#include "boot/start/LoginBackdrop.h"
#include "boot/start/LoginFrontEnd.h"
#include "boot/start/SDKInterface.h"
#include "boot/start/ScreenBlocker.h"
#include "boot/start/SplashScreen.h"
#include "boot/start/StartScreen.h"
#include "boot/start/StartupBehaviour.h"
#include "boot/start/VirtualJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "framework/mvc/Services.h"

namespace boot {

// The flag makes further calls do nothing, so the classes are entered once. Each string is the
// name a caller must use, so renaming a C++ method does not change it, while changing the string
// breaks calls by name.
void RegisterStartTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Class<SDKInterface>("SDKInterface")
        .Base<engine::MonoBehaviour>()
        .Method("OnMessage", &SDKInterface::OnMessage)
        .Method("OnNetworkLostConfirmed", &SDKInterface::OnNetworkLostConfirmed)
        .Method("SetJoystickDirection", &SDKInterface::SetJoystickDirection)
        .Method("OnGameEvent", &SDKInterface::OnGameEvent)
        .Method("OnOpenMarket", &SDKInterface::OnOpenMarket)
        .Method("RequestOrder", &SDKInterface::RequestOrder);
    engine::Class<StartupBehaviour>("StartupBehaviour")
        .Base<engine::MonoBehaviour>()
        .Method("RetryEnter", &StartupBehaviour::RetryEnter)
        .Method("ResumeEnter", &StartupBehaviour::ResumeEnter)
        .Method("ResetTimestamps", &StartupBehaviour::ResetTimestamps)
        .Method("ResetSession", &StartupBehaviour::ResetSession);
    engine::Class<SplashScreen>("SplashScreen").Base<engine::MonoBehaviour>().Method("Finish", &SplashScreen::Finish);
    // Classes entered without methods, like this one, offer no calls by name of their own.
    engine::Class<StartupSettings>("StartupSettings").Base<engine::MonoBehaviour>();
    engine::Class<VirtualJoystick>("VirtualJoystick").Base<engine::MonoBehaviour>();
    engine::Class<LoginBackdrop>("LoginBackdrop")
        .Base<engine::MonoBehaviour>()
        .Method("LayoutTiles", &LoginBackdrop::LayoutTiles)
        .Method("ShowTile", &LoginBackdrop::ShowTile)
        .Method("LoadLayers", &LoginBackdrop::LoadLayers);
    engine::Class<LoginStartScreen>("LoginStartScreen").Base<engine::MonoBehaviour>();
    engine::Class<StartSceneRefs>("StartSceneRefs").Base<engine::MonoBehaviour>();
    engine::Class<StartScreen>("StartScreen")
        .Base<engine::MonoBehaviour>()
        .Method(StartScreen::kBuildMethod, &StartScreen::Build);
    engine::Class<LoginPanel>("LoginPanel")
        .Base<engine::MonoBehaviour>()
        .Method(LoginPanel::kPassAccountMethod, &LoginPanel::PassAccount);
    engine::Class<AnimationEndRelay>("AnimationEndRelay")
        .Base<engine::MonoBehaviour>()
        .Method(AnimationEndRelay::kEndMethod, &AnimationEndRelay::OnAnimationEnd);
    engine::Class<ServerSelectWindow>("ServerSelectWindow")
        .Base<engine::MonoBehaviour>()
        .Method(ServerSelectWindow::kEnableScrollMethod, &ServerSelectWindow::EnableServerScroll);
    // These groups keep their own lists but are covered by the flag above when called from here.
    RegisterLoadingTypes();
    RegisterUpdaterTypes();
    RegisterVersionCheckerTypes();
    RegisterStartupBoxTypes();
}

namespace {
// The front end's blocker is the screen blocker; the message box hides it.
class Blocker final : public IScreenBlocker, public framework::IScreenBlockerHide {
public:
    // Both hide methods end in the same ScreenBlocker::Hide, so a blocker shown through one
    // interface can be hidden through the other.
    void Show(engine::GameObject* owner) override { ScreenBlocker::Show(owner); }
    void Hide() override { ScreenBlocker::Hide(); }
    void HideScreenBlocker() override { ScreenBlocker::Hide(); }
};

// After the native sign-in: the login object's switcher opens the server
// selection.
class FrontEnd final : public ILoginFrontEnd {
public:
    void ShowServerSelect() override { LoginSwitcher::ShowServerSelect(); }
};
}  // namespace

// A second call reuses the objects, since the static locals are created once, and installs the
// same pointers again.
void InstallStartServices() {
    InstallSdkServices();
    static auto* blocker = new Blocker;  // lives to the end of the program, as its slot
    // One object fills two slots, each seeing it through its own base class. The slots get plain
    // pointers, so the object is never deleted here.
    engine::Service<IScreenBlocker>::Install(blocker);
    engine::Service<framework::IScreenBlockerHide>::Install(blocker);
    static auto* frontEnd = new FrontEnd;  // the same
    engine::Service<ILoginFrontEnd>::Install(frontEnd);
    // The login panel's click builds the login query with no login text.
    LoginPanel::applyLoginResult = [] { SDKInterface::ApplyLoginResult(""); };
}

}  // namespace boot
