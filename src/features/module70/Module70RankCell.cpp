/*
 * Takes the row that Module69StateRow builds and gives it another look: Build places the labels
 * and flattens the background, and HookB repaints the labels after each fill. Both call the base
 * method first, because they adjust what it has made or set.
 */
#include "features/module70/Module70RankCell.h"

#include "engine/scene/Transform.h"
#include "features/module70/Module70Names.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

const engine::Color kRankCellWhite(1, 1, 1, 1);

}  // namespace

void Module70RankCell::Build() {
    Module69StateRow::Build();
    struct Place {
        uikit::UILabel* label;
        Vector3 position;
    };
    const Place places[] = {{NumberLabel.get(), {113, -2, 0}},
                            {NameLabel.get(), {222, -2, 0}},
                            {GroupLabel.get(), {361, -2, 0}},
                            {PointsLabel.get(), {504, -2, 0}},
                            {RowValueLabel.get(), {649, 0, 0}}};
    for (const Place& place : places) {
        // A label the base did not make is skipped, and the others are still placed.
        if (!place.label) continue;
        place.label->SetColor(kRankCellWhite);
        place.label->SetPivot(uikit::UIElementPivot::Center);
        place.label->transform()->SetLocalPosition(place.position);
    }
    if (Background) {
        Background->SetSpriteName(n::kModule70RankLineSprite);
        Background->transform()->SetLocalPosition(Vector3(337, -24, 0));
        Background->SetDimensions(735, 12);
    }
}

void Module70RankCell::HookB(const engine::Value& data) {
    Module69StateRow::HookB(data);
    // LevelLabel is whitened here although Build has no place for it, so it keeps the position the
    // base gave it.
    for (uikit::UILabel* label : {LevelLabel.get(), NumberLabel.get(), NameLabel.get(), GroupLabel.get(),
                                  PointsLabel.get(), RowValueLabel.get()})
        if (label) label->SetColor(kRankCellWhite);
}

}  // namespace features
