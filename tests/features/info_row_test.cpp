// The score board's row click: it always stops the automatic play; on the
// two targeting maps the row's entity (when it has one) is targeted, on the
// hunt map the row's player is located and walked to, elsewhere nothing
// more. A rebuilt row keeps its labels.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/instance/InfoPanel.h"
#include "features/module65/Module65Names.h"
#include "features/module66/Module66Data.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;

namespace {

// Records each entity id it is asked to target and reports success, as if the entity had been
// found.
struct TargetsFake final : IInfoRowTargets {
    std::vector<int64_t> asked;
    bool TargetEntity(int64_t id) override {
        asked.push_back(id);
        return true;
    }
};

// Records the names it is asked to locate. No walking takes place, so the test sees only the
// request.
struct LocatorFake final : IInfoRowLocator {
    std::vector<std::string> located;
    void Locate(const std::string& name) override { located.push_back(name); }
};

// Builds one row cell under a fresh UI root for each test. Neither targets nor a locator are
// installed here, so a test that needs them installs its own, and one that does not shows how the
// row behaves without them.
class InfoRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        Module66Data::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        root_ = uikit::UITools::CreateUI(false);
        cell_ = ui::UIFactory::AddChildComponent<InfoRowCell>(root_->gameObject(), 0, 0, 0);
        cell_->Build();
    }
    void TearDown() override {
        // The flag is static, so it is cleared here in case a test stops between setting it and
        // the click.
        framework::SceneContext::PeriodicActionRunning = false;
        Module66Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Calls the handler registered on the cell directly, without touch input or hit testing. The
    // handler must already exist once Build has run, since one test clicks before any entry is
    // set.
    void Click() { uikit::UIEventRelay::Get(cell_->gameObject())->onClick(cell_->gameObject()); }

    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<uikit::UIRenderPanel> root_;
    engine::Handle<InfoRowCell> cell_;
};

}  // namespace

TEST_F(InfoRowTest, AClickStopsAutoPlayAndActsByMapAndEntity) {
    const struct {
        int32_t map;
        int64_t entityId;
        bool locates;
        // Zero serves as "none" in the table, just as an entity id of 0 means a row without an
        // entity. On map 40003, id 0 asks for nothing and id 55 asks for 55. On map 30401 the name
        // is located with either id.
        int64_t targeted;  // 0: no target asked for
    } cases[] = {
        {30401, 0, true, 0},    {30401, 55, true, 0},   {40003, 0, false, 0},
        {40003, 55, false, 55}, {30201, 77, false, 77}, {10400, 55, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map) + ", entity " + std::to_string(c.entityId));
        // New recorders for each case keep the lists from adding up, so each comparison covers one
        // click.
        TargetsFake targets;
        engine::ScopedService<IInfoRowTargets> installed(&targets);
        LocatorFake locator;
        engine::ScopedService<IInfoRowLocator> locating(&locator);
        own_->MapId = c.map;
        InfoEntry row;
        row.name = "云天行";
        row.entityId = c.entityId;
        cell_->SetEntry(engine::Value(row));
        // Set again for each case because the previous click cleared it.
        framework::SceneContext::PeriodicActionRunning = true;

        Click();

        EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning) << "auto play stops on every map";
        // Whole lists are compared, so a second request or one on the wrong map fails as well as a
        // missing one.
        EXPECT_EQ(locator.located, c.locates ? std::vector<std::string>{"云天行"} : std::vector<std::string>{});
        EXPECT_EQ(targets.asked, c.targeted ? std::vector<int64_t>{c.targeted} : std::vector<int64_t>{});
    }
}

TEST_F(InfoRowTest, ARowWithoutEntryOrTargetsOnlyStopsAutoPlayAndRebuildingKeepsTheLabels) {
    // A targeting map is chosen on purpose: with entity 55 set below, the only thing lacking for a
    // target request is someone to ask.
    own_->MapId = 40003;
    framework::SceneContext::PeriodicActionRunning = true;
    Click();  // nothing shown yet
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning);

    InfoEntry row;
    row.entityId = 55;
    cell_->SetEntry(engine::Value(row));
    Click();  // no scene to ask: nothing happens

    // Copies taken before the second build; SetUp did the first. Equal handles afterwards mean the
    // labels were reused and not created again.
    const auto first = cell_->firstLabel, name = cell_->nameLabel, score = cell_->scoreLabel;
    cell_->Build();
    EXPECT_EQ(cell_->firstLabel, first);
    EXPECT_EQ(cell_->nameLabel, name);
    EXPECT_EQ(cell_->scoreLabel, score);
}
