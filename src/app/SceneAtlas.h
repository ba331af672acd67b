// What the test scenes draw their boxes with: an atlas of one white sprite,
// "plain", tinted per use.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace uikit {
class UISpriteAtlas;
}

namespace app {

inline constexpr const char* kPlainSprite = "plain";

// A new atlas object of that name holding the plain sprite.
engine::Handle<uikit::UISpriteAtlas> PlainSceneAtlas(const std::string& objectName);

}  // namespace app
