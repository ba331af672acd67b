// Module26's panel: one tab per page down the left side (the settings page,
// the category page, the announcement page and the automatic-action page,
// and on the platforms that have one a fifth tab opening the account
// centre), with its mediator, and the settings page with its level bars.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "features/module26/Module26EntryCell.h"
#include "features/module26/Module26Names.h"
#include "features/module26/Module26Page.h"
#include "features/settings/GameSettings.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
class UISliderMeter;
}  // namespace uikit

namespace engine {
class BoxCollider;
}

namespace ui {
class ButtonView;
class GameSprite;
class GroupedToggle;
class IconCell;
class ScrollGrid;
class ScrollBox;
class SpriteButton;
}  // namespace ui

namespace features {

struct Module26Announcement;

// A five-step level bar: a caption and five step marks. Its value runs
// 0-1 in steps of 0.2; the on-look shows the marks of the value lit.
class Module26LevelBar : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSteps = 5;

    float value = 0;
    bool onLook = false;
    engine::Handle<uikit::UILabel> caption;
    std::array<engine::Handle<uikit::UIAtlasSprite>, kSteps> marks;

    static engine::Handle<Module26LevelBar> Create(engine::GameObject* parent, const std::string& name,
                                                   const std::string& caption, float x, float y, float value);
    // s = (int)(value x 5) + delta; above 5 or 0 wraps to 0; the on-look
    // shows exactly for 1-5; the value becomes s x 0.2.
    void Step(int32_t delta);
    void SetValue(float v);
    void SetOnLook(bool on);
    // The lit marks (0-5).
    int32_t LitSteps() const;
    void Release();

private:
    void Refresh();
};

class Module26SettingsPage : public SubView {
public:
    // The switch, mode and bar names, with their cases.
    static const std::map<std::string, int32_t>& SwitchCases();
    static const std::map<std::string, int32_t>& ModeCases();
    static const std::map<std::string, int32_t>& BarCases();
    // The object name of the switch of a case (0-16) and of a mode (0-3).
    static std::string SwitchName(int32_t switchCase);
    static std::string ModeName(int32_t mode);

    // Class-wide: the sound rows.
    static inline engine::Handle<ui::GroupedToggle> Channel1Switch, Channel2Switch;
    static inline engine::Handle<Module26LevelBar> Channel1Bar, Channel2Bar;

    GameSettingsPtr settings;
    std::vector<engine::Handle<ui::GroupedToggle>> modeSwitches;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<engine::GameObject> contentRoot;
    engine::Handle<uikit::UIAtlasSprite> backdrop;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 3> strips;
    std::array<engine::Handle<ui::GameSprite>, 3> headings;
    // The lower block's area: its own clipped panel and drag collider.
    engine::Handle<engine::GameObject> optionsArea;
    engine::Handle<uikit::UIRenderPanel> optionsPanel;
    engine::Handle<engine::BoxCollider> optionsCollider;
    // Every switch by case (the sound switches included), filled as built.
    std::array<engine::Handle<ui::GroupedToggle>, 17> switches;
    float areaColliderAt = -1;
    int32_t depth = 0;

    void OnInit() override;
    void Build();
    void FillOptionsArea(engine::GameObject* area);
    void EnableAreaCollider();
    void SetData(const engine::Value& data) override;
    void Show(const GameSettingsData& d);
    void OnClose() override;
    void HookA() override;

    void OnSwitchClick(engine::GameObject* clicked);
    void OnModeClick(engine::GameObject* clicked);
    void OnLevelBarClick(engine::GameObject* clicked);
    void ClearSimpleMode();

private:
    engine::Handle<ui::GroupedToggle> MakeSwitch(engine::GameObject* parent, int32_t textId, int32_t x, int32_t y,
                                                 const std::string& name, bool mode);
    void OnToggle(ui::GroupedToggle* toggle, bool state);
    void OnModeToggle(ui::GroupedToggle* toggle, bool state);
    void SetSwitch(int32_t switchCase, bool on);
    bool SwitchState(int32_t switchCase) const;
};

// The announcement: title, lines, rewards and the claim button.
class Module26AnnouncementPage : public SubView {
public:
    static constexpr const char* kClaimableState = "1";
    static constexpr const char* kClaimedState = "2";

    std::shared_ptr<Module26Announcement> reply;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<engine::GameObject> contentRoot;
    engine::Handle<uikit::UILabel> heading, titleLabel, textLabel;
    // The text label's own clipped panel and its drag area.
    engine::Handle<uikit::UIRenderPanel> textPanel;
    engine::Handle<engine::BoxCollider> textCollider;
    engine::Handle<uikit::UIAtlasSprite> backdrop, textFrame;
    engine::Handle<ui::SpriteButton> claimButton;
    std::vector<engine::Handle<engine::GameObject>> rewardCells;
    int32_t depth = 0;

