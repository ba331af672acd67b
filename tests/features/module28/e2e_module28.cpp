// Module28 end to end against the development game server: the main window
// asks for the first collection (a command request) and shows its reply in
// the tiles and the detail area; the use button's choice and the second
// window's automatic choice at a tenth level go out byte for byte; the open
// reply keeps its id for the preview; failed replies change nothing. The
// two windows' golden images are compared on both backends.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28Names.h"
#include "features/module28/Module28Second.h"
#include "features/module28/Module28State.h"
#include "features/module28/Module28Windows.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0956.h"
#include "net/messages/Msg0957.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0960.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/util/ModelOverWidgets.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Level 3 with 150 of 400; 2002 in use (flagged), 2001 without a limit,
// 2004 with a day, an hour and a minute left.
constexpr const char* kFirstScript =
    "on message 11403205\n"
    "  reply Msg0960 0 level=3 progress=150 inUseId=2002 entries=[{\"1\":2001,\"2\":0,\"3\":false},"
    "{\"1\":2002,\"2\":0,\"3\":true},{\"1\":2004,\"2\":90061,\"3\":false}]\n"
    "on message 957\n"
    "  expect Msg0957 chosenId=0\n"
    "  reply Msg0981 0 inUseId=0\n";

// The second collection at level 19, then (after the upgrade switch) at 20.
constexpr const char* kSecondScript =
    "on message 11403204\n"
    "  reply Msg0959 0 level=19 progress=600 progressMax=1000 chosenId=0\n"
    "on message 955\n"
    "  expect Msg0955 switchOn=false\n"
    "  reply Msg0959 0 level=20 progress=0 progressMax=1000 chosenId=1002\n"
    "on message 956\n"
    "  expect Msg0956 chosenId=1003\n";

// The base fixture calls these overrides around each test. Register prepares the state that
// proxies and windows read, and Unregister takes it back, because Module28State, the local player
// and the facade outlive a single test.
class Module28OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The configuration tables the windows need: the module's own and the item table.
    std::vector<std::string> Tables() const override { return {n::kModule28Table, ui::ItemUtil::kItemTable}; }
    void Register() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        Module28State::ResetForTests();
        // The frame is shared by all tiles through a static handle. A leftover from an earlier
        // test would keep the first tile from taking it by itself.
        Module28EntryView::SelectionFrame = {};
        RegisterModule28();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module28Proxy>()); }
    // Removes the proxy and both windows' mediators by name, so the next test, or the same one on
    // the other backend, can register its own.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module28Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module28Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module28SecondMediator::NAME);
        Module28State::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::Application::SetPersistentDataPath("");
    }
    // Each round runs one frame and then one tick of the resource loader. Waits that depend on a
    // prefab use this in place of a plain Pump.
    void PumpLoads(int frames) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            framework::ResourceLoader::Instance().Tick();
        }
    }
    // Fills the item catalogue's service slot for as long as the fixture lives, and gives it back
    // when the fixture is destroyed.
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    std::vector<Module28EntryView*> Tiles(Module28MainWindow* window) {
        std::vector<Module28EntryView*> out;
        // Tiles that hold no entry are left out, so the indexes used in the tests count filled
        // tiles only.
        for (const auto& tile : window->grid->GetList()->GetComponentsInChildren<Module28EntryView>())
            if (tile->entry) out.push_back(tile.get());
        return out;
    }
};

}  // namespace

