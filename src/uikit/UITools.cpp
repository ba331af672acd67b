/*
 * Shared helpers for the UI kit, covering object creation and removal, layers, cameras, depths,
 * active state, building a UI root, sound, saved files, downloads and text. Little is kept between
 * calls: the buffer behind the camera point functions, the sound volume with its cached listener,
 * and the list of resize callbacks. Depth changes go through AdjustDepth, whose return code
 * selects which kind of depth is then renumbered. CreateUI builds on the other helpers to find or
 * make a root, a camera and a panel. File access passes the same platform and name checks for
 * saving and loading.
 */
#include "uikit/UITools.h"

#include <cstdint>
#include <exception>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/input/Screen.h"
#include "engine/io/Download.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Physics.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIDebugOverlay.h"
#include "uikit/UIElement.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIScreenAnchor.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace uikit {

using engine::GameObject;
using engine::Handle;
using engine::Mathf;
using engine::Transform;
using engine::Vector3;

namespace {

// Result buffer shared by the side and corner functions, which return a pointer into it. The next
// call to any of them overwrites it, so copy the points before asking for another set.
Vector3 g_cameraSides[4];

// The loaded flag tells whether volume already holds the real setting or just the default. The
// listener is a cache that PlaySound tests before each use.
struct SoundState {
    bool loaded = false;
    float volume = 1.0f;
    Handle<engine::AudioListener> listener;
};
// A static inside the function is built on first use, so code running during static initialisation
// elsewhere can already call this.
SoundState& Sound() {
    static SoundState s;
    return s;
}

}  // namespace

engine::Multicast<void()>& ScreenResized() {
    static engine::Multicast<void()> resized;
    return resized;
}

// --- objects and components ---------------------------------------------------

Handle<GameObject> UITools::AddChild(GameObject* parent, bool) {
    Handle<GameObject> go = GameObject::Create();
    if (parent != nullptr) {
        Transform* t = go->transform();
        t->SetParent(parent->transform(), false);
        // The local transform is written out after parenting, so the child sits at the parent's
        // origin, unrotated and at scale 1.
        t->SetLocalPosition(Vector3(0, 0, 0));
        t->SetLocalRotation(engine::Quaternion::identity);
        t->SetLocalScale(Vector3(1, 1, 1));
        go->SetLayer(parent->layer());
    }
    return go;
}

// The name registered with reflection wins; an unregistered type falls back to a name made from
// its type_info.
std::string UITools::TypeNameOf(const std::type_info& type) {
    if (const engine::TypeInfo* t = engine::Reflection::FindType(type)) return t->name();
    return engine::ShortTypeName(type);
}

// Removes one leading "UI" and nothing further in: "UIAtlasSprite" becomes "AtlasSprite", while
// "MyUI" stays as it is.
std::string UITools::StripTypeName(std::string name) {
    if (name.rfind("UI", 0) == 0) name.erase(0, 2);
    return name;
}

std::string UITools::GetTypeName(const engine::Object* obj) {
    if (obj == nullptr) return "Null";
    return StripTypeName(obj->GetTypeName());
}

GameObject* UITools::GetRoot(GameObject* go) { return go->transform()->root()->gameObject(); }

// Climbs from the child upwards and counts a transform as its own child. CreateUI relies on that
// when the panel sits on the very object being attached.
bool UITools::IsChild(const Transform* parent, const Transform* child) {
    if (parent == nullptr || child == nullptr) return false;
    for (const Transform* t = child; t != nullptr; t = t->parent())
        if (t == parent) return true;
    return false;
}

// Builds the path from the object upwards by putting each parent in front, giving for example
// "Root/Panel/Button". The object must not be null; GetHierarchyPath accepts null and returns an
// empty string.
std::string UITools::GetHierarchy(const GameObject* obj) {
    std::string path = obj->name();
    for (Transform* t = obj->transform()->parent(); t != nullptr; t = t->parent()) path = t->name() + "/" + path;
    return path;
}

std::string UITools::GetHierarchyPath(const GameObject* go) { return go == nullptr ? std::string() : GetHierarchy(go); }

