/*
 * Builds small UI objects under a caller's parent and hands back a handle to the component that
 * callers go on to set up. The methods share one path: add a child object with its component, pass
 * the arguments to the component's setters, name the object where a name is wanted, and return.
 * CreateFilledButton differs in that it can fail and return an empty handle.
 * GetOrAddChildComponent differs in that it keeps its result in TypeInstanceRegistry and gives the
 * same object to later callers.
 */
#include "ui/widgets/FactoryViews.h"

#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/widgets/AnchoredWidget.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/interact/UIPressEffects.h"

namespace ui {

using engine::Handle;

// The scale goes straight to the transform and this class keeps no copy, so a later write to the
// transform's scale replaces it.
void ScaledIconCell::SetLocalScale(float x, float y, float z) { transform()->SetLocalScale(engine::Vector3(x, y, z)); }

// The atlas and sprite are checked before any object is made, so a missing sprite leaves nothing
// behind under the parent. Callers must test the returned handle before using it.
Handle<uikit::UIAtlasSprite> UIFactory::CreateFilledButton(engine::GameObject* parent, const std::string& spriteName,
                                                           float x, float y,
                                                           uikit::UIObjectEventHandler::Callback onClick,
                                                           uikit::UISpriteAtlas* atlas) {
    // An atlas given by the caller wins; the lookup by sprite name runs for null alone.
    if (atlas == nullptr) atlas = SharedAtlasOf(spriteName);
    // Covers both a lookup that found no atlas and a given atlas that lacks the sprite.
    if (atlas == nullptr || atlas->GetSprite(spriteName) == nullptr) {
        engine::Debug::LogError(std::string(kMissingSpriteMessage) + spriteName);
        return {};
    }
    Handle<engine::GameObject> go = AddChildAt(parent, x, y, 0);
    Handle<uikit::UILegacyFilledSprite> sprite = go->AddComponent<uikit::UILegacyFilledSprite>();
    sprite->SetSpriteType(uikit::UISpriteType::Filled);
    sprite->SetDepth(0);
    go->SetName(kFilledButtonName);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(spriteName);
    // Needs the atlas and sprite name set above, and must come before the collider code, which
    // reads the resulting width and height.
    sprite->MakePixelPerfect();
    // Without a callback the object gets neither an event relay nor a collider, so a purely
    // decorative sprite adds nothing that could catch a press.
    if (onClick) {
        uikit::UIEventRelay::Get(go.get())->onClick = std::move(onClick);
        Handle<engine::BoxCollider> box = go->AddComponent<engine::BoxCollider>();
        // The box copies the sprite's present size: a sprite of 80 by 40 gets a box of 80 by 40 by
        // 0.
        box->SetSize(engine::Vector3(float(sprite->GetWidth()), float(sprite->GetHeight()), 0));
        sprite->autoResizeBoxCollider = true;
    }
    // The handle is given out as the base sprite type, though the component behind it is the
    // filled sprite.
    return Handle<uikit::UIAtlasSprite>(sprite.get());
}

// The child is added at the origin and then placed through the view's own SetPosition, so the view
// takes part in its placement.
Handle<TextureView> UIFactory::CreateTextureView(engine::GameObject* parent, const std::string& textureName, int x,
                                                 int y, float z, int width, int height) {
    Handle<TextureView> view = AddChildComponent<TextureView>(parent, 0, 0, 0);
    view->gameObject()->SetName(kDefaultChildName);
    view->SetSize(width, height);
    view->SetTextureName(textureName);
    view->SetPosition(float(x), float(y), z);
    return view;
}

// The parameter list puts onClick between c and d, yet the four strings reach SetIcon in the order
// a, b, c, d. The one scale serves x and y while z stays 1, so 0.8 gives (0.8, 0.8, 1).
Handle<ScaledIconCell> UIFactory::CreateIconCellB(engine::GameObject* parent, const std::string& name,
                                                  const std::string& a, const std::string& b, const std::string& c,
                                                  uikit::UIObjectEventHandler::Callback onClick, const std::string& d,
                                                  float x, float y, float z, float scale) {
    Handle<engine::GameObject> go = AddChildAt(parent, 0, 0, 0);
    go->AddComponent<uikit::UIPressScale>();
    Handle<ScaledIconCell> cell = go->AddComponent<ScaledIconCell>();
    cell->SetLocalScale(scale, scale, 1);
    cell->SetIcon(a, b, c, d);
    cell->SetPosition(x, y, z);
    go->SetName(name);
    // An empty callback leaves the cell's own clickHandler as it was.
    if (onClick) cell->clickHandler = std::move(onClick);
    return cell;
}

Handle<CellScrollList> UIFactory::CreateCellScrollList(engine::GameObject* parent) {
    Handle<CellScrollList> list = AddChildComponent<CellScrollList>(parent, 0, 0, 0);
    list->gameObject()->SetName(kScrollListName);
    // Fixes the row type to ListItemView. The list's callback is left empty here for the owner to
    // assign.
    list->SetCellType<ListItemView>();
    return list;
}

// The name is handed on as the texture name; the game object itself is not renamed here.
Handle<CellGroupView> UIFactory::CreateCellGroupView(engine::GameObject* parent, const std::string& name, int x, int y,
                                                     int width, int height) {
    Handle<CellGroupView> view = AddChildComponent<CellGroupView>(parent, 0, 0, 0);
    view->SetSize(width, height);
    view->SetTextureName(name);
    view->SetPosition(float(x), float(y), 0);
    return view;
}

Handle<RebuildWidget> UIFactory::CreateRebuildWidget(engine::GameObject* parent, int value, float x, float y, float z) {
    Handle<RebuildWidget> widget = AddChildComponent<RebuildWidget>(parent, 0, 0, 0);
    widget->SetObject(kRebuildWidgetText);
    widget->SetPosition(x, y, z);
    widget->SetInt(value);
    return widget;
}

// The last two arguments, p and q, are the extent and are applied first; a, b and c go together
// into SetValues.
Handle<AnchoredWidget> UIFactory::CreateAnchoredWidget(engine::GameObject* parent, const std::string& name, int32_t a,
                                                       int32_t b, int32_t c, int32_t x, int32_t y, int32_t p,
                                                       int32_t q) {
    Handle<AnchoredWidget> widget = AddChildComponent<AnchoredWidget>(parent, 0, 0, 0);
    widget->SetExtent(p, q);
    widget->SetValues(a, b, c);
    widget->SetPosition(x, y, 0);
    widget->gameObject()->SetName(name);
    return widget;
}

Handle<TargetHolderWidget> UIFactory::CreateTargetWidget(engine::GameObject* parent, engine::Value target, int x,
                                                         int y) {
    Handle<TargetHolderWidget> widget = AddChildComponent<TargetHolderWidget>(parent, float(x), float(y), 0);
    // SetTarget also raises the rebuild flag, even for an empty target, so the widget comes back
    // already marked for a rebuild.
    widget->SetTarget(std::move(target));
    return widget;
}

Handle<TweenParams> UIFactory::CreateTweenParams(engine::GameObject* parent) {
    return AddChildComponent<TweenParams>(parent, 0, 0, 0);
}

Handle<NamedValueView> UIFactory::CreateNamedChild(engine::GameObject* parent, engine::Value value,
                                                   const std::string& name, float x, float y, float z) {
    Handle<NamedValueView> view = AddChildComponent<NamedValueView>(parent, x, y, z);
    view->gameObject()->SetName(name);
    // The value arrives after the component was added, so code that runs during the adding still
    // sees the default value.
    view->value = std::move(value);
    return view;
}

Handle<NamedChildView> UIFactory::CreateNamedChildB(engine::GameObject* parent, const std::string& name, float x,
                                                    float y, float z) {
    Handle<NamedChildView> view = AddChildComponent<NamedChildView>(parent, x, y, z);
    view->gameObject()->SetName(name);
    return view;
}

// The parent and position count only when the instance is made. After a first call with (10, 20),
// a second call with another parent and (30, 40) returns the existing object without moving it. A
// registered handle that yields null counts as none, and a new instance takes its place.
Handle<SharedInstanceView> UIFactory::GetOrAddChildComponent(engine::GameObject* parent, int x, int y) {
    Handle<SharedInstanceView> found = TypeInstanceRegistry::Find<SharedInstanceView>();
    if (!found) {
        found = AddChildComponent<SharedInstanceView>(parent, float(x), float(y), 0);
        // Register does not count, while Use below does: three calls starting from a zero count
        // leave uses at 2.
        TypeInstanceRegistry::Register(found);
        return found;
    }
    TypeInstanceRegistry::Use(found);
    return found;
}

// x and y serve twice, as the position and as the first two ints: x 5, y 7, c 2 gives position (5,
// 7, 0) and the ints 5, 7, 2.
Handle<IntTripleView> UIFactory::CreateIntTripleChild(engine::GameObject* parent, engine::Value value, int x, int y,
                                                      int c) {
    Handle<IntTripleView> view = AddChildComponent<IntTripleView>(parent, float(x), float(y), 0);
    view->SetInts(x, y, c);
    view->value = std::move(value);
    view->gameObject()->SetName(kIntTripleName);
    return view;
}

}  // namespace ui
