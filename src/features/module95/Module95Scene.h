// Module95's staged two-model scene and its entity attachments.
//
// The scene (one at a time): Module96's scene record starts it; it hides
// three objects of the current scene, places a stage with a prop and two
// character models, drives the models' animator states and turns them to
// face each other on fixed ticks of the main event channel, and ends on
// Module96's end reply (or when the stage bundle fails), showing the hidden
// objects again. Loads that arrive after the end build nothing.
//
// The attachments: a table by entity id of objects that put an attachment
// prefab on a scene entity's object and preload a second bundle.
//
// AnimationMirror makes an object play the legacy clip its parent plays.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework
namespace net {
class Msg0707;
}
namespace ui {
class ModelAnimator;
}

namespace features {

class Module95Scene : public std::enable_shared_from_this<Module95Scene> {
public:
    // Ticks after a model's arrival.
    static constexpr int32_t kMoveTick = 155, kTurnTick = 305, kPlaceTick = 335;
    static constexpr int32_t kTurnTicks = 30, kTurnFullAt = 15;

    engine::Handle<engine::GameObject> attachment;
    engine::Handle<engine::GameObject> modelA, modelB;
    std::unique_ptr<ui::ModelAnimator> animatorA, animatorB;
    int32_t kind = 0;
    int64_t entityId = 0;
    engine::Handle<engine::GameObject> entityObject;
    engine::Handle<engine::GameObject> hiddenA, hiddenB, hiddenC;
    engine::Handle<engine::GameObject> stage;
    int32_t turnCountA = 0, turnCountB = 0;

    static inline std::map<int64_t, std::shared_ptr<Module95Scene>> table;
    static inline std::shared_ptr<Module95Scene> running;

    Module95Scene();
    ~Module95Scene();

    // ---- scene use
    static void Start(std::shared_ptr<Module95Scene> scene, std::shared_ptr<net::Msg0707> record);
    void End();
    void OnStageLoaded(framework::LoadParam& loaded);
    void OnStageFailed(framework::LoadRequest& request);
    void OnPropLoaded(framework::LoadParam& loaded);
    void OnModelALoaded(framework::LoadParam& loaded);
    void OnModelBLoaded(framework::LoadParam& loaded);
    void MoveA();
    void MoveB();
    void BeginTurn();
    void TurnA();
    void TurnB();
    void PlaceA();
    void PlaceB();
    void IdleA();
    void IdleB();
    bool IsRunning() const { return running.get() == this; }

    // ---- entity use
    static std::shared_ptr<Module95Scene> GetOrCreate(int64_t id);
    void Load(int32_t value);
    void Reload() { Load(kind); }
    void OnAttachmentLoaded(framework::LoadParam& loaded);
    void OnPreloaded(framework::LoadParam& loaded);
    void SetChildrenActive(bool active);
    void Remove();

    // The bundle paths (a name in its folder).
    static std::string StagePath();
    static std::string PropPath();
    static std::string ModelAPath();
    static std::string ModelBPath();
    static std::string AttachmentPath();
    static std::string PreloadPath();

private:
    void PlaceModel(engine::Handle<engine::GameObject>& field, framework::LoadParam& loaded, const std::string& name,
                    float x);
    void Turn(engine::GameObject* model, int32_t& count, float angle);
};

class AnimationMirror : public engine::MonoBehaviour {
protected:
    void Update() override;
};

void RegisterModule95Scene();

}  // namespace features
