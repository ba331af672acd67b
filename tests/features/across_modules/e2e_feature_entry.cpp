// The next-feature hint against the development game server (devserver game
// on 127.0.0.1): the server's list of open features opens them, starts the
// hint on the first closed entry with the icon the feature table names and
// lets later openings move it on; its tip dims the screen.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../support/DevServerProcess.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Socket.h"
#include "features/Services.h"
#include "features/guidance/GuideSession.h"
#include "features/module82/Module82Ui.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0422.h"
#include "scene/services/FeatureEntryList.h"
#include "ui/GameServices.h"
#include "ui/RegisterTypes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/WindowManager.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using features::GuideSession;
using scene::FeatureEntryList;

namespace {

// Encodes the message with the framework's own serializer and turns the bytes into hex text, the
// form in which the server script below carries a message body.
std::string HexOf(net::MessageBase& m) { return support::ScriptHex(framework::MessageEncoder::Serialize(m)); }

// Sets up the client side without a main screen: config tables, a level 1 player, the feature
// services and a stand-alone tab panel. Much of this is process-wide state, so TearDown clears it
// again before the engine shuts down.
class FeatureEntryOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::MessageHub::Clear();
        ui::GameGlobals::ResetOpenFeatures();
        FeatureEntryList::ResetInstance();
        auto& tables = framework::ConfigTables::Instance();
        tables.Reset();
        // The order of the entries matters, because the hint shows the first one that is still
        // closed. All ask for level 1, which the player set up below has, so only the open or
        // closed state decides.
        tables.SetTableForTests(FeatureEntryList::kTable, framework::Json::Deserialize(R"({"featureentry": [
                {"level": 1, "name": "Bag"},
                {"level": 1, "name": "Mail", "tip": "信件"},
                {"level": 1, "name": "Attachment"}]})"));
        // Attachment has no row here; the test expects its picture to be named after
        // kAttachmentIcon.
        tables.SetTableForTests(GuideSession::kFeatureTable, framework::Json::Deserialize(R"({
                "Bag": ["bag", 1, "bag"], "Mail": ["mail", 1, "mail_2"]})"));
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer->Level = 1;
        features::InstallServices();
        GuideSession::RegisterQueueHandler();
        // The main screen's tab panel, the hint's parent.
        tabs_ = engine::GameObject::Create("Tabs");
        // Instance is a raw pointer to a component on tabs_, so TearDown sets it to null before
        // the engine and its objects go.
        features::Module82Ui::Instance = tabs_->AddComponent<features::Module82Ui>().get();
    }
    void TearDown() override {
        // A test that stops before or during login may leave no session or no connection, so both
        // are checked before closing.
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        features::Module82Ui::Instance = nullptr;
        // Uninstall needs the installed object, and the fixture holds no pointer to it, so it asks
        // the slot for its current one.
        engine::Service<scene::IFeatureEntryHost>::Uninstall(engine::Service<scene::IFeatureEntryHost>::Find());
        engine::Service<ui::IGuideHooks>::Uninstall(engine::Service<ui::IGuideHooks>::Find());
        framework::MessageHub::Clear();
        FeatureEntryList::ResetInstance();
        ui::GameGlobals::ResetOpenFeatures();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
        engine::test::Shutdown();
    }
    template <class P>
    bool RunUntil(P done) {
        // Network work happens only when this step runs: it pumps the queue and, once connected,
        // updates the connection. The step uses session_ unchecked, so it must not run before
        // session_ is set.
        return support::RunUntil(done, [&] {
            engine::NetQueue::Pump();
            if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
        });
    }

    // Empty until LogIn receives it in the test; the wait step and TearDown then work on the same
    // session.
    std::shared_ptr<framework::NetworkSession> session_;
    engine::Handle<engine::GameObject> tabs_;
};

TEST_F(FeatureEntryOnTheServer, TheOpenFeatureListStartsTheHintAndLaterOpeningsMoveItOn) {
    net::Msg0422 open;
    // Only Bag is opened, which makes Mail the first closed entry of the table.
    open.openFeatures = {"Bag"};
    // After the login answer and the session, the script sends message 422 with the encoded list
    // as its body, so the list arrives without the client asking for it.
    support::ScriptedGameServer server(DEVSERVER_PATH,
                                       "on login\n  login 0\n  session\n  send 422 0 " + HexOf(open) + "\n");
    // The waits inside LogIn go through the fixture's RunUntil; without its pumping no reply would
    // be processed.
    ASSERT_TRUE(support::LogIn(session_, server.port(), [&](auto done) { return RunUntil(done); }));
    // Login can finish before the list has been handled, so this is a second wait. The checks
    // below depend on it.
    ASSERT_TRUE(RunUntil([] { return FeatureEntryList::ready; })) << "the open-feature list did not arrive";

    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen("Bag", false));
    FeatureEntryList& list = FeatureEntryList::Instance();
    EXPECT_EQ(list.CurrentName(), "Mail");
    ASSERT_TRUE(list.View());
    EXPECT_EQ(list.View()->transform()->parent(), tabs_->transform());
    // Looks for the icon name as a part of the picture's name, so text before or after it doesn't
    // matter.
    EXPECT_NE(list.Picture()->GetName().find("feature_mail_icon"), std::string::npos) << list.Picture()->GetName();

    list.ShowTip();
    EXPECT_TRUE(ui::WindowManager::backdropShown) << "the tip dims the screen";
    list.HideTip();
    EXPECT_FALSE(ui::WindowManager::backdropShown);

    // An opening reported by the game globals reaches the hint: the
    // attachment entry is next (no attachment on the own character).
    ui::GameGlobals::SetFeatureOpen("Mail", true);
    // Bag and Mail are both open now, so the first closed entry is the third. The change comes
    // from the client's own call, with no further message from the server.
    EXPECT_EQ(list.CurrentName(), "Attachment");
    EXPECT_NE(list.Picture()->GetName().find(std::string("feature_") + FeatureEntryList::kAttachmentIcon),
              std::string::npos);
}

}  // namespace
