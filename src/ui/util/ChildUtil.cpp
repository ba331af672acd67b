/*
 * Finds a child by path and hands out one of its components, and builds two kinds of helper
 * object. The typed look-ups and AttachLabelPair all go through FindChildObject, so a null parent
 * or a wrong path fails there, with the path and the parent's name in the message for a wrong
 * path. Only a missing component reaches the caller as an empty handle.
 */
#include "ui/util/ChildUtil.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Transform.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace ui {

engine::GameObject* ChildUtil::FindChildObject(engine::GameObject* parent, std::string_view path) {
    if (parent == nullptr) throw std::invalid_argument("child look-up without a parent");
    engine::Transform* t = parent->transform()->Find(path);
    if (t == nullptr)
        throw std::invalid_argument("no child '" + std::string(path) + "' under '" + parent->name() + "'");
    return t->gameObject();
}

engine::Handle<uikit::UILabel> ChildUtil::FindLabel(engine::GameObject* parent, std::string_view path) {
    return FindChildObject(parent, path)->GetComponent<uikit::UILabel>();
}

engine::Handle<uikit::UIAtlasSprite> ChildUtil::FindSprite(engine::GameObject* parent, std::string_view path) {
    return FindChildObject(parent, path)->GetComponent<uikit::UIAtlasSprite>();
}

engine::Handle<uikit::UILegacyFilledSprite> ChildUtil::FindFilledSprite(engine::GameObject* parent,
                                                                        std::string_view path) {
    return FindChildObject(parent, path)->GetComponent<uikit::UILegacyFilledSprite>();
}

engine::Handle<uikit::UILegacySlicedSprite> ChildUtil::FindSlicedSprite(engine::GameObject* parent,
                                                                        std::string_view path) {
    return FindChildObject(parent, path)->GetComponent<uikit::UILegacySlicedSprite>();
}

engine::GameObject* ChildUtil::CreateChildObject() {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create();
    // The object is reached back through its new marker, so the marker is already in place when
    // the caller gets it.
    return go->AddComponent<ChildMarker>()->gameObject();
}

engine::GameObject* ChildUtil::AttachLabelPair(engine::Transform* parent, std::string_view path) {
    if (parent == nullptr) throw std::invalid_argument("child look-up without a parent");
    // Looked up before the view is checked, so a wrong path throws even when the parent already
    // carries a view.
    engine::GameObject* child = FindChildObject(parent->gameObject(), path);
    if (!parent->gameObject()->GetComponent<LabelPairView>()) {
        auto view = child->AddComponent<LabelPairView>();
        // Both paths are relative to the child, not to the parent. A missing object at either one
        // throws, while an object without the component leaves that handle empty.
        view->sprite = FindSlicedSprite(child, kPairSpritePath);
        view->label = FindLabel(child, kPairLabelPath);
    }
    return child;
}

}  // namespace ui
