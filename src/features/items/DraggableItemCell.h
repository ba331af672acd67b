// An item icon cell the player picks up and drags with a finger: lifted
// above the windows into a panel of its own under the drag root its owner
// set, it follows the finger and announces the drop by a notification
// whose receiver decides where the cell goes. A drag starts only 0.7 s
// after the last drop of any draggable cell.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "features/items/ItemRecords.h"
#include "framework/mvc/Notifications.h"
#include "ui/widgets/ItemIconCell.h"

namespace features {

class DraggableItemCell : public ui::ItemIconCell {
public:
    static constexpr framework::NotificationDef<BodyTable> DropNote{"DraggableItemCell.Drop"};
    static constexpr const char* kSourceKey = "source";
    static constexpr float kDropPause = 0.7f;
    // The real time of the last drop of any draggable cell.
    static inline float lastDropTime = -1000.0f;
    // The cell's display mode while it is lifted.
    static constexpr int32_t kLiftedShowMode = 3;
    static void RegisterType();

    bool dragging = false;
    engine::Vector3 dragOffset{0, 0, 0};
    engine::Handle<engine::Transform> dragRoot;
    bool lifted = false;
    engine::Handle<engine::Transform> dropTarget;

    void Build() override;
    void OnDrag(engine::Vector2 delta);
    void OnDragOver(engine::GameObject* other);
    void OnDragEnd();
    void SendDrop(engine::Component* source);
};

}  // namespace features
