// One of the stage map's eight stage nodes: the stage's kind icon in an open
// or a locked look, a frame, a bar of up to three stars and an optional
// marker; a box collider takes the clicks of an open node. All nodes share
// one highlight ring, moved under whichever node is highlighted.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Physics.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/input/UIEventRelay.h"

namespace ui {
class GameSprite;
}

namespace features {

class StageMapNode : public ui::UIBehaviourBase {
public:
    static constexpr int32_t kLocked = -1;
    static constexpr int32_t kMaxStars = 3;

    int32_t kind = 0;
    int32_t state = kLocked;
    engine::Handle<ui::GameSprite> lockedIcon, icon, frame, starBar, marker;
    std::vector<engine::Handle<ui::GameSprite>> stars;
    engine::Handle<engine::BoxCollider> hitBox;
    uikit::UIObjectEventHandler onClick;
    static inline engine::Handle<ui::GameSprite> highlight;

    // State -1 is locked; 0-3 open with that many stars (more than three
    // show three).
    void Setup(int32_t nodeKind, int32_t nodeState, bool marked, float x, float y, float z);
    void UpdateStars();
    void OnClick(engine::GameObject*);
    void ShowHighlight();
    static void HideHighlight();
    static void ClearHighlight();
    void Cleanup();
    // The number of stars shown.
    int32_t ShownStars() const;
    // The open icon's size; 0 while the node has only been locked.
    int32_t GetWidth() const override;
    int32_t GetHeight() const override;
};

}  // namespace features
