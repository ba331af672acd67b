// How the panels' registry (UIRenderPanel::allPanels) keeps its depth
// order. A panel that starts, or changes depth through SetDepth, takes its
// own place in the list; the others keep theirs. A depth written straight
// into the field leaves the list out of order until the frame's update,
// which then sorts it whole.
#pragma once

namespace uikit {

// Puts the list in depth order if it is not (the frame's update calls it).
void PanelRegistryKeepSorted();
// How often the list was found out of order and sorted whole.
int PanelRegistryFullSorts();

}  // namespace uikit
