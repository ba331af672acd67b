// The item panel's test scene (client --scene list names it).
#pragma once

namespace features {

void RegisterItemPanelScenes();

}  // namespace features
