// The feature folders' test scenes (client --scene NAME, client --scene list):
// each folder registers its own, beside the windows they show
// (features/module02/Module02Scene.cpp), through the ...Scenes calls of the
// folders' table (src/features/modules.txt). The program calls
// RegisterScenes() once at start; tests that register a module leave its
// scenes out.
#pragma once

namespace features {

void RegisterScenes();

}  // namespace features
