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
    // To Module75's command (its invitation and its answer to applicants).
    static constexpr framework::NotificationDef<int64_t> InviteAction{names::kInstanceTeamInviteActionNote};
    static constexpr framework::NotificationDef<std::vector<int64_t>> ApplicantAction{
        names::kInstanceTeamApplicantActionNote};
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

// The tick rule of the candidate list: at most `limit` rows ticked.
class TeamCandidateSelection {
public:
    void Reset(size_t rows, int32_t limit);
    // A click on a row: ticks or unticks it when the rule allows.
    void Click(size_t row);
    bool Ticked(size_t row) const { return row < ticked_.size() && ticked_[row]; }
    // Unticked rows are greyed while the limit is reached.
    bool Greyed(size_t row) const { return !Ticked(row) && count_ >= limit_; }
    int32_t Count() const { return count_; }

private:
    std::vector<bool> ticked_;
    int32_t limit_ = 0;
    int32_t count_ = 0;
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
    static constexpr size_t kShownRows = 6;
    static std::string KindText(int32_t kind);
    static std::string FormatPower(int32_t v);

    std::shared_ptr<Feature52MediatorE> mediator;
    std::vector<int64_t> ids;
    std::vector<engine::Handle<engine::GameObject>> rowObjects;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> ticks;
    TeamCandidateSelection selection;
    bool scrolls = false;
    engine::Handle<ui::SpriteButton> inviteButton;

    void ShowList(const std::vector<std::shared_ptr<const net::Msg1079>>* list);
    void OnRowClick(engine::GameObject* row);
    void SelectFirst();
    void InviteSelected(engine::GameObject*);
    // Shown again (WindowBase::RefreshDepth and a new open run it): the
    // mediator back in the facade.
    void Show() override;
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void RefreshLooks();
};

}  // namespace features
