// Module70's ranking row, which re-lays out Module69's state row for
// Module71's ranking list.
#pragma once

#include "engine/core/Value.h"
#include "features/module69/Module69Views.h"

namespace features {

// One Module65State of Module71's ranking list: the state row with five of
// its labels moved, every label white (the own row too) and the row's
// background turned into a separator line under the row.
class Module70RankCell : public Module69StateRow {
public:
    void Build() override;
    void HookB(const engine::Value& data) override;
};

}  // namespace features
