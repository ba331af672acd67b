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
#include "ui/widgets/TwoStateToggle.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UICamera.h"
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

// A drag shorter than the swipe distance turns no page and springs nothing,
// also on an empty list; a swipe turns one page and the dots follow it.
TEST_P(Module25CountdownList, OnlyASwipeOf25TurnsThePage) {
    auto* window = OpenWindow<CountdownListWindow>(n::kCountdownListWindowName);
    ASSERT_NE(window, nullptr);
    Pump(2);
    framework::Send(AppFacade::Instance(), Module25Note::List, List(2, 0, 10));
    Pump(2);
    ASSERT_EQ(window->pageCount, 0);
    ASSERT_TRUE(window->grid && window->grid->PanelObject());
    uikit::UIPointerState touch;
    uikit::UICamera::currentPointer = &touch;
    struct PointerReset {
        ~PointerReset() { uikit::UICamera::currentPointer = nullptr; }
    } pointerReset;
    auto drag = [&](float x) {
        touch.totalDelta = engine::Vector2(x, 0);
        window->OnDragFinished();
    };
    auto spring = [&] { return window->grid->PanelObject()->GetComponent<uikit::UIPanelSpring>(); };
    for (float x : {24.0f, -24.0f, 0.0f}) {
        drag(x);
        EXPECT_EQ(window->currentPage, 0) << "an empty list, a drag of " << x;
        EXPECT_FALSE(spring()) << "a drag of " << x;
    }

    framework::Send(AppFacade::Instance(), Module25Note::List, List(2, 7, 10));
    Pump(2);
    ASSERT_EQ(window->pageCount, 3);
    ASSERT_EQ(window->pageDots.size(), 3u);
    auto shown = [&] {
        std::vector<bool> on;
        for (const auto& dot : window->pageDots)
            on.push_back(dot->GetComponent<ui::TwoStateToggle>()->second->gameObject()->activeSelf());
        return on;
    };
    struct Swipe {
        float x;
        int32_t page;
        float springX;  // the spring's target x after it
    };
    for (const Swipe& c : {Swipe{24, 0, 0}, Swipe{-25, 1, -910}, Swipe{-24, 1, -910}, Swipe{-40, 2, -1820},
                           Swipe{-40, 2, -1820}, Swipe{25, 1, -910}}) {
        if (auto s = spring()) s->target = engine::Vector3(7, 7, 7);
        drag(c.x);
        EXPECT_EQ(window->currentPage, c.page) << "a drag of " << c.x;
        std::vector<bool> dots(3, false);
        dots[size_t(c.page)] = true;
        EXPECT_EQ(shown(), dots) << "a drag of " << c.x;
        const bool swipe = c.x >= 25 || c.x <= -25;
        if (!swipe) {
            EXPECT_TRUE(!spring() || spring()->target == engine::Vector3(7, 7, 7)) << "a drag of " << c.x;
            continue;
        }
        ASSERT_TRUE(spring()) << "a drag of " << c.x;
        EXPECT_EQ(spring()->target, engine::Vector3(c.springX, 0, 0)) << "a drag of " << c.x;
    }
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module25CountdownList, backendtest::BothBackends(), backendtest::BackendName);