TEST_P(Module28OnTheServer, TheFirstCollectionIsAskedForAndShown) {
    support::ModuleServer server(DEVSERVER_PATH, kFirstScript);
    Connect(server);
    // Listens before the window opens, so the list notification cannot slip by. The list is its
    // first entry and the choice reply its second.
    support::NotificationRecorder recorder({Module28Note::FirstList.Name(), Module28Note::FirstChoice.Name()});
    auto* window = OpenWindow<Module28MainWindow>(n::kModule28WindowName);
    ASSERT_NE(window, nullptr);
    // The callback keeps the client's frames running during the wait; without them the request
    // would not get out.
    auto frame = server.WaitForFrame(n::kModule28RequestFirstCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no list request";
    // The command number says everything, so the request carries no payload.
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    // The prefab comes later than the list and through the loader, so this wait ticks the loader
    // as well.
    ASSERT_TRUE(support::RunUntil([&] { return bool(window->shownInstance); }, [&] { PumpLoads(1); }))
        << "the entry in use shows its prefab";
    // Further rounds let the remaining loads and the layout finish before the tiles are read and
    // the picture is compared.
    PumpLoads(40);

    // The reply names 2002 as the entry in use, and without a tap the window shows that same
    // entry.
    EXPECT_EQ(Module28State::ActiveEntry, 2002);
    EXPECT_EQ(Module28State::ShownEntry, 2002);
    EXPECT_EQ(window->shownInstance->name(), "2002");
    // The prefab is drawn in the window, over the detail area's picture.
    EXPECT_EQ(window->shownInstance->layer(), window->gameObject()->layer());
    auto keeper = window->shownInstance->GetComponent<ui::ModelOverWidget>();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->widget.get(), window->mainPicture.get());
    EXPECT_TRUE(window->IsInvoking(n::kModule28ReplayMethod)) << "the prefab is replayed every 1.5 s";
    EXPECT_EQ(window->levelLabel->GetText(), "Lv.3");
    EXPECT_EQ(window->pageCount, 2) << "seven entries: six and one";
    EXPECT_FALSE(window->prevButton->IsEnabled());
    EXPECT_TRUE(window->nextButton->IsEnabled());
    EXPECT_EQ(window->useButton->GetText(), framework::TextTable::GetTextById(110765));
    std::vector<std::string> states;
    // Puts a tile into one string, as id, state text and an optional marker, so that a failed
    // comparison shows all three at once.
    for (Module28EntryView* tile : Tiles(window))
        states.push_back(std::to_string(tile->entry->entryId) + ":" + tile->stateText +
                         (tile->MarkerShown() ? ":marked" : ""));
    // Stops the test here if tiles are missing, since the lines below index into the list.
    ASSERT_GE(states.size(), 6u);
    EXPECT_EQ(states[0], "2001::marked");
    EXPECT_EQ(states[1], "2002:[60ff60]" + framework::TextTable::GetTextById(101006) + "[-]");
    // 2003 is configured but absent from the reply, so its tile reads as not owned.
    EXPECT_EQ(states[2], "2003:" + framework::TextTable::GetTextById(110766));
    EXPECT_EQ(states[3], "2004:[ffd040]" + Module28TimeLeft(90061) + "[-]");
    // 90061 = 86400 + 3600 + 60 + 1, which is a day, an hour and a minute; the last second is
    // dropped.
    EXPECT_EQ(Module28TimeLeft(90061), "1天1时1分");
    // The cards' one-pixel frame edges come from the packed skin, whose
    // sprites the two backends sample half a texel apart: a wider share of
    // pixels may differ.
    support::CompareWithGolden(GoldenDir(), "module28_window", {8, 0.02}, support::GoldenWriter::SoftwareOnly);

    // Pages out of range are clamped; a drag leaves the page the buttons chose.
    window->GoToPage(-1);
    EXPECT_EQ(window->currentPage, 0);
    window->OnButtonClick(window->nextButton->gameObject());
    EXPECT_EQ(window->currentPage, 1);
    EXPECT_FALSE(window->nextButton->IsEnabled()) << "the last page";
    EXPECT_TRUE(window->prevButton->IsEnabled());
    window->GoToPage(5);
    EXPECT_EQ(window->currentPage, 1);
    // The grid reports page 0 here, and the page chosen by the button still stands.
    window->OnGridMoved(0);
    EXPECT_EQ(window->currentPage, 1);
    // The end of a drag on the grid springs it back to the page the buttons chose.
    engine::GameObject* gridPanel = window->grid->PanelObject();
    // The panel is left at -120, well short of -451. The spring's target therefore comes from
    // currentPage and not from the spot where the drag ended.
    gridPanel->transform()->SetLocalPosition(engine::Vector3(-120, 0, -1));
    window->grid->DragPanel()->dragFinished.Invoke();
    auto* spring = gridPanel->GetComponent<uikit::UIPanelSpring>().get();
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->target.x, -451);
    EXPECT_EQ(window->currentPage, 1);

    // Selecting the entry already shown loads nothing; the use button takes it out of use.
    const size_t loaded = window->loadedPaths.size();
    window->Select(2002);
    EXPECT_EQ(window->loadedPaths.size(), loaded);
    window->OnButtonClick(window->useButton->gameObject());
    // The shown entry 2002 is also the one in use, so the button sends 0, meaning none, instead of
    // its id. The expected message is encoded here and compared with the frame's bytes.
    net::Msg0957 sent;
    sent.chosenId = 0;
    auto use = server.WaitForFrame(957, [&] { Pump(); });
    ASSERT_TRUE(use);
    EXPECT_EQ(use->payloadHex, features::test::HexOf(sent));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; })) << "no choice reply";
    // The reply's inUseId of 0 has become the active entry, and the button's text changes from the
    // one for taking out of use to the one for using.
    EXPECT_EQ(Module28State::ActiveEntry, 0);
    EXPECT_EQ(window->useButton->GetText(), framework::TextTable::GetTextById(110751));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0957 ok"}));
    window->Close();
}

