// Module04's rules: how many exchanges the holdings pay for, the cost icons
// of an offer (several costs, or one cost split over two to four icons),
// the tab badges, and the exchange request the two buttons make.
#include "features/module04/Module04.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "Module04Fixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/guidance/GuideSession.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

class Module04Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        test::UseModule04Data(held_);
        RegisterModule04();
    }
    void TearDown() override {
        Module04Window::HeldAmount = nullptr;
        Module04Window::SelectedCell = {};
        Module04Start::InitialTabIndex = 0;
        Module04Start::Kind117Shown = true;
        framework::AppFacade::Instance().RemoveMediator(Module04Mediator::NAME);
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        Module62Data::ResetForTests();
        engine::test::Shutdown();
    }
    Module04Window* Open() {
        ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(Module04Start::kWindowName, true);
        view->Open(0);
        for (int i = 0; i < 3; ++i) engine::test::Step();
        return dynamic_cast<Module04Window*>(view);
    }
    static Module04Entry Offer(std::vector<Module04Cost> costs) {
        Module04Entry e;
        e.itemId = 200010;
        e.kind = 101;
        e.costs = std::move(costs);
        return e;
    }
    std::map<int32_t, int32_t> held_;
};

}  // namespace

TEST_F(Module04Test, ExchangeCountsAreTheSmallestShareOfTheHoldings) {
    held_ = {{1, 7}, {2, 20}, {3, 0}};
    struct Case {
        std::vector<Module04Cost> costs;
        int32_t times;
        bool affordable;
    };
    const Case cases[] = {
        {{}, 999999, false},          // no cost: always in the filtered list, never a badge
        {{{1, 3}}, 2, true},          // 7 / 3
        {{{1, 3}, {2, 4}}, 2, true},  // min(2, 5)
        {{{1, 8}}, 0, false},        {{{3, 1}, {2, 1}}, 0, true},  // one cost payable is enough for a badge
        {{{2, 0}}, 0, false},                                      // a count of 0 pays for nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Module04Window::MaxTimes(c.costs), c.times);
        EXPECT_EQ(Module04Window::AnyAffordable(c.costs), c.affordable);
    }
}

