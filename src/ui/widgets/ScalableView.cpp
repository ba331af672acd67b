/*
 * Shows models out of asset bundles, and also holds a factory for UI elements, a level badge and a
 * probe for lists. A ScalableView asks the resource loader for a path and does the rest in
 * OnModelLoaded, which replaces the old copy, resets the new one's local transform and then calls
 * back. The badge takes its depth and size when it starts, while its value can change later. The
 * probe builds its list in the first update that finds a UI root and handles mouse presses from
 * the next one on.
 */
#include "ui/widgets/ScalableView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/FactoryViews.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace ui {

// The model a bundle holds is named after the bundle without its whole
// extension: the project's bundles end in ".iphone.assetbundle" (and the
// other platforms' extensions), and "x.iphone.assetbundle" holds the model
// "x". Cutting only at the last dot would ask for "x.iphone", which no
// bundle holds, and the view (the loading screen's art among them) would
// stay empty. Other paths lose what follows their last dot.
std::string ScalableView::ModelNameOf(const std::string& path) {
    std::size_t slash = path.rfind(kPathSeparator);
    std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    // The first match wins, so an extension that is the tail of another has to come after it in
    // this list.
    for (const char* extension : {framework::AssetPaths::IPhoneBundleExtension, framework::AssetPaths::BundleExtension,
                                  framework::AssetPaths::WebBundleExtension}) {
        const std::string_view e(extension);
        // The strict comparison keeps a segment that is nothing but an extension from being cut to
        // an empty name.
        if (last.size() > e.size() && last.ends_with(e)) return last.substr(0, last.size() - e.size());
    }
    // For other paths "a/b.prefab" gives "b", and a segment without a dot is returned whole.
    std::size_t dot = last.rfind(kExtensionSeparator);
    return dot == std::string::npos ? last : last.substr(0, dot);
}

void ScalableView::SetAssetPath(const std::string& path) {
    if (path == assetPath) return;
    // Release reads assetPath, so it has to run before the new path is stored, or the old bundle
    // would not be given back. The old model stays in view until OnModelLoaded replaces it.
    Release();
    assetPath = path;
    framework::ResourceLoader::Instance().LoadBundle(path, framework::LoadCallback(this, &ScalableView::OnModelLoaded),
                                                     {}, {}, {}, 2);
}

void ScalableView::Release() {
    if (assetPath.empty()) return;
    // The callback passed here is the same one the load was requested with, so the two calls have
    // to be changed together.
    framework::ResourceLoader::Instance().ReleasePath(assetPath,
                                                      framework::LoadCallback(this, &ScalableView::OnModelLoaded));
}

void ScalableView::SetLocalPosition(float x, float y, float z) {
    transform()->SetLocalPosition(engine::Vector3(x, y, z));
}

void ScalableView::SetLocalScale(float x, float y, float z) { transform()->SetLocalScale(engine::Vector3(x, y, z)); }

void ScalableView::OnModelLoaded(framework::LoadParam& asset) {
    // The load can finish after the view was destroyed. The bundle is then given back and the
    // function leaves before it touches the object or its transform.
    if (IsDestroyed()) {
        modelInstance = nullptr;
        Release();
        return;
    }
    if (modelInstance) engine::Object::Destroy(modelInstance.get());
    modelInstance = nullptr;
    // A set prefabName picks one object out of a bundle that holds several; otherwise the path
    // decides. The view's own object takes this name even if no model is found.
    const std::string name = prefabName.empty() ? ModelNameOf(asset.path) : prefabName;
    gameObject()->SetName(name);
    if (!asset.bundle) return;
    engine::Handle<engine::GameObject> copy = asset.bundle->InstantiateGameObject(name);
    // Without a bundle or a matching object the view stays empty and onLoaded is not called, so a
    // caller cannot count on the callback.
    if (!copy) return;
    modelInstance = copy;
    engine::Transform* t = copy->transform();
    t->SetParent(transform(), false);
    // No rotation: the identity (a quaternion of all zeros is no rotation
    // at all).
    t->SetLocalRotation(engine::Quaternion::identity);
    // The prefab's own scale and position are overwritten, so size and place come only from the
    // view, through SetLocalScale and SetLocalPosition.
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    GameObjectUtil::RefreshShaders(t, false);
    // This comes last, so that the callback finds modelInstance set and in place.
    if (onLoaded) onLoaded();
}