// A null template or a failed copy gives an empty handle, so callers must test the result. Without
// a parent the copy keeps its own transform and layer.
Handle<GameObject> UITools::AddChildCopy(GameObject* parent, GameObject* templ) {
    if (templ == nullptr) return {};
    Handle<GameObject> copy = engine::Object::Instantiate(Handle<GameObject>(templ));
    if (!copy) return {};
    if (parent != nullptr) {
        Transform* t = copy->transform();
        t->SetParent(parent->transform(), false);
        t->SetLocalPosition(Vector3(0, 0, 0));
        t->SetLocalRotation(engine::Quaternion::identity);
        t->SetLocalScale(Vector3(1, 1, 1));
        copy->SetLayer(parent->layer());
    }
    return copy;
}

void UITools::DestroyObject(engine::Object* obj) {
    if (obj == nullptr) return;
    if (engine::Application::isPlaying()) {
        // Destruction is deferred while playing, so a game object is detached at once; otherwise
        // its old parent would go on counting it as a child until then. Components have no parent
        // link and skip this step.
        if (auto* go = dynamic_cast<GameObject*>(obj)) go->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(obj);
    } else {
        engine::Object::DestroyImmediate(obj);
    }
}

void UITools::NotifyElementsInChildren(GameObject* go) {
    if (go == nullptr) return;
    for (const Handle<UIAnchoredRect>& rect : go->GetComponentsInChildren<UIAnchoredRect>(false))
        if (rect) rect->ParentHasChanged();
}

void UITools::SetLayer(GameObject* go, int layer) {
    go->SetLayer(layer);
    SetChildLayer(go->transform(), layer);
}

// Changes all descendants but not the transform passed in; SetLayer handles the top object itself.
void UITools::SetChildLayer(Transform* t, int layer) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        c->gameObject()->SetLayer(layer);
        SetChildLayer(c, layer);
    }
}

bool UITools::GetActive(const GameObject* go) { return go != nullptr && !go->IsDestroyed() && go->activeInHierarchy(); }

// Accepts null, and tests for it and for destruction before anything else is read from the
// behaviour. It must be enabled and its object active all the way up.
bool UITools::GetActiveBehaviour(const engine::Behaviour* b) {
    return b != nullptr && !b->IsDestroyed() && b->enabled() && b->gameObject() != nullptr &&
           b->gameObject()->activeInHierarchy();
}

Vector3 UITools::Round(const Vector3& v) { return Vector3(Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)); }

void UITools::Destroy(engine::Object* obj) {
    if (obj == nullptr || obj->IsDestroyed()) return;
    // Deferred for every kind of object: a material or mesh given up in the
    // middle of a frame stays usable to the end of that frame.
    engine::Object::Destroy(obj);
}

void UITools::Broadcast(std::string_view funcName) {
    // Each handle is tested on its turn, because a handler that ran earlier may have destroyed an
    // object later in the list.
    for (const Handle<GameObject>& go : engine::FindObjectsOfType<GameObject>())
        if (go) go->SendMessage(funcName, engine::SendMessageOptions::DontRequireReceiver);
}

void UITools::Broadcast(std::string_view funcName, const engine::Value& param) {
    for (const Handle<GameObject>& go : engine::FindObjectsOfType<GameObject>())
        if (go) go->SendMessage(funcName, param, engine::SendMessageOptions::DontRequireReceiver);
}

engine::Camera* UITools::FindCameraForLayer(int layer) {
    // Masking with 31 keeps the shift within 0 to 31, and shifting an unsigned 1 keeps layer 31
    // well defined. Layer 5 gives the mask 32.
    const int mask = int(1u << unsigned(layer & 31));
    // Event cameras are asked first, in the order their list holds them, then the main camera,
    // then any other. The first one whose mask includes the layer wins, and null means none draws
    // it.
    if (auto* events = engine::Service<IUIEventCameras>::Get())
        for (engine::Camera* cam : events->Cameras())
            if (cam != nullptr && (cam->cullingMask() & mask) != 0) return cam;
    if (Handle<engine::Camera> main = engine::Camera::main(); main && (main->cullingMask() & mask) != 0)
        return main.get();
    // Every camera on an active object, in creation order: the cameras'
    // own registry, not a search through every component.
    for (engine::Camera* cam : engine::Camera::All())
        if (cam != nullptr && !cam->IsDestroyed() && cam->gameObject() != nullptr &&
            cam->gameObject()->activeInHierarchy() && (cam->cullingMask() & mask) != 0)
            return cam;
    return nullptr;
}

