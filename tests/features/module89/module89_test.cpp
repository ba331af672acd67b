// Module89's rules: the ranking values as each list kind shows them (the
// grade names of kind 9 from the config table, the names of kind 5 from
// their own table), the config table asked for once, and the rows the
// proxy builds from a list reply (plain rows for the two plain kinds), and
// the model stage's special models with their effects on their points.
#include "features/module89/Module89.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/module79/Module79Pages.h"
#include "features/module89/Module89Names.h"
#include "features/module89/Module89Window.h"
#include "features/notes/RankingLists.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0296.h"
#include "net/messages/Msg1061.h"

using namespace features;
namespace n = features::names;

namespace {

// Gives every test the same starting point: the module's static state cleared, two texts and two
// config tables loaded. State, texts and tables are all reached through static calls and outlive a
// test, so what one test leaves behind could decide the result of the next. That is why TearDown
// clears the same three again.
class Module89Rules : public ::testing::Test {
protected:
    void SetUp() override {
        Module89State::ResetForTests();
        framework::TextTable::ResetForTests();
        // The two texts serve the two shapes of kind 2: 100362 joins the parts of a split value,
        // as in 12转345级, and 100363 is the suffix behind a plain number, as in 1000级.
        framework::TextTable::Load("100362={0}转{1}级\n100363=级\n");
        auto& tables = framework::ConfigTables::Instance();
        // The grade lists are keyed by the ten-thousands of a kind 9 value: 10523 belongs to list
        // "1" and 20000 to list "2". There is no list "3", which the 30000 case relies on.
        tables.SetTableForTests(n::kModule89ConfigTable, framework::Json::Deserialize(R"({
            "grade": {"thresholds": [0, 30, 60], "1": ["青铜", "白银", "黄金"], "2": ["铂金"]}})"));
        // Kind 5 values split by 1000 into a key and a position counted from 1: 2003 is the third
        // name under key "2", 合体, and 2001 the first, 元婴.
        tables.SetTableForTests(n::kModule89Kind5Table,
                                framework::Json::Deserialize(R"({"2": [{"name": "元婴"}, {"name": "化神"},
                                                                       {"name": "合体"}]})"));
    }
    void TearDown() override {
        Module89State::ResetForTests();
        framework::ConfigTables::Instance().Reset();
        framework::TextTable::ResetForTests();
    }
};

// Builds one row as a list reply carries it. The second and extra values are derived from rank and
// id, so the rows of the list hold a different number in each numeric field and a mix-up shows in
// the comparison. Rank 1 with id 9000000001 gives 10 and 18000000002, both id and extra value
// being too large for 32 bits.
std::unique_ptr<net::Msg1061> Row(int32_t rank, int64_t id, int32_t value, const std::string& name) {
    auto r = std::make_unique<net::Msg1061>();
    r->rank = rank;
    r->secondValue = rank * 10;
    r->playerId = id;
    r->rankingValue = value;
    r->playerName = name;
    r->extraValue = id * 2;
    return r;
}

}  // namespace

// For kind 2 the split starts above 1000, not at it: 1000 stays 1000级, while 1001 becomes 1 and 1.
// A kind 5 value without a matching key, such as 9001, gives an empty text instead of the number.
// Kinds 3 and 7 show the bare number, a negative one with its sign.
TEST_F(Module89Rules, ValuesAreShownByListKind) {
    struct Case {
        int32_t kind, value;
        const char* shown;
    };
    // For kind 9, values under 10000 and values without a list give an empty text. Within list "1"
    // the name does not simply rise with the value: 10099 is 青铜, 10350 and 10523 are 白银, and 10750
    // is 青铜 again. The first name is thus also the expected result for a value past the middle
    // band.
    for (const Case& c :
         {Case{2, 1000, "1000级"}, Case{2, 1001, "1转1级"}, Case{2, 12345, "12转345级"}, Case{5, 2003, "合体"},
          Case{5, 2001, "元婴"}, Case{5, 9001, ""}, Case{9, 999, ""}, Case{9, 10523, "白银"}, Case{9, 10099, "青铜"},
          Case{9, 10350, "白银"}, Case{9, 10750, "青铜"}, Case{9, 10000, "青铜"}, Case{9, 20000, "铂金"},
          Case{9, 30000, ""}, Case{7, 1001, "1001"}, Case{3, -5, "-5"}})
        EXPECT_EQ(Module89RankCell::ValueText(c.kind, c.value), c.shown) << c.kind << " " << c.value;
}

