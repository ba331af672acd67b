// Module10 end to end against the development game server: the window asks
// for the candidates of the stored position and shows one cell each (the
// flagged one with its badge); a tap tries the item on the preview and
// moves the marker; the action button asks (twice for a flagged entry),
// sends the choice and closes the window, which forgets the position; a
// failed list reply changes nothing, and without a position nothing is asked.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/module10/Module10.h"
#include "features/module10/Module10Data.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0894.h"
#include "net/messages/Msg0896.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIAtlasSprite.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Sent as the requested position: the tests put it in Selected and the script expects the same
// number in message 894, so both sides follow this one constant.
constexpr int32_t kPosition = 6;
constexpr int32_t kSlotKey = 2;

// Builds the server's side of the talk. The code is the reply's result: 0 delivers the list, while
// -3 in the failure test must leave it empty. The two arrays pair up by index, so 200001 carries
// flag 1 and 200002 flag 0. Message 896 gets an expectation but no reply, so the window has to
// close without waiting for an answer.
std::string Script(int code) {
    return "on message 894\n  expect Msg0894 position=" + std::to_string(kPosition) + "\n  reply Msg0895 " +
           std::to_string(code) +
           " itemIds=[200001,200002] flags=[1,0]\n"
           "on message 896\n  expect Msg0896 itemId=200002\n";
}

class Module10OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    // Sets up process-wide state before a window opens: paths, platform, local player and the
    // module's own data. Unregister has to undo what is added here, because these objects outlive
    // the fixture.
    void Register() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        auto player = std::make_shared<framework::LocalPlayerData>();
        player->Field6 = 1;
        framework::DataManager::Instance().LocalPlayer = player;
        Module10Data::ResetForTests();
        RegisterModule10();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module10Proxy>()); }
    // The facade, the data manager and the module's data are shared by the whole process, so a
    // proxy, mediator or stored position left here would reach the next test or the next backend's
    // run.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module10Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module10Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module10Data::ResetForTests();
        engine::Application::SetPersistentDataPath("");
    }
    // Returns an empty vector while the window has no list view yet, which lets RunUntil poll it
    // during opening. The pointers are borrowed from the scene, so they are usable only as long as
    // the window's cells exist.
    std::vector<Module10ListCell*> Cells(Module10Window* window) {
        std::vector<Module10ListCell*> cells;
        if (!window->listView) return cells;
        // Inactive cells and cells without an item are skipped, so the size counts the entries on
        // show and not the cell objects the grid holds.
        for (auto& cell : window->listView->gameObject()->GetComponentsInChildren<Module10ListCell>())
            if (cell->gameObject()->activeInHierarchy() && cell->item) cells.push_back(cell.get());
        return cells;
    }
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
};

}  // namespace

