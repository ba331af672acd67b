// Module65's parts that the framework's code reaches: its main window
// (whose atlas is requested on every window request that names it), its
// state on a player's record (filled for the own character from the
// own-character record) and the refresh of its labelled entities after a
// server-time sync on its map. The state record and the shared store are
// in features/module65/Module65Data.h.
#pragma once

#include <cstdint>

#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Services.h"

namespace features {

class IModule65Hud;

inline constexpr const char* kModule65WindowName = names::kModule65WindowName;
// The map on which a server-time sync refreshes the module's entities.
inline constexpr int32_t kModule65MapId = names::kModule65MapId;

// ServerTimeHooks.AfterSync's part of the module: on its map the labelled
// entities refresh, elsewhere nothing happens.
class Module65ServerTime final : public framework::IServerTimeListener {
public:
    void AfterServerTimeSet(int32_t mapId) override;
};
Module65ServerTime& Module65ServerTimeListener();

// Its window (and that window's atlas-first rule) and its part of the
// own-character record.
void RegisterModule65();
// Registers its test scenes (client --scene list names them).
void RegisterModule65Scenes();
// The server-time sync's part, the single windows for the proxy and the
// list window's ranking views.
// Jump 8400's target.
class IModule65JumpTarget;
IModule65JumpTarget& Module65JumpTarget();
void InstallModule65Services();
// The heads-up page as the covering windows and popups hide and show it.
IModule65Hud& Module65HudService();

}  // namespace features
