// The entry list page of Module99's window: the strip's page after a drag.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99BoardPanel.h"
#include "features/module99/Module99ListPanel.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0256.h"
#include "net/messages/Msg0258.h"
#include "net/messages/Msg0259.h"
#include "net/messages/Msg0272.h"
#include "net/messages/Msg0445.h"
#include "net/messages/Msg0494.h"
#include "net/messages/Msg1056.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

// Checks which page the strip settles on when a drag ends, using a static function that needs no
// panel. The current page follows from how far the strip has moved from rest, in steps of 762, and
// the drag's sign picks the neighbour.
TEST(Module99Views, TheStripsPageAfterADrag) {
    struct Case {
        float drag, stripX, clipX;
        // A page of -1 means that the drag was too short to change it.
        int32_t dots, page;
    };
    // stripX is the strip's rest x (780) less the pages moved.
    for (const Case& c :
         {Case{19, 780, 10, 3, -1}, Case{-19, 780, 10, 3, -1}, Case{-40, 780, 10, 3, 1}, Case{40, 780, 10, 3, 0},
          Case{-40, 18, 10, 3, 2}, Case{-40, 18, 0, 3, 0}, Case{-40, -744, 10, 3, 2}, Case{40, -744, 10, 3, 1}}) {
        // From 18, which is page 1, a drag of -40 leads to page 2. At 780 and -744 the result
        // stays within 0 and dots - 1. A clipX of 0 gives page 0 even from 18. Drags of 19 are too
        // short either way.
        EXPECT_EQ(Module99ListPanel::PageAfterDrag(c.drag, c.stripX, c.clipX, c.dots), c.page)
            << c.drag << " " << c.stripX << " " << c.clipX;
    }
}
