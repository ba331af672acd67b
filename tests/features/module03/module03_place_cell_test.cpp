// A row of Module03's side list: its time left or the time-out text.
#include "Module03TestFixture.h"
#include "features/module03/Module03PlaceCell.h"

TEST_F(Module03Test, APlaceShowsItsTimeLeftOrTheTimeOutText) {
    framework::TextTable::Load(std::string(n::kModule03TextTimeOut) + "=已刷新\n" + n::kModule03TextPlaceValue +
                               "=[{0}]\n" + n::kModule03TextPlaceName + "={0}\n");
    EXPECT_EQ(Module03PlaceCell::TimeText(3725), "01:02:05");
    EXPECT_EQ(Module03PlaceCell::TimeText(0), "已刷新");
    EXPECT_EQ(Module03PlaceCell::TimeText(-3), "已刷新");
    auto go = engine::GameObject::Create("place");
    auto cell = go->AddComponent<Module03PlaceCell>();
    cell->SetSeconds(9);  // before its labels exist: kept only
    EXPECT_EQ(cell->seconds, 9);
    cell->Build();
    cell->SetData(engine::Value(Module03Place{"雪狼", 0, 120, 340, 10400, 35}));
    EXPECT_EQ(cell->nameLabel->GetText(), "[35]雪狼");
    EXPECT_EQ(cell->timeLabel->GetText(), "已刷新");
    EXPECT_EQ(cell->targetMapId, 10400);
    cell->SetSeconds(61);
    EXPECT_EQ(cell->timeLabel->GetText(), "00:01:01");
}

// ---------------------------------------------------------------- side panel
