// The player action menu's scene flag as the scene answers it: set on the
// arena maps, gone with the scene's reset.
#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "scene/services/SceneServices.h"
#include "scene/state/SceneState.h"
#include "ui/popup/PopupServices.h"

TEST(PlayerMenuScene, TheMenuIsTrimmedOnTheArenaMapsUntilTheSceneIsLeft) {
    engine::ScopedService<ui::IPlayerMenuScene> keep{engine::Service<ui::IPlayerMenuScene>::Find()};
    scene::InstallPlayerMenuScene();
    auto* menuScene = engine::Service<ui::IPlayerMenuScene>::Get();
    ASSERT_NE(menuScene, nullptr);
    scene::SceneState::ResetAllForTests();
    EXPECT_FALSE(menuScene->SceneStateFlag());
    scene::SceneState::Map30101Flag = true;
    EXPECT_TRUE(menuScene->SceneStateFlag());
    scene::SceneState::Reset();
    EXPECT_FALSE(menuScene->SceneStateFlag());
    scene::SceneState::ResetAllForTests();
}
