// Module65's list, post, exchange, settings and record windows end to end
// against the development game server: each window's request goes out byte
// for byte through Module65's command, and the replies (through Module65's
// proxy) reach the window: pages fill the lists (the popup list while the own
// flag is set, the filtered list otherwise), the limits and amounts fill the
// exchange window, the record pages colour the own row.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemRecords.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65FormWindows.h"
#include "features/module65/Module65ListWindows.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Proxy.h"
#include "features/module65/Module65Upgrade.h"
#include "features/module69/Module69Views.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0157.h"
#include "net/messages/Msg0158.h"
#include "net/messages/Msg0159.h"
#include "net/messages/Msg0181.h"
#include "net/messages/Msg0453.h"
#include "net/messages/Msg0636.h"
#include "net/messages/Msg0638.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/text/LabelBlock.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/NumberEntry.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The lists' column headers are word blocks, as the running client lays
// them.
class ListLabelBlocks final : public framework::ILabelBlockBuilder {
public:
    void BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent) override {
        ui::BuildLabelBlock(source, parent);
    }
};
ListLabelBlocks listLabelBlocks;

// The popup list's rows as the game installs them (Module69's state rows).
struct GameRankCells final : IModule65StateCells {
    void SetupRankCells(ui::ScrollGrid& grid, int32_t height, int32_t width, int32_t offsetX) override {
        grid.SetupCells<Module69StateRow>(height, width, 1, 1, 0, offsetX);
    }
    void SetupEntryCells(ui::ScrollGrid& grid, int32_t height, int32_t width, int32_t offsetX) override {
        grid.SetupCells<Module69StateToggleRow>(height, width, 1, 1, 0, offsetX);
    }
    bool IsSelected(ui::ListItemView&) override { return false; }
    void MarkDone(ui::ListItemView&) override {}
    void MarkPending(ui::ListItemView&) override {}
};

class Module65WindowsOnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        engine::Service<framework::ILabelBlockBuilder>::Install(&listLabelBlocks);
        Module65Data::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->ExtraText = std::string("青龙");
        framework::DataManager::Instance().LocalPlayer = own;
        Own().Id = 42;
        Own().Number = 17;
        RegisterModule65();
        InstallModule65ListServices();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module65Proxy>()); }
    void Unregister() override {
        if (Module65PopupListWindow::Exists()) Module65PopupListWindow::Instance()->Close();
        AppFacade::Instance().RemoveProxy(Module65Proxy::NAME);
        for (const char* m :
             {Module65FilteredListMediator::NAME, Module65RecordListMediator::NAME, Module65ExchangeMediator::NAME})
            AppFacade::Instance().RemoveMediator(m);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module65FilteredListWindow::isOpen = false;
        Module65Data::ResetForTests();
        engine::Service<framework::ILabelBlockBuilder>::Uninstall(&listLabelBlocks);
    }
    Module65State& Own() { return Module65StateOf(*framework::DataManager::Instance().LocalPlayer); }
    // Waits until the window's grid (made when the window starts) holds the rows.
    template <class W, class F>
    bool RowsReach(W* window, size_t count, F pump) {
        return support::RunUntil([&] { return window->grid && window->grid->GetList()->items.size() == count; }, pump);
    }
    std::string Page157(int32_t page, int32_t kind) {
        net::Msg0157 m;
        m.first = page;
        m.second = kind;
        return features::test::HexOf(m);
    }
};

// Three rows: the middle one of kind 2 (field 8), two with the same number.
const char* kPageReply =
    "  reply Msg0162 0 page=1 pageCount=2 rows=[{\"1\":5,\"2\":101,\"3\":\"甲\",\"5\":90,\"8\":0},"
    "{\"1\":6,\"2\":102,\"3\":\"乙\",\"5\":80,\"8\":2},{\"1\":5,\"2\":103,\"3\":\"丙\",\"5\":70,\"8\":0}]\n";

}  // namespace

