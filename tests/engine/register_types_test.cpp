// The engine's classes come into the reflection table through
// engine::RegisterTypes, once however often it is called.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/core/RegisterTypes.h"

// Each row checks one link, the direct base, and the rows together give whole chains: BoxCollider
// to Collider, Behaviour, Component and Object. A null base marks a root, which must have no base
// at all.
TEST(RegisterTypes, EveryEngineClassIsFoundByNameWithItsBase) {
    engine::RegisterTypes();
    const struct {
        const char* name;
        const char* base;  // null: none
    } cases[] = {
        {"Object", nullptr},
        {"Component", "Object"},
        {"Behaviour", "Component"},
        {"MonoBehaviour", "Behaviour"},
        {"GameObject", "Object"},
        {"Transform", "Component"},
        {"Collider", "Behaviour"},
        {"BoxCollider", "Collider"},
        {"SphereCollider", "Collider"},
        {"CapsuleCollider", "Collider"},
        {"Rigidbody", "Component"},
        {"Collider2D", "Behaviour"},
        {"BoxCollider2D", "Collider2D"},
        {"Camera", "Behaviour"},
        {"Renderer", "Behaviour"},
        {"MeshFilter", "Component"},
        {"MeshRenderer", "Renderer"},
        {"SpriteRenderer", "Renderer"},
        {"GUITexture", "Behaviour"},
        {"GUIText", "Behaviour"},
        {"Light", "Behaviour"},
        {"AudioSource", "MonoBehaviour"},
        {"AudioListener", "MonoBehaviour"},
    };
    EXPECT_FALSE(engine::Reflection::FindType("Transform")->CanCreate());  // only with its game object
    EXPECT_TRUE(engine::Reflection::FindType("Camera")->CanCreate());
    // The trace names the class in a failure, since the assertions below are the same for every
    // row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::TypeInfo* t = engine::Reflection::FindType(c.name);
        ASSERT_NE(t, nullptr);
        if (c.base) {
            ASSERT_NE(t->base(), nullptr);
            EXPECT_EQ(t->base()->name(), c.base);
        } else {
            EXPECT_EQ(t->base(), nullptr);
        }
    }
}

TEST(RegisterTypes, ASecondCallAddsNothing) {
    // Another test may have registered the types already, so this call only makes sure they are
    // there before the counts are taken.
    engine::RegisterTypes();
    const engine::TypeInfo* camera = engine::Reflection::FindType("Camera");
    ASSERT_NE(camera, nullptr);
    // The sizes are copied as numbers: camera points to the live entry, and reading it only
    // afterwards would compare it with itself.
    const auto methods = camera->methods().size();
    const auto fields = camera->fields().size();
    engine::RegisterTypes();
    // The same address means that the entry was not replaced, so pointers obtained earlier still
    // lead to the current one.
    EXPECT_EQ(engine::Reflection::FindType("Camera"), camera);
    EXPECT_EQ(camera->methods().size(), methods);
    EXPECT_EQ(camera->fields().size(), fields);
}
