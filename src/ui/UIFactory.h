// The UI factory: static creators that each make one child object under a
// parent, attach one UI component, name it and set it up. Only the two
// creators the text table's label builder needs are here so far: the
// prefab child (AddChildAt) and the plain label (CreateLabel).
//
// The shared label font is the factory's until the UI asset bundle brings
// one; without one, labels use the engine's default dynamic font.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace uikit {
class UIFont;
class UILabel;
}  // namespace uikit

namespace ui {

class UIFactory {
public:
    // The name every prefab child is given.
    static constexpr const char* kPrefabName = "Child";

    // A new object under the parent (with the parent's layer) at the local
    // position, rotation reset and scale one; at the scene root without a
    // parent.
    static engine::Handle<engine::GameObject> AddChildAt(engine::GameObject* parent, float x, float y, float z);
    // A label under the parent at (x, y): the shared font, the text, white,
    // depth 1, pivot left, resizing freely, a black shadow, the size and
    // font size given.
    static engine::Handle<uikit::UILabel> CreateLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                                      int width, int height, int fontSize);

    static void SetSharedFont(uikit::UIFont* font);
    static uikit::UIFont* sharedFont();
};

}  // namespace ui
