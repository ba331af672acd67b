// The fixture of Module24's tests: the types registered, the texts and the
// configuration table loaded, the module's records reset; and the reward
// records and built cells more than one window's tests use.
#pragma once

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/LinkPreparation.h"
#include "features/module24/Module24.h"
#include "features/module24/Module24CategoryWindow.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24DetailPage.h"
#include "features/module24/Module24EntryWindow.h"
#include "features/module24/Module24ListPage.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24TaskCell.h"
#include "features/module24/Module24Windows.h"
#include "features/module25/Module25.h"
#include "features/module42/Module42Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0643.h"
#include "net/messages/Msg0728.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg0973.h"
#include "net/messages/Msg0976.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1125.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/MessageBox.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

// Gives tests a known starting state without a server: SetUp clears the shared engine, channel,
// text and module state and loads small fixed data, and TearDown clears it again. The static
// helpers and the free functions then build messages and cells for a test to pass on. The table
// below mixes a number and a digit string in "listed", so both forms go through the reading of the
// configuration. Its two adjacent literals are joined into one JSON text, so the comma ending the
// first is needed.
inline constexpr const char* kTable = R"({"listed":[200003,"200004"],"jumptypes":[1007],"limittexts":["甲","乙"],)"
                                      R"("keys":{"a":1}})";

// The state handled here is global and not held in members, so a derived fixture that overrides
// SetUp or TearDown must still call these versions.
class Module24Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        // Only these five texts exist in a test: the units for day, hour, minute and second, and
        // the word for time. A test that needs another id has to load it itself.
        framework::TextTable::Load("110365=天\n110366=时\n110367=分\n110368=秒\n104702=时间\n");
        framework::ConfigTables::Instance().SetTableForTests(n::kModule24ConfigTable,
                                                             framework::Json::Deserialize(kTable));
        // Reset after the new table is in place, so that values read from an earlier table are not
        // carried over.
        Module24Config::ResetForTests();
        Module24Detail::ResetForTests();
        ui::GameGlobals::ResetOpenFeatures();
    }
    // googletest calls this even when an ASSERT ends the test body early, so the next test does
    // not inherit the state. The engine is shut down last, once the module, channel, text and UI
    // state has been reset.
    void TearDown() override {
        Module24Detail::ResetForTests();
        Module24Config::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // Sets only the two codes; a test fills in whatever other fields it depends on.
    static std::shared_ptr<net::Msg1108> Record(int32_t type, int32_t sub = 0) {
        auto r = std::make_shared<net::Msg1108>();
        r->typeCode = type;
        r->subTypeCode = sub;
        return r;
    }
    // Looked up afresh on each call, because SetUp and TearDown clear the channels; a pointer
    // should not be kept from one test to the next.
    static std::shared_ptr<framework::EventChannel> Main() {
        return framework::EventChannels::Get(n::kDefaultChannelName);
    }
};

// The caller owns the result and has to move it into the message or list that takes it.
inline std::unique_ptr<net::Msg1014> Reward(int32_t itemId) {
    auto r = std::make_unique<net::Msg1014>();
    r->itemId = itemId;
    return r;
}

// Calls Build at once, so the caller gets a cell whose Build has already run and must not call it
// again. T needs to be a component type with a Build method that takes no arguments.
template <class T>
inline engine::Handle<T> Built(engine::GameObject* parent) {
    auto cell = ui::UIFactory::AddChildComponent<T>(parent, 0, 0, 0);
    cell->Build();
    return cell;
}
