// The login scene as the front end's screens need it: the UI root with the
// login flow's object, under it the login screens (the login panel and the
// server selection window with its popup and references) and the role
// creation screen, the role model stage, and the world root behind the
// windows (the login backdrop's).
// The start-up side builds it in its login scene; the test scenes and the
// tests build it on its own with a pump that ticks the resource loader and
// the channels (which the start-up behaviour does in the game).
#pragma once

#include <filesystem>

#include "boot/login/LoginFlow.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/RoleCreation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace boot {

// The scene's own sizes of the buttons it makes for the screens (the
// login atlas draws its sprites these sizes).
inline constexpr int kPopupWidth = 1000, kPopupHeight = 560;
inline constexpr int kCloseSize = 52;
inline constexpr int kEnterWidth = 220, kEnterHeight = 66;
inline constexpr int kDiceWidth = 60, kDiceHeight = 44;
inline constexpr int kCreateWidth = 180, kCreateHeight = 64;

struct LoginSceneObjects {
    engine::Handle<engine::GameObject> uiRoot;
    engine::Handle<LoginFlow> flow;
    engine::Handle<engine::GameObject> loginScreens;
    engine::Handle<engine::GameObject> world;
    engine::Handle<LoginPanel> panel;
    engine::Handle<engine::GameObject> serverWindowObject;
    engine::Handle<engine::GameObject> roleCreationObject;
    engine::Handle<RoleCreationPanel> rolePanel;
    engine::Handle<engine::GameObject> stage;
    engine::Handle<uikit::UIInput> nameField;
    engine::Handle<uikit::UILabel> errorLabel;
};

// Ticks the resource loader and, unless the server selection window does
// it, the event channels once a frame.
class LoginPump : public engine::MonoBehaviour {
protected:
    void Update() override;
};

// Builds the objects in the current scene; its root, the login flow, loads
// the scene's bundle (the login atlas) through the resource loader. With the
// development sample folder given (tools/devdata's output), its skin
// becomes the shared atlas A when none is there. withPump adds a LoginPump
// (only where no start-up behaviour runs).
LoginSceneObjects BuildLoginScene(const std::filesystem::path& devSkinFolder, bool withPump);

// A server list of three zones for the test scenes and the golden images.
extern const char* const kSampleServerList;
// The server selection window with the sample list, its server popup open.
void ShowSampleServerSelect(LoginSceneObjects& scene);
// The role creation screen as the no-role signal shows it (once the login
// atlas is in).
void ShowRoleCreation(LoginSceneObjects& scene);

}  // namespace boot
