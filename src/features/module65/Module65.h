// Module65's parts that the framework's code reaches: its main window
// (whose atlas is requested on every window request that names it), its
// state on a player's record (PlayerData.Module65State, filled for the own
// character from the own-character record), its shared data's entity list,
// and the refresh of those entities after a server-time sync on its map.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/mvc/Services.h"

namespace framework {
class PlayerData;
}

namespace features {

inline constexpr const char* kModule65WindowName = "Module65Window";
// The map on which a server-time sync refreshes the module's entities.
inline constexpr int32_t kModule65MapId = 30001;

struct Module65State {
    bool Flag = false;
    int64_t Id = 0;
    std::optional<std::string> Text;
};
Module65State& Module65StateOf(framework::PlayerData& player);

// An entity that Module65 keeps in its list.
class IModule65Entity {
public:
    virtual ~IModule65Entity() = default;
    virtual void Refresh() = 0;
};

class Module65Data {
public:
    // The class-wide entity list; none until the module makes it.
    static inline std::optional<std::vector<std::shared_ptr<IModule65Entity>>> Entities;
    // Refreshes every entity of the list, in list order; nothing without it.
    static void RefreshEntities();
};

// ServerTimeHooks.AfterSync's part of the module: on its map the entities
// refresh, elsewhere nothing happens.
class Module65ServerTime final : public framework::IServerTimeListener {
public:
    void AfterServerTimeSet(int32_t mapId) override;
};
Module65ServerTime& Module65ServerTimeListener();

// Its window (and that window's atlas-first rule) and its part of the
// own-character record.
void RegisterModule65();

}  // namespace features
