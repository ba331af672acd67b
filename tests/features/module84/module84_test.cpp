// Module84's rules: the spelled level, the shown stage and the tier model,
// the reward row, the shortfall cost, the pips and the flyer; the score of
// the detail panel; the proxy's request tables; the entry lookup.
#include "features/module84/Module84.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemRecords.h"
#include "features/module84/Module84Data.h"
#include "features/module84/Module84Names.h"
#include "features/module84/Module84Popups.h"
#include "features/module84/Module84Window.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0904.h"
#include "net/messages/Msg1140.h"

using namespace features;
namespace n = features::names;

namespace {

// Feeds the module's rules small hand-made inputs and compares the results with worked numbers.
// Most tests share this fixture, because the level cap, the stored server data and the text table
// are statics that a test could otherwise leave behind for the next one. Tests that need config
// values first replace the module's table with a JSON literal, then call the rule, and some store
// a message in Module84Data to stand for the server's reply. The last two tests build real engine
// objects, so they run outside the fixture and start and stop the test engine themselves.
class Module84Rules : public ::testing::Test {
protected:
    void SetUp() override {
        Module84Data::ResetForTests();
        framework::TextTable::ResetForTests();
        std::string texts = "module84.level_format={0}/{1}\n110956=零\n108440=十\n";
        // Ids 108431 to 108439 become w1 to w9, so an expected string shows directly which word id
        // was picked.
        for (int i = 1; i <= 9; ++i) texts += std::to_string(108430 + i) + "=w" + std::to_string(i) + "\n";
        framework::TextTable::Load(texts);
    }
    void TearDown() override {
        Module84Data::ResetForTests();
        framework::TextTable::ResetForTests();
    }
};

}  // namespace

TEST_F(Module84Rules, LevelsAreSpelledAsTierAndStepWords) {
    struct Case {
        int32_t value, cap, tier, step;
    };
    // Below the cap the tier word counts from one and the step word is the units digit: 23 gives
    // tier 3 and step 3, and 10 gives tier 2 with the zero word 110956. At the cap the tier does
    // not move on; the step becomes the ten word instead, so 70 of 70 is tier 7, step ten. Values
    // above the cap read as the cap, as 130 of 100 shows.
    for (const Case& c : {Case{0, 100, 108431, 110956}, Case{10, 100, 108432, 110956}, Case{23, 100, 108433, 108433},
                          Case{99, 100, 108440, 108439}, Case{100, 100, 108440, 108440}, Case{130, 100, 108440, 108440},
                          Case{70, 70, 108437, 108440}, Case{69, 70, 108437, 108439}}) {
        EXPECT_EQ(NumberTextHelper::TensUnitsIds(c.value, c.cap), std::make_pair(c.tier, c.step)) << c.value;
    }
    // FormatTensUnits takes no cap argument, so the static has to be set before the calls below.
    Module84Data::MaxLevel = 100;
    EXPECT_EQ(NumberTextHelper::FormatTensUnits(23), "w3/w3");
    EXPECT_EQ(NumberTextHelper::FormatTensUnits(0), "w1/零");
    EXPECT_EQ(NumberTextHelper::FormatTensUnits(100), NumberTextHelper::FormatTensUnits(140)) << "at and above the cap";
}