TEST_F(Module04Test, CostIconsFollowTheCostsAndASingleCostIsSplit) {
    Module04Window* window = Open();
    ASSERT_NE(window, nullptr);
    held_ = {{1, 7}, {2, 5}, {3, 1}, {4, 9}, {5, 2}};
    struct Case {
        std::vector<Module04Cost> costs;
        std::vector<std::pair<int32_t, int32_t>> icons;  // amount against needed, in icon order
    };
    const Case cases[] = {
        {{{1, 9}}, {{7, 3}, {7, 3}, {1, 3}}},          // 7 of 9: the amount twice, then the rest
        {{{4, 12}}, {{9, 4}, {9, 4}, {1, 4}}},         // a multiple of 3 wins over one of 4
        {{{1, 8}}, {{7, 2}, {7, 2}, {7, 2}, {1, 2}}},  // four icons of 2
        {{{5, 2}}, {{2, 1}, {2, 1}}},                  // two icons
        {{{1, 5}}, {}},                                // no split for 5
        {{{1, 1}}, {}},
        {{{1, 3}, {2, 3}}, {}},  // two costs: text only
        {{{1, 3}, {2, 3}, {3, 1}}, {{7, 3}, {5, 3}, {1, 1}}},
        {{{1, 3}, {2, 3}, {3, 1}, {4, 2}}, {{7, 3}, {5, 3}, {1, 1}, {9, 2}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const Module04Entry entry = Offer(c.costs);
        window->ShowEntry(&entry);
        std::vector<std::pair<int32_t, int32_t>> shown;
        for (const auto& icon : window->ShownCostIcons()) {
            ASSERT_TRUE(icon->requirementLabel);
            // The requirement stands in the count's corner: no count under it.
            EXPECT_TRUE(!icon->countLabel || !icon->countLabel->gameObject()->activeSelf());
            const std::string text = icon->requirementLabel->GetText();
            // "needed/amount", the amount coloured when short.
            const size_t slash = text.find('/');
            std::string amount = text.substr(slash + 1);
            if (const size_t close = amount.find(']'); close != std::string::npos) amount = amount.substr(close + 1);
            shown.emplace_back(std::stoi(amount), std::stoi(text.substr(0, slash)));
        }
        EXPECT_EQ(shown, c.icons) << c.costs.size() << " costs";
    }
}

TEST_F(Module04Test, TabsCarryBadgesForWhatCanBePaidAndTheHiddenCategoryLeavesItsRowEmpty) {
    held_ = {{200001, 3}};
    Module04Start::Kind117Shown = false;
    Module04Window* window = Open();
    ASSERT_EQ(window->tabs.size(), 2u);
    EXPECT_EQ(window->badgeKinds, (std::vector<std::string>{"101"}));
    EXPECT_EQ(window->currentKind, 101);
    support::NotificationRecorder requests({Module04Note::RequestList.Name(), Module04Note::Exchange.Name()});
    window->OnTab(window->tabs[1]->gameObject());
    window->OnTab(window->tabs[1]->gameObject());  // the highlighted tab does nothing
    ASSERT_EQ(requests.entries.size(), 1u);
    EXPECT_EQ(requests.entries[0].body.As<int32_t>(), 102);

    // The buttons: one exchange, or as many as can be paid (at least one).
    Module04Entry entry = Offer({{200001, 3}});
    entry.times = 0;
    window->ShowEntry(&entry);
    window->OnExchangeButton(window->exchangeMaxButton->gameObject());
    entry.times = 4;
    window->ShowEntry(&entry);
    window->OnExchangeButton(window->exchangeMaxButton->gameObject());
    window->OnExchangeButton(window->exchangeOneButton->gameObject());
    ASSERT_EQ(requests.entries.size(), 4u);
    std::vector<int32_t> times;
    for (size_t i = 1; i < 4; ++i) {
        const auto& r = requests.entries[i].body.As<Module04Exchange>();
        EXPECT_EQ(r.mode, 2);
        EXPECT_EQ(r.kind, 101);
        times.push_back(r.times);
    }
    EXPECT_EQ(times, (std::vector<int32_t>{1, 4, 1}));
    window->Close();
    EXPECT_EQ(Module04Start::InitialTabIndex, 0);
}

// The list as the window shows it: no count beside an offer's or the
// detail's icon, and while the guide stands at this window its marker goes
// on the one-exchange button.
TEST_F(Module04Test, TheListHidesIconCountsAndTheGuideMarksTheExchangeButton) {
    Module04Window* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->detailIcon->showCount);
    const auto list = features::test::Module04ListReply(101, {{{1, 2}}});
    for (bool guided : {false, true}) {
        GuideSession::guideName.reset();
        if (guided) GuideSession::guideName = std::string(Module04Start::kWindowName);
        window->OnList(list.get());
        features::test::Frames(features::test::ListBuildFrames(1));
        const engine::GameObject* marked = GuideSession::lastTarget.get();
        EXPECT_EQ(marked, guided ? window->exchangeOneButton->gameObject() : nullptr) << guided;
        GuideSession::End();
    }
    const auto cells = window->gameObject()->GetComponentsInChildren<Module04Cell>();
    ASSERT_FALSE(cells.empty());
    for (const auto& cell : cells) EXPECT_FALSE(cell->iconCell->showCount);
}

// Closing the window releases the icon of every offer cell of its grid,
// not only the selected one's.
TEST_F(Module04Test, ClosingReleasesTheIconOfEveryOfferCell) {
    Module04Window* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnList(features::test::Module04ListReply(101, {{{1, 2}}, {{1, 3}}, {{1, 4}}}).get());
    features::test::Frames(features::test::ListBuildFrames(3));
    const auto cells = window->gameObject()->GetComponentsInChildren<Module04Cell>();
    ASSERT_GE(cells.size(), 3u);
    for (const auto& cell : cells) ASSERT_TRUE(cell->iconCell);
    window->Close();
    // The cells go at the frame's end; their icons are released at once.
    for (const auto& cell : cells) {
        ASSERT_TRUE(cell);
        EXPECT_FALSE(cell->iconCell) << cell->gameObject()->name();
    }
}

// A list reply the window gets without its message (it did not decode)
// empties the shown list and builds nothing.
TEST_F(Module04Test, AListWithoutItsMessageEmptiesTheOffers) {
    Module04Window* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnList(features::test::Module04ListReply(101, {{{1, 2}}, {{1, 3}}}).get());
    ASSERT_EQ(window->entries.size(), 2u);
    EXPECT_EQ(window->entries[1].costs[0].needed, 3);
    EXPECT_EQ(window->entries[1].kind, 101) << "each offer takes the reply's category";
    window->OnList(nullptr);
    EXPECT_TRUE(window->entries.empty());
}
