// Look-ups of a named child's component under a parent (a child path as
// Transform::Find takes it), and marker objects. A missing child is an
// error (std::invalid_argument); a child without the component gives none.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Transform;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UILegacyFilledSprite;
class UILegacySlicedSprite;
}  // namespace uikit

namespace ui {

// The component that marks an object made by ChildUtil::CreateChildObject.
class ChildMarker : public engine::MonoBehaviour {};

// A framed caption: the frame sprite and the label of one child, as
// ChildUtil::AttachLabelPair finds them.
class LabelPairView : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILegacySlicedSprite> sprite;
    engine::Handle<uikit::UILabel> label;
};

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
    // The child at path; unless the parent already carries a LabelPairView,
    // the child gets one holding its frame (kPairSpritePath) and its label
    // (kPairLabelPath).
    static constexpr const char* kPairSpritePath = "Frame";
    static constexpr const char* kPairLabelPath = "Label";
    static engine::GameObject* AttachLabelPair(engine::Transform* parent, std::string_view path);
};

}  // namespace ui
