// The parts a code-built scrolling list makes for itself: a plain child
// object on a given layer, and a scroll bar's sprite with its touch box.
// The scroll grid and Module53's list panel build theirs with these.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "ui/UIAssets.h"
#include "uikit/UITools.h"

namespace ui::grid {

// A child of parent at its origin, scale 1, on the layer.
inline engine::Handle<engine::GameObject> MakeChild(engine::GameObject* parent, const std::string& name, int layer) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return go;
}

// One of the bar's sprites (of the first shared atlas): scaled scaleX x 10,
// its box centred half a unit down at colliderZ.
template <class Sprite>
engine::Handle<Sprite> BarSprite(engine::GameObject* bar, const char* name, const char* sprite, float scaleX,
                                 float colliderZ) {
    engine::Handle<Sprite> s = uikit::UITools::CreateWidget<Sprite>(bar);
    s->gameObject()->SetName(name);
    s->SetAtlas(UIAssets::GetAtlasA());
    s->SetSpriteName(sprite);
    s->transform()->SetLocalScale(engine::Vector3(scaleX, 10, 1));
    engine::Handle<engine::BoxCollider> box = s->gameObject()->template AddComponent<engine::BoxCollider>();
    box->SetCenter(engine::Vector3(0, -0.5f, colliderZ));
    return s;
}

}  // namespace ui::grid
