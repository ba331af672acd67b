// Module93's skill window: the own kind's skills as a paged grid of list
// cells (eight a page), the detail panel of the selected skill, and the
// window's copy of the skill bar, four slots onto which skills are dragged.
// Dragging a list skill onto a slot puts it on the bar, a slot onto another
// swaps them, a slot dragged upward off the bar empties it; each change
// goes through Module93Data and so to the server.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ScalableView;
class SpriteButton;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class Module93SlotView;
struct Module93Skill;

// A list cell (slot index 0) or a slot of the window's bar (1-4).
class Module93SkillCell : public engine::MonoBehaviour {
public:
    // A bar slot dragged more than this far upward is emptied.
    static constexpr float kEmptyingLift = 90;
    static constexpr int32_t kRequiredText = 101701, kRequiredThousandsText = 101702, kLevelText = 101703;

    engine::Handle<Module93SlotView> IconSlot;
    engine::Handle<ui::GameSprite> Frame;
    engine::Handle<ui::GameSprite> KindMark;
    engine::Handle<uikit::UIAtlasSprite> OnBarMark;
    engine::Handle<uikit::UIAtlasSprite> UpgradeMark;
    engine::Handle<uikit::UILabel> LevelLabel;
    engine::Handle<uikit::UILabel> NameLabel;
    engine::Handle<uikit::UIRenderPanel> DragPanel;
    engine::Handle<engine::Transform> Dragged;
    bool Kind2 = false;

    void Init();
    int32_t GetSlotIndex() const;
    void SetSlotIndex(int32_t index);
    void OnSlotBuilt();
    void SetDepth(int32_t d);
    void SetSkill(int32_t id, bool flag = false);
    int32_t SkillId() const;
    void Refresh();
    void SetDraggable(bool onBar);
    void UpdateUpgradeMark(const Module93Skill& skill);
    void OnIconPress(engine::GameObject* go, bool pressed);
    void OnIconDrag(engine::GameObject* go, engine::Vector2 delta);
    // The drop of a dragged icon, back under its cell, onto what its
    // trigger touches; lift is how far above its cell it ended.
    void OnIconDrop(float lift);

    // UI units moved for a drag of delta pixels on a screen of the size.
    static engine::Vector3 DragStep(engine::Vector2 delta, float screenWidth, float screenHeight);

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;
};

class Module93DetailPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kNotKnownText = 101704, kKnownText = 101705, kOnBarText = 101706;
    static constexpr int32_t kEffectText = 101707, kHeaderText = 101709, kKind2HeaderText = 101710;
    static constexpr int32_t kCostText = 101711, kNeedLevelText = 101712, kUpgradeText = 101713;
    static constexpr int32_t kRequirementText = 101715, kTooLowText = 101725, kLevelText = 101731;
    static constexpr int32_t kMaxLevelText = 101732, kInitialEffectText = 20;

    int32_t Built = 0;
    int32_t SkillId = 0;
    bool RequirementMet = false;
    engine::Handle<Module93SlotView> IconSlot;
    engine::Handle<uikit::UILabel> NameLabel, LevelLabel, StatusLabel, CostLabel, SectionLabel, UpgradeRow, AmountLabel,
        PointsLabel;
    engine::Handle<ui::SpriteButton> UpgradeButton;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 2> Separators;
    std::array<engine::Handle<uikit::UILabel>, 2> EffectLines;
    engine::Handle<ui::ScalableView> Effect;

    void Build();
    void SetSkill(int32_t id);
    void Refresh(bool playEffect);
    void ShowStatus(bool onBar);
    void StartGuide();
    void OnUpgradeClick(engine::GameObject* clicked);

protected:
    void Start() override;
};

class Module93Window;

class Module93Mediator : public WindowMediator<Module93Window> {
public:
    static constexpr const char* NAME = "Module93Mediator";
    explicit Module93Mediator(Module93Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module93Window : public ui::WindowBase {
public:
    static constexpr const char* kRegistryName = names::kGuideModule93Window;
    static constexpr int32_t kPerPage = 8;
    static constexpr int32_t kBarSlots = 4;

    static inline engine::Handle<engine::Transform> RootTransform;
    static inline int32_t SelectedSkillId = 0;

    engine::Handle<engine::GameObject> ListRoot;
    engine::Handle<engine::GameObject> PageStrip;
    std::map<int32_t, engine::Handle<Module93SkillCell>> Cells;
    engine::Handle<engine::GameObject> BarRow;
    engine::Handle<uikit::UIRenderPanel> ListPanel;
    engine::Handle<Module93DetailPanel> DetailPanel;
    engine::Handle<ui::IconCell> NextArrow;
    engine::Handle<ui::IconCell> PrevArrow;
    int32_t PageWidth = 580;
    engine::Handle<ui::GameSprite> SelectionMarker;
    engine::Handle<ui::WindowShortcutBar> ShortcutBar;
    int32_t CurrentPage = 1;
    int32_t PageCount = 0;
    std::array<engine::Handle<Module93SkillCell>, kBarSlots> BarCells;
    std::shared_ptr<Module93Mediator> mediator;

    void RefreshAll();
    void ShowBar(const std::vector<int32_t>* slots);
    void OnSkillChanged(int32_t id);
    void SelectSkill(int32_t id, bool force);
    void OnSkillLevel(int32_t id);
    void ScrollToPage();
    void OnArrowClick(engine::GameObject* clicked);
    void Close() override;

    static void RegisterType();

protected:
    void OnBuilt() override;

private:
    void BuildBackdrop();
    void FillSkillList();
    void BuildBarRow();
    void BuildArrows();
};

void RegisterModule93Windows();

}  // namespace features
