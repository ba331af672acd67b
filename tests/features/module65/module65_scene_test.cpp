// What Module65 shows in the scene: the configured models placed once and
// removed by the switch, the target model that asks about the target when
// acted on, the countdown banner's seconds and final text, and the one
// selection frame that moves to its latest parent; the list of timed
// entities whose countdown shows and of those whose name label it refreshes.
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/JsonOnlyGlb.h"
#include "../../support/OneConnectionFactory.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Proxy.h"
#include "features/module65/Module65SceneModel.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0263.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/SceneEntity.h"
#include "ui/RegisterTypes.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Gives each test a fresh engine, empty channels and registry, and Module65Data at its starting
// state. The tests call Module65Data's static functions and then read its static lists and
// handles, or the entities that the registry holds under their ids. Since that state is shared by
// the whole process, a test that skipped the resets would see what the one before it had placed.
class Module65SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        ui::EntityRegistry::ResetForTests();
        Module65Data::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
    }
    // The module's data and the registry are emptied before the engine shuts down, so the objects
    // they hold are let go while the engine still runs. The text table is reset because the banner
    // test loads its own texts.
    void TearDown() override {
        Module65Data::ResetForTests();
        ui::EntityRegistry::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Looks the id up in the registry and gives null both for an unknown id and for an entity that
    // is no Module65SceneModel. The pointer owns nothing, so the tests read it before they remove
    // the model.
    static scene::BasicEntityData* Record(int64_t id) {
        auto entity = ui::EntityRegistry::Get(id);
        auto* model = dynamic_cast<Module65SceneModel*>(entity.get());
        return model ? model->GetBasicData() : nullptr;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

// The first argument must be 1 for the call to count; the second then places the models (1) or
// removes them (0).
TEST_F(Module65SceneTest, TheSwitchPlacesTheConfiguredModelsOnceAndRemovesThem) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule65SceneModelTable,
        framework::Json::Deserialize(R"({"models": [{"model": "tree", "x": 120, "y": "340"}, {"model": "rock"}]})"));
    Module65Data::ApplySceneModelSwitch(0, 1);
    EXPECT_TRUE(Module65Data::SceneModelIds.empty()) << "only a = 1 switches";
    Module65Data::ApplySceneModelSwitch(1, 1);
    // Ids run from 10000 in the order of the table's rows: "tree" gets 10000 and "rock" 10001.
    ASSERT_EQ(Module65Data::SceneModelIds, (std::vector<int64_t>{10000, 10001}));
    const auto* first = Record(10000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Kind, framework::EntityKind::Kind264);
    EXPECT_EQ(first->KindText.value_or(""), n::kModule65SceneModelKindText);
    EXPECT_EQ(first->ModelName.value_or(""), "tree");
    EXPECT_EQ(first->MapX, 120);
    EXPECT_EQ(first->MapY, 340) << "a number written as text";
    // The tag carries the row's index in the table, 0 here and 1 for the second model.
    EXPECT_EQ(first->Tag.As<int32_t>(), 0);
    const auto* second = Record(10001);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->MapX, 0) << "missing keys give 0";
    EXPECT_EQ(second->Tag.As<int32_t>(), 1);

    // A second placing would otherwise bring the list to four ids.
    Module65Data::ApplySceneModelSwitch(1, 1);
    EXPECT_EQ(Module65Data::SceneModelIds.size(), 2u) << "placed already: nothing new";
    // Removal has to clear both places, the id list and the registry; an id left in only one would
    // either block the next placing or leave a model standing.
    Module65Data::ApplySceneModelSwitch(1, 0);
    EXPECT_TRUE(Module65Data::SceneModelIds.empty());
    EXPECT_EQ(ui::EntityRegistry::Get(10000), nullptr);
    EXPECT_EQ(ui::EntityRegistry::Get(10001), nullptr);
}

