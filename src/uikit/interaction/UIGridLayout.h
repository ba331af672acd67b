// Lays the children of its object out in fixed-size cells, line after line,
// optionally sorted and aligned to a pivot, optionally moving them there
// with position springs. A layout is requested and happens once, in the
// next frame, after which the component disables itself again.
//
//   grid->SetMaxPerLine(4);
//   grid->RequestReposition(true);
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/scene/Transform.h"

namespace uikit {

class UIRenderPanel;

class UIGridLayout : public engine::MonoBehaviour {
public:
    using GridRepositionHandler = engine::Callback<void()>;

    struct Arrangement {
        static constexpr int Horizontal = 0, Vertical = 1;
    };
    struct Sorting {
        static constexpr int None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4;
    };

    int arrangement = Arrangement::Horizontal;
    int sorting = Sorting::None;
    int pivot = 0;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool animateSmoothly = false;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    GridRepositionHandler onReposition;
    bool sorted = false;  // older flag: with sorting None, sort with Sort

    void RequestReposition(bool flag);
    int GetMaxPerLine() const { return maxPerLine; }
    void SetMaxPerLine(int n) { maxPerLine = n; }
    bool IsRepositionDue() const { return reposition_; }

    virtual void Init();
    virtual void Sort(std::vector<engine::Transform*>& list);
    // Lays out now (or, on an enabled grid that has not started, asks for it).
    virtual void Reposition();

    // The orders shared with the table and the wrap list (negative, 0 or
    // positive like a string comparison).
    static int SortByName(const engine::Transform* a, const engine::Transform* b);
    static int SortHorizontal(const engine::Transform* a, const engine::Transform* b);
    static int SortVertical(const engine::Transform* a, const engine::Transform* b);
    // A stable sort by one of those orders.
    static void SortBy(std::vector<engine::Transform*>& list,
                       int (*compare)(const engine::Transform*, const engine::Transform*));

    void Start() override;
    void Update() override;

private:
    bool reposition_ = false;
    engine::Handle<UIRenderPanel> panel_;
    bool initialized_ = false;
};

}  // namespace uikit
