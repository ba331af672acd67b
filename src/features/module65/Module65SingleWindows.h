// The registration of Module65's single windows (ranking, choice, choice
// ranking, shop): their classes, window names and delayed-call methods.
#pragma once

namespace features {

void RegisterModule65SingleWindows();

}  // namespace features
