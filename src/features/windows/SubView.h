// The base of the code-built sub-views (tab pages, sub-panels, detail
// panels, list parts): a small life cycle that owners and subclasses rely
// on. The engine's start runs OnInit once, each frame runs HookA; the owner
// places the view (SetPosition), hands it its data (SetData, before or
// after OnInit: subclasses keep it, `pending` marks a show asked for before
// the build) and calls OnClose before it forgets the view.
//
// One class serves both descriptions the design gives of it: the second
// hook is the per-frame one, GetContentHeight answers the content's height
// as an int32 (0 in the base), which the views that lay out a variable
// amount of content need, and Query is a yes/no question a subclass may
// answer (false in the base; the base never asks it).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace features {

class SubView : public engine::MonoBehaviour {
public:
    int32_t index = -1;
    float x = 0, y = 0, z = 0;
    bool built = false;
    bool pending = false;

    SubView() = default;

    virtual void OnInit() {}
    virtual void HookA() {}
    virtual void SetData(const engine::Value&) {}
    virtual void HookB() {}
    virtual int32_t GetContentHeight() { return 0; }
    virtual bool Query() { return false; }
    virtual void OnClose() {}

    // Keeps the position and puts the view's object there.
    void SetPosition(float px, float py, float pz);

protected:
    void Start() override { OnInit(); }
    void Update() override { HookA(); }
};

}  // namespace features
