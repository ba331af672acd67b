// The tab panels of Module03's window: a model row's record and bundle
// object, the models' places and a reward item's claim.
#include "Module03TestFixture.h"
#include "features/module03/Module03PanelBase.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"

// A model row's second name goes to the record, its prefab key names the
// object the bundle's instance is made of (the model's name without one).
TEST_F(Module03Test, AModelRowNamesItsRecordAndTheObjectOfItsBundle) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule03ModelTable,
        framework::Json::Deserialize(R"({"77": {"model": "m77", "name2": "二号", "prefab": "m77_show"},
                                         "78": {"model": "m78"}})"));
    auto host = engine::GameObject::Create("Panel");
    auto panel = host->AddComponent<Module03Panel<0>>();
    struct Case {
        int64_t id;
        std::optional<std::string> second;
        const char* prefab;
        const char* bundle;
    };
    const Case cases[] = {
        {77, "二号", "m77_show", "m77"}, {78, std::nullopt, "m78", "m78"}, {79, std::nullopt, "79", "79"}};
    for (const Case& c : cases) {
        panel->LoadModel(c.id);
        ASSERT_EQ(panel->modelData.size(), 1u) << c.id;
        EXPECT_EQ(panel->modelData[0]->SecondaryName, c.second) << c.id;
        EXPECT_EQ(panel->modelData[0]->ConfigKey, std::to_string(c.id)) << c.id;
        ASSERT_TRUE(panel->models[c.id]) << c.id;
        EXPECT_EQ(panel->models[c.id]->prefabName, c.prefab) << c.id;
        EXPECT_EQ(panel->models[c.id]->GetAssetPath(),
                  framework::AssetPaths::BundlePath(c.bundle, panel->modelData[0]->GetModelFolder()))
            << c.id;
    }
    engine::Object::DestroyImmediate(host.get());
    framework::ResourceLoader::Instance().Reset();  // the loads asked for go with the test
}

TEST(Module03Placement, ModelsStandByTheirIdsTable) {
    struct Case {
        int64_t id;
        float scale;
        engine::Vector3 rotation, position;
    };
    const Case cases[] = {
        {503001001, 0.6f, {3, -140, 7}, {444, -312, -213}},  {506004001, 0.6f, {3, -140, 7}, {444, -312, -213}},
        {503001004, 1.3f, {15, -180, 0}, {444, -330, -213}}, {506003008, 0.8f, {15, -137, 10}, {444, -300, -284}},
        {506004005, 1.0f, {8, 130, -8}, {444, -347, -213}},  {999, 1.0f, {15, 180, 0}, {444, -364, -213}},
    };
    for (const Case& c : cases) {
        const Module03Placement p = Module03PanelBase::PlacementOf(c.id);
        EXPECT_FLOAT_EQ(p.scale, c.scale) << c.id;
        EXPECT_EQ(p.rotation, c.rotation) << c.id;
        EXPECT_EQ(p.position, c.position) << c.id;
    }
}

TEST_F(Module03Test, ARewardItemClaimsTheRewardContainerAndCarriesItsStatRecord) {
    features::test::SetListedStatItemConfig();
    struct Case {
        const char* id;
        int32_t listed;
        int32_t grade;
        int32_t level;
    };
    for (const Case& c : {Case{"100301", 1, 4, 30}, Case{"100302", 0, 1, 1}}) {
        auto item =
            Module03PanelBase::RewardItem(framework::Json::Deserialize(std::string(R"({"id": ")") + c.id + "\"}"));
        ASSERT_TRUE(item && item->StatRecord) << c.id;
        EXPECT_EQ(item->Container, 4) << c.id;
        const net::Msg1090& stat = *item->StatRecord;
        EXPECT_EQ(stat.statKeyIndex, c.listed) << c.id;
        EXPECT_EQ(stat.setGrade, c.grade) << c.id;
        EXPECT_EQ(stat.setLevel, c.level) << c.id;
        EXPECT_EQ(stat.pieceCount, 1) << c.id;
        EXPECT_EQ(stat.value5, 0) << c.id;
        EXPECT_EQ(stat.completeFlag, 0) << c.id;
    }
    // An element without an id, or with an unknown one, gives no item.
    EXPECT_FALSE(Module03PanelBase::RewardItem(framework::Json::Deserialize("{}")));
    EXPECT_FALSE(Module03PanelBase::RewardItem(framework::Json::Deserialize(R"({"id": "900001"})")));
}

// The countdown ticks on the main timer channel, once a second of real
// time: frames alone do not move it. From 1 it shows one second, then zero,
// then the end text, and its tick leaves the channel.
TEST_F(Module03Test, TheCountdownTicksOnTheMainTimerChannel) {
    auto host = engine::GameObject::Create("Panel");
    auto panel = host->AddComponent<Module03Panel<0>>();
    auto labelObject = engine::GameObject::Create("Countdown");
    panel->countdownLabel = labelObject->AddComponent<uikit::UILabel>();
    const auto shown = [&](int32_t seconds) {
        return framework::FormatIndexedSafe(framework::TextTable::GetText(n::kModule03TextCountdown),
                                            {framework::DateTimeText::Instance().FormatHourMinSec(seconds)});
    };
    auto timer = framework::EventChannels::GetTimer(framework::kMainChannelName);
    const framework::ChannelListener tick(panel.get(), &Module03PanelBase::OnCountdownTick);
    panel->StartCountdown(1, 5);
    EXPECT_EQ(panel->countdownLabel->GetText(), shown(1));
    EXPECT_GE(timer->IndexOf(tick), 0);
    for (int i = 0; i < 3 * framework::EventChannel::TicksPerSecond; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(panel->countdownLabel->GetText(), shown(1)) << "frames are not seconds";
    timer->Fire();
    EXPECT_EQ(panel->countdownLabel->GetText(), shown(0));
    timer->Fire();
    EXPECT_EQ(panel->countdownLabel->GetText(), framework::TextTable::GetText(n::kModule03TextEnded));
    EXPECT_LT(timer->IndexOf(tick), 0) << "the tick leaves at the end";
    panel->StartCountdown(0, 0);
    EXPECT_EQ(panel->countdownLabel->GetText(), framework::TextTable::GetTextById(110518));
    EXPECT_LT(timer->IndexOf(tick), 0) << "nothing to count";
    engine::Object::DestroyImmediate(labelObject.get());
    engine::Object::DestroyImmediate(host.get());
}
