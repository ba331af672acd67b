// The scene's root of entity objects (the entity container) and the table of
// the objects under it: the root objects of the registered scene entities.
//
//   SceneRoot::ActivateAll();   // every entity's object shown, in view or not
//
// Main thread only.
#pragma once

namespace scene {

class SceneRoot {
public:
    // Activates the root object of every entity in the entity table, also
    // those the view's culling hid: a camera sequence that moves the view
    // away from the own character finds the scene's objects there.
    static void ActivateAll();
};

}  // namespace scene
