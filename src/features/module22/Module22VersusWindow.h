// Module22's versus window.
#pragma once

#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

// A window built on WindowBase that keeps a handle to one label and overrides the base's OnBuilt
// and Close hooks.
class Module22VersusWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UILabel> countdownLabel;

    void Build();
    void Tick();
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
