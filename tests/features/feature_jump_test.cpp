// The item activation: the jump table's cases with their tests, the way
// general, directly usable and amount-asking items go, and the use groups.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"

using namespace features;
namespace n = features::item_names;

namespace {

// One object stands behind both service interfaces and writes down each call in place of acting on
// it. A test then reads the lists to see which way an item went.
struct Targets : IFeatureJumpTargets, IModule47JumpTarget {
    void ShowAmountPopup(const ItemPtr& item) override { amountPopup.push_back(item->IdText); }
    void SetModule47ItemNumber(int32_t v) override { module47Number = v; }
    void OpenLater(const std::string& w, const std::string& name, int32_t v) override {
        openedLater.push_back(w + "/" + name + "/" + std::to_string(v));
    }
    // Gauge 1 is given as current value and maximum, 950 of 1000 unless a test changes it, which
    // leaves room for 50. Other gauges read as empty.
    std::pair<int64_t, int64_t> Gauge(int32_t which) override {
        return which == 1 ? gaugeA : std::pair<int64_t, int64_t>{0, 1};
    }
    // Only the identifier is kept; the two numbers of the call are not checked by these tests.
    void StartCooldown(const std::string& id, int32_t, int32_t) override { cooldowns.push_back(id); }
    void SendTableRequest(int32_t kind, int32_t index) override { tableRequests.push_back({kind, index}); }
    std::vector<std::string> amountPopup, openedLater, cooldowns;
    std::vector<std::pair<int32_t, int32_t>> tableRequests;
    int32_t module47Number = -1;
    std::pair<int64_t, int64_t> gaugeA{950, 1000};
};

// What an activation does shows up in three places: calls in targets, texts in notices, and sent
// notifications in recorder. A test checks the places that should stay empty as well as the one
// that should not.
class Jumps : public ::testing::Test {
protected:
    // The starting state lets jumps through: the switches are on and the feature is open. The
    // level is the exception, 19 being one short of the 20 that one jump asks for.
    void SetUp() override {
        test::SetItemConfig();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("102116=等级不足\n110963=功能未开放\n110351=恢复\n110349=已满");
        FeatureJumpDispatcher::ResetForTests();
        own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 19;
        framework::DataManager::Instance().LocalPlayer = own;
        ui::GameGlobals::Switch04 = true;
        ui::GameGlobals::AllowFeatureF = true;
        ui::GameGlobals::SetFeatureOpen(jump_names::Module47Window, true);
    }
    // The open features, the dispatcher and the player are shared by the process, so they are put
    // back for the next test.
    void TearDown() override {
        ui::GameGlobals::ResetOpenFeatures();
        FeatureJumpDispatcher::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
    }
    // Takes the item's data from the configuration set in SetUp and gives it a place and an
    // amount. The index matters because requests name the item by it.
    static ItemPtr Item(const std::string& id, int32_t amount = 1, int32_t index = 7) {
        ItemPtr item = ui::ItemUtil::GetItemData(id);
        item->Container = 2;
        item->Index = index;
        item->count = amount;
        return item;
    }
    // Picks the window requests out of all recorded notifications by the type of their body,
    // keeping their order.
    std::vector<framework::WindowOpenRequest> Windows() const {
        std::vector<framework::WindowOpenRequest> out;
        for (const auto& e : recorder.entries)
            if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>()) out.push_back(*r);
        return out;
    }
    std::shared_ptr<framework::LocalPlayerData> own;
    Targets targets;
    // The slots point at targets, so they are declared after it: members are destroyed in reverse
    // order, and the services are withdrawn before their object goes.
    engine::ScopedService<IFeatureJumpTargets> slot{&targets};
    engine::ScopedService<IModule47JumpTarget> module47Slot{&targets};
    test::NoticeLog notices;
    // Only the notifications named here are recorded. A test that looks for another one finds
    // nothing until its name is added.
    test::NotificationRecorder recorder{{framework::kWindowOpen.Name(), n::RequestMsg0032.Name(),
                                         n::GeneralItemUseNote.Name(), n::DirectUseNote.Name(),
                                         n::JumpNote1010.Name()}};
};

}  // namespace