// The first answer, whether a table or null, is kept until the state is reset. The table is
// replaced after the first call, and only the pointers are compared: nothing is read through the
// old one, so the test does not depend on the replaced table still existing.
TEST_F(Module89Rules, TheConfigTableIsAskedForOncePerRun) {
    const framework::JsonValue* first = Module89State::Config();
    ASSERT_NE(first, nullptr);
    framework::ConfigTables::Instance().SetTableForTests(n::kModule89ConfigTable,
                                                         framework::Json::Deserialize(R"({"tabs": [1]})"));
    EXPECT_EQ(Module89State::Config(), first);
    // A table that is missing at the first call stays missing for the run.
    Module89State::ResetForTests();
    // State and tables must both be cleared here: with the state alone reset, the next call would
    // find the table set above.
    framework::ConfigTables::Instance().Reset();
    EXPECT_EQ(Module89State::Config(), nullptr);
    framework::ConfigTables::Instance().SetTableForTests(n::kModule89ConfigTable,
                                                         framework::Json::Deserialize(R"({"tabs": [1]})"));
    // The table is there by now, but the remembered null still comes back. Code that asks before
    // the tables are loaded therefore goes without this one until the state is reset.
    EXPECT_EQ(Module89State::Config(), nullptr);
}

// Feeds one reply through the proxy as kind 10002 and as kind 10003 and compares the notifications
// sent. The first yields plain text rows, the second full row records along with kind, flag and
// own row.
TEST_F(Module89Rules, ListRepliesBecomeRowRecordsOrPlainRows) {
    framework::AppFacade::Reset();
    support::NotificationRecorder recorder({Module89Note::ListReady.Name(), RankingLists::PlainListReady.Name()});
    Module89Proxy proxy;
    net::Msg0296 m;
    m.pageFlag = 1;
    m.entries.push_back(Row(1, 9000000001LL, 77, "云天行"));
    m.entries.push_back(Row(2, 42, 66, "雪见"));
    m.ownRow = Row(0, 5, 3, "自己");
    // The same message object is used for both kinds, so the first call must leave its entries in
    // place: the second is still expected to deliver two rows.
    for (int32_t kind : {10002, 10003}) {
        m.listKind = kind;
        proxy.OnList(m);
    }
    // This has to stop the test on failure, because the entries are read by index below. It also
    // fixes the order, plain list first, and that each reply sends just one of the two
    // notifications.
    ASSERT_EQ(recorder.Names(),
              (std::vector<std::string>{RankingLists::PlainListReady.Name(), Module89Note::ListReady.Name()}));
    // Both notifications carry their rows under the same key, as a list of generic values; only
    // the type inside each value differs.
    auto rowsOf = [](const engine::Value& body) {
        return body.TryAs<Module89Body>()->at(n::kModule89RowsKey).As<std::vector<engine::Value>>();
    };
    const auto plain = rowsOf(recorder.entries[0].body);
    ASSERT_EQ(plain.size(), 2u);
    // The ranking value reaches a plain row as text, 77 becoming "77". Player id, second value and
    // extra value are not part of it.
    EXPECT_EQ(plain[0].As<PlainListItem>(), (PlainListItem{1, "1", "77", "云天行"}));
    EXPECT_EQ(plain[1].As<PlainListItem>(), (PlainListItem{2, "2", "66", "雪见"}));
    const Module89Body& body = *recorder.entries[1].body.TryAs<Module89Body>();
    EXPECT_EQ(body.at(n::kModule89KindKey).As<int32_t>(), 10003);
    EXPECT_EQ(body.at(n::kModule89ReplyFlagKey).As<int32_t>(), 1);
    const auto& own = body.at(n::kModule89OwnRowKey).As<std::shared_ptr<const net::Msg1061>>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->playerName, "自己");
    const auto rows = rowsOf(recorder.entries[1].body);
    ASSERT_EQ(rows.size(), 2u);
    // A row record also takes the list's kind, which the message holds once for the whole reply
    // and not per row.
    CountdownListEntry first;
    first.rank = 1;
    first.name = "云天行";
    first.score = 77;
    first.listKind = 10003;
    first.secondValue = 10;
    first.playerId = 9000000001LL;
    first.extraValue = 18000000002LL;
    EXPECT_EQ(rows[0].As<CountdownListEntry>(), first);
    framework::AppFacade::Reset();
}

namespace {

// Makes by hand what a finished load would pass on, with the bundle read straight from the
// development data, so the stage can be tested without running the loader. For an effect the user
// data holds its name; models get none. A missing bundle is reported, but the function still
// returns, as a fatal check cannot be used in a function with a return value.
framework::LoadParam DevBundle(const std::string& folder, const std::string& name, const engine::Value& user) {
    framework::LoadParam asset;
    asset.path = framework::AssetPaths::BundlePath(name, folder);
    asset.userData = user;
    std::string error;
    asset.bundle = engine::AssetBundle::LoadFromFile(
        std::filesystem::path(DEVDATA_DIR) / "res" / folder / (name + ".iphone.assetbundle"), &error);
    EXPECT_TRUE(asset.bundle) << error;
    return asset;
}

// Tells whether a path was requested, whichever step it has reached: waiting, loading or loaded.
// Looking at one step alone would make the answer depend on the loader's progress.
bool LoadAsked(const std::string& path) {
    auto& loader = framework::ResourceLoader::Instance();
    bool asked = loader.queued().count(path) > 0 || loader.Loaded(path) != nullptr;
    for (const auto& pending : loader.loading()) asked = asked || pending->path() == path;
    return asked;
}

}  // namespace

