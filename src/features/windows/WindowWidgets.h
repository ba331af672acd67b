// Small builders the feature windows share: a sprite of a given size and
// depth, a sprite sized only when a size is given, an object at the UI
// root's level, the text of an input field before and after its build, and
// showing or hiding a widget's object when it is there.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/widgets/InputField.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

inline engine::Handle<uikit::UIAtlasSprite> SizedSprite(engine::GameObject* parent, const std::string& sprite, float x,
                                                        float y, int width, int height, int depth) {
    auto s = ui::UIFactory::CreateButton(parent, sprite, x, y);
    s->SetDimensions(width, height);
    s->SetDepth(depth);
    return s;
}

// A new object of the name at the origin with unit scale, under the UI root
// (on its layer) when there is one.
inline engine::Handle<engine::GameObject> CreateAtUIRoot(const std::string& name) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (engine::GameObject* root = ui::UIRoots::UIRoot()) {
        go->SetLayer(root->layer());
        // In the root's units: the origin and scale 1 under it, as its
        // children are laid out (the root is scaled to the screen).
        go->transform()->SetParent(root->transform(), false);
    }
    return go;
}

// Shows or hides the part's object; nothing when the part is gone.
template <class T>
void ShowPart(const engine::Handle<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

// Before its build an input takes the text as its initial text. Built, it
// shows the text at once; a rebuild still due (the input's first update
// after its build, or one after a layout change) writes the initial text
// into the label, so that takes the text too.
inline void SetInputText(ui::InputField* input, const std::string& value) {
    if (!input) return;
    if (!input->GetLabel()) {
        input->SetInitialText(value);
        return;
    }
    input->SetText(value);
    if (input->dirty) input->text = value;
}

inline std::string InputText(const ui::InputField* input) {
    if (!input) return "";
    return input->GetLabel() ? input->GetText() : input->text;
}

}  // namespace features
