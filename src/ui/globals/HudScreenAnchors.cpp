/*
 * Holds the HUD's anchor objects in static handles shared by its users. Place fills them and moves
 * the objects to the edges of a virtual screen centred on the origin, At reads an anchor's current
 * position to derive a layout position, and Reset empties the handles.
 */
#include "ui/globals/HudScreenAnchors.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"

namespace ui {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;

Handle<GameObject> HudScreenAnchors::TopLeftAnchor;
Handle<GameObject> HudScreenAnchors::TopRightAnchor;
Handle<GameObject> HudScreenAnchors::TopCentreAnchor;
Handle<GameObject> HudScreenAnchors::BottomLeftAnchor;
Handle<GameObject> HudScreenAnchors::BottomRightAnchor;
Handle<GameObject> HudScreenAnchors::BottomCentreAnchor;
Handle<GameObject> HudScreenAnchors::MainBar;

namespace {

// A null object still overwrites the slot, so no handle from an earlier Place survives.
void Put(Handle<GameObject>& slot, GameObject* object, int32_t x, int32_t y) {
    slot = Handle<GameObject>(object);
    if (object != nullptr) object->transform()->SetLocalPosition(Vector3(float(x), float(y), 0));
}

}  // namespace

void HudScreenAnchors::Place(GameObject* topLeft, GameObject* topRight, GameObject* topCentre, GameObject* bottomLeft,
                             GameObject* bottomRight, GameObject* bottomCentre) {
    // Integer halves: 960 x 640 puts the top left anchor at (-480, 320).
    const int32_t w = framework::SceneMath::ScreenWidth / 2;
    const int32_t h = framework::SceneMath::ScreenHeight / 2;
    Put(TopLeftAnchor, topLeft, -w, h);
    Put(TopRightAnchor, topRight, w, h);
    Put(TopCentreAnchor, topCentre, 0, h);
    Put(BottomLeftAnchor, bottomLeft, -w, -h);
    Put(BottomRightAnchor, bottomRight, w, -h);
    Put(BottomCentreAnchor, bottomCentre, 0, -h);
}

Vector3 HudScreenAnchors::At(GameObject* anchor, Vector3 offset) {
    Vector3 p(0, 0, 0);
    if (anchor != nullptr) p = anchor->transform()->localPosition();
    // Truncation is toward zero and spares the offset: x -480.6 with offset 10.5 gives -469.5.
    return Vector3(std::trunc(p.x) + offset.x, std::trunc(p.y) + offset.y, std::trunc(p.z) + offset.z);
}

void HudScreenAnchors::Reset() {
    TopLeftAnchor = nullptr;
    TopRightAnchor = nullptr;
    TopCentreAnchor = nullptr;
    BottomLeftAnchor = nullptr;
    BottomRightAnchor = nullptr;
    BottomCentreAnchor = nullptr;
    // Place does not set this one, yet it is dropped with the others.
    MainBar = nullptr;
}

}  // namespace ui
