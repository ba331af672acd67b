// The own character's player team as other features read it: whether it is
// in a team and leads it, the team's mode and its members in server order,
// and the notification sent when the members change, and the players who
// applied to join with the notification sent when they change. The party module
// installs it (InstallModule97Services); without it there is no team.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace features {

// A member as the team's list gave it: its power, the number of its
// picture, its state (3: the member's special state) and whether it leads.
struct TeamRosterMember {
    int64_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t power = 0;
    int32_t portrait = 0;
    int32_t state = 0;
    bool isLeader = false;
    bool operator==(const TeamRosterMember&) const = default;
};

// A player who applied to join the own team, as the application gave them.
struct TeamRosterApplicant {
    int64_t id = 0;
    std::string name;
    int32_t power = 0;
    int32_t level = 0;
};

struct ITeamRoster {
    static constexpr const char* kServiceName = "features::ITeamRoster";
    virtual ~ITeamRoster() = default;
    virtual bool InTeam() const = 0;
    virtual bool IsLeader() const = 0;
    virtual int32_t Mode() const = 0;
    // A copy: the team's own list stays as it is.
    virtual std::vector<TeamRosterMember> Members() const = 0;
    // The name of the notification sent after the members changed.
    virtual std::string ChangedNote() const = 0;
    // The name of the notification that asks the server to leave the team.
    virtual std::string LeaveNote() const = 0;
    // The name of the notification (body: the member's id, int64) that asks
    // the server for a member's card.
    virtual std::string MemberCardNote() const = 0;
    // The applicants in the order they applied (a copy).
    virtual std::vector<TeamRosterApplicant> Applicants() const = 0;
    // The name of the notification sent after an applicant came or went.
    virtual std::string ApplicantsChangedNote() const = 0;
};

}  // namespace features
