// Module77 without a server: its data's claimable count.
#include <filesystem>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Window.h"
#include "features/module79/Module79Names.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/module80/Module80.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81TabPage.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Mvc.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0274.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0372.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1031.h"
#include "net/messages/Msg1090.h"
#include "net/messages/Msg1103.h"
#include "scene/combat/PkModePanel.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/EntityNames.h"
#include "scene/player/PlayerLook.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"

using namespace features;
using framework::AppFacade;

// Fills the static entry list by hand, counts it, empties it and counts again, then compares icon
// names for the values 0, 1 and 2. The list and the stored count are static and outlive a test, so
// the state is reset on entry and again at the end.
TEST(Module77Data, TheClaimableCountIsTheEntriesInStateOne) {
    Module77Data::ResetForTests();
    // The first number of each entry is its state: one entry is in state 1 and the other in state
    // 2, so the expected count is 1, not the list's size of 2.
    Module77Data::entries = {{1, 5, 30, 0}, {2, 0, 30, 0}};
    EXPECT_EQ(Module77Data::CountClaimable(), 1);
    // Read after the call, the stored count must agree with the returned one.
    EXPECT_EQ(Module77Data::claimable, 1);
    // With no entries left the count must drop to 0 instead of keeping the earlier 1.
    Module77Data::entries.clear();
    EXPECT_EQ(Module77Data::CountClaimable(), 0);
    // Only value 1 is expected to have an icon of its own here; 2 shares the icon of 0.
    EXPECT_NE(Module77Data::IconName(1), Module77Data::IconName(0));
    EXPECT_EQ(Module77Data::IconName(2), Module77Data::IconName(0));
    Module77Data::ResetForTests();
}
