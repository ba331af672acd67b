// The maps whose rules hold a player's selection: map 30001 by the title
// both characters carry, maps 30501 and 30502 by the group.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/util/EntityRegistry.h"

namespace {

// A held selection keeps its present value in both directions: on these maps selecting a matching
// player does nothing, and neither does deselecting one.
TEST(PlayerSelection, MapRulesHoldTheSelection) {
    engine::test::Reset();
    scene::test::ResetSceneState();
    ui::EntityRegistry::ResetForTests();
    // On map 30001 equal titles hold only for 1000059 and 1000060; 1000061 on both sides, or
    // 1000059 against 1000060, stays selectable. The last row matches in title and group, but map
    // 1001 has no such rule.
    const struct {
        int32_t map;
        std::optional<int32_t> theirTitle, ownTitle;
        int64_t theirGroup, ownGroup;
        bool selectable;
    } cases[] = {
        {30001, 1000060, 1000060, 0, 0, false},
        {30001, 1000059, 1000059, 0, 0, false},
        {30001, 1000059, 1000060, 0, 0, true},
        {30001, 1000061, 1000061, 0, 0, true},
        {30001, std::nullopt, 1000060, 0, 0, true},
        {30501, std::nullopt, std::nullopt, 5, 5, false},
        {30502, std::nullopt, std::nullopt, 5, 5, false},
        {30502, std::nullopt, std::nullopt, 5, 6, true},
        {1001, 1000060, 1000060, 5, 5, true},
    };
    for (const auto& c : cases) {
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 7;
        own->GroupId = c.ownGroup;
        // A title is written only when the case has one, so nullopt means no entry at the key and
        // not a title of 0.
        if (c.ownTitle) scene::LookOf(*own).titles[scene::PlayerLook::kTitleKey] = *c.ownTitle;
        framework::DataManager::Instance().LocalPlayer = own;
        scene::test::PlayerRecordOptions options;
        options.mounted = false;
        auto record = scene::test::MakePlayerRecord(options);
        record->MapId = c.map;
        record->GroupId = c.theirGroup;
        if (c.theirTitle) scene::LookOf(*record).titles[scene::PlayerLook::kTitleKey] = *c.theirTitle;
        auto player = std::make_shared<scene::PlayerEntity>();
        player->SetDataRecord(record);
        player->SetSelected(true);
        EXPECT_EQ(player->IsSelected(), c.selectable) << c.map << " " << c.theirGroup << "/" << c.ownGroup;
        if (!c.selectable) {
            // The field is set directly because SetSelected(true) has just been refused; this is
            // the only way to reach the deselecting side.
            player->selected = true;
            player->SetSelected(false);
            EXPECT_TRUE(player->IsSelected()) << "deselecting is held alike";
        }
        // Cleared directly for the same reason. The registry's selected entity is static and must
        // not carry over into the next case.
        player->selected = false;
        ui::EntityRegistry::selectedEntity.reset();
    }
    framework::DataManager::Instance().LocalPlayer.reset();
    ui::EntityRegistry::ResetForTests();
    engine::test::Shutdown();
}

}  // namespace
