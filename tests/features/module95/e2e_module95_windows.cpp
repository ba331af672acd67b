// Module95's windows against the development game server: the built panel
// asks for the status record (a body-less request) and shows the record
// that comes back; a gift from the gift window goes out byte for byte and
// the next waits until the server has answered the first.
#include <memory>
#include <string>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95GiftWindow.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module95/Module95Window.h"
#include "features/module96/Module96.h"
#include "features/module96/Module96State.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0703.h"
#include "net/messages/Msg0706.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Answers the framework's atlas interface with the UI's own skin atlas, so framework code can
// decode one through the interface without knowing the UI type.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class Module95WindowsOnTheServer : public features::test::ModuleWindowTest {
protected:
    // Declared before the slot that holds its address. Members are destroyed in reverse order, so
    // the slot is released while the decoder still exists.
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};

    std::vector<std::string> Tables() const override {
        return {n::kModule95LevelTable, n::kModule95AttributeTable, ui::ItemUtil::kItemTable};
    }
    // Puts the process-wide state in place before the modules register: the data folder, the
    // platform, an empty loader and a player with entity id 7, the same id the gift script below
    // names as the sender.
    void Register() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        framework::ResourceLoader::Instance().Reset();
        Module96State::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 7;
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule95();
        RegisterModule96();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module95Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module96Proxy>());
    }
    // Takes back what the test put into shared places: the proxies and the mediator by name, the
    // window's static instance, the player and the data path. Left in place, they would carry over
    // into the next test.
    void Unregister() override {
        ui::ConfirmDialog::ResetOptions();
        AppFacade::Instance().RemoveProxy(Module95Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module96Proxy::NAME);
        AppFacade::Instance().RemoveMediator(n::kModule95MediatorName);
        Module95Window::Instance = {};
        Module96State::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
    }
    // One fixture pump plus one loader tick, so that resource loads move forward together with the
    // frames.
    void PumpLoads() {
        Pump();
        framework::ResourceLoader::Instance().Tick();
    }
    // Checks the condition before each frame, so one that already holds costs no frame. After the
    // given number of frames with loads it hands over to the fixture's RunUntil and returns that
    // result. The condition is called many times and should change nothing.
    template <class P>
    bool Until(P done, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            PumpLoads();
        }
        return RunUntil(done);
    }
};

}  // namespace

TEST_P(Module95WindowsOnTheServer, TheBuiltPanelAsksForTheRecordAndShowsIt) {
    // The script answers the status command with one record. The adjacent literals are joined into
    // one line, so the space after title=2 is needed to keep it apart from middleNumber.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message kModule95StatusCommand\n  reply Msg0706 0 level=4 partnerId=88 itemId=200012 title=2 "
        "middleNumber=-1 jumpCount=2\n");
    Connect(server);
    Module96State::Active = true;
    auto* window = OpenWindow<Module95Window>(n::kModule95WindowName);
    ASSERT_NE(window, nullptr);
    // The wait drives the loader too, because the request comes from the panel and not from the
    // call that opens the window.
    auto status = server.WaitForFrame(n::kModule95StatusCommand, [&] { PumpLoads(); });
    ASSERT_TRUE(status) << "the built panel asks for its record";
    EXPECT_EQ(status->payloadHex, "");
    // The request reaching the server does not mean the answer is back, so the test runs on until
    // the panel holds a record. The panel is tested first because it may not exist yet.
    ASSERT_TRUE(Until([&] { return window->panel && window->panel->record; }));
    Module95Panel& panel = *window->panel;
    EXPECT_EQ(panel.record->level, 4);
    EXPECT_EQ(panel.levelLabel->GetText(), std::string(n::kModule95LevelPrefix) + "4");
    // A negative number is shown as it came, not hidden or turned into 0.
    EXPECT_EQ(panel.middleNumber->GetText(), "-1");
    EXPECT_FALSE(panel.noTitleLabel->gameObject()->activeSelf());
    // The record's item id also lands in Module96's shared state, where the other module can read
    // it.
    EXPECT_EQ(Module96State::ItemId, 200012);
    window->Close();
}

TEST_P(Module95WindowsOnTheServer, EveryGiftGoesOutWithoutWaitingForAnAnswer) {
    // The expect line is checked for each 703 frame that arrives and leaves one result each time,
    // so two gifts give two results.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 703\n  expect Msg0703 itemId=200001004 targetId=88 count=1\n"
                                 "  reply Msg0775 0 itemId=200001004 userId=7 receiverId=88\n");
    Connect(server);
    // The gift's receiver comes from this shared state; it returns as targetId 88 in the frame.
    Module96State::TargetId = 88;
    auto* window = OpenWindow<Module95GiftWindow>(n::kModule95GiftWindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    ASSERT_TRUE(window->cells[0]);
    Module95ItemCell& cell = *window->cells[0];
    // None held: bought and sent; a second purchase before the answer is
    // sent as well.
    cell.OnBuyConfirmed();
    // Nothing is pumped between the two calls, so the first answer cannot have been handled yet
    // when the second purchase is made.
    cell.OnBuyConfirmed();
    // The expected bytes come from encoding the same message with the same three fields, and the
    // frame's hex must match them in full.
    net::Msg0703 gift;
    gift.itemId = 200001004;
    gift.targetId = 88;
    gift.count = 1;
    auto first = server.WaitForFrame(703, [&] { Pump(); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->payloadHex, features::test::HexOf(gift));
    // The last argument asks for the second 703 frame; the count after it shows that no third one
    // had come by then.
    ASSERT_TRUE(server.WaitForFrame(
        703, [&] { Pump(); }, 2));
    EXPECT_EQ(server.FramesOf(703).size(), 2u);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0703 ok", "expect Msg0703 ok"}));
    window->Close();
}

// The choice window's two reports reach the two commands: the option taken
// at once goes out as Module96's choice, the confirmed one as Module95's
// value.
TEST_P(Module95WindowsOnTheServer, TheChoiceWindowsReportsGoOutAsChoiceAndValue) {
    // The script only checks and does not reply. The two values differ, 2 and 3, so a report sent
    // to the wrong command would fail its expect line.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 701\n  expect Msg0701 choice=2\n"
                                 "on message 702\n  expect Msg0702 value=3\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module96Note::Choice, 2);
    // The first frame is awaited before the second report is sent, which fixes the order of the
    // two results compared at the end.
    ASSERT_TRUE(server.WaitForFrame(701, [&] { Pump(); }));
    framework::Send(AppFacade::Instance(), Module95Note::OptionConfirmed, 3);
    ASSERT_TRUE(server.WaitForFrame(702, [&] { Pump(); }));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0701 ok", "expect Msg0702 ok"}));
}

// Runs each test of this suite once for each backend that BothBackends gives; BackendName supplies
// the ending of the test's name, which tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Backends, Module95WindowsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
