/*
 * Forms a model's name from whichever shared record is set, trying the scene's first, and puts the
 * static fields back to their initial values, which would otherwise carry over between tests.
 */
#include "features/module96/Module96State.h"

#include "features/module96/Module96Names.h"
#include "net/messages/Msg0707.h"
#include "net/messages/Msg0776.h"

namespace features {

std::string Module96State::ModelName() {
    if (SceneRecord) return names::kModule96ModelPrefix + std::to_string(SceneRecord->model);
    if (Record) return names::kModule96ModelPrefix + std::to_string(Record->model);
    return {};
}

void Module96State::ResetForTests() {
    ItemId = 0;
    TargetId = 0;
    InviterId = 0;
    InviterName.clear();
    Record.reset();
    SceneRecord.reset();
    Active = false;
}

}  // namespace features
