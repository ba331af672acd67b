/*
 * Keeps two child sprites and switches which of their objects is active, so changing state leaves
 * sprite names and sizes alone. SetState calls Build each time, and Build creates just what is
 * missing.
 */
#include "ui/widgets/TwoStateToggle.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"

namespace ui {

namespace {

engine::Handle<uikit::UIAtlasSprite> Make(engine::GameObject* parent, const char* sprite, const char* name, int depth) {
    engine::Handle<uikit::UIAtlasSprite> s = UIFactory::CreateButton(parent, sprite, 0, 0);
    s->SetDimensions(17, 17);
    s->gameObject()->SetName(name);
    s->SetDepth(depth);
    return s;
}

}  // namespace

void TwoStateToggle::Build() {
    if (!first) first = Make(gameObject(), kFirstSprite, kFirstName, 1);
    if (!second) second = Make(gameObject(), kSecondSprite, kSecondName, 2);
}

void TwoStateToggle::SetState(int32_t state) {
    Build();
    first->gameObject()->SetActive(state == 0);
    second->gameObject()->SetActive(state != 0);
}

void TwoStateToggle::SetSprites(const std::string& firstName, const std::string& secondName) {
    if (!first || !second) throw std::logic_error("two-state toggle: SetSprites before SetState");
    first->SetSpriteName(firstName);
    second->SetSpriteName(secondName);
    // Resizing comes after the renaming because the pixel size is that of the sprite currently
    // named; it replaces the 17 x 17 given by Make.
    first->MakePixelPerfect();
    second->MakePixelPerfect();
}

}  // namespace ui