namespace {
// Turns four viewport points into world space at the given distance from the camera, or into the
// space of relativeTo when one is passed.
const Vector3* ViewPoints(const engine::Camera& cam, float depth, const Transform* relativeTo,
                          const engine::Vector2 (&points)[4]) {
    for (int i = 0; i < 4; ++i) {
        Vector3 p = cam.ViewportToWorldPoint(Vector3(points[i].x, points[i].y, depth));
        g_cameraSides[i] = relativeTo != nullptr ? relativeTo->InverseTransformPoint(p) : p;
    }
    return g_cameraSides;
}
// Order of the results: left, top, right, bottom.
constexpr engine::Vector2 kSides[4] = {{0, 0.5f}, {0.5f, 1}, {1, 0.5f}, {0.5f, 0}};
// Order of the results: bottom left, top left, top right, bottom right.
constexpr engine::Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
}  // namespace

const Vector3* UITools::GetCameraSides(const engine::Camera& cam, const Transform* relativeTo) {
    // Without a depth, the points are taken halfway between the clip planes: near 0.1 and far 4
    // give 2.05.
    return GetCameraSides(cam, Mathf::Lerp(cam.nearClipPlane(), cam.farClipPlane(), 0.5f), relativeTo);
}
const Vector3* UITools::GetCameraSides(const engine::Camera& cam, float depth, const Transform* relativeTo) {
    return ViewPoints(cam, depth, relativeTo, kSides);
}
const Vector3* UITools::GetCameraCorners(const engine::Camera& cam, const Transform* relativeTo) {
    return GetCameraCorners(cam, Mathf::Lerp(cam.nearClipPlane(), cam.farClipPlane(), 0.5f), relativeTo);
}
const Vector3* UITools::GetCameraCorners(const engine::Camera& cam, float depth, const Transform* relativeTo) {
    return ViewPoints(cam, depth, relativeTo, kCorners);
}

// Multiplies the colour by its alpha and keeps the alpha: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
// 0.5). At alpha 1 the product would change nothing.
engine::Color UITools::ApplyPMA(const engine::Color& c) {
    if (c.a == 1.0f) return c;
    return engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
}

// --- elements, depth and active state -----------------------------------------

void UITools::PrepareWidget(UIElement& element, GameObject* parent, int depth) {
    // Gives a fresh element a starting size of 100 by 100. The parent's layer is read, so it must
    // not be null here.
    element.SetWidth(100);
    element.SetHeight(100);
    element.SetDepth(depth);
    element.gameObject()->SetLayer(parent->layer());
}

Handle<UIAtlasSprite> UITools::AddSprite(GameObject* parent, UISpriteAtlas* atlas, const std::string& spriteName) {
    // The record is looked up only to choose the type: one with a border is drawn sliced. A
    // missing atlas or record gives a simple sprite, which still receives the name.
    std::shared_ptr<UISpriteRecord> record = atlas != nullptr ? atlas->GetSprite(spriteName) : nullptr;
    Handle<UIAtlasSprite> sprite = CreateWidget<UIAtlasSprite>(parent);
    sprite->SetSpriteType(record && record->HasBorder() ? UISpriteType::Sliced : UISpriteType::Simple);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(spriteName);
    return sprite;
}

int UITools::NextWidgetDepth(GameObject* go) { return NextWidgetDepthSkippingColliders(go, false); }

// Starting from -1 makes the answer 0 when no element is found; depths 2 and 5 give 6. With
// skipColliders, elements on other objects that have a collider are passed over, but those on the
// object itself still count.
int UITools::NextWidgetDepthSkippingColliders(GameObject* go, bool skipColliders) {
    if (go == nullptr) engine::ThrowMissingReference();
    int m = -1;
    for (const Handle<UIElement>& h : go->GetComponentsInChildren<UIElement>(false)) {
        UIElement* e = h.get();
        if (e == nullptr) continue;
        if (skipColliders && e->gameObject() != go && e->gameObject()->GetComponent<engine::Collider>()) continue;
        m = std::max(m, e->depth);
    }
    return m + 1;
}

