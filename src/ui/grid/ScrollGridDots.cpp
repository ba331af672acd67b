// The scroll grid's page dots (waiting for the sprite button).
#include "ui/grid/ScrollGrid.h"

namespace ui {

void ScrollGrid::BuildPageDots() {}
void ScrollGrid::UpdatePageDots() {}
void ScrollGrid::RemovePageDots() { pageDotsEnabled_ = false; }

}  // namespace ui
