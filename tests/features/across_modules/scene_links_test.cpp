// The modules' installed links that reach the scene and the own character:
// each operation reaches its target (a notification, a module's state, the
// scene's entities and target, the own character's values). They are
// Module95's gift window's, Module98's window's, the target button's,
// Module96's, the debug window's, Module92's event record's and the
// character showcase's.
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/debug/DebugNames.h"
#include "features/debug/DebugWindow.h"
#include "features/items/ItemRecords.h"
#include "features/models/CharacterShowcase.h"
#include "features/models/ModelServices.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/module09/Module09.h"
#include "features/module09/Module09QuantityDialog.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module66/Module66Data.h"
#include "features/module67/Module67.h"
#include "features/module67/Module67Names.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module89/Module89.h"
#include "features/module89/Module89Window.h"
#include "features/module92/Module92.h"
#include "features/module93/Module93.h"
#include "features/module93/Module93Data.h"
#include "features/module93/TargetCycleButton.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module96/Module96.h"
#include "features/module96/Module96State.h"
#include "features/module98/Module98Data.h"
#include "features/module98/Module98Names.h"
#include "features/notes/SharedNotes.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettingsServices.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/ActorEntity.h"
#include "scene/main/OwnCharacterServices.h"
#include "ui/util/EntityRegistry.h"
#include "ui/window/WindowManager.h"

namespace {

using namespace features;
namespace n = features::names;

// Finds a service by its interface, so the tests go through the installed link and not through the
// class behind it. SetUp must have installed the service first.
template <class I>
I& Installed() {
    I* service = engine::Service<I>::Find();
    EXPECT_NE(service, nullptr);
    return *service;
}

// Supplies the numbers the tests expect back: own id 7, map 20500 and a first balance of 321. The
// services are then installed on top, and each test reaches them through Installed.
class SceneLinks : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        own_->MapId = 20500;
        framework::DataManager::Instance().LocalPlayer = own_;
        test::ServerSendsBalances(321, 0, 0, 0);
        InstallGameSettingsServices();
        InstallModelServices();
        InstallModule67Services();
        InstallModule75Services();
        InstallModule89Services();
        InstallModule92Services();
        InstallModule93Services();
        InstallModule95Services();
        InstallModule96Services();
        InstallModelViewerServices();
        InstallDebugServices();
        // The window-open requests are only recorded here (the facade's
        // start registers their command).
        framework::AppFacade::Instance();
        // Has to come after the facade is created, because that start would register the command
        // again. With the command gone, an open request reaches the recorders but opens or closes
        // no window.
        framework::Controller::Instance().RemoveCommand(framework::kWindowOpen.Name());
    }
    // Clears the static state that the tests write, and shuts the engine down last, after the
    // registry has dropped its actors. State not listed here, such as the gift stage or the
    // skills, is put back by the test that changes it.
    void TearDown() override {
        scene::SkillTargetState::Reset();
        ui::EntityRegistry::ResetForTests();
        Module66Data::InfoEntries.clear();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    // Add receives the actor alone, so the id must already be in its data by then. The tests later
    // find the actor by that id.
    static std::shared_ptr<scene::ActorEntity> AddActor(int64_t id) {
        auto actor = std::make_shared<scene::ActorEntity>();
        auto data = std::make_shared<scene::ActorData>();
        data->EntityId = id;
        actor->SetEntityData(data);
        ui::EntityRegistry::Add(actor);
        return actor;
    }
    // The same record the DataManager holds, so a change made here is seen by the services. It
    // also keeps the record alive when a test resets LocalPlayer.
    std::shared_ptr<framework::LocalPlayerData> own_;
};

