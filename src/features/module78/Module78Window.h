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
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "features/items/StatTipPopup.h"
#include "features/models/ModelPreview.h"
#include "features/windows/SubView.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg1103.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ButtonView;
class GameSprite;
class ItemIconCell;
class RatingView;
class ScalableView;
class ValueBar;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class Module78Mediator;

// What the set tooltip shows: the current and the next set level, how many
// stored items reach each, and whether the set bonus holds.
struct SetTipInfo {
    int32_t currentLevel = 0;
    int32_t nextLevel = 0;
    int32_t countAtCurrent = 0;
    int32_t countAtNext = 0;
    bool active = false;
    bool operator==(const SetTipInfo&) const = default;
};

// The set tooltip: the stat tip popup over the set levels, showing the
// current set level's stats and those of the next one.
class SetTipPanel {
public:
    static SetTipPanel& Instance();
    // The popup's record of the info: current level, not blocked, next
    // level, the two counts and whether the set bonus holds.
    static StatTipRecord RecordOf(const SetTipInfo& info);
    void Show(const SetTipInfo& info);
};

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
    std::vector<engine::Handle<ui::GameSprite>> frames;
    std::vector<engine::Handle<ui::GameSprite>> shades;
    engine::Handle<uikit::UILabel> headline;
    // The parts built under the root: the bottom and corner sprites and the
    // tip button (the extra value's explanation).
    engine::Handle<engine::GameObject> root;
    engine::Handle<ui::GameSprite> bottomSprite, cornerSprite;
    engine::Handle<ui::ButtonView> tipButton;
    engine::Handle<ui::GameSprite> modelBackground;
    // The badge of the reached set (while the set bonus holds), else the
    // grey placeholder; a tap on either shows the set tooltip.
    engine::Handle<ui::ScalableView> setIcon;
    void OnSetIconLoaded();
    // The effect of the preview's effect level (1 and above).
    engine::Handle<ui::ScalableView> levelEffect;
    engine::Handle<ui::GameSprite> setPlaceholder;
    std::unique_ptr<ModelPreview> model;
    std::shared_ptr<framework::PlayerData> preview;
    std::vector<int32_t> setLevels;
    std::vector<int32_t> setMetrics;
    int32_t setTier = 0;
    std::string setName;

    void OnInit() override;
    void OnClose() override;
    void Build();
    // A tap on a worn piece shows its detail in the view's mode (the
    // character window's 7; the item window's 8, whose detail takes it off).
    void OnCellClick(engine::GameObject* clicked);
    void Refresh();
    void UpdateSetBonus();
    void UpdateModel();
    void OnSlotChanged(int32_t key);
    void ShowScore();
    void UpdateScore() { ShowScore(); }
    // The explanation of the extra value and its grade.
    void ShowExtraTip();
    void OnSetIconClick();
    // A slot's item changed (the item catalogue's window): the equip effect,
    // and the reveal of the change on the own model (RevealFor).
    void PlayEquipEffect(int32_t key);
    // The second short-lived effect (the argument is not read).
    void PlaySecondEffect(int32_t);
    // The preview reveal of a change of the slot: 1 when none is shown, else 0.
    int32_t ShowChangePreview(int32_t key);
    // Each effect goes again on its first tick of the main channel (60
    // ticks after it is in place).
    void OnEquipEffectTick();
    void OnSecondEffectTick();

    // Which reveal a slot change shows: the two display slots (A, B) when the
    // item's text differs from the one the cell shows, the third display
    // slot always (its reveal has no texts), none for other slots.
    enum class Reveal { None, SlotA, SlotB, SlotC };
    static Reveal RevealFor(int32_t key, const std::string& shownText, const std::string& storedText);
    static constexpr int32_t kEffectTicks = 60;

    engine::Handle<ui::ScalableView> equipEffect, secondEffect;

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
    // The tooltip's info of the set state, the set levels (table order) and
    // the sorted set metrics of the stored items.
    static SetTipInfo TipInfoOf(const net::Msg1103& state, const std::vector<int32_t>& levels,
                                const std::vector<int32_t>& metrics);
    // The extra tip's text: text 110022's grade names (grades from 98 on),
    // texts 110023-110028 as one format of the value and the grade's name.
    static std::string ExtraTipText(int32_t value, int32_t grade);
    // A sprite of the view's bundle (of the shade folder when shade).
    static std::string ViewSpritePath(const std::string& sprite, bool shade = false);
    // The preview record of the own appearance.
    static std::shared_ptr<framework::PlayerData> OwnPreview(bool withLooks);

private:
    // The texts the slot's cell shows and the store holds (empty when none).
    std::pair<std::string, std::string> SlotTexts(int32_t key) const;
    // The reveal component under the scene's UI root (the preview's twin
    // when preview); false when none is shown.
    static bool ShowReveal(Reveal reveal, const std::string& shownText, const std::string& storedText, bool preview);
    void PlayEffect(engine::Handle<ui::ScalableView>& slot, const char* asset, const char* objectName,
                    void (Module78EquipView::*onTick)());
    void OnSetIconClicked(engine::GameObject*) { OnSetIconClick(); }
    void OnTipClicked(engine::GameObject*) { ShowExtraTip(); }
    void FillCell(int32_t key);
    bool modelPending_ = false;
};

// The own character's variant badge, shown beside a parent: variant 1 and 2
// each have their own badge and place; other variants show none. One holder
// at a time; Hide destroys it.
class Module78Badge : public engine::MonoBehaviour {
public:
    struct Placement {
        bool shown = false;
        float x = 0, y = 0;
        std::string asset;
        bool operator==(const Placement&) const = default;
    };
    static Placement PlacementFor(int32_t variant);
    static void Show(engine::GameObject* parent);
    static void Hide();
    static inline engine::Handle<engine::GameObject> holder;
};

class Module78Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr int32_t kLevelSplit = 1000;

    std::shared_ptr<Module78Mediator> mediator;
    engine::Handle<Module78EquipView> view;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<uikit::UILabel> title;
    engine::Handle<ui::ValueBar> barOne, barTwo, barThree;
    // Value labels 1-6, then the group-name, group-value and level labels,
    // then labels 7-9.
    engine::Handle<uikit::UILabel> value1, value2, value3, value4, value5, value6;
    engine::Handle<uikit::UILabel> groupName, groupValue, level, label7, label8, label9;
    engine::Handle<uikit::UILabel> caption;
    engine::Handle<ui::RatingView> rating;
    // The lower panel, side sprite, panel background, header strip, the last
    // row marker and the divider.
    engine::Handle<uikit::UIAtlasSprite> lowerPanel, sideSprite, panelBackground, headerStrip, rowMarker, divider;
    // The parent of those sprites: the window's origin, a header height
    // above the content root that holds the labels, bars and the view.
    engine::Handle<engine::GameObject> backRoot;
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
