// Module22's result window.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "features/module22/Module22ResultBadge.h"
#include "ui/window/WindowBase.h"

namespace ui {
class SpriteButton;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module22WindowH : public ui::WindowBase {
public:
    engine::Handle<Module22ResultBadge> firstBadge, secondBadge;
    engine::Handle<ui::SpriteButton> button;
    engine::Handle<uikit::UILabel> stateLabel;
    // Counts still to show; CountTick lowers it by one and closes the window once it has shown 0.
    int32_t countdown = 5;

    // Throws when Module22Data::LastResult is empty.
    void Build();
    // Called by name from a timer, as is CountTick, so both must stay registered under their
    // names.
    void StateTick();
    void CountTick();
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