// A configured model and the target model share one class, so acting on each in turn shows that
// the request depends on which model it is.
TEST_F(Module65SceneTest, OnlyTheTargetModelAsksAboutTheTarget) {
    test::NotificationRecorder recorder({Module65Notes::RequestMsg0263});
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule65SceneModelTable, framework::Json::Deserialize(R"({"models": [{"model": "tree"}]})"));
    Module65Data::SpawnSceneModels();
    // The point is set before the target model is spawned, because the model takes its map
    // position from it.
    Module65Data::SetTargetPoint(250, 610);
    EXPECT_TRUE(framework::EventChannels::Get(framework::kMainChannelName)->Entries().empty())
        << "no watch unless enabled";
    Module65Data::SpawnTargetModel();
    const auto* target = Record(Module65Data::TargetModelId);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->MapX, 250);
    EXPECT_EQ(target->MapY, 610);
    EXPECT_EQ(target->ModelName.value_or(""), n::kModule65TargetModelName);

    dynamic_cast<Module65SceneModel&>(*ui::EntityRegistry::Get(10000)).Interact();
    EXPECT_TRUE(recorder.entries.empty());
    // The recorder was still empty after the configured model, so the single entry comes from this
    // call.
    dynamic_cast<Module65SceneModel&>(*ui::EntityRegistry::Get(Module65Data::TargetModelId)).Interact();
    EXPECT_EQ(recorder.entries.size(), 1u);
    Module65Data::RemoveTargetModel();
    EXPECT_EQ(ui::EntityRegistry::Get(Module65Data::TargetModelId), nullptr);
}

// The timer is fired by hand, so the test decides when a second passes and no real time is
// involved.
TEST_F(Module65SceneTest, TheBannerCountsDownOnceASecondAndEndsOnTheFinalText) {
    framework::TextTable::Load("101414=剩余{0}\n2=已开始");
    auto timer = framework::EventChannels::GetTimer(framework::kMainChannelName);
    // Reads the static label anew at each call, so it follows the banner even if a later call
    // builds another label.
    auto text = [] { return Module65Data::BannerLabel->GetText(); };

    Module65Data::SetCountdownBanner(0, true);
    ASSERT_TRUE(Module65Data::BannerSprite);
    EXPECT_EQ(text(), "[ffd200]已开始[-]");
    EXPECT_EQ(timer->EntryCount(), 0) << "no ticks for 0 seconds";

    Module65Data::SetCountdownBanner(3, true);
    EXPECT_EQ(text(), "[ffd200]剩余00:03[-]");
    std::vector<std::string> shown;
    // Five ticks for three seconds: the first still shows 00:03, the second 00:02 and the third
    // goes straight to the final text, so 00:01 is not seen. The last two ticks change nothing, as
    // the banner no longer has an entry in the timer.
    for (int i = 0; i < 5; ++i) {
        timer->Fire();
        shown.push_back(text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"[ffd200]剩余00:03[-]", "[ffd200]剩余00:02[-]", "[ffd200]已开始[-]",
                                               "[ffd200]已开始[-]", "[ffd200]已开始[-]"}));
    EXPECT_EQ(Module65Data::BannerSeconds, 0);
    EXPECT_EQ(timer->EntryCount(), 0);

    Module65Data::SetCountdownBanner(5, true);
    // Hiding takes away the sprite and the timer entry but ignores the 0 passed with it, so the 5
    // from the call before remains.
    Module65Data::SetCountdownBanner(0, false);
    EXPECT_FALSE(Module65Data::BannerSprite);
    EXPECT_EQ(Module65Data::BannerSeconds, 5) << "the seconds stay";
    EXPECT_EQ(timer->EntryCount(), 0);
}

TEST_F(Module65SceneTest, TheOneSelectionFrameMovesToTheLatestParent) {
    auto a = engine::GameObject::Create("a");
    auto b = engine::GameObject::Create("b");
    a->transform()->SetParent(root_->transform());
    b->transform()->SetParent(root_->transform());
    // After the parent come the visible flag, the three coordinates of the position, the width and
    // height, and last the depth.
    Module65Data::ShowSelectionFrame(a.get(), true, 10, 20, 0, 80, 40, 5);
    auto frame = Module65Data::SelectionFrame;
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->gameObject()->transform()->parent(), a->transform());
    // Every argument differs from the first call, so a value left over from the old parent would
    // show in the checks below.
    Module65Data::ShowSelectionFrame(b.get(), false, 30, 40, 0, 90, 50, 6);
    EXPECT_EQ(Module65Data::SelectionFrame, frame) << "one frame";
    EXPECT_EQ(frame->gameObject()->transform()->parent(), b->transform());
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    EXPECT_EQ(frame->GetDepth(), 6);
    EXPECT_EQ(frame->gameObject()->transform()->localPosition(), engine::Vector3(30, 40, 0));
}