TEST_F(SceneLinks, TheGiftWindowsCallsReachModule20Module75AndTheRankingStage) {
    test::NotificationRecorder log({Module20Note::SendMsg0189.Name(), Module75Note::QueryList1.Name()});
    IModule95Windows& windows = Installed<IModule95Windows>();
    windows.Purchase(4, 1, 200001004);
    windows.RequestModule75();
    ASSERT_EQ(log.Names(),
              (std::vector<std::string>{Module20Note::SendMsg0189.Name(), Module75Note::QueryList1.Name()}));
    const Module20Order* order = log.Last<Module20Order>(Module20Note::SendMsg0189.Name());
    ASSERT_NE(order, nullptr);
    // The last two arguments change places on the way: Purchase(4, 1, 200001004) becomes an order
    // with 200001004 second and 1 third, and an empty text at the end.
    EXPECT_EQ(*order, (Module20Order{4, 200001004, 1, ""}));

    IModule95GiftView& giftView = Installed<IModule95GiftView>();
    EXPECT_FALSE(giftView.GiftViewExists()) << "no ranking stage";
    giftView.ShowGiftView();  // nothing to show: no effect
    auto stageObject = engine::GameObject::Create("Stage");
    auto stage = stageObject->AddComponent<Module89ModelStage>();
    stage->model = engine::GameObject::Create("Model");
    // Starts hidden, so the later check proves that ShowGiftView turned the model on.
    stage->model->SetActive(false);
    Module89ModelStage::SetCurrent(stage.get());
    EXPECT_TRUE(giftView.GiftViewExists());
    giftView.ShowGiftView();
    EXPECT_TRUE(stage->model->activeSelf()) << "the stage shows its model again";
    // The current stage is static and TearDown does not clear it, so it is emptied here for the
    // tests that follow.
    Module89ModelStage::Current = {};
}

TEST_F(SceneLinks, Module98ReadsTheExchangeAmountFromTheWallet) {
    IModule98Neighbours& module98 = Installed<IModule98Neighbours>();
    EXPECT_EQ(module98.ExchangeAmount(), 321);
    framework::DataManager::Instance().LocalPlayer.reset();
    // The amount is read anew on each call: once the own character is gone, 321 becomes 0 and
    // nothing is thrown.
    EXPECT_EQ(module98.ExchangeAmount(), 0);
    // Without a model viewer, a main scene or the shared window table both
    // hooks leave everything alone.
    test::NotificationRecorder log({framework::kWindowOpen.Name()});
    module98.WindowOpening();
    module98.WindowClosing();
    module98.WindowClosed();
    EXPECT_TRUE(log.entries.empty());

    // With the table: of the windows it names, the open one is closed.
    framework::ConfigTables::Instance().SetTableForTests(n::kModule98SharedWindowTable,
                                                         framework::Json::Deserialize(R"({
        "window1033": {"name": "Module15Window"}, "window1035": {"name": "Module16Window"},
        "window1038": {"name": "Module15Window"}})"));
    auto open = engine::GameObject::Create("Module15Window");
    ui::WindowManager::Open(open.get());
    module98.WindowOpening();
    // Module15Window is named under both 1033 and 1038. Key 1033 yields the one request; reading
    // 1038 as well would make two. Module16Window is named under 1035 but is not open, so it
    // yields none.
    ASSERT_EQ(log.entries.size(), 1u) << "one named window is open; key 1038 is past the five";
    const auto* request = log.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    // The close travels as a window-open notification, which is why the recorder for that name
    // catches it.
    EXPECT_EQ(*request, (framework::WindowOpenRequest{"Module15Window", 0, 2, {}}));
}

