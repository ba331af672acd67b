/*
 * Turns a builder's whole-number position into the object's local position, relative to its
 * parent.
 */
#include "ui/widgets/AnchoredWidget.h"

#include "engine/scene/Transform.h"

namespace ui {

void AnchoredWidget::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(engine::Vector3(float(x), float(y), float(z)));
}

}  // namespace ui
