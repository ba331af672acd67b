// Module44's shared state of the map event on map 40001: the stack of
// fading picture popups with the heights finished ones gave back, the walk
// to the event's map point and the approach of entity 100. The main scene,
// the local player and other modules read or call it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ui {
class NamedPopupEntry;
}

namespace features {

class Module44Data {
public:
    static constexpr float kWalkReach = 20, kPointReach = 10;

    static inline std::optional<std::vector<std::shared_ptr<ui::NamedPopupEntry>>> popups;
    static inline std::optional<std::vector<int32_t>> freeHeights;
    static inline bool walking = false;
    static inline engine::Vector2 walkTarget{1050, 495};
    static inline bool approaching = false;

    static void ShowImagePopup(const std::string& pictureName);
    // A height given back first (first in, first out), else by the number
    // of popups: 150, 115, then 90.
    static int32_t TakePopupHeight();
    // Takes finished popups out, giving their heights back once each.
    static void PurgePopups();
    static void StartWalk();
    static void CheckWalkArrived();
    static void OnPointReached(float x, float y);
    // Sends the local player to entity 100 unless it is dead or already on
    // its way (approaching).
    static void PickTarget();
    // The own character's step of the event, every 30 ticks while the
    // event's subscription lasts (none without a local player).
    static void StepLocalPlayer();
    // Takes StepLocalPlayer off the shared channel (the banner's expiry, a
    // confirmed leave of map 40001).
    static void StopLocalPlayerStep();
    // The own character stood at the walk target: the walk ends.
    static void EndWalk();
    static void ResetForTests();
};

}  // namespace features