namespace {
// Goes by each child's own active flag and never looks at the object itself or its parents, so the
// result does not change when a branch higher up is switched off.
void HighestShownDepth(GameObject* go, int& m) {
    for (const Handle<UIElement>& h : go->GetComponents<UIElement>())
        if (const UIElement* e = h.get()) m = std::max(m, e->depth);
    const Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* child = t->GetChild(i)->gameObject(); child->activeSelf()) HighestShownDepth(child, m);
}
}  // namespace

int UITools::NextWidgetDepthAsShown(GameObject* go) {
    if (go == nullptr) engine::ThrowMissingReference();
    int m = -1;
    HighestShownDepth(go, m);
    return m + 1;
}

// An element on the object itself decides alone. Otherwise the lowest raycast depth among the
// enabled elements below is used.
int UITools::RaycastDepth(GameObject* go) {
    if (go == nullptr) engine::ThrowMissingReference();
    if (Handle<UIElement> own = go->GetComponent<UIElement>()) return own->GetRaycastDepth();
    std::vector<Handle<UIElement>> elements = go->GetComponentsInChildren<UIElement>(false);
    if (elements.empty()) return 0;
    // This start value is also the result when elements exist but all are disabled; 0 is returned
    // only when there are none.
    int best = 2147483647;
    for (const Handle<UIElement>& h : elements)
        if (UIElement* e = h.get(); e != nullptr && e->enabled()) best = std::min(best, e->GetRaycastDepth());
    return best;
}

// The return value tells the caller what was moved: 0 nothing, 1 panels, 2 elements. A panel on
// the object itself means that it and the panels below move, while element depths stay untouched.
int UITools::AdjustDepth(GameObject* go, int adjustment) {
    if (go == nullptr) return 0;
    if (go->GetComponent<UIRenderPanel>()) {
        for (const Handle<UIRenderPanel>& p : go->GetComponentsInChildren<UIRenderPanel>(true))
            if (p) p->SetDepth(engine::Add32(p->depth, adjustment));
        return 1;
    }
    for (const Handle<UIElement>& e : go->GetComponentsInChildren<UIElement>(true))
        if (e) e->SetDepth(engine::Add32(e->depth, adjustment));
    return 2;
}

void UITools::BringForward(GameObject* go) {
    // The step of 1000 lifts the object past everything less than 1000 above it, and renumbering
    // then closes the gap. For elements at 0, 1 and 2, bringing the first forward gives 1000, 1, 2
    // and ends as 2, 0, 1.
    int r = AdjustDepth(go, 1000);
    if (r == 2)
        NormalizeElementDepths();
    else if (r == 1)
        NormalizePanelDepths();
}

void UITools::PushBack(GameObject* go) {
    int r = AdjustDepth(go, -1000);
    if (r == 2)
        NormalizeElementDepths();
    else if (r == 1)
        NormalizePanelDepths();
}

void UITools::NormalizeDepths() {
    NormalizeElementDepths();
    NormalizePanelDepths();
}

// Renumbers the depths of active elements from 0 without gaps. Elements sharing a depth go on
// sharing one: -998, 0, 0, 7 becomes 0, 1, 1, 2. Inactive elements are not collected and keep
// their old numbers.
void UITools::NormalizeElementDepths() {
    UIFastList<Handle<UIElement>> list;
    for (const Handle<UIElement>& e : FindActive<UIElement>()) list.Add(e);
    if (list.size == 0) return;
    // The loop below only compares neighbours, so it needs elements of equal depth to stand
    // together.
    list.Sort([](const Handle<UIElement>& a, const Handle<UIElement>& b) { return UIElement::FullCompareFunc(a, b); });
    int next = 0, current = list.buffer[0]->depth;
    for (const Handle<UIElement>& e : list) {
        // Here current holds the old depth of the group, so each element's depth must be read
        // before SetDepth replaces it.
        if (e->depth != current) {
            current = e->depth;
            ++next;
        }
        e->SetDepth(next);
    }
}

