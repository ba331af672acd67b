// Test scenes of the login front end, drawn with the development skin:
// the login panel, the server selection window with a sample list (its
// server popup open) and the role creation screen.
#pragma once

namespace app {

inline constexpr const char* kLoginPanelScene = "LoginPanel";
inline constexpr const char* kServerSelectScene = "ServerSelect";
inline constexpr const char* kRoleCreationScene = "RoleCreation";

void BuildLoginPanelScene();
void BuildServerSelectScene();
void BuildRoleCreationScene();

}  // namespace app
