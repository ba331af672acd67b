// The UI kit's static tools: child objects and component search, layers,
// active state, destruction, broadcasts, the camera that draws a layer and
// the sides of its view; element creation, depths and pixel snapping; box
// colliders fitted to elements; the UI root with its camera and panel,
// interface sounds, small files, the clipboard, web requests and a few
// colour and text conveniences.
//
// Shared scratch: GetCameraSides and GetCameraCorners fill and return one
// static array of four points; copy it before the next call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"

namespace engine {
class AudioClip;
class AudioSource;
class Behaviour;
class BoxCollider;
class Camera;
class Download;
class WWWForm;
}  // namespace engine

namespace uikit {

class UIAtlasSprite;
class UIElement;
class UIRenderPanel;
class UISpriteAtlas;

class UITools {
public:
    // ------------------------------------------------------------------
    // Objects and components.

    // A new game object; under `parent` (identity local transform, the
    // parent's layer) when there is one, else at the scene root.
    static engine::Handle<engine::GameObject> AddChild(engine::GameObject* parent, bool undo = false);
    // A new child object named after T, carrying a new T.
    template <class T>
    static engine::Handle<T> AddChildComponent(engine::GameObject* parent, bool undo = false) {
        engine::Handle<engine::GameObject> go = AddChild(parent, undo);
        go->SetName(GetTypeName<T>());
        return go->AddComponent<T>();
    }
    template <class T>
    static engine::Handle<T> AddMissingComponent(engine::GameObject* go) {
        if (!go) return {};
        engine::Handle<T> c = go->GetComponent<T>();
        return c ? c : go->AddComponent<T>();
    }

    // The type's name with a leading "UI" removed ("UIAtlasSprite" gives
    // "AtlasSprite"). C++ short type names carry no namespace, so nothing
    // else is stripped. A null object gives "Null".
    template <class T>
    static std::string GetTypeName() {
        return StripTypeName(TypeNameOf(typeid(T)));
    }
    static std::string GetTypeName(const engine::Object* obj);

    // T on the object itself or its nearest ancestor that has one.
    template <class T>
    static engine::Handle<T> FindInParents(const engine::GameObject* go) {
        if (go == nullptr) return {};
        for (engine::Transform* t = go->transform(); t != nullptr; t = t->parent())
            if (engine::Handle<T> c = t->gameObject()->GetComponent<T>()) return c;
        return {};
    }
    template <class T>
    static engine::Handle<T> FindInParentsOfTransform(const engine::Transform* t) {
        return t == nullptr ? engine::Handle<T>() : FindInParents<T>(t->gameObject());
    }
    // Every T on an active object.
    template <class T>
    static std::vector<engine::Handle<T>> FindActive() {
        return engine::FindObjectsOfType<T>(false);
    }

    static engine::GameObject* GetRoot(engine::GameObject* go);
    // child itself counts.
    static bool IsChild(const engine::Transform* parent, const engine::Transform* child);
    // "root/child/.../obj".
    static std::string GetHierarchy(const engine::GameObject* obj);
    // The same path for drag and drop's messages; empty for no object.
    static std::string GetHierarchyPath(const engine::GameObject* go);
    // A copy of the template under the parent at the local origin, with unit
    // scale, no rotation and the parent's layer.
    static engine::Handle<engine::GameObject> AddChildCopy(engine::GameObject* parent, engine::GameObject* templ);
    // Detaches and destroys (deferred) while playing, at once otherwise.
    static void DestroyObject(engine::Object* obj);
    // Tells every anchored rect on the object and its active children that
    // its parent changed.
    static void NotifyElementsInChildren(engine::GameObject* go);
    // The object and all its descendants.
    static void SetLayer(engine::GameObject* go, int layer);
    // The descendants only.
    static void SetChildLayer(engine::Transform* t, int layer);

    static bool GetActive(const engine::GameObject* go);
    static bool GetActiveBehaviour(const engine::Behaviour* b);
    static bool IsActiveBehaviour(const engine::Behaviour* b) { return GetActiveBehaviour(b); }

    // Each component rounded with halves to even.
    static engine::Vector3 Round(const engine::Vector3& v);
    // Every engine object (game objects, components, materials, meshes) at
    // the end of the frame.
    static void Destroy(engine::Object* obj);
    template <class T>
    static void Destroy(const engine::Handle<T>& h) {
        Destroy(static_cast<engine::Object*>(h.get()));
    }
    // Sends the message to every active game object, no receiver required.
    static void Broadcast(std::string_view funcName);
    static void Broadcast(std::string_view funcName, const engine::Value& param);

    static engine::Camera* FindCameraForLayer(int layer);
    static const engine::Vector3* GetCameraSides(const engine::Camera& cam,
                                                 const engine::Transform* relativeTo = nullptr);
    static const engine::Vector3* GetCameraSides(const engine::Camera& cam, float depth,
                                                 const engine::Transform* relativeTo = nullptr);
    static const engine::Vector3* GetCameraCorners(const engine::Camera& cam,
                                                   const engine::Transform* relativeTo = nullptr);
    static const engine::Vector3* GetCameraCorners(const engine::Camera& cam, float depth,
                                                   const engine::Transform* relativeTo = nullptr);
    static engine::Color ApplyPMA(const engine::Color& c);