TEST_F(SceneLinks, TheTargetButtonSharesTheScenesTargetAndMarks) {
    ITargetCycleScene& scene = Installed<ITargetCycleScene>();
    auto a = AddActor(41);
    auto b = AddActor(42);
    EXPECT_EQ(scene.CurrentMapId(), 20500);
    EXPECT_TRUE(scene.Exists("41"));
    struct KeyCase {
        const char* key;
        bool exists;
    };
    // None of these may match entity 41 or 42. "43" is a proper number without an entity, "" and
    // "-" hold no digits, and "41x" begins with a known id, so a parser that stopped at the first
    // bad character would find entity 41.
    for (const KeyCase& c : {KeyCase{"43", false}, {"", false}, {"41x", false}, {"-", false}})
        EXPECT_EQ(scene.Exists(c.key), c.exists) << c.key;
    EXPECT_EQ(scene.SelectedId(), "");
    scene.SetSelectedId("42");
    // The selection is shared with the scene's skill targeting: the key "42" is stored there as
    // the number 42 and turned back into text when read.
    EXPECT_EQ(scene::SkillTargetState::selectedTargetId, 42);
    EXPECT_EQ(scene.SelectedId(), "42");
    // A key that is no number clears the selection; the earlier 42 does not survive it.
    scene.SetSelectedId("not a key");
    EXPECT_EQ(scene.SelectedId(), "");

    scene.SetTargeted("41", true);
    EXPECT_TRUE(a->IsSelected());
    scene.SetTargeted("42", true);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected()) << "one entity carries the mark";
    scene.SetTargeted("42", false);
    EXPECT_FALSE(b->IsSelected());
    scene.SetTargeted("43", true);  // no such entity: nothing
    EXPECT_FALSE(scene.RouteTo("43"));
    // The three kinds of the rules differ from each other.
    EXPECT_NE(scene.KindA(), scene.KindD());
    // All three pairs are compared because two inequalities do not imply the third: A and F could
    // be equal while both differ from D.
    EXPECT_NE(scene.KindD(), scene.KindF());
    EXPECT_NE(scene.KindA(), scene.KindF());
}

TEST_F(SceneLinks, Module96HidesMovesAndNamesThroughTheScene) {
    IModule96Scene& scene = Installed<IModule96Scene>();
    EXPECT_EQ(scene.OwnId(), 7);
    auto actor = AddActor(55);
    // Starts at -1 so that a write is visible. The out value is set on failure too: 0 for the
    // unknown entity 56, and 55 for the one that is found.
    int64_t recordId = -1;
    EXPECT_FALSE(scene.SetEntityShown(56, false, recordId));
    EXPECT_EQ(recordId, 0);
    EXPECT_TRUE(scene.SetEntityShown(55, false, recordId));
    EXPECT_EQ(recordId, 55);

    EXPECT_FALSE(scene.MoveEntity(56, {{1, 2}}));
    // The position is checked without an engine step in between, so the data must hold the last
    // cell, 130 and 260, as soon as the call returns.
    EXPECT_TRUE(scene.MoveEntity(55, {{100, 200}, {130, 260}}));
    EXPECT_EQ(std::make_pair(actor->data->MapX, actor->data->MapY), std::make_pair(130, 260)) << "at the last cell";
    // The result tells whether the entity was found, not whether it moved: 56 gave false despite
    // having a path, and 55 gives true without one.
    EXPECT_TRUE(scene.MoveEntity(55, {})) << "an empty path leaves it where it is";
    EXPECT_EQ(actor->data->MapX, 130);
    // The server's int32 cells at their ends come as floats: INT32_MAX is
    // 2^31 there, past the range, and stands at the range's end.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // INT32_MIN is exact as a float and comes back unchanged. The other end needs a bound, since
    // converting 2^31 to int32_t is undefined behaviour.
    EXPECT_TRUE(scene.MoveEntity(55, {{static_cast<float>(kMax), static_cast<float>(kMin)}}));
    EXPECT_EQ(std::make_pair(actor->data->MapX, actor->data->MapY), std::make_pair(kMax, kMin));

    EXPECT_EQ(scene.ItemName(100301), "药水");
    // An id without an item gives an empty name and no error.
    EXPECT_EQ(scene.ItemName(999999), "");
}

