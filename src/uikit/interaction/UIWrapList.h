// Turns a short row or column of equally spaced children inside a scrolled
// panel into an endless list: whenever the panel moves its clip window,
// children more than half the list's length behind the view's centre move
// by the whole length to the other end, and UpdateItem lets a derived
// component refill a moved child. Children far outside the view can be
// deactivated (culled).
//
// The scroll area above gives the direction and is switched to endless
// scrolling by the scroll-area part of the kit; until that part is joined
// in, the list takes its direction from `horizontal` and needs only the
// panel.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Transform.h"

namespace uikit {

class UIRenderPanel;

class UIWrapList : public engine::MonoBehaviour {
public:
    int itemSize = 100;
    bool cullContent = true;
    bool horizontal = false;

    // Finds the panel above; false without one.
    bool CacheScrollArea();
    void SortByScrollMovement();
    void SortAlphabetically();
    void ResetChildPositions();
    void WrapContent();
    virtual void OnMove(UIRenderPanel* panel);
    const std::vector<engine::Transform*>& GetChildren() const { return children_; }

    void Start() override;

protected:
    // A child was just moved to the other end; the base does nothing.
    virtual void UpdateItem(engine::Transform* item, int index);

private:
    void Refill(int (*compare)(const engine::Transform*, const engine::Transform*));

    engine::Handle<UIRenderPanel> panel_;
    std::vector<engine::Transform*> children_;
};

}  // namespace uikit
