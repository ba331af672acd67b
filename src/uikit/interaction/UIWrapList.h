// Turns a short row or column of equally spaced children inside a scrolled
// panel into an endless list: whenever the panel moves its clip window,
// children more than half the list's length behind the view's centre move
// by the whole length to the other end, and UpdateItem lets a derived
// component refill a moved child. Children far outside the view can be
// deactivated (culled).
//
// The scroll area on the panel's object gives the direction (it must move
// horizontally or vertically) and is switched to endless scrolling: no
// keeping inside the panel, no spring back.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Transform.h"

namespace uikit {

class UIRenderPanel;
class UIScrollArea;

class UIWrapList : public engine::MonoBehaviour {
public:
    int itemSize = 100;
    bool cullContent = true;
    bool horizontal = false;

    // Finds the panel above and the scroll area on its object; false
    // without one or when the area moves both ways or freely.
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
    // Takes the children in transform order, sorts them and lays them out.
    void Refill(int (*compare)(const engine::Transform*, const engine::Transform*));

    engine::Handle<UIRenderPanel> panel_;
    engine::Handle<UIScrollArea> scrollArea_;
    std::vector<engine::Transform*> children_;
};

}  // namespace uikit