namespace {

// A bundle with one empty model node of the name, or with a text only.
framework::LoadParam ModelBundle(const std::string& name, bool withModel) {
    // The smallest scene that will do: one named node without a mesh.
    std::string text = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"m"}]})";
    const std::vector<uint8_t> glb = support::JsonOnlyGlb(text);
    engine::BundleWriter w("models");
    // Both kinds of bundle hold an asset under the same name, so only the asset's type decides
    // whether a model is found.
    if (withModel)
        w.Add(name, engine::AssetType::Model, glb);
    else
        w.Add(name, engine::AssetType::Text, {'x'});
    framework::LoadParam p;
    p.path = "models/" + name;
    p.bundle = engine::AssetBundle::LoadFromMemory(w.Write());
    return p;
}

}  // namespace

// Calls OnModelLoaded directly with bundles built in memory, first one without a model and then
// one with it, on the same entity. The failed load must not keep the later one from working.
TEST_F(Module65SceneTest, TheLoadedModelIsNamedByTheIdOverAFlatUnscaledCollider) {
    Module65Data::SetTargetPoint(250, 610);
    Module65Data::SpawnTargetModel();
    auto* model = dynamic_cast<Module65SceneModel*>(ui::EntityRegistry::Get(Module65Data::TargetModelId).get());
    ASSERT_NE(model, nullptr);
    int ready = 0;
    model->modelReadyCallback = engine::Callback<void()>([&ready] { ++ready; });

    // No real load is running here, so the test sets the pending mark itself before each result it
    // hands over.
    model->loadPending = true;
    auto text = ModelBundle(n::kModule65TargetModelName, false);
    model->OnModelLoaded(text);
    EXPECT_FALSE(model->modelObject) << "an asset that is no model leaves no model object";
    EXPECT_EQ(ready, 0);

    model->loadPending = true;
    auto bundle = ModelBundle(n::kModule65TargetModelName, true);
    model->OnModelLoaded(bundle);
    ASSERT_TRUE(model->modelObject);
    // The id is larger than a 32-bit integer can hold, so it must stay 64 bits wide until it is
    // written as the name.
    EXPECT_EQ(model->modelObject->name(), "13234659132");
    ASSERT_TRUE(model->collider);
    EXPECT_EQ(model->collider->size(), engine::Vector3(3, 0.1f, 1)) << "not scaled by 100";
    EXPECT_EQ(ready, 1) << "the ready step follows the model";
    Module65Data::RemoveTargetModel();
}

// A timed entity whose countdown shows is listed once, however often its
// countdown is shown again; one that left the map drops out of the list.
TEST_F(Module65SceneTest, ATimedEntityIsListedOnceAndDropsOutWhenItGoes) {
    // The installed service is remembered and put back at the end, since installing the module's
    // services replaces it for the whole process.
    scene::ICountdownEntities* before = engine::Service<scene::ICountdownEntities>::Find();
    InstallModule65Services();
    // Builds an entity with an end time and a model object in place. It is not put in the
    // registry, so the returned pointer is its owner and resetting that pointer makes the entity
    // go.
    auto timed = [](int64_t id) {
        auto entity = std::make_shared<scene::SceneEntity>();
        auto data = std::make_shared<scene::ActorData>();
        data->EntityId = id;
        data->endTime = 60;
        entity->SetEntityData(data);
        entity->modelObject = engine::GameObject::Create("model");
        return entity;
    };
    auto first = timed(41);
    auto second = timed(42);
    first->ShowCountdown();
    first->ShowCountdown();
    second->ShowCountdown();
    ASSERT_EQ(Module65Data::CountdownEntities.size(), 2u);
    // The list holds weak pointers, so being listed does not keep an entity alive; lock() gives
    // null once it is gone.
    EXPECT_EQ(Module65Data::CountdownEntities[0].lock(), first);
    // The expired entry is dropped by the time the third entity is listed: the size stays 2
    // instead of growing to 3, and the third stands at index 1 behind the first.
    second.reset();
    auto third = timed(43);
    third->ShowCountdown();
    ASSERT_EQ(Module65Data::CountdownEntities.size(), 2u) << "the entity gone is no longer listed";
    EXPECT_EQ(Module65Data::CountdownEntities[1].lock(), third);
    // Taking the scene models away leaves the timed entities listed.
    Module65Data::ApplySceneModelSwitch(1, 0);
    EXPECT_EQ(Module65Data::CountdownEntities.size(), 2u);
    engine::Service<scene::ICountdownEntities>::Install(before);
}

