// A value selector: one of a list of texts shown on a bar between two
// arrows; an arrow steps to the previous or next value (wrapping round).
//
//   auto selector = ValueSelector::Create(parent, {"10", "50", "100"}, -215, -385, -400);
//   selector->SetSize(175, 30);
//   selector->GetValue();   // "10"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class ValueSelector : public engine::MonoBehaviour {
public:
    static constexpr const char* kBarSprite = "dev_bar_bg";
    static constexpr const char* kArrowSprite = "dev_arrow";
    static constexpr const char* kPreviousName = "SelectorPrevious";
    static constexpr const char* kNextName = "SelectorNext";

    static engine::Handle<ValueSelector> Create(engine::GameObject* parent, std::vector<std::string> values, float x,
                                                float y, float z);
    static void RegisterType();

    // The value shown ("" without values).
    std::string GetValue() const;
    // Shows that value when the list holds it; otherwise nothing changes.
    void SetValue(const std::string& value);
    void Step(int32_t by);
    void SetSize(int32_t width, int32_t height);
    void SetDepth(int32_t depth);

    std::vector<std::string> values;
    int32_t index = 0;
    engine::Handle<uikit::UIAtlasSprite> bar, previous, next;
    engine::Handle<uikit::UILabel> label;

private:
    void Build();
    void ShowValue();
    void OnArrow(engine::GameObject* clicked);
    int32_t width_ = 175, height_ = 30;
};

}  // namespace features