TEST_P(Module65WindowsOnTheServer, TheFilteredListAsksForPageOneAndHidesKindTwoWhenFiltered) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 157\n") + kPageReply +
                                                     "on message 159\n  send kModule65PlainReply1Id -1\n");
    Connect(server);
    auto* window = OpenWindow<Module65FilteredListWindow>(n::kModule65EntryWindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(157, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no page request";
    EXPECT_EQ(frame->payloadHex, Page157(1, 0));
    EXPECT_TRUE(Module65EntryWindowIsOpen());
    ASSERT_TRUE(RowsReach(window, 3, [&] { Pump(); }));
    Pump(10);
    EXPECT_EQ(window->totalPages, 2);
    // The cards' one-pixel frame edges come from the packed skin, whose
    // sprites the two backends sample half a texel apart: a wider share of
    // pixels may differ.
    support::CompareWithGolden(GoldenDir(), "module65_filtered_list", {8, 0.02}, support::GoldenWriter::SoftwareOnly);

    // The filter: kind 2 goes, and of two rows with one number the first stays.
    window->OnFilterChanged(true);
    Pump(4);
    const auto& rows = window->grid->GetList()->items;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].TryAs<Module65State>()->Name, "甲");
    window->OnFilterChanged(false);
    Pump(4);
    EXPECT_EQ(window->grid->GetList()->items.size(), 2u);

    // Nothing selected sends nothing.
    window->SendSelected(nullptr);
    Pump(6);
    EXPECT_TRUE(server.FramesOf(159).empty());
    // The selected entry goes out and is done; the refusal makes it pending again.
    auto* cell = dynamic_cast<Module65StateCell*>(window->grid->GetList()->cells[0].get());
    ASSERT_TRUE(cell && cell->selectToggle);
    cell->selectToggle->SetState(true);
    window->SendSelected(nullptr);
    EXPECT_EQ(cell->state.RowValue2, 1);
    net::Msg0159 selected;
    selected.ids = {101};
    auto sent = server.WaitForFrame(159, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(selected));
    ASSERT_TRUE(RunUntil([&] { return cell->state.RowValue2 == 0; })) << "not pending again";
    window->Close();
    EXPECT_FALSE(Module65EntryWindowIsOpen());
    EXPECT_TRUE(Module65Data::StateList.empty());
    EXPECT_FALSE(AppFacade::Instance().HasMediator(Module65FilteredListMediator::NAME));
    // The list area's panels hang on the shared background, which the next
    // window under the holder takes over: closed, they are hidden; opened
    // again, they are shown.
    ASSERT_TRUE(window->contentSprite && window->innerPanel);
    EXPECT_FALSE(window->contentSprite->gameObject()->activeSelf());
    EXPECT_FALSE(window->innerPanel->gameObject()->activeSelf());
    auto* again = OpenWindow<Module65FilteredListWindow>(n::kModule65EntryWindowName);
    ASSERT_NE(again, nullptr);
    Pump(4);
    ASSERT_TRUE(again->contentSprite && again->innerPanel);
    EXPECT_TRUE(again->contentSprite->gameObject()->activeInHierarchy());
    EXPECT_TRUE(again->innerPanel->gameObject()->activeInHierarchy());
}

// The filtered list's own page, with the own flag set and no popup list
// there, fills the filtered list: no popup list is made for it (it would
// stay over every later window, its close being its own).
TEST_P(Module65WindowsOnTheServer, WithTheOwnFlagSetAPageMakesNoPopupList) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 157\n") + kPageReply);
    Connect(server);
    Own().SetFlag(true);
    auto* window = OpenWindow<Module65FilteredListWindow>(n::kModule65EntryWindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RowsReach(window, 3, [&] { Pump(); }));
    EXPECT_FALSE(Module65PopupListWindow::Exists());
    window->Close();
    Pump(4);
    EXPECT_FALSE(Module65PopupListWindow::Exists());
}

TEST_P(Module65WindowsOnTheServer, ThePopupListTakesThePagesWhileTheOwnFlagIsSet) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 157\n") + kPageReply);
    GameRankCells rows;
    engine::ScopedService<IModule65StateCells> rowsSlot{&rows};
    Connect(server);
    Own().SetFlag(true);
    Module65PopupListWindow* list = Module65PopupListWindow::Instance();
    EXPECT_EQ(Module65PopupListWindow::Instance(), list);
    list->ShowWindow();
    auto frame = server.WaitForFrame(157, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, Page157(1, 0));
    ASSERT_TRUE(RowsReach(list, 3, [&] { Pump(); }));
    Pump(10);
    EXPECT_EQ(list->totalPages, 2);
    EXPECT_EQ(list->ownValueLabel->GetText(), "17");
    // The header names each of a row's six columns, each caption over its
    // column (in the window's units).
    engine::Transform* root = list->gameObject()->transform();
    engine::Transform* header = root->Find(framework::TextTable::BlockName);
    ASSERT_NE(header, nullptr);
    ASSERT_FALSE(list->grid->GetList()->cells.empty());
    engine::Transform* row = list->grid->GetList()->cells.front()->transform();
    const char* columns[] = {"StateNumber", "StateName", "StateLevel", "StateGroup", "StatePoints", "StateValue"};
    ASSERT_EQ(header->childCount(), int(std::size(columns))) << "a caption a column";
    for (size_t i = 0; i < std::size(columns); ++i) {
        engine::Transform* column = row->Find(columns[i]);
        ASSERT_NE(column, nullptr) << columns[i];
        const float captionX = root->InverseTransformPoint(header->GetChild(int(i))->position()).x;
        const float columnX = root->InverseTransformPoint(column->position()).x;
        EXPECT_NEAR(captionX, columnX, 30) << columns[i];
    }
    support::CompareWithGolden(GoldenDir(), "module65_popup_list", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The next page while there is one; past the last page the notice and no
    // request, while the counter goes on counting.
    support::NoticeLog notices;
    list->OnScrollEnd();
    ASSERT_TRUE(server.WaitForFrame(
        157, [&] { Pump(); }, 2));
    EXPECT_EQ(server.FramesOf(157)[1].payloadHex, Page157(2, 0));
    Pump(10);
    list->page = 2;
    list->OnScrollEnd();
    list->OnScrollEnd();
    Pump(6);
    EXPECT_EQ(server.FramesOf(157).size(), 2u);
    EXPECT_EQ(list->page, 4);
    EXPECT_EQ(notices.shown.size(), 2u);
    list->Close();
    EXPECT_FALSE(Module65PopupListWindow::Exists());
    EXPECT_NE(Module65PopupListWindow::Instance(), nullptr);
}

