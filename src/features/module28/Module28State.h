// Module28's class-wide store: the entry the server asked to preview, the
// module's configuration table, the last states of its two collections
// (read by its windows, tiles and panels), the top level of the second
// collection, and the two pools of scene objects the player model builders
// use (installed as the scene's model object pools, emptied by the
// session reset).
//
//   if (Module28State::Owns(2003)) ...
//   std::string text = Module28State::LevelText(15);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/resources/Json.h"
#include "scene/player/ModelObjectPools.h"

namespace net {
class Msg0959;
class Msg0960;
}  // namespace net

namespace features {

class Module28State {
public:
    // Field 1 of the last open reply; read and reset by the main window.
    static inline int32_t PendingId = 0;
    // The last first-collection list the main window applied (none before).
    static inline std::shared_ptr<net::Msg0960> LastList;
    // The entry in the main window's detail area and the entry in use (0 = none).
    static inline int32_t ShownEntry = 0;
    static inline int32_t ActiveEntry = 0;
    // The last second-collection state the second window showed (none before).
    static inline std::shared_ptr<net::Msg0959> SecondState;
    // The second collection's top level, read when an upgrade panel starts.
    static inline int32_t MaxLevel = 0;

    // The module's table, looked up again while it is missing.
    static const framework::JsonValue* Config();
    // Whether the last list holds the entry (false before any list).
    static bool Owns(int32_t id);
    // The level's tier and stage texts in the level format.
    static std::string LevelText(int32_t level);

    // The pools.
    static bool IsMissing(int32_t id);
    static void ClearPools();
    static void Put(int32_t id, const engine::Handle<engine::GameObject>& object);
    static engine::Handle<engine::GameObject> Take(int32_t id, bool fromPool);
    static void AddTemplate(int32_t id, const engine::Handle<engine::GameObject>& object);
    static std::size_t PoolSize(int32_t id);

    // Forgets everything (tests, a new session).
    static void ResetForTests();

private:
    static inline std::shared_ptr<const framework::JsonValue> config_;
    static inline std::map<int32_t, std::vector<engine::Handle<engine::GameObject>>> pool_;
    static inline std::map<int32_t, engine::Handle<engine::GameObject>> templates_;
};

// The pools as the scene's model builders reach them.
scene::IModelObjectPools& Module28Pools();

}  // namespace features
