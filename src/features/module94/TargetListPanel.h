// The target list: a small scrolling list of the other players the server
// last listed for the own character (LocalPlayerData::PlayerEntries), one
// TargetListCell each with the entry's name and value. A tap selects the
// cell and sends the own character travelling to the entry's place; on map
// 70301 the cells of entries the scene's navigator can reach turn red.
// The main screen shows, hides, reloads and refreshes the one panel there
// is (Instance):
//
//   if (auto* panel = TargetListPanel::Instance()) panel->RefreshEntry(id);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/data/EntityData.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
}

namespace features {

class TargetListCell : public ui::ListCell {
public:
    // Entries of the grade kFirstGrade take the first colour of the item
    // colour table, the next grade the second, and so on.
    static constexpr int32_t kFirstGrade = 98;
    // The colour of an entry's grade; white for a grade outside the table.
    static engine::Color GradeColour(int32_t grade);

    engine::Handle<uikit::UILabel> nameLabel, valueLabel;
    engine::Handle<uikit::UIAtlasSprite> selectionButton;
    std::optional<framework::Module75Data> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookA(bool selected) override { SetSelected(selected); }
    void HookB(const engine::Value& data) override { Refresh(data); }
    void HookC() override { Clear(); }
    void Refresh(const engine::Value& data);
    void SetSelected(bool selected);
    void OnClick(engine::GameObject*);
    void Clear();
};

class TargetListPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kDraggableAbove = 4;
    static constexpr float kReloadDelay = 0.2f;
    static inline const engine::Vector4 kClip{128, -80, 256, 188};

    // The last panel made (a destroyed one counts as absent).
    static TargetListPanel* Instance();
    // The cell selected last (gone with its cell).
    static TargetListCell* SelectedCell();
    static void SetSelectedCell(TargetListCell* cell);
    // The records the list shows: the own character's entries.
    static std::vector<engine::Value> Entries();

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> titleLabel;
    std::unique_ptr<ui::ScrollGrid> grid;

    TargetListPanel();
    ~TargetListPanel() override;

    void Build();
    void Reload();
    // Sets the data of every cell showing the entity again, which redraws it.
    void RefreshEntry(int64_t entityId);
    void Show(bool shown);

    static void RegisterType();

protected:
    void Awake() override;
    void Start() override { Build(); }
};

}  // namespace features