namespace {

engine::Handle<engine::GameObject>& Holder() {
    static engine::Handle<engine::GameObject> holder;
    return holder;
}

}  // namespace

engine::GameObject* UIElementPool::GetHolder() {
    // The holder is made on the first request, and again on the first request after Reset has
    // dropped it.
    if (!Holder()) Holder() = engine::GameObject::Create(kHolderName);
    return Holder().get();
}

engine::Handle<uikit::UILabel> UIElementPool::GetLabel(engine::GameObject* parent, int32_t x, int32_t y) {
    return UIFactory::AddChildComponent<uikit::UILabel>(parent, float(x), float(y), 0);
}

engine::Handle<uikit::UIAtlasSprite> UIElementPool::GetSprite(engine::GameObject* parent, int32_t x, int32_t y) {
    return UIFactory::AddChildComponent<uikit::UIAtlasSprite>(parent, float(x), float(y), 0);
}

engine::Handle<SpriteButton> UIElementPool::GetSpriteButton(engine::GameObject* parent, int32_t x, int32_t y) {
    return UIFactory::AddChildComponent<SpriteButton>(parent, float(x), float(y), 0);
}

void UIElementPool::Reset() { Holder() = nullptr; }

// From 100 on the number runs in rounds of 1 to 100, so 200 shows 1 and 250 shows 51. The added 1
// keeps full hundreds from giving 0, which would show the empty badge.
int32_t RatingView::Shown(int32_t v) { return v > 99 ? v % 100 + 1 : v % 100; }

void RatingView::Start() {
    sprite = gameObject()->AddComponent<uikit::UIAtlasSprite>();
    gameObject()->SetName(kSpriteName);
    sprite->SetAtlas(UIAssets::GetAtlasB());
    // Depth and size are read only in Start, so SetDepth and SetSize have to be called before it.
    sprite->SetDepth(depth);
    sprite->SetDimensions(width, height);
    digits = UIFactory::AddChildComponent<SpriteNumber>(gameObject(), -10, -2, 0);
    // Two above the badge, so that the digits are drawn over it.
    digits->depth = depth + 2;
    digits->gameObject()->SetName(kDigitsName);
    digits->spacing = kDigitSpacing;
    digits->prefix = kDigitPrefix;
    // The digits stay hidden until SetValue gets a number other than 0.
    digits->gameObject()->SetActive(false);
    SetValue(value);
}

void RatingView::SetValue(int32_t v) {
    const int32_t shown = Shown(v);
    value = shown;
    // Before Start there is no sprite, so the call only stores the number.
    if (!sprite) return;
    if (shown == 0) {
        sprite->SetSpriteName(kRatingEmptySprite);
        if (digits) digits->gameObject()->SetActive(false);
        return;
    }
    sprite->SetSpriteName(kRatingSprite);
    if (digits) {
        digits->gameObject()->SetActive(true);
        digits->SetNumber(shown, "");
    }
}

// ------------------------------------------------------------ ListProbe

void ListProbe::Prepare() {
    LiteralTable::Fill();
    engine::Screen::SetLockCursor(false);
}

std::string ListProbe::FormatWithInt(int32_t n, const std::string& s) { return std::to_string(n) + s; }

std::string ListProbe::FormatWithCallback(const ListProbeCallback& f, const std::string& s) const {
    // An empty std::function would throw when called, so it counts as empty text. With
    // FormatWithInt as f and "x" as s the result is "1samplex".
    return (f ? f(1, kSampleText) : std::string()) + s;
}

void ListProbe::Update() {
    if (!initialised) {
        engine::GameObject* root = GameObjectUtil::FindCached1();
        if (root == nullptr) return;  // no UI root yet: the next frame tries again
        list = UIFactory::CreateCellScrollList(root);
        list->SetData(std::vector<engine::Value>(kSampleCount, engine::Value(std::string(kSampleText))));
        callback = &ListProbe::FormatWithInt;
        list->callback = callback;
        // Set only once the list is complete, so that the early return for a missing root leads to
        // another try.
        initialised = true;
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    if (now - timer > 5.0f) timer = now + 10000.0f;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Handle<engine::Camera> camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    // A ray that hits nothing leaves hitPoint at the last hit, and without a main camera the press
    // is ignored.
    if (engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) hitPoint = hit.point;
}

}  // namespace ui
