// The fixture of Module22's tests: the types and windows registered, the
// texts loaded, a UI root standing for the main screen's anchors and the
// own character on a contest map; and the bracket records more than one
// panel's tests build.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22CountPanel.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22SidesView.h"
#include "features/module22/Module22SlotView.h"
#include "features/module22/Module22TabPanelA.h"
#include "features/module22/Module22TabPanelC.h"
#include "features/module22/Module22WindowA.h"
#include "features/module22/Module22Windows.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/EntryBar.h"
#include "features/windows/PageDots.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0828.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg1022.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1134.h"
#include "net/messages/Msg1135.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;
using engine::Value;

// Runs Module22's views in a bare engine with no server: records are built in memory and
// components are added straight under one UI root. SetUp resets the engine and then registers
// types, texts and windows before it creates the root; TearDown clears the shared state and shuts
// the engine down last. The module's data, the text table, the screen anchors and the own
// character are all global, so both ends of a test have to leave them clean.
class Module22Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        framework::TextTable::ResetForTests();
        // Gives the module's texts fixed values, one key=value pair per line, so expected label
        // texts do not depend on the real text files. {0} and {1} are filled by the caller:
        // module22.count2 with 3 and 5 reads 存活3/5.
        framework::TextTable::Load(
            "module22.level_suffix=级\nmodule22.level_format={0}转{1}级\nmodule22.count1=剩余{0}\n"
            "module22.count2=存活{0}/{1}\nmodule22.count_time=剩余：\nmodule22.countb1=甲{0}\n"
            "module22.countb2=乙{0}\nmodule22.countb_text2=已占领\nmodule22.countb_time1=开始：\n"
            "module22.countb_time2=结束：\nmodule22.countdown=剩余时间：{0}\n");
        RegisterModule22Windows();
        Module22Data::Reset();
        // The root has to exist before the anchors below can point at its object.
        root_ = uikit::UITools::CreateUI(false);
        // The main screen's anchors the icon buttons and the strip go under.
        ui::HudScreenAnchors::TopRightAnchor = engine::Handle<engine::GameObject>(root_->gameObject());
        // Both anchors are the same object, so whatever goes under either one ends up beside the
        // components that Add creates.
        ui::HudScreenAnchors::TopCentreAnchor = engine::Handle<engine::GameObject>(root_->gameObject());
        // This also creates the own character, so a test starts with one already in place.
        SetMap(70101);
    }
    // The reference matters: a new character is stored in the data manager itself. A later call
    // changes only the map id and keeps the other fields a test has set. It sends no notification,
    // so a view sees the new map when it next reads it.
    void SetMap(int32_t map) {
        auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = map;
    }
    // The anchors hold handles to the root's object and are dropped before the engine shuts down.
    void TearDown() override {
        Module22Data::Reset();
        ui::HudScreenAnchors::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Steps the engine once before returning, so a test gets the component after its first step
    // rather than freshly created.
    template <class T>
    engine::Handle<T> Add() {
        auto c = ui::UIFactory::AddChildComponent<T>(root_->gameObject(), 0, 0, 0);
        engine::test::Step();
        return c;
    }
    void Seconds(double s) { engine::test::StepFor(s); }

    // Parent of everything Add creates and target of both anchors; created anew for each test.
    engine::Handle<uikit::UIRenderPanel> root_;
};

// Sets only the id and leaves the other fields at their defaults. The caller owns the entry and
// moves it into a record's list. An id of 0 still gives an entry object, not a null pointer.
inline std::unique_ptr<net::Msg1135> Entry(int64_t id) {
    auto e = std::make_unique<net::Msg1135>();
    e->entryId = id;
    return e;
}

// A bracket record: 16 entries with ids 100.., the later stages as given
// (0 for an empty place).
inline std::shared_ptr<net::Msg0870> Bracket(std::vector<int64_t> quarter) {
    // Only the first stage and the quarterfinal are filled; the stages after them stay as the
    // message constructs them. The quarterfinal gets exactly as many places as ids passed, without
    // padding to 8: Bracket({100, 0}) has two, the first taken by 100 and the second empty.
    auto r = std::make_shared<net::Msg0870>();
    r->stageSize = 16;
    for (int i = 0; i < 16; ++i) r->firstStage.push_back(Entry(100 + i));
    for (int64_t id : quarter) r->quarterFinal.push_back(Entry(id));
    return r;
}
