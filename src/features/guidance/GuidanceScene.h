// The guide prompts' test scene (client --scene list names it).
#pragma once

namespace features {

void RegisterGuidanceScenes();

}  // namespace features
