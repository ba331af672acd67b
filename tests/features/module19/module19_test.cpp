// Module19's rules: the stage level's text and the next map of the series,
// and the click forwarder.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/module19/Module19Command.h"
#include "features/module19/Module19Config.h"
#include "features/module19/Module19Names.h"
#include "features/module19/Module19Window.h"
#include "features/module92/Module92Window.h"
#include "framework/text/Texts.h"

using namespace features;

TEST(Module19Rules, TheLevelTextHasTwoNumbersFrom1000) {
    // The text table is shared by the whole process, so it is emptied before the two formats go in
    // and again at the end.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(std::string(names::kModule19LevelFormat1) + "={0}级\n" + names::kModule19LevelFormat2 +
                               "={0}转{1}级\n");
    // The size of the number decides, not its sign: -999 keeps the single form, while -1500 is
    // split. Division rounds towards zero, so it gives -1 and -500, not -2 and 500.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {999, "999级"}, {1000, "1转0级"}, {2050, "2转50级"}, {-999, "-999级"}, {0, "0级"}, {-1500, "-1转-500级"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(Module19Config::FormatLevel(level), text) << level;
    framework::TextTable::ResetForTests();
}

TEST(Module19Rules, TheNextMapIsInTheSeriesBeforeItsLastMaps) {
    // The next map is 100 further on, from 28100 up to but not including 28700. So 28699 still
    // gives 28799, although that lies past the limit itself, while 28700 and 28099 give nothing.
    EXPECT_EQ(Module19CountdownView::NextMap(28300), 28400);
    EXPECT_EQ(Module19CountdownView::NextMap(28100), 28200);
    EXPECT_EQ(Module19CountdownView::NextMap(28699), 28799);
    EXPECT_FALSE(Module19CountdownView::NextMap(28700));
    EXPECT_FALSE(Module19CountdownView::NextMap(28740));
    EXPECT_FALSE(Module19CountdownView::NextMap(30000));
    EXPECT_FALSE(Module19CountdownView::NextMap(28099));
}

TEST(Module19Rules, TheClickForwarderRunsItsCallbackWhenItHasOne) {
    // Game objects need a fresh engine, which Shutdown takes down again below.
    engine::test::Reset();
    auto forwarder = engine::GameObject::Create("x")->AddComponent<features::Module19ClickForwarder>();
    forwarder->Forward();  // none yet: nothing happens
    int runs = 0;
    // Set only after the first Forward, so a count of 1 proves that the second one ran it and that
    // NameObject did not.
    forwarder->callback = [&] { ++runs; };
    forwarder->Forward();
    forwarder->NameObject();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(forwarder->gameObject()->name(), names::kModule19ClickForwarderName);
    engine::test::Shutdown();
}

TEST(Module19Rules, TheRelatedButtonHasTheShopWindowOpenOnItsEighthShop) {
    // The flag is static: cleared first so that the hook alone can have set it, and cleared
    // afterwards so that a later test does not see it.
    Module92Window::specialOpen = false;
    Module19CommandHooks().SetModule92OpenMode();
    EXPECT_TRUE(Module92Window::specialOpen);
    Module92Window::specialOpen = false;
}
