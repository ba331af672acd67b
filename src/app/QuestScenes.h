// Test scenes of the quests' main-screen parts and the talk window
// (client --scene Quests | QuestTalk --frames 40 --screenshot out.png).
#pragma once

namespace app {

void RegisterQuestScenes();

}  // namespace app
