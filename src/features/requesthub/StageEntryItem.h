// A list item of one stage row (the kind of row the stage map fills): the
// stage picture and name, open or locked, up to three stars, a marker, and
// the level a locked stage needs. A row handed over before the parts exist
// waits for the build.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class CellGroupView;
}

namespace features {

class StageEntryItem : public ui::ListItemView {
public:
    engine::Handle<ui::CellGroupView> picture;
    engine::Handle<uikit::UIAtlasSprite> markerSprite, openFrame, lockSprite;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 3> starSlots;
    engine::Handle<uikit::UILabel> nameLabel;
    std::optional<framework::JsonObject> pendingRow;

    void OnBuild() override;
    void HookB(const engine::Value& value) override;
    void HookA(bool selected) override { SetSelected(selected); }
    void Refresh(const framework::JsonObject& row);
    void SetSelected(bool selected);
};

}  // namespace features
