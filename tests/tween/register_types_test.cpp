// The tween engine's components come into the reflection table through
// tween::RegisterTypes (with the engine's), once however often it is called.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "tween/RegisterTypes.h"

// Registers twice on purpose, then looks up each component by name. It must derive directly from
// MonoBehaviour, be creatable or not as listed, and hold the named member once; a repeated
// registration of members would raise the count to 2.
TEST(TweenRegisterTypes, EveryComponentIsFoundByNameOnceWithItsMembers) {
    tween::RegisterTypes();
    tween::RegisterTypes();
    const struct {
        const char* name;
        const char* member;
        bool creatable;
    } cases[] = {
        {"TweenEngine", "DelayRoutine", false},   {"CameraFollow", "followTarget", true},
        {"NamedTweenPath", "pathName", true},     {"TweenEventComponent", "Play", true},
        {"TweenEventButtonPanel", "OnGUI", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::TypeInfo* t = engine::Reflection::FindType(c.name);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(t->base(), nullptr);
        EXPECT_EQ(t->base()->name(), "MonoBehaviour");
        EXPECT_EQ(t->CanCreate(), c.creatable);
        // The listed member may be a method or a field, so matches in both lists are added up.
        int found = 0;
        for (const auto& m : t->methods()) found += m.name == c.member;
        for (const auto& f : t->fields()) found += f.name == c.member;
        EXPECT_EQ(found, 1) << "registered twice or not at all";
    }
}