TEST_F(Module84Rules, StagesTiersRowsPipsAndTheFlyer) {
    // The stage is the tens digit plus one, 25 giving 3, except at the maximum: 70 of 70 stays in
    // stage 7 and opens no eighth.
    EXPECT_EQ(module84::StageForLevel(25, 70), 3);
    EXPECT_EQ(module84::StageForLevel(70, 70), 7);
    EXPECT_EQ(module84::StageForLevel(0, 70), 1);
    // A new tier model only when an update reaches a new multiple of ten.
    struct Tier {
        int32_t from, to, tier;
    };
    // Going from 19 to 20 enters stage 3 and names model 3, while 69 to 70 names 7, the last
    // stage. Zero means no new model, which also covers an unchanged level and a drop such as 30
    // to 20.
    for (const Tier& t : {Tier{19, 20, 3}, Tier{20, 21, 0}, Tier{20, 20, 0}, Tier{69, 70, 7}, Tier{30, 20, 0}})
        EXPECT_EQ(module84::TierModelFor(t.from, t.to, 70), t.tier) << t.from << "->" << t.to;
    struct Row {
        int32_t level, max, offset, row;
    };
    // With offset 0 the row equals the stage, so 65 gives 7. At the maximum, offset 1 leads back
    // to row 6.
    for (const Row& r : {Row{25, 70, 0, 3}, Row{65, 70, 0, 7}, Row{70, 70, 1, 6}, Row{0, 70, 0, 1}})
        EXPECT_EQ(module84::RewardRow(r.level, r.max, r.offset), r.row) << r.level;
    // L = 37: pips 0-6 filled; at the cap all of them.
    for (int32_t i = 0; i < 10; ++i) {
        // A level that is a multiple of ten shows an empty row, since its stage has just begun;
        // only the maximum shows a full one.
        EXPECT_EQ(module84::PipFilled(i, 37, 70), i < 7) << i;
        EXPECT_FALSE(module84::PipFilled(i, 40, 70)) << i;
        EXPECT_TRUE(module84::PipFilled(i, 70, 70)) << i;
    }
    // The flyer goes to the pip that was filled last. At 37 that is index 6; at 40 the row has
    // already emptied, so it is index 9, the pip that completed the previous ten.
    EXPECT_EQ(module84::FlyerPip(37, 70), 6);
    EXPECT_EQ(module84::FlyerPip(40, 70), 9);
    EXPECT_EQ(module84::FlyerPip(70, 70), 9);
    // Level 25 is in stage 3, so stage 3 is open and stage 4 is still locked.
    EXPECT_TRUE(module84::StageLocked(4, 25));
    EXPECT_FALSE(module84::StageLocked(3, 25));
}

TEST_F(Module84Rules, TheShortfallCostsOnePerStartedThousandCoinsAndThePriceOfMissingItems) {
    struct Case {
        int32_t needItems, haveItems;
        int64_t needCoins, haveCoins;
        int32_t price, cost;
    };
    // Missing coins are rounded up to whole thousands: 999 short costs 1, 1001 short costs 2, and
    // nothing short costs 0. Each missing item costs the price, so two at 5 make 10, and a surplus
    // of items gives no refund. The last case adds both parts: 3500 coins make 4 and two items at
    // 7 make 14.
    for (const Case& c : {Case{0, 0, 1999, 1000, 5, 1}, Case{0, 0, 2001, 1000, 5, 2}, Case{0, 0, 1000, 1000, 5, 0},
                          Case{0, 0, 1001, 1000, 5, 1}, Case{3, 1, 0, 0, 5, 10}, Case{3, 5, 0, 0, 5, 0},
                          Case{2, 0, 3500, 0, 7, 4 + 14}})
        EXPECT_EQ(module84::ShortfallCost(c.needItems, c.haveItems, c.needCoins, c.haveCoins, c.price), c.cost)
            << c.needItems << " " << c.haveItems << " " << c.needCoins << " " << c.haveCoins;
}

