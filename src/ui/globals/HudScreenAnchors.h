// The six screen anchors the main screen's HUD is laid out against: the
// corners and edge centres of the virtual screen (SceneMath::ScreenWidth x
// ScreenHeight, 960 x 640 by default). The main scene's start-up finds the
// anchor objects and hands them to Place before the HUD controller is made;
// the HUD controller (Module82Controller derives from this class, so they
// are its statics), the game globals' HUD measurement and the map panels
// read them. Main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace ui {

class HudScreenAnchors {
public:
    static engine::Handle<engine::GameObject> TopLeftAnchor;
    static engine::Handle<engine::GameObject> TopRightAnchor;
    static engine::Handle<engine::GameObject> TopCentreAnchor;
    static engine::Handle<engine::GameObject> BottomLeftAnchor;
    static engine::Handle<engine::GameObject> BottomRightAnchor;
    static engine::Handle<engine::GameObject> BottomCentreAnchor;
    // The main bar at the bottom of the screen (the chat strip's bar, handed
    // in by the chat window as it builds it), which slides down out of view
    // with the HUD's side panel and back.
    static engine::Handle<engine::GameObject> MainBar;

    // Stores the six objects (any may be missing) and puts each at its place
    // on the virtual screen: (+-W/2, +-H/2), (0, +-H/2), halves truncated.
    static void Place(engine::GameObject* topLeft, engine::GameObject* topRight, engine::GameObject* topCentre,
                      engine::GameObject* bottomLeft, engine::GameObject* bottomRight,
                      engine::GameObject* bottomCentre);
    // A layout position at an anchor plus an offset: the anchor's local
    // position truncated to whole units on each axis, plus the offset. A
    // missing anchor counts as the origin.
    static engine::Vector3 At(engine::GameObject* anchor, engine::Vector3 offset);
    static void Reset();
};

}  // namespace ui
