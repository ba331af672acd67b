// A list item of one stage row (the kind of row the stage map fills): the
// stage picture and name, open or locked, up to three stars, a marker, and
// the level a locked stage needs. It asks for its own atlas bundle when it
// starts and builds its parts, once, when the bundle has come; a row handed
// over before that waits for the build.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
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
    bool requested = false;

    // The item's atlas bundle.
    static std::string AtlasPath();
    // Asks for the atlas bundle (at the component's start).
    void OnBuild() override;
    // The bundle has come: the parts are built from its atlas.
    void OnLoaded(framework::LoadParam& loaded);
    void HookB(const engine::Value& value) override;
    void HookA(bool selected) override { SetSelected(selected); }
    void Refresh(const framework::JsonObject& row);
    void SetSelected(bool selected);
};

}  // namespace features