TEST_F(Module84Rules, StatsScoreAndBonusComeFromTheTable) {
    // Only s2 has a value for level 6; asking for level 5 must therefore pick 20 and not 25.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule84TableName,
        framework::Json::Deserialize(R"({"stat":{"s1":{"5":100},"s2":{"5":20,"6":25},"s3":{"5":30},"s4":{"5":4},)"
                                     R"("s5":{"5":5},"s6":{"5":6},"s7":{"5":7}},"bonus":{"s2":3,"s1":1,"other":9}})"));
    const Module84Stats base = Module84DetailPanel::StatsForLevel(5);
    EXPECT_EQ(base, (Module84Stats{100, 20, 30, 4, 5, 6, 7}));
    // (20 + 30) + 100 / 50 + 2*6 + 2*7 + 4 + 5 = 87; the factors are 0 here: 2 * 87.
    EXPECT_EQ(PowerScore(base, 0, 0), 174);
    // The first factor scales the second stat and the second factor scales twice the third: 87 +
    // 30 + 15 = 132, doubled to 264.
    EXPECT_EQ(PowerScore(base, 1.5, 0.25), int32_t(2 * (87 + 20 * 1.5 + 2 * 30 * 0.25)));
    // The bonus adds per reward claimed; a key that is no stat adds to nothing.
    auto data = std::make_shared<net::Msg0904>();
    data->rewardCount = 4;
    Module84Data::Data = data;
    // Four rewards add 4 * 1 to s1 and 4 * 3 to s2, giving 104 and 32; stats without a bonus keep
    // their table value.
    EXPECT_EQ(Module84DetailPanel::CurrentStats(5), (Module84Stats{104, 32, 30, 4, 5, 6, 7}));
    // The stored pointer shares this object, so changing the count here changes what CurrentStats
    // reads next.
    data->rewardCount = 0;
    EXPECT_EQ(Module84DetailPanel::CurrentStats(5), base);
}

// The reward window's bonus lines show each bonus as the table writes it.
TEST_F(Module84Rules, TheRewardBonusShowsEachValueAsTheTableWritesIt) {
    // A fraction, a percent string and a whole number: reading them all as integers would lose the
    // .5 and the percent sign.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule84TableName, framework::Json::Deserialize(R"({"bonus":{"s1":1.5,"s2":"5%","s3":3}})"));
    const std::string text = Module84RewardWindow::BonusText();
    for (const char* shown : {"1.5", "5%", "3"}) EXPECT_NE(text.find(shown), std::string::npos) << shown;
    EXPECT_LT(text.find("1.5"), text.find("5%"));
}

TEST_F(Module84Rules, FindEntryReturnsTheFirstMatchOrAFreshEntry) {
    EXPECT_EQ(NumberTextHelper::FindEntry(1)->level, 0) << "nothing stored yet";
    auto data = std::make_shared<net::Msg0904>();
    // Id 1 appears twice with different levels, so the result tells the first match, 30, from the
    // later one, 40.
    for (auto [id, level] : {std::pair{2, 5}, std::pair{1, 30}, std::pair{1, 40}}) {
        auto& e = data->entries.emplace_back(std::make_unique<net::Msg1140>());
        e->entryId = id;
        e->level = level;
    }
    Module84Data::Data = data;
    EXPECT_EQ(NumberTextHelper::FindEntry(1)->level, 30);
    // Both results are held at once; if the first were released, the second could reuse its
    // address and the pointer comparison would prove nothing.
    auto a = NumberTextHelper::FindEntry(9), b = NumberTextHelper::FindEntry(9);
    EXPECT_EQ(a->entryId, 9);
    EXPECT_EQ(a->level, 0);
    EXPECT_EQ(a->progress, 0);
    EXPECT_NE(a.get(), b.get()) << "each miss is a fresh entry";
    EXPECT_EQ(data->entries.size(), 3u) << "nothing added to the list";
}

TEST_F(Module84Rules, TheOffsetsAreReadPerAxis) {
    // The second table gives y as a string and leaves z out: the string is still read as 5 and the
    // missing axis becomes 0. An id without an entry, 4 below, gives the zero vector.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule84TableName,
        framework::Json::Deserialize(R"({"offsetA":{"3":{"x":1,"y":2,"z":3}},"offsetB":{"3":{"x":-4,"y":"5"}}})"));
    EXPECT_EQ(NumberTextHelper::GetOffset(true, 3), engine::Vector3(1, 2, 3));
    EXPECT_EQ(NumberTextHelper::GetOffset(false, 3), engine::Vector3(-4, 5, 0));
    EXPECT_EQ(NumberTextHelper::GetOffset(true, 4), engine::Vector3(0, 0, 0));
}