// An entity that builds its name label is listed once; the refresh puts a
// label that moved back on its head point; one that left the map drops
// out of the list.
TEST_F(Module65SceneTest, ALabelledEntityIsListedOnceRefreshedAndDropsOutWhenItGoes) {
    scene::ILabelledEntities* before = engine::Service<scene::ILabelledEntities>::Find();
    InstallModule65Services();
    // The label hangs from the head point, so the model gets a child of that name before the label
    // is created.
    auto labelled = [](int64_t id) {
        auto entity = std::make_shared<scene::SceneEntity>();
        auto data = std::make_shared<framework::EntityData>();
        data->EntityId = id;
        entity->SetEntityData(data);
        entity->modelObject = engine::GameObject::Create("model");
        auto point = engine::GameObject::Create(scene::entity_names::kOtherHeadPoint);
        point->transform()->SetParent(entity->modelObject->transform(), false);
        return entity;
    };
    auto first = labelled(51);
    auto second = labelled(52);
    first->CreateNameLabel();
    second->CreateNameLabel();
    // The repeat comes after another entity was listed, so comparing with the last entry alone
    // would not catch the duplicate.
    first->CreateNameLabel();
    ASSERT_TRUE(Module65Data::LabelledEntities);
    ASSERT_EQ(Module65Data::LabelledEntities->size(), 2u);

    engine::Transform* label = first->nameLabel->transform();
    engine::Transform* point = first->modelObject->transform()->Find(scene::entity_names::kOtherHeadPoint);
    // Moves the label off its head point in both ways, by parent and by position, so the refresh
    // has to put back the two of them.
    label->SetParent(first->modelObject->transform(), false);
    label->SetLocalPosition(engine::Vector3(5, 6, 7));
    Module65Data::RefreshLabelledEntities();
    EXPECT_EQ(label->parent(), point);
    EXPECT_EQ(label->localPosition(), engine::Vector3(0, 0, 0));

    second.reset();
    auto third = labelled(53);
    third->CreateNameLabel();
    EXPECT_EQ(Module65Data::LabelledEntities->size(), 2u) << "the entity gone is no longer listed";
    Module65Data::RefreshLabelledEntities();  // a dead entry does nothing
    engine::Service<scene::ILabelledEntities>::Install(before);
}

// The target point the server named at the int32 ends (2^31 once a float,
// past the range) goes back to it at the range's ends.
TEST(Module65TargetPoint, TheServersPointAtTheInt32EndsGoesBackAtTheRangesEnds) {
    // This test does not use the fixture, so it resets the engine and the connection registry
    // itself, before and after.
    engine::test::Reset();
    auto factory = std::make_shared<testsupport::OneConnectionFactory<testsupport::RecordingConnection>>();
    framework::ConnectionRegistry::ResetForTests();
    framework::ConnectionRegistry::SetFactory(factory);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // As a float the largest int32 rounds up to 2147483648, one past the range, while the smallest
    // is a power of two and stays exact. So the upper end is the one that needs limiting on the
    // way back to an integer.
    Module65Data::SetTargetPoint(kMax, kMin);
    {
        Module65Proxy proxy;
        // The message takes its coordinates from the stored target point, so SetTargetPoint must
        // come first.
        proxy.SendMsg0263();
    }
    ASSERT_EQ(factory->connection->sent.size(), 1u);
    ASSERT_TRUE(factory->connection->sent[0].payload);
    // Decodes the recorded bytes again, so the check covers what would reach the server and not
    // just the values held in memory.
    auto m = framework::MessageHub::Deserialize<net::Msg0263>(*factory->connection->sent[0].payload);
    ASSERT_TRUE(m);
    EXPECT_EQ(std::make_pair(m->x, m->y), std::make_pair(kMax, kMin));
    Module65Data::ResetForTests();
    framework::ConnectionRegistry::ResetForTests();
    engine::test::Shutdown();
}
