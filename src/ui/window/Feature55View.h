// The game globals' own registered view: one object under the UI root, made
// on first use. Module94's report reply closes it before the player's data
// goes to the platform.
#pragma once

#include "ui/window/RegisteredView.h"

namespace ui {

class Feature55View : public RegisteredView {
public:
    static constexpr const char* kObjectName = "Feature55View";
    static inline engine::Handle<Feature55View> instance;

    // The view, made under the UI root (at the root of the scene without
    // one) when there is none.
    static Feature55View* Instance();
};

}  // namespace ui
