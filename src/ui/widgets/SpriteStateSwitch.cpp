/*
 * Works on the sprite it was given or, failing that, the one on its own object; with neither,
 * notifications do nothing. The last notification decides the name.
 */
#include "ui/widgets/SpriteStateSwitch.h"

#include "engine/core/GameObject.h"
#include "uikit/UIAtlasSprite.h"

namespace ui {

void SpriteStateSwitch::Awake() {
    if (!sprite) sprite = gameObject()->GetComponent<uikit::UIAtlasSprite>();
}

void SpriteStateSwitch::SetFirstState(bool on) {
    if (sprite) sprite->SetSpriteName(on ? firstName : baseName);
}

void SpriteStateSwitch::SetSecondState(bool on) {
    if (sprite) sprite->SetSpriteName(on ? secondName : baseName);
}

}  // namespace ui
