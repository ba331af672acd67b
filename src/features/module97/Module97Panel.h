// Module97's party panel on the main screen: a column of cells for the
// other members of the own party (portrait, level, name, leader and state
// marks, progress bar), a create button while there is no party and a
// leave button for a leader alone in the party. Its mediator follows the
// party notifications; a tapped cell opens the shared player menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIAtlasSprite;
class UIEventRelay;
class UILabel;
}  // namespace uikit
namespace ui {
class ButtonView;
class CellGroupView;
}  // namespace ui
namespace scene {
class BarPairWidget;
}

namespace features {

class Module97MemberCell {
public:
    // Layout, local to the cell's root.
    static constexpr float kColliderX = 80, kColliderY = -55, kColliderZ = -1;
    static constexpr float kColliderW = 170, kColliderH = 80;
    static constexpr int32_t kPortraitBuiltX = 5, kPortraitBuiltY = -45;
    static constexpr float kPortraitX = 3, kPortraitY = -45;
    static constexpr int32_t kPortraitSize = 50, kPortraitDepth = 2;
    static constexpr float kBarX = 33, kBarY = -45, kBarZ = 0.2f, kBarScale = 0.8f;
    static constexpr float kStateX = 125, kStateY = -30;
    static constexpr float kLeaderX = 116, kLeaderY = -38;
    static constexpr int32_t kLabelWidth = 100, kLabelHeight = 30, kLabelFont = 20;
    static constexpr float kLevelX = 53, kLevelY = -30;
    static constexpr float kNameX = 25, kNameY = -75;
    static constexpr float kPercentX = 50, kPercentY = -57;
    static constexpr int32_t kFrameX = -38, kFrameY = -48, kFrameW = 185, kFrameH = 90;
    static constexpr float kPopupDX = -250, kPopupDY = -100;

    explicit Module97MemberCell(engine::GameObject* parent);

    void SetData(const Module97Member& record);
    void SetProgress(const Module97Member& record);
    int64_t GetId() const { return member.Id; }
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetVisible(bool visible);
    void OnClick(engine::GameObject*);

    // The whole percentage of a progress (0..100; a maximum of 0 gives 100
    // for a positive current value, else 0).
    static int32_t Percent(int32_t current, int32_t maximum);

    engine::Handle<engine::GameObject> root;
    engine::Handle<ui::CellGroupView> portrait;
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UILabel> percentLabel;
    uikit::UIEventRelay* eventRelay = nullptr;
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UIAtlasSprite> leaderMark;
    engine::Handle<uikit::UIAtlasSprite> stateMark;
    Module97Member member;
    engine::Handle<scene::BarPairWidget> bar;
    engine::Handle<uikit::UIAtlasSprite> highlight;
};

class Module97Manager {
public:
    static constexpr float kBackgroundY = -71;
    static constexpr int32_t kBackgroundDepth = -2, kBackgroundW = 248, kBackgroundH = 224;
    static constexpr int32_t kButtonX = 397, kButtonY = -255, kButtonW = 125, kButtonH = 31;
    static constexpr float kButtonMovedX = -11, kButtonMovedY = -4, kButtonMovedZ = 0.1f;
    static constexpr int32_t kButtonDepth = 2;
    static constexpr int32_t kCellX = -42, kCellTop = 35, kCellStep = 90;
    static constexpr float kSlideInX = 80, kSlideOutX = -170;

    // The panel's root (one panel at a time).
    static inline engine::Handle<engine::GameObject> root;

    // Builds the panel under the parent and registers its mediator.
    explicit Module97Manager(engine::GameObject* parent);
    ~Module97Manager();
    Module97Manager(const Module97Manager&) = delete;
    Module97Manager& operator=(const Module97Manager&) = delete;

    void SetPosition(int32_t x, int32_t y, int32_t z);
    static void SetVisible(bool visible);
    void SlideIn();
    void SlideOut();
    void ShowMembers(const std::vector<Module97Member>& members);
    void SetCreateButtonShown(bool show);
    void UpdateProgress(const Module97Member& record);
    void HideAllCells();
    Module97MemberCell* GetCell(int32_t index);
    // How many cells the column can show: the screen's height in the panel's
    // units, in cells, and one more at each end. Members past it get no cell
    // (a list of thousands would otherwise keep a live cell for each).
    static int32_t MaxCells();
    void SetLeaveButtonShown(bool show);
    void OnCreateClicked(engine::GameObject*);
    void OnLeaveClicked(engine::GameObject*);

    std::vector<std::unique_ptr<Module97MemberCell>> cellPool;
    std::vector<std::unique_ptr<Module97MemberCell>> activeCells;
    engine::Handle<ui::ButtonView> createButton;
    engine::Handle<ui::ButtonView> leaveButton;
    engine::Handle<uikit::UIAtlasSprite> background;

private:
    engine::Handle<ui::ButtonView> MakeButton(const char* image, const char* name,
                                              void (Module97Manager::*onClick)(engine::GameObject*));
    void Slide(float x, float duration);
    engine::Handle<engine::GameObject> ownRoot_;
};

class Module97Mediator : public framework::Mediator {
public:
    static constexpr const char* NAME = names::kModule97MediatorName;
    explicit Module97Mediator(Module97Manager* panel);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
    // The panel is going: nothing more reaches it.
    void Forget() { panel_ = nullptr; }
    Module97Manager* Panel() const { return panel_; }

private:
    Module97Manager* panel_;
};

// Module82's notification that one of its panels changed.
inline constexpr framework::NotificationDef<bool> kModule97PanelChanged{names::kModule97PanelChangedNote};

}  // namespace features