TEST_P(Module65WindowsOnTheServer, TheRecordListColoursTheOwnRowAndSendsTheChosenRecord) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 636\n"
                                 "  expect Msg0636 value=1\n"
                                 "  reply Msg0637 0 page=1 pageCount=1 rows=[{\"1\":1,\"2\":42,\"3\":\"青龙\",\"4\":3,"
                                 "\"6\":9},{\"1\":2,\"2\":43,\"3\":\"白虎\",\"4\":4,\"6\":8}]\n");
    Connect(server);
    support::NotificationRecorder pages({Module65Notes::RowMessageArrived});
    features::test::SwitchableWindowsListed switchable;
    auto* window = OpenWindow<Module65RecordListWindow>(n::kModule65PickViewName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RowsReach(window, 2, [&] { Pump(); }))
        << "requests " << server.FramesOf(636).size() << ", pages " << pages.entries.size() << ", "
        << (pages.entries.empty() ? "" : pages.entries[0].body.TypeName());
    Pump(10);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0636 ok"}));
    const auto& cells = window->grid->GetList()->cells;
    ASSERT_GE(cells.size(), 2u);
    auto* own = dynamic_cast<Module65RecordCell*>(cells[0].get());
    auto* other = dynamic_cast<Module65RecordCell*>(cells[1].get());
    ASSERT_TRUE(own && other);
    EXPECT_EQ(own->column2Label->GetText(), "青龙");
    EXPECT_EQ(own->column4Label->GetText(), "9");
    EXPECT_EQ(own->column1Label->color, engine::Color(0, 1, 0, 1));
    EXPECT_NE(other->column1Label->color, engine::Color(0, 1, 0, 1));
    // One of the game's switchable windows: placed as they are, 20 units
    // right of the centred frame and 45 lower.
    EXPECT_EQ(window->transform()->localPosition().x, 20 - 974 / 2);
    EXPECT_EQ(window->transform()->localPosition().y, 535 / 2 + 45);
    support::CompareWithGolden(GoldenDir(), "module65_record_list", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    other->OnChoose(nullptr);
    net::Msg0638 chosen;
    chosen.id = 43;
    auto frame = server.WaitForFrame(638, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(chosen));
    // A single page: scrolling on asks for nothing more.
    window->OnScrollEnd();
    Pump(6);
    EXPECT_EQ(server.FramesOf(636).size(), 1u);
    window->Close();
    EXPECT_FALSE(AppFacade::Instance().HasMediator(Module65RecordListMediator::NAME));
}

TEST_P(Module65WindowsOnTheServer, ThePostWindowSendsAnAcceptedTitleOnly) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    support::NoticeLog notices;
    auto* window = OpenWindow<Module65PostWindow>(n::kModule65TextInputWindowName);
    ASSERT_NE(window, nullptr);
    Pump(4);
    support::CompareWithGolden(GoldenDir(), "module65_post", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    SetInputText(window->titleInput.get(), "两 字");
    window->PostPlain(nullptr);
    Pump(6);
    EXPECT_TRUE(server.FramesOf(158).empty());
    ASSERT_EQ(notices.shown.size(), 1u);
    SetInputText(window->titleInput.get(), "标题");
    window->PostPlain(nullptr);
    net::Msg0158 post;
    post.textA = "标题";
    post.textB = "";
    post.alpha = 1;
    auto frame = server.WaitForFrame(158, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(post));
    window->Close();
}

