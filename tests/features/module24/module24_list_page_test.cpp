// The list page of Module24's list window.
#include "Module24TestFixture.h"
#include "features/module24/Module24ListPage.h"

// The list page shows a record's steps; anything else empties it.
TEST_F(Module24Test, TheListPageEmptiesForAnObjectThatIsNoDetail) {
    auto page = ui::UIFactory::AddChildComponent<Module24ListPage>(ui::UIRoots::UIRoot(), 0, 0, 0);
    page->OnInit();
    auto r = Record(1020);
    for (int i = 0; i < 2; ++i) r->tasks.push_back(std::make_unique<net::Msg1109>());
    page->SetData(engine::Value(r));
    EXPECT_EQ(page->shown, 2u);
    page->SetData(engine::Value(int32_t(3)));
    EXPECT_EQ(page->shown, 0u);
    EXPECT_EQ(page->record, nullptr);
}
