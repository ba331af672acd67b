// The next-feature hint: which entry is shown, the level wait, moving on
// when the shown feature opens, the icon names and the special features.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/services/FeatureEntryList.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/TextureCells.h"

using scene::FeatureEntryList;

namespace {

// Supplies the icon names and the number format that the list asks its host for. FirstSwitch has
// no icon here, so the lookup for it returns an empty optional.
struct FeatureEntryListHost : scene::IFeatureEntryHost {
    std::map<std::string, std::string> icons{{"Bag", "bag_1"}, {"Mail", "mail"}, {"Shop", "shop"}};
    std::optional<std::string> FeatureIcon(const std::string& name) const override {
        auto it = icons.find(name);
        return it == icons.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::string FormatThousands(int32_t value) const override {
        // Records the raw value and returns it without separators, so a test can tell whether the
        // list went through the host or formatted the number itself.
        formatted.push_back(value);
        return std::to_string(value);
    }
    // Mutable because FormatThousands is const in the interface.
    mutable std::vector<int32_t> formatted;
};

// The list is a singleton that reads the config table, the local player and the open-feature
// flags, so SetUp prepares all of these before a test first calls Instance.
class FeatureEntries : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::GameGlobals::ResetOpenFeatures();
        FeatureEntryList::ResetInstance();
        framework::ConfigTables::Instance().Reset();
        // The order of the entries is the order of the hints. With the player at level 5, Bag
        // (level 1) can be shown at once, while Mail and FirstSwitch (level 10) and Shop (level
        // 20) lie above the player's level.
        framework::ConfigTables::Instance().SetTableForTests(FeatureEntryList::kTable,
                                                             framework::Json::Deserialize(R"({"featureentry": [
                {"level": 1, "name": "Bag", "tip": "bag tip", "amount": 1234, "caption": "c"},
                {"level": 10, "name": "Mail"},
                {"level": 10, "name": "FirstSwitch"},
                {"level": 20, "name": "Shop"}]})"));
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->Level = 5;
        own_->MapId = 10001;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        FeatureEntryList::ResetInstance();
        ui::GameGlobals::ResetOpenFeatures();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
        engine::test::Shutdown();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    FeatureEntryListHost host_;
    // Declared after host_, so it is destroyed first and the service never points to a host that
    // is gone. It is still installed while TearDown runs.
    engine::ScopedService<scene::IFeatureEntryHost> slot_{&host_};
};

TEST_F(FeatureEntries, TheFirstClosedFeatureIsShownWithItsIconBeforeTheUnderscore) {
    FeatureEntryList& list = FeatureEntryList::Instance();
    EXPECT_EQ(list.CurrentName(), "Bag");
    ASSERT_TRUE(list.View());
    EXPECT_TRUE(list.View()->activeSelf());
    // The host's icon name is "bag_1"; the part before the underscore, "bag", goes into the
    // picture name.
    EXPECT_NE(list.Picture()->GetName().find("feature_bag_icon"), std::string::npos) << list.Picture()->GetName();
    // The amount goes through the main screen's thousands format.
    EXPECT_EQ(host_.formatted, std::vector<int32_t>{1234});
    // The static function puts in the commas itself; the host's version above would have returned
    // "1234567".
    EXPECT_EQ(FeatureEntryList::FormatThousands(1234567), "1,234,567");
}

TEST_F(FeatureEntries, AnOpenedFeatureMovesOnAndALevelWaitEndsAtItsLevel) {
    FeatureEntryList& list = FeatureEntryList::Instance();
    list.OnFeatureOpened("Mail");
    list.OnFeatureOpened("");
    EXPECT_EQ(list.Index(), 0) << "another name changes nothing";
    // The flag is set before the list is told, and the list then moves from index 0 to 1. The
    // earlier calls with "Mail" and "" did not name the shown entry, so they left the index at 0.
    ui::GameGlobals::SetFeatureOpen("Bag", true);
    list.OnFeatureOpened("Bag");
    EXPECT_EQ(list.Index(), 1);
    EXPECT_FALSE(list.CurrentName()) << "Mail waits for level 10";
    EXPECT_FALSE(list.View()->activeSelf());
    EXPECT_EQ(list.Picture()->GetName(), "");
    list.OnLevelChanged(9);
    EXPECT_FALSE(list.CurrentName());
    // The player's data and the argument are both raised to 10, so the two agree when the wait for
    // Mail ends.
    own_->Level = 10;
    list.OnLevelChanged(10);
    EXPECT_EQ(list.CurrentName(), "Mail");
    ui::GameGlobals::SetFeatureOpen("Mail", true);
    list.OnFeatureOpened("Mail");
    EXPECT_EQ(list.Index(), 2);
    EXPECT_EQ(list.CurrentName(), "FirstSwitch") << "the switch is off: the view stays as it was";
    EXPECT_EQ(list.Index(), 2);
}

TEST_F(FeatureEntries, NothingOnMap60100OrWithEveryFeatureOpen) {
    own_->MapId = 60100;
    EXPECT_FALSE(FeatureEntryList::Instance().View());
    // The first instance was created on map 60100 and has no view, so a new one is needed to see
    // the effect of the changed map and flags.
    FeatureEntryList::ResetInstance();
    own_->MapId = 10001;
    own_->Level = 99;
    for (const char* name : {"Bag", "Mail", "FirstSwitch", "Shop"}) ui::GameGlobals::SetFeatureOpen(name, true);
    FeatureEntryList& list = FeatureEntryList::Instance();
    // Index 4 is one past the last of the four entries. The level change that follows must cope
    // with that index and still show no name.
    EXPECT_EQ(list.Index(), 4);
    list.OnLevelChanged(100);
    EXPECT_FALSE(list.CurrentName());
}

TEST_F(FeatureEntries, TheTipOpensAgainWithTheSameObject) {
    FeatureEntryList& list = FeatureEntryList::Instance();
    list.ShowTip();
    auto tip = list.Tip();
    ASSERT_TRUE(tip);
    // Hiding only deactivates the tip object, which is why the next ShowTip can bring back the
    // same one.
    list.HideTip();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    list.ShowTip();
    EXPECT_EQ(list.Tip().get(), tip.get());
    EXPECT_TRUE(tip->gameObject()->activeSelf());
}

}  // namespace
