/*
 * Sends the player's chosen value as a notification and puts the contest's static state back to
 * its defaults for tests.
 */
#include "features/module46/Module46Data.h"

#include "framework/mvc/AppFacade.h"
#include "scene/state/SceneState.h"

namespace features {

void Module46Data::SendChosenValue() {
    scene::SceneState::Module46Joined = true;
    framework::Send(framework::AppFacade::Instance(), Module46Note::SendValue, chosenValue);
}

// Leaves the selection frame, the camera handle and its home position as they are.
void Module46Data::ResetForTests() {
    headerNumber = stateNumber2 = stateNumber3 = remainingCount = cooldownSeconds = stateNumber6 = stateNumber7 =
        refreshSeconds = 0;
    stateFlag = false;
    players.clear();
    entries.clear();
    chosenValue = 0;
    reopenOnReturn = skipReopen = false;
    pendingEvent.reset();
    outcomeFlag = false;
    outcomeValues = {};
}

}  // namespace features
