// The character window: the own character's name, three value bars, level,
// attribute values, group line and rating badge on its right half, and the
// equipment view on its left half: twelve equipment slots around a model
// of the own character, the score, and the set state (the set bonus holds
// when all twelve slots are filled and the lowest set metric reaches the
// first configured set level).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/common/ModelPreview.h"
#include "features/common/SubView.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ItemIconCell;
class RatingView;
class ValueBar;
}  // namespace ui

namespace features {

class Module78Mediator;

class Module78EquipView : public SubView {
public:
    static constexpr int32_t kSlotCount = 12;
    // (x, y) of slots 1-12: six down the left of the model, six down the right.
    static constexpr std::array<std::array<float, 2>, kSlotCount> kSlotPositions{{{0, 20},
                                                                                  {0, -60},
                                                                                  {0, -140},
                                                                                  {0, -220},
                                                                                  {0, -300},
                                                                                  {0, -380},
                                                                                  {378, 20},
                                                                                  {378, -60},
                                                                                  {378, -140},
                                                                                  {378, -220},
                                                                                  {378, -300},
                                                                                  {378, -380}}};

    // The view last initialised (reply handlers of other features refresh it).
    static inline engine::Handle<engine::Object> current;
    static Module78EquipView* Current();

    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> frames;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> shades;
    engine::Handle<uikit::UILabel> headline;
    engine::Handle<uikit::UIAtlasSprite> modelBackground;
    engine::Handle<uikit::UIAtlasSprite> setPlaceholder;
    std::unique_ptr<ModelPreview> model;
    std::shared_ptr<framework::PlayerData> preview;
    std::vector<int32_t> setLevels;
    std::vector<int32_t> setMetrics;
    int32_t setTier = 0;
    std::string setName;

    void OnInit() override;
    void OnClose() override;
    void Build();
    void Refresh();
    void UpdateSetBonus();
    void UpdateModel();
    void OnSlotChanged(int32_t key);
    void ShowScore();
    void UpdateScore() { ShowScore(); }

    // The set state of the sorted set metrics of the stored items against
    // the set levels (in table order): setActive, the reached level, and the
    // 1-based tier of that level among the levels.
    struct SetResult {
        int32_t setActive = 0;
        int32_t setLevel = 0;
        int32_t tier = 0;
        bool operator==(const SetResult&) const = default;
    };
    static SetResult SetStateOf(const std::vector<int32_t>& sortedMetrics, const std::vector<int32_t>& levels);
    // The badge name of a set tier (tiers 5 to 7 share one); empty for others.
    static std::string SetNameOf(int32_t tier);
    // The preview record of the own appearance.
    static std::shared_ptr<framework::PlayerData> OwnPreview(bool withLooks);

private:
    bool modelPending_ = false;
};

class Module78Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr int32_t kLevelSplit = 1000;

    std::shared_ptr<Module78Mediator> mediator;
    engine::Handle<Module78EquipView> view;
    engine::Handle<uikit::UILabel> title;
    engine::Handle<ui::ValueBar> barOne, barTwo, barThree;
    // Value labels 1-6, then the group-name, group-value and level labels,
    // then labels 7-9.
    engine::Handle<uikit::UILabel> value1, value2, value3, value4, value5, value6;
    engine::Handle<uikit::UILabel> groupName, groupValue, level, label7, label8, label9;
    engine::Handle<uikit::UILabel> caption;
    engine::Handle<ui::RatingView> rating;
    std::shared_ptr<const framework::JsonValue> experienceTable;

    void Build();
    void Refresh();
    void UpdateBarOne();
    void UpdateBarTwo(int32_t current);
    void UpdateBarThree();
    void RefreshView();
    void OnSlotChanged(int32_t key);
    void Close() override;

    // The level line (text 110325 below 1000, 110324 with tier and rest).
    static std::string LevelLine(int32_t levelValue);
    // The class line's text id (107026, 107027, else 107028).
    static int32_t ClassTextId(int32_t kind);

protected:
    void OnBuilt() override;
};

}  // namespace features
