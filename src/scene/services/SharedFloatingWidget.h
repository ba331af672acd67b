// The floating widget the scene shares: one object under the UI root,
// made on first use. Whoever leaves a screen it may float over hides it.
#pragma once

#include "engine/core/Component.h"

namespace scene {

class SharedFloatingWidget : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "SharedFloatingWidget";

    // The widget, made with its object on the first call.
    static SharedFloatingWidget* Instance();
    // Stops the widget's running effect (its tweens) and deactivates its object.
    void Hide();

    static inline engine::Handle<SharedFloatingWidget> instance;
};

}  // namespace scene
