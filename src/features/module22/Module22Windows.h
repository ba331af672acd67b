// The module's atlas and the helpers its windows share, and the
// registration of every Module22 window by its name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace ui {
class GameSprite;
}  // namespace ui

namespace features {

// "{v mod 1000}<suffix>" up to 1000, "<format with v/1000, v mod 1000>" above.
std::string Module22FormatLevel(int32_t v);

// The module's atlas bundle (named like the main window, of the atlas kind).
std::string Module22AtlasBundlePath();
// The path of one of its sprites.
std::string Module22AtlasPath(const std::string& sprite);
// A sprite of the module's atlas at (x, y) with the depth; in its own pixel
// size unless a size is given.
engine::Handle<ui::GameSprite> Module22AtlasSprite(engine::GameObject* parent, const std::string& sprite, float x,
                                                   float y, int32_t w = 0, int32_t h = 0, int32_t depth = 0);
// The sprite a module atlas sprite shows, or waits for while the bundle loads.
std::string Module22AtlasSpriteName(const ui::GameSprite& sprite);
// A closing window's sprites under root stop waiting for the module's atlas
// bundle (the load goes on for whoever else waits for it).
void Module22ForgetAtlasCallbacks(engine::GameObject* root);

void RegisterModule22Windows();
// The path of a picture of the sides view's bundle.
std::string SidesSpritePath(const std::string& sprite);

}  // namespace features
