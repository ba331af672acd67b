// A reward cell of a tier: its item for an unknown row.
#include "InstanceServerFixture.h"
#include "features/instance/InstanceRewardCell.h"

// The two known rows are identical and only the second reaches the icon, since Pump(2) builds it
// in between. The unknown row carries count 5, so a cell that replaced just the number would read
// 5 and fail, while a kept item still reads 3.
TEST_P(InstanceWindows, ARewardCellKeepsItsItemForAnUnknownRow) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("reward");
    go->transform()->SetParent(root_->transform(), false);
    auto cell = go->AddComponent<InstanceRewardCell>();
    cell->ShowRow(framework::Json::Deserialize(R"({"item":"200001","count":3})"));  // before the build: nothing
    Pump(2);
    ASSERT_TRUE(cell->icon);
    cell->ShowRow(framework::Json::Deserialize(R"({"item":"200001","count":3})"));
    ASSERT_TRUE(cell->icon->GetData());
    EXPECT_EQ(cell->icon->GetData()->count, 3);
    cell->ShowRow(framework::Json::Deserialize(R"({"item":"999999999","count":5})"));
    EXPECT_EQ(cell->icon->GetData()->count, 3) << "an unknown item leaves the previous one";
}