// Same numbering as for elements, applied to the active panels.
void UITools::NormalizePanelDepths() {
    UIFastList<Handle<UIRenderPanel>> list;
    for (const Handle<UIRenderPanel>& p : FindActive<UIRenderPanel>()) list.Add(p);
    if (list.size == 0) return;
    list.Sort([](const Handle<UIRenderPanel>& a, const Handle<UIRenderPanel>& b) {
        return UIRenderPanel::CompareByDepth(a, b);
    });
    int next = 0, current = list.buffer[0]->depth;
    for (const Handle<UIRenderPanel>& p : list) {
        if (p->depth != current) {
            current = p->depth;
            ++next;
        }
        p->SetDepth(next);
    }
}

void UITools::SetActive(GameObject* go, bool state, bool compatibilityMode) {
    if (go == nullptr || go->IsDestroyed()) return;
    if (state) {
        // Activation comes first; CallCreatePanel then walks the whole branch so that elements can
        // find or make their panel.
        Activate(go->transform(), compatibilityMode);
        CallCreatePanel(go->transform());
    } else {
        Deactivate(go->transform());
    }
}

void UITools::Activate(Transform* t, bool compatibilityMode) {
    if (t == nullptr) engine::ThrowMissingReference();
    t->gameObject()->SetActive(true);
    if (!compatibilityMode) return;
    // In compatibility mode one child already switched on is taken as a sign that the children's
    // states are deliberate, and they are left alone. Only when all are off is each switched on,
    // with the same test applied further down.
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->activeSelf()) return;
    for (int i = 0; i < t->childCount(); ++i) Activate(t->GetChild(i), true);
}

void UITools::Deactivate(Transform* t) {
    if (t == nullptr) engine::ThrowMissingReference();
    t->gameObject()->SetActive(false);
}

// Visits every child whatever its active state, calling CreatePanel on each object that has an
// element.
void UITools::CallCreatePanel(Transform* t) {
    if (t == nullptr) engine::ThrowMissingReference();
    if (Handle<UIElement> e = t->gameObject()->GetComponent<UIElement>()) e->CreatePanel();
    for (int i = 0; i < t->childCount(); ++i) CallCreatePanel(t->GetChild(i));
}

// The object's own active state stays as it is, and CallCreatePanel is not run for the children.
void UITools::SetActiveChildren(GameObject* go, bool state) {
    if (go == nullptr) engine::ThrowMissingReference();
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (state)
            Activate(t->GetChild(i));
        else
            Deactivate(t->GetChild(i));
    }
}

void UITools::SetActiveSelf(GameObject* go, bool state) { go->SetActive(state); }

void UITools::MakePixelPerfect(Transform* t) {
    if (t == nullptr) engine::ThrowMissingReference();
    if (Handle<UIElement> e = t->gameObject()->GetComponent<UIElement>()) e->MakePixelPerfect();
    // Objects with a screen anchor or a screen root keep their position and scale; only the others
    // are rounded, so a local x of 12.4 becomes 12. The children are visited in either case.
    if (!t->gameObject()->GetComponent<UIScreenAnchor>() && !t->gameObject()->GetComponent<UIScreenRoot>()) {
        t->SetLocalPosition(Round(t->localPosition()));
        t->SetLocalScale(Round(t->localScale()));
    }
    for (int i = 0; i < t->childCount(); ++i) MakePixelPerfect(t->GetChild(i));
}

// --- UI root ------------------------------------------------------------------

