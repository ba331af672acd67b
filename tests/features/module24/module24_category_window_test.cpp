// Module24's category window: its entries up to the own level.
#include "Module24TestFixture.h"
#include "features/module24/Module24CategoryWindow.h"

// The level bound is inclusive: against own level 30 the entry of level 30 stays and the one of
// level 31 goes. The bare string in the list is skipped, and the result keeps the table's order,
// so level 30 comes before level 1.
TEST(Module24Category, EntriesUpToTheOwnLevelInTableOrder) {
    auto table = framework::Json::Deserialize(
        R"({"3":{"entries":[{"name":"乙","target":"B","stars":2,"level":30},{"name":"甲","target":"A","stars":5,)"
        R"("level":31},{"name":"丙","target":"C","stars":1,"level":1},"bad"]},"4":{"entries":{}}})");
    std::vector<std::string> names;
    for (const auto& e : Module24CategoryWindow::EntriesOf(&table, 3, 30)) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"乙", "丙"}));
    // Entries given as an object, an absent category and a null table each yield an empty list.
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(&table, 4, 99).empty());
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(&table, 1, 99).empty());
    EXPECT_TRUE(Module24CategoryWindow::EntriesOf(nullptr, 1, 99).empty());
}