TEST_P(Module28OnTheServer, TheOpenReplyKeepsItsIdAndAFailedOneChangesNothing) {
    // One request gets two replies: the first failed with -3 and carries 2003, the second
    // succeeded and carries 2005. Different ids tell which of them was kept.
    support::ModuleServer server(
        DEVSERVER_PATH, "on message 11403205\n  reply Msg0979 -3 pendingId=2003\n  reply Msg0979 0 pendingId=2005\n");
    Connect(server);
    // The notification alone makes the proxy send the request; no window is needed.
    framework::Send(AppFacade::Instance(), Module28Note::RequestFirst);
    ASSERT_TRUE(server.WaitForFrame(n::kModule28RequestFirstCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return Module28State::PendingId != 0; }));
    Pump(4);
    EXPECT_EQ(Module28State::PendingId, 2005) << "the failed reply kept nothing";
}

TEST_P(Module28OnTheServer, TheSecondCollectionChoosesTheNextEntryAtATenthLevel) {
    support::ModuleServer server(DEVSERVER_PATH, kSecondScript);
    Connect(server);
    support::NotificationRecorder recorder({Module28Note::SecondState.Name()});
    auto* window = OpenWindow<Module28SecondWindow>(n::kModule28SecondWindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule28RequestSecondCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no state request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 1; }));
    ASSERT_TRUE(support::RunUntil([&] { return bool(window->modelPanel->model); }, [&] { PumpLoads(1); }));
    PumpLoads(40);
    // Level 19 without an entry in use: the stage's entry (19 / 10 + 1 - 1 = 1).
    EXPECT_EQ(window->modelPanel->shownEntry, 1002);
    EXPECT_EQ(window->levelLabel->GetText(), Module28State::LevelText(19));
    support::CompareWithGolden(GoldenDir(), "module28_second_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The click sends 955 with the switch off, and the reply moves the level from 19 to 20. The
    // window then chooses 1001 + 20 / 10 = 1003 by itself, although the reply still names 1002.
    window->upgradePanel->OnUpgradeClick(nullptr);
    auto choice = server.WaitForFrame(956, [&] { PumpLoads(1); });
    ASSERT_TRUE(choice) << "level 20 chooses entry 1003";
    net::Msg0956 sent;
    sent.chosenId = 1003;
    EXPECT_EQ(choice->payloadHex, features::test::HexOf(sent));
    // The script has no reply to 956, so the panel already shows the new entry without waiting for
    // the server.
    EXPECT_EQ(window->modelPanel->shownEntry, 1003);
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0955 ok", "expect Msg0956 ok"}));
    window->Close();
}

TEST_P(Module28OnTheServer, AFailedStateChangesNothing) {
    // Level 30 comes with the failure code -2, so the reply has content that would show if it were
    // stored.
    support::ModuleServer server(DEVSERVER_PATH, "on message 11403204\n  reply Msg0959 -2 level=30\n");
    Connect(server);
    support::NotificationRecorder recorder({Module28Note::SecondState.Name()});
    framework::Send(AppFacade::Instance(), Module28Note::RequestSecond);
    ASSERT_TRUE(server.WaitForFrame(n::kModule28RequestSecondCommand, [&] { Pump(); }));
    // Something that must not happen cannot be waited for, so a fixed number of frames gives the
    // reply time to arrive.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_FALSE(Module28State::SecondState);
}

// Runs each of these tests once per backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module28OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
