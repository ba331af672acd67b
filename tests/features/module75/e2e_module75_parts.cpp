// Module75's record popup and search page end to end against the
// development game server: a tapped player of list 1 opens the popup with
// the list-1 actions, its remove button sends the removal byte for byte and
// the acknowledgement takes the player off; the search page sends the
// trimmed name and lists the players found, and its add button sends the
// chosen one for list 1.
#include <memory>
#include <string>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/LinkPreparation.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Pages.h"
#include "features/module75/Module75Parts.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module75/Module75Search.h"
#include "features/module75/Module75Window.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0063.h"
#include "net/messages/Msg0064.h"
#include "net/messages/Msg0065.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TabBar.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Sets up the local player as id 500 and clears the module's static fields before and after each
// test, since the popup, the search page and the window pass the selection and the current page
// through them.
class Module75PartsOnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module75Helper::ResetForTests();
        Module75Window::selectedPage = 0;
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 500;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule75();
        RegisterModule75Parts();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module75Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module75Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module75Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module75Helper::ResetForTests();
        // The search test leaves the selected page on the search page; without this the next
        // window would open there.
        Module75Window::selectedPage = 0;
    }
    Module75Window* OpenModuleWindow() {
        auto* window = OpenWindow<Module75Window>(n::kModule75WindowName);
        if (window) RunUntil([&] { return window->partsBuilt; });
        return window;
    }
    // A template, so it takes the grid pointer of the list page and of the search page alike. A
    // null or unbuilt grid gives an empty list, which lets the waits call it early.
    template <class Grid>
    static std::vector<Module75ListCell*> Cells(Grid& grid) {
        std::vector<Module75ListCell*> out;
        if (!grid || !grid->GetList()) return out;
        for (const auto& cell : grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module75ListCell*>(cell.get())) out.push_back(c);
        return out;
    }
    // Finds a popup button by its object's name, whether or not it is active, so a test can check
    // that a button exists but is hidden. Gives null if no button has the name.
    static engine::GameObject* Button(Module75RecordPopup& popup, const char* name) {
        for (const auto& b : popup.buttons)
            if (b && b->gameObject()->name() == name) return b->gameObject();
        return nullptr;
    }

    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module75PartsOnTheServer, ThePopupsRemoveButtonTakesAPlayerOffListOne) {
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 62\n"
        "  reply Msg0066 0 kind=1 records=[{\"1\":11,\"11\":\"雪见\",\"9\":45,\"4\":1,\"6\":1},"
        "{\"1\":12,\"11\":\"云天河\",\"9\":60,\"4\":1,\"6\":1}]\n"
        "on message 64\n  expect Msg0064 kind=1\n  send kModule75RemoveAckReplyId 0\n");
    Connect(server);
    Module75Window* window = OpenModuleWindow();
    ASSERT_NE(window, nullptr);
    Module75ListPage* page = nullptr;
    // The predicate stores the page as it tests it. The page may not exist in the first frames, so
    // the cast is tried again until it succeeds.
    ASSERT_TRUE(RunUntil([&] { return (page = dynamic_cast<Module75ListPage*>(window->PageAt(0))) != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Cells(page->grid).size() == 2; }));
    Pump(5);
    auto* popup = dynamic_cast<Module75RecordPopup*>(window->recordPopup.get());
    ASSERT_NE(popup, nullptr) << "the window's popup is the record popup";
    Cells(page->grid)[0]->OnTap(nullptr);
    // Both conditions are needed: the popup can be active before its buttons are built, and
    // looking one up by name too early would find nothing.
    ASSERT_TRUE(RunUntil([&] { return popup->buttonsBuilt && popup->gameObject()->activeSelf(); }));
    ASSERT_TRUE(popup->record);
    EXPECT_EQ(popup->record->Id, 11);
    engine::GameObject* remove = Button(*popup, n::kModule75PopupRemoveFromList1Name);
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->activeSelf());
    // Player 11 is already in list 1, so adding is hidden while removing is offered.
    EXPECT_FALSE(Button(*popup, n::kModule75PopupAddToList1Name)->activeSelf());

    popup->OnButton(remove);
    // No frame is pumped in between, so the popup must hide within the click itself and not on the
    // server's answer.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    auto frame = server.WaitForFrame(64, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0064 expected;
    expected.ids = {11};
    expected.kind = 1;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(expected));
    ASSERT_TRUE(RunUntil([&] { return Module75StateOf(*own_).list1.size() == 1; }));
    EXPECT_EQ(Module75StateOf(*own_).list1[0]->Id, 12);
    // The server's own check of the request, beside the byte comparison above: it decoded kind 1
    // from the message.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0064 ok"}));
    window->Close();
}

