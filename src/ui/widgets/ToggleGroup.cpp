/*
 * Keeps named groups of toggles in one table for the whole process, so that a group's members can
 * be switched off together. Members join and leave through Move and Leave, which find the group by
 * name and create it when needed.
 */
#include "ui/widgets/ToggleGroup.h"

#include <algorithm>
#include <unordered_map>

namespace ui {

namespace {

std::unordered_map<std::string, std::unique_ptr<ToggleGroup>>& Groups() {
    static std::unordered_map<std::string, std::unique_ptr<ToggleGroup>> groups;
    return groups;
}

}  // namespace

ToggleGroup* ToggleGroup::GetOrCreate(const std::string& name) {
    std::unique_ptr<ToggleGroup>& slot = Groups()[name];
    if (!slot) slot = std::make_unique<ToggleGroup>();
    return slot.get();
}

// Destroys the groups, so pointers from GetOrCreate end here. Names kept by members are not reset,
// and Move with an unchanged name returns without joining again.
void ToggleGroup::ResetAll() { Groups().clear(); }

void ToggleGroup::Leave(engine::MonoBehaviour* member, const std::string& name) {
    if (!name.empty()) GetOrCreate(name)->Remove(member);
}

// Changes current, the caller's own record of its group, between leaving and joining. An empty
// name means no group.
void ToggleGroup::Move(engine::MonoBehaviour* member, std::string& current, const std::string& name) {
    if (name == current) return;
    Leave(member, current);
    current = name;
    if (!current.empty()) GetOrCreate(current)->Add(member);
}

bool ToggleGroup::Contains(const engine::MonoBehaviour* member) const {
    return std::any_of(members_.begin(), members_.end(),
                       [member](const engine::Handle<engine::MonoBehaviour>& m) { return m.raw() == member; });
}

void ToggleGroup::Add(engine::MonoBehaviour* member) {
    // Null and repeated members are ignored, so one Remove is enough to take a member out.
    if (member == nullptr || Contains(member)) return;
    members_.emplace_back(member);
}

void ToggleGroup::Remove(engine::MonoBehaviour* member) {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [member](const engine::Handle<engine::MonoBehaviour>& m) { return m.raw() == member; });
    if (it != members_.end()) members_.erase(it);
}

// Switches the members off but leaves them in the group.
void ToggleGroup::ClearAll() {
    // A member's off switch may make another leave or join: walk a copy.
    std::vector<engine::Handle<engine::MonoBehaviour>> members = members_;
    for (const engine::Handle<engine::MonoBehaviour>& m : members) {
        // The cast gives null for an empty handle or a component that is not a ToggleGroupMember,
        // and both are skipped.
        auto* member = dynamic_cast<ToggleGroupMember*>(m.get());
        if (member != nullptr) member->SwitchOffByGroup();
    }
}

}  // namespace ui
