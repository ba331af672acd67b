// The item windows' test scenes (client --scene list names them) and the
// own character's worn and carried pieces the item features' scenes start from.
#pragma once

#include <cstdint>

namespace features {

// The own class's worn pieces (in that worn state) and carried ones, on the
// development skin, texts and tables.
void PrepareItemScene(int32_t wornState);

void RegisterItemScenes();

}  // namespace features
