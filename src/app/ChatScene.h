// A test scene of the chat window: open on the all-lines tab with lines of
// three channels, a private conversation waiting, the strip and the input
// bar, drawn with the development skin.
#pragma once

namespace app {

inline constexpr const char* kChatScene = "Chat";

void BuildChatScene();

}  // namespace app
