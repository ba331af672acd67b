// Module62 without a server: its stat lines.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "features/items/CoverShortfall.h"
#include "features/items/StatKeys.h"
#include "features/module62/Module62Window.h"
#include "features/module63/Module63Names.h"
#include "features/module63/Module63Window.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"

using namespace features;
namespace n = features::names;

// The titles and the "max level" text come from a text table loaded here, so the expected strings
// do not depend on the shipped texts. The static state is reset before and after the cases,
// because it outlives the test.
TEST(Module62StatLines, LevelsAndValueModes) {
    Module62Data::ResetForTests();
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("stat.statB=生命\nstat.statC=防御\n100577=已满级\n");
    const int32_t savedMax = Module62Data::MaxLevel;
    Module62Data::MaxLevel = 2;
    // Part 7 has two levels of stat B and part 2 has one level of two stats. Level n shows entry n
    // - 1 as current and entry n as next: part 7 at level 1 in mode 3 gives 5-6% now and 9-12%
    // next. Mode 1 prints the low value, mode 2 the high one with a percent sign.
    auto config = [](int mode) {
        return framework::Json::Deserialize(R"({"valueMode": )" + std::to_string(mode) +
                                            R"(, "rows": [{"part": 7, "statB": [{"low": 5, "high": 6},
            {"low": 9, "high": 12}]}, {"part": 2, "statB": [{"low": 1, "high": 2}], "statC": [{"low": 3, "high": 4}]}]})");
    };
    struct Case {
        int mode, part, level;
        std::string current, next;
    };
    const Case cases[] = {
        {1, 7, 0, "生命：0\n", "生命： → 5\n"},  // level 0: present values 0, next read for level 0
        {1, 7, 1, "生命：5\n", "生命： → 9\n"},
        {2, 7, 1, "生命：6%\n", "生命： → 12%\n"},
        {3, 7, 1, "生命：5-6%\n", "生命： → 9-12%\n"},
        {1, 7, 2, "生命：9\n", "已满级"},  // the maximum level: the text once per key
        {1, 2, 0, "生命：0\n防御：0\n", "生命： → 1\n防御： → 3\n"},
        {1, 5, 1, "", ""},  // no row for the part
    };
    for (const Case& c : cases) {
        // StatTexts takes the table by pointer, so the parsed value is kept in a local that lives
        // through the call.
        const framework::JsonValue table = config(c.mode);
        const auto [current, next] = Module62Window::StatTexts(&table, c.part, c.level);
        EXPECT_EQ(current, c.current) << c.mode << "/" << c.part << "/" << c.level;
        EXPECT_EQ(next, c.next) << c.mode << "/" << c.part << "/" << c.level;
    }
    Module62Data::MaxLevel = savedMax;
    framework::TextTable::ResetForTests();
}