    // ------------------------------------------------------------------
    // Elements, depth and active state.

    // A 100 x 100 element of kind T on a new child of `parent`, one depth
    // above what the parent's subtree holds, on the parent's layer. Built
    // under a parent that is still hidden (a scroll bar before it shows, a
    // page not yet selected), it stands over what the parent holds all the
    // same: the depth is counted as it will be once the parent shows.
    template <class T>
    static engine::Handle<T> CreateWidget(engine::GameObject* parent);
    static engine::Handle<UIAtlasSprite> AddSprite(engine::GameObject* parent, UISpriteAtlas* atlas,
                                                   const std::string& spriteName);

    // One above the highest depth of the elements on active objects of go's
    // subtree: a hidden go (or one under a hidden parent) counts none.
    static int NextWidgetDepth(engine::GameObject* go);
    static int NextWidgetDepthSkippingColliders(engine::GameObject* go, bool skipColliders);
    // NextWidgetDepth as it will be once go shows: go's own state and its
    // parents' are left aside, its children's count. A widget built under
    // a page or cell that is still hidden takes it to stand over what the
    // page already holds.
    static int NextWidgetDepthAsShown(engine::GameObject* go);
    static int RaycastDepth(engine::GameObject* go);
    // 0 for no object, 1 when panels were adjusted, 2 when elements were.
    static int AdjustDepth(engine::GameObject* go, int adjustment);
    static void BringForward(engine::GameObject* go);
    static void PushBack(engine::GameObject* go);
    static void NormalizeDepths();
    static void NormalizeElementDepths();
    static void NormalizePanelDepths();

    static void SetActive(engine::GameObject* go, bool state, bool compatibilityMode = true);
    static void Activate(engine::Transform* t, bool compatibilityMode = true);
    static void Deactivate(engine::Transform* t);
    static void CallCreatePanel(engine::Transform* t);
    static void SetActiveChildren(engine::GameObject* go, bool state);
    static void SetActiveSelf(engine::GameObject* go, bool state);

    static void MakePixelPerfect(engine::Transform* t);

    // ------------------------------------------------------------------
    // Colliders.

    // The object's box collider fitted to its element (or to the elements
    // under it); another kind of collider is replaced by a trigger box.
    static engine::Handle<engine::BoxCollider> AddBoxCollider(engine::GameObject* go, bool considerInactive = false);
    static void UpdateElementCollider(engine::BoxCollider* box, bool considerInactive = false);
    static void UpdateElementCollider(engine::GameObject* go, bool considerInactive = false);

    // ------------------------------------------------------------------
    // UI root, sound, files and text.

    // Finds or builds a UI root (screen root, camera, panel) for the layer
    // and returns its panel; see the .cpp for the steps.
    static engine::Handle<UIRenderPanel> CreateUI(bool advanced3D, int layer = -1) {
        return CreateUI(nullptr, advanced3D, layer);
    }
    static engine::Handle<UIRenderPanel> CreateUI(engine::Transform* trans, bool advanced3D, int layer);
    // The layer names CreateUI tries for layer -1, in order.
    static constexpr const char* kUILayerName = "UI";
    static constexpr const char* kFallbackLayerName = "Default";

    static float GetSoundVolume();
    static void SetSoundVolume(float value);
    static constexpr const char* kSoundVolumeKey = "Sound";
    static engine::Handle<engine::AudioSource> PlaySound(const engine::Handle<engine::AudioClip>& clip,
                                                         float volume = 1.0f, float pitch = 1.0f);

    static bool HasFileAccess();
    // Small files by name under the persistent data path. The name is one
    // plain file name: empty names, ".", "..", names with a path separator
    // or a NUL byte are refused (false / no data), so a caller's name can
    // never reach outside that folder. Null bytes (nullopt) delete the file.
    static bool SaveFile(std::string_view fileName, const std::optional<std::vector<uint8_t>>& bytes);
    static std::optional<std::vector<uint8_t>> LoadFile(std::string_view fileName);
    static bool IsPlainFileName(std::string_view fileName);

    static std::string GetClipboard();
    static void SetClipboard(std::string_view text);
    // A started web request, or null (with the reason in the log).
    static std::shared_ptr<engine::Download> OpenURL(const std::string& url);
    static std::shared_ptr<engine::Download> OpenURL(const std::string& url, const engine::WWWForm* form);

    // min..max, both included.
    static int RandomRange(int min, int max);
    static std::string GetFuncName(const engine::Object* obj, std::string_view method);
    // Six hexadecimal digits of red, green and blue.
    static std::string EncodeColor(const engine::Color& c);
    static engine::Color ParseColor(const std::string& text, int offset);
    static std::string StripSymbols(const std::string& text);

    // Sound state, for tests.
    static void ResetSoundState();

private:
    static std::string TypeNameOf(const std::type_info& type);
    static std::string StripTypeName(std::string name);
    static void PrepareWidget(UIElement& element, engine::GameObject* parent, int depth);
};

template <class T>
engine::Handle<T> UITools::CreateWidget(engine::GameObject* parent) {
    int depth = NextWidgetDepthAsShown(parent);
    engine::Handle<T> element = AddChildComponent<T>(parent);
    PrepareWidget(*element, parent, depth);
    return element;
}

}  // namespace uikit