TEST_F(Module84Rules, RequestTablesOfTheWrongShapeSendNothing) {
    Module84Proxy proxy;
    struct Case {
        const char* name;
        BodyTable body;
    };
    // The value's type counts as well as its key: an int 1 is not accepted where the currency flag
    // must be a bool.
    for (const Case& c :
         {Case{"currency as an int", {{n::kModule84EntryIdKey, int32_t{1}}, {n::kModule84UseCurrencyKey, int32_t{1}}}},
          Case{"no entry id", {{n::kModule84UseCurrencyKey, true}}}})
        EXPECT_FALSE(proxy.SendAdvance(c.body)) << c.name;
    // Here the stage is the wrong one, a bool in place of a number, while the other two values are
    // well formed.
    EXPECT_FALSE(proxy.SendStageChoice(
        {{n::kModule84EntryIdKey, int32_t{1}}, {n::kModule84ApplyFlagKey, true}, {n::kModule84StageKey, true}}));
}

TEST(Module84Preview, TheParentClickClosesOnceAndHandsTheParentsHandlerBack) {
    engine::test::Reset();
    {
        // The inner block makes the handles and the closure go out of scope before the engine is
        // shut down.
        engine::Handle<engine::GameObject> parent = engine::GameObject::Create("parent");
        engine::Handle<uikit::UIEventRelay> relay = uikit::UIEventRelay::Get(parent.get());
        int ownClicks = 0;
        relay->onClick = uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ++ownClicks; });
        // Constructing the closure puts its own handler in the relay's onClick and keeps the
        // parent's for later.
        Module84PreviewClosure closure(relay, nullptr);
        relay->onClick(parent.get());
        EXPECT_EQ(ownClicks, 0) << "while the preview is up the click closes it";
        EXPECT_FALSE(closure.installed);
        relay->onClick(parent.get());
        EXPECT_EQ(ownClicks, 1) << "the parent's own handler is back";
        // The click has already restored the handler, so this second call must leave the current
        // one in place.
        closure.Restore();
        relay->onClick(parent.get());
        EXPECT_EQ(ownClicks, 2) << "restoring twice changes nothing";
    }
    engine::test::Shutdown();
}

TEST(Module84Viewer, TheStageModelIsDrawnOnTheViewersLayer) {
    engine::test::Reset();
    {
        auto holder = engine::GameObject::Create("viewer");
        // The holder gets a layer other than the default 0, so a part that was never moved would
        // show up in the walk below.
        holder->SetLayer(5);
        auto viewer = holder->AddComponent<Module84StageViewer>();
        // The load result is filled in by hand and passed straight to the callback, so no loader
        // has to run.
        framework::LoadParam loaded;
        loaded.path = "model/module84_stage";
        loaded.userData = engine::Value(std::string("module84_stage"));
        std::string error;
        loaded.bundle = engine::AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res/model/module84_stage.iphone.assetbundle", &error);
        ASSERT_TRUE(loaded.bundle) << error;
        viewer->OnModelLoaded(loaded);
        ASSERT_TRUE(viewer->model);
        EXPECT_EQ(viewer->model->transform()->parent(), holder->transform());
        // Visits the root and all its descendants with an explicit stack, since setting the layer
        // on the root alone would leave the children on their old one.
        std::vector<engine::Transform*> open{viewer->model->transform()};
        int parts = 0;
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            EXPECT_EQ(t->gameObject()->layer(), 5) << t->gameObject()->name();
            ++parts;
            for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
        }
        // With a lone root the loop would pass without having tested any child.
        EXPECT_GT(parts, 1) << "the model's parts are children of its root";
    }
    engine::test::Shutdown();
}