    void OnInit() override;
    void Build();
    void SetData(const engine::Value& data) override;
    void OnClaimClick(engine::GameObject*);
    void MarkClaimed();
    void OnClose() override;

private:
    // Runs each reward cell's clean-up, destroys it and empties the list.
    void ReleaseRewards();
};

// The categories of the settings table, five icons a page with arrows;
// an icon lists its category's entries up to the own level.
class Module26CategoryPage : public SubView {
public:
    static constexpr int32_t kIconsPerPage = 5;
    // The icon (0-4) to select once built; -1 none. Reset on close.
    static inline int32_t& PresetIndex = Module26Page::PresetIcon;

    int32_t currentPage = 1;
    int32_t pageCount = 0;
    const framework::JsonValue* table = nullptr;
    std::vector<engine::Handle<ui::ButtonView>> icons;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> frames;
    std::unique_ptr<ui::ScrollGrid> entryGrid;
    engine::Handle<ui::IconCell> previousArrow, nextArrow;
    engine::Handle<ui::ButtonView> lastIcon;
    engine::Handle<uikit::UIAtlasSprite> lastFrame, backdrop;
    // The entries listed last.
    std::vector<Module26Entry> listed;
    int32_t depth = 0;

    Module26CategoryPage();
    ~Module26CategoryPage() override;
    void OnInit() override;
    void Build();
    void ShowPage(int32_t page, bool selectFirst);
    void ShowEntries(int32_t category);
    void OnIconClick(engine::GameObject* clicked);
    void PreviousPage(engine::GameObject* = nullptr);
    void NextPage(engine::GameObject* = nullptr);
    static void SetFrameSelected(uikit::UIAtlasSprite* frame, bool selected);
    void OnClose() override;

private:
    int32_t CategoryCount() const;
    void ClearIcons();
};

// The automatic-play settings: four sliders of 1-99, the source, target
// and extra switches. Each change goes straight into the automatic-play
// settings; closing the page saves them to the server.
class Module26AutoActionPage : public SubView {
public:
    static constexpr int32_t kSliders = 4;
    // The switch names of switches A, B, C and the two extra switches.
    static const std::map<std::string, int32_t>& SwitchCases();
    // A slider's position for a value and the value of a position, over the
    // settings' bounds (nearest whole number, halves to the even one).
    static float PositionOf(int32_t value);
    static int32_t ValueAt(float position);

    // The page depth the panel gives it; its widgets draw in the panel's own.
    int32_t depth = 0;
    std::array<engine::Handle<uikit::UISliderMeter>, kSliders> sliders;
    std::array<engine::Handle<uikit::UILabel>, 2> thresholdLabels;
    std::array<engine::Handle<ui::GroupedToggle>, 3> sourceSwitches;
    std::array<engine::Handle<ui::GroupedToggle>, 4> targetSwitches;
    std::array<engine::Handle<ui::GroupedToggle>, 2> extraSwitches;
    engine::Handle<ui::GroupedToggle> switchA, switchB, switchC;
    int32_t rememberedSource = 1;

    void OnInit() override;
    void OnClose() override;
    // Closes the panel and starts automatic play.
    static void StartAutoAction();

    void OnThresholdSliderChange();
    void OnExtraSliderChange();
    void OnSourceToggle(ui::GroupedToggle* toggle, bool state);
    void OnTargetToggle(ui::GroupedToggle* toggle, bool state);
    void OnSwitchToggle(ui::GroupedToggle* toggle, bool state);
    void FitFirstExtraSwitch();

private:
    engine::Handle<ui::GroupedToggle> MakeSwitch(engine::GameObject* parent, int32_t textId, int32_t x, int32_t y,
                                                 const std::string& name);
};

class Module26Panel : public ui::WindowBase {
public:
    static constexpr int32_t kPageCount = 4;
    static inline int32_t& CurrentTab = Module26Page::OpenPage;

    std::vector<engine::Handle<ui::IconCell>> tabs;
    std::vector<engine::Handle<SubView>> pages;
    engine::Handle<uikit::UIAtlasSprite> highlight;

    // The platform's fifth tab and its centre entry (the session's request
    // number in the platform's list).
    static bool HasFifthTab();
    static bool HasCenterEntry();

    void Build();
    void OnTabClick(engine::GameObject* tab);
    void SetTabHighlight(engine::GameObject* tab, bool show, int32_t z);
    void ShowSettings();
    void ShowAnnouncement(const std::shared_ptr<Module26Announcement>& table);
    void OnClaimed();
    void Close() override;
    // The window's layout, then its holder drawn from render queue 3420 on.
    void Layout() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

class Module26Mediator : public WindowMediator<Module26Panel> {
public:
    static constexpr const char* NAME = names::kModule26MediatorName;
    explicit Module26Mediator(Module26Panel* panel) : WindowMediator(NAME, panel) {}
    Module26Panel* Panel() const { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule26Panel();

}  // namespace features
