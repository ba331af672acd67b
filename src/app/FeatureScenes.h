// Test scenes of the feature modules' main windows: each opens one window
// on the development skin, texts and tables, filled as the development
// server's replies would fill it (client --scene Module02 --screenshot a.png).
#pragma once

namespace app {

void RegisterFeatureScenes();

}  // namespace app