// The special models stand where their table puts them and bring their
// effects: model 4 effects 3 (point 1) and 4 (point 2), each with the effect
// setting; an effect without its model or of another name is hung nowhere.
// The model and its effects are on the stage's layer (the UI's camera draws
// only that one).
TEST(Module89ModelStage, SpecialModelsStandInPlaceAndCarryTheirEffectsOnTheirPoints) {
    constexpr int kStageLayer = 5;
    auto go = engine::GameObject::Create("stage");
    // The layer is set on the stage object before anything is loaded, so the models and effects
    // checked below have it to take over.
    go->SetLayer(kStageLayer);
    auto stage = go->AddComponent<Module89ModelStage>();
    struct Place {
        const char* model;
        engine::Vector3 position, angles;
    };
    for (const Place& c : {Place{n::kModule89Model1, {272, -454, -200}, {16, -149, 10}},
                           Place{n::kModule89Model3, {260, -445, -500}, {10, -150, 0}}}) {
        // The stage is told the model's name first, as the load result handed over next does not
        // carry it in its user data.
        stage->modelName = c.model;
        framework::LoadParam model = DevBundle(n::kModule89DisplayModel, c.model, {});
        stage->OnModelLoaded(model);
        ASSERT_TRUE(stage->model) << c.model;
        EXPECT_EQ(stage->model->transform()->localPosition(), c.position) << c.model;
        EXPECT_EQ(stage->model->layer(), kStageLayer) << c.model;
        // Angles are compared with a small tolerance, and only x and z; the y angle of the table
        // goes unchecked.
        const engine::Vector3 angles = stage->model->transform()->localEulerAngles();
        EXPECT_NEAR(angles.x, c.angles.x, 0.01f) << c.model;
        EXPECT_NEAR(angles.z, c.angles.z, 0.01f) << c.model;
    }

    // An effect before its model: kept, hung nowhere.
    stage->Clear();
    framework::LoadParam early =
        DevBundle(n::kModule89EffectFolder, n::kModule89Effect4, engine::Value(std::string(n::kModule89Effect4)));
    stage->OnEffectLoaded(early);
    ASSERT_TRUE(stage->effectB);
    EXPECT_EQ(stage->effectB->transform()->parent(), nullptr);
    // Without a parent, this object would not go away with the model, so the test destroys it
    // before effect 4 arrives again below and fills the same field.
    engine::Object::Destroy(stage->effectB.get());

    // Loading model 4 has a second result: the stage itself requests the effects that belong to
    // it, here 3 and 4 but not 1.
    stage->modelName = n::kModule89Model4;
    framework::LoadParam model = DevBundle(n::kModule89DisplayModel, n::kModule89Model4, {});
    stage->OnModelLoaded(model);
    ASSERT_TRUE(stage->model);
    for (const char* effect : {n::kModule89Effect3, n::kModule89Effect4})
        EXPECT_TRUE(LoadAsked(framework::AssetPaths::BundlePath(effect, n::kModule89EffectFolder))) << effect;
    EXPECT_FALSE(LoadAsked(framework::AssetPaths::BundlePath(n::kModule89Effect1, n::kModule89EffectFolder)));
    // The field is a reference to the stage's own handle, so it shows what the effect load puts
    // there later; a copy would stay as it was when the table was built.
    struct Hung {
        const char* effect;
        engine::Handle<engine::GameObject>& field;
        const char* point;
    };
    for (const Hung& c : {Hung{n::kModule89Effect3, stage->effectA, n::kModule89Point1},
                          Hung{n::kModule89Effect4, stage->effectB, n::kModule89Point2}}) {
        framework::LoadParam asset =
            DevBundle(n::kModule89EffectFolder, c.effect, engine::Value(std::string(c.effect)));
        stage->OnEffectLoaded(asset);
        ASSERT_TRUE(c.field) << c.effect;
        // This check gives the next one its meaning: if the point were missing, Find would return
        // null, and an effect without a parent would compare equal to it.
        ASSERT_NE(stage->model->transform()->Find(c.point), nullptr) << c.point;
        EXPECT_EQ(c.field->transform()->parent(), stage->model->transform()->Find(c.point)) << c.effect;
        EXPECT_EQ(c.field->transform()->localPosition(), engine::Vector3(0, 0, 0));
        auto settings = c.field->GetComponent<AttachmentSettings>();
        ASSERT_TRUE(settings) << c.effect;
        EXPECT_FLOAT_EQ(settings->firstSetting, 0.003125f);
        EXPECT_EQ(c.field->layer(), kStageLayer) << c.effect;
    }
    // The bundle is a real one, but the name in the user data matches no effect of the stage. The
    // object held before must still be there afterwards.
    engine::GameObject* kept = stage->effectA.get();
    framework::LoadParam stray =
        DevBundle(n::kModule89EffectFolder, n::kModule89Effect1, engine::Value(std::string("another")));
    stage->OnEffectLoaded(stray);
    EXPECT_EQ(stage->effectA.get(), kept);
    stage->Clear();
    EXPECT_FALSE(stage->model);
    engine::Object::Destroy(go.get());
    // The effect loads asked for and the objects go with the test.
    framework::ResourceLoader::Instance().Reset();
    engine::test::Shutdown();
}
