// The count beside the feature menu's scaled button on the main screen: an
// engine component that shows a non-zero value as a number and nothing
// for zero. Its owner places it; the widget only shows the value.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UILabel;
}

namespace features {

class MenuCounterWidget : public engine::MonoBehaviour {
public:
    static constexpr int32_t kWidth = 60, kHeight = 30, kFontSize = 20, kDepth = 4;

    // Shows value while shown is set and the value is not 0; hides the
    // number otherwise.
    void SetValue(int32_t value, bool shown);
    uikit::UILabel* label() const;

protected:
    void Start() override { EnsureLabel(); }

private:
    void EnsureLabel();
    engine::Handle<uikit::UILabel> label_;
};

}  // namespace features
