// The client's main job: the game's start-up. Before the first frame it
// starts the native side (its settings, the bundle, the send-message route
// to the "SDKInterface" object's "OnMessage", the application launch); the
// start scene holds the start-up behaviour (tables, loader, connection pump)
// and the splash, which leads to the login scene. There the sign-in screens
// of the account service open; once the native sign-in succeeded the login
// front end takes over (server selection, role, entering), and the loading
// screen ends the headless run.
//
// Each step writes one log line ("client: ..."). Headless, a message box
// is logged; with --server it also ends the run, since nobody can answer it.
#pragma once

#include "Options.h"

namespace app {

inline constexpr const char* kLoginScene = "Login";

// Registers the start and login scenes.
void RegisterMainJobScenes();
// Before the first frame.
void StartMainJob(const ClientOptions& options);
// After the run: 0, or 1 after a summary line when a step asked for on the
// command line did not get through (the update, the tables with
// --resources, the sign-in path with --server).
int FinishMainJob();

}  // namespace app
