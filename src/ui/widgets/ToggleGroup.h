// Named groups of on/off widgets. Every widget that carries the same group
// name, in any window, is in the same group; clearing a group switches all
// its members off, and a member that is clicked switches itself on, so a
// group behaves like radio buttons.
//
//   ToggleGroup::GetOrCreate("shop_tabs")->Add(this);
//   ...
//   ToggleGroup::GetOrCreate("shop_tabs")->ClearAll();
//
// Groups are made on first use and kept for the program's life. Members are
// held weakly: a member destroyed without leaving is skipped. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ui {

// What a widget kind implements to be switched off by its group.
class ToggleGroupMember {
public:
    virtual ~ToggleGroupMember() = default;
    virtual void SwitchOffByGroup() = 0;
};

class ToggleGroup {
public:
    ToggleGroup() = default;

    // The group of the name, made on first use.
    static ToggleGroup* GetOrCreate(const std::string& name);
    // Takes the member out of the group of the name (empty: no group).
    static void Leave(engine::MonoBehaviour* member, const std::string& name);
    // Moves the member from the group of `current` to the group of `name`
    // (empty: no group) and keeps the new name in `current`.
    static void Move(engine::MonoBehaviour* member, std::string& current, const std::string& name);
    // Forgets every group (tests).
    static void ResetAll();

    // Appends the member unless it is already in the group.
    void Add(engine::MonoBehaviour* member);
    // Takes the member out when it is in the group.
    void Remove(engine::MonoBehaviour* member);
    // Switches every live member off, in the order they joined. Members of
    // a kind that cannot be switched off are skipped.
    void ClearAll();

    std::size_t MemberCount() const { return members_.size(); }
    bool Contains(const engine::MonoBehaviour* member) const;

private:
    std::vector<engine::Handle<engine::MonoBehaviour>> members_;
};

}  // namespace ui
