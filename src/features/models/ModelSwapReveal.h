// A short 3D reveal inside the UI: a model drops into the middle of a
// full-screen overlay, an aura is shown behind it, the model changes into a
// second one (a cut between two fixed models, or a cross-fade of the model's
// main colour alpha, set each frame step through the material's named
// colour) and at the end it flies up and the view destroys its object.
//
// A feature attaches a view to a UI parent and gives it up to two pairs of
// asset names (two models inside the own character's model bundle); the rest
// runs from the view's start. ModelSwapRevealB is the twin with two auras,
// a faster drop and a faster fade, and no fixed-model path. What the views
// need of the game (the model viewer's window, the own model's name, the UI
// scale) comes through IModelSwapRevealHost. Main thread only.
//
//   auto view = engine::GameObject::Create("reveal")->AddComponent<ModelSwapReveal>();
//   view->transform()->SetParent(uiParent->transform(), false);
//   view->SetFirstPair(std::string("weapon_a"), std::string("weapon_b"));
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AssetBundle;
class GameObject;
}  // namespace engine
namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework

namespace features {

// Whether the model viewer's window is open (the reveal then neither covers
// the screen nor flies away). The model viewer installs it.
class IModelSwapRevealHost {
public:
    static constexpr const char* kServiceName = "features::IModelSwapRevealHost";
    virtual ~IModelSwapRevealHost() = default;
    virtual bool ModelViewerOpen() = 0;
};

class ModelSwapReveal : public engine::MonoBehaviour {
public:
    // What differs between the twins.
    struct Twin {
        bool b = false;  // two auras, no fixed models, no load-status callback
        float dropSeconds = 1.5f;
        float fadeStep = 0.01f;
        float swapAt = 0.3f;
        float fadeFirst = 0.5f;
        float fadeEvery = 0.04f;
    };

    ModelSwapReveal() = default;

    void SetFirstPair(std::optional<std::string> first, std::optional<std::string> second);
    void SetFallbackPair(std::optional<std::string> first, std::optional<std::string> second);
    std::optional<std::string> GetFirstName() const { return first_ ? first_ : fallbackFirst_; }
    std::optional<std::string> GetSecondName() const { return second_ ? second_ : fallbackSecond_; }
    const Twin& twin() const { return twin_; }

    void OnLoaded(framework::LoadParam& result);
    void OnLoadStatus(framework::LoadRequest&);
    void OnDropped();
    void WaitForEffect();
    void FadeStep();
    void SwapModels();
    void FlyAway();
    void CheckLoaded();
    void OnCatcherClick(engine::GameObject*) {}
    void DestroySelf();

    // The alpha after one fade step and whether that step swaps the models.
    static std::pair<float, bool> NextAlpha(float alpha, int32_t direction, const Twin& twin);

    engine::Handle<engine::AssetBundle> auraBundle, auraBundleB, characterBundle;
    engine::Handle<engine::GameObject> firstFixed, secondFixed, shown, next, aura;
    float alpha = 1.0f;
    int32_t fadeDirection = 1;

protected:
    explicit ModelSwapReveal(const Twin& twin) : twin_(twin) {}
    void Start() override;

private:
    void Drop(engine::GameObject* model, float seconds, float x, float y, float z);
    void PlaceItemModel(engine::GameObject* model);
    bool ItemPath() const { return first_.has_value() || fallbackFirst_.has_value(); }
    bool SecondOwnMaterial() const { return second_.has_value() || !fallbackSecond_.has_value(); }

    Twin twin_;
    std::optional<std::string> first_, second_, fallbackFirst_, fallbackSecond_;
};

class ModelSwapRevealB : public ModelSwapReveal {
public:
    static constexpr Twin kTwin{true, 0.3f, 0.02f, 0.2f, 0.01f, 0.05f};
    ModelSwapRevealB() : ModelSwapReveal(kTwin) {}
};

}  // namespace features