// The development world's limits (100 of 1000, 1 of 5) and its answer to an
// exchange, the done reply with its notice.
TEST_P(Module65WindowsOnTheServer, TheExchangeWindowShowsTheLimitsAndSendsTheRoundedAmount) {
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/module65.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    support::NoticeLog notices;
    features::test::ServerSendsBalances(2, 0, 0, 300);
    auto* window = OpenWindow<Module65ExchangeWindow>(n::kModule65ExchangeWindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Module65Data::TotalA == 1000; })) << "no limits";
    Pump(10);
    EXPECT_EQ(window->usageLabel1->GetText(), "100/1000");
    EXPECT_EQ(window->usageLabel2->GetText(), "1/5");
    EXPECT_EQ(window->ownAmountLabel0->GetText(), "300");
    // The limits arrive after the build: the starting amounts stay.
    EXPECT_EQ(window->amountView1->GetValue(), 100);
    EXPECT_EQ(window->amountView2->GetValue(), 1);
    support::CompareWithGolden(GoldenDir(), "module65_exchange", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->amountView1->SetValue(249);
    window->ExchangeFirst();
    EXPECT_EQ(window->amountView1->GetValue(), 200);
    net::Msg0181 exchange;
    exchange.alpha = 200;
    exchange.beta = 0;
    exchange.delta = 0;
    auto frame = server.WaitForFrame(181, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(exchange));
    EXPECT_EQ(window->sentTotal1, 200);
    const std::string done = framework::TextTable::GetTextById(100697);
    EXPECT_TRUE(RunUntil([&] { return std::count(notices.shown.begin(), notices.shown.end(), done) == 1; }))
        << "no done reply";
    // Row 2: more than the own amount is refused with a notice.
    notices.shown.clear();
    window->amountView2->SetValue(3);
    window->ExchangeSecond();
    Pump(6);
    EXPECT_EQ(server.FramesOf(181).size(), 1u);
    EXPECT_EQ(notices.shown.size(), 1u);
    window->Close();
    EXPECT_FALSE(AppFacade::Instance().HasMediator(Module65ExchangeMediator::NAME));
}

TEST_P(Module65WindowsOnTheServer, TheSettingsWindowSendsOnlyAChangeAndAtLeastTheMinimum) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Module65Data::OptionFlag = false;
    Module65Data::OptionValue = 2000;
    auto* window = OpenWindow<Module65SettingsWindow>(n::kModule65OptionWindowName);
    ASSERT_NE(window, nullptr);
    Pump(4);
    support::CompareWithGolden(GoldenDir(), "module65_settings", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Unchanged: nothing goes out.
    SetInputText(window->valueInput.get(), "2000");
    window->Close();
    Pump(6);
    EXPECT_TRUE(server.FramesOf(453).empty());
    window = OpenWindow<Module65SettingsWindow>(n::kModule65OptionWindowName);
    ASSERT_NE(window, nullptr);
    Pump(4);
    // Typed into the input: the window's change handler keeps the digits.
    ASSERT_TRUE(window->valueInput->input);
    window->valueInput->input->SetValue("5a0x0");
    EXPECT_EQ(window->valueInput->GetText(), "500");
    window->Close();
    EXPECT_EQ(Module65Data::OptionValue, 1000);
    net::Msg0453 settings;
    settings.optionFlag = 0;
    settings.optionValue = 1000;
    auto frame = server.WaitForFrame(453, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(settings));
}

// The level reply reaches the upgrade window's cells through the proxy; the
// entries are the development data's.
TEST_P(Module65WindowsOnTheServer, TheUpgradeWindowsCellsTakeTheLevelReply) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule65Command10100627\n"
                                 "  reply Msg0170 0 sharedCount=860 items=[{\"1\":7,\"2\":3},{\"1\":8,\"2\":1}]\n");
    Connect(server);
    for (const char* table : {n::kModule65UpgradeTable, n::kModule65WindowName})
        framework::ConfigTables::Instance().SetTableForTests(
            table, framework::Json::Deserialize(features::test::DevConfigText(std::string(table) + ".json.gz")));
    Module65UpgradeWindow* window = Module65UpgradeWindow::Instance();
    window->ShowWindow();
    ASSERT_TRUE(RunUntil([&] { return window->levelCount == 2; })) << "no level list";
    EXPECT_EQ(Module65Data::SharedCount, 860);
    std::vector<Module65UpgradeCell*> cells;
    for (const auto& c : window->grid->GetList()->cells)
        if (auto* cell = dynamic_cast<Module65UpgradeCell*>(c.get())) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 2u);
    struct Case {
        const char* id;
        int32_t next;
    } cases[] = {{"7", 4}, {"8", 2}};
    for (const Case& c : cases) {
        auto it = std::find_if(cells.begin(), cells.end(), [&](auto* cell) { return cell->HasId(c.id); });
        ASSERT_NE(it, cells.end()) << c.id;
        EXPECT_EQ((*it)->entry->Level, c.next) << "entry " << c.id;
    }
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module65WindowsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