TEST_F(SceneLinks, TheDebugButtonsReachTheFilterAndTheTestList) {
    IEntityFilterMode& filter = Installed<IEntityFilterMode>();
    for (int32_t mode : {1, 2}) {
        filter.SetFilterMode(mode);
        EXPECT_EQ(EntityDisplayFilter::Instance().Mode, mode);
    }
    // The filter is a singleton that TearDown leaves alone, so the loop's last mode, 2, is
    // replaced by hand.
    EntityDisplayFilter::Instance().Mode = 3;

    // More entries than the list will show, so that 20 afterwards proves a replacement; appending
    // would give 45.
    Module66Data::InfoEntries.assign(25, InfoEntry{});
    test::NotificationRecorder log({framework::kWindowOpen.Name()});
    Installed<IModule67TestList>().ShowTestList();
    ASSERT_EQ(Module66Data::InfoEntries.size(), 20u) << "twenty entries, whatever was there";
    for (size_t i = 0; i < Module66Data::InfoEntries.size(); ++i) {
        const InfoEntry& e = Module66Data::InfoEntries[i];
        // The first number counts up from 0, so entry 19 carries 19, while the text and the other
        // two numbers are the same in each entry.
        EXPECT_EQ(e.firstNumber, int64_t(i));
        EXPECT_EQ(e.name, n::kDebugTestListText);
        EXPECT_EQ(std::make_pair(e.groupValue, e.thirdNumber), std::make_pair(212314, 324234));
    }
    const auto* request = log.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, n::kModule67WindowName);
    EXPECT_EQ(request->mode, 0) << "the list window toggles";

    framework::DataManager::Instance().LocalPlayer.reset();
    Installed<IDebugCommandTargets>().SpawnTestObject(1000);
    EXPECT_EQ(ui::EntityRegistry::Get(1000), nullptr) << "no local player: nothing placed";
}

TEST_F(SceneLinks, TheEventRecordGoesToAnOpenCountWindowOnly) {
    IModule92EventHost& host = Installed<IModule92EventHost>();
    auto record = std::make_shared<Module20Record>();
    record->itemId = 100302;
    host.ShowRecord(record);
    // Existing looks without creating, whereas Instance below makes the window. Using Instance for
    // this check would create the very window whose absence is being tested.
    EXPECT_EQ(Module20Runner::Existing(), nullptr) << "no count window: none is made";

    Module20View* view = Module20Runner::Instance();
    // A null record is accepted and leaves the open view without an item.
    host.ShowRecord(nullptr);
    EXPECT_FALSE(view->item);
    host.ShowRecord(record);
    ASSERT_TRUE(view->item);
    EXPECT_EQ(view->item->IdText, "100302");
    // Compares pointers: the view keeps the record it was handed and not a copy with equal values.
    EXPECT_EQ(view->Record(), record);
}

TEST_F(SceneLinks, TheShowcaseStageHoldsTheOwnCharacterWithoutTakingItOutOfTheScene) {
    // Set before the build, so that the same value afterwards shows that the showcase model did
    // not take the character out of the scene.
    own_->InScene = true;
    auto stage = engine::GameObject::Create("Stage");
    engine::Handle<engine::GameObject> holder = Installed<IShowcaseScene>().BuildModelUnder("Holder", stage.get());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name(), "Holder");
    EXPECT_EQ(holder->transform()->parent(), stage->transform());
    EXPECT_TRUE(own_->InScene);
    engine::Object::Destroy(holder.get());
    // Destroying the holder is followed by one engine step before the handle is expected to read
    // as empty. This is also why the test keeps a handle, which can be tested after the object is
    // gone, and not a raw pointer.
    engine::test::Step(1);
    EXPECT_FALSE(holder);
}

}  // namespace

TEST_F(SceneLinks, TheOwnCastStartUsesTheSkillsSlot) {
    // The skills are static and outside the fixture's care, so they are reset before the test and
    // again at its end.
    Module93Data::ResetForTests();
    Module93Skill skill;
    skill.Id = 1001;
    Module93Data::PutSkill(1001, skill);
    scene::SceneCastStage stage;
    // Goes in through the scene's cast stage and is checked in Module93's data, so it covers the
    // link between the two, matched by skill id.
    stage.MarkSlotUsed(1001);
    EXPECT_FALSE(Module93Data::Skills.at(1001).Ready) << "the slot cools down";
    stage.MarkSlotUsed(1002);
    // Uses count because operator[] on a map would insert the entry whose absence is being
    // checked.
    EXPECT_EQ(Module93Data::Skills.count(1002), 0u) << "a skill the module does not know stays unknown";
    Module93Data::ResetForTests();
}
