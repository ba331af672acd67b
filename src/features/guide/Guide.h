// The guide's registration: the guide-progress message starts the story
// runner, the map entry of the introductory story's map starts a new
// controller.
#pragma once

#include <cstdint>

namespace scene {
class IPkModeGuide;
}

namespace features {

void InstallGuideServices();
// The route state's guided stage over the guide session (InstallGuideServices
// installs it).
scene::IPkModeGuide& RouteGuide();
// The guide-progress message's handler.
void OnGuideProgress(int32_t startId);
// The request hub's entries: the stage of its stage reply reaches the
// running introductory story (nothing when none runs); its final reply.
void OnGuideStageReply(int32_t stage);
void OnGuideFinalReply();
// The story stage of the early game (Msg0544): 0, 2 and 4 show their
// passages; other stages are ignored.
void OnGuideStoryStage(int32_t stage);
// The request hub's Msg0730 (its int field): the running guides of quests
// 49 and 56 take it.
void OnQuestGuideHubEvent(int32_t code);
// The server's guided animation of an entity (Msg0378's entity id).
void StartGuideAnimation(int64_t entityId);
// The start-up reset: the flags and the runner go.
void ResetGuide();

}  // namespace features
