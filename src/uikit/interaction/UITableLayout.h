// Lays the children of its object out in columns and rows sized by the
// children's own bounds, so that children of different sizes line up
// without overlapping. Like the grid, on request, once, in the next frame.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace uikit {

class UIRenderPanel;

class UITableLayout : public engine::MonoBehaviour {
public:
    using TableRepositionHandler = engine::Callback<void()>;

    struct Direction {
        static constexpr int Down = 0, Up = 1;
    };

    int columns = 0;
    int direction = Direction::Down;
    int sorting = 0;  // as the grid's
    bool hideInactive = true;
    bool keepWithinPanel = false;
    engine::Vector2 padding{0, 0};
    TableRepositionHandler onReposition;
    bool sorted = false;

    void RequestReposition(bool flag);
    bool IsRepositionDue() const { return reposition_; }
    std::vector<engine::Transform*>& GetChildList();

    virtual void Sort(std::vector<engine::Transform*>& list);
    virtual void Reposition();
    virtual void Init();
    void RepositionVariableSize(std::vector<engine::Transform*>& children);

    void Start() override;
    void Update() override;

private:
    engine::Handle<UIRenderPanel> panel_;
    bool initialized_ = false;
    bool reposition_ = false;
    std::vector<engine::Transform*> children_;
};

}  // namespace uikit
