// Module93 without a server: its entry view's markers.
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

// The marker depends on the id's position within its block of a hundred thousand, that is on the
// remainder after dividing by 100000. Remainders from 10000 to 19999 get the first marker, both
// ends included.
TEST(Module93EntryView, IdsInTheSecondBandOfAHundredThousandGetTheFirstMarker) {
    struct Case {
        int32_t id;
        bool first;
    };
    // The first four ids sit on either side of the two limits. The last two show that the hundred
    // thousands are ignored: 310500 leaves 10500, which is inside the band, while 300500 leaves
    // 500, which is below it. A plain comparison of the whole id with 10000 and 19999 would get
    // 310500 wrong. The id is printed on failure to tell the cases apart.
    for (const Case& c : {Case{10000, true}, Case{19999, true}, Case{9999, false}, Case{20000, false},
                          Case{310500, true}, Case{300500, false}})
        EXPECT_EQ(Module93EntryView::FirstMarker(c.id), c.first) << c.id;
}
