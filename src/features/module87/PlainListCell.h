// One row of a record list: PlainListCell shows a PlainListItem (an id, a
// name and two texts, built by Module89's list reply) and keeps the ring draw's selected
// record in Module87Data.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/notes/RankingLists.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class PlainListCell : public ui::ListCell {
public:
    static constexpr int32_t kWidth = 220, kHeight = 27;

    engine::Handle<uikit::UILabel> firstLabel, secondLabel, thirdLabel;
    engine::Handle<uikit::UIAtlasSprite> rowBackground;
    std::shared_ptr<PlainListItem> item;
    engine::Value data;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& value) override { SetData(value); }
    void HookC() override { OnRelease(); }
    void SetData(const engine::Value& value);
    void Refresh();
    void OnTap(engine::GameObject*);
    void SetSelected(bool selected);
    void OnRelease();
};

}  // namespace features
