// Module78's view rules without a server: what a slot change reveals.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module24/Module24.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Window.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/module78/Module78Window.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82Windows.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93SlotView.h"
#include "features/world/EffectToggleFlags.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/text/UIInput.h"

using namespace features;
namespace n = features::names;

// Runs two static lookups of Module78 against tables of cases, with no window, game object or
// server. The first takes a slot key, the asset shown and the asset stored, and answers which
// display slot has to be revealed, if one has to be. The second turns a variant number into the
// badge's placement. Each lookup works from its arguments alone, so the cases are independent and
// can stand in any order.
TEST(Module78ViewRules, ASlotChangeRevealsOnlyTheDisplaySlotsAndTheBadgeOnlyTheTwoVariants) {
    using R = Module78EquipView::Reveal;
    struct Case {
        int32_t key;
        const char* shown;
        const char* stored;
        R reveal;
    };
    // Slots A and B are revealed only when shown and stored differ, and an empty shown name counts
    // as different from "robe_3". Slot C is revealed even when both are equal or both empty. Keys
    // 1 and 5 change too, yet reveal nothing, because they are not display slots.
    const int32_t a = n::kModule78DisplaySlotA, b = n::kModule78DisplaySlotB, c = n::kModule78DisplaySlotC;
    for (const Case& k : std::vector<Case>{{a, "sword_1", "sword_2", R::SlotA},
                                           {a, "sword_1", "sword_1", R::None},
                                           {b, "", "robe_3", R::SlotB},
                                           {b, "robe_3", "robe_3", R::None},
                                           {c, "wing_1", "wing_1", R::SlotC},
                                           {c, "", "", R::SlotC},
                                           {1, "ring_1", "ring_2", R::None},
                                           {5, "", "boots", R::None}})
        EXPECT_EQ(Module78EquipView::RevealFor(k.key, k.shown, k.stored), k.reveal) << k.key << " " << k.stored;

    using P = Module78Badge::Placement;
    struct Badge {
        int32_t variant;
        P placement;
    };
    // Variants 1 and 2 share the x of 54.6 but differ in y (-59 and -51) and in asset. The numbers
    // on either side, 0 and 3, must give a default Placement, so an unknown variant never borrows
    // a neighbour's badge.
    for (const Badge& k : std::vector<Badge>{{1, {true, 54.6f, -59, n::kModule78BadgeAssetA}},
                                             {2, {true, 54.6f, -51, n::kModule78BadgeAssetB}},
                                             {0, {}},
                                             {3, {}}})
        EXPECT_EQ(Module78Badge::PlacementFor(k.variant), k.placement) << k.variant;
}
