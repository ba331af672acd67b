// The handler of map 30201, which the feature module of that map installs:
// the own character's host runs it when the character lands from a leap
// there and when it dies there (ILocalPlayerHost::RunMap30201Handler); the
// map entry sets the map up through it when the map is entered; the players
// of the map take their name colours from it, by their groups.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace scene {

// None installed: nothing runs.
class IMap30201Handler {
public:
    static constexpr const char* kServiceName = "scene::IMap30201Handler";
    virtual ~IMap30201Handler() = default;
    virtual void Run() = 0;
    // The entered map's set-up: its plain walk data.
    virtual void SetUp() = 0;
    // The name colour of a player of the group (the own group's or
    // another's).
    virtual engine::Color NameColour(int64_t groupId) const = 0;
};

}  // namespace scene
