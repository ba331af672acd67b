// The own character's balances from the server's balances message to what
// the player sees: the item module's proxy copies the message into the own
// character's record and announces it, every cost kind then pays from its
// balance (kind 4 from two of them), and the bag shows the four amounts.
// The own character's change follows each announcement.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/items/BagGrid.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module88/Module88.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0041.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using scene::CostCheck;

namespace {

class OwnBalancesFromTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        test::ClearItemModuleConnection();
        RegisterModule88();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        root = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        test::ClearItemModuleConnection();
        engine::test::Shutdown();
    }
    engine::Handle<uikit::UIRenderPanel> root;
};

TEST_F(OwnBalancesFromTheServer, EveryCostKindPaysFromTheBalanceTheServerSentAndTheBagShowsIt) {
    auto panel = ui::UIFactory::AddChildComponent<BagGridPanel>(root->gameObject(), 0, 0, 0);
    engine::test::Step(2);
    test::NotificationRecorder changed(
        {OwnCharacterNote::OwnBalancesChanged.Name(), OwnCharacterNote::OwnCharacterUpdated.Name()});
    net::Msg0041 balances;
    balances.value1 = 1200;
    balances.value2 = 88;
    balances.value3 = 36;
    balances.value4 = 5000;
    balances.value5 = 7;
    test::ServerSendsBalances(balances);
    ASSERT_EQ(changed.Names(), (std::vector<std::string>{OwnCharacterNote::OwnBalancesChanged.Name(),
                                                         OwnCharacterNote::OwnCharacterUpdated.Name()}))
        << "the proxy announces the new balances once, then the own character's change (Module53's own view)";
    panel->ShowOwnerText();  // the bag's answer to the announcement

    struct Case {
        int32_t kind;
        int64_t have;  // what the kind pays from
        int bagLabel;  // the bag's amount label that shows it (-1: none)
        const char* checkText;
    } cases[] = {
        {0, 5000, 3, "5000/5000"}, {1, 36, 2, "36/36"},        {2, 88, 1, "88/88"},
        {3, 1200, 0, "1200/1200"}, {4, 5036, -1, "5036/5036"}, {7, 0, -1, "0/"},
    };
    for (const Case& c : cases) {
        const auto amount = int32_t(c.have);
        EXPECT_EQ(CostCheck::HasEnough(amount, c.kind), c.kind != 7) << "kind " << c.kind << " pays what it has";
        EXPECT_FALSE(CostCheck::HasEnough(amount + 1, c.kind)) << "kind " << c.kind << " is one short";
        EXPECT_EQ(CostCheck::Check(amount, c.kind, false), c.checkText) << "kind " << c.kind;
        if (c.bagLabel >= 0) {
            ASSERT_TRUE(panel->amountLabels[c.bagLabel]) << c.bagLabel;
            EXPECT_EQ(panel->amountLabels[c.bagLabel]->GetText(), std::to_string(c.have)) << "kind " << c.kind;
        }
    }
    EXPECT_EQ(ItemCatalog::Instance().CheckAmount(5036), 0) << "the catalog pays from kind 4's two balances";
    EXPECT_GT(ItemCatalog::Instance().CheckAmount(5037), 0);

    // The next message replaces the balances whole: what it leaves out is 0.
    net::Msg0041 spent;
    spent.value3 = 40;
    test::ServerSendsBalances(spent);
    EXPECT_EQ(changed.entries.size(), 4u);
    EXPECT_TRUE(CostCheck::HasEnough(40, 4));
    EXPECT_FALSE(CostCheck::HasEnough(1, 3));
    EXPECT_EQ(framework::DataManager::Instance().LocalPlayer->OwnBalances.value5, 0);
}

}  // namespace
