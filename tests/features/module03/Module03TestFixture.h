// The fixture of Module03's tests: the types and texts loaded and the
// module's records reset, with the entries the tests store.
#pragma once

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/OneConnectionFactory.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Data.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03PanelBase.h"
#include "features/module03/Module03PlaceCell.h"
#include "features/module03/Module03Proxy.h"
#include "features/module03/Module03SidePanel.h"
#include "features/module03/Module03Window.h"
#include "features/module65/Module65Proxy.h"
#include "features/module97/Module97.h"
#include "features/module97/Module97Panel.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0173.h"
#include "net/messages/Msg1090.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIAssets.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/window/RegisteredView.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

// Gives each Module03 test a known small world: a three-row entry table, one text template, empty
// module records and an own character of level 30. The engine is reset before anything is placed
// in the shared singletons, and TearDown empties the character, records and texts before the
// engine shuts down. Derived fixtures call this SetUp first and this TearDown last, adding their
// own state in between.
class Module03Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        // The rows differ on purpose: 10 and 12 share kind 2 with levels 40 and 5, while 11 has
        // another kind and no level at all.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule03EntryTable, framework::Json::Deserialize(R"({"10": {"kind": "2", "level": "40", "name": "试炼"},
                                             "11": {"kind": "1"}, "12": {"kind": "2", "level": "5"}})"));
        Module03Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("110516={0}转{1}\n");
        // The own character, as the login's own-character record gives it.
        auto own = std::make_shared<framework::LocalPlayerData>();
        // Level 30 lies between the table's two levels, above entry 12's 5 and below entry 10's
        // 40, so one row is within reach and one is not.
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        // DataManager outlives the test, so the record must be dropped here or the next test would
        // start with this character.
        framework::DataManager::Instance().LocalPlayer.reset();
        Module03Data::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // The own character's record as the sign-in gives it, at the level.
    static void OwnAtLevel(int32_t level) {
        // A new record replaces the old one, so other fields set earlier on the character, such as
        // its map, fall back to their defaults.
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = level;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    // Fields without a parameter keep the defaults of Module03Entry; a test that needs a place or
    // seconds sets them on the result.
    static Module03Entry Entry(int32_t id, int32_t tab, int64_t endFlag, int32_t count = 1) {
        Module03Entry e;
        e.Id = id;
        e.Tab = tab;
        e.EndFlag = endFlag;
        e.Count = count;
        return e;
    }
};
