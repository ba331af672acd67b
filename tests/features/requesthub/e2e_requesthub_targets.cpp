// The hub's target list end to end against the development game server:
// the list and a finished target arrive as the server's replies to a hub
// request, the panel shows the rows with the development skin and texts
// (golden image), a later list updates a row and the finished target
// opens its reward popup; the finished list leaves only its text.
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/RegisterTypes.h"
#include "features/module01/Module01StageHud.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubTargetListPanel.h"
#include "features/requesthub/RequestHub.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;

namespace {

// Takes one live panel through its states with three hub commands, each answered by its own
// scripted reply. A command leaves as a request, the reply returns through the proxy, and the
// services installed in Register carry it to the panel or open the popup. The panel is created
// before the first command, and the commands must keep their order, since each step changes the
// rows left by the one before.
constexpr const char* kRequesthubTargetsScript =
    "on message 10400902\n"
    "  reply Msg0628 0 status=0 targets=[{\"1\":1,\"2\":4001,\"3\":3,\"4\":3},{\"1\":2,\"2\":4002,\"3\":1,\"4\":4}]\n"
    "on message 10400903\n"
    "  reply Msg0628 0 status=0 targets=[{\"1\":2,\"2\":4002,\"3\":4,\"4\":4}]\n"
    "  reply Msg0629 0 recordId=2 rewards=[{\"2\":100301,\"3\":1,\"4\":2}]\n"
    "on message 10400904\n"
    "  reply Msg0628 0 status=1\n";

class HubTargetsOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {"monster", ui::ItemUtil::kItemTable}; }
    void Register() override {
        features::RegisterTypes();
        HubViewState::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = 50101;
        framework::DataManager::Instance().LocalPlayer = own;
        // Both flags must be read before InstallRequestHubServices. Afterwards the hooks would
        // look as if they had been there all along, and Unregister would leave them behind.
        hooksBefore_ = engine::Service<scene::IRequestHubHooks>::Installed();
        hudBefore_ = engine::Service<IModule01HudHooks>::Installed();
        InstallRequestHubServices();
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        engine::Service<IHubSceneViews>::Uninstall(engine::Service<IHubSceneViews>::Find());
        if (!hooksBefore_)
            engine::Service<scene::IRequestHubHooks>::Uninstall(engine::Service<scene::IRequestHubHooks>::Find());
        if (!hudBefore_) engine::Service<IModule01HudHooks>::Uninstall(engine::Service<IModule01HudHooks>::Find());
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewState::ResetForTests();
    }
    bool hooksBefore_ = false, hudBefore_ = false;
};

}  // namespace

TEST_P(HubTargetsOnTheServer, TheListFollowsTheServerAndAFinishedTargetShowsItsReward) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubTargetsScript);
    Connect(server);
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), -200, 60, 0);
    auto panel = ui::UIFactory::AddChildComponent<HubTargetListPanel>(holder.get(), 0, 0, 0);
    Pump(2);

    framework::Send(AppFacade::Instance(), HubNote::Command10400902);
    // Waiting for two rows first matters, because the checks below look rows up by target id and
    // need both to exist.
    ASSERT_TRUE(RunUntil([&] { return panel->rows.size() == 2; })) << "no target list";
    EXPECT_EQ(server.FramesOf(10400902).size(), 1u);
    EXPECT_TRUE(server.FramesOf(10400902)[0].payloadHex.empty()) << "a body-less request";
    // A row counts as complete when its progress reaches its goal: 4001 stands at 3 of 3, 4002 at
    // only 1 of 4.
    EXPECT_TRUE(panel->rows[4001].completeShown);
    EXPECT_FALSE(panel->rows[4002].completeShown);
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "hub_target_list", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // ---- the second target done, and its reward popup beside the panel
    framework::Send(AppFacade::Instance(), HubNote::Command10400903);
    ASSERT_TRUE(RunUntil([&] {
        // The popup may hang under the cached root or, when there is none, under the test's own
        // root. The search includes inactive objects, so a popup that is not yet shown is found
        // too.
        engine::GameObject* popupRoot = ui::GameObjectUtil::FindCached1();
        if (!popupRoot) popupRoot = root_->gameObject();
        return !popupRoot->GetComponentsInChildren<HubTargetRewardPopup>(true).empty();
    })) << "no reward popup";
    // No extra wait is needed here: the script sends the updated list before the reward, so once
    // the popup exists the row already stands at 4 of 4.
    EXPECT_TRUE(panel->rows[4002].completeShown);
    EXPECT_EQ(panel->rows[4002].progressLabel->GetText(), HubTargetListPanel::ProgressText(4, 4));

    // ---- the finished list
    framework::Send(AppFacade::Instance(), HubNote::Command10400904);
    ASSERT_TRUE(RunUntil([&] { return panel->completed; })) << "the list did not finish";
    // The grid that held the rows is gone, not just hidden, and the finished text is active in its
    // place.
    EXPECT_FALSE(panel->grid);
    EXPECT_TRUE(panel->finishedLabel->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Backends, HubTargetsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
