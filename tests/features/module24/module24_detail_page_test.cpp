// The detail pages of Module24's list window: the page a type code chooses,
// the progress bar's steps and the requirement page's rows.
#include "Module24TestFixture.h"
#include "features/module24/Module24DetailPage.h"
#include "features/module24/Module24EntryWindow.h"

TEST(Module24Pages, TheTypeCodeChoosesThePageAndTheBarCountsSteps) {
    // Code 0 lands on page 3 along with 1041, so even an unset type code gets a page.
    const std::pair<int32_t, int32_t> pages[] = {{1043, 0}, {1017, 0}, {1014, 1}, {1015, 1},
                                                 {1032, 2}, {1041, 3}, {0, 3}};
    for (auto [code, page] : pages) EXPECT_EQ(Module24EntryWindow::PageOf(code), page) << code;
    // The results fit step * (10 - 3) plus the remainder of progress by step: 700 + 350 % 100 =
    // 750, and 700 + (-150 % 100) = 650, because the C++ remainder keeps the sign.
    EXPECT_EQ(Module24DetailPage::BarValue(100, 10, 3, 350), 750);
    EXPECT_EQ(Module24DetailPage::BarValue(0, 10, 3, 350), 350);  // no step: the progress itself
    EXPECT_EQ(Module24DetailPage::BarValue(100, 10, 3, -150), 650);
}

TEST_F(Module24Test, TheRequirementPageLaysItsRowsOutByTheirCounts) {
    framework::TextTable::Load("110060=领取\n");
    auto page = ui::UIFactory::AddChildComponent<Module24RequirementPage>(ui::UIRoots::UIRoot(), 0, 0, 0);
    page->OnInit();
    auto r = Record(1032);
    auto task = std::make_unique<net::Msg1109>();
    // The values are read in threes, item id first and required amount last, so this asks for two
    // items.
    task->values = {200001, 1, 3, 200002, 1, 0};
    for (int32_t id : {200001, 200002, 200003}) task->rewards.push_back(Reward(id));
    task->rewards[0]->limit = 5;
    r->tasks.push_back(std::move(task));
    page->SetData(engine::Value(r));
    std::vector<std::pair<float, float>> places;
    for (const auto& icon : page->icons)
        places.emplace_back(icon->transform()->localPosition().x, icon->transform()->localPosition().y);
    // The icons hold the two required items first, then the three rewards on the lower row.
    // Neighbours stand 100 apart, and the fuller row starts further left, at 476 against 518.
    EXPECT_EQ(places,
              (std::vector<std::pair<float, float>>{{518, -244}, {618, -244}, {476, -384}, {576, -384}, {676, -384}}));
    EXPECT_EQ(page->backdrop->GetWidth(), 226);
    // Only the first reward has a limit, and the label with that limit hangs on the last icon, at
    // x 676.
    ASSERT_FALSE(page->labels.empty());
    EXPECT_EQ(page->labels.back()->GetText(), "5次");
    EXPECT_EQ(page->labels.back()->transform()->parent(), page->icons.back()->transform());
    // The required amounts 3 and 0 against none owned: short, then enough.
    EXPECT_NE(page->labels[0]->GetText().find(n::kModule24ShortColour), std::string::npos);
    EXPECT_NE(page->labels[1]->GetText().find(n::kModule24EnoughColour), std::string::npos);
}
