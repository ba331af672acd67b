// Look-ups of a named child's component under a parent (a child path as
// Transform::Find takes it), and marker objects. A missing child is an
// error (std::invalid_argument); a child without the component gives none.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UILegacyFilledSprite;
class UILegacySlicedSprite;
}  // namespace uikit

namespace ui {

// The component that marks an object made by ChildUtil::CreateChildObject.
class ChildMarker : public engine::MonoBehaviour {};

class ChildUtil {
public:
    static engine::Handle<uikit::UILabel> FindLabel(engine::GameObject* parent, std::string_view path);
    static engine::Handle<uikit::UIAtlasSprite> FindSprite(engine::GameObject* parent, std::string_view path);
    static engine::Handle<uikit::UILegacyFilledSprite> FindFilledSprite(engine::GameObject* parent,
                                                                        std::string_view path);
    static engine::Handle<uikit::UILegacySlicedSprite> FindSlicedSprite(engine::GameObject* parent,
                                                                        std::string_view path);
    static engine::GameObject* FindChildObject(engine::GameObject* parent, std::string_view path);
    // A new object with the default name and one ChildMarker.
    static engine::GameObject* CreateChildObject();
};

}  // namespace ui