TEST_P(Module10OnTheServer, TheListFillsTheGridATapDressesThePreviewAndTheChoiceCloses) {
    support::ModuleServer server(DEVSERVER_PATH, Script(0));
    Connect(server);
    // Has to be set before the window opens, because opening is what triggers the request and the
    // request carries this position.
    Module10Data::Instance().Selected = kPosition;
    Module10Data::Instance().SlotKey = kSlotKey;
    // Created before the window so that the list notification cannot be missed. It also hears item
    // changes, so the wait for exactly one entry below fails if opening the window sends one of
    // those too.
    support::NotificationRecorder recorder({Module10Notes::ListReceived.Name(), Module10Notes::ItemsChanged.Name()});
    auto* window = OpenWindow<Module10Window>(n::kModule10WindowName);
    ASSERT_NE(window, nullptr);
    net::Msg0894 asked;
    asked.position = kPosition;
    // The lambda keeps the client's frames running during the wait; without them the window could
    // not get as far as sending.
    auto frame = server.WaitForFrame(894, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no list request";
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(asked));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 1; })) << "no list";
    Pump(4);

    auto cells = Cells(window);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->pair, (Module10Pair{200001, 1}));
    EXPECT_TRUE(cells[0]->badge->gameObject()->activeSelf()) << "flag 1 shows the badge";
    EXPECT_FALSE(cells[1]->badge->gameObject()->activeSelf());
    EXPECT_EQ(cells[0]->item->IdText, "200001");
    // The candidate items take their slot key from Module10Data's SlotKey, set to 2 above, and not
    // from the reply, which has no such field.
    EXPECT_EQ(Module10Data::SlotKeyOf(*cells[0]->item), kSlotKey);

    cells[0]->Select();
    cells[1]->Select();
    // One list notification plus two taps makes three.
    EXPECT_EQ(recorder.entries.size(), 3u) << "each tap sends the items";
    // Both candidates carry slot key 2, so the second tap overwrites the first one's place in the
    // table: two taps, one entry.
    ASSERT_EQ(Module10Data::Instance().Items->size(), 1u) << "the same slot key is replaced";
    EXPECT_EQ(Module10Data::Instance().Items->at(kSlotKey), cells[1]->item);
    auto& marker = Module10Marker::Instance().frame;
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->transform()->parent(), cells[1]->transform()) << "the marker moves to the second tap";
    Pump(2);
    support::CompareWithGolden(GoldenDir(), "module10_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The flag is static and could still be up from earlier, so it is lowered first; a true value
    // afterwards then belongs to this click.
    ui::ConfirmDialog::isShowing = false;
    cells[1]->OnActionClick();
    EXPECT_FALSE(ui::ConfirmDialog::isShowing) << "an unflagged entry waits before its one question";
    // 0.4 s is a little more than the 0.3 s delay before the question.
    engine::test::StepFor(0.4);
    ASSERT_TRUE(ui::ConfirmDialog::isShowing);
    // Calls the dialog's stored callback directly, in place of a press on its confirm button.
    ui::ConfirmDialog::firstCallback();
    net::Msg0896 chosen;
    chosen.itemId = 200002;
    auto choice = server.WaitForFrame(896, [&] { Pump(); });
    ASSERT_TRUE(choice) << "no choice";
    EXPECT_EQ(choice->payloadHex, features::test::HexOf(chosen));
    // -1 is the value for no position.
    EXPECT_EQ(Module10Data::Instance().Selected, -1) << "closing forgets the position";
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0894 ok", "expect Msg0896 ok"}));
}

TEST_P(Module10OnTheServer, AFlaggedEntryAsksTwice) {
    support::ModuleServer server(DEVSERVER_PATH, Script(0));
    Connect(server);
    Module10Data::Instance().Selected = kPosition;
    auto* window = OpenWindow<Module10Window>(n::kModule10WindowName);
    ASSERT_TRUE(RunUntil([&] { return Cells(window).size() == 2; })) << "no list";
    // Index 0 is the entry 200001, the one the script sends with flag 1.
    Module10ListCell* flagged = Cells(window)[0];
    ui::ConfirmDialog::isShowing = false;
    flagged->OnActionClick();
    ASSERT_TRUE(ui::ConfirmDialog::isShowing) << "the first question at once";
    // Lowered before the callback runs, so that the check after the delay can only see a newly
    // opened second question.
    ui::ConfirmDialog::isShowing = false;
    ui::ConfirmDialog::firstCallback();
    EXPECT_FALSE(ui::ConfirmDialog::isShowing);
    engine::test::StepFor(0.4);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing) << "the second question 0.3 s later";
    EXPECT_EQ(Module10Window::Instance(), window) << "nothing chosen yet";
}

TEST_P(Module10OnTheServer, AFailedListReplyChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, Script(-3));
    Connect(server);
    Module10Data::Instance().Selected = kPosition;
    support::NotificationRecorder recorder({Module10Notes::ListReceived.Name()});
    auto* window = OpenWindow<Module10Window>(n::kModule10WindowName);
    ASSERT_TRUE(server.WaitForFrame(894, [&] { Pump(); }));
    // The wait above proves only that the request arrived. These frames give the failed reply time
    // to reach the client, so that the empty recorder below means it was ignored and not merely
    // late.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_TRUE(Cells(window).empty());
}

TEST_P(Module10OnTheServer, WithoutAPositionNothingIsAsked) {
    support::ModuleServer server(DEVSERVER_PATH, Script(0));
    Connect(server);
    // Selected is left as the reset in Register made it, so the window opens with no position to
    // ask for.
    auto* window = OpenWindow<Module10Window>(n::kModule10WindowName);
    ASSERT_NE(window, nullptr);
    Pump(20);
    // The script would report a result for an arriving message 894, so an empty list shows that
    // none was sent.
    EXPECT_TRUE(server.ExpectResults().empty());
    EXPECT_TRUE(Cells(window).empty());
}

// Runs each test of the suite once per backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module10OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