Handle<UIRenderPanel> UITools::CreateUI(Transform* trans, bool advanced3D, int layer) {
    // A root above the given transform is preferred, then the first live one in the list of all
    // roots. A new root is made only when both searches fail, so layer and scaling style have no
    // effect on an existing one.
    Handle<UIScreenRoot> root = trans != nullptr ? FindInParents<UIScreenRoot>(trans->gameObject()) : nullptr;
    if (!root)
        for (const Handle<UIScreenRoot>& r : UIScreenRoot::allRoots())
            if (r) {
                root = r;
                break;
            }
    if (!root) {
        Handle<GameObject> go = AddChild(nullptr);
        root = go->AddComponent<UIScreenRoot>();
        // A layer of -1 asks for the layer to be found by name, with a second name tried when the
        // first is not defined.
        if (layer == -1) {
            layer = engine::LayerMask::NameToLayer(kUILayerName);
            if (layer == -1) layer = engine::LayerMask::NameToLayer(kFallbackLayerName);
        }
        go->SetLayer(layer);
        if (advanced3D) {
            go->SetName("UI Root (3D)");
            root->scalingStyle = ScreenScalingStyle::FixedHeight;
        } else {
            go->SetName("UI Root");
            root->scalingStyle = ScreenScalingStyle::FitScreen;
        }
    }
    // A panel already under the root is reused, and no camera is then created or altered.
    Handle<UIRenderPanel> panel = root->gameObject()->GetComponentInChildren<UIRenderPanel>();
    if (!panel) {
        const int mask = int(1u << unsigned(root->gameObject()->layer() & 31));
        float depth = -1.0f;
        bool cleared = false;
        // Existing active cameras stop drawing the UI layer, or the interface would appear twice.
        // The same pass notes the highest camera depth and whether some camera already clears the
        // background.
        for (const Handle<engine::Camera>& c : FindActive<engine::Camera>()) {
            if (!c) continue;
            if (c->clearFlags() == engine::CameraClearFlags::SolidColor ||
                c->clearFlags() == engine::CameraClearFlags::Skybox)
                cleared = true;
            depth = std::max(depth, c->depth());
            c->SetCullingMask(c->cullingMask() & ~mask);
        }
        // Created after the loop, so the new camera is not among those that lose the UI layer.
        Handle<engine::Camera> cam = AddChildComponent<engine::Camera>(root->gameObject());
        // When another camera fills the background, clearing depth alone keeps its picture visible
        // behind the interface. With none, this camera has to paint the background itself.
        cam->SetClearFlags(cleared ? engine::CameraClearFlags::Depth : engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        cam->SetCullingMask(mask);
        // Draws after every camera seen above: depths 0 and 3 give 4, and no cameras at all give
        // 0.
        cam->SetDepth(depth + 1.0f);
        // The event camera joins the camera list sorted by depth as it is
        // enabled, so it comes after the depth is set: a later root's camera
        // is then asked first.
        if (auto* events = engine::Service<IUIEventCameras>::Get()) events->AddEventCamera(*cam->gameObject());
        if (advanced3D) {
            cam->SetNearClipPlane(0.1f);
            cam->SetFarClipPlane(4.0f);
            cam->transform()->SetLocalPosition(Vector3(0, 0, -700));
        } else {
            cam->SetOrthographic(true);
            // An orthographic size of 1 makes the view two units high, and the negative near plane
            // lets it include objects slightly behind the camera.
            cam->SetOrthographicSize(1.0f);
            cam->SetNearClipPlane(-10.0f);
            cam->SetFarClipPlane(10.0f);
        }
        // A listener is added only when none is active, so that there are not two at once.
        if (FindActive<engine::AudioListener>().empty()) cam->gameObject()->AddComponent<engine::AudioListener>();
        panel = root->gameObject()->AddComponent<UIRenderPanel>();
    }
    if (trans != nullptr) {
        // The whole hierarchy that contains the transform is moved, not just the transform.
        trans = trans->root();
        // When that hierarchy already contains the panel, parenting it to the panel would make a
        // loop. Its top object gets a panel component instead, and that one is returned.
        if (IsChild(trans, panel->transform())) return trans->gameObject()->AddComponent<UIRenderPanel>();
        trans->SetParent(panel->transform(), false);
        trans->SetLocalScale(Vector3(1, 1, 1));
        trans->SetLocalPosition(Vector3(0, 0, 0));
        // Everything now below the panel takes its layer, since the UI camera draws only the layer
        // of the root.
        SetChildLayer(panel->transform(), panel->gameObject()->layer());
    }
    return panel;
}

// --- sound --------------------------------------------------------------------

float UITools::GetSoundVolume() {
    // The preference is read once and kept in memory; 1 is used when none is stored.
    SoundState& s = Sound();
    if (!s.loaded) {
        s.loaded = true;
        s.volume = engine::PlayerPrefs::GetFloat(kSoundVolumeKey, 1.0f);
    }
    return s.volume;
}

void UITools::SetSoundVolume(float value) {
    SoundState& s = Sound();
    if (s.volume == value) return;
    // Marks the value as current, so GetSoundVolume does not go back to the preferences.
    s.loaded = true;
    s.volume = value;
    engine::PlayerPrefs::SetFloat(kSoundVolumeKey, value);
}

// Forgets the cached volume and listener but leaves the stored preference, which the next
// GetSoundVolume reads again.
void UITools::ResetSoundState() { Sound() = SoundState{}; }

Handle<engine::AudioSource> UITools::PlaySound(const Handle<engine::AudioClip>& clip, float volume, float pitch) {
    // The requested volume is scaled by the user's setting, and a product of 0.01 or less plays
    // nothing: 0.02 at a setting of 0.4 gives 0.008. Callers must expect an empty handle.
    volume *= GetSoundVolume();
    if (!clip || volume <= 0.01f) return nullptr;
    SoundState& s = Sound();
    // The cached listener is kept while it is active. After that any listener in the scene is
    // taken, and as a last resort one is added to the main camera or to any camera found.
    if (!GetActiveBehaviour(s.listener.get())) {
        s.listener = engine::FindObjectOfType<engine::AudioListener>();
        if (!s.listener) {
            Handle<engine::Camera> cam = engine::Camera::main();
            if (!cam) cam = engine::FindObjectOfType<engine::Camera>();
            if (cam) s.listener = cam->gameObject()->AddComponent<engine::AudioListener>();
        }
    }
    engine::AudioListener* l = s.listener.get();
    // Tested again because the search may have returned a listener that is disabled or on an
    // inactive object.
    if (l != nullptr && l->enabled() && GetActive(l->gameObject())) {
        // All sounds share one source on the listener's object. The pitch is set on that source,
        // not passed along with the single clip.
        Handle<engine::AudioSource> source = l->gameObject()->GetComponent<engine::AudioSource>();
        if (!source) source = l->gameObject()->AddComponent<engine::AudioSource>();
        source->SetPitch(pitch);
        source->PlayOneShot(clip, volume);
        return source;
    }
    return nullptr;
}

// --- files --------------------------------------------------------------------

bool UITools::HasFileAccess() {
    // The two web-player platforms have no file access.
    const engine::RuntimePlatform p = engine::Application::platform();
    return p != engine::RuntimePlatform::OSXWebPlayer && p != engine::RuntimePlatform::WindowsWebPlayer;
}

// Accepts a single name that stays directly in the storage folder: "save.dat" passes,
// "slots/save.dat" and ".." do not. Both slash characters are refused on every platform, and so is
// a zero byte, where C string functions would end the name.
bool UITools::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

bool UITools::SaveFile(std::string_view fileName, const std::optional<std::vector<uint8_t>>& bytes) {
    if (!HasFileAccess()) return false;
    if (!IsPlainFileName(fileName)) {
        engine::Debug::LogError("UITools.SaveFile: '" + std::string(fileName) + "' is not a plain file name");
        return false;
    }
    auto root = engine::Files::RootPath(engine::FileRoot::Persistent);
    // No value means delete, and deleting a file that does not exist counts as success. An empty
    // vector is different: it is passed on and written as a file without content.
    if (!bytes) {
        if (engine::Files::Exists(root, fileName)) engine::Files::Delete(root, fileName);
        return true;
    }
    std::string error;
    if (!engine::Files::WriteBytes(root, fileName, *bytes, &error)) {
        UIDebugOverlay::Log({std::string_view(error)});
        return false;
    }
    return true;
}

// A refused name, a missing file and a directory all give an empty optional, so the caller cannot
// tell them apart from the result alone.
std::optional<std::vector<uint8_t>> UITools::LoadFile(std::string_view fileName) {
    if (!HasFileAccess()) return std::nullopt;
    if (!IsPlainFileName(fileName)) {
        engine::Debug::LogError("UITools.LoadFile: '" + std::string(fileName) + "' is not a plain file name");
        return std::nullopt;
    }
    auto root = engine::Files::RootPath(engine::FileRoot::Persistent);
    if (!engine::Files::Exists(root, fileName) || engine::Files::IsDirectory(root, fileName)) return std::nullopt;
    return engine::Files::ReadBytes(root, fileName);
}

// --- clipboard, links, text ---------------------------------------------------

std::string UITools::GetClipboard() { return engine::Clipboard::systemCopyBuffer(); }
void UITools::SetClipboard(std::string_view text) { engine::Clipboard::SetSystemCopyBuffer(text); }

std::shared_ptr<engine::Download> UITools::OpenURL(const std::string& url) {
    // A request that throws while starting is logged and turned into null, so callers must test
    // the pointer before using the download.
    try {
        return engine::Download::Get(url);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return nullptr;
    }
}

std::shared_ptr<engine::Download> UITools::OpenURL(const std::string& url, const engine::WWWForm* form) {
    // A null form makes this a plain GET request instead of a POST.
    if (form == nullptr) return OpenURL(url);
    try {
        return engine::Download::Post(url, *form);
    } catch (const std::exception& e) {
        std::string what = e.what();
        engine::Debug::LogError(what.empty() ? "UITools.OpenURL: the request could not be started" : what);
        return nullptr;
    }
}

// Both ends can be drawn. The engine's Range leaves out its upper end, so a die roll of 1 to 6 is
// asked for as Range(1, 7).
int UITools::RandomRange(int min, int max) {
    if (min == max) return min;
    if (max < INT32_MAX) return engine::Random::Range(min, max + 1);
    // max + 1 would overflow: draw from [min - 1, max) and step up by one.
    if (min > INT32_MIN) return engine::Random::Range(min - 1, max) + 1;
    // Only the full integer range gets here, where any 32-bit pattern is a valid result and no
    // bounds are needed.
    return int32_t(engine::Random::NextUInt());
}

std::string UITools::GetFuncName(const engine::Object* obj, std::string_view method) {
    if (obj == nullptr) return "<null>";
    if (method.empty()) return "<Choose>";
    std::string type = obj->GetTypeName();
    // Keeps the part after the last dot, so type "Game.Menu" with method "Open" gives "Menu/Open".
    // A dot in first place does not count as a separator.
    if (size_t dot = type.rfind('.'); dot != std::string::npos && dot != 0) type = type.substr(dot + 1);
    return type + "/" + std::string(method);
}

std::string UITools::EncodeColor(const engine::Color& c) {
    // Shifting by 8 drops the lowest of the four colour bytes and leaves the 24 bits that are
    // written as hexadecimal: 0x336699FF becomes 0x336699.
    return UIMathUtil::DecimalToHex24(engine::Shr32(UIMathUtil::ColorToInt(c), 8));
}

engine::Color UITools::ParseColor(const std::string& text, int offset) {
    if (auto* t = engine::Service<IUIText>::Get()) return t->ParseColor(text, offset);
    // Without the text engine: six hexadecimal digits of red, green and blue.
    auto hex = [&](int i) {
        size_t at = size_t(offset + i);
        // Digits past the end of the text read as 15, so a short string is filled up towards full
        // brightness: "FF80" gives red 255, green 128 and blue 255 before scaling.
        return at < text.size() ? UIMathUtil::HexToDecimal(text[at]) : 15;
    };
    const float k = 1.0f / 255.0f;
    return engine::Color(float((hex(0) << 4) | hex(1)) * k, float((hex(2) << 4) | hex(3)) * k,
                         float((hex(4) << 4) | hex(5)) * k, 1.0f);
}

std::string UITools::StripSymbols(const std::string& text) {
    // Without the text service the string comes back unchanged, symbols included.
    if (auto* t = engine::Service<IUIText>::Get()) return t->StripSymbols(text);
    return text;
}

}  // namespace uikit
