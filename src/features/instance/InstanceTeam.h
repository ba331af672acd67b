// The lobby's two team windows: the invite window (players to invite, or
// the applicants with an accept button) with its mediator, and the
// candidate window (tick up to the lobby's free slots, then invite them).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/instance/InstanceData.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg1045;
class Msg1079;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GroupedToggle;
class ItemListView;
class ScrollBox;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

// The invite and candidate lists come as the request hub's replies
// (HubReplyNote), the applicants' changes as the team's own notification
// (ITeamRoster::ApplicantsChangedNote).
struct InstanceTeamNote {
    static constexpr framework::NotificationDef<> CandidateConfirm{names::kInstanceTeamCandidateConfirmNote};
    static constexpr framework::NotificationDef<> CandidateFirst{names::kInstanceTeamCandidateFirstNote};
};

// One row of the invite window: an invitable player or an applicant.
struct TeamInviteRow {
    int64_t id = 0;
    std::string name;
    int32_t power = 0;
    int32_t level = 0;
    bool applicant = false;
};

class TeamInviteWindow;

// A row of the invite window's list: placeholders until its record comes,
// then the name, power and level with the button of its kind (accept for
// an applicant, invite for a player); the selection background shows on
// the row clicked last.
class TeamInviteCell : public ui::ListItemView {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> nameLabel, powerLabel, levelLabel;
    engine::Handle<ui::SpriteButton> acceptButton, inviteButton;

    void OnBuild() override;
    void HookB(const engine::Value& data) override;
    void SetSelected(bool selected);
    void OnClick(engine::GameObject*);
};

class Feature52MediatorD : public WindowMediator<TeamInviteWindow> {
public:
    static constexpr const char* NAME = names::kInstanceMediatorD;
    explicit Feature52MediatorD(TeamInviteWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class TeamInviteWindow : public ui::WindowBase {
public:
    static TeamInviteWindow* Instance();
    std::shared_ptr<Feature52MediatorD> mediator;
    // The scroll list of the rows (one TeamInviteCell a row), made once.
    std::unique_ptr<ui::ScrollGrid> list;
    std::vector<TeamInviteRow> rows;
    engine::Handle<TeamInviteCell> selectedCell;

    TeamInviteWindow();
    ~TeamInviteWindow() override;
    void ShowApplicants();
    void ShowInviteList(const std::vector<std::shared_ptr<const net::Msg1045>>* players);
    // The row's action: accept the applicant or invite the player.
    static void OnRowAction(const TeamInviteRow& row);
    void OnRowClick(size_t row);
    // The cell's row becomes the selected one.
    void Select(TeamInviteCell* cell);
    // The open's depth refresh (the base's show and depth), then the
    // mediator registered again.
    void Show() override;
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void CreateList();
    void ShowRows(std::vector<TeamInviteRow> shown);
};

// A row of the candidate list: name, kind, power and level, the tick box
// (its state is the row's selection) and the selection background behind
// the ticked row. The list container ticks and greys the rows (its
// multi-select mode), so the row's tick box itself takes no clicks.
class TeamCandidateCell : public ui::SelectableCell {
public:
    static constexpr const char* kDisableToggleStep = "DisableToggleCollider";

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> nameLabel, powerLabel, levelLabel, kindLabel;
    engine::Handle<ui::GroupedToggle> toggle;

    static std::string KindText(int32_t kind);
    static std::string FormatPower(int32_t v);

    void OnBuild() override;
    void HookB(const engine::Value& data) override;
    void Refresh(const net::Msg1079& r);
    bool IsSelected() const;
    // The list's selection of the row: the background and the tick.
    void SetSelected(bool selected);
    void HookA(bool selected) override;
    // The list greys the unticked rows while the limit is reached.
    void SetLook(bool white);
    void SetSelectable(bool selectable, int32_t) override;
    void DisableToggleCollider();
};

class TeamCandidateWindow;

class Feature52MediatorE : public WindowMediator<TeamCandidateWindow> {
public:
    static constexpr const char* NAME = names::kInstanceMediatorE;
    explicit Feature52MediatorE(TeamCandidateWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class TeamCandidateWindow : public ui::WindowBase {
public:
    // The rows the panel shows without scrolling.
    static constexpr size_t kShownRows = 6;
    static constexpr const char* kFitDragStep = "FitDragArea";
    // A row's cell: as wide as the panel, six rows in its height.
    static constexpr int32_t kRowWidth = 490;
    static constexpr int32_t kRowHeight = 50;

    std::shared_ptr<Feature52MediatorE> mediator;
    engine::Handle<ui::ScrollBox> panel;
    engine::Handle<ui::ItemListView> list;
    engine::Handle<ui::SpriteButton> inviteButton;

    void OnPanelReady(engine::GameObject*);
    void ShowList(const std::vector<std::shared_ptr<const net::Msg1079>>* rows);
    void FitDragArea();
    void SelectFirst();
    void InviteSelected(engine::GameObject*);
    // The rows' cells in list order.
    std::vector<TeamCandidateCell*> Cells() const;
    // Shown again (WindowBase::RefreshDepth and a new open run it): the
    // mediator back in the facade.
    void Show() override;
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
