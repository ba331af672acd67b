// The base of everything that stands on the map: a plain object owning a
// root object in the scene (at local (x, 0, y) of its map position, turned
// by its facing), the model loaded from its bundle under that root, its data
// record, its floating numbers, the effects attached to it and its status
// records. It shows itself while near the view and hides otherwise.
//
//   auto e = std::make_shared<MyEntity>();
//   e->Subscribe();                 // the periodic Tick on the scene channel
//   e->SetEntityData(record);       // facing and position from the record
//   e->UpdateVisibility();          // loads the model once near the view
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/data/EntityCountdown.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/util/EntityRegistry.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace ui {
class ModelAnimator;
}  // namespace ui

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace scene {

class SceneEffect;
class StatusEffect;
class FloatingNumberHolder;

// A status active on an entity: its owner, its kind (the effect key is the
// kind's decimal text) and its stack count.
struct StatusRecord {
    int64_t ownerId = 0;
    int32_t kind = 0;
    int32_t stackCount = 0;
};

// The fixed rotations of scene objects: the root's tilt (applied after the
// facing yaw) and the rotation of labels and numbers towards the camera.
struct FacingRotations {
    static inline const engine::Quaternion kRootTilt{0.7f, 0, 0.7f, 0};
    static inline const engine::Quaternion kLabel{0.9f, 0, 0, -0.3f};
    // The widgets that follow an entity (its countdown) face the camera as
    // its labels do.
    static inline const engine::Quaternion kWidget{0.9f, 0, 0, -0.3f};
};

// The entity kind codes the base treats specially.
struct EntityKinds {
    static constexpr int32_t kDestroyedWhenHidden = 0x101;
    static constexpr int32_t kOwnCharacter = 0x106;
    // Players, monsters and companions: built only on the own character's line.
    static constexpr int32_t kLinedKinds[3] = {0x105, 0x107, 0x103};
    // Monsters: their bundles go with the map.
    static constexpr int32_t kMonster = 0x105;
};

// Every kind is also what the entity registry keeps: made by its creators,
// initialised with its record and placed by its periodic update.
class SceneEntity : public ui::IRegistryEntity, public std::enable_shared_from_this<SceneEntity> {
public:
    SceneEntity();
    virtual ~SceneEntity();
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;

    engine::Handle<engine::GameObject> rootObject;
    engine::Handle<engine::GameObject> modelObject;
    // Invoked by the entity code to take an attached effect out of its hierarchy.
    framework::GameDelegate detachCallback;
    std::unique_ptr<FloatingNumberHolder> numberHolder;
    // The effect currently attached to it, and its stack status effect
    // (effects live as long as the effect registry).
    SceneEffect* currentEffect = nullptr;
    StatusEffect* stackEffect = nullptr;
    bool modelReady = false;
    bool hiddenOnce = false;
    bool lastVisible = false;
    std::shared_ptr<framework::EntityData> data;
    engine::Vector2 position;
    bool shaded = false;
    bool loadPending = false;
    std::string assetName;
    // The root's body collider, which the tap's pick ray hits.
    engine::Handle<engine::BoxCollider> collider;
    bool active = true;
    std::vector<StatusRecord> statusList;
    engine::Handle<engine::GameObject> nameLabel;
    engine::Handle<uikit::UILabel> nameLabelWidget;
    engine::Handle<uikit::UIAtlasSprite> healthBarFill;
    bool selected = false;
    bool dimmed = false;
    // The entity's mark of the entity display filter.
    int32_t displayMark = 0;
    // The bundle the model came from.
    engine::Handle<engine::AssetBundle> loadedBundle;
    // The model name of the running load (the fallback's after a failed one).
    std::string modelName;
    // The fallback model of a failed load, cleared at each load.
    std::optional<std::string> fallbackModelName;
    // The entity last selected (at most one is).
    static inline std::weak_ptr<SceneEntity> lastSelected;
    // The countdown above the model (timed actors): its label and its
    // seconds left, ticked by the second ticker.
    engine::Handle<uikit::UILabel> countdownLabel;
    framework::EntityCountdown countdown;
    // The copy of the record's extra model, once loaded.
    engine::Handle<engine::GameObject> extraModel;

    // Selection: at most one entity is selected; the registry and the
    // selected target id follow.
    virtual bool IsSelected() const { return selected; }
    virtual void SetSelected(bool flag);
    // The name label above the model (under its head point), its colour
    // and its text (with the guild line of the tagged kinds).
    virtual void CreateNameLabel();
    // The name label back on its head point: the point undoes the model's
    // scale, the label sits at its origin facing the camera.
    void RefreshLabelOffset();
    void RefreshNameColor();
    void SetNameColor(bool gradient, const engine::Color& colour);
    virtual void SetNameText(const std::string& text);
    // What a head label shows of a text another player's record brings (a
    // name, a guild or group name, a title): its first kMostLabelCharacters
    // characters, as a chat line is cut, so that a peer's long text costs a
    // label no more than a name does.
    static constexpr std::size_t kMostLabelCharacters = 32;
    static std::string LabelText(const std::string& text);
    // The health bar under the name label, and its fill: current / maximum
    // (0 for a maximum of 0).
    void CreateHealthBar();
    void SetHealthBar(int32_t current, int32_t maximum);
    // A floating number over the entity (at its model's number point): an
    // event of the kind with the value, caused by the source (extra). Kinds
    // 3 and 8 show without a value; the others only with one.
    void PlayEffectAtPoint(int32_t kind, int32_t value, int64_t extra);
    // The countdown label under the model's top point: the actor record's
    // end time less the server time, counted down once a second as minutes
    // and seconds; it goes when fewer than two seconds were left.
    void ShowCountdown();
    void UpdateCountdownSeconds();
    void StopCountdown();
    // The record's extra model (its attachment bundle): loaded after the
    // model, its copy under the model (the two named ones under its
    // attachment point).
    void LoadExtraModel();
    void OnExtraModelLoaded(framework::LoadParam& bundle);
    // "category:id" of the record (empty without one).
    std::string GetEntityKey() const;
    // Dims the model's renderers (never a fallback model).
    virtual void SetDimmed(bool flag);
    // The model name of the load: the fallback, else the record's second
    // model name, else its model name (EntityData::GetModelName).
    void SetModelName();
    // The root's body collider, sized by the collider table of the model
    // name (map units: the table's values x 100).
    virtual void AddBoxCollider();
    // The root shown unless the registry hides every entity (its action
    // block); the model's current state applied again.
    virtual void RefreshVisibility();
    // A line in the log for a call the kind does not handle.
    virtual void LogUnhandled();

    // The periodic listener on the scene channel (call after making the entity).
    void Subscribe();
    void Unsubscribe();
    virtual void OnTick() { Tick(); }
    virtual void Tick() {}

    virtual std::shared_ptr<framework::EntityData> GetEntityData() const { return data; }
    virtual void SetEntityData(std::shared_ptr<framework::EntityData> record) { ApplyData(std::move(record)); }
    void ApplyData(std::shared_ptr<framework::EntityData> record);

    // The facing angle in degrees.
    virtual int32_t GetDirection() const { return facing_; }
    virtual void SetDirection(int32_t angle);
    void SetMapPosition(float x, float y) override;
    // Records the shade flag (a shade cell) and re-colours the model.
    virtual void SetShadeFlag(bool flag) { shaded = flag; }
    // The model's animator state through the model holder (nothing before
    // the model is in); a walk of an actor of type 2 plays its own walk.
    virtual void SetAnimState(int32_t state, int32_t mode, bool force);
    void PlayAnimState(int32_t state) { SetAnimState(state, 1, false); }
    // The driver of the model's animator, made when the model is in.
    ui::ModelAnimator* GetModelHolder() const { return modelHolder_.get(); }
    // A kind whose model is assembled from parts after the body loaded (the
    // player kinds): it tells modelReadyCallback itself when complete.
    virtual bool AssemblesModel() const { return false; }
    // An actor (a moving character), which hit effects can strike.
    virtual bool IsActor() const { return false; }
    // The name label's object, when the entity has one.
    virtual engine::Handle<engine::GameObject> GetNameLabel() const { return nameLabel; }

    // Near the view: shown (the model loaded the first time); else hidden.
    void UpdateVisibility();
    virtual void Show();
    void Hide();
    virtual void Load();
    // The root object, made under the entities' parent when missing.
    void EnsureRoot();
    virtual void OnModelLoaded(framework::LoadParam& bundle);
    // A model that cannot be loaded: the built-in model of the kind.
    virtual void OnModelLoadStatus(framework::LoadRequest& request);
    virtual std::string ResolveAssetName() const;
    // The model's bundle folder.
    std::string GetModelFolder() const override;
    // The seven display-part switches (the player kinds give them their
    // parts: 1 the table attachment, 2 the title, 3 the label, 4 the
    // ornaments, 5 the back part, 6 the pieces, 7 the trail).
    virtual void ShowPart(int32_t, bool) {}
    // Empty hooks of the kinds.
    virtual void OnModelReady() {}
    // Told once the model is in place (the player model preview listens;
    // the player kinds call it when their assembled model is complete).
    engine::Callback<void()> modelReadyCallback;
    void NotifyModelReady() {
        if (modelReadyCallback && modelReadyCallback.IsAlive()) modelReadyCallback();
    }
    // Writes the model-loaded line to the log.
    virtual void OnModelLoadedHook();
    // The set-up of a monster's model on map 30001 (no kind gives it a body).
    virtual void SetupMap30001() {}
    // The display-mark hook (an actor of kind 100 on map 10200 gets its
    // mark once its model is in).
    virtual void OnDisplayMark(int32_t) {}
    void Destroy() override;

    // The registry's side.
    framework::EntityData* GetData() const override { return data.get(); }
    void SetObjectName(const std::string& name) override {
        if (rootObject) rootObject->SetName(name);
    }
    // Made by the registry: the record applied, and the periodic listener
    // added for the kinds that tick.
    void Init(const std::shared_ptr<framework::EntityData>& record) override {
        SetEntityData(record);
        if (TicksOnChannel() && !subscribed_) Subscribe();
    }
    virtual bool TicksOnChannel() const { return true; }
    void ScreenDepthPosition() override { UpdateVisibility(); }
    void PlaceAt(int32_t mapX, int32_t mapY) override { PlaceAtMap(float(mapX), float(mapY)); }
    // Placement by the registry (actors also stop there).
    virtual void PlaceAtMap(float x, float y) { SetMapPosition(x, y); }

    engine::Handle<engine::GameObject> GetRootObject() const { return rootObject; }
    engine::Handle<engine::GameObject> GetGameObject() const { return modelObject; }
    engine::Vector2 GetPosition() const { return position; }

protected:
    std::unique_ptr<ui::ModelAnimator> modelHolder_;

private:
    std::string ModelPath() const;
    int32_t facing_ = 0;
    bool subscribed_ = false;
};

// The timed entities whose countdown shows (a feature's list).
class ICountdownEntities {
public:
    static constexpr const char* kServiceName = "scene::ICountdownEntities";
    virtual ~ICountdownEntities() = default;
    // Lists the entity unless it is listed.
    virtual void Add(const std::shared_ptr<SceneEntity>& entity) = 0;
};

// The entities with a name label whose placement a feature refreshes (a
// feature's list).
class ILabelledEntities {
public:
    static constexpr const char* kServiceName = "scene::ILabelledEntities";
    virtual ~ILabelledEntities() = default;
    // Lists the entity unless it is listed.
    virtual void Add(const std::shared_ptr<SceneEntity>& entity) = 0;
};

// A copy of the bundle's asset of that name (a model or a game object);
// none without a bundle or when the asset is neither.
engine::Handle<engine::GameObject> InstantiateAsset(const engine::Handle<engine::AssetBundle>& bundle,
                                                    const std::string& name);

}  // namespace scene
