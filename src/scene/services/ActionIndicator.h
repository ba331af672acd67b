// What the own character is doing on its own: a state icon on the main
// screen (walking to a target, the two states of automatic play), a travel
// button beside it while walking to a target on an ordinary map, and a
// destination marker in the scene at the point walked to. A lazily made
// singleton; the local player, the automatic play, the scene input and the
// guide set its state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
}

namespace scene {

// The action states; a lower value takes precedence over a higher one.
struct ActionIndicatorState {
    static constexpr int32_t AutoPlay = 0;
    static constexpr int32_t AutoPlaySecond = 1;
    static constexpr int32_t Walking = 2;
    static constexpr int32_t None = 3;
    static constexpr int32_t Unused = 4;
    // The constants' names, which are also the icon sprites' names.
    static constexpr std::array<const char*, 5> kNames = {"dev_status_0", "dev_status_1", "dev_status_2",
                                                          "dev_status_-1", "dev_status_4"};
};

// The travel button's offer to travel to the target automatically, made by
// the auto-travel feature. Fallback: nothing happens.
class ITravelOffer {
public:
    static constexpr const char* kServiceName = "scene::ITravelOffer";
    virtual ~ITravelOffer() = default;
    virtual void OfferTravel() = 0;
};

class ActionIndicator {
public:
    // The travel button's picture, which carries its caption (the travel
    // picture the quest hub's travel button shows too).
    static constexpr const char* kTravelSprite = "questhub_travel";
    static constexpr const char* kMarkerFile = "destination_marker";
    static constexpr const char* kPrefabFolder = "uiprefab";
    static constexpr const char* kMarkerAsset = "DestinationMarker";
    static constexpr const char* kMarkerObjectName = "DestinationMarker";

    static ActionIndicator& Instance();
    // Forgets the singleton (its objects stay).
    static void Reset();

    void SetState(int32_t state, bool force);
    int32_t GetState() const { return state; }
    void ShowAt(bool visible, float x, float z);
    void OnMarkerLoaded(framework::LoadParam& asset);
    void OnTravelClick(engine::GameObject* clicked);

    int32_t state = ActionIndicatorState::None;
    engine::Handle<uikit::UIAtlasSprite> icon;
    engine::Handle<uikit::UIAtlasSprite> travelButton;
    engine::Handle<engine::GameObject> marker;
    bool markerVisible = false;
    engine::Vector3 markerPosition{};

    ActionIndicator();

private:
    static std::string MarkerPath();
};

}  // namespace scene
