/*
 * Enters the engine's object, scene, render and audio classes in the reflection table, each under
 * a string equal to its C++ name. Apart from the root, Object, each entry also names its direct
 * base, so together the calls describe one inheritance tree. A base is entered before the classes
 * that name it, an order to keep when adding entries.
 */
#include "engine/core/RegisterTypes.h"

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/GUIElements.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"

namespace engine {

void RegisterTypes() {
    // Lasts for the whole process, so engine::test::Reset can call this before each test. It is
    // set before the first entry, so a nested call would also return at once.
    static bool registered = false;
    if (registered) return;
    registered = true;

    // core
    Class<Object>("Object");
    Class<Component>("Component").Base<Object>();
    Class<Behaviour>("Behaviour").Base<Component>();
    Class<MonoBehaviour>("MonoBehaviour").Base<Behaviour>();
    Class<GameObject>("GameObject").Base<Object>();
    // scene
    Class<Transform>("Transform").Base<Component>().NoFactory();
    Class<Collider>("Collider").Base<Behaviour>();
    Class<BoxCollider>("BoxCollider").Base<Collider>();
    Class<SphereCollider>("SphereCollider").Base<Collider>();
    Class<CapsuleCollider>("CapsuleCollider").Base<Collider>();
    Class<Rigidbody>("Rigidbody").Base<Component>();
    Class<Collider2D>("Collider2D").Base<Behaviour>();
    Class<BoxCollider2D>("BoxCollider2D").Base<Collider2D>();
    // render
    Class<Camera>("Camera").Base<Behaviour>();
    Class<Renderer>("Renderer").Base<Behaviour>();
    Class<MeshFilter>("MeshFilter").Base<Component>();
    Class<MeshRenderer>("MeshRenderer").Base<Renderer>();
    Class<SpriteRenderer>("SpriteRenderer").Base<Renderer>();
    Class<GUITexture>("GUITexture").Base<Behaviour>();
    Class<GUIText>("GUIText").Base<Behaviour>();
    Class<Light>("Light").Base<Behaviour>();
    Class<ParticleSystem>("ParticleSystem").Base<MonoBehaviour>();
    Class<ParticleSystemRenderer>("ParticleSystemRenderer").Base<Renderer>();
    // audio
    Class<AudioSource>("AudioSource").Base<MonoBehaviour>();
    Class<AudioListener>("AudioListener").Base<MonoBehaviour>();
}

}  // namespace engine
