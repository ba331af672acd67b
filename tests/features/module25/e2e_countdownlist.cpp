// The countdown list window with Module25's list: it asks for the list when
// built, pages its rows three a page with a dot each, counts the list's
// seconds down once a tick, and a refresh redraws the cells it has while
// the pages stay.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module24/Module24Data.h"
#include "features/module25/CountdownListWindow.h"
#include "features/module25/Module25Names.h"
#include "features/notes/SharedNotes.h"
#include "net/messages/Msg0607.h"
#include "net/messages/Msg1104.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

class CountdownListTest : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override { RegisterCountdownList(); }
    void RegisterProxies() override {}
    void Unregister() override { AppFacade::Instance().RemoveMediator(n::kCountdownListMediatorName); }
    static std::shared_ptr<net::Msg0607> List(int32_t seconds, int32_t rows, int32_t base) {
        auto list = std::make_shared<net::Msg0607>();
        list->remainingSeconds = seconds;
        for (int32_t i = 0; i < rows; ++i) {
            auto row = std::make_unique<net::Msg1104>();
            row->itemId = 100301 + i % 4;
            row->valueA = base + i;
            row->valueB = 100;
            row->valueC = 60;
            row->valueD = i;
            list->rows.push_back(std::move(row));
        }
        return list;
    }
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module25CountdownList = CountdownListTest;

TEST_P(Module25CountdownList, TheListPagesThreeARowAndCountsDown) {
    support::NotificationRecorder asked({Module25Shared::Request0101.Name()});
    auto* window = OpenWindow<CountdownListWindow>(n::kCountdownListWindowName);
    ASSERT_NE(window, nullptr);
    Pump(2);
    EXPECT_EQ(asked.entries.size(), 1u) << "the build asks for the list";
    framework::Send(AppFacade::Instance(), Module25Note::List, List(2, 4, 10));
    Pump(4);
    EXPECT_EQ(window->pageCount, 2);
    EXPECT_EQ(window->pageDots.size(), 2u);
    EXPECT_EQ(window->remainingSeconds, 2);
    ASSERT_TRUE(window->grid);
    EXPECT_EQ(window->grid->GetList()->items.size(), 4u);
    support::CompareWithGolden(GoldenDir(), "countdown_list_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->CancelInvoke();
    window->Tick();
    EXPECT_EQ(window->countdownLabel->GetText(), "剩余时间：1秒");
    window->Tick();
    window->Tick();  // past the end the label keeps its text
    EXPECT_EQ(window->countdownLabel->GetText(), "剩余时间：0");

    // A refresh redraws the existing cells and keeps the pages.
    framework::Send(AppFacade::Instance(), Module25Note::List, List(5, 7, 50));
    Pump(2);
    EXPECT_EQ(window->pageCount, 2);
    EXPECT_EQ(window->remainingSeconds, 5);
    const auto& cells = window->grid->GetList()->cells;
    ASSERT_FALSE(cells.empty());
    auto* first = dynamic_cast<CountdownListCell*>(cells[0].get());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->row);
    EXPECT_EQ(first->row->valueA, 50);
    // A tap on the cell's text hands its item, one of it, to the count
    // window with a record that gives the count back.
    first->OnItemClick(nullptr);
    Module20View* count = Module20Runner::Existing();
    ASSERT_NE(count, nullptr);
    ASSERT_TRUE(count->item);
    EXPECT_EQ(count->item->count, 1);
    auto record = std::static_pointer_cast<Module20Record>(count->item->shopRecord);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->handOver);
    EXPECT_EQ(record->kind, 3);
    EXPECT_EQ(record->price, 60);
    count->Close();
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module25CountdownList, backendtest::BothBackends(), backendtest::BackendName);
