// The engine's built-in shapes, as a game object with their mesh, a
// renderer and the collider of their shape:
//   Sphere  radius 0.5 around the origin, with a SphereCollider (radius 0.5)
//   Cube    1 x 1 x 1 around the origin, with a BoxCollider (size 1)
// The renderer draws the shape with the default material ("Unlit/Texture",
// white); the meshes are made once and shared by every shape of their kind.
// Front faces wind clockwise seen from outside, as the renderer wants them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Sphere = 0, Cube = 3 };

// The shared mesh of the shape.
Handle<Mesh> PrimitiveMesh(PrimitiveType type);
// A new game object "Sphere" or "Cube" in the scene.
Handle<GameObject> CreatePrimitive(PrimitiveType type);

}  // namespace engine
