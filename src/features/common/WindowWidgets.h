// Small builders the feature windows share: a sprite of a given size and
// depth, and the text of an input field before and after its build.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "ui/UIFactory.h"
#include "ui/widgets/InputField.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

inline engine::Handle<uikit::UIAtlasSprite> SizedSprite(engine::GameObject* parent, const std::string& sprite, float x,
                                                        float y, int width, int height, int depth) {
    auto s = ui::UIFactory::CreateButton(parent, sprite, x, y);
    s->SetDimensions(width, height);
    s->SetDepth(depth);
    return s;
}

// Before its build an input takes the text as its initial text.
inline void SetInputText(ui::InputField* input, const std::string& value) {
    if (!input) return;
    if (input->GetLabel())
        input->SetText(value);
    else
        input->SetInitialText(value);
}

inline std::string InputText(const ui::InputField* input) {
    if (!input) return "";
    return input->GetLabel() ? input->GetText() : input->text;
}

}  // namespace features
