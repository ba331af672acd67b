// A scene that shows the introductory story under way without a server:
// the main scene on the story's map (60100) with its own character at the
// story's start point, the story's controller started by the map entry,
// its skip button beside the main UI's anchor and its passages in a small
// passage window. The story waits for the request hub's stage replies
// where the server would send them.
#pragma once

namespace app {

// The scene's registered name.
inline constexpr const char* kGuideStoryScene = "GuideStory";

void RegisterGuideStorySceneTypes();
// Builds it in the current scene (call it from the scene's builder).
void BuildGuideStoryScene();

}  // namespace app