TEST_F(Jumps, Jump1004StoresTheIdentifierRoundedDownToTensAndOpensItsWindow) {
    ItemPtr item = Item("21039");
    ASSERT_EQ(item->jumpId, 1004);
    FeatureJumpDispatcher::Instance().Jump(item);
    // The last digit is dropped: 21039 becomes 21030.
    EXPECT_EQ(targets.module47Number, 21030);
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    // The order counts: mode 2 closes the bag first, then mode 1 opens the target window.
    EXPECT_EQ(windows[0], (framework::WindowOpenRequest{n::Module88Window, 0, 2, {}})) << "the bag closes";
    EXPECT_EQ(windows[1], (framework::WindowOpenRequest{jump_names::Module47Window, 0, 1, {}}));
    EXPECT_TRUE(notices.shown.empty());

    ui::GameGlobals::Switch04 = false;
    // The two requests of the first jump are cleared, so an empty list proves that the refused
    // jump opened and closed nothing.
    recorder.entries.clear();
    FeatureJumpDispatcher::Instance().Jump(item);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"功能未开放"})) << "switch off";
    EXPECT_TRUE(Windows().empty());
}

TEST_F(Jumps, Jump8100NeedsLevel20) {
    ItemPtr item = Item("21088");
    // True means that the item has a jump case, not that a window opened. The refusal for level 19
    // returns true as well.
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item));
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"等级不足"}));
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(targets.openedLater.empty());
    EXPECT_FALSE(FeatureJumpDispatcher::openedByJump);

    own->Level = 20;
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item));
    // This window is opened through the target service and not by a notification, which is why
    // only the bag's closing is recorded as a window request.
    EXPECT_EQ(targets.openedLater, (std::vector<std::string>{"Module92Window/JumpWindow8100/5"}));
    EXPECT_TRUE(FeatureJumpDispatcher::openedByJump);
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows()[0].mode, 2) << "only the bag closes";
}

TEST_F(Jumps, ItemsWithoutAJumpAreUsedDirectlyOrAfterAnAmountChoice) {
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    ItemPtr general = Item("100301");
    // The jump number is forced onto a general item to show that its kind decides before the
    // number does.
    general->jumpId = 1004;
    EXPECT_FALSE(d.JumpById(general)) << "a general item never jumps";
    d.Jump(general);
    const BodyTable* use = recorder.Last<BodyTable>(n::GeneralItemUseNote.Name());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(BodyValue<std::string>(*use, keys::A), "100301");

    d.Jump(Item("24001"));
    EXPECT_NE(recorder.Last<int32_t>(n::DirectUseNote.Name()), nullptr) << "kind number 2002";

    // Five pieces lie at index 9, but the request asks for an amount of 1: this item is used piece
    // by piece, without a question.
    d.Jump(Item("22001", 5, 9));
    const BodyTable* request = recorder.Last<BodyTable>(n::RequestMsg0032.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(BodyInt(*request, keys::Index), 9);
    EXPECT_EQ(BodyInt(*request, keys::Amount), 1);

    // With more than one piece the popup asks for the amount, and the dispatcher keeps the item in
    // amountEntry meanwhile.
    d.Jump(Item("23001", 5));
    EXPECT_EQ(targets.amountPopup, (std::vector<std::string>{"23001"}));
    EXPECT_EQ(d.amountEntry->IdText, "23001");
    // A single piece leaves nothing to choose, so the popup list stays at the one entry from
    // before.
    d.Jump(Item("23001", 1));
    EXPECT_EQ(targets.amountPopup.size(), 1u) << "one piece is used at once";
}

TEST_F(Jumps, AUseGroupItemAnnouncesOnlyTheGainThatFits) {
    // The row would give 300, but the gauge at 950 of 1000 takes only 50, and the notice names the
    // smaller number.
    framework::ConfigTables::Instance().SetTableForTests(FeatureJumpDispatcher::kUseConfigName,
                                                         framework::Json::Deserialize(R"({"210101": {"gain": 300}})"));
    ItemPtr potion = Item("22001", 3, 4);
    // The identifier is replaced so that the item finds the row set above.
    potion->IdText = "210101";
    FeatureJumpDispatcher::Instance().Jump(potion);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"恢复50"}));
    EXPECT_EQ(targets.cooldowns.size(), 4u);
    // The pair is the request kind 3 and the item's index 4; the 3 is not the amount, although the
    // item also has three pieces.
    EXPECT_EQ(targets.tableRequests, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}}));

    // With no room left the gain would be 0. The earlier notice is still in the list, so only the
    // last one is compared.
    targets.gaugeA = {1000, 1000};
    targets.cooldowns.clear();
    FeatureJumpDispatcher::Instance().Jump(potion);
    EXPECT_EQ(notices.shown.back(), "已满");
    EXPECT_TRUE(targets.cooldowns.empty()) << "a full gauge starts no cooldown";
}
