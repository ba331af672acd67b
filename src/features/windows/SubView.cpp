/*
 * Records a sub-view's position in its fields and moves its transform to match.
 */
#include "features/windows/SubView.h"

#include "engine/scene/Transform.h"

namespace features {

void SubView::SetPosition(float px, float py, float pz) {
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(engine::Vector3(px, py, pz));
}

}  // namespace features
