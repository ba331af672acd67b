// The kit's components come into the reflection table through
// uikit::RegisterTypes (with the engine's), once however often it is called.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "uikit/RegisterTypes.h"

// Registers the kit's types twice in a row and then looks each listed component up by name in the
// reflection table, checking its direct base and, where one is given, a single method or field.
TEST(KitRegisterTypes, EveryComponentIsFoundByNameOnceWithItsMembers) {
    // The second call must add nothing; a member entered again would be counted twice below.
    uikit::RegisterTypes();
    uikit::RegisterTypes();
    const struct {
        const char* name;
        const char* base;
        const char* member;  // a method or field registered with it, or null
    } cases[] = {
        {"UIAnchoredRect", "MonoBehaviour", nullptr},
        {"UIElement", "UIAnchoredRect", "MarkAsChanged"},
        {"UIAtlasSprite", "UIElement", "spriteName"},
        {"UILegacyFilledSprite", "UIAtlasSprite", nullptr},
        {"UILegacySlicedSprite", "UIAtlasSprite", nullptr},
        {"UIEngineSprite", "UIElement", nullptr},
        {"UIEngineSpriteAnimation", "MonoBehaviour", "framerate"},
        {"UISpriteFrameAnimation", "MonoBehaviour", "Restart"},
        {"UITextureQuad", "UIElement", nullptr},
        {"UISpriteAtlas", "MonoBehaviour", nullptr},
        {"UIRenderPanel", "UIAnchoredRect", nullptr},
        {"UIDrawCall", "MonoBehaviour", nullptr},
        {"UIScreenRoot", "MonoBehaviour", "manualHeight"},
        {"UIScreenAnchor", "MonoBehaviour", "ScreenSizeChanged"},
        {"UIScreenStretch", "MonoBehaviour", "runOnlyOnce"},
        {"UIOrthoCameraFit", "MonoBehaviour", nullptr},
        {"UIViewportCamera", "MonoBehaviour", "fullSize"},
        {"UIPanelSpring", "MonoBehaviour", nullptr},
        {"UIAlphaAnimator", "MonoBehaviour", "alpha"},
        {"UIColorAnimator", "MonoBehaviour", "color"},
        {"UIRealClock", "MonoBehaviour", nullptr},
        {"UIPropertyBinding", "MonoBehaviour", "OnValidate"},
        {"UITooltipBox", "MonoBehaviour", nullptr},
        {"UIDebugOverlay", "MonoBehaviour", "OnGUI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::TypeInfo* t = engine::Reflection::FindType(c.name);
        // Both pointer checks are ASSERTs and end the test, since the lines after them dereference
        // the pointers; the trace names the component that failed.
        ASSERT_NE(t, nullptr);
        ASSERT_NE(t->base(), nullptr);
        EXPECT_EQ(t->base()->name(), c.base);
        // Without a member in the table, only the lookup and the base are checked.
        if (!c.member) continue;
        // Counts matches over methods and fields together, so the table needn't say which kind a
        // member is. A missing one gives 0, one registered twice gives 2, and only 1 passes.
        int found = 0;
        for (const auto& m : t->methods()) found += m.name == c.member;
        for (const auto& f : t->fields()) found += f.name == c.member;
        EXPECT_EQ(found, 1) << "registered twice or not at all";
    }
}