// A feature link leaves the page the window opens on, taken once.
TEST_P(Module75PartsOnTheServer, ALinksPageIsThePageTheWindowOpensOn) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    // Has to be set before the window opens. Register put the selected page at 0, so an index of 2
    // can come from nowhere but the link.
    PendingLinks::Module75Number = 2;
    Module75Window* window = OpenModuleWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->pageGrid);
    EXPECT_EQ(window->pageGrid->selectedIndex, 2);
    // Zero means no link is waiting. A number left in place would steer the next opening too.
    EXPECT_EQ(PendingLinks::Module75Number, 0) << "taken";
}

TEST_P(Module75PartsOnTheServer, TheSearchPageSendsTheTrimmedNameListsTheFoundAndAddsTheChosen) {
    // The second record has no name and must still get a cell, so the wait for results below
    // counts two.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 65\n"
        "  reply Msg0069 0 records=[{\"1\":31,\"11\":\"紫萱\",\"9\":70,\"4\":2},{\"1\":32,\"11\":\"\",\"9\":5}]\n"
        "on message 63\n  expect Msg0063 kind=1\n");
    Connect(server);
    // The window reads the selected page as it opens, so the search page is chosen beforehand.
    Module75Window::selectedPage = Module75Helper::page4Index;
    Module75Window* window = OpenModuleWindow();
    ASSERT_NE(window, nullptr);
    Module75Page4* page = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // Binding is repeated in each pass because the page can appear some frames after the
        // window; the cast stays null until then.
        window->BindPages();
        return (page = dynamic_cast<Module75Page4*>(window->PageAt(4))) != nullptr;
    })) << "the window's page 4 is the search page";
    ASSERT_TRUE(RunUntil([&] { return page->searchInput && page->grid; }));
    EXPECT_EQ(Module75Helper::currentPage, Module75Helper::page4Index);
    // Two spaces before and one after the name: the request must carry the two characters alone,
    // which the byte comparison below proves.
    SetInputText(page->searchInput.get(), "  紫萱 ");
    page->OnSearchButton(nullptr);
    auto asked = server.WaitForFrame(65, [&] { Pump(); });
    ASSERT_TRUE(asked);
    net::Msg0065 search;
    search.name = "紫萱";
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(search));
    ASSERT_TRUE(RunUntil([&] { return Cells(page->grid).size() == 2; })) << "a result without a name is listed too";
    Pump(3);
    EXPECT_FALSE(page->emptyHint->gameObject()->activeSelf());
    // The tap puts the record into the helper's static searchSelection. The add button takes no id
    // and works from that selection, so the tap has to come first.
    Cells(page->grid)[0]->OnTap(nullptr);
    ASSERT_TRUE(Module75Helper::searchSelection);
    EXPECT_EQ(Module75Helper::searchSelection->Id, 31);
    page->AddSelectionToList1(nullptr);
    auto added = server.WaitForFrame(63, [&] { Pump(); });
    ASSERT_TRUE(added);
    net::Msg0063 expected;
    // Just the tapped 31 goes out; 32 was listed but not chosen.
    expected.ids = {31};
    expected.kind = 1;
    EXPECT_EQ(added->payloadHex, features::test::HexOf(expected));
    window->Close();
}

// Runs the popup, link and search tests once per backend.
INSTANTIATE_TEST_SUITE_P(Backends, Module75PartsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
